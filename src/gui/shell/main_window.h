#pragma once

#include <QMainWindow>
#include <QPointer>
#include <functional>

class QLabel;
class QPushButton;
class QScrollArea;

namespace zephra {
class Database;
}

namespace zephra::gui {

// The main window: the button panel and the working area that shows exactly one
// screen at a time.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(Database& db, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Closes the screen that is open and shows this one in the working area; a working
    // screen that asks to leave gives way to the start screen.
    void showScreen(QWidget* screen);
    QWidget* currentScreen() const { return current_; }

    static constexpr const char* caption = "Zephran Fedration Race Calculator";
    // Beside "No proper settings entered": where the settings are.
    static constexpr const char* settingsHint = "Settings are under Tools";

    // How "Exit Program" ends the program: leaving the event loop at once. Tests put
    // their own in place.
    void setProgramEnd(std::function<void()> end) { programEnd_ = std::move(end); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The window's own close control closes the open screen first, as every other way
    // of leaving a screen does, so it keeps what it keeps on closing.
    void closeEvent(QCloseEvent* event) override;

private:
    QPushButton* addButton(const char* name, const QString& caption);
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
    // Closes the open screen, then builds and shows the next (the start screen when
    // the next cannot be shown).
    void openScreen(const std::function<QWidget*()>& create);
    // The clocking and read-out screens need proper settings and a race.
    bool readyForClocking();
    // The window as large as the shown screen needs, within the display; the start
    // screen takes it back to the size it had before.
    void fitToScreenShown();
    // With the start screen, lists the first steps while any of them is still to do;
    // true when they show.
    bool showFirstSteps(bool start);
    // The start screen, naming the database file in use.
    QWidget* createStartScreen() const;

    Database& db_;
    QWidget* panel_ = nullptr;
    QWidget* area_ = nullptr;
    QScrollArea* scroller_ = nullptr;
    QLabel* firstSteps_ = nullptr;
    QSize startSize_;
    bool resizing_ = false;
    QPointer<QWidget> current_;
    std::function<void()> programEnd_;
    bool ending_ = false;
};

} // namespace zephra::gui
