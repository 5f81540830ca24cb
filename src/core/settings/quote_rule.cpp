/*
 * Quotes the text of a box when it is left: runLeaveRule picks the form by the field's check kind
 * and writes the result back into the field, while address boxes go to IP_Validate.
 */
#include "quote_rule.h"

#include "../session.h"

namespace hv {

std::string Quote_Value(std::string QuoteBuf) {
    while (!QuoteBuf.empty() && QuoteBuf.back() == ' ') QuoteBuf.pop_back();
    if (QuoteBuf.empty()) return "\"\"";
    if (QuoteBuf.front() != '"') QuoteBuf.insert(QuoteBuf.begin(), '"');
    if (QuoteBuf.back() != '"') QuoteBuf.push_back('"');
    return QuoteBuf;
}

std::string QuoteShortForm(std::string QuoteBuf) {
    // The empty test comes first, as front() needs a character; the quote inserted then also
    // passes the closing test.
    if (QuoteBuf.empty() || QuoteBuf.front() != '"') QuoteBuf.insert(QuoteBuf.begin(), '"');
    if (QuoteBuf.back() != '"') QuoteBuf.push_back('"');
    return QuoteBuf;
}

void Session::runLeaveRule(WindowId id, int field) {
    switch (window(id).spec(field).check) {
        case CheckKind::Quoted: Assign(id, field, Quote_Value(window(id).text(field))); break;
        case CheckKind::QuotedShort:
            Assign(id, field, QuoteShortForm(window(id).text(field)));
            break;
        case CheckKind::Address: IP_Validate(); break;
        default: break;
    }
}

}  // namespace hv
