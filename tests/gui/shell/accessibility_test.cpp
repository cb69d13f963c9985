// Every screen and dialog, in every language, as a screen reader and the keyboard find it:
// each widget that takes the focus has a name to read (its own or its label's), each button
// an Alt+letter, and no
// Alt+letter is claimed twice within one window, nor one name given to two of them.
#include "gui/clocking/edit_clocking_dialog.h"
#include "gui/exchange/export_dialog.h"
#include "gui/exchange/import_dialog.h"
#include "gui/exchange/result_page_dialog.h"
#include "gui/i18n/catalogues.h"
#include "gui/live/live_results_dialog.h"
#include "gui/masterdata/missing_distance_dialog.h"
#include "gui/masterdata/race_dialog.h"
#include "gui/masterdata/racepoint_dialog.h"
#include "gui/masterdata/settings_dialog.h"
#include "gui/masterdata/text_input_dialog.h"
#include "gui/processing/overnight_dialog.h"
#include "gui/processing/pigeon_count_dialog.h"
#include "gui/processing/snapshot_dialog.h"
#include "gui/processing/tools_screen.h"
#include "gui/shell/main_window.h"
#include "gui/shell/scripted_messenger.h"
#include "gui/widgets/mnemonics.h"
#include "lib/db/database.h"
#include "lib/masterdata/fanciers.h"
#include "lib/masterdata/settings_row.h"
#include "support/test_database.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace zephra;
using namespace zephra::gui;

namespace {

QString describe(const QWidget* widget) {
    QString name = widget->objectName();
    for (const QWidget* w = widget->parentWidget(); w != nullptr && name.isEmpty();
         w = w->parentWidget()) {
        if (!w->objectName().isEmpty()) {
            name = QString("a %1 in %2").arg(widget->metaObject()->className(), w->objectName());
        }
    }
    return name;
}

// Parts of a widget that it names for itself: the editor of a combo box or a spin box.
bool isPartOfAnother(const QWidget* widget) {
    for (const QWidget* w = widget->parentWidget(); w != nullptr; w = w->parentWidget()) {
        if (qobject_cast<const QComboBox*>(w) != nullptr ||
            qobject_cast<const QAbstractSpinBox*>(w) != nullptr) {
            return true;
        }
    }
    return widget->focusProxy() != nullptr;
}

// What a screen reader and the keyboard would trip over in one window; the buttons of
// `part` (the screen shown, when it is not the whole window) each need an Alt+letter.
QStringList faultsOf(QWidget* root, const QWidget* part = nullptr) {
    QStringList faults;
    QMap<QChar, QStringList> mnemonics;
    QMap<QString, QStringList> names;
    std::vector<const QAbstractButton*> unlettered;
    const auto claim = [&](const QString& caption, const QWidget* owner) {
        if (const QChar letter = mnemonicOf(caption); !letter.isNull()) {
            mnemonics[letter] << QString(caption).remove('&') + " (" + describe(owner) + ")";
        }
    };
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(root) || widget->window() != root->window() ||
            widget->objectName().startsWith("qt_")) {
            continue;
        }
        if ((widget->focusPolicy() & Qt::TabFocus) != 0 && !isPartOfAnother(widget)) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            const QString name =
                accessible != nullptr ? accessible->text(QAccessible::Name).trimmed() : QString();
            if (name.isEmpty()) {
                faults << "no name: " + describe(widget);
            } else {
                names[name] << describe(widget);
            }
            // A chooser's name, as a screen reader on the desktop reads it, is the entry
            // chosen: what it chooses comes from its label (a buddy, or its frame's title).
            if (qobject_cast<const QComboBox*>(widget) != nullptr &&
                (accessible == nullptr || accessible->relations(QAccessible::Label).isEmpty())) {
                faults << "no label: " + describe(widget);
            }
        }
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            claim(button->text(), button);
            if (!button->text().isEmpty() && mnemonicOf(button->text()).isNull() &&
                (part == nullptr || part->isAncestorOf(button))) {
                unlettered.push_back(button);
            }
        } else if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy()) {
            claim(label->text(), label);
        } else if (auto* group = qobject_cast<QGroupBox*>(widget); group && group->isCheckable()) {
            claim(group->title(), group);
        }
    }
    // Fields a screen reader cannot tell apart.
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        if (it->size() > 1) {
            faults << QString("one name \"%1\" for %2").arg(it.key(), it->join(", "));
        }
    }
    // A button goes without an Alt+letter only when every letter of its caption is taken
    // (a screen of more buttons than the alphabet has letters).
    QSet<QChar> taken = menuBarMnemonics(root);
    for (auto it = mnemonics.cbegin(); it != mnemonics.cend(); ++it) {
        taken.insert(it.key());
    }
    for (const auto* button : unlettered) {
        for (const QChar c : button->text()) {
            if (c.isLetterOrNumber() && !taken.contains(c.toLower())) {
                faults << "no Alt+letter: " + button->text() + " (" + describe(button) + ")";
                break;
            }
        }
    }
    for (auto it = mnemonics.cbegin(); it != mnemonics.cend(); ++it) {
        if (it->size() > 1) {
            faults << QString("Alt+%1 twice: %2").arg(it.key().toUpper(), it->join(", "));
        }
    }
    return faults;
}

// A season with settings, a racepoint, a race, a fancier with a distance and a clocking:
// every screen and dialog opens with something in it.
class AccessibilityTest : public ::testing::TestWithParam<Language> {
protected:
    AccessibilityTest() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(settingsFolder.path().string()));
        auto& db = t.db();
        masterdata::saveSettings(db, {"Club", "Season", "25", "1234", "5678", "1"});
        db.execute("INSERT INTO Racepoints (ID, Racepoint) VALUES (1, 'Orleans')");
        db.execute("INSERT INTO Races (Racepoint, flight, racedate, racetime, Sort) VALUES (1, "
                   "'Orleans', '120625', '0700', '20250612')");
        race = db.lastInsertId();
        masterdata::Fancier fancier;
        fancier.licence = "L-1";
        fancier.name = "Aerts";
        fancierId = masterdata::writeFancier(db, fancier);
        db.execute("INSERT INTO Distance (Racepoint, Fancier, Distance) VALUES (1, ?, 500000)",
                   fancierId);
        db.execute("INSERT INTO Clocks (vlucht, kategorie, ring, Liefhebber, snelheid, club) "
                   "VALUES (?, '1', 'BE-1', ?, 1500, '1234')",
                   race, fancierId);
        clocking = db.lastInsertId();
    }

    void expectNoFaults(QWidget& window, const std::string& what, const QWidget* part = nullptr) {
        const QStringList faults = faultsOf(&window, part);
        EXPECT_TRUE(faults.isEmpty()) << what << ":\n  " << faults.join("\n  ").toStdString();
    }

    test::TempFolder settingsFolder;
    test::TempDatabase t;
    ScriptedMessenger messages;
    int64_t race = 0;
    int64_t fancierId = 0;
    int64_t clocking = 0;
};

} // namespace

TEST_P(AccessibilityTest, EveryScreenAndDialog) {
    i18n::Catalogues catalogues(GetParam());
    catalogues.installOn(*qApp);
    // As the program does from its start.
    MnemonicKeeper mnemonics;
    auto& db = t.db();

    MainWindow window(db);
    window.resize(1366, 768);
    window.show();
    expectNoFaults(window, "start screen", window.currentScreen());
    for (const char* screen :
         {"clockingAction", "clockReadoutAction", "fanciersAction", "racepointsAction",
          "distancesAction", "racesAction", "toolsAction"}) {
        auto* action = window.findChild<QAction*>(screen);
        ASSERT_NE(action, nullptr) << screen;
        action->trigger();
        ASSERT_NE(window.currentScreen(), nullptr) << screen;
        expectNoFaults(window, screen, window.currentScreen());
    }
    // The Tools screen's standings panel, open.
    auto* standings = window.currentScreen()->findChild<QPushButton*>(
        ToolsScreen::buttonName(ToolsScreen::PrintAcePigeons));
    ASSERT_NE(standings, nullptr);
    standings->click();
    expectNoFaults(window, "standings panel", window.currentScreen());

    const std::pair<const char*, std::function<std::unique_ptr<QDialog>()>> dialogs[] = {
        {"settings", [&] { return std::make_unique<SettingsDialog>(db); }},
        {"race", [&] { return std::make_unique<RaceDialog>(db, race); }},
        {"new race", [&] { return std::make_unique<RaceDialog>(db, 0); }},
        {"racepoint", [&] { return std::make_unique<RacepointDialog>(db, 1, "Orleans"); }},
        {"missing distance",
         [&] { return std::make_unique<MissingDistanceDialog>(db, fancierId, 1); }},
        {"search", [&] { return std::make_unique<TextInputDialog>(); }},
        {"edit clocking", [&] { return std::make_unique<EditClockingDialog>(db, clocking); }},
        {"export", [&] { return std::make_unique<ExportDialog>(db); }},
        {"import", [&] { return std::make_unique<ImportDialog>(db); }},
        {"result page", [&] { return std::make_unique<ResultPageDialog>(db); }},
        {"live results", [&] { return std::make_unique<LiveResultsDialog>(db.path()); }},
        {"snapshots", [&] { return std::make_unique<SnapshotDialog>(db); }},
        {"pigeon count", [&] { return std::make_unique<PigeonCountDialog>(db, &window); }},
        {"overnight", [&] { return std::make_unique<OvernightDialog>(db, &window); }},
    };
    for (const auto& [name, make] : dialogs) {
        auto dialog = make();
        dialog->show();
        expectNoFaults(*dialog, name);
        dialog->close();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, AccessibilityTest, ::testing::ValuesIn(allLanguages),
                         [](const auto& info) { return std::string(languageCode(info.param)); });
