// SPDX-License-Identifier: MIT
#include "THelpIndexPage.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmora {

namespace {

constexpr int LocalRole = Qt::UserRole;
constexpr int KeywordRole = Qt::UserRole + 1;

} // namespace

THelpIndexPage::THelpIndexPage(QWidget* parent)
    : QWidget(parent), m_keyword(new QLineEdit), m_list(new QListWidget) {
    auto* label = new QLabel(tr("&Type in the keyword to find:"));
    label->setBuddy(m_keyword);
    m_keyword->setObjectName(QStringLiteral("helpIndexKeyword"));
    m_keyword->setAccessibleName(tr("Keyword to find"));
    m_list->setObjectName(QStringLiteral("helpIndexList"));
    m_list->setAccessibleName(tr("Index"));
    auto* display = new QPushButton(tr("&Display"));
    display->setObjectName(QStringLiteral("helpIndexDisplay"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_keyword);
    layout->addWidget(m_list, 1);
    layout->addWidget(display, 0, Qt::AlignRight);

    // The arrow keys move through the list while the typing stays in the keyword field.
    m_keyword->installEventFilter(this);
    connect(m_keyword, &QLineEdit::textEdited, this, &THelpIndexPage::SelectFirstMatch);
    connect(m_keyword, &QLineEdit::returnPressed, this, &THelpIndexPage::Display);
    connect(m_list, &QListWidget::itemActivated, this, &THelpIndexPage::Display);
    connect(display, &QPushButton::clicked, this, &THelpIndexPage::Display);
}

void THelpIndexPage::SetKeywords(const std::vector<TChmTocEntry>& keywords) {
    m_keyword->clear();
    m_list->clear();
    AddKeywords(keywords, 0);
    m_list->setCurrentRow(m_list->count() > 0 ? 0 : -1);
}

bool THelpIndexPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_keyword && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            QCoreApplication::sendEvent(m_list, event);
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Sub-keywords follow their keyword, indented.
void THelpIndexPage::AddKeywords(const std::vector<TChmTocEntry>& keywords, int depth) {
    for (const TChmTocEntry& keyword : keywords) {
        auto* item =
            new QListWidgetItem(QString(qsizetype{depth} * 4, u' ') + keyword.Name, m_list);
        item->setData(LocalRole, keyword.Local);
        item->setData(KeywordRole, keyword.Name);
        AddKeywords(keyword.Children, depth + 1);
    }
}

void THelpIndexPage::SelectFirstMatch(const QString& typed) {
    const QString wanted = typed.trimmed();
    if (wanted.isEmpty()) {
        return;
    }
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem* item = m_list->item(row);
        if (item->data(KeywordRole).toString().startsWith(wanted, Qt::CaseInsensitive)) {
            m_list->setCurrentItem(item);
            m_list->scrollToItem(item, QAbstractItemView::PositionAtTop);
            return;
        }
    }
}

void THelpIndexPage::Display() {
    if (QListWidgetItem* item = m_list->currentItem()) {
        const QString local = item->data(LocalRole).toString();
        if (!local.isEmpty()) {
            Q_EMIT TopicChosen(local);
        }
    }
}

} // namespace velmora
