// The folder pick of the "Quake II Settings" page: the drive list Drive2 and the directory
// list Dir2, in the manner of the classic drive and directory list boxes. Both show the
// session's pick and hand the user's choices to it.
#pragma once

#include <QComboBox>
#include <QListWidget>

#include "core/session.h"

namespace hv::ui {

// Tells the user why a drive or folder could not be picked.
void ShowPickError(Session& session, const std::string& error);

class DriveList : public QComboBox, public SessionObserver {
    Q_OBJECT
public:
    explicit DriveList(Session& session, QWidget* parent = nullptr);
    ~DriveList() override;

    // Fills the list with the platform's drives afresh.
    void refresh();
    // Picks a drive as the user does; a drive that cannot be read keeps the previous one.
    void choose(const QString& drive);

    void folderPickChanged() override;
    void showPopup() override;

private:
    void showDrive();
    Session& m_session;
};

class DirectoryList : public QListWidget, public SessionObserver {
    Q_OBJECT
public:
    static constexpr int PathRole = Qt::UserRole;
    static constexpr int LevelRole = Qt::UserRole + 1;

    explicit DirectoryList(Session& session, QWidget* parent = nullptr);
    ~DirectoryList() override;

    // Opens a listed folder as a double-click does: the session's path moves there.
    void open(QListWidgetItem* item);
    // The listed folder whose full path is path, nullptr when none.
    QListWidgetItem* itemForPath(const QString& path) const;

    void folderPickChanged() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void rebuild();
    Session& m_session;
    std::string m_shown;
};

}  // namespace hv::ui
