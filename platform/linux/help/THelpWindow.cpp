// SPDX-License-Identifier: MIT
#include "THelpWindow.h"

#include "TChmFile.h"
#include "THelpBrowser.h"
#include "THelpIndexPage.h"
#include "THelpSearchPage.h"

#include <QAction>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace velmora {

namespace {

constexpr int LocalRole = Qt::UserRole;

} // namespace

THelpWindow::THelpWindow()
    : m_browser(new THelpBrowser), m_contents(new QTreeWidget), m_index(new THelpIndexPage),
      m_search(new THelpSearchPage), m_navigation(new QTabWidget) {
    setObjectName(QStringLiteral("helpWindow"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(tr("Help"));

    m_contents->setObjectName(QStringLiteral("helpContents"));
    m_contents->setHeaderHidden(true);
    // Each entry keeps its whole text: the column is as wide as the widest entry, and the
    // tree scrolls sideways where the pane is narrower, rather than cutting titles short.
    m_contents->header()->setStretchLastSection(false);
    m_contents->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_contents->setAccessibleName(tr("Contents"));
    m_navigation->setObjectName(QStringLiteral("helpNavigation"));
    m_navigation->addTab(m_contents, tr("Co&ntents"));
    m_navigation->addTab(m_index, tr("&Index"));
    m_navigation->addTab(m_search, tr("&Search"));
    auto* splitter = new QSplitter(this);
    splitter->addWidget(m_navigation);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({300, 600});
    setCentralWidget(splitter);

    QToolBar* toolBar = addToolBar(tr("Navigation"));
    toolBar->setObjectName(QStringLiteral("helpToolBar"));
    toolBar->setMovable(false);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    auto* back = new QAction(style()->standardIcon(QStyle::SP_ArrowBack), tr("Back"), this);
    back->setObjectName(QStringLiteral("helpBack"));
    back->setShortcut(QKeySequence::Back);
    back->setEnabled(false);
    connect(back, &QAction::triggered, m_browser, &QTextBrowser::backward);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);

    auto* forward =
        new QAction(style()->standardIcon(QStyle::SP_ArrowForward), tr("Forward"), this);
    forward->setObjectName(QStringLiteral("helpForward"));
    forward->setShortcut(QKeySequence::Forward);
    forward->setEnabled(false);
    connect(forward, &QAction::triggered, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);

    auto* home = new QAction(style()->standardIcon(QStyle::SP_DirHomeIcon), tr("Home"), this);
    home->setObjectName(QStringLiteral("helpHome"));
    connect(home, &QAction::triggered, this, &THelpWindow::ShowDefaultTopic);

    toolBar->addAction(back);
    toolBar->addAction(forward);
    toolBar->addAction(home);

    connect(m_contents, &QTreeWidget::itemClicked, this, &THelpWindow::OpenContentsItem);
    connect(m_contents, &QTreeWidget::itemActivated, this, &THelpWindow::OpenContentsItem);
    connect(m_contents, &QTreeWidget::currentItemChanged, this, &THelpWindow::FollowContentsCursor);
    connect(m_index, &THelpIndexPage::TopicChosen, m_browser, &THelpBrowser::ShowTopic);
    connect(m_search, &THelpSearchPage::TopicChosen, this, &THelpWindow::ShowFoundTopic);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &THelpWindow::SelectContentsItem);

    resize(900, 640);
}

// The browser keeps a pointer to the file, which goes before the browser does.
THelpWindow::~THelpWindow() {
    m_browser->SetFile(nullptr);
}

void THelpWindow::OpenFile(const QString& path) {
    if (m_file && path == m_path) {
        return;
    }
    m_browser->SetFile(nullptr);
    m_file = TChmFile::Open(path);
    m_path = path;
    m_browser->SetFile(m_file.get());
    setWindowTitle(m_file && !m_file->Title().isEmpty() ? m_file->Title() : tr("Help"));
    BuildContents();
    m_index->SetKeywords(m_file ? m_file->Index() : std::vector<TChmTocEntry>{});
    m_search->SetFile(m_file.get());
}

void THelpWindow::SetExternalLinkHandler(TExternalLinkHandler handler) {
    m_browser->SetExternalLinkHandler(std::move(handler));
}

void THelpWindow::ShowDefaultTopic() {
    if (m_file && !m_file->DefaultTopic().isEmpty()) {
        m_browser->ShowTopic(m_file->DefaultTopic());
    } else {
        m_browser->ShowNotFound();
    }
}

void THelpWindow::ShowContext(std::uint32_t contextNumber) {
    const std::optional<QString> topic =
        m_file ? m_file->ResolveContext(contextNumber) : std::nullopt;
    if (topic) {
        m_browser->ShowTopic(*topic);
    } else {
        m_browser->ShowNotFound();
    }
}

void THelpWindow::BuildContents() {
    m_contents->clear();
    if (m_file) {
        AddContents(m_file->Contents(), nullptr);
    }
    m_contents->expandToDepth(0);
}

void THelpWindow::AddContents(const std::vector<TChmTocEntry>& entries, QTreeWidgetItem* parent) {
    for (const TChmTocEntry& entry : entries) {
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_contents);
        item->setText(0, entry.Name.isEmpty() ? entry.Local : entry.Name);
        item->setData(0, LocalRole, entry.Local);
        AddContents(entry.Children, item);
    }
}

void THelpWindow::OpenContentsItem(QTreeWidgetItem* item) {
    const QString local = item->data(0, LocalRole).toString();
    if (local.isEmpty()) {
        item->setExpanded(true);
        return;
    }
    if (THelpBrowser::TopicUrl(local) != m_browser->source()) {
        m_browser->ShowTopic(local);
    }
}

// The arrow keys move through the contents and the topic follows, as a click would show it;
// a heading without a page of its own is only selected.
void THelpWindow::FollowContentsCursor(QTreeWidgetItem* current) {
    if (!current) {
        return;
    }
    const QString local = current->data(0, LocalRole).toString();
    if (!local.isEmpty() && THelpBrowser::TopicUrl(local) != m_browser->source()) {
        m_browser->ShowTopic(local);
    }
}

// Shows a topic the search found with the first occurrence of the word selected.
void THelpWindow::ShowFoundTopic(const QString& objectPath, const QString& word) {
    m_browser->ShowTopic(objectPath);
    if (!word.isEmpty()) {
        m_browser->find(word);
    }
}

// Called while the browser still reports the page it leaves, hence the address argument.
void THelpWindow::SelectContentsItem(const QUrl& shown) {
    const QString path = THelpBrowser::TopicPath(shown);
    const QSignalBlocker blocker(m_contents);
    for (QTreeWidgetItemIterator it(m_contents); *it; ++it) {
        const QString local = (*it)->data(0, LocalRole).toString();
        if (!local.isEmpty() && !path.isEmpty() &&
            THelpBrowser::TopicUrl(local).path().compare(path, Qt::CaseInsensitive) == 0) {
            m_contents->setCurrentItem(*it);
            return;
        }
    }
    m_contents->setCurrentItem(nullptr);
}

} // namespace velmora
