// SPDX-License-Identifier: MIT
#include "platform/linux/help/ChmSitemap.h"

#include <gtest/gtest.h>
#include <string>

namespace velmora {
namespace {

// The tree as one line: "Name=Local" per entry, children in brackets.
std::string Outline(const std::vector<TChmTocEntry>& entries) {
    std::string text;
    for (const TChmTocEntry& entry : entries) {
        if (!text.empty()) {
            text += ' ';
        }
        text += (entry.Name + u'=' + entry.Local).toStdString();
        if (!entry.Children.empty()) {
            text += '[' + Outline(entry.Children) + ']';
        }
    }
    return text;
}

QByteArray Item(const char* name, const char* local) {
    return QByteArray("<LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"") + name +
           "\"><param name=\"Local\" value=\"" + local + "\"></OBJECT>";
}

struct TSitemapCase {
    const char* Name;
    QByteArray Input;
    const char* Outline;
};

TEST(ChmSitemapTest, ReadsTheContentsFilesHelpCompilersAccept) {
    const TSitemapCase cases[] = {
        {"nested lists",
         "<UL>" + Item("A", "a.htm") + "<UL>" + Item("B", "b.htm") + "<UL>" + Item("C", "c.htm") +
             "</UL></UL>" + Item("D", "d.htm") + "</UL>",
         "A=a.htm[B=b.htm[C=c.htm]] D=d.htm"},
        {"heading without a page",
         "<ul><li><object type='text/sitemap'><param name='Name' value='Book'></object>"
         "<ul>" +
             Item("Page", "p.htm") + "</ul></ul>",
         "Book=[Page=p.htm]"},
        {"lower case, single quotes, unquoted values",
         "<ul><li><object type=text/sitemap><param name=name value='Two words'>"
         "<param name=local value=two.htm></object></ul>",
         "Two words=two.htm"},
        {"entities in values",
         "<ul>" + Item("Fish &amp; chips &#233;t&#xE9; &lt;x&gt;", "a.htm?x=1&amp;y=2") + "</ul>",
         "Fish & chips \xC3\xA9t\xC3\xA9 <x>=a.htm?x=1&y=2"},
        {"a closing bracket inside quotes", "<ul>" + Item("a > b", "ab.htm") + "</ul>",
         "a > b=ab.htm"},
        {"comments are skipped",
         "<!-- <ul>" + Item("Hidden", "h.htm") + "</ul> --><ul>" + Item("Shown", "s.htm") + "</ul>",
         "Shown=s.htm"},
        {"objects of other types are ignored",
         "<OBJECT type=\"text/site properties\"><param name=\"Name\" value=\"Props\"></OBJECT>"
         "<UL>" +
             Item("Real", "r.htm") + "</UL>",
         "Real=r.htm"},
        {"first Name and Local win",
         "<ul><li><object type=\"text/sitemap\"><param name=\"Name\" value=\"One\">"
         "<param name=\"Name\" value=\"Two\"><param name=\"Local\" value=\"1.htm\">"
         "<param name=\"Local\" value=\"2.htm\"></object></ul>",
         "One=1.htm"},
        {"an object with neither name nor page is dropped",
         "<ul><li><object type=\"text/sitemap\"></object>" + Item("Kept", "k.htm") + "</ul>",
         "Kept=k.htm"},
        {"unclosed lists", "<ul>" + Item("A", "a.htm") + "<ul>" + Item("B", "b.htm"),
         "A=a.htm[B=b.htm]"},
        {"more closing than opening lists",
         "</ul></ul><ul>" + Item("A", "a.htm") + "</ul></ul>" + Item("B", "b.htm"),
         "A=a.htm B=b.htm"},
        {"a list before any entry stays at its level",
         "<ul><ul>" + Item("A", "a.htm") + "</ul></ul>", "A=a.htm"},
        {"UTF-8 text", "<ul>" + Item("Caf\xC3\xA9", "c.htm") + "</ul>", "Caf\xC3\xA9=c.htm"},
        {"8-bit text that is not UTF-8", "<ul>" + Item("Caf\xE9", "c.htm") + "</ul>",
         "Caf\xC3\xA9=c.htm"},
        {"a tag cut off at the end", "<ul>" + Item("A", "a.htm") + "<li><object type=\"text/s",
         "A=a.htm"},
        {"no markup at all", "just some text", ""},
        {"empty", "", ""},
    };
    for (const TSitemapCase& row : cases) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(Outline(ParseSitemap(row.Input)), row.Outline);
    }
}

TEST(ChmSitemapTest, DeepNestingIsKeptAtALimit) {
    QByteArray input;
    for (int level = 0; level < 5000; ++level) {
        input += "<ul>" + Item("Level", "l.htm");
    }
    const std::vector<TChmTocEntry> entries = ParseSitemap(input);

    std::size_t depth = 0;
    std::size_t total = 0;
    for (const std::vector<TChmTocEntry>* level = &entries; !level->empty();
         level = &level->back().Children) {
        ++depth;
        total += level->size();
    }
    EXPECT_EQ(total, 5000U);
    EXPECT_LE(depth, 32U);
    EXPECT_GE(depth, 16U);
}

} // namespace
} // namespace velmora
