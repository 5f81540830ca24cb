// mnuFileOpen_Click: reads a configuration file record by record into the settings, through
// the rules that typing and clicking run.
#include <memory>

#include "../numbers.h"
#include "../session.h"
#include "config_file.h"
#include "file_lines.h"
#include "keys.h"
#include "records.h"
#include "window_fields.h"
#include "words.h"

namespace hv {
namespace {

constexpr WindowId Main = WindowId::frmMain;

constexpr std::string_view kNoSuchFile = "There is no such existing file!";
constexpr std::string_view kConversionWarning =
    "This Configuration file was not created\r"
    "with the Halvorin Launcher.  The Program\r"
    "will convert this file to the Halvorin Launcher\r"
    "file format.  You must got to Weapons / DM Flags\r"
    "button and set your item preferences on each tab";

struct MainBoxes {
    int FSM = FieldIndex(Main, "FSM");
    int FHOSTN = FieldIndex(Main, "FHOSTN");
    int FMS3 = FieldIndex(Main, "FMS3");
    int QDIR = FieldIndex(Main, "QDIR");
    int FGD = FieldIndex(Main, "FGD");
    int FFile = FieldIndex(Main, "FFile");
};

const MainBoxes& Boxes() {
    static const MainBoxes boxes;
    return boxes;
}

// The text from position from (0-based) up to the first pair of slashes, trailing blanks cut.
std::string_view UpToComment(std::string_view record, std::size_t from) {
    if (from >= record.size()) return {};
    std::string_view rest = record.substr(from);
    return TrimTrailingBlanks(rest.substr(0, rest.find("//")));
}

// Assigning the text a box already holds runs nothing, so the copy is made only for a change.
void Give(Session& session, WindowId window, int field, std::string_view value) {
    if (session.window(window).text(field) != value) {
        session.Assign(window, field, std::string(value));
    }
}

class Reader {
public:
    explicit Reader(Session& session) : m_session(session) {}
    bool markerSeen() const { return m_markerSeen; }

    void apply(std::string_view record) {
        if (record == kAutoConfigMarker) m_markerSeen = true;
        const RecordWords cut = CutWords(record);
        const std::string_view w1 = cut.word[0], w2 = cut.word[1], w3 = cut.word[2],
                               w4 = cut.word[3];
        const MainBoxes& boxes = Boxes();
        if (w1 == "map") Give(m_session, Main, boxes.FSM, w2);
        if (w1 == "hostname") Give(m_session, Main, boxes.FHOSTN, w2);
        // The master list as the writer writes it: the whole rest of the line.
        if (w1 == "setmaster") {
            Give(m_session, Main, boxes.FMS3, UpToComment(record, record.find(' ') + 1));
        }
        if (const SettingKey* key = FindSettingKey(w2)) {
            Give(m_session, key->window, key->field, w3);
            if (key->gameDir) pointDirectoryList();
        }
        if (w2 == "set") {
            if (const LauncherEntryKey* entry = FindLauncherEntryKey(w3)) {
                runEntry(*entry, record, cut.boundary[2], w4);
            }
        }
    }

private:
    void pointDirectoryList() {
        const MainBoxes& boxes = Boxes();
        std::string path = m_session.window(Main).text(boxes.QDIR);
        path += '\\';
        path += m_session.window(Main).text(boxes.FGD);
        std::string error;
        m_session.SetDirPath(path, error);  // a folder that does not exist leaves the pick
    }

    void runEntry(const LauncherEntryKey& entry, std::string_view record, int boundary3,
                  std::string_view w4) {
        switch (entry.action) {
            case EntryAction::Assign: Give(m_session, entry.window, entry.field, w4); break;
            case EntryAction::Qdir: {
                // The folder is the rest of the entry, blanks included, up to its trailer.
                const std::string_view folder = UpToComment(record, boundary3);
                m_session.Loading_Qdir = 1;
                std::string error;
                m_session.SetDrive(std::string(folder.substr(0, 1)), error);
                Give(m_session, Main, entry.field, folder);
                m_session.Loading_Qdir = 0;
                break;
            }
            case EntryAction::Address:
                m_session.SetIpCheck(false);
                Give(m_session, Main, entry.field, w4);
                break;
            case EntryAction::Flag:
                // The member's state as the file holds it, set as a click would: an entry of
                // 0 or less unticks, so a box the user unticked stays unticked.
                if (const auto value = WholeNumber(w4)) {
                    m_session.SetCheckState(entry.member, *value > 0 ? Checked : Unchecked);
                }
                break;
        }
    }

    Session& m_session;
    bool m_markerSeen = false;
};

void NoSuchFile(Session& session) {
    session.platform().MsgBox(std::string(kNoSuchFile), msg::Critical,
                              std::string(kFileWarningTitle));
    const int ffile = Boxes().FFile;
    session.Assign(Main, ffile, "NONE");
    session.SetBackground(Main, ffile, Background::LightYellow);
}

}  // namespace

bool ReadConfigFile(Session& session, const std::string& path) {
    Give(session, Main, Boxes().FFile, path);
    std::string error;
    std::unique_ptr<TextInput> input = session.platform().OpenTextInput(path, error);
    if (!input) {
        NoSuchFile(session);
        return false;
    }

    Reader reader(session);
    RecordCutter cutter;
    std::string chunk;
    bool first = true;  // no setting changes before the first record has been read whole
    bool failed = false;
    const auto take = [&] {
        if (first) {
            if (cutter.overlong()) return false;
            first = false;
        }
        // A later record too long for the reader gives no words; the reading goes on.
        if (!cutter.overlong()) reader.apply(cutter.record());
        return true;
    };
    for (;;) {
        chunk.clear();
        if (!input->read(chunk)) break;
        cutter.feed(chunk);
        while (cutter.next()) {
            if (!take()) {
                failed = true;
                break;
            }
        }
        if (failed || (first && cutter.overlong())) {
            failed = true;
            break;
        }
    }
    if (!failed) {
        if (input->failed()) {
            // A read error ends the reading; only an unread first record makes it unreadable.
            failed = first;
        } else if (cutter.finish()) {
            failed = !take();
        }
    }
    input.reset();  // closes the file
    if (failed) {
        NoSuchFile(session);
        return false;
    }
    session.ShowFirstTab();
    if (!reader.markerSeen()) {
        session.platform().MsgBox(std::string(kConversionWarning), msg::Critical,
                                  std::string(kFileWarningTitle));
    }
    return true;
}

void mnuFileOpen_Click(Session& session) {
    FileDialogRequest request;
    request.initialFolder = session.DirPath();
    request.title = "Open";
    request.cancelError = false;
    request.filter = "Quake Configuration Files (*.CFG)|*.CFG";
    const FileDialogResult result = session.platform().ShowFileDialog(request);
    if (result.cancelled || result.fileName.empty()) return;
    ReadConfigFile(session, result.fileName);
}

}  // namespace hv
