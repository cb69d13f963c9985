#include "gui/clocking/clocking_widgets.h"

#include "gui/clocking/entry_field.h"
#include "gui/masterdata/masterdata_screens.h"
#include "gui/shell/messages.h"
#include "gui/shell/screen_support.h"
#include "gui/widgets/enter_moves_on.h"
#include "gui/widgets/masked_line_edit.h"
#include "lib/core/text.h"
#include "lib/masterdata/settings_row.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace zephra::gui {

std::optional<ClubAndProvince> loadClubAndProvince(Database& db, QWidget* parent) {
    const auto settings = masterdata::loadSettings(db);
    if (!settings) {
        messenger().ask(
            parent, {QCoreApplication::translate("ClockingWidgets", "Club - Province"),
                     QCoreApplication::translate("ClockingWidgets", "No Settings available !"),
                     MessageIcon::Exclamation, MessageButtons::OkCancel, MessageAnswer::Ok, false});
        return std::nullopt;
    }
    return ClubAndProvince{textOr(settings->club, " "), textOr(settings->province, " ")};
}

DistanceAsker distanceDialog(Database& db, QWidget* parent) {
    return [&db, parent](int64_t fancierId, int64_t racepointId) {
        askMissingDistance(db, parent, fancierId, racepointId);
    };
}

CategoryOptions makeCategoryOptions(QWidget* frame, QBoxLayout* layout,
                                    const std::array<QString, 4>& captions, QButtonGroup* group) {
    CategoryOptions options{};
    for (int i = 0; i < 4; ++i) {
        options[i] = new QRadioButton(captions[i], frame);
        options[i]->setObjectName(QString("categoryOption%1").arg(i));
        if (group != nullptr) {
            group->addButton(options[i], i);
        }
        layout->addWidget(options[i]);
    }
    return options;
}

QString raceFieldName(int field) {
    static const char* const names[] = {QT_TRANSLATE_NOOP("ClockingWidgets", "Release date"),
                                        QT_TRANSLATE_NOOP("ClockingWidgets", "Release time"),
                                        QT_TRANSLATE_NOOP("ClockingWidgets", "Participants")};
    return QCoreApplication::translate("ClockingWidgets", names[field]);
}

QCheckBox* makeFemalesBox(QWidget* frame) {
    auto* box = new QCheckBox(QCoreApplication::translate("ClockingWidgets", "Females"), frame);
    box->setObjectName("femalesBox");
    // Beside the category "Females": a name of its own for a screen reader.
    box->setAccessibleName(
        QCoreApplication::translate("ClockingWidgets", "Mark every pigeon as female (FE)"));
    return box;
}

int checkedOption(const CategoryOptions& options) {
    for (int i = 0; i < 4; ++i) {
        if (options[i]->isChecked()) {
            return i;
        }
    }
    return clocking::NoOption;
}

ClockFieldEdits makeClockFields(QGroupBox* frame, int clockIdLength) {
    const auto time = [frame](const char* name) { return makeEntryField(frame, name, "/N ", 6); };
    ClockFieldEdits fields;
    fields.setDate = time("clockSetDate");
    fields.setTime = time("clockSetTime");
    fields.controlDate = time("clockControlDate");
    fields.controlTime = time("clockControlTime");
    fields.clockTime = time("clockTime");
    fields.clockId = makeEntryField(frame, "clockId", "/> ", clockIdLength);
    auto* grid = new QGridLayout(frame);
    const auto label = [frame](const char* caption) {
        return makeLabel(frame, QCoreApplication::translate("ClockingWidgets", caption));
    };
    // One name each for a screen reader: the captions stand for a row of two fields.
    const std::pair<MaskedLineEdit*, const char*> names[] = {
        {fields.setDate, QT_TRANSLATE_NOOP("ClockingWidgets", "Clock set date")},
        {fields.setTime, QT_TRANSLATE_NOOP("ClockingWidgets", "Clock set time")},
        {fields.controlDate, QT_TRANSLATE_NOOP("ClockingWidgets", "Control date")},
        {fields.controlTime, QT_TRANSLATE_NOOP("ClockingWidgets", "Control time")},
        {fields.clockTime, QT_TRANSLATE_NOOP("ClockingWidgets", "Clock time at the control")},
        {fields.clockId, QT_TRANSLATE_NOOP("ClockingWidgets", "Clock ID")}};
    for (const auto& [field, name] : names) {
        field->setAccessibleName(QCoreApplication::translate("ClockingWidgets", name));
    }
    grid->addWidget(label(QT_TRANSLATE_NOOP("ClockingWidgets", "Init ")), 0, 0);
    grid->addWidget(fields.setDate, 0, 1);
    grid->addWidget(fields.setTime, 0, 2);
    grid->addWidget(label(QT_TRANSLATE_NOOP("ClockingWidgets", "Control ")), 1, 0);
    grid->addWidget(fields.controlDate, 1, 1);
    grid->addWidget(fields.controlTime, 1, 2);
    grid->addWidget(label(QT_TRANSLATE_NOOP("ClockingWidgets", "Clock ")), 2, 0);
    grid->addWidget(fields.clockTime, 2, 2);
    grid->addWidget(label(QT_TRANSLATE_NOOP("ClockingWidgets", "ID Clock ")), 3, 0);
    grid->addWidget(fields.clockId, 3, 1, 1, 2);
    return fields;
}

clocking::ClockFields ClockFieldEdits::texts() const {
    const auto text = [](const MaskedLineEdit* field) { return field->text().toStdString(); };
    return {text(setDate),     text(setTime),   text(controlDate),
            text(controlTime), text(clockTime), text(clockId)};
}

PigeonFieldEdits makePigeonFields(QWidget* parent, QGridLayout* grid, OnFocus arrivalTimeFocus) {
    PigeonFieldEdits fields;
    fields.ring = makeEntryField(parent, "ringField", "/> ", 20);
    fields.arrivalDate = makeEntryField(parent, "arrivalDateField", "/N ", 6);
    fields.arrivalTime = makeEntryField(parent, "arrivalTimeField", "/N ", 6, arrivalTimeFocus);
    const std::pair<const char*, MaskedLineEdit*> captioned[] = {
        {QT_TRANSLATE_NOOP("ClockingWidgets", "Bird"), fields.ring},
        {QT_TRANSLATE_NOOP("ClockingWidgets", "Date"), fields.arrivalDate},
        {QT_TRANSLATE_NOOP("ClockingWidgets", "Time"), fields.arrivalTime}};
    int column = 0;
    for (const auto& [caption, field] : captioned) {
        auto* label = makeLabel(parent, QCoreApplication::translate("ClockingWidgets", caption));
        label->setBuddy(field);
        grid->addWidget(label, 0, column);
        grid->addWidget(field, 1, column);
        ++column;
    }
    fields.arrivalTime->setEnterMovesOn(false);
    return fields;
}

clocking::EntryFields PigeonFieldEdits::texts() const {
    return {ring->text().toStdString(), arrivalDate->text().toStdString(),
            arrivalTime->text().toStdString()};
}

} // namespace zephra::gui
