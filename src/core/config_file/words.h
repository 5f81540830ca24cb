// The scan of one record and the cutting of its words: words are the texts between single
// blanks, at most four of them; a double quote opens a word that runs to the end of the record,
// and a pair of slashes after position 2 ends the scan.
#pragma once

#include <array>
#include <string_view>

namespace hv {

struct RecordWords {
    // Boundaries 1 to 4 as positions from 1 in the record with its appended blank; 0 unset.
    std::array<int, 4> boundary{};
    // The words, trailing blanks cut; views into the record.
    std::array<std::string_view, 4> word{};
};

// Scans a record of at most RecordCutter::kMaxRecord characters, given without the blank the
// scan appends, and cuts its words.
RecordWords CutWords(std::string_view record);

// The text without its trailing blanks (spaces only), as the reader cuts every value.
std::string_view TrimTrailingBlanks(std::string_view s);

}  // namespace hv
