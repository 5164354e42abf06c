// Sums of points and money that stay within a 32-bit int: at the top or bottom of the range
// they stop there instead of wrapping round.
#pragma once

#include <climits>

inline int saturating_add(int a, int b) {
    long long sum = (long long)a + b;
    return sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : (int)sum;
}
