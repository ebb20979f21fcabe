// SPDX-License-Identifier: MIT
#include "TOvcNotebook.h"

#include "TNotebookTabBar.h"

namespace velmora {

TOvcNotebook::TOvcNotebook(QWidget* parent)
    : QTabWidget(parent), m_tabBar(new TNotebookTabBar(this)) {
    setTabBar(m_tabBar);
}

} // namespace velmora
