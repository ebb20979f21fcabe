// SPDX-License-Identifier: MIT
#include "GmpInt64.h"

#include <limits>

namespace velmora {

namespace {

constexpr bool LongHolds64Bits = sizeof(long) >= sizeof(std::int64_t);

// The magnitude as GMP imports and exports it: one word, most significant byte first.
constexpr int WordOrder = 1;
constexpr int NativeEndian = 0;

} // namespace

mpz_class MpzOf(std::int64_t value) {
    if constexpr (LongHolds64Bits) {
        return mpz_class(static_cast<long>(value));
    }
    const std::uint64_t magnitude = value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                                              : static_cast<std::uint64_t>(value);
    mpz_class result;
    mpz_import(result.get_mpz_t(), 1, WordOrder, sizeof magnitude, NativeEndian, 0, &magnitude);
    if (value < 0) {
        result = -result;
    }
    return result;
}

bool FitsInt64(const mpz_class& value) {
    static const mpz_class lowest = MpzOf(std::numeric_limits<std::int64_t>::min());
    static const mpz_class highest = MpzOf(std::numeric_limits<std::int64_t>::max());
    return value >= lowest && value <= highest;
}

std::int64_t Int64Of(const mpz_class& value) {
    if constexpr (LongHolds64Bits) {
        return static_cast<std::int64_t>(value.get_si());
    }
    std::uint64_t magnitude = 0;
    mpz_export(&magnitude, nullptr, WordOrder, sizeof magnitude, NativeEndian, 0,
               value.get_mpz_t());
    // Modular, so the magnitude of the lowest value comes back as that value.
    return sgn(value) < 0 ? static_cast<std::int64_t>(std::uint64_t{0} - magnitude)
                          : static_cast<std::int64_t>(magnitude);
}

} // namespace velmora
