#include "gui/processing/race_dialogs.h"

#include "gui/shell/messages.h"
#include "gui/shell/screen_support.h"
#include "gui/widgets/masked_line_edit.h"
#include "lib/core/errors.h"
#include "lib/core/text.h"
#include "lib/db/database.h"
#include "lib/masterdata/race_choices.h"
#include "lib/processing/overnight.h"
#include "lib/processing/pigeon_count.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zephra::gui {

namespace {

QPushButton* button(QWidget* parent, const char* name, const QString& caption,
                    const QString& toolTip = {}) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setToolTip(toolTip);
    return b;
}

QLabel* label(QWidget* parent, const QString& name, const QString& caption, QWidget* buddy) {
    auto* l = new QLabel(caption, parent);
    l->setTextFormat(Qt::PlainText);
    l->setObjectName(name);
    l->setBuddy(buddy);
    return l;
}

// Shows an action's refusal: a titled one in its message box, any other in the
// message dialog.
void showFailure(QWidget* parent, const std::exception& e) {
    if (const auto* refusal = dynamic_cast<const UserError*>(&e);
        refusal != nullptr && !refusal->title().empty()) {
        showMessageBox(parent, QString::fromStdString(refusal->title()),
                       QString::fromStdString(refusal->what()));
        return;
    }
    showMessage(parent, failureText(e));
}

int64_t chosenRace(const QComboBox* chooser) {
    return chooser->currentData().toLongLong();
}

} // namespace

bool fillRaceChooser(QComboBox* chooser, Database& db) {
    chooser->clear();
    for (const auto& race : masterdata::raceChoices(db)) {
        chooser->addItem(QString::fromStdString(race.label), QVariant::fromValue(race.id));
    }
    chooser->setCurrentIndex(chooser->count() > 0 ? 0 : -1);
    return chooser->count() > 0;
}

std::unique_ptr<OvernightDialog> OvernightDialog::create(Database& db, QWidget* parent) {
    if (masterdata::raceChoices(db).empty()) {
        showMessage(parent, "No Races in the database");
        return nullptr;
    }
    return std::make_unique<OvernightDialog>(db, parent);
}

OvernightDialog::OvernightDialog(Database& db, QWidget* parent) : QDialog(parent), db_(db) {
    setObjectName("overnightDialog");
    setWindowTitle("Overnight Corrections");

    raceChooser_ = new QComboBox(this);
    raceChooser_->setObjectName("raceChooser");
    raceChooser_->setMinimumWidth(260);
    fillRaceChooser(raceChooser_, db_);

    const struct {
        const char* name;
        const char* caption;
        int maxLength;
        const char* mask;
    } boxes[] = {{"overnightStart", "Overnight Start", 6, "/N "},
                 {"overnightEnd", "Overnight End ", 6, "/N "},
                 {"clubId", "Club ID", 4, ""}};
    auto* form = new QFormLayout;
    form->addRow(label(this, "raceLabel", "Race Point", raceChooser_), raceChooser_);
    for (int i = 0; i < 3; ++i) {
        auto* edit = new MaskedLineEdit(this, boxes[i].mask);
        edit->setObjectName(QString(boxes[i].name) + "Box");
        edit->setMaxLength(boxes[i].maxLength);
        edit->setMaximumWidth(90);
        selectAllOnEntry(edit);
        form->addRow(label(this, QString(boxes[i].name) + "Label", boxes[i].caption, edit), edit);
        fields_[i] = edit;
    }

    auto* buttons = saveExitButtons(this, "Execute", [this] { execute(); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    fields_[0]->setFocus();
}

void OvernightDialog::execute() {
    const processing::OvernightCorrection correction{fields_[0]->text().toStdString(),
                                                     fields_[1]->text().toStdString(),
                                                     fields_[2]->text().toStdString()};
    const auto invalid = processing::invalidOvernightField(correction);
    if (invalid != processing::OvernightField::None) {
        showMessageBox(this, processing::overnightTitle, processing::invalidOvernightMessage,
                       MessageIcon::Exclamation);
        fields_[invalid == processing::OvernightField::Start ? 0 : 1]->setFocus();
        return;
    }
    try {
        processing::applyOvernightCorrection(db_, chosenRace(raceChooser_), correction);
    } catch (const std::exception& e) {
        showFailure(this, e);
        return;
    }
    accept();
}

std::unique_ptr<PigeonCountDialog> PigeonCountDialog::create(Database& db, QWidget* parent) {
    if (masterdata::raceChoices(db).empty()) {
        showMessage(parent, "No Races in the database");
        return nullptr;
    }
    return std::make_unique<PigeonCountDialog>(db, parent);
}

PigeonCountDialog::PigeonCountDialog(Database& db, QWidget* parent) : QDialog(parent), db_(db) {
    setObjectName("pigeonCountDialog");
    setWindowTitle("Counting Pigeons");

    raceChooser_ = new QComboBox(this);
    raceChooser_->setObjectName("raceChooser");
    raceChooser_->setMinimumWidth(260);
    fillRaceChooser(raceChooser_, db_);

    auto* form = new QFormLayout;
    form->addRow(label(this, "raceLabel", "Race", raceChooser_), raceChooser_);
    const char* captions[] = {"Club", "Province"};
    const char* names[] = {"club", "province"};
    for (int i = 0; i < 2; ++i) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString(names[i]) + "Filter");
        edit->setMaximumWidth(90);
        EnterMovesOn::install(edit);
        form->addRow(label(this, QString(names[i]) + "Label", captions[i], edit), edit);
        filters_[i] = edit;
    }

    auto* count = button(this, "countPigeonsButton", "Count Pigeons", "Add Pigeons to List");
    auto* exit = button(this, "cancelButton", "Exit");
    connect(count, &QPushButton::clicked, this, &PigeonCountDialog::countPigeons);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(count);
    buttons->addWidget(exit);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
}

void PigeonCountDialog::countPigeons() {
    // A filter of blanks only is no filter; any other is a prefix taken as typed.
    auto filter = [](const QLineEdit* edit) {
        const auto text = edit->text().toStdString();
        return trim(text).empty() ? std::string() : text;
    };
    try {
        processing::countPigeons(db_, chosenRace(raceChooser_), filter(filters_[0]),
                                 filter(filters_[1]));
    } catch (const std::exception& e) {
        showFailure(this, e);
        return;
    }
    accept();
}

} // namespace zephra::gui
