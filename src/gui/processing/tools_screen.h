#pragma once

#include "gui/shell/screen.h"
#include "lib/db/database_fwd.h"
#include "lib/processing/standings.h"
#include "lib/report/page.h"

#include <QStringList>
#include <array>
#include <filesystem>
#include <functional>

class QCheckBox;
class QButtonGroup;
class QComboBox;
class QDialog;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace zephra::gui {

// What the Tools screen reaches outside itself for; tests replace these.
struct ToolsHooks {
    // Builds a report for a printable area (millimetres) and shows it. The default
    // opens a print preview of the system printer.
    using ReportBuilder = std::function<report::Report(double width, double height)>;
    std::function<void(QWidget* parent, const ReportBuilder& build)> showReport;
    // The file to write a backup to, or an empty text when the operator cancels.
    std::function<QString(QWidget* parent, const QString& suggested)> chooseBackupFile;
    // Starts a program on its own, not waiting for it; false when it did not start.
    std::function<bool(const QString& program, const QStringList& arguments)> startDetached;
    // The program's own folder, where the clock driver lives.
    std::filesystem::path programFolder;
    // Runs one of the screen's own modal dialogs.
    std::function<int(QDialog& dialog)> runDialog;
    // Opens the dialogs of other subsystems, modal.
    std::function<bool(Database&, QWidget*)> openSettings;
    std::function<bool(Database&, QWidget*)> openExport;
    std::function<bool(Database&, QWidget*)> openImport;
    std::function<bool(Database&, QWidget*)> openResultPage;
};

// The hooks the program runs with: the system printer's preview, the file dialogs, the
// other subsystems' dialogs.
ToolsHooks defaultToolsHooks();

// "Make a Backup": asks for the file, writes the backup there and tells where.
void makeDatabaseBackup(Database& db, QWidget* parent, const ToolsHooks& hooks);

// The Tools screen: race processing, the season standings, maintenance of the race
// data, the clock driver and the doors to several other screens.
class ToolsScreen : public Screen {
    Q_OBJECT
public:
    explicit ToolsScreen(Database& db, QWidget* parent = nullptr);

    ToolsHooks& hooks() { return hooks_; }

    // The action buttons, in this order on the screen (four to a row).
    enum Action {
        DeleteRace,
        ProcessResult,
        ArchiveRace,
        CountPigeons,
        UndoProcessing,
        RestoreRace,
        DeletePigeonTable,
        UndoAllProcessing,
        PrintAcePigeons,
        RemoveAllRaces,
        CalculatePoints,
        Settings,
        StartDriver,
        MakeBackup,
        ExportRaceData,
        ImportRaceData,
        Recalculate,
        CreateInternetFile,
        OvernightCorrections,
        ActionCount
    };

    // The object name of an action's button ("deleteRaceButton" for DeleteRace).
    static QString buttonName(Action action);

    // Refills the race chooser; without races only "Settings" stays usable.
    void loadRaces();
    bool racesPresent() const { return racesPresent_; }

private:
    // One action button: its object name, caption and tool tip, and what it does; true
    // when the action ran and the race chooser takes the focus back.
    struct ActionButton {
        const char* name;
        const char* caption;
        const char* toolTip;
        bool (ToolsScreen::*run)();
    };
    static const ActionButton actionTable[ActionCount];

    // What "Printing" on the season standings panel reads: the category, ace pigeons or
    // else the championship, and how many of each pigeon's best results count.
    struct StandingChoice {
        // The category options, each with its processing::Category as id.
        QButtonGroup* categories = nullptr;
        QRadioButton* acePigeons = nullptr;
        // All results, or as many as the box says.
        QCheckBox* bestOfLimited = nullptr;
        QLineEdit* bestOfCount = nullptr;

        processing::Category category() const;
    };

    void run(Action action);
    // The status bar says that an action which changed the data ran, and on which race.
    void announceOutcome(Action action, const QString& race);
    bool deleteRace();
    bool processResult();
    bool archiveRace();
    bool countPigeons();
    bool undoProcessing();
    bool restoreRace();
    bool deletePigeonTable();
    bool undoAllProcessing();
    bool showStandingPanel();
    bool removeAllRaces();
    bool calculatePoints();
    bool openSettings();
    bool startDriver();
    bool makeBackup();
    bool exportRaceData();
    bool importRaceData();
    bool recalculate();
    bool createInternetFile();
    bool overnightCorrections();
    // Asks the Yes/No question of a destructive action, "No" the default.
    bool confirm(const QString& question);
    void disableActions();
    // "Snapshots…": the list of automatic snapshots, where one can be restored.
    void openSnapshots();
    void printStanding();
    int64_t selectedRace() const;

    Database& db_;
    ToolsHooks hooks_;
    bool racesPresent_ = false;
    QComboBox* raceChooser_ = nullptr;
    std::array<QPushButton*, ActionCount> actionButtons_{};
    QProgressBar* progressBar_ = nullptr;
    // The season standings panel, laid over the buttons while it is open.
    QGroupBox* standingPanel_ = nullptr;
    StandingChoice standing_;
};

} // namespace zephra::gui
