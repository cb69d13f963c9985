#pragma once

#include "lib/db/database_fwd.h"

#include <QString>
#include <cstdint>
#include <memory>

class QComboBox;
class QFormLayout;
class QPushButton;
class QWidget;

namespace zephra::gui {

// What the Tools screen and its race dialogs build alike.

// Fills a race chooser with every race, the latest first, and chooses the first; false
// when there is none.
bool fillRaceChooser(QComboBox* chooser, Database& db);

// The race chooser of a race dialog ("raceChooser"), filled with every race.
QComboBox* makeRaceChooser(QWidget* parent, Database& db);

// True when there is a race; false, after telling the operator "No Races in the
// database", when there is none.
bool racesPresent(Database& db, QWidget* parent);

// A race dialog of the Tools screen, made only when there is a race (racesPresent).
template <class Dialog> std::unique_ptr<Dialog> createWithRaces(Database& db, QWidget* parent) {
    return racesPresent(db, parent) ? std::make_unique<Dialog>(db, parent) : nullptr;
}

// The id of the chosen race.
int64_t chosenRace(const QComboBox* chooser);

// A button of a race dialog with its object name, caption and tool tip.
QPushButton* dialogButton(QWidget* parent, const char* name, const QString& caption,
                          const QString& toolTip = {});

// The form of a race dialog, its first row the race chooser beside its caption
// ("raceLabel").
QFormLayout* makeRaceForm(QComboBox* raceChooser, const QString& caption);

// Adds a box of a race dialog's form, at most 90 pixels wide, beside its caption
// ("<name>Label"). Captions are shown as they are, with the box as their buddy.
void addFormBox(QFormLayout* form, QWidget* box, const QString& name, const QString& caption);

} // namespace zephra::gui
