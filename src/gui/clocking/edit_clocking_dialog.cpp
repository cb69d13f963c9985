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
    setWindowTitle(tr("Edit Clocking Data"));
    setModal(true);

    // The pigeon.
    auto* entry = new QGridLayout;
    pigeonFields_ = makePigeonFields(this, entry, OnFocus::SelectAll);
    pigeonFields_.ring->setMinimumWidth(twips(2400));

    // The category.
    auto* categoryFrame = new QGroupBox(this);
    auto* categoryBox = new QVBoxLayout(categoryFrame);
    auto* options = new QButtonGroup(this);
    categoryOptions_ =
        makeCategoryOptions(categoryFrame, categoryBox,
                            {tr("Young"), tr("Yearling"), tr("Old"), tr("All Birds")}, options);
    femalesBox_ = makeFemalesBox(categoryFrame);
    categoryBox->addWidget(femalesBox_);

    // The clock.
    auto* clockFrame = new QGroupBox(tr(" Clock Date/Time "), this);
    clockFields_ = makeClockFields(clockFrame, clocking::maxClockIdLength);

    saveButton_ = makeButton(this, "saveButton", tr("Save"), tr("Save Record"));
    cancelButton_ = makeButton(this, "cancelButton", tr("Exit"), tr("Cancel Update"));
    // Enter belongs to the fields, never to a default button.
    for (auto* b : {saveButton_, cancelButton_}) {
        b->setDefault(false);
    }

    auto* middle = new QHBoxLayout;
    middle->addWidget(clockFrame);
    middle->addWidget(categoryFrame);
    auto* buttons = buttonRow({saveButton_, cancelButton_});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(entry);
    layout->addLayout(middle);
    layout->addLayout(buttons);

    std::vector<QWidget*> order;
    for (auto* field : pigeonFields_.inOrder()) {
        order.push_back(field);
    }
    for (auto* field : clockFields_.inOrder()) {
        order.push_back(field);
    }
    // Then the category beside the clock, and the buttons below.
    for (auto* option : categoryOptions_) {
        order.push_back(option);
    }
    order.insert(order.end(), {femalesBox_, saveButton_, cancelButton_});
    chainTabOrder(order);

    loadClocking();

    for (auto* field : pigeonFields_.inOrder()) {
        connect(field, &QLineEdit::textChanged, this, [this] { updateSaveButton(); });
    }
    for (auto* field : clockFields_.inOrder()) {
        connect(field, &QLineEdit::textChanged, this, [this] { updateSaveButton(); });
    }
    connect(pigeonFields_.arrivalTime, &QLineEdit::returnPressed, this, [this] {
        if (saveButton_->isEnabled()) {
            save();
        }
    });
    // The clock id is the last field: Enter saves there too when allowed, and otherwise
    // goes back to the bird rather than on to the category options.
    clockFields_.clockId->setEnterMovesOn(false);
    connect(clockFields_.clockId, &QLineEdit::returnPressed, this, [this] {
        if (saveButton_->isEnabled()) {
            save();
        } else {
            pigeonFields_.ring->setFocus(Qt::TabFocusReason);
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
    clockFields_.setDate->setText(qs(c->clock.setDate));
    clockFields_.setTime->setText(qs(c->clock.setTime));
    clockFields_.controlDate->setText(qs(c->clock.controlDate));
    clockFields_.controlTime->setText(qs(c->clock.controlTime));
    clockFields_.clockTime->setText(qs(c->clock.clockTime));
    clockFields_.clockId->setText(qs(c->clock.clockId));
    pigeonFields_.ring->setText(qs(c->entry.ring));
    pigeonFields_.arrivalDate->setText(qs(c->entry.arrivalDate));
    pigeonFields_.arrivalTime->setText(qs(c->entry.arrivalTime));
    if (c->option >= 0 && c->option < 4) {
        categoryOptions_[c->option]->setChecked(true);
    }
    femalesBox_->setChecked(c->female);
}

bool EditClockingDialog::fieldsValid() const {
    return clocking::editFieldsValid(clockFields_.texts(), pigeonFields_.texts());
}

void EditClockingDialog::updateSaveButton() {
    saveButton_->setEnabled(fieldsValid());
}

void EditClockingDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    updateSaveButton();
}

QString EditClockingDialog::ring() const {
    return pigeonFields_.ring->text().trimmed();
}

bool EditClockingDialog::saveChanges() {
    clocking::EditableClocking c;
    c.clock = clockFields_.texts();
    c.entry = pigeonFields_.texts();
    c.option = checkedOption(categoryOptions_);
    c.female = femalesBox_->isChecked();
    const auto outcome = clocking::saveClockingChanges(db_, editId_, c);
    if (outcome == clocking::EditOutcome::ArrivalBeforeRelease ||
        outcome == clocking::EditOutcome::InvalidDateOrTime) {
        // The rule of "Add Pigeon": nothing is stored, the dialog stays open to correct it.
        showMessage(this, tr("No valid clocking Date/Time, check it !"));
        pigeonFields_.arrivalDate->setFocus();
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
