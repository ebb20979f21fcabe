// SPDX-License-Identifier: MIT
#include "THelpBrowser.h"

#include "TChmFile.h"
#include "platform/OpenableLinks.h"

#include <QTextDocument>

namespace velmora {

namespace {

constexpr QLatin1String ChmScheme("chm");

QUrl NotFoundUrl() {
    return QUrl(QStringLiteral("about:topic-not-found"));
}

} // namespace

THelpBrowser::THelpBrowser(QWidget* parent) : QTextBrowser(parent) {
    setObjectName(QStringLiteral("helpBrowser"));
    // Links are followed here, not by the text view: a web link must never be opened, or
    // loaded as a page, without the owner's say.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &THelpBrowser::FollowLink);
}

void THelpBrowser::SetFile(const TChmFile* file) {
    m_file = file;
    document()->clear();
    clearHistory();
}

void THelpBrowser::SetExternalLinkHandler(TExternalLinkHandler handler) {
    m_externalLinkHandler = std::move(handler);
}

void THelpBrowser::ShowTopic(const QString& reference) {
    setSource(TopicUrl(reference));
}

void THelpBrowser::ShowNotFound() {
    setSource(NotFoundUrl());
}

QString THelpBrowser::CurrentObjectPath() const {
    return TopicPath(source());
}

QUrl THelpBrowser::TopicUrl(const QString& reference) {
    QString relative = reference.trimmed();
    relative.replace(u'\\', u'/');
    return QUrl(QString(ChmScheme) + QStringLiteral(":/")).resolved(QUrl(relative));
}

QVariant THelpBrowser::loadResource(int type, const QUrl& name) {
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (url.scheme() == ChmScheme && m_file) {
        if (std::optional<QByteArray> object = m_file->ReadObject(url.path())) {
            return *object;
        }
    }
    if (type == QTextDocument::HtmlResource || type == QTextDocument::MarkdownResource) {
        return NotFoundPage();
    }
    // Never an empty QVariant: the document would then look for the resource on disk itself.
    return QByteArray("");
}

QString THelpBrowser::TopicPath(const QUrl& url) {
    return url.scheme() == ChmScheme ? url.path() : QString();
}

void THelpBrowser::FollowLink(const QUrl& url) {
    if (url.scheme() == ChmScheme) {
        setSource(url);
        return;
    }
    if (IsOpenableLink(url) && m_externalLinkHandler) {
        m_externalLinkHandler(url);
    }
}

QString THelpBrowser::NotFoundPage() const {
    const QString reason =
        m_file ? tr("The help file has no page for this request.")
               : tr("The help file could not be opened. It may be missing or damaged; "
                    "installing the program again restores it.");
    return QStringLiteral("<html><head><title>%1</title></head><body>"
                          "<h2>%2</h2><p>%3</p></body></html>")
        .arg(tr("Topic not found"), tr("The page cannot be displayed"), reason.toHtmlEscaped());
}

} // namespace velmora
