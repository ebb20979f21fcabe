// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <vector>

namespace velmora {

class TChmFile;

/// One topic a search found.
struct THelpSearchHit {
    QString Path;  // object path of the topic
    QString Title; // the topic's own title, or its path when it has none
    int Occurrences = 0;
};

/// A simple full-text search over the topics of a help file: a topic matches when its text
/// holds every word of the query, without regard to case. The topics are read once, when the
/// search is made.
class THelpSearch {
public:
    explicit THelpSearch(const TChmFile& file);

    /// The matching topics, those with the most occurrences of the words first; nothing for a
    /// query without words.
    std::vector<THelpSearchHit> Find(const QString& query) const;

private:
    struct TTopic {
        QString Path;
        QString Title;
        QString Text; // folded to lower case
    };
    std::vector<TTopic> m_topics;
};

} // namespace velmora
