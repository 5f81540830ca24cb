// Files through the platform: the test for an ordinary file, text input and output in
// Windows-1252, the atomic replace, and the copy.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "host/ansi_codec.h"
#include "host_test_support.h"

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace hv::host {
namespace {

using test::TempTree;

// Each test gets a fresh temporary tree and a platform set up over it. Drive C stands for the root
// of the tree, so "C:\out.cfg" written through the platform is "out.cfg" read from the tree.
class TextFilesTest : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs without its tree.
    void SetUp() override {
        ASSERT_TRUE(tree.ok());
        platform = test::PlatformOn(tree);
    }
    // Gathers a whole file into one string: read() appends to what it is given, so the empty loop
    // body is enough. A failed open comes back as the reason in angle brackets, which then shows
    // up in the comparison that fails.
    std::string ReadAll(const std::string& path) {
        std::string error, text, chunk;
        auto input = platform->OpenTextInput(path, error);
        if (!input) return "<" + error + ">";
        while (input->read(text)) {
        }
        EXPECT_FALSE(input->failed());
        return text;
    }
    // Hidden and system entries are listed too, so a leftover temporary file with a dot name would
    // be seen.
    QStringList Entries(const QString& folder) {
        return QDir(tree.path(folder))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    // The tree is declared before the platform, so the platform is destroyed first, while its
    // files still exist.
    TempTree tree;
    std::unique_ptr<HostPlatform> platform;
};

TEST_F(TextFilesTest, ListsOnlyOrdinaryFiles) {
    tree.file("q2/halvorin/server.cfg");
    tree.folder("q2/empty");
    tree.file("q2/hiddenonly/.hidden");
    tree.folder("q2/subonly/sub");
    tree.file("q2/subonly/sub/deeper.txt");
#ifndef Q_OS_WIN
    tree.file("q2/literal/a?c.cfg");
    tree.file("q2/literal/abc.cfg");
    tree.folder("q2/fifo");
    // A named pipe is a directory entry but no regular file. It must count neither by its own name
    // nor as the content of its folder.
    ASSERT_EQ(mkfifo(tree.path("q2/fifo/pipe").toLocal8Bit().constData(), 0600), 0);
#endif
    struct Case {
        const char* path;
        bool found;
    };
    // A trailing backslash asks whether the folder directly holds an ordinary file; without one
    // the path names the file itself. Hidden files and files further down do not count, and letter
    // case does not matter.
    const Case cases[] = {
        {"c:\\quake2\\..\\q2\\halvorin\\", true},
        {"C:\\Q2\\HALVORIN\\", true},
        {"C:\\Q2\\HALVORIN\\SERVER.CFG", true},
#ifdef Q_OS_WIN
        {"C:\\Q2\\HALVORIN\\*.CFG", true},
        {"C:\\Q2\\HALVORIN\\s?rver.*", true},
#else
        // Elsewhere * and ? are characters of a name: a typed name is taken as it stands.
        {"C:\\Q2\\HALVORIN\\*.CFG", false},
        {"C:\\Q2\\HALVORIN\\s?rver.*", false},
        {"C:\\Q2\\LITERAL\\a?c.cfg", true},
        {"C:\\Q2\\LITERAL\\a*.cfg", false},
        {"C:\\Q2\\LITERAL\\?bc.cfg", false},
#endif
        {"C:\\Q2\\HALVORIN\\*.txt", false},
        {"C:\\Q2\\HALVORIN\\none.cfg", false},
        {"C:\\Q2\\EMPTY\\", false},
        {"C:\\Q2\\HIDDENONLY\\", false},
        {"C:\\Q2\\HIDDENONLY\\.hidden", false},
        {"C:\\Q2\\SUBONLY\\", false},
        {"C:\\Q2\\SUBONLY\\sub", false},
        {"C:\\Q2\\HALVORIN", false},  // the folder itself is no file
        {"C:\\Q2\\MISSING\\", false},
        {"D:\\Q2\\HALVORIN\\", false},  // no such drive
        {"", false},
#ifndef Q_OS_WIN
        {"C:\\Q2\\FIFO\\", false},
        {"C:\\Q2\\FIFO\\pipe", false},
#endif
    };
    for (const Case& c : cases) EXPECT_EQ(platform->ListsOrdinaryFile(c.path), c.found) << c.path;
}

TEST_F(TextFilesTest, WritesAndReadsWindows1252) {
    std::string error;
    // The euro sign, the Y with diaeresis, the e with acute and the curly quotes each have one
    // Windows-1252 byte. The Omega has none and is written as a question mark.
    const std::string text = "//Halvorin \u20AC \u0178 caf\u00E9 \u03A9\r\nset x \u201Cy\u201D\r\n";
    ASSERT_TRUE(platform->WriteTextFile("C:\\out.cfg", text, error)) << error;
    EXPECT_EQ(tree.read("out.cfg"),
              QByteArray("//Halvorin \x80 \x9F caf\xE9 ?\r\nset x \x93y\x94\r\n"));
    // Reading back restores all but the Omega, whose question mark is now ordinary text.
    EXPECT_EQ(ReadAll("C:\\OUT.CFG"),
              "//Halvorin \u20AC \u0178 caf\u00E9 ?\r\nset x \u201Cy\u201D\r\n");

    // All 256 byte values must survive decoding and encoding, including those to which
    // Windows-1252 assigns no character.
    QByteArray all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    tree.file("all.bin", all);
    const std::string decoded = ReadAll("C:\\all.bin");
    // The 128 ASCII bytes take one UTF-8 byte each, so 0x80 starts at offset 128. It becomes three
    // bytes, and the unassigned 0x81 becomes U+0081 in two, which makes the five compared here.
    EXPECT_EQ(decoded.substr(128, 5), "\u20AC\u0081");  // 0x80 and 0x81, after the ASCII
    ASSERT_TRUE(platform->WriteTextFile("C:\\again.bin", decoded, error)) << error;
    EXPECT_EQ(tree.read("again.bin"), all);
}

TEST_F(TextFilesTest, TextInputHandsOutPieces) {
    QByteArray big;
    for (int k = 0; big.size() < 300 * 1024; ++k) {
        big += "set line" + QByteArray::number(k) + " \x80\r\n";
    }
    tree.file("big.cfg", big);
    std::string error;
    auto input = platform->OpenTextInput("C:\\big.cfg", error);
    ASSERT_TRUE(input) << error;
    std::string text;
    int pieces = 0;
    // The piece is cleared after each round because read() appends; otherwise the text would hold
    // earlier pieces twice.
    for (std::string piece; input->read(piece); piece.clear()) {
        ++pieces;
        // One Windows-1252 byte becomes at most three UTF-8 bytes, so 64 KiB of file can grow to
        // 192 KiB of text.
        EXPECT_LE(piece.size(), 3u * 64 * 1024);
        text += piece;
    }
    // At least 300 KiB in steps of at most 64 KiB takes five reads or more.
    EXPECT_GE(pieces, 5);
    EXPECT_FALSE(input->failed());
    std::string chunk;
    EXPECT_FALSE(input->read(chunk));  // the end stays the end
    std::string expected;
    // Decoding the whole content at once gives the reference, so nothing may be lost or doubled
    // where two pieces meet.
    DecodeWindows1252(std::string_view(big.constData(), size_t(big.size())), expected);
    EXPECT_EQ(text, expected);
}

TEST_F(TextFilesTest, OpeningWhatIsNoFileFails) {
    tree.folder("afolder");
    for (const char* path :
         {"C:\\missing.cfg", "C:\\afolder", "C:\\no\\such\\file.cfg", "D:\\x.cfg", ""}) {
        std::string error;
        EXPECT_EQ(platform->OpenTextInput(path, error), nullptr) << path;
        EXPECT_FALSE(error.empty()) << path;
    }
}

TEST_F(TextFilesTest, ReplacesAFileWhole) {
    tree.file("cfg/server.cfg", "old content that is longer than the new one\r\n");
    QFile::setPermissions(tree.path("cfg/server.cfg"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    // The permissions are read back instead of reusing the flags set above, since the system can
    // report others as well, such as those of the current user.
    const auto permissions = QFile::permissions(tree.path("cfg/server.cfg"));
    std::string error;
    ASSERT_TRUE(platform->WriteTextFile("C:\\CFG\\SERVER.CFG", "new\r\n", error)) << error;
    EXPECT_EQ(tree.read("cfg/server.cfg"), QByteArray("new\r\n"));
    EXPECT_EQ(Entries("cfg"), QStringList{"server.cfg"});  // no temporary file left
    EXPECT_EQ(QFile::permissions(tree.path("cfg/server.cfg")), permissions);
}

TEST_F(TextFilesTest, AFailedWriteKeepsWhatWasThere) {
    tree.file("cfg/locked.cfg", "locked\r\n");
    QFile::setPermissions(tree.path("cfg/locked.cfg"), QFile::ReadOwner | QFile::ReadGroup);
    tree.folder("cfg/afolder.cfg");
    struct Case {
        const char* path;
        const char* reason;
    };
    // The second column is only a part of the expected message, so the wording around it may
    // change.
    const Case cases[] = {
        {"C:\\cfg\\locked.cfg", "read-only"},  // also for root, who could write it
        {"C:\\cfg\\afolder.cfg", "folder"},
        {"C:\\missing\\new.cfg", "folder does not exist"},
        {"D:\\new.cfg", "D:"},
        {"", "No path"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(platform->WriteTextFile(c.path, "new\r\n", error)) << c.path;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.path << ": " << error;
    }
    // A refused write must leave the old content, the folder and the list of entries as they were,
    // and must not create the missing parent folder.
    EXPECT_EQ(tree.read("cfg/locked.cfg"), QByteArray("locked\r\n"));
    EXPECT_TRUE(QFileInfo(tree.path("cfg/afolder.cfg")).isDir());
    EXPECT_EQ(Entries("cfg"), (QStringList{"afolder.cfg", "locked.cfg"}));
    EXPECT_FALSE(QFileInfo::exists(tree.path("missing")));
}

TEST_F(TextFilesTest, CopiesAFileOverAnother) {
    // The explicit length is needed because the first byte is zero. The twelve bytes are the
    // eleven written out and the closing zero of the literal.
    tree.file("src/a.lnb", QByteArray("\x00\x01 binary \xFF", 12));
    tree.file("dst/b.lnk", "older");
    tree.file("dst/locked.lnk", "locked");
    QFile::setPermissions(tree.path("dst/locked.lnk"), QFile::ReadOwner);
    std::string error;
    ASSERT_TRUE(platform->CopyFile("C:\\SRC\\A.LNB", "C:\\dst\\new.lnk", error)) << error;
    ASSERT_TRUE(platform->CopyFile("C:\\SRC\\A.LNB", "C:\\dst\\B.LNK", error)) << error;
    EXPECT_EQ(tree.read("dst/new.lnk"), QByteArray("\x00\x01 binary \xFF", 12));
    EXPECT_EQ(tree.read("dst/b.lnk"), QByteArray("\x00\x01 binary \xFF", 12));

    // A missing source, a missing target folder and a read-only target each fail, and none of them
    // may leave a partial file in dst.
    EXPECT_FALSE(platform->CopyFile("C:\\SRC\\missing", "C:\\dst\\c.lnk", error));
    EXPECT_FALSE(platform->CopyFile("C:\\SRC\\A.LNB", "C:\\nowhere\\c.lnk", error));
    EXPECT_FALSE(platform->CopyFile("C:\\SRC\\A.LNB", "C:\\dst\\locked.lnk", error));
    EXPECT_EQ(tree.read("dst/locked.lnk"), QByteArray("locked"));
    EXPECT_EQ(Entries("dst"), (QStringList{"b.lnk", "locked.lnk", "new.lnk"}));
}

}  // namespace
}  // namespace hv::host
