#include "gui/processing/snapshot_dialog.h"

#include "gui/processing/snapshot_list_model.h"
#include "gui/shell/actions.h"
#include "gui/shell/failure.h"
#include "gui/shell/messages.h"
#include "gui/shell/screen_support.h"
#include "lib/db/database.h"
#include "lib/snapshots/snapshots.h"
#include "lib/snapshots/undo.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace zephra::gui {

namespace {

constexpr const char* restoreTitle =
    QT_TRANSLATE_NOOP("zephra::gui::SnapshotDialog", "Restore Snapshot");

} // namespace

SnapshotDialog::SnapshotDialog(Database& db, QWidget* parent) : QDialog(parent), db_(db) {
    setObjectName("snapshotDialog");
    setWindowTitle(tr("Snapshots"));

    auto* where = new QLabel(tr("Taken before every action that removes data, in %1")
                                 .arg(QString::fromStdString(snapshotFolder(db_.path()).string())),
                             this);
    where->setObjectName("folderLabel");
    where->setWordWrap(true);

    model_ = new SnapshotListModel(this);
    snapshotGrid_ = new QTableView(this);
    snapshotGrid_->setObjectName("snapshotGrid");
    snapshotGrid_->setAccessibleName(tr("Snapshots"));
    setupListGrid(snapshotGrid_, model_);
    compactRows(snapshotGrid_);
    snapshotGrid_->horizontalHeader()->setStretchLastSection(false);
    snapshotGrid_->horizontalHeader()->setSectionResizeMode(SnapshotListModel::Action,
                                                            QHeaderView::Stretch);

    totalLabel_ = new QLabel(this);
    totalLabel_->setObjectName("totalLabel");

    restoreButton_ = new QPushButton(tr("Restore"), this);
    restoreButton_->setObjectName("restoreButton");
    restoreButton_->setToolTip(tr("Put the database back to the chosen snapshot"));
    exitButton_ = new QPushButton(tr("Exit"), this);
    exitButton_->setObjectName("cancelButton");
    exitButton_->setToolTip(tr("Close the snapshots"));

    // Its place is kept while it is hidden, so the dialog does not grow during a restore.
    progressBar_ = new QProgressBar(this);
    progressBar_->setObjectName("progressBar");
    progressBar_->setRange(0, 100);
    auto policy = progressBar_->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    progressBar_->setSizePolicy(policy);
    progressBar_->setVisible(false);
    connect(restoreButton_, &QPushButton::clicked, this, &SnapshotDialog::restore);
    connect(exitButton_, &QPushButton::clicked, this, &QDialog::reject);
    connect(snapshotGrid_, &QTableView::activated, this, &SnapshotDialog::restore);

    auto* buttons = buttonRow({restoreButton_, exitButton_});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(where);
    layout->addWidget(snapshotGrid_, 1);
    layout->addWidget(totalLabel_);
    layout->addWidget(progressBar_);
    layout->addLayout(buttons);
    resize(560, 380);

    reload();
}

void SnapshotDialog::reload() {
    auto snapshots = listSnapshots(db_.path());
    totalLabel_->setText(QString::fromStdString(
        snapshotTotalText(snapshots, loadSnapshotLimits(db_), databaseBytes(db_.path()))));
    model_->load(std::move(snapshots));
    snapshotGrid_->resizeColumnToContents(SnapshotListModel::Time);
    snapshotGrid_->resizeColumnToContents(SnapshotListModel::Size);
    const bool any = model_->rowCount() > 0;
    restoreButton_->setEnabled(any);
    if (any) {
        snapshotGrid_->selectRow(0);
    }
    snapshotGrid_->setFocus();
}

void SnapshotDialog::restore() {
    const auto selected = snapshotGrid_->selectionModel()->selectedRows();
    if (selected.isEmpty()) {
        return;
    }
    const SnapshotInfo chosen = model_->row(selected.front().row());
    const QString when = QString::fromStdString(chosen.shownTime());
    if (!askYesNo(this, tr(restoreTitle),
                  tr("Do you want to put the database back to the snapshot of %1 (%2) ?\n\n"
                     "(The data as they are now are kept as a snapshot first.)")
                      .arg(when, QString::fromStdString(chosen.shownAction())))) {
        return;
    }
    // A refusal is told under the dialog's own title, once the bar is gone.
    std::exception_ptr failure;
    runWithProgress(
        this, progressBar_,
        [&](const Progress& progress) {
            try {
                restoreSnapshotUndoably(db_, chosen.name, progress);
            } catch (const std::exception&) {
                failure = std::current_exception();
            }
        },
        exitButton_);
    showFailure(this, tr(restoreTitle), failure);
    if (!failure) {
        restored_ = true;
        showMessage(this, tr("The database has been put back to the snapshot of %1.").arg(when), {},
                    MessageIcon::Information);
    }
    reload();
}

} // namespace zephra::gui
