// SPDX-License-Identifier: MIT
#include "storage/IniDocument.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {
namespace {

// Feeds small INI texts to TIniDocument and checks what it reads, writes and refuses. Tables of
// rows drive most tests: a row is parsed into a document of its own, get or set is called with the
// row's names, and the value or the whole serialized text is compared with the expected one. The
// read and write tables are used a second time to show that parsing followed by serializing gives
// back the same bytes. The last tests cover names that must be refused and a set of several
// entries in one call, measured against single calls. No document is shared between tests.
struct TReadCase {
    std::string_view Name;
    std::string_view File;
    std::string_view Section;
    std::string_view Key;
    std::optional<std::string_view> Expected;
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of the row type. Failure messages then show the row's name instead of a raw dump of the struct.
void PrintTo(const TReadCase& c, std::ostream* os) {
    *os << c.Name;
}

// Expected separates a key that is there with an empty value ("") from one that is not found
// (nullopt). Quotes go as one outer pair after the blanks around the value: ""a"" reads as "a"
// with its inner quotes left, and a quoted " a " keeps its blanks. A new row must also survive a
// parse and serialize unchanged, because SerializesReadBytesUnchanged walks this table too.
constexpr TReadCase ReadCases[] = {
    {"ExactNames", "[S]\r\nk=v\r\n", "S", "k", "v"},
    {"NamesIgnoreCase", "[LastValues]\r\nBalance1=5\r\n", "lastVALUES", "BALANCE1", "5"},
    {"BlanksAroundNamesAndValue", "[ S\t]\r\n  k \t=  v w \t\r\n", "S", "k", "v w"},
    {"ValueAfterFirstEquals", "[S]\r\nk=a=b\r\n", "S", "k", "a=b"},
    {"EmptyValue", "[S]\r\nk=\r\n", "S", "k", ""},
    {"BlanksOnlyValue", "[S]\r\nk=  \t \r\n", "S", "k", ""},
    {"DoubleQuotesRemoved", "[S]\r\nk=\"a b\"\r\n", "S", "k", "a b"},
    {"SingleQuotesRemoved", "[S]\r\nk='a b'\r\n", "S", "k", "a b"},
    {"BlanksInsideQuotesKept", "[S]\r\nk= \" a \" \r\n", "S", "k", " a "},
    {"OnlyOnePairRemoved", "[S]\r\nk=\"\"a\"\"\r\n", "S", "k", "\"a\""},
    {"MismatchedQuotesKept", "[S]\r\nk=\"a'\r\n", "S", "k", "\"a'"},
    {"LoneQuoteKept", "[S]\r\nk=\"\r\n", "S", "k", "\""},
    {"QuoteAtOneEndKept", "[S]\r\nk=a\"\r\n", "S", "k", "a\""},
    {"EmptyQuotes", "[S]\r\nk=''\r\n", "S", "k", ""},
    {"MissingKey", "[S]\r\nk=1\r\n", "S", "j", std::nullopt},
    {"MissingSection", "[S]\r\nk=1\r\n", "T", "k", std::nullopt},
    {"EmptyFile", "", "S", "k", std::nullopt},
    {"KeyOfAnotherSection", "[A]\r\nk=1\r\n[B]\r\nj=2\r\n", "B", "k", std::nullopt},
    {"KeyBeforeFirstSection", "k=1\r\n[S]\r\n", "S", "k", std::nullopt},
    {"LineWithoutEqualsIsNoKey", "[S]\r\nk\r\n", "S", "k", std::nullopt},
    {"CommentIsNoKey", "[S]\r\n;k=1\r\n", "S", ";k", std::nullopt},
    {"IndentedCommentIsNoKey", "[S]\r\n  ;k=1\r\n", "S", ";k", std::nullopt},
    {"KeyAfterComment", "[S]\r\n; k=1\r\nk=2\r\n", "S", "k", "2"},
    {"FirstDuplicateSectionWins", "[S]\r\nk=1\r\n[s]\r\nk=2\r\nj=3\r\n", "S", "k", "1"},
    {"LaterDuplicateSectionUnread", "[S]\r\nk=1\r\n[s]\r\nk=2\r\nj=3\r\n", "S", "j", std::nullopt},
    {"FirstDuplicateKeyWins", "[S]\r\nk=1\r\nK=2\r\n", "S", "k", "1"},
    {"ByteOrderMarkSkipped", "\xEF\xBB\xBF[S]\r\nk=1\r\n", "S", "k", "1"},
    {"LineFeedLineEnds", "[S]\nk=1\nj=2\n", "S", "j", "2"},
    {"CarriageReturnLineEnds", "[S]\rk=1\rj=2\r", "S", "j", "2"},
    {"LastLineWithoutEnd", "[S]\r\nk=1", "S", "k", "1"},
    {"TextAfterSectionLine", "[S] ; note\r\nk=1\r\n", "S", "k", "1"},
    {"SectionNameUpToFirstBracket", "[a]b]\r\nk=1\r\n", "a", "k", "1"},
    {"NoSectionNamedAfterFirstBracket", "[a]b]\r\nk=1\r\n", "a]b", "k", std::nullopt},
    {"CommentAfterSectionLine", "[LastValues] ; note\r\nBalance1=5\r\n", "LastValues", "Balance1",
     "5"},
    {"CommentWithBracketAfterSectionLine", "[S] ; [note]\r\nk=1\r\n", "S", "k", "1"},
    {"BracketWithoutCloseOpensSection", "[S\r\nk=1\r\n", "S", "k", "1"},
    {"BracketWithoutCloseNameTrimmed", "[ S \t\r\nk=1\r\n", "S", "k", "1"},
    {"BracketWithoutCloseEndsSection", "[S]\r\n[T\r\nk=1\r\n", "S", "k", std::nullopt},
    {"BracketLineIsNeverKey", "[S]\r\n[k=1\r\n", "S", "[k", std::nullopt},
    {"VerticalTabAroundValue", "[S]\r\nk=\v5\v\r\n", "S", "k", "5"},
    {"VerticalTabAroundNames", "[\vS\v]\r\n\vk\v=1\r\n", "S", "k", "1"},
    {"VerticalTabBeforeComment", "[S]\r\n\v;k=1\r\n", "S", ";k", std::nullopt},
    {"FormFeedIsNoBlank", "[S]\r\nk=\f5\r\n", "S", "k", "\f5"},
    {"IndentedSection", "  [S]\r\nk=1\r\n", "S", "k", "1"},
    {"BracketsInValue", "[S]\r\nk=[T]\r\n", "S", "k", "[T]"},
    {"NonAsciiBytesKept", "[S]\r\nk=\xC3\xBC\xE2\x82\xAC\r\n", "S", "k", "\xC3\xBC\xE2\x82\xAC"},
};

class TIniReadTest : public testing::TestWithParam<TReadCase> {};

TEST_P(TIniReadTest, GetsValue) {
    const TReadCase& c = GetParam();
    const TIniDocument document(c.File);
    const std::optional<std::string> value = document.get(c.Section, c.Key);
    if (c.Expected) {
        // ASSERT rather than EXPECT, since the next line dereferences the value and must not run
        // without one.
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(*value, *c.Expected);
    } else {
        // The streamed text is evaluated only when the check fails, which is just when there is a
        // value to dereference.
        EXPECT_FALSE(value.has_value()) << "got \"" << *value << '"';
    }
}

// The row name becomes the end of the test name, as in Rules/TIniReadTest.GetsValue/ExactNames, so
// within a table it must be unique and made of ASCII letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Rules, TIniReadTest, testing::ValuesIn(ReadCases),
                         [](const auto& row) { return std::string(row.param.Name); });

struct TLengthCase {
    std::string_view Name;
    std::size_t Length;    // of the run of letters in the file
    std::string_view Wrap; // written on both sides of the letters
    std::size_t Expected;  // letters read back
};

void PrintTo(const TLengthCase& c, std::ostream* os) {
    *os << c.Name;
}

// At most 2047 bytes of a value come back, counted once blanks and quotes are gone.
// QuotesNotCounted puts 2049 bytes after the equals sign and still gets its 2047 letters.
// QuotedLonger shows the order: cutting first would lose the closing quote, and the opening one
// would then stay in the value as an unmatched quote.
constexpr TLengthCase LengthCases[] = {
    {"Shorter", 2046, "", 2046},
    {"Exactly", 2047, "", 2047},
    {"OneLonger", 2048, "", 2047},
    {"MuchLonger", 5000, "", 2047},
    {"BlanksNotCounted", 2047, "  ", 2047},
    {"QuotesNotCounted", 2047, "\"", 2047},
    {"QuotedLonger", 3000, "'", 2047},
};

class TIniLengthTest : public testing::TestWithParam<TLengthCase> {};

TEST_P(TIniLengthTest, CutsValue) {
    const TLengthCase& c = GetParam();
    std::string letters;
    for (std::size_t i = 0; i < c.Length; ++i) {
        // Cycling through the alphabet makes a shifted value differ in content, not only in
        // length. With 2048 letters the last one kept, at index 2046, is 's' (2046 % 26 = 18).
        letters.push_back(static_cast<char>('a' + i % 26));
    }
    const std::string wrap(c.Wrap);
    const TIniDocument document("[S]\r\nk=" + wrap + letters + wrap + "\r\n");
    // Comparing the optional with a string also fails when no value was found.
    EXPECT_EQ(document.get("S", "k"), letters.substr(0, c.Expected));
}

INSTANTIATE_TEST_SUITE_P(MaxValueLength, TIniLengthTest, testing::ValuesIn(LengthCases),
                         [](const auto& row) { return std::string(row.param.Name); });

// After is the whole file, not just the changed line, so a row also proves that the other lines
// were left alone.
struct TWriteCase {
    std::string_view Name;
    std::string_view Before;
    std::string_view Section;
    std::string_view Key;
    std::string_view Value;
    std::string_view After;
};

void PrintTo(const TWriteCase& c, std::ostream* os) {
    *os << c.Name;
}

// A replaced line keeps its text up to the equals sign and its own line end, while an added line
// ends in CR LF even in a file of bare line feeds. A new key follows the section's last key line,
// not the section's end, so the blank line and comment ahead of [T] stay next to [T]. Each CR or
// LF in a value turns into one blank: a CR LF b becomes a, two blanks, b, which keeps a value from
// starting a line of its own.
constexpr TWriteCase WriteCases[] = {
    {"ReplacesValueInPlace", "[S]\r\nk=1\r\nj=2\r\n", "S", "k", "9", "[S]\r\nk=9\r\nj=2\r\n"},
    {"KeepsKeySpellingBeforeEquals", "[S]\r\n  K \t= 1\r\n", "S", "k", "9", "[S]\r\n  K \t=9\r\n"},
    {"AddsKeyAfterLastKeyLine", "[S]\r\nk=1\r\n\r\n; about T\r\n[T]\r\nx=1\r\n", "S", "j", "2",
     "[S]\r\nk=1\r\nj=2\r\n\r\n; about T\r\n[T]\r\nx=1\r\n"},
    {"AddsKeyAfterSectionLineWhenNoKeys", "[S]\r\n\r\n[T]\r\n", "S", "j", "2",
     "[S]\r\nj=2\r\n\r\n[T]\r\n"},
    {"AddsKeyBeforeLineWithoutEquals", "[S]\r\nk=1\r\njunk\r\n", "S", "j", "2",
     "[S]\r\nk=1\r\nj=2\r\njunk\r\n"},
    {"AddsKeyBeforeComment", "[S]\r\n;k=1\r\n", "S", "k", "2", "[S]\r\nk=2\r\n;k=1\r\n"},
    {"AddsSectionAtEnd", "[S]\r\nk=1\r\n\r\n", "T", "x", "5", "[S]\r\nk=1\r\n\r\n[T]\r\nx=5\r\n"},
    {"CreatesFromNothing", "", "S", "k", "v", "[S]\r\nk=v\r\n"},
    {"EndsLastLineBeforeNewSection", "[S]\r\nk=1", "T", "x", "5", "[S]\r\nk=1\r\n[T]\r\nx=5\r\n"},
    {"EndsLastKeyLineBeforeNewKey", "[S]\r\nk=1", "S", "j", "2", "[S]\r\nk=1\r\nj=2\r\n"},
    {"ReplacedLastLineGetsLineEnd", "[S]\r\nk=1", "S", "k", "2", "[S]\r\nk=2\r\n"},
    {"ReplacedLineKeepsItsLineFeed", "[S]\nk=1\n", "S", "k", "2", "[S]\nk=2\n"},
    {"ReplacedLastLineThenNewKey", "[S]\r\nk=1", "S", "j", "2", "[S]\r\nk=1\r\nj=2\r\n"},
    {"SetsInSectionWithComment", "[S] ; note\r\nk=1\r\n", "S", "k", "9", "[S] ; note\r\nk=9\r\n"},
    {"SetsInSectionWithoutClose", "[S\r\nk=1\r\n", "S", "k", "9", "[S\r\nk=9\r\n"},
    {"AddsToSectionWithoutClose", "[S\r\nk=1\r\n", "S", "j", "9", "[S\r\nk=1\r\nj=9\r\n"},
    {"ReplacesValueAfterVerticalTabs", "[S]\r\n\vk\v=\v1\v\r\n", "S", "k", "2",
     "[S]\r\n\vk\v=2\r\n"},
    {"OtherLinesKeepLineFeeds", "[S]\nk=1\n[T]\n", "S", "j", "2", "[S]\nk=1\nj=2\r\n[T]\n"},
    {"FirstDuplicateKeyWritten", "[S]\r\nk=1\r\nk=2\r\n[S]\r\nk=3\r\n", "S", "k", "9",
     "[S]\r\nk=9\r\nk=2\r\n[S]\r\nk=3\r\n"},
    {"MissingKeyGoesToFirstDuplicateSection", "[S]\r\nk=1\r\n[S]\r\nj=3\r\n", "S", "j", "9",
     "[S]\r\nk=1\r\nj=9\r\n[S]\r\nj=3\r\n"},
    {"SectionCaseFromFileKept", "[s]\r\n", "S", "k", "1", "[s]\r\nk=1\r\n"},
    {"KeysBeforeFirstSectionUntouched", "k=1\r\n", "S", "k", "2", "k=1\r\n[S]\r\nk=2\r\n"},
    {"LineBreaksInValueBecomeBlanks", "", "S", "k", "a\r\nb\rc\nd", "[S]\r\nk=a  b c d\r\n"},
    {"ValueCannotAddSection", "[S]\r\nk=1\r\n", "S", "k", "x\r\n[T]\r\ny=1",
     "[S]\r\nk=x  [T]  y=1\r\n"},
    {"ValueWrittenVerbatim", "", "S", "k", " \"a\" ", "[S]\r\nk= \"a\" \r\n"},
    {"ByteOrderMarkKept", "\xEF\xBB\xBF[S]\r\nk=1\r\n", "S", "k", "2",
     "\xEF\xBB\xBF[S]\r\nk=2\r\n"},
    {"ByteOrderMarkOnly", "\xEF\xBB\xBF", "S", "k", "v", "\xEF\xBB\xBF[S]\r\nk=v\r\n"},
};

class TIniWriteTest : public testing::TestWithParam<TWriteCase> {};

TEST_P(TIniWriteTest, SetsValue) {
    const TWriteCase& c = GetParam();
    TIniDocument document(c.Before);
    document.set(c.Section, c.Key, c.Value);
    EXPECT_EQ(document.serialize(), c.After);
}

INSTANTIATE_TEST_SUITE_P(Rules, TIniWriteTest, testing::ValuesIn(WriteCases),
                         [](const auto& row) { return std::string(row.param.Name); });

// Parsing must not normalize anything: byte order mark, odd blanks, quotes, mixed line ends and a
// last line without an end come back as they were. The write rows add their Before texts to the
// same check.
TEST(TIniDocumentTest, SerializesReadBytesUnchanged) {
    for (const TReadCase& c : ReadCases) {
        // The checks run in a loop inside one test, so the trace is what tells which row failed.
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(TIniDocument(c.File).serialize(), c.File);
    }
    for (const TWriteCase& c : WriteCases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(TIniDocument(c.Before).serialize(), c.Before);
    }
}

// The three calls take different paths: replacing a value, adding a key to an existing section,
// and adding a section. Reading from a second document built from the serialized text proves that
// the bytes hold the values, not only the first document's memory.
TEST(TIniDocumentTest, ReadsBackWhatItSets) {
    TIniDocument document("[S]\r\nk=1\r\n");
    document.set("S", "k", "first");
    document.set("S", "j", "second");
    document.set("T", "k", "third");
    const TIniDocument reread(document.serialize());
    EXPECT_EQ(reread.get("S", "k"), "first");
    EXPECT_EQ(reread.get("S", "j"), "second");
    EXPECT_EQ(reread.get("T", "k"), "third");
}

struct TNameCase {
    std::string_view Name;
    std::string_view Section;
    std::string_view Key;
};

// Written out, these names would be parsed as something else: " S" would be trimmed to S, a]b
// would end at the bracket and give a, k=v would split at its first equals sign, and ;k would
// become a comment.
constexpr TNameCase UnusableNames[] = {
    {"EmptySection", "", "k"},
    {"SectionWithLeadingBlank", " S", "k"},
    {"SectionWithTrailingTab", "S\t", "k"},
    {"SectionWithLineBreak", "S]\r\n[T", "k"},
    {"SectionWithClosingBracket", "a]b", "k"},
    {"SectionWithVerticalTab", "S\v", "k"},
    {"EmptyKey", "S", ""},
    {"KeyWithBlanks", "S", " k "},
    {"KeyWithEquals", "S", "k=v"},
    {"KeyLikeSection", "S", "[T]"},
    {"KeyLikeComment", "S", ";k"},
    {"KeyWithLineFeed", "S", "k\nj"},
};

TEST(TIniDocumentTest, RefusesNamesItCouldNotReadBack) {
    constexpr std::string_view Before = "[S]\r\nk=1\r\n";
    for (const TNameCase& c : UnusableNames) {
        SCOPED_TRACE(c.Name);
        // A fresh document for each row, so the unchanged text checked below depends on this row's
        // refused call alone.
        TIniDocument document(Before);
        EXPECT_THROW(document.set(c.Section, c.Key, "v"), std::invalid_argument);
        EXPECT_EQ(document.serialize(), Before);
    }
}

struct TBatchCase {
    std::string_view Name;
    std::string_view Before;
};

void PrintTo(const TBatchCase& c, std::ostream* os) {
    *os << c.Name;
}

// The rows vary which of the keys a to d section S already holds, in what order, and whether the
// last line has an end. In DuplicateSections, b stands only in the second [s], so it counts as
// missing and is added to the first.
constexpr TBatchCase BatchCases[] = {
    {"Empty", ""},
    {"SomeKeysPresent", "[S]\r\nb=1\r\n; c\r\nd=2\r\n\r\n[T]\r\na=0\r\n"},
    {"AllKeysPresentOutOfOrder", "[S]\r\nd=1\r\nc=1\r\nb=1\r\na=1"},
    {"SectionWithoutKeys", "[S]\r\n[T]\r\n"},
    {"SectionLastWithoutLineEnd", "x=1\n[S]"},
    {"LastKeyWithoutLineEnd", "[S]\nc=1"},
    {"DuplicateSections", "[S]\r\na=1\r\n[s]\r\nb=2\r\n"},
};

class TIniBatchTest : public testing::TestWithParam<TBatchCase> {};

// The single calls define the right answer, so entry order matters for added keys. In
// SomeKeysPresent, b and d are replaced where they stand, and a and then c are added after the d
// line, ahead of the blank line before [T].
TEST_P(TIniBatchTest, SetsAsOneSetAfterTheOther) {
    const TIniEntry entries[] = {{"a", "1st"}, {"b", "2nd"}, {"c", "3rd"}, {"d", "4th"}};
    TIniDocument oneByOne(GetParam().Before);
    for (const TIniEntry& entry : entries) {
        oneByOne.set("S", entry.Key, entry.Value);
    }
    TIniDocument batch(GetParam().Before);
    batch.set("S", entries);
    EXPECT_EQ(batch.serialize(), oneByOne.serialize());
    // The keys are asked for out of file order with a missing one among them: results follow the
    // order of the request, and a missing key leaves nullopt in its own place instead of shifting
    // the rest. "C" finds c because names ignore case.
    const std::string_view keys[] = {"d", "a", "missing", "C"};
    const std::vector<std::optional<std::string>> values = batch.get("S", keys);
    EXPECT_EQ(values[0], "4th");
    EXPECT_EQ(values[1], "1st");
    EXPECT_EQ(values[2], std::nullopt);
    EXPECT_EQ(values[3], "3rd");
}

INSTANTIATE_TEST_SUITE_P(Files, TIniBatchTest, testing::ValuesIn(BatchCases),
                         [](const auto& row) { return std::string(row.param.Name); });

// k and K are the same key because case is ignored. The whole set is refused before anything is
// changed, so not even the valid j entry is written.
TEST(TIniDocumentTest, RefusesKeyGivenTwiceInOneSet) {
    constexpr std::string_view Before = "[S]\r\nk=1\r\n";
    TIniDocument document(Before);
    const TIniEntry entries[] = {{"k", "2"}, {"j", "3"}, {"K", "4"}};
    EXPECT_THROW(document.set("S", entries), std::invalid_argument);
    EXPECT_EQ(document.serialize(), Before);
}

} // namespace
} // namespace velmora
