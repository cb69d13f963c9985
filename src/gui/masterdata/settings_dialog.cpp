#include "gui/masterdata/settings_dialog.h"

#include "gui/shell/messages.h"
#include "gui/shell/screen_support.h"
#include "gui/widgets/masked_line_edit.h"
#include "lib/core/text.h"
#include "lib/masterdata/settings_row.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace zephra::gui {

namespace {

struct Field {
    const char* name;
    const char* label;
    int maxLength;
};
constexpr Field fields[] = {{"line1", "Line 1", 30},
                            {"line2", "Line 2", 30},
                            {"validation", "Validation", 10},
                            {"clubId", "Club - ID", 4},
                            {"province", "Province", 4}};

// A box's text as stored: " " for an empty box.
std::string stored(const QLineEdit* edit) {
    return textOr(edit->text().toStdString(), " ");
}
QString shown(const std::string& value) {
    return QString::fromStdString(textOr(value, " "));
}

} // namespace

SettingsDialog::SettingsDialog(Database& db, QWidget* parent) : QDialog(parent), db_(db) {
    setObjectName("settingsDialog");
    setWindowTitle("Settings");

    auto* form = new QFormLayout;
    for (int i = 0; i < 5; ++i) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString(fields[i].name) + "Box");
        edit->setMaxLength(fields[i].maxLength);
        selectAllOnEntry(edit);
        EnterMovesOn::install(edit);
        auto* label = new QLabel(fields[i].label, this);
        label->setObjectName(QString(fields[i].name) + "Label");
        label->setBuddy(edit);
        form->addRow(label, edit);
        fields_[i] = edit;
    }
    fields_[3]->setMaximumWidth(80);
    fields_[4]->setMaximumWidth(80);

    auto* frame = new QGroupBox("Communication Port", this);
    frame->setObjectName("portBox");
    auto* group = new QButtonGroup(frame);
    auto* ports = new QHBoxLayout(frame);
    for (int i = 0; i < 4; ++i) {
        auto* option = new QRadioButton(QString("COM %1").arg(i + 1), frame);
        option->setObjectName(QString("com%1Option").arg(i + 1));
        group->addButton(option, i);
        ports->addWidget(option);
        portOptions_[i] = option;
    }

    auto* buttons = saveExitButtons(this, "Save", [this] { save(); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(frame);
    layout->addLayout(buttons);

    load();
    fields_[0]->setFocus();
}

void SettingsDialog::load() {
    std::optional<masterdata::SettingsRow> row;
    if (!runAction(this, "Settings", [&] { row = masterdata::loadSettings(db_); })) {
        return;
    }
    missing_ = !row;
    if (!row) {
        return;
    }
    const std::string* values[] = {&row->line1, &row->line2, &row->validatie, &row->club,
                                   &row->province};
    for (int i = 0; i < 5; ++i) {
        fields_[i]->setText(shown(*values[i]));
    }
    loadedCom_ = row->com;
    for (int i = 0; i < 4; ++i) {
        portOptions_[i]->setChecked(row->com == std::to_string(i + 1));
    }
}

void SettingsDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (missing_) {
        missing_ = false;
        // Told over the dialog, once it is on the screen.
        QTimer::singleShot(0, this, [this] {
            messenger().ask(this,
                            {"Distance", "No Settings in the database !", MessageIcon::Exclamation,
                             MessageButtons::OkCancel, MessageAnswer::Ok, false});
        });
    }
}

void SettingsDialog::save() {
    masterdata::SettingsRow row{stored(fields_[0]), stored(fields_[1]), stored(fields_[2]),
                                stored(fields_[3]), stored(fields_[4]), loadedCom_};
    for (int i = 0; i < 4; ++i) {
        if (portOptions_[i]->isChecked()) {
            row.com = std::to_string(i + 1);
        }
    }
    if (runAction(this, "Settings", [&] { masterdata::saveSettings(db_, row); })) {
        accept();
    }
}

} // namespace zephra::gui
