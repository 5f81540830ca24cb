/*
 * Fills a drive box and an indented folder list from the session and its platform, and hands the
 * user's choices back through SetDrive and SetDirPath. What the two widgets show follows the
 * session: on folderPickChanged the drive box selects the session's drive and the folder list is
 * rebuilt if the path has moved. Both register as observers in their constructors and sign off in
 * their destructors, so the session must outlive them. A refused pick ends in ShowPickError.
 */
#include "folder_pick.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <cctype>

#include "setting_binder.h"

namespace hv::ui {
namespace {

constexpr int kIndent = 8;

// Indents each folder by its depth below the drive's root.
class IndentDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Shifts a copy of the option to the right by 8 pixels per level, so the icon and text of a
    // folder at level 3 start 24 pixels further in.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem indented(option);
        indented.rect.adjust(index.data(DirectoryList::LevelRole).toInt() * kIndent, 0, 0, 0);
        QStyledItemDelegate::paint(painter, indented, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.rwidth() += index.data(DirectoryList::LevelRole).toInt() * kIndent;
        return size;
    }
};

std::string Joined(const std::string& folder, const std::string& name) {
    if (!folder.empty() && folder.back() == '\\') return folder + name;
    return folder + '\\' + name;
}

}  // namespace

void ShowPickError(Session& session, const std::string& error) {
    session.platform().MsgBox(error.empty() ? std::string("The folder cannot be read.") : error,
                              msg::Critical, "Halvorin Launcher");
}

// --- DriveList ---

DriveList::DriveList(Session& session, QWidget* parent) : QComboBox(parent), m_session(session) {
    setObjectName(QStringLiteral("Drive2"));
    setToolTip(QStringLiteral("The drive where Quake2 is to run this config"));
    refresh();
    m_session.addObserver(this);
    // activated fires for the user's picks only, so the setCurrentIndex calls in refresh() and
    // showDrive() do not come back as new choices.
    connect(this, &QComboBox::activated, this, [this](int index) { choose(itemText(index)); });
}

DriveList::~DriveList() { m_session.removeObserver(this); }

void DriveList::refresh() {
    const QString shown = currentText();
    clear();
    for (const std::string& drive : m_session.platform().Drives()) {
        addItem(SettingBinder::toQt(drive));
    }
    // Filling an empty combo box selects its first entry by itself. This puts the selection right:
    // the session's drive if it has one, otherwise the entry shown before the refill.
    if (!m_session.Drive().empty()) showDrive();
    else setCurrentIndex(findText(shown));
}

void DriveList::choose(const QString& drive) {
    std::string error;
    if (!m_session.SetDrive(SettingBinder::fromQt(drive), error)) ShowPickError(m_session, error);
    // Back to the session's drive when the pick was refused.
    showDrive();
}

void DriveList::showDrive() {
    // MatchFixedString ignores case, so a session drive c: finds the entry C:. A drive that is not
    // listed gives -1, which clears the selection.
    const int index = findText(SettingBinder::toQt(m_session.Drive()), Qt::MatchFixedString);
    if (index != currentIndex()) setCurrentIndex(index);
}

void DriveList::folderPickChanged() { showDrive(); }

void DriveList::showPopup() {
    refresh();
    QComboBox::showPopup();
}

// --- DirectoryList ---

DirectoryList::DirectoryList(Session& session, QWidget* parent)
    : QListWidget(parent), m_session(session) {
    setObjectName(QStringLiteral("Dir2"));
    setToolTip(QStringLiteral("The MOD or game directory to run"));
    setItemDelegate(new IndentDelegate(this));
    setUniformItemSizes(true);
    m_session.addObserver(this);
    connect(this, &QListWidget::itemDoubleClicked, this, &DirectoryList::open);
    rebuild();
}

DirectoryList::~DirectoryList() { m_session.removeObserver(this); }

void DirectoryList::open(QListWidgetItem* item) {
    if (!item) return;
    std::string error;
    // The path is copied out of the item before the call, since a change of path can lead to
    // rebuild(), whose clear() deletes the item.
    if (!m_session.SetDirPath(SettingBinder::fromQt(item->data(PathRole).toString()), error)) {
        ShowPickError(m_session, error);
    }
}

QListWidgetItem* DirectoryList::itemForPath(const QString& path) const {
    for (int i = 0; i < count(); ++i) {
        if (item(i)->data(PathRole).toString().compare(path, Qt::CaseInsensitive) == 0) {
            return item(i);
        }
    }
    return nullptr;
}

void DirectoryList::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        open(currentItem());
        return;
    }
    QListWidget::keyPressEvent(event);
}

void DirectoryList::folderPickChanged() {
    if (m_session.DirPath() != m_shown) rebuild();
}

void DirectoryList::rebuild() {
    clear();
    m_shown = m_session.DirPath();
    const std::string& path = m_shown;
    if (path.size() < 2 || path[1] != ':') return;

    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    auto add = [this](const QIcon& icon, const std::string& caption, const std::string& full,
                      int level) {
        auto* item = new QListWidgetItem(icon, SettingBinder::toQt(caption), this);
        item->setData(PathRole, SettingBinder::toQt(full));
        item->setData(LevelRole, level);
        return item;
    };

    // The open folders from the drive's root down to the current one.
    std::string root = path.substr(0, 2) + '\\';
    root[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(root[0])));
    QListWidgetItem* current = add(open, root, path.substr(0, 2) + '\\', 0);
    std::string full = path.substr(0, 2);
    int level = 0;
    size_t start = 3;
    while (start < path.size()) {
        size_t end = path.find('\\', start);
        if (end == std::string::npos) end = path.size();
        const std::string name = path.substr(start, end - start);
        // Doubled backslashes give empty names, which add neither a row nor a level.
        if (!name.empty()) {
            full += '\\' + name;
            current = add(open, name, full, ++level);
        }
        start = end + 1;
    }
    // Then the subfolders of the current folder, closed.
    for (const std::string& name : m_session.platform().SubFolders(path)) {
        add(closed, name, Joined(path, name), level + 1);
    }
    setCurrentItem(current);
    scrollToItem(current);
}

}  // namespace hv::ui
