// SPDX-License-Identifier: MIT
#include "RandomDebts.h"

#include "finance/ExactDecimal.h"

#include <array>

namespace velmora {

namespace {

std::int64_t Uniform(TRandom& random, std::int64_t low, std::int64_t high) {
    return std::uniform_int_distribution<std::int64_t>(low, high)(random);
}

std::int64_t PowerOfTen(int exponent) {
    std::int64_t power = 1;
    for (int n = 0; n < exponent; ++n) {
        power *= 10;
    }
    return power;
}

// A random amount of 1 to `maxScaled` / 10^maxDecimals, typed with 0 to maxDecimals places.
std::string RandomAmount(TRandom& random, std::int64_t maxScaled, int maxDecimals) {
    const auto decimals = static_cast<int>(Uniform(random, 0, maxDecimals));
    const std::int64_t unit = PowerOfTen(maxDecimals - decimals);
    const std::int64_t scaled = std::max<std::int64_t>(1, Uniform(random, 1, maxScaled) / unit);
    return DecimalText(scaled, decimals);
}

} // namespace

std::string DecimalText(std::int64_t scaled, int decimals) {
    std::string digits = std::to_string(scaled);
    const auto width = static_cast<std::size_t>(decimals) + 1;
    if (digits.size() < width) {
        digits.insert(0, width - digits.size(), '0');
    }
    if (decimals > 0) {
        digits.insert(digits.size() - static_cast<std::size_t>(decimals), ".");
    }
    return digits;
}

std::vector<reference::TTypedDebt> RandomPortfolio(TRandom& random, bool sharedEighth) {
    constexpr std::array<const char*, 6> Eighths = {"2.75",  "5.50",  "7.625",
                                                    "3.125", "6.875", "8.5"};
    const std::string shared =
        Eighths[static_cast<std::size_t>(Uniform(random, 0, Eighths.size() - 1))];
    std::vector<reference::TTypedDebt> debts(static_cast<std::size_t>(Uniform(random, 1, 8)));
    for (reference::TTypedDebt& debt : debts) {
        debt.Balance = RandomAmount(random, 10000000, 2);
        if (sharedEighth) {
            debt.Rate = shared;
        } else {
            const auto decimals = static_cast<int>(Uniform(random, 0, 3));
            debt.Rate = DecimalText(Uniform(random, 0, 25 * PowerOfTen(decimals)), decimals);
        }
    }
    return debts;
}

std::vector<TExactDebtRow> ExactRows(const std::vector<reference::TTypedDebt>& typed) {
    std::vector<TExactDebtRow> rows;
    rows.reserve(typed.size());
    for (const reference::TTypedDebt& debt : typed) {
        rows.push_back({"", ParseExactDecimal(debt.Balance), ParseExactDecimal(debt.Rate)});
    }
    return rows;
}

std::vector<TPayoffDebt> RandomPayoffDebts(TRandom& random) {
    std::vector<TPayoffDebt> debts(static_cast<std::size_t>(Uniform(random, 1, 6)));
    for (std::size_t n = 0; n < debts.size(); ++n) {
        TPayoffDebt& debt = debts[n];
        debt.Description = "debt " + std::to_string(n + 1);
        debt.Balance = ParseExactDecimal(DecimalText(Uniform(random, 1, 2000000), 2));
        debt.Rate = ParseExactDecimal(
            Uniform(random, 0, 4) == 0 ? "0" : DecimalText(Uniform(random, 0, 3000), 2));
        debt.Minimum = ParseExactDecimal(DecimalText(Uniform(random, 0, 30000), 2));
    }
    return debts;
}

} // namespace velmora
