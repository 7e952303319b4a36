// The number formats of the composite formatter, which is their only user.
#pragma once

#include <string>
#include <string_view>

#include "foundation/text/format.h"

// The significant digits that are shown of each kind of number.
inline constexpr int FLOAT_DIGITS = 7;
inline constexpr int DOUBLE_DIGITS = 15;

std::string FormatInteger(FormatArg::Integer number, std::string_view format);
std::string FormatReal(double number, int significantDigits, std::string_view format);
