// Write_Config_File: every setting of the three windows, in the file's fixed line order.
#include <vector>

#include "../session.h"
#include "config_file.h"
#include "file_lines.h"
#include "window_fields.h"

namespace hv {
namespace {

// The box of each line, by index into its window's table; -1 for fixed and empty lines.
const std::vector<int>& LineFields() {
    static const std::vector<int> fields = [] {
        std::vector<int> out;
        for (const FileLine& line : FileLines()) {
            const bool setting = line.kind != LineKind::Fixed && line.kind != LineKind::Empty;
            out.push_back(setting ? FieldIndex(line.window, line.name) : -1);
        }
        return out;
    }();
    return fields;
}

}  // namespace

std::string ConfigFileText(const Session& session) {
    const auto lines = FileLines();
    const std::vector<int>& fields = LineFields();
    std::string out;
    out.reserve(8192);
    for (size_t i = 0; i < lines.size(); ++i) {
        const FileLine& line = lines[i];
        switch (line.kind) {
            case LineKind::Fixed: out += line.name; break;
            case LineKind::Empty: break;
            default: {
                const WindowModel& window = session.window(line.window);
                const std::string& value = window.text(fields[i]);
                if (line.onlyWhenSet && value.empty()) continue;
                if (line.kind == LineKind::Setting) out += "set ";
                if (line.kind == LineKind::Entry || line.kind == LineKind::EntryWithTrailer) {
                    out += "// set ";
                }
                out += window.spec(fields[i]).tag;
                out += ' ';
                out += value;
                if (line.kind == LineKind::EntryWithTrailer) out += kAddedByTrailer;
                break;
            }
        }
        out += "\r\n";
    }
    return out;
}

bool Write_Config_File(Session& session, std::string& error) {
    // The whole text is built before the file is touched and handed over in one piece, so a
    // write that fails leaves the file as it was.
    const std::string content = ConfigFileText(session);
    if (!session.platform().WriteTextFile(session.Text(WindowId::frmMain, "FFile"), content,
                                          error)) {
        return false;
    }
    session.ConfigSaved = 1;
    return true;
}

}  // namespace hv
