#pragma once

#include "gui/clocking/clocking_widgets.h"
#include "gui/clocking/result_list_model.h"
#include "gui/shell/screen.h"
#include "lib/clocking/clocking_entry.h"

#include <array>
#include <optional>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

namespace zephra::gui {

class ListSearch;

// The clocking screen: the operator chooses a race and a fancier, types the clock's set
// and control data once per clock and then every pigeon's ring, arrival date and time,
// with a live preview of the correction and the velocity; the result list shows the
// fancier's clockings or the whole race, fastest first.
class ClockingScreen : public Screen {
    Q_OBJECT
public:
    explicit ClockingScreen(Database& db, QWidget* parent = nullptr);
    ~ClockingScreen() override;

    // False when there is no settings row: the operator was told, and the screen is not
    // to be shown.
    bool loaded() const { return loaded_; }

    bool listsReady() const { return listsReady_; }
    bool changeHandling() const { return changeHandling_; }
    bool wholeRaceView() const { return wholeRaceView_; }
    const std::string& settingsClub() const { return clubAndProvince_.club; }
    const std::string& settingsProvince() const { return clubAndProvince_.province; }

    // The category code of the chosen option (3, 2, 1, 5; 8 when none is chosen).
    int categoryCode() const;
    ResultListModel& resultList() { return model_; }
    // The clocking of the grid's current row, wherever sorting and searching put it.
    std::optional<int64_t> currentClocking() const;

    // The distance entry dialog unless a test puts another in its place.
    void setDistanceAsker(DistanceAsker asker) { askDistance_ = std::move(asker); }

    // Settings store of the clock fields: application "KOLT", section "Clock".
    static constexpr const char* settingsApplication = "KOLT";
    static constexpr const char* settingsSection = "Clock";

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    enum class Field { Race, Clock, Entry };

    void buildControls();
    void loadRaces();
    void loadFanciers();
    // The clock fields kept from one session to the next, under the keys "0" to "3": the
    // set date and time, the control date and time.
    std::array<MaskedLineEdit*, 4> keptClockFields() const {
        return {clockFields_.setDate, clockFields_.setTime, clockFields_.controlDate,
                clockFields_.controlTime};
    }
    void restoreClockFields();
    void saveClockFields();

    // Shows the chosen race: its release, participants and result list, and the
    // fancier's distance.
    void showRace();
    void showFancierDistance();
    void raceChosen();
    void fancierChosen();
    void categoryChosen();
    // Switches the list between the fancier's birds and the whole race.
    void switchRaceView();
    // Edit and Delete while the list has rows, with a current row to act on.
    void updateResultActions();
    void fillResultList(int64_t raceId, int code);
    void fieldChanged(Field field);
    // Reads the race list again, keeps the chosen race and shows it anew.
    void requeryRace();

    void addPigeon();
    void updateRace();
    void editResult();
    void deleteResult();
    void printResult();
    void exitScreen();
    // "Update": recomputes the race from the screen; false when refused with a message.
    bool recalculate();

    bool clockFieldsValid() const;
    bool raceFieldsValid() const;
    bool entryFieldsValid() const;
    clocking::ClockFields clockFields() const;
    clocking::RaceFields raceFields() const;
    clocking::EntryFields entryFields() const;
    std::optional<int64_t> chosenRace() const;
    std::optional<int64_t> chosenFancier() const;

    Database& db_;
    bool loaded_ = false;
    bool listsReady_ = false;
    bool changeHandling_ = false;
    bool wholeRaceView_ = false;
    ClubAndProvince clubAndProvince_;
    std::optional<clocking::RaceData> race_; // the chosen race as last read
    DistanceAsker askDistance_;

    QComboBox* raceChooser_ = nullptr;
    QComboBox* fancierChooser_ = nullptr;
    RaceFieldBoxes<MaskedLineEdit> raceFields_;
    ClockFieldEdits clockFields_;
    PigeonFieldEdits pigeonFields_;
    // The preview of the pigeon being typed, written by the screen.
    MaskedLineEdit* correctionField_ = nullptr;
    MaskedLineEdit* velocityField_ = nullptr;
    CategoryOptions categoryOptions_{};
    // The printout's club and province filters.
    MaskedLineEdit* clubFilter_ = nullptr;
    MaskedLineEdit* provinceFilter_ = nullptr;
    QLabel* distanceLabel_ = nullptr;
    QCheckBox* femalesBox_ = nullptr;
    QPushButton* addPigeonButton_ = nullptr;
    QPushButton* editButton_ = nullptr;
    QPushButton* updateButton_ = nullptr;
    QPushButton* deleteButton_ = nullptr;
    QPushButton* raceViewButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* exitButton_ = nullptr;
    QTableView* resultGrid_ = nullptr;
    ResultListModel model_;
    // Sorts and searches the grid; the search box sits with the actions.
    ListSearch* resultSearch_ = nullptr;
};

} // namespace zephra::gui
