#include "records.h"

namespace hv {
namespace {

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

// The first position at or after from that holds a character stop accepts. Every character
// that ends something here (CR, LF, '"', ',') sorts at or below ',', so the rest is passed over
// with one comparison.
template <typename Stop>
std::size_t FindStop(std::string_view piece, std::size_t from, Stop stop) {
    const char* const text = piece.data();
    const std::size_t size = piece.size();
    while (from < size) {
        const char c = text[from];
        if (static_cast<unsigned char>(c) <= ',' && stop(c)) break;
        ++from;
    }
    return from;
}

}  // namespace

void RecordCutter::feed(std::string_view piece) {
    m_piece = piece;
    m_pos = 0;
}

void RecordCutter::take(std::string_view text) {
    if (text.empty()) return;
    m_lineHasText = true;
    if (m_length < kMaxRecord) {
        m_record.append(text.substr(0, kMaxRecord - m_length));
    }
    m_length += text.size();
}

bool RecordCutter::end(char delimiter) {
    if (delimiter == ',') {
        m_lineHasText = true;  // the comma opens a further record, if only an empty one
    } else {
        m_lineHasText = false;
        m_afterCr = delimiter == '\r';
    }
    m_state = State::Start;
    m_emitted = true;
    return true;
}

bool RecordCutter::next() {
    if (m_emitted) {
        m_record.clear();
        m_length = 0;
        m_emitted = false;
    }
    const auto endsPlain = [](char c) { return c == ',' || IsLineBreak(c); };
    while (m_pos < m_piece.size()) {
        if (m_afterCr) {
            m_afterCr = false;
            if (m_piece[m_pos] == '\n') {
                ++m_pos;
                continue;
            }
        }
        switch (m_state) {
            case State::Start: {
                const char c = m_piece[m_pos];
                if (c == ' ') {
                    m_lineHasText = true;
                    ++m_pos;
                    continue;
                }
                if (c == '"') {
                    m_lineHasText = true;
                    m_state = State::Quoted;
                    ++m_pos;
                    continue;
                }
                m_state = State::Plain;
                continue;
            }
            case State::Plain: {
                const std::size_t stop = FindStop(m_piece, m_pos, endsPlain);
                take(m_piece.substr(m_pos, stop - m_pos));
                m_pos = stop;
                if (stop == m_piece.size()) return false;
                return end(m_piece[m_pos++]);
            }
            case State::Quoted: {
                // A line break ends an unclosed quote too, so one stray quote costs one line.
                const std::size_t stop = FindStop(m_piece, m_pos, [](char c) {
                    return c == '"' || IsLineBreak(c);
                });
                take(m_piece.substr(m_pos, stop - m_pos));
                m_pos = stop;
                if (stop == m_piece.size()) return false;
                const char c = m_piece[m_pos++];
                if (c != '"') return end(c);
                m_state = State::AfterQuote;
                continue;
            }
            case State::AfterQuote: {
                // Text after the closing quote belongs to no record.
                m_pos = FindStop(m_piece, m_pos, endsPlain);
                if (m_pos == m_piece.size()) return false;
                return end(m_piece[m_pos++]);
            }
        }
    }
    return false;
}

bool RecordCutter::finish() {
    if (m_emitted) {
        m_record.clear();
        m_length = 0;
        m_emitted = false;
    }
    m_piece = {};
    m_pos = 0;
    if (!m_lineHasText) return false;
    m_lineHasText = false;
    m_afterCr = false;
    m_state = State::Start;
    m_emitted = true;
    return true;
}

}  // namespace hv
