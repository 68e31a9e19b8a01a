// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/CheckedMath.h"

#include "platform/core/Errors.h"
#include "platform/core/Messages.h"

#include <cmath>

namespace verdeval::fp {

namespace {
// These raise the fixed texts; atLatitude recognises invalidOperation by its message to add its
// polar detail.
[[noreturn]] void invalid() { throw CalcError(msg::invalidOperation); }
[[noreturn]] void zeroDivide() { throw CalcError(msg::divisionByZero); }
} // namespace

double checked(double x)
{
    // A nan is reported as an invalid operation, not as an overflow.
    if (std::isnan(x))
        invalid();
    if (std::isinf(x))
        throw CalcError(msg::overflow);
    return x;
}

double power(double x, double y)
{
    // Both operands are checked first, so a nan fails even when y is 0.
    checked(x);
    checked(y);
    if (y == 0)
        return 1.0;
    if (x == 0 && y > 0)
        return 0.0;
    // Whole exponents use repeated multiplication, which allows a negative base: power(-2, 3) =
    // -8.
    if (y == std::trunc(y) && std::fabs(y) <= 2147483647.0) {
        long long n = static_cast<long long>(std::fabs(y));
        double r = 1.0;
        for (long long i = 0; i < n; ++i) {
            r *= x;
            // Stops once the product is infinite, so a large n ends early and checked then raises
            // overflow.
            if (std::isinf(r))
                break;
        }
        // power(0, -1) reaches here with r = 0, so divide raises division by zero.
        if (y < 0)
            r = divide(1.0, r);
        return checked(r);
    }
    // A fractional exponent goes through ln, so power(-8, 0.5) fails as an invalid operation.
    return exp(y * ln(x));
}

double arccos(double x)
{
    checked(x);
    if (x < -1.0 || x > 1.0)
        invalid();
    return std::acos(x);
}

double ln(double x)
{
    checked(x);
    if (x == 0)
        zeroDivide();
    if (x < 0)
        invalid();
    return std::log(x);
}

double sqrt(double x)
{
    checked(x);
    if (x < 0)
        invalid();
    return std::sqrt(x);
}

double divide(double a, double b)
{
    checked(a);
    checked(b);
    if (b == 0) {
        // 0/0 is invalid; any other a/0 is division by zero.
        if (a == 0)
            invalid();
        zeroDivide();
    }
    return checked(a / b);
}

double exp(double x)
{
    // exp(1000) is infinite and raises overflow; an underflow to 0 is returned as 0.
    return checked(std::exp(checked(x)));
}

} // namespace verdeval::fp
