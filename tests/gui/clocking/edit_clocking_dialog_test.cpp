/*
 * Tests of the clocking edit dialog against a temporary database: each test stores one Clocks row
 * with storeClocking, opens the dialog on that row's id, drives its fields, buttons and keys, then
 * reads the row back to see what was written. Save goes through the dialog's save() or its Save
 * button and Enter keys, and cancelled() reports whether anything was stored. A race row and a
 * ScriptedMessenger are added where the release check is exercised, so the refusal message can be
 * read back instead of being shown.
 */
#include "clocking_test_support.h"
#include "gui/clocking/edit_clocking_dialog.h"
#include "gui/shell/messages.h"
#include "gui/shell/scripted_messenger.h"
#include "lib/db/database.h"
#include "support/test_database.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace zephra;
using namespace zephra::gui;

namespace {

using test::child;
using test::field;

// One stored clocking with the given category, female mark and clock id.
int64_t storeClocking(Database& db, const char* category, const char* female, const char* clockId) {
    // Every row belongs to race (vlucht) 7 with fixed arrival date '120625' and time '120000' in
    // cdatum and "const", and speed 1000000; the tests below compare against these values. A null
    // female pointer binds SQL NULL rather than an empty string.
    db.execute(R"(INSERT INTO Clocks (vlucht, Liefhebber, KlokID, ring, rdatum, regeling, adatum,
                      aftrek, klok, cdatum, "const", kategorie, duivin, club, afstand, snelheid,
                      wuur)
                  VALUES (7, 1, ?, 'B-1', '120625', '050000', '130625', '200000', '195959',
                          '120625', '120000', ?, ?, '1234', 300000, 1000000, '050000'))",
               std::string(clockId), std::string(category),
               female ? std::optional<std::string>(female) : std::nullopt);
    // The new row's id is what each dialog is opened on and what the read-back queries select by.
    return db.lastInsertId();
}

} // namespace

TEST(EditClockingDialog, ShowsTheStoredClocking) {
    test::TempDatabase t;
    // The clock id is stored with a trailing space, "K-9 ", yet the dialog is expected to show
    // "K-9".
    const auto id = storeClocking(t.db(), "1", "4", "K-9 ");
    EditClockingDialog dialog(t.db(), id);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Edit Clocking Data");
    EXPECT_EQ(dialog.editId(), id);
    // Field i of the clock group shows the i-th stored clock value, in the order the field helper
    // lists the names, ending with the clock id.
    const char* clock[] = {"120625", "050000", "130625", "200000", "195959", "K-9"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(field(dialog, "clockField", i)->text(), clock[i]) << i;
    }
    EXPECT_EQ(child<QLineEdit>(dialog, "ringField")->text(), "B-1");
    EXPECT_EQ(child<QLineEdit>(dialog, "arrivalDateField")->text(), "120625");
    EXPECT_EQ(child<QLineEdit>(dialog, "arrivalTimeField")->text(), "120000");
    // Stored category "1" selects the third option, whose label says Old, while the first and
    // third options read Yearling and All Birds.
    EXPECT_TRUE(child<QRadioButton>(dialog, "categoryOption2")->isChecked()) << "1 is Old";
    EXPECT_EQ(child<QRadioButton>(dialog, "categoryOption1")->text(), "Yearling");
    EXPECT_EQ(child<QRadioButton>(dialog, "categoryOption3")->text(), "All Birds");
    EXPECT_TRUE(child<QCheckBox>(dialog, "femalesBox")->isChecked());
    auto* save = child<QPushButton>(dialog, "saveButton");
    auto* cancel = child<QPushButton>(dialog, "cancelButton");
    EXPECT_EQ(save->text(), "Save");
    EXPECT_EQ(save->toolTip(), "Save Record");
    EXPECT_EQ(cancel->text(), "Exit");
    EXPECT_EQ(cancel->toolTip(), "Cancel Update");
    // The ring accepts 20 characters and the clock id 128, the limit the whole-id test below
    // fills.
    EXPECT_EQ(child<QLineEdit>(dialog, "ringField")->maxLength(), 20);
    EXPECT_EQ(child<QLineEdit>(dialog, "clockId")->maxLength(), 128);
}

TEST(EditClockingDialog, SavesTheMapping) {
    test::TempDatabase t;
    // Category "8" matches none of the four options, so all of them start unchecked.
    const auto id = storeClocking(t.db(), "8", "4", "K-9");
    {
        EditClockingDialog dialog(t.db(), id);
        dialog.show();
        for (int i = 0; i < 4; ++i) {
            EXPECT_FALSE(
                child<QRadioButton>(dialog, QString("categoryOption%1").arg(i))->isChecked());
        }
        child<QCheckBox>(dialog, "femalesBox")->setChecked(false);
        // Three spaces typed as clock id are expected to be stored as a single space.
        child<QLineEdit>(dialog, "clockId")->setText("   ");
        child<QPushButton>(dialog, "saveButton")->click();
        EXPECT_FALSE(dialog.cancelled());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    auto st = t.db().prepare("SELECT kategorie, duivin, KlokID, snelheid FROM Clocks WHERE ID = ?");
    bindAll(st, id);
    ASSERT_TRUE(st.executeStep());
    EXPECT_EQ(st.getColumn(0).getString(), "8") << "no option chosen stays 8";
    EXPECT_TRUE(st.getColumn(1).isNull()) << "unticked: null, not 0";
    EXPECT_EQ(st.getColumn(2).getString(), " ");
    // Save only copies fields back; the stored speed stays 1000000, so nothing is recomputed.
    EXPECT_DOUBLE_EQ(st.getColumn(3).getDouble(), 1000000) << "nothing computed";

    EditClockingDialog again(t.db(), id);
    // Choosing the first option stores category "3"; this dialog is never shown, and save() still
    // writes.
    child<QRadioButton>(again, "categoryOption0")->setChecked(true);
    again.save();
    EXPECT_EQ(t.db().queryText("SELECT kategorie FROM Clocks WHERE ID = ?", id), "3");
}

TEST(EditClockingDialog, SaveWaitsForValidFieldsAndExitWritesNothing) {
    test::TempDatabase t;
    // No female mark, so the female column starts NULL.
    const auto id = storeClocking(t.db(), "5", nullptr, "K");
    EditClockingDialog dialog(t.db(), id);
    dialog.show();
    // Making the dialog the active window lets the later key clicks reach the focused field.
    QApplication::setActiveWindow(&dialog);
    auto* save = child<QPushButton>(dialog, "saveButton");
    EXPECT_TRUE(save->isEnabled());
    struct Case {
        const char* name;
        int index;
        const char* text;
    };
    // Each text is invalid on its own: a blank ring, 31/06 as arrival date, a four-digit time, a
    // five-digit set date, hour 25 in the control time, and an empty clock time.
    const Case invalid[] = {{"pigeonField", 0, "  "},    {"pigeonField", 1, "310625"},
                            {"pigeonField", 2, "1200"},  {"clockField", 0, "12062"},
                            {"clockField", 3, "250000"}, {"clockField", 4, ""}};
    for (const auto& c : invalid) {
        auto* f = field(dialog, c.name, c.index);
        const QString before = f->text();
        f->setText(c.text);
        EXPECT_FALSE(save->isEnabled()) << c.name << c.index;
        // Restoring the previous text must re-enable Save, so validity is checked again on each
        // edit.
        f->setText(before);
        EXPECT_TRUE(save->isEnabled()) << c.name << c.index;
    }

    // Enter moves on from the ring and the date; in the time it saves only when allowed.
    auto* ring = child<QLineEdit>(dialog, "ringField");
    ring->setFocus();
    QTest::keyClick(ring, Qt::Key_Return);
    EXPECT_TRUE(child<QLineEdit>(dialog, "arrivalDateField")->hasFocus());
    auto* time = child<QLineEdit>(dialog, "arrivalTimeField");
    // With the two-digit time "12" Save is not allowed, so Enter in the time leaves the dialog
    // open.
    time->setText("12");
    QTest::keyClick(time, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());

    time->setText("121500");
    // Exit after a valid new time writes nothing; "const" keeps its stored 120000.
    child<QPushButton>(dialog, "cancelButton")->click();
    EXPECT_TRUE(dialog.cancelled());
    EXPECT_EQ(t.db().queryText(R"(SELECT "const" FROM Clocks WHERE ID = ?)", id), "120000");
}

// An arrival before the release of the clocking's race is refused as "Add Pigeon"
// refuses it: the message, nothing stored, the dialog open to correct it.
TEST(EditClockingDialog, RefusesAnArrivalBeforeTheRelease) {
    struct Case {
        const char* date;
        const char* time;
        bool saved;
    };
    // The race is released 12/06/25 at 07:00; the second before is refused, while 07:00:00 and
    // 07:00:59, the same minute, are accepted.
    const Case cases[] = {
        {"110625", "120000", false}, // the day before the release (12/06/25 07:00)
        {"120625", "065959", false}, // the second before
        {"120625", "070000", true},  // the release minute itself
        {"120625", "070059", true},  {"130625", "010000", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.date) + " " + c.time);
        test::TempDatabase t;
        // The race id 7 is the vlucht that storeClocking writes, so this race is the clocking's
        // own; the release time is stored padded with spaces.
        t.db().execute("INSERT INTO Races (ID, flight, racedate, racetime) VALUES (7, 'ORLEANS', "
                       "'120625', ' 0700 ')");
        const auto id = storeClocking(t.db(), "5", nullptr, "K");
        // The messenger is created before the dialog so that a message raised during save is
        // recorded here.
        ScriptedMessenger messages;
        EditClockingDialog dialog(t.db(), id);
        dialog.show();
        child<QLineEdit>(dialog, "arrivalDateField")->setText(c.date);
        child<QLineEdit>(dialog, "arrivalTimeField")->setText(c.time);
        dialog.save();

        // Date and time are joined into one string so each case compares both in a single check.
        const auto stored = t.db().queryText(R"(SELECT cdatum || ' ' || "const" FROM Clocks
                                                WHERE ID = ?)",
                                             id);
        if (c.saved) {
            EXPECT_TRUE(messages.requests().empty());
            EXPECT_FALSE(dialog.cancelled());
            EXPECT_EQ(stored, std::string(c.date) + " " + c.time);
        } else {
            ASSERT_EQ(messages.requests().size(), 1u);
            EXPECT_TRUE(messages.requests()[0].dialog);
            EXPECT_EQ(messages.lastText(), "No valid clocking Date/Time, check it !");
            EXPECT_TRUE(dialog.isVisible());
            // A refused save leaves the dialog marked cancelled, although it stays visible.
            EXPECT_TRUE(dialog.cancelled()) << "nothing for the screen to recompute";
            EXPECT_EQ(stored, "120625 120000");
        }
    }
}

// The clock id is shown and saved whole: a typed one has up to 10 characters, one read
// from a clock file up to 128.
TEST(EditClockingDialog, ShowsAndSavesTheWholeClockId) {
    // The ids have 10, 11 and 22 characters, and 126 'x' plus "éZ" makes 128 characters from 129
    // UTF-8 bytes, exactly the field's limit.
    const std::string ids[] = {
        "K-12345678",
        "K-123456789",
        "Clock 0042 of the loft",
        std::string(126, 'x') + "éZ",
    };
    for (const auto& klokId : ids) {
        SCOPED_TRACE(klokId);
        test::TempDatabase t;
        const auto id = storeClocking(t.db(), "5", nullptr, klokId.c_str());
        {
            EditClockingDialog dialog(t.db(), id);
            dialog.show();
            EXPECT_EQ(child<QLineEdit>(dialog, "clockId")->text(), QString::fromStdString(klokId));
            // A new arrival time is saved alongside, so the id is checked after a real write.
            child<QLineEdit>(dialog, "arrivalTimeField")->setText("121500");
            dialog.save();
            EXPECT_FALSE(dialog.cancelled());
        }
        EXPECT_EQ(t.db().queryText("SELECT KlokID FROM Clocks WHERE ID = ?", id), klokId);
        EXPECT_EQ(t.db().queryText(R"(SELECT "const" FROM Clocks WHERE ID = ?)", id), "121500");
    }
}

// Tab goes as the dialog stands: the pigeon, the clock, the category beside it, the
// buttons (the options one stop, moved in with the arrow keys). Enter in the clock id,
// the last field, saves when allowed and otherwise goes back to the bird, never on to
// the category.
TEST(EditClockingDialog, TabAsItStandsAndEnterInTheClockId) {
    test::TempDatabase t;
    const auto id = storeClocking(t.db(), "1", nullptr, "K-9");
    EditClockingDialog dialog(t.db(), id);
    dialog.show();
    dialog.activateWindow();
    // Keyboard focus and Tab only behave as in use once the window is active, so the test stops if
    // it never is.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto* ring = child<QLineEdit>(dialog, "ringField");
    ring->setFocus(Qt::TabFocusReason);
    QStringList walked{"ringField"};
    // Twenty steps bound the walk in case focus never comes back to the ring; only one category
    // option is expected as a stop.
    for (int step = 0; step < 20; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == ring) {
            break;
        }
        walked << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(walked, (QStringList{"ringField", "arrivalDateField", "arrivalTimeField",
                                   "clockSetDate", "clockSetTime", "clockControlDate",
                                   "clockControlTime", "clockTime", "clockId", "categoryOption0",
                                   "femalesBox", "saveButton", "cancelButton"}));

    auto* clockId = child<QLineEdit>(dialog, "clockId");
    // An empty ring makes saving not allowed, so Enter in the clock id must send focus back to the
    // ring.
    ring->setText("");
    clockId->setFocus();
    QTest::keyClick(clockId, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(ring->hasFocus()) << QApplication::focusWidget()->objectName().toStdString();

    ring->setText("B-7");
    clockId->setFocus();
    // With a valid ring, Enter in the clock id saves, closes the dialog and stores "B-7".
    QTest::keyClick(clockId, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.cancelled());
    EXPECT_EQ(t.db().queryText("SELECT ring FROM Clocks WHERE ID = ?", id), "B-7");
}

TEST(EditClockingDialog, EscapeLeavesWithoutSaving) {
    test::TempDatabase t;
    const auto id = storeClocking(t.db(), "1", nullptr, "K-9");
    EditClockingDialog dialog(t.db(), id);
    dialog.show();
    auto* ring = child<QLineEdit>(dialog, "ringField");
    ring->setText("B-7");
    // Escape closes the dialog as cancelled, and the ring stays "B-1" as stored.
    QTest::keyClick(ring, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dialog.cancelled());
    EXPECT_EQ(t.db().queryText("SELECT ring FROM Clocks WHERE ID = ?", id), "B-1");
}
