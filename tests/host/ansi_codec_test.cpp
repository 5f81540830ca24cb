// The code page of the text files: Windows-1252, where every byte decodes and comes back, and
// on Windows the system's own ANSI code page, one- or two-byte, read piece by piece.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "host/ansi_codec.h"
#include "host/windows_api.h"

namespace hv::host {
namespace {

std::string Decode(std::string_view bytes) {
    std::string out;
    DecodeWindows1252(bytes, out);
    return out;
}

TEST(Windows1252, EveryByteComesBackUnchanged) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(EncodeWindows1252(Decode(all)), all);
}

TEST(Windows1252, DecodesTheHighControlsAndLatin1) {
    struct Case {
        unsigned char byte;
        const char* utf8;
    };
    const Case cases[] = {
        {0x80, "\u20AC"}, {0x81, "\u0081"}, {0x8A, "\u0160"}, {0x8D, "\u008D"}, {0x8F, "\u008F"},
        {0x90, "\u0090"}, {0x93, "\u201C"}, {0x99, "\u2122"}, {0x9D, "\u009D"}, {0x9F, "\u0178"},
        {0xA0, "\u00A0"}, {0xE9, "\u00E9"}, {0xFF, "\u00FF"}, {0x41, "A"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Decode(std::string(1, static_cast<char>(c.byte))), c.utf8) << int(c.byte);
    }
}

TEST(Windows1252, WritesWhatTheCodePageLacksAsQuestionMarks) {
    struct Case {
        const char* utf8;
        const char* bytes;
    };
    const Case cases[] = {
        {"caf\u00E9 \u20AC5", "caf\xE9 \x80" "5"},
        {"\u03A9", "?"},           // Greek
        {"\U0001F600", "?"},       // outside the basic plane: one character, one mark
        {"\u0080", "?"},           // byte 0x80 is the euro sign, not this control
        {"a\xFF" "b", "a?b"},      // not UTF-8
        {"a\xE2\x82" "b", "a?b"},  // a sequence cut short
        {"\xC0\xAF", "??"},        // an overlong form
        {"line\r\n", "line\r\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(EncodeWindows1252(c.utf8), c.bytes) << c.utf8;
}

unsigned AnsiCodePage() {
#ifdef _WIN32
    return GetACP();
#else
    return 1252;
#endif
}

std::string DecodeInPieces(std::string_view bytes, const std::vector<size_t>& cuts) {
    AnsiDecoder decoder;
    std::string out;
    size_t from = 0;
    for (size_t cut : cuts) {
        decoder.decode(bytes.substr(from, cut - from), out);
        from = cut;
    }
    decoder.decode(bytes.substr(from), out);
    decoder.finish(out);
    return out;
}

// The text of a two-byte code page's lead byte that stands alone.
std::string LoneLead(char lead) { return DecodeInPieces(std::string(1, lead), {}); }

#ifdef _WIN32
// Windows runs of these tests name the code page they mean to run in, so that a locale that
// did not take leaves no case untried unnoticed.
TEST(AnsiCodePage, IsTheOneThisRunAskedFor) {
    const char* expected = std::getenv("HV_EXPECT_CODE_PAGE");
    if (expected == nullptr) GTEST_SKIP() << "no code page asked for";
    EXPECT_EQ(AnsiCodePage(), static_cast<unsigned>(std::atoi(expected)));
}
#endif

struct DecodeCase {
    unsigned codePage;
    std::string bytes;
    std::string utf8;
    bool comesBack;  // EncodeAnsi gives the bytes again
};

std::vector<DecodeCase> DecodeCases() {
    return {
        {1252, "Hal\x80vorin\x9F\r\nrun\xE9", "Hal\u20ACvorin\u0178\r\nrun\u00E9", true},
        {1252, "caf\xE9\nnext\n", "caf\u00E9\nnext\n", true},
        {1251, "\xCF\xF0\xE8\xE2\xE5\xF2\r\n\"\xC0\"", "\u041F\u0440\u0438\u0432\u0435\u0442\r\n\"\u0410\"",
         true},
        // Two-byte characters, with second halves above and below 0x80, and a one-byte one.
        {932, "\x82\xA0\x83\x41\xB1\r\n", "\u3042\u30A2\uFF71\r\n", true},
        {932, "\x81\x40x", "\u3000x", true},
        // A lead byte before a byte that cannot be a second half: the line end, the quote and
        // every byte below 0x40 stay what they are.
        {932, "caf\xE9\nnext\n", "caf" + LoneLead('\xE9') + "\nnext\n", false},
        {932, "caf\xE9\"\r\n", "caf" + LoneLead('\xE9') + "\"\r\n", false},
        {932, "\x82\x20" "1\x82\x3F", LoneLead('\x82') + " 1" + LoneLead('\x82') + "?", false},
        {932, "\x81\x7F", LoneLead('\x81') + "\x7F", false},
        // A lead byte at the end of the file.
        {932, "\x82\xA0\x82", "\u3042" + LoneLead('\x82'), false},
    };
}

TEST(AnsiDecoder, DecodesTheCodePageWhereverThePiecesEnd) {
    size_t tried = 0;
    for (const DecodeCase& c : DecodeCases()) {
        if (c.codePage != AnsiCodePage()) continue;
        ++tried;
        const std::string_view bytes(c.bytes);
        EXPECT_EQ(DecodeInPieces(bytes, {}), c.utf8) << c.bytes;
        for (size_t cut = 0; cut <= bytes.size(); ++cut) {
            EXPECT_EQ(DecodeInPieces(bytes, {cut}), c.utf8) << c.bytes << " cut at " << cut;
        }
        std::vector<size_t> everyByte;
        for (size_t cut = 1; cut < bytes.size(); ++cut) everyByte.push_back(cut);
        EXPECT_EQ(DecodeInPieces(bytes, everyByte), c.utf8) << c.bytes << " byte by byte";
        if (c.comesBack) {
            EXPECT_EQ(EncodeAnsi(c.utf8), c.bytes) << c.bytes;
        }
    }
    if (tried == 0) GTEST_SKIP() << "no cases for code page " << AnsiCodePage();
}

#ifdef _WIN32
TEST(AnsiDecoder, ALoneLeadByteIsOneCharacter) {
    if (AnsiCodePage() != 932) GTEST_SKIP() << "a test of code page 932";
    for (char lead : {'\x81', '\x82', '\x9F', '\xE0', '\xE9', '\xFC'}) {
        const std::string text = LoneLead(lead);
        size_t i = 0;
        ASSERT_FALSE(text.empty()) << int(static_cast<unsigned char>(lead));
        EXPECT_GE(static_cast<unsigned char>(text[0]), 0x80) << text;  // not ASCII
        // One UTF-8 sequence: its lead, then only continuation bytes.
        while (++i < text.size()) EXPECT_EQ(static_cast<unsigned char>(text[i]) & 0xC0, 0x80);
    }
}
#endif

}  // namespace
}  // namespace hv::host
