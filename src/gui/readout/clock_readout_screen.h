#pragma once

#include "gui/clocking/clocking_widgets.h"
#include "gui/clocking/result_list_model.h"
#include "gui/shell/screen.h"
#include "lib/readout/clock_read.h"
#include "lib/readout/readout_lists.h"

#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QTreeWidget;

namespace zephra::gui {

// The clock read-out screen: the operator picks a clock file (*.clk) and a race, reads
// the clock, chooses one of the clock's races and adds its pigeons as entered pigeons
// (Basketting) or as entered pigeons and computed clockings (Clocking); the grid shows
// the clock owner's clockings of the race.
class ClockReadoutScreen : public Screen {
    Q_OBJECT
public:
    explicit ClockReadoutScreen(Database& db, QWidget* parent = nullptr);

    // False when there is no settings row: the operator was told, and the screen is not
    // to be shown.
    bool loaded() const { return loaded_; }

    // The folder the screen starts in: the last folder a clock file was chosen in (the
    // setting "Readout/folder"), else "clockup" in the user's home folder (the home
    // folder itself while that does not exist).
    static QString defaultFolder();
    static constexpr const char* folderSetting = "Readout/folder";

    // Opens a clock file as choosing it and "View Clock" do: the file is chosen and read.
    // False when it is no clock file that exists.
    bool openClockFile(const QString& path);

    // The folder the file dialog starts in.
    void setFolder(const QString& folder);
    const QString& folder() const { return folder_; }
    // The chosen clock file; empty when none is.
    const QString& clockFile() const { return clockFile_; }

    // Asks for the missing loft distance of the clock owner: the distance entry dialog
    // unless a test puts another in its place.
    void setDistanceAsker(DistanceAsker asker) { askDistance_ = std::move(asker); }

    // The chosen race; 0 when there is none.
    int64_t selectedRaceId() const;
    // The clock from the last complete read, until a file click, "Delete" or the next read.
    const std::optional<readout::ClockState>& clock() const { return clock_.state; }
    ResultListModel& results() { return model_; }

    // Fills the grid with the fancier's clockings of the race, fastest first.
    void showClockResults(int64_t raceId, int64_t fancierId);

protected:
    // A clock file (*.clk) dropped on the screen is opened.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildControls();
    void loadRaces();
    // Shows the chosen race's release and its participants in the chosen category.
    void showRace();
    void raceChosen();
    void categoryChosen();
    // "Choose…": the file dialog, starting in the folder of the last clock file.
    void chooseClockFile();
    // Shows the chosen file and forgets the clock read from another.
    void clockFileChosen(const QString& path);
    void clockRaceChosen();
    // "View Clock": reads the chosen clock file and lists the clock's races.
    void viewClock();
    void addPigeons();
    void deleteClockings();
    void exitScreen();
    void resetClock();
    // Lists the clock's races, one row of columns per race.
    void showClockRaces(const std::vector<std::string>& lines);
    // The row of the chosen clock race (race record row + 1); -1 when none is chosen.
    int clockRaceRow() const;
    int categoryOption() const;
    readout::ReadoutMode mode() const;

    Database& db_;
    bool loaded_ = false;
    ClubAndProvince clubAndProvince_;
    QString folder_;
    QString clockFile_;
    std::vector<readout::ReadoutRace> races_;
    DistanceAsker askDistance_;
    ResultListModel model_;

    // The chosen clock file, shown whole.
    struct FileChoice {
        QLineEdit* fileBox = nullptr;
    } files_;
    QComboBox* raceChooser_ = nullptr;
    RaceFieldBoxes<QLineEdit> raceFields_;
    CategoryOptions categoryOptions_{};
    QLabel* distanceLabel_ = nullptr;
    QRadioButton* baskettingMode_ = nullptr;
    // The clock from the last complete read and where it shows: the line that names it
    // and its races (race keys, set and read-out dates and the owner, in file order).
    struct ReadClock {
        std::optional<readout::ClockState> state;
        QLabel* label = nullptr;
        QTreeWidget* races = nullptr;
    } clock_;
    QProgressBar* progressBar_ = nullptr;
};

} // namespace zephra::gui
