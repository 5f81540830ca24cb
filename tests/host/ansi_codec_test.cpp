// The Windows-1252 code page of the text files: every byte decodes, and comes back.
#include <gtest/gtest.h>

#include <string>

#include "host/ansi_codec.h"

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

TEST(Windows1252, DecoderGivesTheSameTextPieceByPiece) {
    const std::string bytes = "Hal\x80vorin\x9F\r\nrun\xE9";
    std::string whole;
    AnsiDecoder().decode(bytes, whole);
    AnsiDecoder decoder;
    std::string pieces;
    for (char c : bytes) decoder.decode(std::string_view(&c, 1), pieces);
    decoder.finish(pieces);
    EXPECT_EQ(pieces, whole);
    EXPECT_EQ(whole, Decode(bytes));
}

}  // namespace
}  // namespace hv::host
