// The keyboard of the Tools screen's race dialogs: Enter runs them, Escape leaves, Tab
// goes as the boxes and buttons stand.
#include "gui/processing/overnight_dialog.h"
#include "gui/processing/pigeon_count_dialog.h"
#include "gui/shell/scripted_messenger.h"
#include "support/test_database.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace zephra;
using namespace zephra::gui;

namespace {

// Shows and activates the window, puts focus on the widget named `first`, then presses Tab up to
// 20 times and records the object name of each widget that gains focus. It stops once focus comes
// back to the start or is lost. The result is the Tab cycle beginning with `first`, or an empty
// list if that widget does not exist. The 20-step cap ends the walk even if the cycle never
// returns to the start.
QStringList tabWalk(QWidget& window, const QString& first) {
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* start = window.findChild<QWidget*>(first);
    EXPECT_NE(start, nullptr) << first.toStdString();
    if (start == nullptr) {
        return {};
    }
    start->setFocus(Qt::TabFocusReason);
    QStringList names{first};
    for (int step = 0; step < 20; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        if (now == nullptr || now == start) {
            break;
        }
        names << now->objectName();
    }
    return names;
}

// One race with ID 7 and two rings. Each ring has a Clocks row and a Pigeons row, both in club
// '0123' and both tied to that race, so each dialog has exactly two rows to work on.
class RaceDialogKeys : public testing::Test {
protected:
    void SetUp() override {
        db().execute("INSERT INTO Races (ID, flight, racedate, Sort, old) "
                     "VALUES (7, 'Orleans', '150624', '240615', 99)");
        for (const char* ring : {"B-1", "B-2"}) {
            db().execute("INSERT INTO Clocks (vlucht, ring, club, neutral, Neutre) "
                         "VALUES (7, ?, '0123', '220000', '053000')",
                         std::string(ring));
            db().execute("INSERT INTO Pigeons (vlucht, kategorie, ring, club) "
                         "VALUES (7, '1', ?, '0123')",
                         std::string(ring));
        }
    }
    Database& db() { return t.db(); }
    int64_t count(const char* sql) { return *db().queryInt(sql); }

    test::TempDatabase t;
    ScriptedMessenger messages;
};

// One dialog under test. `doneCount` must give 1 after the dialog has done its work and 0 before;
// `reset` puts the fixture values back so each key starts from the same data.
struct DialogCase {
    const char* name;
    std::function<std::unique_ptr<QDialog>(Database&)> open;
    const char* box; // where Enter and Escape are pressed, after typing `typed`
    const char* typed;
    const char* doneCount; // SQL: 1 once the dialog has done its work
    const char* reset;     // SQL: back to before
    QStringList tabOrder;
};

// Overnight with both time boxes empty must set '000000' on both Clocks rows. Counting with the
// club filter "01" must write old = 2 for the two fixture pigeons of kategorie '1'.
const DialogCase dialogCases[] = {
    // The overnight boxes left empty: the club's neutralisation is removed.
    {"overnight",
     [](Database& db) { return std::make_unique<OvernightDialog>(db, nullptr); },
     "clubIdBox",
     "0123",
     "SELECT count(*) = 2 FROM Clocks WHERE neutral = '000000' AND Neutre = '000000'",
     "UPDATE Clocks SET neutral = '220000', Neutre = '053000'",
     {"raceChooser", "overnightStartBox", "overnightEndBox", "clubIdBox", "saveButton",
      "cancelButton"}},
    {"counting",
     [](Database& db) { return std::make_unique<PigeonCountDialog>(db, nullptr); },
     "clubFilter",
     "01",
     "SELECT count(*) FROM Races WHERE old = 2",
     "UPDATE Races SET old = 99",
     {"raceChooser", "clubFilter", "provinceFilter", "countPigeonsButton", "cancelButton"}},
};

} // namespace

// For each dialog, Escape and then Return are pressed in the typed box. The reset before each key
// makes the order irrelevant. Escape must close the dialog as Rejected with no change, and Return
// must close it as Accepted with the work done. The final check shows that neither key produced a
// question or an error box.
TEST_F(RaceDialogKeys, EnterRunsAndEscapeLeaves) {
    for (const auto& c : dialogCases) {
        SCOPED_TRACE(c.name);
        for (const auto key : {Qt::Key_Escape, Qt::Key_Return}) {
            db().execute(c.reset);
            auto dialog = c.open(db());
            dialog->show();
            auto* box = dialog->findChild<QLineEdit*>(c.box);
            ASSERT_NE(box, nullptr);
            box->setFocus();
            QTest::keyClicks(box, c.typed);
            QTest::keyClick(box, key);
            const bool runs = key == Qt::Key_Return;
            EXPECT_FALSE(dialog->isVisible());
            EXPECT_EQ(dialog->result(), runs ? QDialog::Accepted : QDialog::Rejected);
            EXPECT_EQ(count(c.doneCount), runs ? 1 : 0);
        }
    }
    EXPECT_TRUE(messages.requests().empty()) << messages.lastText().toStdString();
}

// The expected order includes its own starting widget, just as `tabWalk` returns it, so the two
// lists compare one to one.
TEST_F(RaceDialogKeys, TabFollowsTheBoxesAsTheyStand) {
    for (const auto& c : dialogCases) {
        SCOPED_TRACE(c.name);
        auto dialog = c.open(db());
        EXPECT_EQ(tabWalk(*dialog, c.tabOrder.front()), c.tabOrder);
    }
}
