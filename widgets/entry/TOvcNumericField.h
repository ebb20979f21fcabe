// SPDX-License-Identifier: MIT
#pragma once

#include "core/NumericMask.h"
#include "core/RegionalSettings.h"
#include "core/TNumericEntry.h"

#include <QLineEdit>
#include <functional>

namespace velmora {

/// A numeric entry field with a picture mask: it shows its value in the mask's format and
/// takes input calculator style, one character at a time appended at the right. The text is
/// driven by the field alone; set it with setValue(), never with setText().
class TOvcNumericField : public QLineEdit {
    Q_OBJECT

public:
    explicit TOvcNumericField(const TNumericMask& mask, QWidget* parent = nullptr);

    void setValue(double value);
    /// The number shown, exactly; 0 for content that is not a valid number within the range.
    double value() const;

    /// Re-shows the content with the new separators and currency symbol.
    void setRegionalSettings(const TRegionalSettings& settings);

    /// Called once for every refused keystroke; an empty function restores the system beep.
    void setBeeper(std::function<void()> beeper);

    /// The field's hint ("short|long"); its long part shows in the status bar while the
    /// pointer rests on the field.
    void setHint(const QString& hint);
    QString hint() const;

    /// Insert toggles between insert and overwrite mode; overwrite shows a block caret.
    bool overwriteMode() const;

    /// Whether the field shows only a part of a value wider than its mask: it then shows the
    /// value from its first character and marks the cut at its right end with an ellipsis.
    bool showsValueCut() const;

Q_SIGNALS:
    /// The focus moved from this field to another control of the window. Not emitted when
    /// the window is merely deactivated or a popup menu opens.
    void exited();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    QRect textArea() const;
    void typeText(const QString& text);
    void restoreContentAtEntry();
    void cutToClipboard();
    void copyToClipboard();
    void pasteFromClipboard();
    void clearToZero();
    void selectWholeContent();
    void toggleOverwrite();
    void reportInvalidContent();

    TNumericEntry m_entry;
    std::function<void()> m_beeper;
    bool m_focusedByClick = false;
};

} // namespace velmora
