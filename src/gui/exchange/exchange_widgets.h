#pragma once

class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QString;
class QWidget;

namespace zephra {
class Database;
}

namespace zephra::gui {

// What the data exchange dialogs build alike.

// The settings row must exist before the exchange dialogs open; false, after telling the
// operator, when there is none.
bool settingsPresent(Database& db, QWidget* parent);

// Fills a race chooser, the latest race first and chosen; false, after telling the
// operator, when there is no race.
bool fillRaces(Database& db, QComboBox* chooser, QWidget* parent);

// The race chooser ("raceChooser"), the password box ("passwordBox") and a hidden
// progress bar from 0 to 100.
QComboBox* makeRaceChooser(QWidget* parent);
QLineEdit* makePasswordBox(QWidget* parent);
QProgressBar* makeProgress(QWidget* parent, const char* name);

// The button beside a file or folder that opens the platform's file dialog
// ("chooseFileButton").
QPushButton* makeChooseButton(QWidget* parent);

// A folder as the screens show it: always ending in the separator.
QString folderWithSeparator(const QString& folder);

} // namespace zephra::gui
