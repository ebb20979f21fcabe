// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;

namespace velmora {

class TChmFile;
class THelpSearch;

/// The help window's Search tab: the topics whose text holds every word typed, listed by
/// their titles. Enter or List Topics searches; Enter on a topic, a double click or Display
/// shows it.
class THelpSearchPage : public QWidget {
    Q_OBJECT

public:
    explicit THelpSearchPage(QWidget* parent = nullptr);
    ~THelpSearchPage() override;

    /// The file to search; not owned, nullptr for none. The topics are read at the first
    /// search.
    void SetFile(const TChmFile* file);

Q_SIGNALS:
    /// A topic found, by its object path, with the first word searched for.
    void TopicChosen(const QString& objectPath, const QString& word);

private:
    void ListTopics();
    void Display();

    const TChmFile* m_file = nullptr;
    std::unique_ptr<THelpSearch> m_search;
    QString m_firstWord; // of the search listed
    QLineEdit* m_query;
    QListWidget* m_results;
    QLabel* m_status;
};

} // namespace velmora
