// The leading-number parse and the sum formatter shared by the range checks and flag totals.
#include "numbers.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace hv {
namespace {

bool IsSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The letter or digit is valued first and the base applied last: 'F' is 15 in base 16 but -1 in
// base 8, which ends an octal number there.
int DigitInBase(char c, int base) {
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    return d >= 0 && d < base ? d : -1;
}

// A cursor over the text that never stops on a blank, tab or line feed.
struct Cursor {
    std::string_view s;
    size_t i = 0;
    void skip() {
        while (i < s.size() && IsSkipped(s[i])) ++i;
    }
    bool atEnd() {
        skip();
        return i >= s.size();
    }
    // Gives '\0' at the end of the text, which matches no sign, digit or exponent letter, so
    // callers can compare without asking atEnd() first.
    char peek() {
        skip();
        return i < s.size() ? s[i] : '\0';
    }
    // Steps over one character without skipping, so peek() or atEnd() must come first to put i on
    // the character meant.
    void next() { ++i; }
};

// Parses "[-]digits[.digits][e[-]digits]" that was already checked; saturates on overflow.
double ParseChecked(const std::string& number, bool negative, long long decimalMagnitude) {
    double value = 0;
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)end;
    // from_chars reports overflow and underflow with the same code and leaves value alone, so the
    // magnitude decides: "1e400" has 1 + 400 = 401 and becomes infinity, "1e-400" has 1 - 400 =
    // -399 and becomes 0.
    if (ec == std::errc::result_out_of_range) {
        value = decimalMagnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (ec != std::errc()) {
        value = 0;
    }
    return negative ? -value : value;
}

}  // namespace

double LeadingNumber(std::string_view text) {
    Cursor c{text};
    // Tested before the sign is read, so "-&H10" finds no digit after its sign and gives 0.
    if (c.peek() == '&') {
        c.next();
        char k = c.peek();
        int base = (k == 'H' || k == 'h') ? 16 : (k == 'O' || k == 'o') ? 8 : 0;
        if (base == 0) return 0;
        c.next();
        // Summed in a double, so a long run of digits loses precision but does not wrap. "&H1F"
        // gives 1 * 16 + 15 = 31; "&O18" stops at the 8 and gives 1.
        double value = 0;
        while (!c.atEnd()) {
            int d = DigitInBase(c.peek(), base);
            if (d < 0) break;
            value = value * base + d;
            c.next();
        }
        return value;
    }

    bool negative = false;
    if (c.peek() == '+' || c.peek() == '-') {
        negative = c.peek() == '-';
        c.next();
    }
    std::string number;
    bool point = false;
    bool anyDigit = false;
    long long integerDigits = 0;  // significant digits before the point
    long long leadingFractionZeros = 0;
    bool significant = false;
    while (!c.atEnd()) {
        char ch = c.peek();
        if (IsDigit(ch)) {
            anyDigit = true;
            if (ch != '0') significant = true;
            // Leading zeros do not count: "0012.5" has two integer digits. "0.005" has none, and
            // two leading fraction zeros.
            if (!point && significant) ++integerDigits;
            if (point && !significant) ++leadingFractionZeros;
            number.push_back(ch);
        } else if (ch == '.' && !point) {
            point = true;
            number.push_back('.');
        } else {
            break;
        }
        c.next();
    }
    if (!anyDigit) return 0;

    long long exponent = 0;
    char e = c.peek();
    if (e == 'E' || e == 'e' || e == 'D' || e == 'd') {
        // Reading the exponent moves the cursor, so its place is kept for the case that no digit
        // follows the letter.
        Cursor save = c;
        c.next();
        bool expNegative = false;
        if (c.peek() == '+' || c.peek() == '-') {
            expNegative = c.peek() == '-';
            c.next();
        }
        bool expDigit = false;
        while (!c.atEnd() && IsDigit(c.peek())) {
            expDigit = true;
            // Stops growing once it reaches 100000000, which keeps it from overflowing; the digits
            // beyond that are still consumed.
            if (exponent < 100000000) exponent = exponent * 10 + (c.peek() - '0');
            c.next();
        }
        if (expDigit) {
            if (expNegative) exponent = -exponent;
            number += 'e';
            // A D exponent is written as 'e' too, the only letter from_chars takes here besides
            // 'E'.
            number += std::to_string(exponent);
        } else {
            c = save;  // "1e" reads as 1
        }
    }
    if (number.front() == '.') number.insert(number.begin(), '0');
    // Roughly the power of ten of the value, needed only when from_chars finds it out of range.
    // "0.005e-3" gives -3 - 2 = -5.
    long long magnitude = exponent + (integerDigits > 0 ? integerDigits : -leadingFractionZeros);
    return ParseChecked(number, negative, magnitude);
}

std::optional<std::string> FormatSum(double value) {
    // The limit also keeps the cast to long long below within its range.
    if (!std::isfinite(value) || std::fabs(value) >= 1e15) return std::nullopt;
    if (value == std::trunc(value)) return std::to_string(static_cast<long long>(value));
    char buf[64];
    // Fifteen significant digits hide the binary rounding of a sum: 0.1 + 0.2 comes out as "0.3".
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    if (ec != std::errc()) return std::nullopt;
    std::string out(buf, end);
    for (char& ch : out) {
        if (ch == 'e') ch = 'E';
    }
    return out;
}

std::optional<double> WholeNumber(std::string_view word) {
    size_t b = 0, e = word.size();
    while (b < e && word[b] == ' ') ++b;
    while (e > b && word[e - 1] == ' ') --e;
    std::string_view w = word.substr(b, e - b);
    bool negative = false;
    if (!w.empty() && (w.front() == '+' || w.front() == '-')) {
        negative = w.front() == '-';
        w.remove_prefix(1);
    }
    // Only digits, one point and an exponent: no "inf", "nan" or hexadecimal forms.
    if (w.empty() || !(IsDigit(w.front()) || w.front() == '.')) return std::nullopt;
    double value = 0;
    auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), value,
                                     std::chars_format::general);
    // Unlike LeadingNumber, a rest that is not part of the number rejects the word: "12x" and "1e"
    // give none. For a number out of range, end still lies behind the whole pattern, so such a
    // word gets past this test.
    if (end != w.data() + w.size()) return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // Overflow or underflow: both are numbers; tell them apart by the exponent's sign.
        auto epos = w.find_first_of("eE");
        bool tiny = epos != std::string_view::npos && epos + 1 < w.size() && w[epos + 1] == '-';
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (ec != std::errc()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

}  // namespace hv
