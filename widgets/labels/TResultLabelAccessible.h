// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>

namespace velmora {

class TResultLabel;

/// What assistive technology finds of a result label: the caption as its name (its own
/// accessible name, and the caption label it is labelled by), the figure as its read-only
/// text and as its value.
class TResultLabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TResultLabelAccessible(TResultLabel* label);

    /// Makes every result label known to the accessibility framework; safe to call again.
    static void Install();

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text kind) const override;

    // The text interface: the whole figure, never editable or selectable.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    TResultLabel* label() const;
    QString figure() const;
};

} // namespace velmora
