// SPDX-License-Identifier: MIT
#include "THelpSearch.h"

#include "ChmText.h"
#include "TChmFile.h"

#include <QRegularExpression>
#include <QTextDocument>
#include <algorithm>

namespace velmora {

namespace {

// Reads a page's text only. A plain text document would fetch the style sheets and pictures a
// page names from the disk, and a topic may name any file there.
class TTextOnlyDocument : public QTextDocument {
protected:
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

} // namespace

THelpSearch::THelpSearch(const TChmFile& file) {
    for (const QString& path : file.ObjectPaths()) {
        if (!path.endsWith(u".htm", Qt::CaseInsensitive) &&
            !path.endsWith(u".html", Qt::CaseInsensitive)) {
            continue;
        }
        const std::optional<QByteArray> html = file.ReadObject(path);
        if (!html) {
            continue;
        }
        // The text view's own reading of the page: markup and entities as a reader sees them.
        TTextOnlyDocument document;
        document.setHtml(DecodeChmText(*html));
        QString title = document.metaInformation(QTextDocument::DocumentTitle).simplified();
        if (title.isEmpty()) {
            title = path.mid(1);
        }
        m_topics.push_back({path, title, document.toPlainText().toCaseFolded()});
    }
}

std::vector<THelpSearchHit> THelpSearch::Find(const QString& query) const {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList words = query.toCaseFolded().split(blanks, Qt::SkipEmptyParts);
    std::vector<THelpSearchHit> hits;
    if (words.isEmpty()) {
        return hits;
    }
    for (const TTopic& topic : m_topics) {
        int occurrences = 0;
        bool all = true;
        for (const QString& word : words) {
            const auto count = static_cast<int>(topic.Text.count(word));
            all = all && count > 0;
            occurrences += count;
        }
        if (all) {
            hits.push_back({topic.Path, topic.Title, occurrences});
        }
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const THelpSearchHit& a, const THelpSearchHit& b) {
                         if (a.Occurrences != b.Occurrences) {
                             return a.Occurrences > b.Occurrences;
                         }
                         return a.Title.localeAwareCompare(b.Title) < 0;
                     });
    return hits;
}

} // namespace velmora
