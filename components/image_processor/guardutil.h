#pragma once

#include <climits>
#include <cstdint>

namespace guardutil {

// (degrees Celsius + 273.15) * 16, truncated toward zero, held to int.
inline int raw_of_celsius(float celsius)
{
    const double raw = (static_cast<double>(celsius) + 273.15) * 16.0;
    if (!(raw > static_cast<double>(INT_MIN))) {
        return INT_MIN;
    }
    return raw >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(raw);
}

// a * b held to int, so that large settings cannot overflow.
inline int product(long long a, long long b)
{
    const long long p = a * b;
    return p > INT_MAX ? INT_MAX : p < INT_MIN ? INT_MIN : static_cast<int>(p);
}

} // namespace guardutil
