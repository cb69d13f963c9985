#pragma once

#include "gui/exchange/exchange_widgets.h"
#include "lib/db/database_fwd.h"

#include <QDialog>
#include <cstdint>
#include <optional>

namespace zephra::gui {

// "Import Race Data": adds a race data file's pigeons and clockings to the
// chosen race.
class ImportDialog : public QDialog {
    Q_OBJECT
public:
    ImportDialog(Database& db, QWidget* parent = nullptr);

    bool load();

    // Takes `file` as the race data file to import and shows its header, as choosing
    // it in the file dialog does.
    void setFile(const QString& file);
    QString chosenFile() const { return file_; }

private:
    // Asks for the file with the platform's file dialog, starting in the folder used last.
    void chooseFile();
    void addPigeons();

    Database& db_;
    QString file_;
    RaceFileWidgets form_;
};

} // namespace zephra::gui
