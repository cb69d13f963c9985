#pragma once

#include "lib/db/database_fwd.h"

#include <QString>

class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QWidget;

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

// The widgets of a dialog that reads or writes a race data file, top to bottom.
struct RaceFileWidgets {
    QComboBox* race;
    QLabel* folder;
    QLabel* file;
    QPushButton* chooseFile;
    QLabel* header; // under the file; null where the dialog shows none
    QLineEdit* password;
    QPushButton* run; // the dialog's own action
    QPushButton* cancel;
    QProgressBar* progress;
};

// The captions of its rows, translated by the dialog.
struct RaceFileCaptions {
    QString race;
    QString folder;
    QString file;
    QString password;
};

// Lays the widgets out in the dialog, a form over the progress bar and the buttons, and
// chains the tab order from top to bottom.
void layOutRaceFileDialog(QDialog* dialog, const RaceFileWidgets& widgets,
                          const RaceFileCaptions& captions);

// Before the dialog shows: the settings and the races read, the password cleared; false,
// after telling the operator why, when the dialog has nothing to work with and must close.
bool loadRaceFileDialog(Database& db, QComboBox* race, QLineEdit* password, QWidget* parent);

// A folder as the screens show it: always ending in the separator.
QString folderWithSeparator(const QString& folder);

} // namespace zephra::gui
