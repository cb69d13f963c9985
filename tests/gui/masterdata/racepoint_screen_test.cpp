/*
 * Tests RacepointScreen and the RacepointDialog it opens over a temporary database, plus a check
 * of the list models under QAbstractItemModelTester. The screen tests cover the buttons, adding,
 * renaming, deleting with its questions and refusals, and coordinates. The fixture's open() builds
 * and shows the screen, and names() and selected() read the grid's first column and its current
 * cell. typeInDialog types into the visible dialog's name box, presses a key and settles, so a
 * closed dialog is gone. Tests seed the database before open(), and a ScriptedMessenger records
 * the questions and hands out the answers queued before each click.
 */
#include "gui/masterdata/distance_model.h"
#include "gui/masterdata/masterdata_lists.h"
#include "gui/masterdata/racepoint_dialog.h"
#include "gui/masterdata/racepoint_screen.h"
#include "gui/shell/messages.h"
#include "gui/shell/scripted_messenger.h"
#include "lib/masterdata/distances.h"
#include "lib/masterdata/racepoints.h"
#include "screens_support.h"
#include "support/test_database.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>

using namespace zephra;
using namespace zephra::gui;
using zephra::test::child;
using zephra::test::click;

namespace {

class RacepointScreenTest : public ::testing::Test {
protected:
    void open() {
        screen = std::make_unique<RacepointScreen>(t.db());
        screen->show();
        grid = child<QTableView>(*screen, "racepointGrid");
    }
    // Racepoint names in grid order, taken from the first column only.
    QStringList names() const {
        QStringList out;
        for (int r = 0; r < grid->model()->rowCount(); ++r) {
            out << grid->model()->index(r, 0).data().toString();
        }
        return out;
    }
    // Text of the current cell. With no current index, the invalid QVariant gives an empty string.
    QString selected() const { return grid->currentIndex().data().toString(); }
    // Types into the open racepoint dialog and presses a key.
    void typeInDialog(const QString& text, Qt::Key key, bool clearFirst = false) {
        auto* dialog = test::openDialog<RacepointDialog>(*screen);
        // A failed ASSERT here returns only from this helper; the calling test goes on but is
        // marked failed.
        ASSERT_NE(dialog, nullptr);
        auto* edit = child<QLineEdit>(*dialog, "nameBox");
        // When editing, the box already holds the stored name and typing appends, so a rename
        // clears it first.
        if (clearFirst) {
            edit->clear();
        }
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, key);
        // Enter or Escape may close the dialog, and settling lets it go so openDialog no longer
        // finds it.
        test::settle();
    }

    test::TempDatabase t;
    std::unique_ptr<RacepointScreen> screen;
    QTableView* grid = nullptr;
};

} // namespace

TEST_F(RacepointScreenTest, ButtonsAndAnEmptyList) {
    open();
    const std::pair<const char*, const char*> buttons[] = {{"exitButton", "Exit"},
                                                           {"newButton", "New"},
                                                           {"editButton", "Edit"},
                                                           {"deleteButton", "Delete"}};
    for (const auto& [name, caption] : buttons) {
        EXPECT_EQ(child<QPushButton>(*screen, name)->text(), caption);
    }
    // The list has a single named column heading.
    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), "Racepoint");
    // Sized before it was shown, the grid still shows its header and 17 whole rows.
    EXPECT_EQ(grid->height(), grid->horizontalHeader()->height() +
                                  17 * grid->verticalHeader()->defaultSectionSize() +
                                  2 * grid->frameWidth());
    // An empty grid has no current row for Edit or Delete.
    EXPECT_FALSE(child<QPushButton>(*screen, "editButton")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(*screen, "deleteButton")->isEnabled());
}

TEST_F(RacepointScreenTest, NewNameTrimmedAndSelected) {
    masterdata::saveRacepoint(t.db(), 0, "Bourges");
    open();
    click(*screen, "newButton");
    // The padding spaces are trimmed before saving, and the new name joins the list in name order,
    // ahead of the older Bourges.
    typeInDialog("  Arras  ", Qt::Key_Return);
    EXPECT_EQ(names(), (QStringList{"Arras", "Bourges"}));
    EXPECT_EQ(selected(), "Arras");
    // ORDER BY ID DESC picks the row just added, which holds the trimmed name.
    EXPECT_EQ(*t.db().queryText("SELECT Racepoint FROM Racepoints ORDER BY ID DESC"), "Arras");
}

TEST_F(RacepointScreenTest, EscapeAndABlankNameChangeNothing) {
    masterdata::saveRacepoint(t.db(), 0, "Bourges");
    open();
    click(*screen, "newButton");
    // Enter on a name made only of blanks saves nothing and leaves the dialog open.
    typeInDialog("   ", Qt::Key_Return);
    ASSERT_NE(test::openDialog<RacepointDialog>(*screen), nullptr) << "Enter on a blank name";
    // Escape closes the dialog without saving the typed Arras.
    typeInDialog("Arras", Qt::Key_Escape);
    EXPECT_EQ(test::openDialog<RacepointDialog>(*screen), nullptr);
    EXPECT_EQ(names(), QStringList{"Bourges"});
    EXPECT_EQ(*t.db().queryInt("SELECT count(*) FROM Racepoints"), 1);
}

TEST_F(RacepointScreenTest, EditShowsTheNameAndKeepsTheId) {
    const int64_t id = masterdata::saveRacepoint(t.db(), 0, "Orleans");
    // This distance is keyed on the racepoint's id, so it is still found after the rename only if
    // the id is kept.
    masterdata::storeDistance(t.db(), id, 500000, 1);
    open();
    click(*screen, "editButton");
    auto* dialog = test::openDialog<RacepointDialog>(*screen);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(child<QLineEdit>(*dialog, "nameBox")->text(), "Orleans");
    // Key_Enter, the keypad key, accepts the dialog just as Return does in the other tests.
    typeInDialog("Orleans-Saran", Qt::Key_Enter, true);
    EXPECT_EQ(names(), QStringList{"Orleans-Saran"});
    EXPECT_EQ(*t.db().queryInt("SELECT ID FROM Racepoints"), id);
    EXPECT_EQ(masterdata::storedDistance(t.db(), 1, id), 500000);
}

TEST_F(RacepointScreenTest, DeleteAsksFirstAndTakesTheDistancesAlong) {
    const int64_t arras = masterdata::saveRacepoint(t.db(), 0, "Arras");
    masterdata::saveRacepoint(t.db(), 0, "Bourges");
    masterdata::saveRacepoint(t.db(), 0, "Chartres");
    masterdata::storeDistance(t.db(), arras, 100000, 1);
    open();
    ScriptedMessenger messages;
    // "No" is the default answer: nothing goes.
    click(*screen, "deleteButton");
    ASSERT_EQ(messages.requests().size(), 1u);
    const auto& question = messages.requests()[0];
    EXPECT_EQ(question.title, "Delete Racepoint");
    // The question names the racepoint in the first row, Arras, and counts the distances stored
    // with it.
    EXPECT_EQ(question.text,
              "Remove the racepoint [Arras] from the database ?\n1 loft distance goes with it.");
    EXPECT_EQ(question.buttons, MessageButtons::YesNo);
    EXPECT_EQ(question.defaultAnswer, MessageAnswer::No);
    EXPECT_EQ(question.icon, MessageIcon::Question);
    EXPECT_EQ(names().size(), 3);

    messages.queue(MessageAnswer::Yes);
    click(*screen, "deleteButton");
    // Yes removes Arras and its one distance, and the new first row becomes current.
    EXPECT_EQ(names(), (QStringList{"Bourges", "Chartres"}));
    EXPECT_EQ(selected(), "Bourges") << "the new first row";
    EXPECT_EQ(*t.db().queryInt("SELECT count(*) FROM Distance"), 0);

    // The last row: the one before it is selected.
    grid->setCurrentIndex(grid->model()->index(1, 0));
    messages.queue(MessageAnswer::Yes);
    click(*screen, "deleteButton");
    EXPECT_EQ(selected(), "Bourges");
    // Each click produced exactly one question; no error message followed either delete.
    EXPECT_EQ(messages.requests().size(), 3u);
}

TEST_F(RacepointScreenTest, RacepointThatARaceUsesIsRefusedWithoutAQuestion) {
    const int64_t arras = masterdata::saveRacepoint(t.db(), 0, "Arras");
    masterdata::storeDistance(t.db(), arras, 100000, 1);
    // Adds a race row pointing at Arras, with flight 'Arras' and race date 010624.
    t.db().execute("INSERT INTO Races (Racepoint, flight, racedate) VALUES (?, 'Arras', '010624')",
                   arras);
    open();
    ScriptedMessenger messages;
    messages.queue(MessageAnswer::Yes);
    // Yes is queued, yet the only message is the refusal, so no question is asked.
    click(*screen, "deleteButton");
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.requests()[0].icon, MessageIcon::Exclamation);
    // The refusal lists the race that uses the racepoint: its flight, two spaces, then its date in
    // brackets.
    EXPECT_TRUE(messages.requests()[0].text.contains("Arras  (010624)"))
        << messages.lastText().toStdString();
    EXPECT_EQ(names(), QStringList{"Arras"});
    // The racepoint and its distance both stay.
    EXPECT_EQ(*t.db().queryInt("SELECT count(*) FROM Distance"), 1);
}

TEST_F(RacepointScreenTest, RefusedDeleteIsReported) {
    masterdata::saveRacepoint(t.db(), 0, "Arras");
    // The trigger makes every delete on Racepoints abort, so the delete fails after the answer
    // Yes.
    t.db().execute("CREATE TRIGGER keep BEFORE DELETE ON Racepoints BEGIN "
                   "SELECT RAISE(ABORT, 'refused'); END");
    open();
    ScriptedMessenger messages;
    messages.queue(MessageAnswer::Yes);
    click(*screen, "deleteButton");
    // First comes the question, then the report of the failure, and the name stays in the list.
    ASSERT_EQ(messages.requests().size(), 2u);
    EXPECT_EQ(messages.requests()[1].title, "Racepoints");
    EXPECT_EQ(messages.requests()[1].text, "The racepoint [Arras] cannot be removed !");
    EXPECT_EQ(messages.requests()[1].icon, MessageIcon::Exclamation);
    EXPECT_EQ(names(), QStringList{"Arras"});
}

TEST(MasterDataModels, PassTheModelTester) {
    test::TempDatabase t;
    racepointList::Model racepoints(racepointList::columns());
    // Each model gets a tester that checks Qt's model rules on every change and fails the test at
    // once on a breach.
    QAbstractItemModelTester racepointTester(&racepoints,
                                             QAbstractItemModelTester::FailureReportingMode::Fatal);
    racepoints.setRows({{1, "Arras"}, {2, "Bourges"}});
    // Clearing down to no rows is one of the changes the tester watches.
    racepoints.setRows({});

    fancierNameList::Model fanciers(fancierNameList::columns());
    QAbstractItemModelTester fancierTester(&fanciers,
                                           QAbstractItemModelTester::FailureReportingMode::Fatal);
    fanciers.setRows({{1, "Aerts", "A1"}, {2, "Bosmans", "B2"}});

    raceList::Model races(raceList::columns());
    QAbstractItemModelTester raceTester(&races,
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
    masterdata::Race race;
    race.id = 1;
    race.flight = "Arras";
    race.raceDate = "150624";
    // The same race is added twice, and the duplicate rows must still satisfy the tester.
    races.setRows({race, race});
    EXPECT_EQ(races.index(0, raceList::RaceDate).data().toString(), "150624");
    // The headings are given in column order, one per column up to raceList::ColumnCount.
    const char* headers[] = {"Racepoint", "Bask Date", "Race Date", "Race Time"};
    for (int c = 0; c < raceList::ColumnCount; ++c) {
        EXPECT_EQ(races.headerData(c, Qt::Horizontal).toString(), headers[c]);
    }

    DistanceModel distances;
    QAbstractItemModelTester distanceTester(&distances,
                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
    // A row with no distance (std::nullopt) sits beside a row that has one.
    distances.setDistanceRows({{1, "Arras", 100}, {2, "Bourges", std::nullopt}});
    // showDistances names only racepoint 2, yet row 0 turns blank though it held 100 before, while
    // row 1 shows 250. So the call replaces the value of every row, not just the rows it names.
    distances.showDistances({{2, "Bourges", 250}});
    EXPECT_EQ(distances.cellText(0), "");
    EXPECT_EQ(distances.cellText(1), "250");
    // A value set as text reads back through the Distance column.
    distances.setCellText(0, "12");
    EXPECT_EQ(distances.index(0, DistanceModel::Distance).data().toString(), "12");
}

TEST_F(RacepointScreenTest, CoordinatesSavedWithTheNameAndRefusedWhenUnreadable) {
    open();
    ScriptedMessenger messages;
    click(*screen, "newButton");
    auto* dialog = test::openDialog<RacepointDialog>(*screen);
    ASSERT_NE(dialog, nullptr);
    QTest::keyClicks(child<QLineEdit>(*dialog, "nameBox"), "Quievrain");
    // The latitude 50 24 0 N is readable, but the same text ending in N is refused in the
    // longitude box, under the title Longitude.
    QTest::keyClicks(child<QLineEdit>(*dialog, "latitudeBox"), "50 24 0 N");
    auto* longitude = child<QLineEdit>(*dialog, "longitudeBox");
    QTest::keyClicks(longitude, "50 24 0 N");
    QTest::keyClick(longitude, Qt::Key_Return);
    test::settle();
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.requests()[0].title, "Longitude");
    // The refusal keeps the dialog open with focus in the longitude box, and nothing is written.
    EXPECT_EQ(test::openDialog<RacepointDialog>(*screen), dialog) << "the dialog stays";
    EXPECT_EQ(dialog->focusWidget(), longitude);
    EXPECT_EQ(*t.db().queryInt("SELECT count(*) FROM Racepoints"), 0);

    longitude->clear();
    // Degrees, minutes and seconds: 3 + 40/60 + 48/3600 = 3.68, and the latitude 50 24 0 gives 50
    // + 24/60 = 50.4.
    QTest::keyClicks(longitude, "3°40'48\"E");
    QTest::keyClick(longitude, Qt::Key_Return);
    test::settle();
    EXPECT_EQ(test::openDialog<RacepointDialog>(*screen), nullptr);
    const int64_t id = *t.db().queryInt("SELECT ID FROM Racepoints");
    const auto location = masterdata::racepointLocation(t.db(), id);
    EXPECT_EQ(location.latitude, 50.4);
    EXPECT_EQ(location.longitude, 3.68);

    // Editing shows the stored form; a blank box clears the coordinate.
    click(*screen, "editButton");
    dialog = test::openDialog<RacepointDialog>(*screen);
    ASSERT_NE(dialog, nullptr);
    // Stored values come back as decimal degrees with six places.
    EXPECT_EQ(child<QLineEdit>(*dialog, "latitudeBox")->text(), "50.400000");
    EXPECT_EQ(child<QLineEdit>(*dialog, "longitudeBox")->text(), "3.680000");
    child<QLineEdit>(*dialog, "latitudeBox")->clear();
    // Return in the name box saves the whole dialog, coordinates included.
    QTest::keyClick(child<QLineEdit>(*dialog, "nameBox"), Qt::Key_Return);
    test::settle();
    // Only the cleared latitude is unset, and the longitude keeps 3.68.
    EXPECT_FALSE(masterdata::racepointLocation(t.db(), id).latitude);
    EXPECT_EQ(masterdata::racepointLocation(t.db(), id).longitude, 3.68);
}
