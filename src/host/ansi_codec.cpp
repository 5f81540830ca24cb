#include "ansi_codec.h"

#include <array>
#include <cstdint>

#include "windows_api.h"

namespace hv::host {
namespace {

// The characters of bytes 0x80 to 0x9F; the rest of the code page is Latin-1.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

constexpr char32_t kBroken = 0xFFFFFFFF;

void AppendUtf8(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The character that starts at text[i], advancing i past it. A broken sequence gives kBroken
// and is passed over as far as it looked like one character (its lead and the continuation
// bytes that fitted), so that the next character is read afresh.
char32_t NextCodePoint(std::string_view text, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i++);
    if (lead < 0x80) return lead;
    int more;
    char32_t c;
    unsigned char low = 0x80, high = 0xBF;  // the range of the first continuation byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        more = 1;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        more = 2;
        c = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        more = 3;
        c = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        return kBroken;
    }
    for (int k = 0; k < more; ++k) {
        if (i >= text.size()) return kBroken;
        const unsigned char b = byte(i);
        if (b < (k == 0 ? low : 0x80) || b > (k == 0 ? high : 0xBF)) return kBroken;
        c = (c << 6) | (b & 0x3F);
        ++i;
    }
    return c;
}

// The number of plain ASCII bytes from text[i] on, which every code page here keeps as they are.
size_t AsciiRun(std::string_view text, size_t i) {
    size_t k = i;
    while (k < text.size() && static_cast<unsigned char>(text[k]) < 0x80) ++k;
    return k - i;
}

char ToWindows1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (size_t k = 0; k < kHighControls.size(); ++k) {
        if (kHighControls[k] == c) return static_cast<char>(0x80 + k);
    }
    return '?';
}

#ifdef _WIN32
void AppendUtf16(const wchar_t* text, size_t length, std::string& out) {
    for (size_t k = 0; k < length; ++k) {
        char32_t c = static_cast<char16_t>(text[k]);
        if (c >= 0xD800 && c <= 0xDBFF && k + 1 < length) {
            const char32_t low = static_cast<char16_t>(text[k + 1]);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                ++k;
            }
        }
        if (c >= 0xD800 && c <= 0xDFFF) c = 0xFFFD;
        AppendUtf8(c, out);
    }
}

void DecodeMultiByte(unsigned codePage, std::string_view bytes, std::string& out) {
    if (bytes.empty()) return;
    const int n =
        MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    if (n <= 0) return;
    std::wstring wide(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), wide.data(), n);
    AppendUtf16(wide.data(), wide.size(), out);
}

// Whole UTF-8 sequences, broken ones as "?"; for a system whose ANSI code page is UTF-8.
std::string CleanUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const char32_t c = NextCodePoint(utf8, i);
        if (c == kBroken) {
            out += '?';
        } else {
            AppendUtf8(c, out);
        }
    }
    return out;
}

std::string EncodeMultiByte(unsigned codePage, std::string_view utf8) {
    std::wstring wide;
    wide.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        char32_t c = NextCodePoint(utf8, i);
        if (c == kBroken) c = '?';
        if (c >= 0x10000) {
            c -= 0x10000;
            wide += static_cast<wchar_t>(0xD800 + (c >> 10));
            wide += static_cast<wchar_t>(0xDC00 + (c & 0x3FF));
        } else {
            wide += static_cast<wchar_t>(c);
        }
    }
    if (wide.empty()) return {};
    const int n = WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, wide.data(),
                                      static_cast<int>(wide.size()), nullptr, 0, "?", nullptr);
    if (n <= 0) return {};
    std::string out(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, wide.data(), static_cast<int>(wide.size()),
                        out.data(), n, "?", nullptr);
    return out;
}
#endif

}  // namespace

void DecodeWindows1252(std::string_view bytes, std::string& out) {
    out.reserve(out.size() + bytes.size() + bytes.size() / 8);
    for (size_t i = 0; i < bytes.size();) {
        const size_t ascii = AsciiRun(bytes, i);
        out.append(bytes, i, ascii);
        i += ascii;
        if (i == bytes.size()) break;
        const auto b = static_cast<unsigned char>(bytes[i++]);
        AppendUtf8(b < 0xA0 ? kHighControls[b - 0x80] : char32_t{b}, out);
    }
}

std::string EncodeWindows1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const size_t ascii = AsciiRun(utf8, i);
        out.append(utf8, i, ascii);
        i += ascii;
        if (i == utf8.size()) break;
        const char32_t c = NextCodePoint(utf8, i);
        out += c == kBroken ? '?' : ToWindows1252(c);
    }
    return out;
}

#ifdef _WIN32

AnsiDecoder::AnsiDecoder() : m_codePage(GetACP()) { m_trail.fill(kUnknown); }

bool AnsiDecoder::canTrail(unsigned char byte) {
    // A byte is a second half if some lead byte makes a character of the code page with it;
    // asked of the system once for each byte, as a file needs it.
    if (m_trail[byte] == kUnknown) {
        m_trail[byte] = kNo;
        for (int lead = 0x80; lead <= 0xFF && m_trail[byte] == kNo; ++lead) {
            if (!IsDBCSLeadByteEx(m_codePage, static_cast<BYTE>(lead))) continue;
            const char pair[2] = {static_cast<char>(lead), static_cast<char>(byte)};
            wchar_t wide[2];
            if (MultiByteToWideChar(m_codePage, MB_ERR_INVALID_CHARS, pair, 2, wide, 2) == 1) {
                m_trail[byte] = kYes;
            }
        }
    }
    return m_trail[byte] == kYes;
}

void AnsiDecoder::decode(std::string_view bytes, std::string& out) {
    if (m_codePage == 1252) {
        DecodeWindows1252(bytes, out);
        return;
    }
    std::string data = std::move(m_pending);
    m_pending.clear();
    data.append(bytes);
    size_t end = data.size();
    if (m_codePage == CP_UTF8) {
        // Hold back a sequence that the next piece completes.
        for (size_t back = 1; back <= 3 && back <= data.size(); ++back) {
            const auto b = static_cast<unsigned char>(data[data.size() - back]);
            if ((b & 0xC0) == 0x80) continue;
            const size_t length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
            if (length > back) end = data.size() - back;
            break;
        }
        out.append(data, 0, end);
    } else {
        // Walk the pairs from the start: a trail byte can look like a lead byte. A lead byte
        // followed by a byte that is no second half in this code page (a line end, a quote)
        // stands alone, so that it never swallows that byte.
        const std::string_view text(data);
        size_t from = 0;
        size_t i = 0;
        while (i < text.size()) {
            if (!IsDBCSLeadByteEx(m_codePage, static_cast<BYTE>(text[i]))) {
                ++i;
            } else if (i + 1 == text.size()) {
                end = i;
                break;
            } else if (canTrail(static_cast<unsigned char>(text[i + 1]))) {
                i += 2;
            } else {
                DecodeMultiByte(m_codePage, text.substr(from, i + 1 - from), out);
                from = ++i;
            }
        }
        DecodeMultiByte(m_codePage, text.substr(from, end - from), out);
    }
    m_pending = data.substr(end);
}

void AnsiDecoder::finish(std::string& out) {
    if (m_pending.empty()) return;
    if (m_codePage == CP_UTF8) {
        out += CleanUtf8(m_pending);
    } else {
        DecodeMultiByte(m_codePage, m_pending, out);
    }
    m_pending.clear();
}

std::string EncodeAnsi(std::string_view utf8) {
    const unsigned codePage = GetACP();
    if (codePage == 1252) return EncodeWindows1252(utf8);
    if (codePage == CP_UTF8) return CleanUtf8(utf8);
    return EncodeMultiByte(codePage, utf8);
}

#else

AnsiDecoder::AnsiDecoder() : m_codePage(1252) {}

void AnsiDecoder::decode(std::string_view bytes, std::string& out) {
    DecodeWindows1252(bytes, out);
}

void AnsiDecoder::finish(std::string&) {}

std::string EncodeAnsi(std::string_view utf8) { return EncodeWindows1252(utf8); }

#endif

}  // namespace hv::host
