// Numbers taken from text and written back as text, the way every rule of the launcher
// reads and writes them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hv {

// The leading number of a text: blanks, tabs and line feeds anywhere are skipped; then an
// optional sign, digits with at most one decimal point and an optional E or D exponent, or
// &H / &O with hexadecimal or octal digits. No number at the start gives 0. A number too
// large for a double gives an infinity of its sign.
double LeadingNumber(std::string_view text);

// A sum written as text: whole numbers as plain decimal digits ("-5", "80"), others with
// their fraction ("2.5"). Empty when the value is too large to write sensibly (an infinity,
// NaN or a magnitude of 1e15 and above).
std::optional<std::string> FormatSum(double value);

// The whole word as a number, as the reader's flag test takes it: optional blanks around an
// optional sign, digits with an optional decimal point and exponent. Anything else is none.
std::optional<double> WholeNumber(std::string_view word);

}  // namespace hv
