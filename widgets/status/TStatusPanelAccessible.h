// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleInterface>
#include <QPointer>

namespace velmora {

class TabfStatusBar;

/// One panel of a status bar as assistive technology sees it: static text whose name is
/// the panel's current text and whose description is the panel's name.
class TStatusPanelAccessible : public QAccessibleInterface {
public:
    TStatusPanelAccessible(TabfStatusBar* bar, int index);

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text kind, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    QPointer<TabfStatusBar> m_bar;
    int m_index;
};

} // namespace velmora
