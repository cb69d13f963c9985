/*
 * Builds and prepares the widgets that the race data exchange dialogs share. The make functions
 * create widgets owned by their parent, with fixed object names. layOutRaceFileDialog arranges a
 * RaceFileWidgets set as a form above the progress bar and the button row. loadRaceFileDialog runs
 * just before a dialog shows: it checks the settings row, then clears the password, then fills the
 * race chooser, and it stops at the first failure once the operator has been told why.
 */
#include "gui/exchange/exchange_widgets.h"

#include "gui/shell/failure.h"
#include "gui/shell/messages.h"
#include "gui/shell/screen_support.h"
#include "lib/core/errors.h"
#include "lib/masterdata/race_choices.h"
#include "lib/masterdata/settings_row.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace zephra::gui {

// Returns true when masterdata::loadSettings yields a settings row. Otherwise it shows a UserError
// with the "Club - Province" caption and returns false, so the caller can close its dialog.
bool settingsPresent(Database& db, QWidget* parent) {
    if (masterdata::loadSettings(db)) {
        return true;
    }
    showFailure(
        parent,
        UserError(
            QCoreApplication::translate("ExchangeDialogs", "No Settings available !").toStdString(),
            QCoreApplication::translate("ExchangeDialogs", "Club - Province").toStdString()));
    return false;
}

// Reads the race choices and hands them to fillChooser, which labels each entry by its label
// field. An empty list leaves the chooser untouched and only shows a message.
bool fillRaces(Database& db, QComboBox* chooser, QWidget* parent) {
    const auto races = masterdata::raceChoices(db);
    if (races.empty()) {
        showMessage(parent,
                    QCoreApplication::translate("ExchangeDialogs", "No Races in the database"));
        return false;
    }
    fillChooser(*chooser, races, [](const auto& race) { return race.label; });
    return true;
}

QComboBox* makeRaceChooser(QWidget* parent) {
    auto* chooser = new QComboBox(parent);
    chooser->setObjectName("raceChooser");
    chooser->setMinimumWidth(260);
    return chooser;
}

QLineEdit* makePasswordBox(QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName("passwordBox");
    box->setEchoMode(QLineEdit::Password);
    return box;
}

// `name` becomes the object name, so each dialog picks the name its own bar is found by.
QProgressBar* makeProgress(QWidget* parent, const char* name) {
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(name);
    bar->setRange(0, 100);
    // Its place is kept while it is hidden, so the screen does not grow while it works.
    auto policy = bar->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    bar->setSizePolicy(policy);
    bar->setVisible(false);
    return bar;
}

QPushButton* makeChooseButton(QWidget* parent) {
    return makeButton(parent, "chooseFileButton",
                      QCoreApplication::translate("ExchangeDialogs", "&Choose…"),
                      QCoreApplication::translate("ExchangeDialogs", "Choose the file"));
}

// Every layout made here ends up owned by the QVBoxLayout set on the dialog. The tab chain skips
// the folder and file labels.
void layOutRaceFileDialog(QDialog* dialog, const RaceFileWidgets& widgets,
                          const RaceFileCaptions& captions) {
    auto* form = new QFormLayout;
    form->addRow(captions.race, widgets.race);
    form->addRow(captions.folder, widgets.folder);
    auto* file = new QHBoxLayout;
    file->addWidget(widgets.file, 1);
    file->addWidget(widgets.chooseFile);
    form->addRow(captions.file, file);
    // The header row has an empty caption, so it sits under the file row. It is added only when
    // the dialog supplies a header label.
    if (widgets.header) {
        form->addRow("", widgets.header);
    }
    form->addRow(captions.password, widgets.password);
    auto* buttons = buttonRow({widgets.run, widgets.cancel});
    auto* layout = new QVBoxLayout(dialog);
    layout->addLayout(form);
    layout->addWidget(widgets.progress);
    layout->addLayout(buttons);
    chainTabOrder(
        {widgets.race, widgets.chooseFile, widgets.password, widgets.run, widgets.cancel});
}

// The order matters: without settings the races are not read and the password is left as it was.
bool loadRaceFileDialog(Database& db, QComboBox* race, QLineEdit* password, QWidget* parent) {
    if (!settingsPresent(db, parent)) {
        return false;
    }
    password->clear();
    return fillRaces(db, race, parent);
}

// Converts to native separators before testing the end, so on Windows "C:/Data" and "C:/Data/"
// both show as "C:\Data\", with no separator doubled.
QString folderWithSeparator(const QString& folder) {
    const QString shown = QDir::toNativeSeparators(folder);
    return shown.endsWith(QDir::separator()) ? shown : shown + QDir::separator();
}

} // namespace zephra::gui
