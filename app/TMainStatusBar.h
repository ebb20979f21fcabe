// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace velmora {

class TabfStatusBar;

/// The main window's status bar `statusBar` with its two panels, and its wiring: the pointer
/// over the web panel, a click on it, a new width, and the long hint in the hint panel.
class TMainStatusBar : public QObject {
    Q_OBJECT

public:
    /// Opens the company site with the status bar as the command's sender.
    using TGoOnline = std::function<void(QObject* sender)>;

    /// The bar is made on `parent`, as it is at start-up; this object lives as long as it.
    static TMainStatusBar& Create(QWidget& parent, TGoOnline goOnline);

    TabfStatusBar& bar() const { return *m_bar; }

    /// The application hint changed to `hint`: its long part goes into the hint panel.
    void showHint(const QString& hint);

    /// The pointer moved over the status bar, `x` and `y` in its coordinates.
    void statusBarMouseMove(QObject* sender, Qt::KeyboardModifiers shift, int x, int y);
    /// A mouse button was released over status bar panel `panel`.
    void statusBarPanelClick(int panel);
    void statusBarResize(QObject* sender);

private:
    TMainStatusBar(TabfStatusBar& bar, TGoOnline goOnline);

    TabfStatusBar* m_bar;
    TGoOnline m_goOnline;
};

} // namespace velmora
