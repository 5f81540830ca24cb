// Web and mail addresses through the desktop, and the sound cues of the program folder.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QFile>
#include <QUrl>
#include <cstring>

#include "host/sound_cues.h"
#include "host_test_support.h"

namespace hv::host {
namespace {

// Takes the addresses the desktop would open.
class AddressCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

TEST(ShellOpen, HandsWebAndMailAddressesToTheDesktopOnly) {
    AddressCatcher catcher;
    for (const char* scheme : {"http", "https", "mailto", "file", "javascript"}) {
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &catcher, "open");
    }
    const auto platform = test::PlatformWith({});
    struct Case {
        const char* address;
        bool opened;
    };
    const Case cases[] = {
        {"http://www.example.org/halvorin/hvdocs.htm", true},
        {"https://www.example.org/halvorin", true},
        {"mailto:bugs@example.org", true},
        {"mailto:", false},
        {"http:///halvorin", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"/usr/bin/xterm", false},
        {"", false},
    };
    for (const Case& c : cases) {
        std::string error;
        catcher.urls.clear();
        EXPECT_EQ(platform->ShellOpen(c.address, error), c.opened) << c.address;
        EXPECT_EQ(catcher.urls.size(), c.opened ? 1 : 0) << c.address;
        if (c.opened) {
            EXPECT_EQ(catcher.urls.value(0).toString().toStdString(), c.address);
        } else {
            EXPECT_NE(error.find("cannot be opened"), std::string::npos) << c.address;
        }
    }
    for (const char* scheme : {"http", "https", "mailto", "file", "javascript"}) {
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
}

TEST(SoundCues, TheProgramFolderHoldsFiveDistinctWaves) {
    QList<QByteArray> seen;
    for (const char* cue : {"hv4a.wav", "rail.wav", "bfg.wav", "tab.wav", "button.wav"}) {
        QFile f(QStringLiteral(HV_PROGRAM_DIR "/") + QLatin1String(cue));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << cue;
        const QByteArray wave = f.readAll();
        ASSERT_GT(wave.size(), 44 + 200) << cue;
        EXPECT_EQ(wave.left(4), "RIFF") << cue;
        EXPECT_EQ(wave.mid(8, 8), "WAVEfmt ") << cue;
        EXPECT_EQ(wave.mid(20, 2), QByteArray("\x01\x00", 2)) << cue;  // PCM
        EXPECT_EQ(wave.mid(36, 4), "data") << cue;
        uint32_t riff = 0, data = 0;
        std::memcpy(&riff, wave.constData() + 4, 4);
        std::memcpy(&data, wave.constData() + 40, 4);
        EXPECT_EQ(riff, uint32_t(wave.size() - 8)) << cue;
        EXPECT_EQ(data, uint32_t(wave.size() - 44)) << cue;
        EXPECT_FALSE(seen.contains(wave)) << cue;
        seen << wave;
    }
}

// Each test says where the sound module is looked for; after it, the program's folder again.
class SoundModuleTest : public ::testing::Test {
protected:
    void TearDown() override { SoundCues::SetModuleFolder({}); }
};

TEST_F(SoundModuleTest, TheModuleBesideTheProgramPlaysWithOrWithoutASoundSystem) {
    // The count is whatever the host has (none on a machine without a sound server); playing
    // a cue, one after the other, or a missing one, returns at once either way.
    SoundCues::SetModuleFolder(QStringLiteral(HV_PROGRAM_DIR));
    const auto platform = test::PlatformWith({{'c', QStringLiteral(HV_PROGRAM_DIR)}});
    const int count = platform->WaveDeviceCount();
    EXPECT_GE(count, 0);
    platform->PlaySound("C:\\missing.wav");
    platform->PlaySound("Q:\\nowhere.wav");
    platform->PlaySound("C:\\tab.wav");

    SoundCues cues;
    ASSERT_TRUE(cues.available());
    EXPECT_EQ(cues.deviceCount(), count);
    for (const char* cue : {"tab.wav", "button.wav", "tab.wav"}) {
        cues.play(QStringLiteral(HV_PROGRAM_DIR "/") + QLatin1String(cue));
    }
    // The files are read in the background; the test ends only once they are.
    QDeadlineTimer deadline(30000);
    while (cues.loading() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_FALSE(cues.loading());
}

TEST_F(SoundModuleTest, WithoutTheModuleThereIsNoWaveOutputDevice) {
    test::TempTree tree;
    ASSERT_TRUE(tree.ok());
    tree.folder(QStringLiteral("empty"));
    // A file by the module's name that is no library (a broken copy, a wrong platform's).
#if defined(Q_OS_WIN)
    tree.file(QStringLiteral("broken/hvlaunch_sound.dll"), "not a library");
#else
    tree.file(QStringLiteral("broken/hvlaunch_sound.so"), "not a library");
#endif
    // The empty folder name is the program's folder: here the tests' own, which has none.
    for (const QString& folder : {tree.path(QStringLiteral("empty")),
                                  tree.path(QStringLiteral("broken")), QString()}) {
        SoundCues::SetModuleFolder(folder);
        const auto platform = test::PlatformWith({{'c', QStringLiteral(HV_PROGRAM_DIR)}});
        EXPECT_EQ(platform->WaveDeviceCount(), 0) << folder.toStdString();
        platform->PlaySound("C:\\tab.wav");
        platform->PlaySound("C:\\missing.wav");

        SoundCues cues;
        EXPECT_FALSE(cues.available()) << folder.toStdString();
        EXPECT_EQ(cues.deviceCount(), 0) << folder.toStdString();
        cues.play(QStringLiteral(HV_PROGRAM_DIR "/tab.wav"));
        EXPECT_FALSE(cues.loading()) << folder.toStdString();
    }
}

}  // namespace
}  // namespace hv::host

#include "shell_sound_test.moc"
