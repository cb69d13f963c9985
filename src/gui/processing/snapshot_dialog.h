#pragma once

#include "lib/db/database_fwd.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class QTableView;

namespace zephra::gui {

class SnapshotListModel;

// "Snapshots…" of the Tools screen: the automatic snapshots taken before destructive
// actions, and "Restore" to put the database back to the chosen one.
class SnapshotDialog : public QDialog {
    Q_OBJECT
public:
    SnapshotDialog(Database& db, QWidget* parent = nullptr);

    // "Restore": asks first, then restores the chosen snapshot; the state before is
    // kept as a snapshot of its own.
    void restore();
    // True once a restore has replaced the data, so the screens behind read them anew.
    bool restored() const { return restored_; }

private:
    void reload();

    Database& db_;
    bool restored_ = false;
    SnapshotListModel* model_ = nullptr;
    QTableView* snapshotGrid_ = nullptr;
    QLabel* totalLabel_ = nullptr; // the total against the budget
    QPushButton* restoreButton_ = nullptr;
    QPushButton* exitButton_ = nullptr;
    QProgressBar* progressBar_ = nullptr; // shown while a restore runs
};

} // namespace zephra::gui
