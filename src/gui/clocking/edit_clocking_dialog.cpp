#include "gui/clocking/edit_clocking_dialog.h"

#include "gui/clocking/clocking_widgets.h"
#include "gui/clocking/entry_field.h"
#include "gui/shell/messages.h"
#include "gui/shell/screen_support.h"
#include "lib/clocking/clocking_entry.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zephra::gui {

namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

EditClockingDialog::EditClockingDialog(Database& db, int64_t editId, QWidget* parent)
    : QDialog(parent), db_(db), editId_(editId) {
    setObjectName("editClockingDialog");
    setWindowTitle("Edit Clocking Data");
    setModal(true);

    // The pigeon.
    auto* entry = new QGridLayout;
    static const char* const labels[] = {"Bird", "Date", "Time"};
    static const int lengths[] = {20, 6, 6};
    for (int i = 0; i < 3; ++i) {
        pigeonFields_[i] =
            makeEntryField(this, numbered("pigeonField", i), i == 0 ? "/> " : "/N ", lengths[i]);
        entry->addWidget(new QLabel(labels[i], this), 0, i);
        entry->addWidget(pigeonFields_[i], 1, i);
    }
    pigeonFields_[0]->setMinimumWidth(twips(2400));
    pigeonFields_[2]->setEnterMovesOn(false);

    // The category.
    auto* categoryFrame = new QGroupBox(this);
    auto* categoryBox = new QVBoxLayout(categoryFrame);
    auto* options = new QButtonGroup(this);
    categoryOptions_ = makeCategoryOptions(categoryFrame, categoryBox,
                                           {"Young", "Yearling", "Old", "All Birds"}, options);
    femalesBox_ = makeFemalesBox(categoryFrame);
    categoryBox->addWidget(femalesBox_);

    // The clock.
    auto* clockFrame = new QGroupBox(" Clock Date/Time ", this);
    clockFields_ = makeClockFields(clockFrame, clocking::maxClockIdLength);

    saveButton_ = makeButton(this, "saveButton", "Save", "Save Record");
    cancelButton_ = makeButton(this, "cancelButton", "Exit", "Cancel Update");
    // Enter belongs to the fields, never to a default button.
    for (auto* b : {saveButton_, cancelButton_}) {
        b->setDefault(false);
    }

    auto* middle = new QHBoxLayout;
    middle->addWidget(clockFrame);
    middle->addWidget(categoryFrame);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(saveButton_);
    buttons->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(entry);
    layout->addLayout(middle);
    layout->addLayout(buttons);

    QWidget* order[] = {pigeonFields_[0], pigeonFields_[1], pigeonFields_[2], clockFields_[0],
                        clockFields_[1],  clockFields_[2],  clockFields_[3],  clockFields_[4],
                        clockFields_[5],  saveButton_};
    for (size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }

    loadClocking();

    for (auto* field : pigeonFields_) {
        connect(field, &QLineEdit::textChanged, this, [this] { updateSaveButton(); });
    }
    for (auto* field : clockFields_) {
        connect(field, &QLineEdit::textChanged, this, [this] { updateSaveButton(); });
    }
    connect(pigeonFields_[2], &QLineEdit::returnPressed, this, [this] {
        if (saveButton_->isEnabled()) {
            save();
        }
    });
    connect(saveButton_, &QPushButton::clicked, this, [this] { save(); });
    connect(cancelButton_, &QPushButton::clicked, this, [this] { cancel(); });
    updateSaveButton();
}

void EditClockingDialog::loadClocking() {
    const auto c = clocking::loadClocking(db_, editId_);
    if (!c) {
        return; // nothing to show: the fields stay empty and "Save" disabled
    }
    const std::string clock[] = {c->clock.setDate,     c->clock.setTime,   c->clock.controlDate,
                                 c->clock.controlTime, c->clock.clockTime, c->clock.clockId};
    for (int i = 0; i < 6; ++i) {
        clockFields_[i]->setText(qs(clock[i]));
    }
    pigeonFields_[0]->setText(qs(c->entry.ring));
    pigeonFields_[1]->setText(qs(c->entry.arrivalDate));
    pigeonFields_[2]->setText(qs(c->entry.arrivalTime));
    if (c->option >= 0 && c->option < 4) {
        categoryOptions_[c->option]->setChecked(true);
    }
    femalesBox_->setChecked(c->female);
}

bool EditClockingDialog::fieldsValid() const {
    return clocking::editFieldsValid(clockFieldsOf(clockFields_), entryFieldsOf(pigeonFields_));
}

void EditClockingDialog::updateSaveButton() {
    saveButton_->setEnabled(fieldsValid());
}

void EditClockingDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    updateSaveButton();
}

bool EditClockingDialog::saveChanges() {
    clocking::EditableClocking c;
    c.clock = clockFieldsOf(clockFields_);
    c.entry = entryFieldsOf(pigeonFields_);
    c.option = checkedOption(categoryOptions_);
    c.female = femalesBox_->isChecked();
    if (clocking::saveClockingChanges(db_, editId_, c) ==
        clocking::EditOutcome::ArrivalBeforeRelease) {
        // The rule of "Add Pigeon": nothing is stored, the dialog stays open to correct it.
        showMessage(this, "No valid clocking Date/Time, check it !");
        pigeonFields_[1]->setFocus();
        return false;
    }
    return true;
}

void EditClockingDialog::save() {
    if (!fieldsValid() || !saveChanges()) {
        return;
    }
    cancelled_ = false;
    accept();
}

void EditClockingDialog::cancel() {
    cancelled_ = true;
    reject();
}

} // namespace zephra::gui
