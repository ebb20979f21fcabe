// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <gmpxx.h>

namespace velmora {

// GMP converts to and from `long`, which has 32 bits on Windows: cents and the ledger's
// integers (64 bits everywhere) pass through these instead, so no system truncates them.

/// `value` as a GMP integer.
mpz_class MpzOf(std::int64_t value);

/// Whether `value` lies within the 64-bit signed range.
bool FitsInt64(const mpz_class& value);

/// `value`, which must fit (FitsInt64), as a 64-bit integer.
std::int64_t Int64Of(const mpz_class& value);

} // namespace velmora
