// The reader's records and words: how a file's text is cut into records, and a record into
// at most four words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config_file/records.h"
#include "core/config_file/words.h"

namespace hv {
namespace {

// All records of a text handed over in pieces of the given size; overlong ones as "<long>".
std::vector<std::string> Records(const std::string& text, size_t piece) {
    RecordCutter cutter;
    std::vector<std::string> out;
    const auto keep = [&] {
        out.push_back(cutter.overlong() ? "<long>" : std::string(cutter.record()));
    };
    for (size_t at = 0; at < text.size(); at += piece) {
        const std::string chunk = text.substr(at, piece);
        cutter.feed(chunk);
        while (cutter.next()) keep();
    }
    if (cutter.finish()) keep();
    return out;
}

struct RecordCase {
    std::string text;
    std::vector<std::string> records;
};

TEST(RecordCutter, CutsRecordsAtLineBreaksAndCommasInAnyPieces) {
    const RecordCase cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"\r\n", {""}},
        {"a,b,\r\n", {"a", "b", ""}},
        {",", {"", ""}},
        {"a\rb\r", {"a", "b"}},               // CR alone
        {"a\nb\n\nc", {"a", "b", "", "c"}},   // LF alone
        {"a\n\rb", {"a", "", "b"}},           // LF CR is two breaks
        {"   set x 1  \r\n", {"set x 1  "}},  // blanks skipped at the start only
        {"   \r\n", {""}},
        {"   ", {""}},
        {"\tset x", {"\tset x"}},             // a tab is no blank
        {"set hostname \"a, b\"", {"set hostname \"a", "b\""}},
        {"\"a, b\" tail,c", {"a, b", "c"}},   // text after the closing quote is dropped
        {"  \"x\"\r\ny", {"x", "y"}},
        {"\"open\r\nnext", {"open", "next"}}, // an unclosed quote ends with its line
        {"\"open", {"open"}},
        {"\"\"", {""}},
        {"a\"b,c", {"a\"b", "c"}},            // a quote inside a record is ordinary
        {std::string("a\0b\r\n\x80\x9f", 7), {std::string("a\0b", 3), "\x80\x9f"}},
    };
    for (const auto& c : cases) {
        for (size_t piece : {1u, 2u, 3u, 4096u}) {
            EXPECT_EQ(Records(c.text, piece), c.records) << "text: " << c.text << " piece " << piece;
        }
    }
}

TEST(RecordCutter, RecordsAboveTheLimitAreMarked) {
    const std::string atLimit(RecordCutter::kMaxRecord, 'x');
    EXPECT_EQ(Records(atLimit + "\r\nok", 4096), (std::vector<std::string>{atLimit, "ok"}));
    EXPECT_EQ(Records(atLimit + "y\r\nok", 1000), (std::vector<std::string>{"<long>", "ok"}));
    // Skipped blanks and the quotes of a quoted record do not count.
    EXPECT_EQ(Records("   \"" + atLimit + "\"", 7), (std::vector<std::string>{atLimit}));
}

struct WordsCase {
    std::string record;
    std::vector<std::string> words;  // words 1 to 4
};

TEST(CutWords, WordsAreTheTextsBetweenSingleBlanks) {
    const std::string trailer = " // Added by HV Launcher - Do NOT modify this section";
    const WordsCase cases[] = {
        {"set maxclients 16", {"set", "maxclients", "16", ""}},
        {"set  maxclients 16", {"set", "", "maxclients", "16"}},
        {"set\tmaxclients\t16", {"", "", "", ""}},
        {"set maxclients 16 // sixteen", {"set", "maxclients", "16", ""}},
        {"set maxclients 16// sixteen", {"set", "maxclients", "", ""}},
        {"set intro_song misc/x.wav", {"set", "intro_song", "misc/x.wav", ""}},
        {"hostname \"My Server\"", {"hostname", "\"My Server\"", "", ""}},
        {"set team1name \"Rail Hoes\" x", {"set", "team1name", "\"Rail Hoes\" x", ""}},
        {"set maxcl\"ients 16", {"set maxc", "\"ients 16", "", ""}},  // quote inside a word
        {"x\"y z w", {"", "", "", ""}},                               // no blank before it
        {"// set sa_shells 10 20x", {"//", "set", "sa_shells", "10"}},
        {"// set sa_shells 10 2\"x", {"//", "set", "sa_shells", "10"}},
        {"// set dedicated 1" + trailer, {"//", "set", "dedicated", "1"}},
        {"// set IP \"1.2.3.4\"" + trailer, {"//", "set", "IP", "\"1.2.3.4\"" + trailer}},
        {"//Halvorin Launcher AUTO CONFIG SECTION - DO NOT Modify",
         {"//Halvorin", "Launcher", "AUTO", "CONFIG"}},
        {"map public", {"map", "public", "", ""}},
        {"map q2dm1 x y", {"map", "q2dm1", "", "y"}},  // no word 3 after map
        {"map x\"y", {"map", "\"y", "", ""}},  // the character before a quote belongs to no word
        {"setmaster ", {"setmaster", "", "", ""}},
        {"set", {"", "", "", ""}},
        {"", {"", "", "", ""}},
        {"a b", {"a", "b", "", ""}},
        {"a b c d e f", {"a", "b", "c", "d"}},
    };
    for (const auto& c : cases) {
        const RecordWords cut = CutWords(c.record);
        std::vector<std::string> words(cut.word.begin(), cut.word.end());
        EXPECT_EQ(words, c.words) << "record: " << c.record;
    }
}

TEST(CutWords, WordFourMovesWithAQuoteAfterTheFourthBlank) {
    // The last word before the quote runs over the blank up to the character before it.
    EXPECT_EQ(CutWords("// set sa_shells 10 20\"x").word[3], "10 2");
}

}  // namespace
}  // namespace hv
