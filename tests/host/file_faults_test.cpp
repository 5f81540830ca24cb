// Files that go wrong for real: a FIFO or a device in place of a file, a full disk, and a
// read-only folder, each through the platform and, where a user meets it, through the commands.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <functional>
#include <future>

#include "core/config_file/config_file.h"
#include "core/session.h"
#include "host_test_support.h"
#include "sandbox.h"

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

namespace hv::host {
namespace {

using test::TempTree;

// The host platform with the message boxes answered as a user who says Yes, recorded.
class AnsweringPlatform : public HostPlatform {
public:
    explicit AnsweringPlatform(const QString& driveC)
        : HostPlatform(Installation{}, {{'c', driveC}}, QDir::rootPath()) {}
    int MsgBox(const std::string& prompt, int, const std::string& title) override {
        messages.push_back(title + ": " + prompt);
        return msg::AnswerYes;
    }
    std::vector<std::string> messages;
};

QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

QByteArray Content(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

#ifndef Q_OS_WIN

// Runs what may open the FIFO; when it still waits after a while, a writer comes and goes so
// that it ends, and the test fails instead of hanging.
template <typename Result>
Result WithoutWaiting(const QString& fifo, std::function<Result()> act) {
    auto pending = std::async(std::launch::async, std::move(act));
    if (pending.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
        ADD_FAILURE() << "open() waits on the FIFO " << fifo.toStdString();
        const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
    }
    return pending.get();
}

bool IsFifo(const QString& path) {
    struct stat st{};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

TEST(FileFaults, AFifoIsNeitherReadNorReplacedNorCopied) {
    TempTree tree;
    ASSERT_TRUE(tree.ok());
    tree.file("cfg/server.cfg", "set maxclients 8\r\n");
    const QString fifo = tree.path("cfg/pipe.cfg");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    auto platform = test::PlatformOn(tree);

    std::string error;
    EXPECT_EQ(WithoutWaiting<std::unique_ptr<TextInput>>(
                  fifo, [&] { return platform->OpenTextInput("C:\\cfg\\pipe.cfg", error); }),
              nullptr);
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;

    error.clear();
    EXPECT_FALSE(platform->WriteTextFile("C:\\cfg\\pipe.cfg", "new\r\n", error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    error.clear();
    EXPECT_FALSE(WithoutWaiting<bool>(fifo, [&] {
        return platform->CopyFile("C:\\cfg\\pipe.cfg", "C:\\cfg\\copy.cfg", error);
    }));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    error.clear();
    EXPECT_FALSE(platform->CopyFile("C:\\cfg\\server.cfg", "C:\\cfg\\pipe.cfg", error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;

    EXPECT_TRUE(IsFifo(fifo));
    EXPECT_EQ(Entries(tree.path("cfg")), (QStringList{"pipe.cfg", "server.cfg"}));
}

TEST(FileFaults, ADeviceIsNeitherReadNorReplaced) {
    TempTree tree;
    ASSERT_TRUE(tree.ok());
    const QString device = tree.path("null.cfg");
    if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
        GTEST_SKIP() << "this user cannot make a device node";
    }
    auto platform = test::PlatformOn(tree);
    std::string error;
    EXPECT_EQ(platform->OpenTextInput("C:\\null.cfg", error), nullptr);
    EXPECT_FALSE(platform->WriteTextFile("C:\\null.cfg", "new\r\n", error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    struct stat st{};
    ASSERT_EQ(::lstat(QFile::encodeName(device).constData(), &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    EXPECT_FALSE(platform->ListsOrdinaryFile("C:\\null.cfg"));
}

// File > Open of a FIFO: the reader's own message, as for a file that does not exist.
TEST(FileFaults, OpeningAFifoIsNoSuchExistingFile) {
    TempTree tree;
    ASSERT_TRUE(tree.ok());
    const QString fifo = tree.path("pipe.cfg");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    AnsweringPlatform platform(tree.root());
    Session session(platform);
    EXPECT_FALSE(
        WithoutWaiting<bool>(fifo, [&] { return ReadConfigFile(session, "C:\\pipe.cfg"); }));
    EXPECT_EQ(platform.messages,
              std::vector<std::string>{
                  "Halvorin Launcher File Warning: There is no such existing file!"});
    EXPECT_EQ(session.Text(WindowId::frmMain, "FFile"), "NONE");
}

// A writable file in a folder that refuses new files: written in place.
TEST(FileFaults, AWritableFileInAReadOnlyFolderIsWrittenInPlace) {
    QString unused;
    if (!test::InSandbox(unused)) {
        QString why;
        if (!test::RunInSandbox(test::Sandbox::NoRootRights, {}, why)) {
            GTEST_SKIP() << why.toStdString();
        }
        return;
    }
    TempTree tree;
    ASSERT_TRUE(tree.ok());
    tree.file("ro/server.cfg", "old content, longer than the new one\r\n");
    tree.file("ro/copy.lnk", "old");
    tree.file("ro/locked.cfg", "locked\r\n");
    tree.file("src/a.lnb", "template");
    QFile::setPermissions(tree.path("ro/locked.cfg"), QFile::ReadOwner);
    const QString folder = tree.path("ro");
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    auto platform = test::PlatformOn(tree);

    std::string error;
    EXPECT_TRUE(platform->WriteTextFile("C:\\ro\\server.cfg", "new\r\n", error)) << error;
    EXPECT_EQ(Content(tree.path("ro/server.cfg")), QByteArray("new\r\n"));
    EXPECT_TRUE(platform->CopyFile("C:\\src\\a.lnb", "C:\\ro\\copy.lnk", error)) << error;
    EXPECT_EQ(Content(tree.path("ro/copy.lnk")), QByteArray("template"));

    // A new file needs the folder, and a read-only file stays refused.
    EXPECT_FALSE(platform->WriteTextFile("C:\\ro\\new.cfg", "new\r\n", error));
    EXPECT_FALSE(platform->WriteTextFile("C:\\ro\\locked.cfg", "new\r\n", error));
    EXPECT_EQ(Content(tree.path("ro/locked.cfg")), QByteArray("locked\r\n"));
    EXPECT_EQ(Entries(folder), (QStringList{"copy.lnk", "locked.cfg", "server.cfg"}));
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Fills the file system of the folder up to its last byte.
void FillUp(const QString& folder) {
    QFile filler(folder + QStringLiteral("/filler"));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) {
    }
    for (const char one = 'f'; filler.write(&one, 1) == 1;) {
    }
}

// A save on a full disk fails: the old file keeps its content, no temporary file is left, the
// command says so and the work does not count as saved.
TEST(FileFaults, AFullDiskFailsTheSaveAndKeepsTheOldFile) {
    QString disk;
    if (!test::InSandbox(disk)) {
        TempTree tree;
        ASSERT_TRUE(tree.ok());
        QString why;
        if (!test::RunInSandbox(test::Sandbox::SmallDisk, tree.folder("disk"), why)) {
            GTEST_SKIP() << why.toStdString();
        }
        return;
    }
    ASSERT_FALSE(disk.isEmpty());
    const QByteArray old = "// the old file\r\nset maxclients 8\r\n";
    const auto make = [&](const QString& name, const QByteArray& content) {
        QFile f(disk + QLatin1Char('/') + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(content), content.size());
    };
    make(QStringLiteral("server.cfg"), old);
    // Smaller than Qt's write buffer: the lack of space shows only when the buffer is flushed.
    make(QStringLiteral("big.bin"), QByteArray(6000, 'b'));
    ASSERT_TRUE(QDir(disk).mkdir(QStringLiteral("ro")));
    make(QStringLiteral("ro/server.cfg"), old);
    QFile::setPermissions(disk + QStringLiteral("/ro"), QFile::ReadOwner | QFile::ExeOwner);
    FillUp(disk);
    const QStringList before = Entries(disk);

    AnsweringPlatform platform(disk);
    std::string error;
    EXPECT_FALSE(platform.WriteTextFile("C:\\server.cfg", std::string(6000, 'n'), error));
    EXPECT_FALSE(error.empty());
    error.clear();
    EXPECT_FALSE(platform.CopyFile("C:\\big.bin", "C:\\server.cfg", error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Content(disk + QStringLiteral("/server.cfg")), old);
    // In place, the file was emptied for the write: its old content is put back.
    error.clear();
    EXPECT_FALSE(platform.WriteTextFile("C:\\ro\\server.cfg", std::string(6000, 'n'), error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(error.find("could not be put back"), std::string::npos) << error;
    EXPECT_EQ(Content(disk + QStringLiteral("/ro/server.cfg")), old);

    // File > Save over the old file: the question, then the failure.
    Session session(platform);
    session.Assign(WindowId::frmMain, "FFile", "C:\\server.cfg");
    mnuFileSave_Click(session);
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[0], "Configuration File Exists Warning: Replace File ?");
    EXPECT_EQ(platform.messages[1].rfind("Halvorin Launcher File Warning: The configuration file "
                                         "C:\\server.cfg could not be written",
                                         0),
              0u)
        << platform.messages[1];
    EXPECT_EQ(session.ConfigSaved, 0);
    EXPECT_EQ(Content(disk + QStringLiteral("/server.cfg")), old);
    EXPECT_EQ(Entries(disk), before);
}

#endif

}  // namespace
}  // namespace hv::host
