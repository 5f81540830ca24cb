// Geometry follows the window's layout in twips at 15 twips to the pixel; the pictures are
// the program's own artwork (artwork.h).
#include "splash_window.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLocale>
#include <QPaintEvent>
#include <QRegion>
#include <QScreen>
#include <QWindow>

#include "artwork.h"
#include "prerendered_art.h"
#include "core/app/splash.h"

namespace hv::ui {
namespace {

constexpr int Px(int twips) { return (twips + SplashWindow::kTwipsPerPixel / 2) /
                                     SplashWindow::kTwipsPerPixel; }
QRect TwipRect(int left, int top, int width, int height) {
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

QFont SplashFont(const QStringList& families, int pixelSize, bool bold, bool italic = false,
                 bool underline = false) {
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

const QStringList& TitleFamilies() {
    // Where the rounded face is missing, one as wide, so that the title wraps onto two lines
    // inside the oval as it does in its own face.
    static const QStringList f{QStringLiteral("Arial Rounded MT Bold"),
                               QStringLiteral("DejaVu Sans"), QStringLiteral("Verdana")};
    return f;
}
const QStringList& TahomaFamilies() {
    static const QStringList f{QStringLiteral("Tahoma"), QStringLiteral("Arial"),
                               QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")};
    return f;
}

QLabel* TextLabel(QWidget* parent, const char* name, const QString& text, const QRect& where,
                  const QFont& font, const QColor& colour, Qt::Alignment align = Qt::AlignLeft) {
    auto* label = new ArtLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setAlignment(align | Qt::AlignTop);
    label->setWordWrap(true);
    label->setGeometry(where);
    return label;
}

// The version in the user's own number format, whatever its decimal separator.
QString VersionLabel(const std::string& text) {
    return QString::fromStdString(text).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

// The credits of this program's authors.
constexpr const char* kCreditFirst = "The Launcher Team";
constexpr const char* kCreditSecond = "HV Crew";

}  // namespace

SplashWindow::SplashWindow(Session& session, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_session(session) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral("Halvorin Server Launcher"));
    setWindowIcon(ProgramIcon());
    setFixedSize(Px(static_cast<int>(kSplashWidthTwips)), Px(static_cast<int>(kSplashHeightTwips)));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);

    // Children stack in the order they are made: the background first, the texts last.
    // The pictures built with the program are painted as they are; without them each is drawn.
    const bool prerendered = UsePrerenderedArt();
    auto picture = [this, prerendered](int n, QPixmap (*draw)(), const QRect& where) {
        auto* label = new ArtLabel(this);
        label->setObjectName(QStringLiteral("Image%1").arg(n));
        if (!prerendered || !PrerenderedImage(label->objectName())) label->setPixmap(draw());
        label->setGeometry(where);
        m_images[n - 1] = label;
    };
    picture(4, BackgroundPicture, TwipRect(960, -840, 6750, 6750));
    picture(1, [] { return BannerPicture(1); }, TwipRect(960, 4320, 7020, 900));
    picture(2, [] { return BannerPicture(2); }, TwipRect(960, 4320, 7020, 900));
    picture(3, [] { return BannerPicture(3); }, TwipRect(1080, 4320, 7020, 900));

    const QFont title = SplashFont(TitleFamilies(), 32, true);
    const QString caption = QStringLiteral("Halvorin Server Launcher");
    TextLabel(this, "Label6", caption, TwipRect(640, 750, 6132, 1332), title,
              QColor(128, 128, 128), Qt::AlignHCenter);
    TextLabel(this, "Label5", caption, TwipRect(600, 720, 6132, 1332), title, QColor(40, 80, 255),
              Qt::AlignHCenter);
    const QFont small = SplashFont(TahomaFamilies(), 11, false);
    TextLabel(this, "Label7", QStringLiteral("Version"), TwipRect(5040, 1800, 732, 372), small,
              QColor(192, 192, 192));
    m_version = TextLabel(this, "VERS", QStringLiteral("Version"), TwipRect(5760, 1800, 732, 252),
                          small, QColor(192, 192, 192));
    TextLabel(this, "Label1", QStringLiteral("Designed and Programmed by:"),
              TwipRect(1560, 2400, 4572, 492), SplashFont(TahomaFamilies(), 18, true, true, true),
              QColor(224, 224, 224));
    const QFont credit = SplashFont(TahomaFamilies(), 21, true, true);
    const QColor blue(40, 80, 255);
    TextLabel(this, "Label2", QString::fromUtf8(kCreditFirst), TwipRect(1560, 3120, 4500, 420),
              credit, blue);
    TextLabel(this, "Label4", QStringLiteral(" and "), TwipRect(3360, 3480, 900, 420), credit,
              blue);
    TextLabel(this, "Label3", QString::fromUtf8(kCreditSecond), TwipRect(4440, 3720, 3000, 420),
              credit, blue);

    m_continue = new QPushButton(QStringLiteral("Continue"), this);
    m_continue->setObjectName(QStringLiteral("Command1"));
    m_continue->setFont(SplashFont(TahomaFamilies(), 11, false));
    m_continue->setGeometry(TwipRect(3840, 5280, 1455, 375));
    connect(m_continue, &QPushButton::clicked, this, &SplashWindow::Command1_Click);

    m_timer1.setInterval(2000);
    m_timer2.setInterval(15000);
    m_timer3.setInterval(1000);
    connect(&m_timer1, &QTimer::timeout, this, &SplashWindow::Timer1_Timer);
    connect(&m_timer2, &QTimer::timeout, this, &SplashWindow::Timer2_Timer);
    connect(&m_timer3, &QTimer::timeout, this, &SplashWindow::Timer3_Timer);

    // Centred on the screen it opens on.
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - rect().center());
    }
}

void SplashWindow::load() {
    // The oval: the ellipse inscribed in the window's outer rectangle, in whole pixels.
    const SplashRegion oval =
        SplashRegionSize(kSplashWidthTwips, kSplashHeightTwips, kTwipsPerPixel, kTwipsPerPixel);
    setMask(QRegion(0, 0, oval.width, oval.height, QRegion::Ellipse));
    m_continue->hide();
    m_version->setText(VersionLabel(VersionText('.')));
    // The cue starts the sound system, which takes longer than drawing the window: it waits
    // for the first frame, but not for ever.
    QTimer::singleShot(kFirstFrameWaitMs, this, &SplashWindow::finishLoad);

    m_timer1.start();
    m_timer2.start();
    m_timer3.start();
}

bool SplashWindow::waitForFirstFrame() {
    if (!m_loadFinished) {
        QEventLoop wait;
        connect(this, &SplashWindow::loadFinishedChanged, &wait, &QEventLoop::quit);
        QTimer::singleShot(kFirstFrameWaitMs, &wait, &QEventLoop::quit);
        wait.exec();
        finishLoad();
    }
    return m_frameShown;
}

void SplashWindow::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    // A paint of a window that is not on the screen is thrown away.
    if (m_framePainted || !windowHandle() || !windowHandle()->isExposed()) return;
    m_framePainted = true;
    // The backing store is flushed to the window right after this paint returns.
    QMetaObject::invokeMethod(this, &SplashWindow::frameHandedOver, Qt::QueuedConnection);
}

void SplashWindow::frameHandedOver() {
    // The window system has received the frame once it has answered a request after it.
    QGuiApplication::sync();
    m_frameShown = true;
    finishLoad();
}

void SplashWindow::finishLoad() {
    if (m_loadFinished) return;
    m_loadFinished = true;
    m_version->setText(VersionLabel(frmSplash_Form_Load(m_session, '.')));
    emit loadFinishedChanged();
}

void SplashWindow::Timer1_Timer() {
    if (const auto shown = hv::Timer1_Timer(m_session)) {
        m_images[0]->setVisible(shown->Image1);
        m_images[1]->setVisible(shown->Image2);
        m_images[2]->setVisible(shown->Image3);
        m_images[3]->setVisible(shown->Image4);
    }
}

void SplashWindow::Timer2_Timer() { finish(false); }

void SplashWindow::Timer3_Timer() { m_continue->setVisible(true); }

void SplashWindow::Command1_Click() { finish(true); }

void SplashWindow::finish(bool firstPage) {
    if (m_handedOver) return;
    m_handedOver = true;
    finishLoad();  // closed before its first frame: the load still runs in full
    m_timer1.stop();
    m_timer2.stop();
    m_timer3.stop();
    done(QDialog::Accepted);
    emit handOver();
    if (firstPage) frmSplash_Command1_Click(m_session);
    else hv::Timer2_Timer(m_session);
}

void SplashWindow::closeEvent(QCloseEvent* event) {
    // Closed some other way (the window manager): hand over as the timer does, so that the
    // main window never stays hidden with no window left to show it.
    finish(false);
    event->accept();
}

}  // namespace hv::ui
