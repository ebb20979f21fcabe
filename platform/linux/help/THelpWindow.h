// SPDX-License-Identifier: MIT
#pragma once

#include "platform/ExternalLinkHandler.h"

#include <QMainWindow>
#include <cstdint>
#include <memory>
#include <vector>

class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace velmora {

class TChmFile;
class THelpBrowser;
class THelpIndexPage;
class THelpSearchPage;
struct TChmTocEntry;

/// The help window: the table of contents, the index and a full-text search beside the topic,
/// with back, forward and home. A top-level window of its own that neither keeps the program
/// running nor ends it. It keeps nothing between runs: each one starts at the contents, in its
/// built-in size.
class THelpWindow : public QMainWindow {
    Q_OBJECT

public:
    THelpWindow();
    ~THelpWindow() override;

    /// Opens a help file; the one already open stays when it is the same file.
    void OpenFile(const QString& path);
    void SetExternalLinkHandler(TExternalLinkHandler handler);

    void ShowDefaultTopic();
    /// The topic the file's context map gives to the number; "Topic not found" when it gives
    /// none.
    void ShowContext(std::uint32_t contextNumber);

private:
    void BuildContents();
    void AddContents(const std::vector<TChmTocEntry>& entries, QTreeWidgetItem* parent);
    void OpenContentsItem(QTreeWidgetItem* item);
    void FollowContentsCursor(QTreeWidgetItem* current);
    void ShowFoundTopic(const QString& objectPath, const QString& word);
    void SelectContentsItem(const QUrl& shown);

    std::unique_ptr<TChmFile> m_file;
    QString m_path;
    THelpBrowser* m_browser;
    QTreeWidget* m_contents;
    THelpIndexPage* m_index;
    THelpSearchPage* m_search;
    QTabWidget* m_navigation;
};

} // namespace velmora
