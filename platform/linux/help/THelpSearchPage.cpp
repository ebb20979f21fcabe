// SPDX-License-Identifier: MIT
#include "THelpSearchPage.h"

#include "THelpSearch.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace velmora {

namespace {

constexpr int PathRole = Qt::UserRole;

} // namespace

THelpSearchPage::THelpSearchPage(QWidget* parent)
    : QWidget(parent), m_query(new QLineEdit), m_results(new QListWidget), m_status(new QLabel) {
    auto* label = new QLabel(tr("&Type in the word(s) to search for:"));
    label->setBuddy(m_query);
    m_query->setObjectName(QStringLiteral("helpSearchText"));
    m_query->setAccessibleName(tr("Words to search for"));
    auto* list = new QPushButton(tr("&List Topics"));
    list->setObjectName(QStringLiteral("helpSearchList"));
    m_results->setObjectName(QStringLiteral("helpSearchResults"));
    m_results->setAccessibleName(tr("Topics found"));
    m_status->setObjectName(QStringLiteral("helpSearchStatus"));
    auto* display = new QPushButton(tr("&Display"));
    display->setObjectName(QStringLiteral("helpSearchDisplay"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_query);
    layout->addWidget(list, 0, Qt::AlignRight);
    layout->addWidget(m_status);
    layout->addWidget(m_results, 1);
    layout->addWidget(display, 0, Qt::AlignRight);

    connect(m_query, &QLineEdit::returnPressed, this, &THelpSearchPage::ListTopics);
    connect(list, &QPushButton::clicked, this, &THelpSearchPage::ListTopics);
    connect(m_results, &QListWidget::itemActivated, this, &THelpSearchPage::Display);
    connect(display, &QPushButton::clicked, this, &THelpSearchPage::Display);
}

THelpSearchPage::~THelpSearchPage() = default;

void THelpSearchPage::SetFile(const TChmFile* file) {
    m_file = file;
    m_search.reset();
    m_query->clear();
    m_results->clear();
    m_status->clear();
}

void THelpSearchPage::ListTopics() {
    m_results->clear();
    if (m_file && !m_search) {
        m_search = std::make_unique<THelpSearch>(*m_file);
    }
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    m_firstWord = m_query->text().split(blanks, Qt::SkipEmptyParts).value(0);
    const std::vector<THelpSearchHit> hits =
        m_search ? m_search->Find(m_query->text()) : std::vector<THelpSearchHit>{};
    for (const THelpSearchHit& hit : hits) {
        auto* item = new QListWidgetItem(hit.Title, m_results);
        item->setData(PathRole, hit.Path);
    }
    m_status->setText(hits.empty() ? tr("No topics found.")
                                   : tr("Topics found: %1").arg(hits.size()));
    // A screen reader hears the outcome of the search without leaving the field.
    QAccessibleEvent announcement(m_status, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&announcement);
    if (!hits.empty()) {
        m_results->setCurrentRow(0);
    }
}

void THelpSearchPage::Display() {
    const QListWidgetItem* item = m_results->currentItem();
    if (!item) {
        return;
    }
    Q_EMIT TopicChosen(item->data(PathRole).toString(), m_firstWord);
}

} // namespace velmora
