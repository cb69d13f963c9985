#pragma once

#include "gui/exchange/exchange_widgets.h"
#include "lib/db/database_fwd.h"

#include <QDialog>
#include <cstdint>
#include <optional>

namespace zephra::gui {

// "Export Race Data": writes the race data file of the chosen race.
class ExportDialog : public QDialog {
    Q_OBJECT
public:
    ExportDialog(Database& db, QWidget* parent = nullptr);

    // Reads the settings and the races; false, after telling the operator why, when the
    // screen has nothing to work with and must close.
    bool load();

    // The file the next "Save" writes: the folder and the file name shown.
    QString target() const;

private:
    void raceChosen();
    // Asks for the file to write with the platform's file dialog.
    void chooseFile();
    void showTarget();
    void save();
    std::optional<int64_t> chosenRace() const;

    Database& db_;
    // Where the file goes: the folder used last, and the race's file name until the
    // operator chooses another.
    QString folder_;
    QString fileName_;
    RaceFileWidgets form_;
};

} // namespace zephra::gui
