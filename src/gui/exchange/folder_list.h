#pragma once

#include <QTreeView>

class QFileSystemModel;

namespace zephra::gui {

// The folder list of the exchange screens: folders only, starting in the folder used
// last, else the user's home folder (there are no drives to choose on this platform).
class FolderList : public QTreeView {
    Q_OBJECT
public:
    explicit FolderList(QWidget* parent = nullptr);

    QString folder() const { return folder_; }
    void setFolder(const QString& path);

    // Where the folder used last is kept in the user's settings.
    static constexpr const char* settingsApplication = "KOLT";
    static constexpr const char* lastFolderKey = "Folders/Last";

signals:
    void folderChanged(const QString& folder);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QFileSystemModel* model_;
    QString folder_;
};

// A folder as the screens show it: always ending in the separator.
QString folderWithSeparator(const QString& folder);

} // namespace zephra::gui
