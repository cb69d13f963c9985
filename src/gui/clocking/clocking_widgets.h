#pragma once

#include "lib/clocking/clocking_entry.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QRadioButton;
class QWidget;

namespace zephra {
class Database;
}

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

// An object name with its number: "clockField" and 2 give "clockField2".
QString numbered(const char* name, int number);

// The four category options with their captions, named "categoryOption0" to
// "categoryOption3", added to the layout in order, and to the group (when there is one)
// with their numbers as ids.
using CategoryOptions = std::array<QRadioButton*, 4>;
CategoryOptions makeCategoryOptions(QWidget* frame, QBoxLayout* layout,
                                    const std::array<const char*, 4>& captions,
                                    QButtonGroup* group = nullptr);

// The "Females" box beside the category options.
QCheckBox* makeFemalesBox(QWidget* frame);

// The number of the checked option; clocking::NoOption when none is.
int checkedOption(const CategoryOptions& options);

// The clock's six fields in their frame: set date and time, control date and time, the
// clock's time ("Clock") and the clock id of clockIdLength characters, named
// "clockField0" to "clockField5".
using ClockFieldEdits = std::array<MaskedLineEdit*, 6>;
ClockFieldEdits makeClockFields(QGroupBox* frame, int clockIdLength);

// What the clock fields and the pigeon's ring, arrival date and time hold.
clocking::ClockFields clockFieldsOf(const ClockFieldEdits& fields);
clocking::EntryFields entryFieldsOf(std::span<MaskedLineEdit* const> ringDateTime);

} // namespace zephra::gui
