// SPDX-License-Identifier: MIT
#include "storage/StoredTextDecoding.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>

namespace velmora {
namespace {

// Checks how stored bytes become UTF-8 text: bytes that are valid UTF-8 come back unchanged, and
// otherwise the whole text is read as Windows-1252, one character for each byte. A table of cases
// drives the parameterised test, while two separate tests cover a sequence cut at the length limit
// and the distinct reading of high bytes.
struct TTextCase {
    std::string_view Name;
    std::string_view Bytes;
    std::string_view Text; // UTF-8
};

void PrintTo(const TTextCase& c, std::ostream* os) {
    *os << c.Name;
}

// The texts in the table are all shorter than this limit, so an unfinished sequence at their end
// counts as Windows-1252 and not as a cut.
constexpr std::size_t NoCut = 2047;

constexpr TTextCase TextCases[] = {
    {"Ascii", "Credit card", "Credit card"},
    {"Empty", "", ""},
    {"Utf8TakenAsItIs", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x92\xB3", "café € 💳"},
    {"Windows1252Letter", "caf\xE9", "café"},
    {"Windows1252Euro", "\x80 5", "€ 5"},
    {"Windows1252Quotes", "\x93quoted\x94", "“quoted”"},
    {"Windows1252UnassignedByte",
     "a\x81"
     "b",
     "a\xC2\x81"
     "b"},
    {"Windows1252HighLatin", "\xFF\xD6", "ÿÖ"},
    {"MixedIsWindows1252", "\xC3\xA9 and \xE9", "Ã© and é"},
    {"OverlongUtf8IsWindows1252", "\xC0\xAF", "À¯"},
    {"SurrogateUtf8IsWindows1252", "\xED\xA0\x80", "í\xC2\xA0\xE2\x82\xAC"},
    {"BeyondUnicodeIsWindows1252", "\xF4\x90\x80\x80", "ô\xC2\x90€€"},
    {"UnfinishedSequenceUncutIsWindows1252", "ab\xE2\x82", "abâ‚"},
};

class StoredTextDecodingTest : public testing::TestWithParam<TTextCase> {};

TEST_P(StoredTextDecodingTest, ReadsText) {
    const TTextCase& c = GetParam();
    EXPECT_EQ(DecodeStoredText(c.Bytes, NoCut), c.Text);
}

INSTANTIATE_TEST_SUITE_P(Bytes, StoredTextDecodingTest, testing::ValuesIn(TextCases),
                         [](const auto& row) { return std::string(row.param.Name); });

// The 2045 letters and two bytes of a three-byte sequence make 2047, which reaches the limit, so
// the tail is dropped. Under a limit of 2048 the same bytes are one short and read as two
// Windows-1252 characters.
TEST(StoredTextDecodingCut, SequenceCutAtTheLimitIsDropped) {
    const std::string letters(2045, 'x');
    EXPECT_EQ(DecodeStoredText(letters + "\xE2\x82", 2047), letters);
    EXPECT_EQ(DecodeStoredText(letters + "\xE2\x82", 2048), letters + "â‚") << "not cut there";
    EXPECT_EQ(DecodeStoredText(letters + "\xE9\xE9", 2047), letters + "éé")
        << "not a cut UTF-8 sequence";
}

TEST(StoredTextDecodingDistinct, EveryByteReadsAsItsOwnCharacter) {
    for (int high = 0x80; high <= 0xFF; ++high) {
        for (int other = 0x80; other <= 0xFF; ++other) {
            if (high == other) {
                continue;
            }
            const std::string a = {'x', static_cast<char>(high)};
            const std::string b = {'x', static_cast<char>(other)};
            ASSERT_NE(DecodeStoredText(a, NoCut), DecodeStoredText(b, NoCut))
                << high << " " << other;
        }
    }
}

} // namespace
} // namespace velmora
