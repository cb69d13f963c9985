#include "gui/clocking/clocking_widgets.h"

#include "gui/clocking/entry_field.h"
#include "gui/masterdata/masterdata_screens.h"
#include "gui/shell/messages.h"
#include "gui/shell/screen_support.h"
#include "gui/widgets/masked_line_edit.h"
#include "lib/core/text.h"
#include "lib/masterdata/settings_row.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace zephra::gui {

std::optional<ClubAndProvince> loadClubAndProvince(Database& db, QWidget* parent) {
    const auto settings = masterdata::loadSettings(db);
    if (!settings) {
        messenger().ask(parent,
                        {"Club - Province", "No Settings available !", MessageIcon::Exclamation,
                         MessageButtons::OkCancel, MessageAnswer::Ok, false});
        return std::nullopt;
    }
    return ClubAndProvince{textOr(settings->club, " "), textOr(settings->province, " ")};
}

DistanceAsker distanceDialog(Database& db, QWidget* parent) {
    return [&db, parent](int64_t fancierId, int64_t racepointId) {
        askMissingDistance(db, parent, fancierId, racepointId);
    };
}

QString numbered(const char* name, int number) {
    return QString("%1%2").arg(name).arg(number);
}

CategoryOptions makeCategoryOptions(QWidget* frame, QBoxLayout* layout,
                                    const std::array<const char*, 4>& captions,
                                    QButtonGroup* group) {
    CategoryOptions options{};
    for (int i = 0; i < 4; ++i) {
        options[i] = new QRadioButton(captions[i], frame);
        options[i]->setObjectName(numbered("categoryOption", i));
        if (group != nullptr) {
            group->addButton(options[i], i);
        }
        layout->addWidget(options[i]);
    }
    return options;
}

QCheckBox* makeFemalesBox(QWidget* frame) {
    auto* box = new QCheckBox("Females", frame);
    box->setObjectName("femalesBox");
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
    ClockFieldEdits fields{};
    for (int i = 0; i < 6; ++i) {
        fields[i] = i < 5 ? makeEntryField(frame, numbered("clockField", i), "/N ", 6)
                          : makeEntryField(frame, numbered("clockField", i), "/> ", clockIdLength);
    }
    auto* grid = new QGridLayout(frame);
    grid->addWidget(makeLabel(frame, "Init "), 0, 0);
    grid->addWidget(fields[0], 0, 1);
    grid->addWidget(fields[1], 0, 2);
    grid->addWidget(makeLabel(frame, "Control "), 1, 0);
    grid->addWidget(fields[2], 1, 1);
    grid->addWidget(fields[3], 1, 2);
    grid->addWidget(makeLabel(frame, "Clock "), 2, 0);
    grid->addWidget(fields[4], 2, 2);
    grid->addWidget(makeLabel(frame, "ID Clock "), 3, 0);
    grid->addWidget(fields[5], 3, 1, 1, 2);
    return fields;
}

clocking::ClockFields clockFieldsOf(const ClockFieldEdits& fields) {
    const auto text = [&fields](int i) { return fields[i]->text().toStdString(); };
    return {text(0), text(1), text(2), text(3), text(4), text(5)};
}

clocking::EntryFields entryFieldsOf(std::span<MaskedLineEdit* const> ringDateTime) {
    return {ringDateTime[0]->text().toStdString(), ringDateTime[1]->text().toStdString(),
            ringDateTime[2]->text().toStdString()};
}

} // namespace zephra::gui
