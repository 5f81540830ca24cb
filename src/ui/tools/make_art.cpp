// Draws the splash window's pictures and texts as the window itself draws them and writes
// them as a C++ source of premultiplied ARGB pixels, built into the program.
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTextStream>
#include <cstdio>

#include "core/platform.h"
#include "core/session.h"
#include "ui/artwork.h"
#include "ui/splash_window.h"

namespace {

// The splash window needs a session; nothing of the outside world is asked for here.
class NoPlatform : public hv::Platform {
public:
    // Answered at once with no box on screen, so a build that runs this tool never waits for a
    // user.
    int MsgBox(const std::string&, int, const std::string&) override { return hv::msg::AnswerOk; }
    hv::FileDialogResult ShowFileDialog(const hv::FileDialogRequest&) override { return {true, {}}; }
    bool ListsOrdinaryFile(const std::string&) override { return false; }
    bool CopyFile(const std::string&, const std::string&, std::string&) override { return false; }
    // A null stream stands for a file that did not open; the error text is left as the caller
    // passed it.
    std::unique_ptr<hv::TextInput> OpenTextInput(const std::string&, std::string&) override {
        return nullptr;
    }
    bool WriteTextFile(const std::string&, std::string_view, std::string&) override { return false; }
    bool ChangeDirectory(const std::string&, std::string&) override { return false; }
    bool StartProcess(const hv::CommandLine&, std::string&) override { return false; }
    bool ShellOpen(const std::string&, std::string&) override { return false; }
    int WaveDeviceCount() override { return 0; }
    void PlaySound(const std::string&) override {}
    std::string ExecutablePath() override { return {}; }
    int PlatformId() override { return 2; }
    std::vector<std::string> Drives() override { return {}; }
    bool DriveCurrentFolder(const std::string&, std::string&, std::string&) override { return false; }
    bool ResolveFolder(const std::string&, std::string&, std::string&) override { return false; }
    std::vector<std::string> SubFolders(const std::string&) override { return {}; }
};

// The key is the label's object name for Image1 to Image4, and the name, a colon and the text for
// a text label, as in "Label7:Version".
struct Picture {
    QString key;
    QImage image;
};

// The fixed format makes each pixel one 32-bit 0xAARRGGBB value, which the writing loop in main
// relies on when it reads scan lines as quint32.
QImage Premultiplied(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A new QImage holds undefined pixels, hence the transparent fill. The empty render flags leave
// out the window background, so the splash window's black does not get into the picture behind the
// text.
QImage RenderLabel(QLabel& label) {
    QImage image(label.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    label.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// Quotes the text as a C++ literal, with a backslash before each quote or backslash: a"b comes out
// as "a\"b".
QString CString(const QString& text) {
    QString out = QStringLiteral("\"");
    for (char c : text.toUtf8()) {
        if (c == '"' || c == '\\') out += QLatin1Char('\\');
        out += QLatin1Char(c);
    }
    return out + QLatin1Char('"');
}

}  // namespace

// Exits with 2 on a wrong argument count and 1 when the output cannot be opened.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: hv_make_art OUTPUT.cpp\n");
        return 2;
    }
    NoPlatform platform;
    hv::Session session(platform);
    // Constructing the window is enough to give the labels their fonts, colours and sizes; load()
    // is not called, so no timer starts. The window keeps a reference to the session, which must
    // therefore be declared before it.
    hv::ui::SplashWindow splash(session);

    std::vector<Picture> pictures;
    // Taken from the drawing functions, not from the window's labels, which may have been left
    // without a pixmap.
    for (int n = 1; n <= 3; ++n) {
        pictures.push_back({QStringLiteral("Image%1").arg(n), Premultiplied(hv::ui::BannerPicture(n))});
    }
    pictures.push_back({QStringLiteral("Image4"), Premultiplied(hv::ui::BackgroundPicture())});
    for (QLabel* label : splash.findChildren<QLabel*>()) {
        const QString name = label->objectName();
        // The Image labels are already in the list from above.
        if (name.startsWith(QLatin1String("Image")) || label->text().isEmpty()) continue;
        // The version as the window writes it, with either decimal separator.
        const QStringList texts = name == QLatin1String("VERS")
                                      ? QStringList{QStringLiteral("3.11"), QStringLiteral("3,11")}
                                      : QStringList{label->text()};
        // The version label yields two entries, "VERS:3.11" and "VERS:3,11", both of the label's
        // fixed size.
        for (const QString& text : texts) {
            label->setText(text);
            pictures.push_back({name + QLatin1Char(':') + text, RenderLabel(*label)});
        }
    }

    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "hv_make_art: cannot write %s\n", argv[1]);
        return 1;
    }
    QTextStream out(&file);
    out << "// Made by hv_make_art when the program is built: the splash window's pictures.\n"
           "#include \"ui/prerendered_art.h\"\n\nnamespace {\n\n";
    for (size_t i = 0; i < pictures.size(); ++i) {
        const QImage& image = pictures[i].image;
        out << "const std::uint32_t kPixels" << i << "[] = {";
        // Counts on across scan lines, so the source breaks after every eighth pixel whatever the
        // width: at 10 pixels wide, the second line holds the last two of row 0 and the first six
        // of row 1.
        int column = 0;
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const quint32*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                out << (column++ % 8 == 0 ? "\n    " : " ") << "0x"
                    << QString::number(row[x], 16) << "u,";
            }
        }
        out << "\n};\n";
    }
    out << "\nconst hv::ui::PrerenderedPicture kPictures[] = {\n";
    // The same index ties each entry to its kPixels array. The arrays are flat, so the width is
    // needed to find a pixel: (x, y) is at y * width + x.
    for (size_t i = 0; i < pictures.size(); ++i) {
        out << "    {" << CString(pictures[i].key) << ", " << pictures[i].image.width() << ", "
            << pictures[i].image.height() << ", kPixels" << i << "},\n";
    }
    out << "};\n\n}  // namespace\n\nnamespace hv::ui {\n"
           "std::span<const PrerenderedPicture> BuiltArt() { return kPictures; }\n"
           "}  // namespace hv::ui\n";
    return out.status() == QTextStream::Ok && file.flush() ? 0 : 1;
}
