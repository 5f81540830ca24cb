// The ANSI code page of the text files the launcher writes and reads: Windows-1252 everywhere,
// except on Windows, where it is the system's own ANSI code page. Text inside the program is
// UTF-8. Standard C++ only (and the Win32 conversions on Windows).
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace hv::host {

// Windows-1252 to UTF-8, every byte mapped: the five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the control characters of the same number, so that a
// file read and written again keeps its bytes.
void DecodeWindows1252(std::string_view bytes, std::string& out);

// UTF-8 to Windows-1252. A character the code page lacks, and each broken UTF-8 sequence,
// is written as "?".
std::string EncodeWindows1252(std::string_view utf8);

// Decodes a file piece by piece; a character whose bytes straddle two pieces (possible in the
// multi-byte code pages of some Windows systems) is held back until the next piece, and the
// text is the same wherever the pieces end.
class AnsiDecoder {
public:
    AnsiDecoder();
    // Appends the text of bytes to out.
    void decode(std::string_view bytes, std::string& out);
    // Appends what is still held back at the end of the file.
    void finish(std::string& out);

private:
    unsigned m_codePage;
    std::string m_pending;
#ifdef _WIN32
    // Whether byte can be the second half of a two-byte character in the code page.
    bool canTrail(unsigned char byte);

    enum Trail : signed char { kUnknown = -1, kNo = 0, kYes = 1 };
    std::array<Trail, 256> m_trail;
#endif
};

// UTF-8 to the ANSI code page.
std::string EncodeAnsi(std::string_view utf8);

}  // namespace hv::host
