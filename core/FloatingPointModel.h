// SPDX-License-Identifier: MIT
#pragma once

// Every source that computes with status-flag checks includes this first. Math errors are
// found by reading the floating-point status flags after each operation, so the compiler must
// neither drop, merge nor move an operation across a flag test, must not fuse a multiply and
// an add (no contraction: the flags and the result would be those of the fused operation), and
// must not assume that infinities and NaNs never occur. The build flags of the core target say
// the same; these lines hold even where a target forgets them.

#if defined(__FAST_MATH__) || defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__ ||             \
    defined(_M_FP_FAST)
#error "The calculation reads the floating-point status flags; it cannot be built with fast math."
#endif

#if defined(__clang__)
#pragma STDC FENV_ACCESS ON
#pragma STDC FP_CONTRACT OFF
#elif defined(_MSC_VER)
#pragma fenv_access(on)
#pragma fp_contract(off)
#endif
// GCC knows neither pragma; its -ftrapping-math (the default, stated in the target's flags)
// keeps operations that can raise a flag, and the volatile operands of each checked operation
// keep them in order around the flag tests.
