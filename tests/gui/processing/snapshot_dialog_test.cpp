/*
 * Tests the snapshot list model, the snapshot dialog, and the snapshots the Tools screen takes
 * before its destructive actions and later restores. The fixture fills a temporary database with
 * settings, one fancier, two races and three clockings of the later race. `tools` builds a Tools
 * screen whose runDialog hook hands any snapshot dialog to a test callback instead of showing it,
 * then reports Accepted. Answers to confirmation questions are queued on the scripted messenger
 * before the click that asks them, and the requests it records are checked afterwards. The
 * snapshot library functions are called directly to take, list and spoil snapshot files.
 */
#include "gui/processing/snapshot_dialog.h"
#include "gui/processing/snapshot_list_model.h"
#include "gui/processing/tools_screen.h"
#include "gui/shell/messages.h"
#include "gui/shell/scripted_messenger.h"
#include "lib/masterdata/settings_row.h"
#include "lib/snapshots/snapshots.h"
#include "support/test_database.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <fstream>
#include <gtest/gtest.h>

using namespace zephra;
using namespace zephra::gui;

namespace {

// Two races, the latest with three clockings.
class SnapshotScreens : public ::testing::Test {
protected:
    test::TempDatabase t;
    ScriptedMessenger messages;
    // ID of the later race, Orleans, which owns all three clockings.
    int64_t race = 0;

    SnapshotScreens() {
        auto& db = t.db();
        masterdata::saveSettings(db, {"Club", "Season", "50", "0123", "0456", "2"});
        db.execute("INSERT INTO Fancier (name, Licence) VALUES ('Janssens', 'L-1')");
        db.execute("INSERT INTO Races (flight, racedate, Sort, old) VALUES "
                   "('Tours', '010524', '240501', 3)");
        db.execute("INSERT INTO Races (flight, racedate, Sort, old) VALUES "
                   "('Orleans', '010624', '240601', 3)");
        // Read right after the second insert, so `race` is Orleans and not Tours.
        race = db.lastInsertId();
        for (const char* ring : {"BE-1", "BE-2", "BE-3"}) {
            db.execute("INSERT INTO Clocks (vlucht, kategorie, ring, Liefhebber, snelheid) "
                       "VALUES (?, '1', ?, 1, 1500)",
                       race, ring);
        }
    }

    // The Tools screen, its snapshot list worked by `inDialog` when it opens.
    std::unique_ptr<ToolsScreen> tools(std::function<void(SnapshotDialog&)> inDialog) {
        auto screen = std::make_unique<ToolsScreen>(t.db());
        // Only a SnapshotDialog reaches the callback. Every dialog is reported Accepted, so the
        // screen carries on as if the operator had closed it normally.
        screen->hooks().runDialog = [inDialog](QDialog& dialog) {
            if (auto* snapshots = qobject_cast<SnapshotDialog*>(&dialog)) {
                inDialog(*snapshots);
            }
            return int(QDialog::Accepted);
        };
        return screen;
    }

    static void click(QWidget& parent, const QString& name) {
        auto* button = parent.findChild<QPushButton*>(name);
        // A failed ASSERT here only leaves this helper; the calling test goes on with its next
        // line.
        ASSERT_NE(button, nullptr) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Gives -1 when the query yields no value, so a missing result fails the comparison instead of
    // dereferencing an empty optional.
    int64_t count(const std::string& sql) { return t.db().queryInt(sql).value_or(-1); }
};

} // namespace

// Two snapshots are taken in order. The model lists the newest first, so row 0 is "remove-all",
// and row 1 joins the action and its argument with a space. The tester in Fatal mode checks the
// model's consistency on every load.
TEST_F(SnapshotScreens, ListShowsTimeActionAndSizeNewestFirst) {
    takeSnapshot(t.db(), "archive", "2");
    takeSnapshot(t.db(), "remove-all");
    SnapshotListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.load(listSnapshots(t.path()));
    ASSERT_EQ(model.rowCount(), 2);
    ASSERT_EQ(model.columnCount(), SnapshotListModel::ColumnCount);
    EXPECT_EQ(model.headerData(SnapshotListModel::Time, Qt::Horizontal).toString(), "Time");
    EXPECT_EQ(model.headerData(SnapshotListModel::Action, Qt::Horizontal).toString(), "Action");
    EXPECT_EQ(model.headerData(SnapshotListModel::Size, Qt::Horizontal).toString(), "Size");
    EXPECT_EQ(model.index(0, SnapshotListModel::Action).data().toString(), "remove-all");
    EXPECT_EQ(model.index(1, SnapshotListModel::Action).data().toString(), "archive 2");
    const auto newest = model.row(0);
    EXPECT_EQ(model.index(0, SnapshotListModel::Time).data().toString().toStdString(),
              newest.shownTime());
    // Sizes round up to whole kilobytes: 1025 bytes gives (1025 + 1023) / 1024 = 2 KB.
    EXPECT_EQ(model.index(0, SnapshotListModel::Size).data().toString(),
              QString("%1 KB").arg((newest.size + 1023) / 1024));
    // Loading an empty list must leave no rows.
    model.load({});
    EXPECT_EQ(model.rowCount(), 0);

    // The dialog adds the total against the budget.
    SnapshotDialog dialog(t.db());
    auto* total = dialog.findChild<QLabel*>("totalLabel");
    ASSERT_NE(total, nullptr);
    // The label must match exactly what snapshotTotalText builds from the listed snapshots, the
    // stored limits and the current database file size.
    EXPECT_EQ(total->text().toStdString(),
              snapshotTotalText(listSnapshots(t.path()), loadSnapshotLimits(t.db()),
                                std::filesystem::file_size(t.path())));
    EXPECT_TRUE(total->text().startsWith("2 snapshots, ")) << total->text().toStdString();
}

// The wrong race deleted, then found again with all its clockings through the list.
TEST_F(SnapshotScreens, DeletedRaceComesBackThroughTheToolsScreen) {
    bool inDialog = false;
    // Order of the story: the race is deleted with Yes, which writes a single "delete-race"
    // snapshot. The snapshots button then opens the dialog, and the callback checks the list and
    // restores the newest snapshot.
    auto screen = tools([&](SnapshotDialog& dialog) {
        inDialog = true;
        auto* grid = dialog.findChild<QTableView*>("snapshotGrid");
        ASSERT_NE(grid, nullptr);
        ASSERT_EQ(grid->model()->rowCount(), 1);
        EXPECT_EQ(grid->model()->index(0, SnapshotListModel::Action).data().toString(),
                  "delete-race Orleans_01-06-24");
        // The newest row is selected when the dialog opens, so Restore works without a click on
        // the grid.
        EXPECT_TRUE(grid->selectionModel()->isRowSelected(0, {}));
        // The bar keeps its place while hidden, so the dialog does not change size.
        auto* bar = dialog.findChild<QProgressBar*>("progressBar");
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->isHidden());
        EXPECT_TRUE(bar->sizePolicy().retainSizeWhenHidden());

        // "No" leaves the data as they are.
        click(dialog, "restoreButton");
        EXPECT_EQ(messages.requests().back().title, "Restore Snapshot");
        EXPECT_EQ(messages.requests().back().defaultAnswer, MessageAnswer::No);
        // Only Tours is left while the deleted race is still gone.
        EXPECT_EQ(count("SELECT count(*) FROM Races"), 1);
        EXPECT_FALSE(dialog.restored());

        messages.queue(MessageAnswer::Yes);
        // With Yes queued, the selected snapshot is put back.
        click(dialog, "restoreButton");
        EXPECT_TRUE(dialog.restored());
        EXPECT_TRUE(messages.lastText().startsWith("The database has been put back"))
            << messages.lastText().toStdString();
        // The bar ran to its end and is hidden again.
        EXPECT_TRUE(bar->isHidden());
        EXPECT_EQ(bar->value(), 100);
        // The state before the restore is listed too, on top.
        ASSERT_EQ(grid->model()->rowCount(), 2);
        EXPECT_TRUE(grid->model()
                        ->index(0, SnapshotListModel::Action)
                        .data()
                        .toString()
                        .startsWith("before-restore"));
    });
    auto* chooser = screen->findChild<QComboBox*>("raceChooser");
    // The chooser starts on the latest race, so Delete Race removes Orleans.
    ASSERT_EQ(chooser->currentData().toLongLong(), race);

    messages.queue(MessageAnswer::Yes);
    click(*screen, "deleteRaceButton");
    // All three clockings belonged to Orleans, so none remain.
    ASSERT_EQ(chooser->count(), 1);
    ASSERT_EQ(count("SELECT count(*) FROM Clocks"), 0);

    click(*screen, "snapshotsButton");
    ASSERT_TRUE(inDialog);
    // Once the dialog closes, the restored race is back with all its clockings. The screen reloads
    // its chooser and selects that race again, shown as flight, two spaces, and racedate in
    // brackets.
    EXPECT_EQ(count("SELECT count(*) FROM Clocks WHERE vlucht = " + std::to_string(race)), 3);
    ASSERT_EQ(chooser->count(), 2);
    EXPECT_EQ(chooser->currentText(), "Orleans  (010624)");
}

// After "Remove all race files" only the settings and the snapshots stay usable; a
// restore brings the races and every button back.
TEST_F(SnapshotScreens, RestoreAfterRemovingEverythingEnablesTheToolsAgain) {
    // The callback restores the selected row, which is the snapshot taken by "Remove all race
    // files".
    auto screen = tools([&](SnapshotDialog& dialog) {
        messages.queue(MessageAnswer::Yes);
        click(dialog, "restoreButton");
    });
    messages.queue(MessageAnswer::Yes);
    click(*screen, "removeAllRacesButton");
    ASSERT_EQ(count("SELECT count(*) FROM Races"), 0);
    // With no races, race actions are disabled but the snapshots button stays usable, or the data
    // could not be brought back.
    EXPECT_FALSE(screen->findChild<QPushButton*>("deleteRaceButton")->isEnabled());
    EXPECT_TRUE(screen->findChild<QPushButton*>("snapshotsButton")->isEnabled());

    click(*screen, "snapshotsButton");
    EXPECT_EQ(count("SELECT count(*) FROM Races"), 2);
    // After the restore, every action button is enabled again.
    for (int i = 0; i < ToolsScreen::ActionCount; ++i) {
        EXPECT_TRUE(screen
                        ->findChild<QPushButton*>(
                            ToolsScreen::buttonName(static_cast<ToolsScreen::Action>(i)))
                        ->isEnabled())
            << i;
    }
    EXPECT_TRUE(screen->findChild<QComboBox*>("raceChooser")->isEnabled());
}

// Without a snapshot the action does not run, and the operator is told why.
TEST_F(SnapshotScreens, DeleteRefusedWhenNoSnapshotCanBeWritten) {
    {
        // A plain file is written where the snapshot folder would go, so no snapshot can be stored
        // there.
        std::filesystem::create_directories(snapshotFolder(t.path()).parent_path());
        std::ofstream blocker(snapshotFolder(t.path()));
        blocker << "in the way";
    }
    auto screen = tools([](SnapshotDialog&) {});
    messages.queue(MessageAnswer::Yes);
    // The confirmation is answered Yes, yet the delete must stop because its snapshot could not be
    // written; both counts show the fixture untouched.
    click(*screen, "deleteRaceButton");
    EXPECT_TRUE(messages.lastText().startsWith("Nothing was changed"))
        << messages.lastText().toStdString();
    EXPECT_EQ(count("SELECT count(*) FROM Races"), 2);
    EXPECT_EQ(count("SELECT count(*) FROM Clocks"), 3);
}

// A snapshot spoilt after it was listed is refused with its reason; nothing changes.
TEST_F(SnapshotScreens, SpoiltSnapshotIsRefused) {
    // The snapshot is taken while the clockings exist. The clockings are then deleted so a
    // successful restore would show up in the count.
    const auto file = takeSnapshot(t.db(), "delete-race", std::to_string(race));
    t.db().execute("DELETE FROM Clocks");
    // The dialog lists the file before it is overwritten with text that is not a database.
    SnapshotDialog dialog(t.db());
    {
        std::ofstream spoil(file, std::ios::binary | std::ios::trunc);
        spoil << "no longer a database";
    }
    messages.queue(MessageAnswer::Yes);
    // `restore` is called directly, with Yes queued for its question.
    dialog.restore();
    EXPECT_FALSE(dialog.restored());
    EXPECT_NE(messages.lastText().indexOf("cannot be restored"), -1)
        << messages.lastText().toStdString();
    // Told under the dialog's title, once the bar is hidden again.
    EXPECT_EQ(messages.requests().back().title, "Restore Snapshot");
    EXPECT_TRUE(dialog.findChild<QProgressBar*>("progressBar")->isHidden());
    EXPECT_TRUE(dialog.findChild<QPushButton*>("cancelButton")->isEnabled());
    // Clocks stays empty and no before-restore snapshot is added, so the failed attempt changed
    // nothing.
    EXPECT_EQ(count("SELECT count(*) FROM Clocks"), 0);
    EXPECT_EQ(listSnapshots(t.path()).size(), 1u);
}
