// SPDX-License-Identifier: MIT
#pragma once

#include <QTabWidget>

namespace velmora {

class TNotebookTabBar;

/// The tabbed notebook: pages behind tabs whose active caption has a font and colour of
/// its own.
class TOvcNotebook : public QTabWidget {
    Q_OBJECT

public:
    explicit TOvcNotebook(QWidget* parent = nullptr);

    TNotebookTabBar* notebookTabBar() const { return m_tabBar; }

private:
    TNotebookTabBar* m_tabBar;
};

} // namespace velmora
