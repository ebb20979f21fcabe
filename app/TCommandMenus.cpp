// SPDX-License-Identifier: MIT
#include "TCommandMenus.h"

#include "TMenuEntryDesign.h"
#include "widgets/AcceleratorRefresh.h"
#include "widgets/ExceptionHandling.h"
#include "widgets/TGlyphIconEngine.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace velmora {

namespace {

// Turns the menu designs into Qt menus and routes their entries to the command target. The
// constructor builds the menu bar and the popup menu through the same recursive addEntries, and a
// triggered entry calls its handler inside Guarded, with itself as sender. assignPopupMenu then
// lets a control open the one shared popup menu.
QIcon MenuGlyph(const QString& fileName) {
    return GlyphIcon(QStringLiteral(":/glyphs/") + fileName);
}

} // namespace

TCommandMenus::TCommandMenus(QMainWindow& window, TCommandTarget& target)
    : m_window(window), m_target(target) {
    m_menuBar = new QMenuBar(&window);
    m_menuBar->setObjectName(QStringLiteral("MainMenu1"));
    // Drawn in the window on every desktop, so the client area always lies below it.
    m_menuBar->setNativeMenuBar(false);
    // A right-click on the menu bar is not a right-click in the window.
    m_menuBar->setContextMenuPolicy(Qt::PreventContextMenu);
    addEntries(*m_menuBar, MainMenuDesign());
    // Runs after addEntries, because the accelerators can only be compared once the entries exist.
    MakeAcceleratorsUnique(*m_menuBar);
    window.setMenuBar(m_menuBar);

    m_popupMenu = new QMenu(&window);
    m_popupMenu->setObjectName(QStringLiteral("mnuPop"));
    addEntries(*m_popupMenu, PopupMenuDesign());
    KeepAcceleratorsUnique(*m_popupMenu);
}

// Works for the menu bar and for menus alike, since both take actions through QWidget::addAction.
// Each submenu is filled by a recursive call before its own action joins the level.
void TCommandMenus::addEntries(QWidget& level, const std::vector<TMenuEntryDesign>& entries) {
    for (const TMenuEntryDesign& design : entries) {
        QAction* entry = nullptr;
        if (design.Caption == QLatin1String("-")) {
            entry = new QAction(&level);
            entry->setSeparator(true);
        } else if (!design.Children.empty()) {
            auto* submenu = new QMenu(design.Caption, &level);
            submenu->setObjectName(design.Name);
            addEntries(*submenu, design.Children);
            KeepAcceleratorsUnique(*submenu);
            // A submenu is represented in its parent by this action, so the name, visibility and
            // icon set below apply to it as to a plain entry.
            entry = submenu->menuAction();
        } else {
            entry = new QAction(design.Caption, &level);
        }
        entry->setObjectName(design.Name);
        entry->setVisible(design.Visible);
        entry->setEnabled(design.Enabled);
        if (!design.Glyph.isEmpty()) {
            entry->setIcon(MenuGlyph(design.Glyph));
        }
        if (design.Shortcut != 0) {
            entry->setShortcut(QKeySequence(design.Shortcut));
        }
        if (design.Handler != nullptr) {
            // Copied out of the design, because the list is a temporary that is gone once the
            // constructor has finished. The lambda also captures this, so the TCommandMenus object
            // has to outlive any triggering of its entries.
            const TCommandHandler handler = design.Handler;
            QObject::connect(entry, &QAction::triggered, &m_window, [this, entry, handler] {
                Guarded(entry, [this, entry, handler] { (m_target.*handler)(entry); });
            });
        }
        level.addAction(entry);
    }
}

void TCommandMenus::assignPopupMenu(QWidget& control) {
    control.setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal reports the position in the control's own coordinates, while the menu opens at a
    // screen position, hence mapToGlobal.
    QObject::connect(
        &control, &QWidget::customContextMenuRequested, &m_window,
        [this, &control](const QPoint& position) { showPopupMenu(control.mapToGlobal(position)); });
}

void TCommandMenus::showPopupMenu(const QPoint& globalPosition) {
    m_popupMenu->exec(globalPosition);
}

} // namespace velmora
