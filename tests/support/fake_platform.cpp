/*
 * Keeps a small Windows-style disk in maps and answers platform calls from it, so tests run
 * without touching the real system. Paths given by a caller are made absolute, then turned into an
 * upper-case key under which files and folders are found. Tests fill the disk and set answers or
 * failures beforehand, and read the recorded calls afterwards. The current folder is held twice,
 * for the platform and for its drive, and ChangeDirectory moves both together. Dot and dot-dot
 * parts of a path are not resolved.
 */
#include "fake_platform.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace hv::test {
namespace {

// The cast to unsigned char matters: the C functions are undefined for most negative values, which
// a plain char above 127 may have.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

bool HasDrive(const std::string& p) { return p.size() >= 2 && p[1] == ':'; }

// Drops a trailing backslash except at a drive's root ("C:\").
std::string Trim(std::string p) {
    while (p.size() > 3 && p.back() == '\\') p.pop_back();
    return p;
}

// "C:\A\B" gives "C:\A", and "C:\A" gives "C:\" with its backslash. The parent of a root is the
// root itself, so loops that climb must stop by length.
std::string Parent(const std::string& p) {
    auto pos = p.rfind('\\');
    if (pos == std::string::npos) return "";
    if (pos == 2) return p.substr(0, 3);
    return p.substr(0, pos);
}

// Hands out a private copy of the content, so later writes to the file do not change an input
// already open. It counts itself in the platform's counter by reference and therefore must not
// outlive the platform.
class FakeInput : public TextInput {
public:
    FakeInput(std::string content, size_t chunk, size_t failAfter, int& openInputs)
        : m_content(std::move(content)), m_chunk(chunk), m_failAfter(failAfter),
          m_openInputs(openInputs) {
        ++m_openInputs;
    }
    ~FakeInput() override { --m_openInputs; }
    bool read(std::string& chunk) override {
        // The failure is tested before the end of the content, so a file of exactly failAfter
        // bytes fails as well. With chunks of 4 and a failure after 6, ten bytes come out as 4,
        // then 2, then the error.
        if (m_pos >= m_failAfter) m_failed = true;
        if (m_failed || m_pos >= m_content.size()) return false;
        size_t n = std::min({m_chunk, m_content.size() - m_pos, m_failAfter - m_pos});
        chunk.append(m_content, m_pos, n);
        m_pos += n;
        return true;
    }
    bool failed() const override { return m_failed; }

private:
    std::string m_content;
    size_t m_chunk;
    size_t m_failAfter;
    int& m_openInputs;
    size_t m_pos = 0;
    bool m_failed = false;
};

}  // namespace

FakePlatform::FakePlatform() { addDrive('c'); }

// Adding a drive that already exists sets its current folder back to the root.
void FakePlatform::addDrive(char letter) {
    letter = Lower(letter);
    std::string root{Upper(letter), ':', '\\'};
    m_driveFolders[letter] = root;
    m_folders[Key(root)] = root;
}

// Files and folders are stored and looked up by this form only: "c:\q2\" and "C:\Q2" both become
// "C:\Q2".
std::string FakePlatform::Key(const std::string& absolutePath) {
    std::string k = Trim(absolutePath);
    for (char& c : k) c = Upper(c);
    return k;
}

// With D: at "D:\Games", "D:" gives "D:\Games" and "D:maps" gives "D:\Games\maps". "\maps" goes to
// the root of the current drive, and a plain name is put below the current folder. A drive that
// was never added is taken to be at its root.
std::string FakePlatform::absolute(const std::string& path) const {
    if (HasDrive(path)) {
        if (path.size() == 2 || path[2] != '\\') {
            auto it = m_driveFolders.find(Lower(path[0]));
            std::string base = it == m_driveFolders.end() ? path.substr(0, 2) + "\\" : it->second;
            std::string rest = path.substr(2);
            if (rest.empty()) return base;
            return Trim(base) + (base.back() == '\\' ? "" : "\\") + rest;
        }
        return path;
    }
    if (!path.empty() && path[0] == '\\') return m_current.substr(0, 2) + path;
    return Trim(m_current) + (m_current.back() == '\\' ? "" : "\\") + path;
}

void FakePlatform::addFolder(const std::string& path) {
    std::string p = Trim(absolute(path));
    if (!m_driveFolders.count(Lower(p[0]))) addDrive(p[0]);
    // Climbs to the root and adds each missing parent. emplace leaves an existing entry alone, so
    // the spelling first used for a folder is kept.
    while (p.size() > 3) {
        m_folders.emplace(Key(p), p);
        p = Parent(p);
    }
}

void FakePlatform::addFile(const std::string& path, std::string content, bool hidden, bool system,
                           bool readOnly) {
    std::string p = absolute(path);
    addFolder(Parent(p));
    m_files[Key(p)] = File{std::move(content), hidden, system, readOnly};
}

bool FakePlatform::hasFile(const std::string& path) const {
    return m_files.count(Key(absolute(path))) > 0;
}

const std::string& FakePlatform::fileContent(const std::string& path) const {
    auto it = m_files.find(Key(absolute(path)));
    if (it == m_files.end()) throw std::runtime_error("no such file: " + path);
    return it->second.content;
}

bool FakePlatform::folderExists(const std::string& absolutePath) const {
    return m_folders.count(Key(absolutePath)) > 0;
}

int FakePlatform::MsgBox(const std::string& prompt, int style, const std::string& title) {
    messages.push_back({prompt, style, title});
    // Without a scripted answer, a style with bit 4 set is answered Yes and the others OK.
    if (answers.empty()) return (style & 4) ? msg::AnswerYes : msg::AnswerOk;
    int a = answers.front();
    answers.pop_front();
    return a;
}

FileDialogResult FakePlatform::ShowFileDialog(const FileDialogRequest& request) {
    dialogs.push_back(request);
    if (dialogAnswers.empty()) return FileDialogResult{true, ""};
    FileDialogResult r = dialogAnswers.front();
    dialogAnswers.pop_front();
    return r;
}

bool FakePlatform::ListsOrdinaryFile(const std::string& path) {
    // Recorded before any check, so empty and unknown paths appear in the list too.
    listed.push_back(path);
    if (path.empty()) return false;
    const std::string p = absolute(path);
    // A trailing backslash means any visible file directly in that folder; files in subfolders
    // have another parent and do not match.
    if (p.back() == '\\') {
        const std::string folder = Key(p);
        for (const auto& [key, file] : m_files) {
            if (Key(Parent(key)) == folder && !file.hidden && !file.system) return true;
        }
        return false;
    }
    auto it = m_files.find(Key(p));
    return it != m_files.end() && !it->second.hidden && !it->second.system;
}

bool FakePlatform::CopyFile(const std::string& from, const std::string& to, std::string& error) {
    copies.emplace_back(from, to);
    auto it = m_files.find(Key(absolute(from)));
    if (it == m_files.end() || !folderExists(Parent(absolute(to)))) {
        error = "The file cannot be copied.";
        return false;
    }
    // Only the content is taken over; the hidden, system and read-only flags of the new entry
    // start off.
    m_files[Key(absolute(to))] = File{it->second.content};
    return true;
}

std::unique_ptr<TextInput> FakePlatform::OpenTextInput(const std::string& path,
                                                       std::string& error) {
    auto it = m_files.find(Key(absolute(path)));
    if (path.empty() || it == m_files.end()) {
        error = "The file does not exist.";
        return nullptr;
    }
    return std::make_unique<FakeInput>(it->second.content, readChunk, failReadAfter, openInputs);
}

bool FakePlatform::WriteTextFile(const std::string& path, std::string_view content,
                                 std::string& error) {
    const std::string p = absolute(path);
    // The scripted failure comes first and hides the read-only and missing-folder errors.
    if (!failWrites.empty()) {
        error = failWrites;
        return false;
    }
    auto it = m_files.find(Key(p));
    if (it != m_files.end() && it->second.readOnly) {
        error = "Access is denied.";
        return false;
    }
    if (!folderExists(Parent(p))) {
        error = "The folder does not exist.";
        return false;
    }
    m_files[Key(p)] = File{std::string(content)};
    return true;
}

bool FakePlatform::ChangeDirectory(const std::string& path, std::string& error) {
    const std::string p = Trim(absolute(path));
    if (path.empty() || !folderExists(p)) {
        error = "The folder does not exist.";
        return false;
    }
    // The folder is taken in the spelling it was created with, not as typed. The check above
    // ensures that this lookup adds no new entry.
    m_current = m_folders[Key(p)];
    m_driveFolders[Lower(p[0])] = m_current;
    return true;
}

bool FakePlatform::StartProcess(const CommandLine& line, std::string& error) {
    if (failProcessStart) {
        error = "The program cannot be started.";
        return false;
    }
    started.push_back({line, m_current});
    return true;
}

bool FakePlatform::ShellOpen(const std::string& address, std::string& error) {
    if (failShellOpen) {
        error = "No program is registered for this address.";
        return false;
    }
    opened.push_back(address);
    return true;
}

std::vector<std::string> FakePlatform::Drives() {
    std::vector<std::string> out;
    for (const auto& [letter, folder] : m_driveFolders) out.push_back(std::string{letter, ':'});
    return out;
}

bool FakePlatform::DriveCurrentFolder(const std::string& drive, std::string& folder,
                                      std::string& error) {
    auto it = drive.empty() ? m_driveFolders.end() : m_driveFolders.find(Lower(drive[0]));
    if (it == m_driveFolders.end()) {
        error = "The drive is not available.";
        return false;
    }
    folder = it->second;
    return true;
}

bool FakePlatform::ResolveFolder(const std::string& path, std::string& resolved,
                                 std::string& error) {
    if (path.empty()) {
        error = "No folder was given.";
        return false;
    }
    // Checked before absolute(), which would accept an unknown drive and lead to the error about a
    // missing folder.
    if (HasDrive(path) && !m_driveFolders.count(Lower(path[0]))) {
        error = "The drive is not available.";
        return false;
    }
    const std::string p = Trim(absolute(path));
    if (!folderExists(p)) {
        error = "The folder does not exist.";
        return false;
    }
    // A bare drive reports its current folder as stored; a given path keeps its letter case.
    resolved = (HasDrive(path) && path.size() == 2) ? p : Trim(HasDrive(path) ? path : p);
    return true;
}

std::vector<std::string> FakePlatform::SubFolders(const std::string& path) {
    std::vector<std::string> out;
    const std::string parent = Key(absolute(path));
    for (const auto& [key, original] : m_folders) {
        // The length test keeps the roots out, since a root is its own parent and would be listed
        // as its own subfolder.
        if (key.size() > 3 && Key(Parent(key)) == parent) {
            out.push_back(original.substr(original.rfind('\\') + 1));
        }
    }
    return out;
}

}  // namespace hv::test
