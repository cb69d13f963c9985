#pragma once

#include "gui/widgets/row_table_model.h"
#include "lib/snapshots/snapshots.h"

#include <QDialog>
#include <vector>

class QLabel;
class QPushButton;
class QTableView;

namespace zephra {
class Database;
}

namespace zephra::gui {

// The snapshots of the open database, the newest first.
class SnapshotListModel : public RowTableModel<SnapshotInfo> {
public:
    enum Column { Time, Action, Size, ColumnCount };

    explicit SnapshotListModel(QObject* parent = nullptr);

    // Shows these snapshots (oldest first, as listSnapshots gives them) newest first.
    void load(std::vector<SnapshotInfo> snapshots);

    // The cells also give the snapshot's file name as their tool tip.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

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
};

} // namespace zephra::gui
