// SPDX-License-Identifier: MIT
#include "platform/linux/help/THelpSearch.h"

#include "platform/linux/help/TChmFile.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace velmora {
namespace {

const QString FixtureChm = QStringLiteral(VELMORA_FIXTURE_CHM);

struct TSearchCase {
    const char* Name;
    const char* Query;
    QStringList Paths; // in the order listed
};

class HelpSearchTest : public ::testing::TestWithParam<TSearchCase> {};

TEST_P(HelpSearchTest, ListsTheTopicsHoldingEveryWord) {
    const std::unique_ptr<TChmFile> chm = TChmFile::Open(FixtureChm);
    ASSERT_TRUE(chm);
    const THelpSearch search(*chm);
    QStringList paths;
    for (const THelpSearchHit& hit : search.Find(QString::fromUtf8(GetParam().Query))) {
        paths << hit.Path;
    }
    EXPECT_EQ(paths, GetParam().Paths);
}

const TSearchCase SearchCases[] = {
    {"OneTopic", "default", {QStringLiteral("/start.htm")}},
    {"AnyCase", "DeFaULT", {QStringLiteral("/start.htm")}},
    {"EveryWordMustOccur", "context 4242", {QStringLiteral("/mapped.htm")}},
    {"OneWordMissing", "context elephant", {}},
    {"MostOccurrencesFirst",
     "the",
     {QStringLiteral("/start.htm"), QStringLiteral("/mapped.htm"),
      QStringLiteral("/pages/picture.htm")}},
    {"TiesByTitle",
     "picture",
     {QStringLiteral("/pages/picture.htm"), QStringLiteral("/start.htm")}},
    {"MarkupIsNotText", "href", {}},
    {"PictureDescriptionsAreNotText", "square", {}},
    {"NoWords", "  \t ", {}},
};

INSTANTIATE_TEST_SUITE_P(Queries, HelpSearchTest, ::testing::ValuesIn(SearchCases),
                         [](const ::testing::TestParamInfo<TSearchCase>& row) {
                             return std::string(row.param.Name);
                         });

TEST(HelpSearchHitTest, CarriesTheTopicsTitleAndTheCount) {
    const std::unique_ptr<TChmFile> chm = TChmFile::Open(FixtureChm);
    ASSERT_TRUE(chm);
    const std::vector<THelpSearchHit> hits = THelpSearch(*chm).Find(QStringLiteral("topic"));
    ASSERT_EQ(hits.size(), 2U);
    EXPECT_EQ(hits[0].Title, QStringLiteral("Mapped topic"));
    EXPECT_EQ(hits[0].Occurrences, 2);
    EXPECT_EQ(hits[1].Title, QStringLiteral("Start page"));
    EXPECT_EQ(hits[1].Occurrences, 2);
}

} // namespace
} // namespace velmora
