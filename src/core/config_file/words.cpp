#include "words.h"

namespace hv {

std::string_view TrimTrailingBlanks(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

RecordWords CutWords(std::string_view record) {
    RecordWords out;
    int b[5] = {0, 0, 0, 0, 0};  // b[1] to b[4]
    int blanks = 0;
    const int n = static_cast<int>(record.size());
    const int length = n + 1;  // with the appended blank
    const char* const text = record.data();
    bool ended = false;
    for (int p = 1; p <= n; ++p) {
        const char c = text[p - 1];
        // Only blanks, double quotes and slashes matter; all of them sort at or below '/'.
        if (static_cast<unsigned char>(c) > '/') continue;
        if (c == ' ') {
            if (blanks < 4) b[++blanks] = p;
        } else if (c == '"') {
            // The quote opens a word that runs to the end; the character before it is dropped.
            if (blanks >= 1) b[blanks] = p - 1;
            if (blanks <= 3) b[blanks + 1] = length + 2;
            ended = true;
            break;
        } else if (c == '/' && p >= 3 && text[p - 2] == '/') {
            // A comment; the pair at positions 1 and 2 begins the launcher's own lines instead.
            ended = true;
            break;
        }
    }
    if (!ended && blanks < 4) b[++blanks] = length;  // the appended blank
    for (int i = 0; i < 4; ++i) out.boundary[i] = b[i + 1];
    if (b[2] == 0) return out;

    // Characters from position from to position to, as far as the record has them.
    const auto mid = [&](int from, int to) -> std::string_view {
        if (to > n) to = n;
        if (from < 1 || from > to) return {};
        return record.substr(from - 1, to - from + 1);
    };
    out.word[0] = mid(1, b[1] - 1);
    out.word[1] = mid(b[1] + 1, b[2] - 1);
    // Word 1 is tested before the blanks are cut: "map " (a quote moved boundary 1) is no map.
    if (out.word[0] != "map" && b[3] != 0) out.word[2] = mid(b[2] + 1, b[3] - 1);
    if (b[4] != 0) out.word[3] = mid(b[3] + 1, b[4] - 1);
    for (std::string_view& w : out.word) w = TrimTrailingBlanks(w);
    return out;
}

}  // namespace hv
