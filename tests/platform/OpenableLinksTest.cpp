// SPDX-License-Identifier: MIT
#include "platform/OpenableLinks.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>

namespace velmora {
namespace {

// Feeds links to IsOpenableLink and checks that it accepts web pages and mail addresses and turns
// the rest down. Each row becomes a test of its own, named after the row. The scheme alone does
// not settle the matter: "https:page.htm" has no host and "mailto:" no address, so both are
// refused.
struct TLinkCase {
    std::string_view Name;
    std::string_view Link;
    bool Openable;
};

// GoogleTest finds this function through the row's namespace and prints the name instead of the
// raw bytes of the struct.
void PrintTo(const TLinkCase& row, std::ostream* out) {
    *out << row.Name;
}

constexpr TLinkCase LinkCases[] = {
    {"WebPage", "http://www.example.example/page.htm", true},
    {"SecureWebPage", "https://www.example.example/index.php?ref=KFWW168", true},
    {"SchemeInCapitals", "HTTPS://www.example.example/", true},
    {"MailAddress", "mailto:someone@example.example", true},
    {"WebWithoutHost", "https:page.htm", false},
    {"MailWithoutAddress", "mailto:", false},
    {"LocalFile", "file:///etc/hostname", false},
    {"Script", "javascript:alert(1)", false},
    {"ScriptWithSlashes", "javascript://www.example.example/%0Aalert(1)", false},
    {"FileTransfer", "ftp://files.example.example/", false},
    {"HelpTopic", "chm:/welcome.htm", false},
    {"RelativeTopic", "welcome.htm", false},
    {"MailSchemeInsideTarget", "page.htm?to=mailto:someone@example.example", false},
    {"Empty", "", false},
};

class OpenableLink : public testing::TestWithParam<TLinkCase> {};

TEST_P(OpenableLink, OnlyWebPagesAndMailAddresses) {
    // A string_view need not end in a NUL, so its length is passed along.
    const QUrl link(
        QString::fromUtf8(GetParam().Link.data(), static_cast<qsizetype>(GetParam().Link.size())));
    EXPECT_EQ(IsOpenableLink(link), GetParam().Openable);
}

INSTANTIATE_TEST_SUITE_P(Links, OpenableLink, testing::ValuesIn(LinkCases),
                         [](const auto& row) { return std::string(row.param.Name); });

} // namespace
} // namespace velmora
