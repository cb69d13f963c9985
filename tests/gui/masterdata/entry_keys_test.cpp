// The keyboard of the master data entry: Enter saves, Escape cancels, Tab goes as the
// boxes and buttons stand on the screen.
#include "gui/masterdata/fancier_screen.h"
#include "gui/masterdata/missing_distance_dialog.h"
#include "gui/masterdata/race_dialog.h"
#include "gui/masterdata/racepoint_dialog.h"
#include "gui/masterdata/settings_dialog.h"
#include "gui/masterdata/text_input_dialog.h"
#include "gui/shell/scripted_messenger.h"
#include "support/test_database.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace zephra;
using namespace zephra::gui;

namespace {

// A missing object records a failure that names it but still returns nullptr, so a caller that
// dereferences the result must check it first, as tabWalk does.
template <class T> T* child(QWidget& parent, const char* name) {
    auto* w = parent.findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Shows the window and walks the focus with Tab from `first` until it comes back:
// the object names in the order they had the focus.
QStringList tabWalk(QWidget& window, const char* first) {
    // The window must be active for Tab presses to move the application's focus widget. A timeout
    // only records a failure and the walk goes on.
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* start = child<QWidget>(window, first);
    if (start == nullptr) {
        return {};
    }
    start->setFocus(Qt::TabFocusReason);
    QStringList names{first};
    // Stopping after 40 steps ends the loop even when the focus chain never comes back to the
    // start.
    for (int step = 0; step < 40; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        // The start is recorded once at the front, not again when the focus returns to it. A null
        // focus widget also ends the walk.
        if (now == nullptr || now == start) {
            break;
        }
        names << now->objectName();
    }
    return names;
}

class EntryKeys : public testing::Test {
protected:
    // Every test starts with racepoint ID 1 and one Settings row. The settings case's reset writes
    // line2 back to the ' ' seeded here.
    void SetUp() override {
        db().execute("INSERT INTO Racepoints (ID, Racepoint) VALUES (1, 'Arras')");
        db().execute("INSERT INTO Settings (line1, line2, validatie, club, province, com) "
                     "VALUES ('Club', ' ', '25', '1234', '12', '1')");
    }
    Database& db() { return t.db(); }
    // Dereferences the optional result directly, which relies on a count query always returning a
    // row.
    int64_t count(const char* sql) { return *db().queryInt(sql); }

    test::TempDatabase t;
    // The messenger lives as long as the fixture, so every message any dialog raises is recorded
    // and a test can check at the end that none came.
    ScriptedMessenger messages;
};

// One entry dialog: how it opens, the box Enter and Escape are pressed in after `fill`,
// what it saves, and its Tab order.
struct DialogCase {
    const char* name;
    std::function<std::unique_ptr<QDialog>(Database&)> open;
    std::function<void(QDialog&)> fill;
    const char* box;
    const char* savedCount; // SQL: 1 once saved
    const char* reset;      // SQL: back to before
    QStringList tabOrder;
};

std::vector<DialogCase> dialogCases() {
    // selectAll followed by keyClicks replaces the box's text through real key events, so the
    // dialog's own key handling sees the typing.
    const auto type = [](QDialog& d, const char* box, const char* text) {
        auto* edit = child<QLineEdit>(d, box);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    };
    return {
        {"race",
         [](Database& db) { return std::make_unique<RaceDialog>(db, 0); },
         [type](QDialog& d) {
             type(d, "basketingDateBox", "140624");
             type(d, "raceDateBox", "150624");
             type(d, "raceTimeBox", "0730");
         },
         "raceDateBox",
         // No overnight typed: both empty boxes are stored as none.
         "SELECT count(*) FROM Races WHERE neutral = '000000' AND neutre = '000000'",
         "DELETE FROM Races",
         {"racepointChooser", "basketingDateBox", "raceDateBox", "raceTimeBox", "overnightStartBox",
          "overnightEndBox", "saveButton", "cancelButton"}},
        {"racepoint",
         [](Database& db) { return std::make_unique<RacepointDialog>(db, 0, QString()); },
         [type](QDialog& d) { type(d, "nameBox", "Bourges"); },
         "latitudeBox",
         "SELECT count(*) FROM Racepoints WHERE Racepoint = 'Bourges'",
         "DELETE FROM Racepoints WHERE Racepoint = 'Bourges'",
         {"nameBox", "latitudeBox", "longitudeBox", "okButton", "cancelButton"}},
        {"settings",
         [](Database& db) { return std::make_unique<SettingsDialog>(db); },
         [type](QDialog& d) { type(d, "line2Box", "Season"); },
         "clubIdBox",
         "SELECT count(*) FROM Settings WHERE line2 = 'Season'",
         "UPDATE Settings SET line2 = ' '",
         {"line1Box", "line2Box", "validationBox", "clubIdBox", "provinceBox", "snapshotBudgetBox",
          "languageChoice", "com1Option", "saveButton", "cancelButton"}},
        {"missing distance",
         [](Database& db) { return std::make_unique<MissingDistanceDialog>(db, 1, 1); },
         [type](QDialog& d) { type(d, "distanceBox", "250000"); },
         "distanceBox",
         "SELECT count(*) FROM Distance WHERE distance = 250000",
         "DELETE FROM Distance",
         {"distanceBox", "saveButton", "cancelButton"}},
    };
}

} // namespace

TEST_F(EntryKeys, EnterSavesAndEscapeCancelsEveryEntryDialog) {
    for (const auto& c : dialogCases()) {
        SCOPED_TRACE(c.name);
        for (const auto key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
            // Each key starts from the reset state, so a count of 1 can only come from that key's
            // save.
            db().execute(c.reset);
            auto dialog = c.open(db());
            dialog->show();
            c.fill(*dialog);
            auto* box = child<QLineEdit>(*dialog, c.box);
            ASSERT_NE(box, nullptr);
            box->setFocus();
            // Keypad Enter arrives as Key_Enter with KeypadModifier, so it is sent that way here.
            const auto modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
            QTest::keyClick(box, key, modifiers);
            EXPECT_FALSE(dialog->isVisible()) << key;
            // Return and keypad Enter must both accept and save; only Escape rejects.
            const bool saves = key != Qt::Key_Escape;
            EXPECT_EQ(dialog->result(), saves ? QDialog::Accepted : QDialog::Rejected) << key;
            EXPECT_EQ(count(c.savedCount), saves ? 1 : 0) << key;
        }
    }
    // Across all twelve runs no message may appear, which also shows that every case's typing is
    // valid.
    EXPECT_TRUE(messages.requests().empty()) << messages.lastText().toStdString();
}

TEST_F(EntryKeys, TabFollowsTheBoxesAsTheyStand) {
    for (const auto& c : dialogCases()) {
        SCOPED_TRACE(c.name);
        auto dialog = c.open(db());
        c.fill(*dialog); // every button enabled
        // The walk starts from the first expected name and must return to it after the last one.
        EXPECT_EQ(tabWalk(*dialog, c.tabOrder.front().toUtf8().constData()), c.tabOrder);
    }
    TextInputDialog search;
    // Text is typed first, as fill does for the other dialogs, before the walk.
    QTest::keyClicks(child<QLineEdit>(search, "searchBox"), "A");
    EXPECT_EQ(tabWalk(search, "searchBox"), (QStringList{"searchBox", "okButton", "cancelButton"}));
}

// A half-typed overnight time is still refused; an empty one is none.
TEST_F(EntryKeys, EmptyOvernightBoxesNeedNoZeros) {
    // Each case gives the overnight start and end text, whether the save goes through, and the
    // stored neutral and neutre joined by '/'.
    const struct {
        const char* start;
        const char* end;
        bool saved;
        const char* stored;
    } cases[] = {
        {"", "", true, "000000/000000"},
        {"  ", "", true, "000000/000000"},
        {"213000", "053000", true, "213000/053000"},
        {"2130", "", false, nullptr},
        {"", "0530", false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + "/" + c.end);
        db().execute("DELETE FROM Races");
        messages.clear();
        RaceDialog dialog(db(), 0);
        dialog.show();
        child<QLineEdit>(dialog, "basketingDateBox")->setText("140624");
        child<QLineEdit>(dialog, "raceDateBox")->setText("150624");
        child<QLineEdit>(dialog, "raceTimeBox")->setText("0730");
        child<QLineEdit>(dialog, "overnightStartBox")->setText(c.start);
        child<QLineEdit>(dialog, "overnightEndBox")->setText(c.end);
        // save() is called directly, not through a key, and the result shows whether the dialog
        // accepted.
        dialog.save();
        EXPECT_EQ(dialog.result(), c.saved ? QDialog::Accepted : QDialog::Rejected);
        if (c.saved) {
            // Empty or blank boxes are stored as "000000/000000", while full six-digit times are
            // stored as typed.
            EXPECT_EQ(*db().queryText("SELECT neutral || '/' || neutre FROM Races"), c.stored);
            EXPECT_TRUE(messages.requests().empty());
        } else {
            // A half-typed time writes no row and raises exactly the refusal text.
            EXPECT_EQ(count("SELECT count(*) FROM Races"), 0);
            EXPECT_EQ(messages.lastText(),
                      "Invalid Over Night entered (6 digits required or '000000') !");
        }
    }
}

TEST_F(EntryKeys, FancierScreenSavesOnEnterAndPutsBackOnEscape) {
    // A single fancier with ID 1 is seeded so the screen opens on it.
    db().execute("INSERT INTO Fancier (ID, Licence, name) VALUES (1, 'L1', 'Aerts')");
    FancierScreen screen(db());
    EXPECT_EQ(
        tabWalk(screen, "licenceBox"),
        (QStringList{"licenceBox", "nameBox", "cityBox", "clubBox", "provinceBox", "federationBox",
                     "nationalCodeBox", "countryBox", "latitudeBox", "longitudeBox",
                     "previousButton", "nextButton", "newButton", "updateButton", "searchButton",
                     "exitButton", "fancierSearch", "fancierGrid"}));

    auto* city = child<QLineEdit>(screen, "cityBox");
    city->setFocus();
    city->setText("Gent");
    // Escape puts back the stored city, which is empty here, and writes nothing.
    QTest::keyClick(city, Qt::Key_Escape);
    EXPECT_EQ(city->text(), "");
    EXPECT_EQ(db().queryText("SELECT city FROM Fancier").value_or(""), "") << "nothing written";

    city->setFocus();
    city->setText("Gent");
    // Return saves the typed city, with no button pressed.
    QTest::keyClick(city, Qt::Key_Return);
    EXPECT_EQ(db().queryText("SELECT city FROM Fancier").value_or(""), "Gent");

    // A new fancier dropped with Escape: the one shown before is back, nothing added.
    QTest::mouseClick(child<QWidget>(screen, "newButton"), Qt::LeftButton);
    auto* licence = child<QLineEdit>(screen, "licenceBox");
    licence->setText("L2");
    QTest::keyClick(licence, Qt::Key_Escape);
    // Escape on the new record shows the fancier from before New again, licence L1.
    EXPECT_EQ(licence->text(), "L1");
    EXPECT_EQ(count("SELECT count(*) FROM Fancier"), 1);
    EXPECT_TRUE(messages.requests().empty()) << messages.lastText().toStdString();
}
