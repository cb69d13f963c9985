#pragma once

#include "gui/clocking/entry_field.h"
#include "lib/clocking/clocking_entry.h"
#include "lib/db/database_fwd.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QRadioButton;
class QWidget;

namespace zephra::gui {

class MaskedLineEdit;

// What the clocking and read-out screens and the edit dialog build alike.

// The club and province of the settings row, stored with every clocking.
struct ClubAndProvince {
    std::string club;
    std::string province;
};

// The settings' club and province (a blank for one not set); nothing, after telling the
// operator, when there is no settings row.
std::optional<ClubAndProvince> loadClubAndProvince(Database& db, QWidget* parent);

// Asks the operator for the missing distance of a fancier to a racepoint and stores it.
using DistanceAsker = std::function<void(int64_t fancierId, int64_t racepointId)>;

// The distance entry dialog over the parent window.
DistanceAsker distanceDialog(Database& db, QWidget* parent);

// The four category options with their captions, in the order of clocking::CategoryOption
// and named with its numbers, "categoryOption0" to "categoryOption3" (the number the
// clocking stores), added to the layout in order, and to the group (when there is one)
// with their numbers as ids.
using CategoryOptions = std::array<QRadioButton*, 4>;
CategoryOptions makeCategoryOptions(QWidget* frame, QBoxLayout* layout,
                                    const std::array<QString, 4>& captions,
                                    QButtonGroup* group = nullptr);

// The "Females" box beside the category options.
QCheckBox* makeFemalesBox(QWidget* frame);

// The number of the checked option; clocking::NoOption when none is.
int checkedOption(const CategoryOptions& options);

// The chosen race's release date and time and its participants, named
// "releaseDateField", "releaseTimeField" and "participantsField": fields the operator may
// correct on the clocking screen, boxes that only show them on the read-out screen.
// The name of a race field for a screen reader: 0 the release date, 1 the release time,
// 2 the participants.
QString raceFieldName(int field);

template <typename Field> struct RaceFieldBoxes {
    Field* date = nullptr;
    Field* time = nullptr;
    Field* participants = nullptr;
    // Names them for a screen reader: a caption on screen stands for two of them.
    void nameForScreenReaders() {
        date->setAccessibleName(raceFieldName(0));
        time->setAccessibleName(raceFieldName(1));
        participants->setAccessibleName(raceFieldName(2));
    }
};

// The clock's six fields: set date and time, control date and time, the clock's time at
// the control ("Clock") and the clock id.
struct ClockFieldEdits {
    MaskedLineEdit* setDate = nullptr;
    MaskedLineEdit* setTime = nullptr;
    MaskedLineEdit* controlDate = nullptr;
    MaskedLineEdit* controlTime = nullptr;
    MaskedLineEdit* clockTime = nullptr;
    MaskedLineEdit* clockId = nullptr;

    // In the order the operator types them, which is the order
    // clocking::firstInvalidClockField counts in.
    std::array<MaskedLineEdit*, 6> inOrder() const {
        return {setDate, setTime, controlDate, controlTime, clockTime, clockId};
    }
    // What they hold.
    clocking::ClockFields texts() const;
};

// The clock's fields in their frame, the clock id of clockIdLength characters, named
// "clockSetDate", "clockSetTime", "clockControlDate", "clockControlTime", "clockTime" and
// "clockId".
ClockFieldEdits makeClockFields(QGroupBox* frame, int clockIdLength);

// The pigeon's entry fields: ring, arrival date and arrival time, named "ringField",
// "arrivalDateField" and "arrivalTimeField".
struct PigeonFieldEdits {
    MaskedLineEdit* ring = nullptr;
    MaskedLineEdit* arrivalDate = nullptr;
    MaskedLineEdit* arrivalTime = nullptr;

    std::array<MaskedLineEdit*, 3> inOrder() const { return {ring, arrivalDate, arrivalTime}; }
    // What they hold.
    clocking::EntryFields texts() const;
};

// The pigeon's fields, each with its caption ("Bird", "Date", "Time") above it in the
// first two rows of `grid`, from the first column on; Enter in the arrival time does not
// move on. `arrivalTimeFocus` is how the arrival time takes the focus.
PigeonFieldEdits makePigeonFields(QWidget* parent, QGridLayout* grid, OnFocus arrivalTimeFocus);

} // namespace zephra::gui
