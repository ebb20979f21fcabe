// SPDX-License-Identifier: MIT
#include "AcceleratorRefresh.h"

#include "core/MenuAccelerators.h"

#include <QAction>
#include <QMenu>

namespace velmora {

void MakeAcceleratorsUnique(QWidget& level) {
    const QList<QAction*> actions = level.actions();
    std::vector<TMenuCaption> captions;
    captions.reserve(static_cast<std::size_t>(actions.size()));
    for (const QAction* action : actions) {
        captions.push_back({action->isSeparator() ? std::string("-") : action->text().toStdString(),
                            action->isVisible()});
    }
    const std::vector<std::string> unique = UniqueAccelerators(captions);
    for (qsizetype index = 0; index < actions.size(); ++index) {
        QAction* action = actions[index];
        const QString caption = QString::fromStdString(unique[static_cast<std::size_t>(index)]);
        if (!action->isSeparator() && action->text() != caption) {
            action->setText(caption);
        }
    }
}

void KeepAcceleratorsUnique(QMenu& menu) {
    MakeAcceleratorsUnique(menu);
    QObject::connect(&menu, &QMenu::aboutToShow, &menu, [&menu] { MakeAcceleratorsUnique(menu); });
}

} // namespace velmora
