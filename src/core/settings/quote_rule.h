// The quoting of free-text boxes when the user leaves them.
#pragma once

#include <string>

namespace hv {

// The standard form: trailing blanks cut, then a double quote put at each end that lacks one;
// the empty text becomes two double quotes.
std::string Quote_Value(std::string QuoteBuf);

// The team models' form: no blanks cut, so the empty text becomes one double quote and
// trailing blanks stay inside the quotes.
std::string QuoteShortForm(std::string QuoteBuf);

}  // namespace hv
