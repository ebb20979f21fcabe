// SPDX-License-Identifier: MIT
#include "ChmSitemap.h"

#include "ChmText.h"

#include <QHash>

namespace velmora {

namespace {

// Deep enough for any real contents file; also bounds the recursion of the tree's destructor.
constexpr std::size_t MaxDepth = 32;

QString DecodeEntities(const QString& value) {
    static const QHash<QString, QChar> named{
        {QStringLiteral("amp"), u'&'},   {QStringLiteral("lt"), u'<'},
        {QStringLiteral("gt"), u'>'},    {QStringLiteral("quot"), u'"'},
        {QStringLiteral("apos"), u'\''}, {QStringLiteral("nbsp"), QChar(0xA0)}};
    QString result;
    result.reserve(value.size());
    qsizetype pos = 0;
    while (pos < value.size()) {
        const qsizetype semicolon = value.indexOf(u';', pos);
        if (value[pos] != u'&' || semicolon < 0 || semicolon - pos > 10) {
            result += value[pos++];
            continue;
        }
        const QString entity = value.mid(pos + 1, semicolon - pos - 1);
        bool ok = false;
        uint code = 0;
        if (entity.startsWith(u"#x", Qt::CaseInsensitive)) {
            code = entity.mid(2).toUInt(&ok, 16);
        } else if (entity.startsWith(u'#')) {
            code = entity.mid(1).toUInt(&ok, 10);
        }
        const auto character = static_cast<char32_t>(code);
        if (ok && code > 0 && code <= 0x10FFFF && QChar::isPrint(character)) {
            result += QString::fromUcs4(&character, 1);
        } else if (named.contains(entity)) {
            result += named.value(entity);
        } else {
            result += value.mid(pos, semicolon - pos + 1);
        }
        pos = semicolon + 1;
    }
    return result;
}

// Splits the inside of a tag ("param name=Local value='a.htm'") into its lower-case name and
// its attributes with lower-case keys.
QString ParseTag(const QString& tag, QHash<QString, QString>& attributes) {
    qsizetype pos = 0;
    const auto skipBlanks = [&] {
        while (pos < tag.size() && tag[pos].isSpace()) {
            ++pos;
        }
    };
    const auto readWord = [&] {
        const qsizetype start = pos;
        while (pos < tag.size() && !tag[pos].isSpace() && tag[pos] != u'=' && tag[pos] != u'/') {
            ++pos;
        }
        return tag.mid(start, pos - start).toLower();
    };
    skipBlanks();
    const bool closing = pos < tag.size() && tag[pos] == u'/';
    if (closing) {
        ++pos;
    }
    const QString name = readWord();
    while (pos < tag.size()) {
        skipBlanks();
        if (pos < tag.size() && tag[pos] == u'/') {
            ++pos;
            continue;
        }
        const QString key = readWord();
        if (key.isEmpty()) {
            break;
        }
        skipBlanks();
        QString value;
        if (pos < tag.size() && tag[pos] == u'=') {
            ++pos;
            skipBlanks();
            if (pos < tag.size() && (tag[pos] == u'"' || tag[pos] == u'\'')) {
                const QChar quote = tag[pos++];
                qsizetype end = tag.indexOf(quote, pos);
                if (end < 0) {
                    end = tag.size();
                }
                value = tag.mid(pos, end - pos);
                pos = end + 1;
            } else {
                const qsizetype start = pos;
                while (pos < tag.size() && !tag[pos].isSpace()) {
                    ++pos;
                }
                value = tag.mid(start, pos - start);
            }
        }
        attributes.insert(key, DecodeEntities(value));
    }
    return closing ? u'/' + name : name;
}

// The end of the tag that starts at `open`, skipping '>' inside quoted attribute values.
qsizetype TagEnd(const QString& text, qsizetype open) {
    QChar quote;
    for (qsizetype pos = open + 1; pos < text.size(); ++pos) {
        const QChar c = text[pos];
        if (!quote.isNull()) {
            if (c == quote) {
                quote = QChar();
            }
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'>') {
            return pos;
        }
    }
    return -1;
}

} // namespace

std::vector<TChmTocEntry> ParseSitemap(const QByteArray& bytes) {
    const QString text = DecodeChmText(bytes);
    std::vector<TChmTocEntry> root;
    // The lists being filled, innermost last. Only the innermost list grows, so the pointers
    // into the lists further out stay valid.
    std::vector<std::vector<TChmTocEntry>*> open;
    const auto current = [&]() -> std::vector<TChmTocEntry>& {
        return open.empty() ? root : *open.back();
    };

    bool inSitemapObject = false;
    TChmTocEntry entry;
    qsizetype pos = 0;
    while (true) {
        const qsizetype start = text.indexOf(u'<', pos);
        if (start < 0) {
            break;
        }
        if (QStringView(text).mid(start).startsWith(u"<!--")) {
            const qsizetype end = text.indexOf(u"-->", start + 4);
            if (end < 0) {
                break;
            }
            pos = end + 3;
            continue;
        }
        const qsizetype end = TagEnd(text, start);
        if (end < 0) {
            break;
        }
        pos = end + 1;

        QHash<QString, QString> attributes;
        const QString tag = ParseTag(text.mid(start + 1, end - start - 1), attributes);
        if (tag == u"ul") {
            if (open.empty()) {
                open.push_back(&root);
            } else if (!current().empty() && open.size() < MaxDepth) {
                open.push_back(&current().back().Children);
            } else {
                open.push_back(&current());
            }
        } else if (tag == u"/ul") {
            if (!open.empty()) {
                open.pop_back();
            }
        } else if (tag == u"object") {
            inSitemapObject = attributes.value(QStringLiteral("type"))
                                  .compare(u"text/sitemap", Qt::CaseInsensitive) == 0;
            entry = TChmTocEntry();
        } else if (tag == u"param" && inSitemapObject) {
            const QString key = attributes.value(QStringLiteral("name")).toLower();
            const QString value = attributes.value(QStringLiteral("value")).trimmed();
            if (key == u"name" && entry.Name.isEmpty()) {
                entry.Name = value;
            } else if (key == u"local" && entry.Local.isEmpty()) {
                entry.Local = value;
            }
        } else if (tag == u"/object" && inSitemapObject) {
            inSitemapObject = false;
            if (!entry.Name.isEmpty() || !entry.Local.isEmpty()) {
                current().push_back(std::move(entry));
            }
            entry = TChmTocEntry();
        }
    }
    return root;
}

} // namespace velmora
