// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <vector>

namespace velmora {

class TabfStatusBar;

/// What assistive technology sees of a status bar: one child per panel, each a piece of
/// text named by what the panel shows now.
class TStatusBarAccessible : public QAccessibleWidget {
public:
    explicit TStatusBarAccessible(TabfStatusBar* bar);
    ~TStatusBarAccessible() override;
    TStatusBarAccessible(const TStatusBarAccessible&) = delete;
    TStatusBarAccessible& operator=(const TStatusBarAccessible&) = delete;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    TabfStatusBar* bar() const;

private:
    mutable std::vector<QAccessible::Id> m_panels; // created on first request
};

/// Lets Qt's accessibility find TStatusBarAccessible for every status bar.
void InstallStatusBarAccessibility();

/// Tells assistive technology that panel `index` of `bar` shows another text.
void AnnouncePanelText(TabfStatusBar& bar, int index);

} // namespace velmora
