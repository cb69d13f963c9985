#pragma once

#include "lib/db/database_fwd.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QScrollArea;

namespace zephra::gui {

// The main window: the menu bar, the button panel, the working area that shows exactly
// one screen at a time, and the status bar with the database in use, the chosen race
// and the outcome of the last action.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // A window on a database the caller keeps (tests), or on one the window owns and
    // may replace through File → Open.
    explicit MainWindow(Database& db, QWidget* parent = nullptr);
    explicit MainWindow(std::unique_ptr<Database> db, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Closes the screen that is open and shows this one in the working area; a working
    // screen that asks to leave gives way to the start screen.
    void showScreen(QWidget* screen);
    QWidget* currentScreen() const { return current_; }

    Database& database() const { return *db_; }

    // Closes every screen, then works on `db` instead (the window owns it from now on),
    // with the start screen. The live results follow the new database when they were on.
    void switchDatabase(std::unique_ptr<Database> db);
    // Opens a database file as File → Open does: a Jet file through the conversion
    // offer. False, after saying why, when it does not open; the window then stays on
    // the database it had.
    bool openDatabaseFile(const QString& path);
    // "Import Race Data" with a race data file already chosen.
    void importRaceDataFile(const QString& path);

    // The databases opened last, the newest first (at most recentLimit).
    static QStringList recentDatabases();
    static constexpr int recentLimit = 8;

    static constexpr const char* caption = QT_TR_NOOP("Zephran Fedration Race Calculator");
    // Beside "No proper settings entered": where the settings are.
    static constexpr const char* settingsHint = QT_TR_NOOP("Settings are under Tools");

    // How "Exit Program" ends the program: leaving the event loop at once. Tests put
    // their own in place.
    void setProgramEnd(std::function<void()> end) { programEnd_ = std::move(end); }

    // What the window reaches out for; tests put their own in place. A file chooser's
    // empty text means the operator cancelled.
    struct Hooks {
        std::function<QString(QWidget* parent)> openDatabase;
        std::function<QString(QWidget* parent)> newDatabase;
        std::function<QString(QWidget* parent)> jetDatabase;
        // "Import Race Data", modal, with a race data file chosen when one is given.
        std::function<void(Database& db, QWidget* parent, const QString& file)> importRaceData;
    };
    Hooks& hooks() { return hooks_; }

protected:
    // The window's own close control closes the open screen first, as every other way
    // of leaving a screen does, so it keeps what it keeps on closing.
    void closeEvent(QCloseEvent* event) override;
    // A race data file dropped on the window opens the import with it.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Ctrl+Z in a text field of the window with nothing of its own to undo (an empty
    // search) reaches Edit → Undo; so does Redo.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void buildMenus();
    QPushButton* addButton(const char* name, const QString& caption);
    QAction* addAction(QMenu* menu, const char* name, const QString& text,
                       const std::function<void()>& run);
    void openFancier();
    void openRacepoints();
    void openDistance();
    void openRaces();
    void openClocking();
    void openClockReadout();
    void openTools();
    // "Exit Program": ends the program at once, without a question; the open screen is
    // not closed and saves nothing further.
    void endProgram();
    // File → Quit: the open screen closes as it does on leaving it, then the program ends.
    void quit();
    void newDatabase();
    void openDatabase();
    void convertJetDatabase();
    void makeBackup();
    void openSnapshots();
    // Edit → Undo and Redo of the database's last destructive action: the screen that was
    // open comes back on the data as it now is, and the status bar says what was undone.
    void undoLastAction(bool redo);
    // The Undo and Redo entries name the action and are on only while possible; off,
    // their tips say why.
    void showUndoChoices();
    void printResult();
    void openDialog(const std::function<void()>& run);
    void showAbout();
    void fillRecentMenu();
    void rememberDatabase();
    // Closes the open screen, then builds and shows the next (the start screen when
    // the next cannot be shown).
    void openScreen(const std::function<QWidget*()>& create);
    // The clocking and read-out screens need proper settings and a race.
    bool readyForClocking();
    // With the start screen, lists the first steps while any of them is still to do;
    // true when they show.
    bool showFirstSteps(bool start);
    // The start screen, naming the database file in use.
    QWidget* createStartScreen() const;
    // The title, the database in the status bar and what depends on a shown screen.
    void showDatabaseInUse();
    void followScreen();

    std::unique_ptr<Database> owned_;
    Database* db_ = nullptr;
    QWidget* panel_ = nullptr;
    QWidget* area_ = nullptr;
    QScrollArea* scroller_ = nullptr;
    QLabel* firstSteps_ = nullptr;
    QLabel* databaseLabel_ = nullptr;
    QLabel* raceLabel_ = nullptr;
    QLabel* publishLabel_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QAction* printAction_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    QProgressBar* undoProgress_ = nullptr;
    // Opens the working screen shown now again (nothing for the start screen).
    std::function<QWidget*()> reopen_;
    QPointer<QWidget> current_;
    std::function<void()> programEnd_;
    Hooks hooks_;
    bool ending_ = false;
};

} // namespace zephra::gui
