// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

namespace velmora {

/// A status bar of named panels, laid out from the left by their widths with a 2-pixel gap
/// between them; the last panel always reaches the right end, whatever its width says. It
/// has no menu of its own: a right-click goes on to its parents' menu.
class TabfStatusBar : public QWidget {
    Q_OBJECT

public:
    enum class TBevel { None, Lowered };

    struct TPanel {
        QString Name;
        int Width = 0; // pixels
        TBevel Bevel = TBevel::Lowered;
        QString Text;
        Qt::Alignment Alignment = Qt::AlignLeft;
        int Spacing = 0;           // pixels between the bevel and the text
        std::optional<QFont> Font; // the bar's own font when empty
        QColor Colour;             // the bar's text colour when invalid
    };

    explicit TabfStatusBar(QWidget* parent = nullptr);

    int addPanel(TPanel panel);
    int panelCount() const { return static_cast<int>(m_panels.size()); }
    const TPanel& panel(int index) const;
    void setPanelText(int index, const QString& text);
    void setPanelWidth(int index, int width);

    /// Where panel `index` lies, as laid out now.
    QRect panelRect(int index) const;
    /// The panel under `position`; -1 for none.
    int panelAt(const QPoint& position) const;

Q_SIGNALS:
    void mouseMoved(Qt::KeyboardModifiers modifiers, const QPoint& position);
    /// A mouse button was released over panel `index`. For the right button this comes once
    /// the menu that the right-click opened has closed again.
    void panelClicked(int index);
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::vector<TPanel> m_panels;
};

} // namespace velmora
