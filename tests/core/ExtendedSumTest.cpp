// SPDX-License-Identifier: MIT
#include "core/ExtendedSum.h"

#include "core/ExtendedAccumulator.h"

#include <bit>
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace velmora {
namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double Max = std::numeric_limits<double>::max();
constexpr double MinNormal = std::numeric_limits<double>::min();
constexpr double MinSubnormal = std::numeric_limits<double>::denorm_min();

struct TSumCase {
    const char* Name;
    std::vector<double> Terms;
    double Expected;
    int ExpectedFlags; // of FE_INVALID and FE_OVERFLOW
};

void PrintTo(const TSumCase& sumCase, std::ostream* out) {
    *out << sumCase.Name;
}

class ExtendedSumCases : public testing::TestWithParam<TSumCase> {};

TEST_P(ExtendedSumCases, RoundsAsTheX87Does) {
    std::feclearexcept(FE_ALL_EXCEPT);
    TExtendedSum sum;
    for (const double term : GetParam().Terms) {
        sum.Add(term);
    }
    const double rounded = sum.Rounded();
    const int flags = std::fetestexcept(FE_INVALID | FE_OVERFLOW);

    if (std::isnan(GetParam().Expected)) {
        EXPECT_TRUE(std::isnan(rounded)) << rounded;
    } else {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(rounded),
                  std::bit_cast<std::uint64_t>(GetParam().Expected))
            << std::hexfloat << rounded << " expected " << GetParam().Expected;
    }
    EXPECT_EQ(flags, GetParam().ExpectedFlags);
}

const TSumCase SumCases[] = {
    {"Empty", {}, 0.0, 0},
    {"NegativeZeroAloneIsPositive", {-0.0}, 0.0, 0},
    {"CancellationIsPositiveZero", {-100, 100}, 0.0, 0},
    {"KeepsBitsADoubleWouldLose", {1e16, 1, 1, -1e16}, 2.0, 0},
    {"SixtyFourthBitIsKept", {1, 0x1p-63, -1}, 0x1p-63, 0},
    {"TieAtSixtyFourBitsGoesToEvenDown", {1, 0x1p-64, -1}, 0.0, 0},
    {"TieAtSixtyFourBitsGoesToEvenUp", {1, 0x1p-63, 0x1p-64, -1}, 0x1p-62, 0},
    {"BitsFarBelowTheTieRoundUp", {1, 0x1.0000000000001p-64, -1}, 0x1p-63, 0},
    {"BorrowFarBelowRoundsToNearest", {1, -0x1.8p-65, -1}, -0x1p-64, 0},
    {"TinyTermVanishesBesideAHugeOne", {1e300, 1e-300, -1e300}, 0.0, 0},
    // 1 + 2^-53 + 2^-64 is first rounded to 1 + 2^-53, which then ties to 1 as a double:
    // exactly the x87's double rounding, not the nearest double of the exact sum.
    {"RoundsTwiceAsTheHardwareDoes", {1, 0x1p-53, 0x1p-64}, 1.0, 0},
    {"HalfwayStoredTiesToEven", {1, 0x1p-53, 0x1p-52}, 1 + 0x1p-51, 0},
    {"PassesBeyondDoubleRangeOnTheWay", {Max, Max, -Max}, Max, 0},
    {"RoundingToDoubleOverflows", {Max, Max}, Infinity, FE_OVERFLOW},
    {"NegativeOverflow", {-Max, -Max}, -Infinity, FE_OVERFLOW},
    {"HalfAnUlpAboveMaxOverflows", {Max, 0x1p970}, Infinity, FE_OVERFLOW},
    {"LessThanHalfAnUlpAboveMaxStays", {Max, 0x1p969}, Max, 0},
    {"SubnormalsAddExactly", {MinSubnormal, MinSubnormal}, 2 * MinSubnormal, 0},
    {"LargestSubnormal", {MinNormal, -MinSubnormal}, MinNormal - MinSubnormal, 0},
    {"SubnormalsReachTheSmallestNormal", {MinNormal - MinSubnormal, MinSubnormal}, MinNormal, 0},
    {"InfinityIsNoOverflow", {Infinity, 1}, Infinity, 0},
    {"InfinitiesOfOneSign", {-Infinity, 5, -Infinity}, -Infinity, 0},
    {"OppositeInfinitiesAreInvalid", {Infinity, -Infinity}, std::nan(""), FE_INVALID},
    {"QuietNaNPropagatesQuietly",
     {1, std::numeric_limits<double>::quiet_NaN(), 2},
     std::nan(""),
     0},
    {"SignallingNaNIsInvalid",
     {std::numeric_limits<double>::signaling_NaN()},
     std::nan(""),
     FE_INVALID},
};
INSTANTIATE_TEST_SUITE_P(Cases, ExtendedSumCases, testing::ValuesIn(SumCases),
                         [](const auto& row) { return std::string(row.param.Name); });

// The forced build really sums with our accumulator; otherwise the hardware sums where it can.
TEST(ExtendedAccumulator, SumsWhereTheBuildSays) {
#if defined(VELMORA_SOFT_EXTENDED)
    EXPECT_FALSE(HardwareExtendedSums);
#else
    EXPECT_EQ(HardwareExtendedSums, LDBL_MANT_DIG == 64);
#endif
}

#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384

// Our accumulator against the hardware's extended sums, bit for bit, flags included, over
// sums of one to ten terms built to stress rounding: terms of nearby magnitudes of both signs
// (cancellation, ties, carries), terms far apart (sticky bits), terms near the top and the
// bottom of the double range, and the odd infinity or NaN.
class TTermSource {
public:
    double Next() {
        const std::uint64_t kind = m_random() % 64;
        const std::uint64_t sign = (m_random() & 1) << 63;
        const std::uint64_t fraction = m_random() & ((std::uint64_t{1} << 52) - 1);
        std::uint64_t exponent = 0;
        if (kind == 0) {
            exponent = 0x7FF; // infinity or NaN
        } else if (kind < 4) {
            exponent = m_random() % 0x7FF; // anywhere, subnormals included
        } else if (kind < 8) {
            exponent = 0x7FE - m_random() % 3; // near the top
        } else if (kind < 12) {
            exponent = m_random() % 3; // near the bottom
        } else {
            exponent = m_base + m_random() % 140 - 70; // around a shared magnitude, ties included
        }
        // Terms with few significant bits make sums that land exactly on a tie.
        const std::uint64_t kept = kind % 3 == 0 ? fraction & (std::uint64_t{0x7} << 49) : fraction;
        return std::bit_cast<double>(sign | (exponent << 52) | kept);
    }

    void NewSum() { m_base = 100 + m_random() % 1800; }

private:
    std::mt19937_64 m_random{20240611};
    std::uint64_t m_base = 1023;
};

TEST(ExtendedSum, MatchesTheX87BitForBit) {
    TTermSource source;
    for (int sumIndex = 0; sumIndex < 200000; ++sumIndex) {
        source.NewSum();
        std::vector<double> terms(1 + static_cast<std::size_t>(sumIndex % 10));
        for (double& term : terms) {
            term = source.Next();
        }

        std::feclearexcept(FE_ALL_EXCEPT);
        volatile long double hardware = 0.0L;
        for (const double term : terms) {
            const volatile double operand = term;
            hardware = hardware + operand;
        }
        const volatile double hardwareRounded = static_cast<double>(hardware);
        const int hardwareFlags = std::fetestexcept(FE_INVALID | FE_OVERFLOW);

        std::feclearexcept(FE_ALL_EXCEPT);
        TExtendedSum ours;
        for (const double term : terms) {
            ours.Add(term);
        }
        const double oursRounded = ours.Rounded();
        const int oursFlags = std::fetestexcept(FE_INVALID | FE_OVERFLOW);

        const bool same = std::isnan(hardwareRounded)
                              ? std::isnan(oursRounded)
                              : std::bit_cast<std::uint64_t>(oursRounded) ==
                                    std::bit_cast<std::uint64_t>(double{hardwareRounded});
        ASSERT_TRUE(same && oursFlags == hardwareFlags)
            << "sum " << sumIndex << ": " << std::hexfloat << oursRounded << " flags " << oursFlags
            << ", hardware " << hardwareRounded << " flags " << hardwareFlags;
    }
}

#endif

} // namespace
} // namespace velmora
