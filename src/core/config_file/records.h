// The reader's records, cut from the file's text as it arrives: a line break or a comma ends a
// record, blanks at its start are skipped, and a record that begins with a double quote is the
// text up to the next double quote (commas included).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace hv {

class RecordCutter {
public:
    // The longest record the reader takes, as read (before its scan appends a blank).
    static constexpr std::size_t kMaxRecord = 32764;

    // Hands over the next piece of the file. The piece must stay alive, unchanged, until next()
    // has returned false.
    void feed(std::string_view piece);
    // Cuts the next record from what was fed: true with record() set, false when the piece is
    // used up (the record in progress waits for the next piece).
    bool next();
    // At the end of the file: true when a last line without a line break left a record.
    bool finish();

    std::string_view record() const { return m_record; }
    // The record (or the one in progress) holds more than kMaxRecord characters; record() then
    // holds only its first kMaxRecord.
    bool overlong() const { return m_length > kMaxRecord; }

private:
    enum class State : unsigned char { Start, Plain, Quoted, AfterQuote };
    void take(std::string_view text);
    bool end(char delimiter);

    std::string_view m_piece;
    std::size_t m_pos = 0;
    State m_state = State::Start;
    bool m_afterCr = false;        // a CR ended the last record: an LF right after it is its pair
    bool m_lineHasText = false;    // the current line holds a character (blank and comma count)
    bool m_emitted = false;        // record() holds a finished record, cleared on the next call
    std::string m_record;
    std::size_t m_length = 0;      // characters of the record as read, kept or not
};

}  // namespace hv
