// SPDX-License-Identifier: MIT
#pragma once

#include "TChmTocEntry.h"

#include <QWidget>
#include <vector>

class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace velmora {

/// The help window's Index tab: the keywords of the help file's index. Typing a keyword
/// selects the first one that begins with it; Enter, a double click or Display shows its
/// topic.
class THelpIndexPage : public QWidget {
    Q_OBJECT

public:
    explicit THelpIndexPage(QWidget* parent = nullptr);

    void SetKeywords(const std::vector<TChmTocEntry>& keywords);

Q_SIGNALS:
    /// A keyword's topic, named as the index file names it.
    void TopicChosen(const QString& local);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddKeywords(const std::vector<TChmTocEntry>& keywords, int depth);
    void SelectFirstMatch(const QString& typed);
    void Display();

    QLineEdit* m_keyword;
    QListWidget* m_list;
};

} // namespace velmora
