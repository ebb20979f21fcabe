// SPDX-License-Identifier: MIT
#pragma once

#include "platform/ExternalLinkHandler.h"

#include <QTextBrowser>

namespace velmora {

class TChmFile;

/// Shows the topics of a compiled help file, with their pictures and style sheets, and follows
/// the links between them.
///
/// Topics never run anything: the text view has no script engine, only the web and e-mail
/// links (IsOpenableLink) are handed on (to the external-link handler, if one is set), and no
/// resource is ever read from outside the help file. A topic that is not in the file shows a plain
/// "Topic not found" page.
class THelpBrowser : public QTextBrowser {
    Q_OBJECT

public:
    explicit THelpBrowser(QWidget* parent = nullptr);

    /// The file whose topics are shown; not owned, nullptr when no file could be opened.
    void SetFile(const TChmFile* file);
    void SetExternalLinkHandler(TExternalLinkHandler handler);

    /// Shows a topic named as help files name them, relative to the file's root.
    void ShowTopic(const QString& reference);
    void ShowNotFound();

    /// The object path of the topic shown, empty when none is.
    QString CurrentObjectPath() const;

    static QUrl TopicUrl(const QString& reference);
    /// The object path a topic's address leads to; empty for any other address.
    static QString TopicPath(const QUrl& url);

    QVariant loadResource(int type, const QUrl& name) override;

private:
    void FollowLink(const QUrl& url);
    QString NotFoundPage() const;

    const TChmFile* m_file = nullptr;
    TExternalLinkHandler m_externalLinkHandler;
};

} // namespace velmora
