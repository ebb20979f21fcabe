// SPDX-License-Identifier: MIT
#include "finance/GmpInt64.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace velmora {
namespace {

struct TInt64Case {
    std::int64_t Value;
    const char* Decimal;
};

// The edges of a 32-bit long (Windows') and of 64 bits, where a conversion through `long`
// would truncate or wrap.
constexpr TInt64Case Int64Cases[] = {
    {0, "0"},
    {1, "1"},
    {-1, "-1"},
    {2147483647, "2147483647"},
    {2147483648, "2147483648"},
    {-2147483648LL, "-2147483648"},
    {-2147483649LL, "-2147483649"},
    {4294967296LL, "4294967296"},
    {123456789012345678LL, "123456789012345678"},
    {std::numeric_limits<std::int64_t>::max(), "9223372036854775807"},
    {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
};

TEST(GmpInt64, CarriesEverySixtyFourBitValueBothWays) {
    for (const TInt64Case& row : Int64Cases) {
        const mpz_class expected(row.Decimal, 10);
        EXPECT_EQ(MpzOf(row.Value), expected) << row.Decimal;
        EXPECT_TRUE(FitsInt64(expected)) << row.Decimal;
        EXPECT_EQ(Int64Of(expected), row.Value) << row.Decimal;
    }
}

TEST(GmpInt64, RefusesWhatLiesBeyondSixtyFourBits) {
    for (const char* decimal :
         {"9223372036854775808", "-9223372036854775809", "18446744073709551616",
          "-18446744073709551616", "100000000000000000000000000"}) {
        EXPECT_FALSE(FitsInt64(mpz_class(decimal, 10))) << decimal;
    }
}

} // namespace
} // namespace velmora
