/*
 * Exercises the master-data dialogs through their named child widgets: the missing distance
 * dialog, the settings dialog, and the racepoint and fancier search text dialogs. Each test opens
 * a temporary database, types and clicks with QTest, then checks the stored rows and the messages
 * that the ScriptedMessenger recorded. A refused input leaves its dialog visible with one message,
 * while an accepted one stores and closes it.
 */
#include "gui/i18n/language_setting.h"
#include "gui/masterdata/fancier_screen.h"
#include "gui/masterdata/masterdata_screens.h"
#include "gui/masterdata/missing_distance_dialog.h"
#include "gui/masterdata/racepoint_dialog.h"
#include "gui/masterdata/racepoint_screen.h"
#include "gui/masterdata/settings_dialog.h"
#include "gui/masterdata/text_input_dialog.h"
#include "gui/shell/messages.h"
#include "gui/shell/scripted_messenger.h"
#include "lib/masterdata/distances.h"
#include "lib/masterdata/settings_row.h"
#include "lib/snapshots/snapshots.h"
#include "support/test_database.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace zephra;
using namespace zephra::gui;

namespace {

// Looks a child up by object name and records a test failure naming it when absent. It still
// returns the null pointer, so callers that dereference it go on assuming the widget exists.
template <class T> T* child(QWidget& parent, const char* name) {
    auto* w = parent.findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
}

} // namespace

TEST(MissingDistanceDialog, CaptionTextsAndButtons) {
    test::TempDatabase t;
    // The second and third arguments are the fancier and racepoint ids, as the later tests use
    // them.
    MissingDistanceDialog dialog(t.db(), 1, 2);
    EXPECT_EQ(dialog.windowTitle(), "Distance");
    auto* save = child<QPushButton>(dialog, "saveButton");
    auto* cancel = child<QPushButton>(dialog, "cancelButton");
    EXPECT_EQ(save->text(), "Save");
    EXPECT_EQ(save->toolTip(), "Save Record");
    EXPECT_EQ(cancel->text(), "Exit");
    EXPECT_EQ(cancel->toolTip(), "Cancel Update");
    QStringList labels;
    for (auto* label : dialog.findChildren<QLabel*>()) {
        labels << label->text();
    }
    EXPECT_TRUE(labels.contains("Unknown distance for this fancier enter now"));
    EXPECT_TRUE(labels.contains("Distance :"));
}

// The dialog names whose distance it asks for: a read-out asks for the clock's owner.
TEST(MissingDistanceDialog, NamesTheFancierAndTheRacepoint) {
    test::TempDatabase t;
    // Fancier 7 has a name padded with spaces and fancier 8 has only a blank name; both carry a
    // licence.
    t.db().execute("INSERT INTO Fancier (ID, name, Licence) VALUES (7, ' Łukasz Żółw ', 'PL-12'), "
                   "(8, ' ', 'PL-13')");
    t.db().execute("INSERT INTO Racepoints (ID, Racepoint) VALUES (3, 'Orleans')");
    // The name is trimmed and shown with its licence. A blank name falls back to the licence
    // alone, an unknown fancier 9 drops the fancier part, and an unknown racepoint 4 drops the
    // racepoint part.
    const struct {
        int64_t fancier;
        int64_t racepoint;
        const char* shown;
    } cases[] = {
        {7, 3, "Fancier: Łukasz Żółw (PL-12), racepoint: Orleans"},
        {8, 3, "Fancier: PL-13, racepoint: Orleans"},
        {9, 3, "Racepoint: Orleans"},
        {7, 4, "Fancier: Łukasz Żółw (PL-12)"},
    };
    for (const auto& c : cases) {
        MissingDistanceDialog dialog(t.db(), c.fancier, c.racepoint);
        EXPECT_EQ(child<QLabel>(dialog, "subjectLabel")->text(), QString(c.shown));
    }
}

TEST(MissingDistanceDialog, SaveRefusesBelowOneAndStoresOtherwise) {
    struct Case {
        const char* typed;
        std::optional<int64_t> stored; // nothing: refused, the dialog stays open
    };
    // Empty, zero and non-numeric texts are refused, and so is 0.4, being below one. 1234.6 is
    // stored as 1235, rounded to the nearest whole number.
    const Case cases[] = {{"", std::nullopt},    {"0", std::nullopt}, {"abc", std::nullopt},
                          {"0.4", std::nullopt}, {"512345", 512345},  {"1234.6", 1235}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // A fresh database and messenger per case keep earlier saves and messages out of the
        // counts.
        test::TempDatabase t;
        ScriptedMessenger messages;
        MissingDistanceDialog dialog(t.db(), 7, 3);
        // The dialog is shown, so that isVisible after a refusal proves it stayed open.
        dialog.show();
        auto* box = child<QLineEdit>(dialog, "distanceBox");
        QTest::keyClicks(box, c.typed);
        QTest::mouseClick(child<QPushButton>(dialog, "saveButton"), Qt::LeftButton);
        EXPECT_EQ(masterdata::storedDistance(t.db(), 7, 3), c.stored);
        if (c.stored) {
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            EXPECT_EQ(dialog.distance(), c.stored);
            EXPECT_TRUE(messages.requests().empty());
        } else {
            EXPECT_TRUE(dialog.isVisible());
            ASSERT_EQ(messages.requests().size(), 1u);
            const auto& request = messages.requests()[0];
            EXPECT_EQ(request.title, "Distance");
            EXPECT_EQ(request.text, "No distace entered !");
            EXPECT_EQ(request.icon, MessageIcon::Exclamation);
            // The refusal comes with an exclamation icon and offers OK and Cancel.
            EXPECT_EQ(request.buttons, MessageButtons::OkCancel);
        }
    }
}

TEST(MissingDistanceDialog, EnterSavesAndExitStoresNothing) {
    test::TempDatabase t;
    {
        MissingDistanceDialog dialog(t.db(), 1, 1);
        dialog.show();
        auto* box = child<QLineEdit>(dialog, "distanceBox");
        QTest::keyClicks(box, "300");
        // Return in the distance box saves just as the Save button does.
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(masterdata::storedDistance(t.db(), 1, 1), 300);
    MissingDistanceDialog dialog(t.db(), 2, 1);
    dialog.show();
    QTest::keyClicks(child<QLineEdit>(dialog, "distanceBox"), "400");
    QTest::mouseClick(child<QPushButton>(dialog, "cancelButton"), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // Exit with a distance typed stores nothing for fancier 2.
    EXPECT_FALSE(masterdata::storedDistance(t.db(), 2, 1).has_value());
}

TEST(MissingDistanceDialog, AskReturnsTheStoredDistanceOrNothing) {
    test::TempDatabase t;
    struct Case {
        const char* typed;
        bool save;
        std::optional<int> result;
    };
    const Case cases[] = {{"250000", true, 250000}, {"250000", false, std::nullopt}};
    for (const auto& c : cases) {
        // The dialog runs modally; a timer answers it as the operator would.
        QTimer::singleShot(0, [&c] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            QTest::keyClicks(dialog->findChild<QLineEdit*>("distanceBox"), c.typed);
            QTest::mouseClick(
                dialog->findChild<QPushButton*>(c.save ? "saveButton" : "cancelButton"),
                Qt::LeftButton);
        });
        // Gives the stored distance when saved and nullopt when exited; no parent widget is
        // passed.
        EXPECT_EQ(askMissingDistance(t.db(), nullptr, 5, 6), c.result);
    }
}

TEST(SettingsDialog, MissingRowIsReportedAndTheFirstSaveCreatesOne) {
    test::TempDatabase t;
    ScriptedMessenger messages;
    SettingsDialog dialog(t.db());
    // The missing row is reported only after show, not by the constructor, so the test polls for
    // up to 2000 ms.
    EXPECT_TRUE(messages.requests().empty()) << "told once the dialog is shown";
    dialog.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.requests().empty(); }, 2000));
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.requests()[0].title, "Distance");
    EXPECT_EQ(messages.requests()[0].text, "No Settings in the database !");
    EXPECT_EQ(messages.requests()[0].buttons, MessageButtons::OkCancel);
    EXPECT_EQ(dialog.windowTitle(), "Settings");
    QTest::keyClicks(child<QLineEdit>(dialog, "line1Box"), "Zephra Club");
    // The club ID box takes at most four characters, so six typed keys leave 1234.
    QTest::keyClicks(child<QLineEdit>(dialog, "clubIdBox"), "123456"); // 4 at most
    // Choosing COM 2 stores the port as "2".
    QTest::mouseClick(child<QRadioButton>(dialog, "com2Option"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(dialog, "saveButton"), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(*t.db().queryInt("SELECT count(*) FROM Settings"), 1);
    const auto row = masterdata::loadSettings(t.db());
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->line1, "Zephra Club");
    EXPECT_EQ(row->line2, " ");
    EXPECT_EQ(row->club, "1234");
    EXPECT_EQ(row->com, "2");
}

TEST(SettingsDialog, LoadsTheRowAndSavesTheChosenPort) {
    test::TempDatabase t;
    masterdata::saveSettings(t.db(), {"Title", "", "25", "1234", "5678", "3"});
    ScriptedMessenger messages;
    SettingsDialog dialog(t.db());
    dialog.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(messages.requests().empty());
    const std::pair<const char*, const char*> expected[] = {{"line1Box", "Title"},
                                                            {"line2Box", " "},
                                                            {"validationBox", "25"},
                                                            {"clubIdBox", "1234"},
                                                            {"provinceBox", "5678"}};
    for (const auto& [name, text] : expected) {
        EXPECT_EQ(child<QLineEdit>(dialog, name)->text(), text) << name;
    }
    for (int i = 0; i < 4; ++i) {
        auto* option = child<QRadioButton>(dialog, qPrintable(QString("com%1Option").arg(i + 1)));
        EXPECT_EQ(option->text(), QString("COM %1").arg(i + 1));
        // Only COM 3 is checked, matching the stored "3".
        EXPECT_EQ(option->isChecked(), i == 2);
    }
    dialog.show();
    QTest::mouseClick(child<QRadioButton>(dialog, "com1Option"), Qt::LeftButton);
    child<QLineEdit>(dialog, "line2Box")->clear();
    QTest::mouseClick(child<QPushButton>(dialog, "saveButton"), Qt::LeftButton);
    const auto row = masterdata::loadSettings(t.db());
    EXPECT_EQ(row->com, "1");
    EXPECT_EQ(row->line2, " ");
    // Saving updates the existing row rather than adding a second one.
    EXPECT_EQ(*t.db().queryInt("SELECT count(*) FROM Settings"), 1);
}

TEST(SettingsDialog, UnknownPortKeptWhenNoneIsChosenAndExitWritesNothing) {
    test::TempDatabase t;
    // Port "9" matches none of the four options.
    masterdata::saveSettings(t.db(), {"Title", "Two", "25", "1234", "5678", "9"});
    {
        SettingsDialog dialog(t.db());
        for (int i = 0; i < 4; ++i) {
            EXPECT_FALSE(child<QRadioButton>(dialog, qPrintable(QString("com%1Option").arg(i + 1)))
                             ->isChecked());
        }
        dialog.show();
        child<QLineEdit>(dialog, "line1Box")->setText("New title");
        QTest::mouseClick(child<QPushButton>(dialog, "saveButton"), Qt::LeftButton);
    }
    // With no option chosen, saving keeps the unknown port as it was.
    EXPECT_EQ(masterdata::loadSettings(t.db())->com, "9");
    EXPECT_EQ(masterdata::loadSettings(t.db())->line1, "New title");
    SettingsDialog dialog(t.db());
    dialog.show();
    child<QLineEdit>(dialog, "line1Box")->setText("Not saved");
    QTest::mouseClick(child<QPushButton>(dialog, "cancelButton"), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // Cancel leaves the earlier save in place.
    EXPECT_EQ(masterdata::loadSettings(t.db())->line1, "New title");
}

TEST(SettingsDialog, TheLanguageChoiceIsKeptForTheNextStartAndSaidSo) {
    test::TempDatabase t;
    masterdata::saveSettings(t.db(), {"Title", "Two", "25", "1234", "5678", "1"});
    // Clearing the saved language makes the choice start at System.
    i18n::saveLanguage(std::nullopt);
    ScriptedMessenger messages;
    {
        SettingsDialog dialog(t.db());
        auto* choice = child<QComboBox>(dialog, "languageChoice");
        // Index 0, System, means no saved choice; each other language is named in its own words.
        const QStringList shown = {"System", "English", "Nederlands", "Fran\u00e7ais", "Deutsch"};
        ASSERT_EQ(choice->count(), shown.size());
        for (int i = 0; i < choice->count(); ++i) {
            EXPECT_EQ(choice->itemText(i), shown[i]);
        }
        EXPECT_EQ(choice->currentIndex(), 0);
        dialog.show();
        choice->setCurrentIndex(choice->findText("Deutsch"));
        QTest::mouseClick(child<QPushButton>(dialog, "saveButton"), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(i18n::savedLanguage(), Language::German);
    ASSERT_EQ(messages.requests().size(), 1u);
    // Changing the language tells the operator that it takes effect once the program is started
    // again.
    EXPECT_NE(messages.requests()[0].text.indexOf("started again"), -1);
    {
        // Shown again as saved; saving without a change says nothing more.
        SettingsDialog dialog(t.db());
        dialog.show();
        EXPECT_EQ(child<QComboBox>(dialog, "languageChoice")->currentText(), "Deutsch");
        QTest::mouseClick(child<QPushButton>(dialog, "saveButton"), Qt::LeftButton);
    }
    // Saving without a change adds no message.
    EXPECT_EQ(messages.requests().size(), 1u);
    {
        // Back to the system's language; Cancel keeps what is saved.
        SettingsDialog dialog(t.db());
        dialog.show();
        child<QComboBox>(dialog, "languageChoice")->setCurrentIndex(0);
        QTest::mouseClick(child<QPushButton>(dialog, "cancelButton"), Qt::LeftButton);
    }
    EXPECT_EQ(i18n::savedLanguage(), Language::German);
    {
        SettingsDialog dialog(t.db());
        dialog.show();
        child<QComboBox>(dialog, "languageChoice")->setCurrentIndex(0);
        QTest::mouseClick(child<QPushButton>(dialog, "saveButton"), Qt::LeftButton);
    }
    // Saving System clears the saved language, and as a change it adds the second message.
    EXPECT_EQ(i18n::savedLanguage(), std::nullopt);
    EXPECT_EQ(messages.requests().size(), 2u);
}

// The snapshots' size budget: a number is stored, empty is automatic, and a bad number
// is refused with its reason and nothing of the dialog stored.
TEST(SettingsDialog, SnapshotBudgetIsStoredOrRefused) {
    test::TempDatabase t;
    masterdata::saveSettings(t.db(), {"Title", "Two", "25", "1234", "5678", "1"});
    // Limits in order are kept, days and budget. The kept count and days must stay at 20 and 7
    // through every case.
    saveSnapshotLimits(t.db(), {20, 7, 300});
    const struct {
        const char* typed;
        bool saved;
        int64_t stored; // the budget afterwards; 0 for automatic
    } cases[] = {{"500", true, 500},  {"", true, 0},     {"auto", true, 0}, {"750", true, 750},
                 {"abc", false, 750}, {"0", false, 750}, {"-3", false, 750}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ScriptedMessenger messages;
        SettingsDialog dialog(t.db());
        dialog.show();
        auto* box = child<QLineEdit>(dialog, "snapshotBudgetBox");
        EXPECT_EQ(box->placeholderText(), "auto");
        const auto before = loadSnapshotLimits(t.db()).budgetMegabytes;
        // An automatic budget, stored as 0, shows as an empty box; any other budget shows its
        // number.
        EXPECT_EQ(box->text(), before > 0 ? QString::number(before) : QString());
        box->setText(c.typed);
        child<QLineEdit>(dialog, "line1Box")->setText(c.typed);
        QTest::mouseClick(child<QPushButton>(dialog, "saveButton"), Qt::LeftButton);
        const auto limits = loadSnapshotLimits(t.db());
        EXPECT_EQ(limits.budgetMegabytes, c.stored);
        EXPECT_EQ(limits.kept, 20);
        EXPECT_EQ(limits.days, 7);
        if (c.saved) {
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            EXPECT_TRUE(messages.requests().empty());
            EXPECT_EQ(masterdata::loadSettings(t.db())->line1, *c.typed ? c.typed : " ");
        } else {
            EXPECT_TRUE(dialog.isVisible());
            ASSERT_EQ(messages.requests().size(), 1u);
            // The refusal states the accepted range of the budget.
            EXPECT_NE(messages.requests()[0].text.indexOf("1 to 100000000 MB"), -1)
                << messages.requests()[0].text.toStdString();
            EXPECT_EQ(masterdata::loadSettings(t.db())->line1, "750");
        }
    }
}

// The two one-line dialogs, the racepoint name and the fancier search, read the same
// way: a prompt, the box, OK and Cancel. OK does what Enter does, Cancel what Escape
// does, and OK waits for a text that is not blank.
TEST(TextDialogs, PromptOkAndCancelBesideEnterAndEscape) {
    test::TempDatabase t;
    struct Case {
        const char* name;
        const char* box;
        std::function<std::unique_ptr<QDialog>()> open;
    };
    const Case cases[] = {
        {"racepoint", "nameBox",
         [&] { return std::make_unique<RacepointDialog>(t.db(), 0, QString()); }},
        {"fancier search", "searchBox", [] { return std::make_unique<TextInputDialog>(); }},
    };
    struct Way {
        const char* name;
        std::function<void(QDialog&, QLineEdit&)> act;
        int result;
    };
    const Way ways[] = {
        {"OK",
         [](QDialog& d, QLineEdit&) {
             QTest::mouseClick(child<QPushButton>(d, "okButton"), Qt::LeftButton);
         },
         QDialog::Accepted},
        {"Enter", [](QDialog&, QLineEdit& box) { QTest::keyClick(&box, Qt::Key_Return); },
         QDialog::Accepted},
        {"Cancel",
         [](QDialog& d, QLineEdit&) {
             QTest::mouseClick(child<QPushButton>(d, "cancelButton"), Qt::LeftButton);
         },
         QDialog::Rejected},
        {"Escape", [](QDialog&, QLineEdit& box) { QTest::keyClick(&box, Qt::Key_Escape); },
         QDialog::Rejected},
    };
    // Every dialog is tried with every way of closing it, each time in a new dialog.
    for (const auto& c : cases) {
        for (const auto& way : ways) {
            SCOPED_TRACE(std::string(c.name) + " by " + way.name);
            auto dialog = c.open();
            dialog->show();
            auto* box = child<QLineEdit>(*dialog, c.box);
            auto* prompt = child<QLabel>(*dialog, "promptLabel");
            auto* ok = child<QPushButton>(*dialog, "okButton");
            ASSERT_TRUE(box && prompt && ok && child<QPushButton>(*dialog, "cancelButton"));
            EXPECT_FALSE(prompt->text().isEmpty());
            EXPECT_EQ(prompt->buddy(), box);
            EXPECT_EQ(ok->text().remove('&'), "OK");
            EXPECT_FALSE(ok->isEnabled()) << "nothing typed yet";
            // Blanks keep OK disabled, and Enter then leaves the dialog open as well.
            QTest::keyClicks(box, "  ");
            EXPECT_FALSE(ok->isEnabled()) << "only blanks";
            QTest::keyClick(box, Qt::Key_Return);
            EXPECT_TRUE(dialog->isVisible()) << "Enter waits for a name as OK does";
            QTest::keyClicks(box, "Orleans");
            EXPECT_TRUE(ok->isEnabled());
            way.act(*dialog, *box);
            EXPECT_FALSE(dialog->isVisible());
            EXPECT_EQ(dialog->result(), way.result);
        }
    }
    // The racepoint was saved by OK and by Enter, never by Cancel or Escape.
    EXPECT_EQ(*t.db().queryInt("SELECT count(*) FROM Racepoints WHERE Racepoint = 'Orleans'"), 2);
}
