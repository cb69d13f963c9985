#include "gui/exchange/folder_list.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QSettings>
#include <QTimer>

namespace zephra::gui {

QString folderWithSeparator(const QString& folder) {
    return folder.endsWith(QDir::separator()) ? folder : folder + QDir::separator();
}

FolderList::FolderList(QWidget* parent) : QTreeView(parent), model_(new QFileSystemModel(this)) {
    setObjectName("folderList");
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    model_->setRootPath(QDir::rootPath());
    setModel(model_);
    for (int column = 1; column < model_->columnCount(); ++column) {
        hideColumn(column);
    }
    header()->hide();
    setMinimumHeight(180);
    setMinimumWidth(320);
    // The folders are read in the background: keep the chosen one in sight as they arrive.
    connect(model_, &QFileSystemModel::directoryLoaded, this,
            [this] { scrollTo(currentIndex(), QAbstractItemView::PositionAtCenter); });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (!current.isValid()) {
                    return;
                }
                const QString path = model_->filePath(current);
                if (path != folder_) {
                    folder_ = path;
                    emit folderChanged(folder_);
                }
            });
    // The folder used last, by any of the exchange screens, is where the next one starts.
    connect(this, &FolderList::folderChanged, this, [](const QString& folder) {
        QSettings settings(QCoreApplication::organizationName(), settingsApplication);
        settings.setValue(lastFolderKey, folder);
    });
    const QString last = QSettings(QCoreApplication::organizationName(), settingsApplication)
                             .value(lastFolderKey)
                             .toString();
    setFolder(!last.isEmpty() && QDir(last).exists() ? last : QDir::homePath());
}

void FolderList::showEvent(QShowEvent* event) {
    QTreeView::showEvent(event);
    // Only a shown tree knows its rows' places: bring the chosen folder into sight.
    QTimer::singleShot(0, this,
                       [this] { scrollTo(currentIndex(), QAbstractItemView::PositionAtCenter); });
}

void FolderList::setFolder(const QString& path) {
    const QModelIndex index = model_->index(QDir(path).absolutePath());
    if (!index.isValid()) {
        return;
    }
    for (QModelIndex above = index.parent(); above.isValid(); above = above.parent()) {
        expand(above);
    }
    setCurrentIndex(index);
    scrollTo(index, QAbstractItemView::PositionAtCenter);
    // The current index can stay put when the same row is chosen again.
    if (folder_ != model_->filePath(index)) {
        folder_ = model_->filePath(index);
        emit folderChanged(folder_);
    }
}

} // namespace zephra::gui
