#include "gui/masterdata/race_dialog.h"

#include "gui/masterdata/masterdata_lists.h"
#include "gui/shell/actions.h"
#include "gui/shell/messages.h"
#include "gui/shell/screen_support.h"
#include "gui/shell/status.h"
#include "gui/widgets/masked_line_edit.h"
#include "lib/masterdata/races.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zephra::gui {

RaceDialog::RaceDialog(Database& db, int64_t editId, QWidget* parent)
    : QDialog(parent), db_(db), editId_(editId) {
    setObjectName("raceDialog");
    setWindowTitle(tr("New / Edit Race"));

    racepoints_ = new racepointList::Model(racepointList::columns(), this);
    racepointChooser_ = new QComboBox(this);
    racepointChooser_->setObjectName("racepointChooser");
    racepointChooser_->setModel(racepoints_);
    racepointChooser_->setMinimumWidth(twips(3500));

    auto* form = new QFormLayout;
    auto* racepointLabel = new QLabel(tr("Race Point "), this);
    racepointLabel->setBuddy(racepointChooser_);
    form->addRow(racepointLabel, racepointChooser_);
    const struct {
        const char* name;
        const char* caption;
        const char* toolTip;
        // No overnight neutralisation needs no typing: an empty box stands for none.
        bool emptyIsNone;
    } boxes[] = {{"basketingDate", QT_TR_NOOP("Basket. Date "), QT_TR_NOOP("DDMMYY"), false},
                 {"raceDate", QT_TR_NOOP("Race Date "), QT_TR_NOOP("DDMMYY"), false},
                 {"raceTime", QT_TR_NOOP("Race Time "), QT_TR_NOOP("HHMM"), false},
                 {"overnightStart", QT_TR_NOOP("Over Night Start"),
                  QT_TR_NOOP("HHMMSS; empty or 000000 for none"), true},
                 {"overnightEnd", QT_TR_NOOP("Over Night End"),
                  QT_TR_NOOP("HHMMSS; empty or 000000 for none"), true}};
    for (int i = 0; i < 5; ++i) {
        auto* edit = new MaskedLineEdit(this);
        edit->setObjectName(QString(boxes[i].name) + "Box");
        edit->setToolTip(tr(boxes[i].toolTip));
        edit->setMaximumWidth(twips(1500));
        // Enter saves the race (the Save button is the default), Escape leaves it.
        edit->setEnterMovesOn(false);
        selectAllOnEntry(edit);
        auto* label = new QLabel(tr(boxes[i].caption), this);
        label->setObjectName(QString(boxes[i].name) + "Label");
        label->setBuddy(edit);
        form->addRow(label, edit);
        if (boxes[i].emptyIsNone) {
            edit->setEmptyValue(QStringLiteral("000000"));
            edit->setPlaceholderText(tr("none"));
        }
        fields_[i] = edit;
    }

    auto* buttons = saveExitButtons(this, tr("Save"), [this] { save(); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    std::vector<masterdata::Racepoint> list;
    std::optional<masterdata::Race> race;
    runAction(this, tr("Races"), [&] {
        list = masterdata::loadRacepoints(db_);
        if (editId_ >= 1) {
            race = masterdata::loadRace(db_, editId_);
        }
    });
    racepoints_->setRows(std::move(list));
    racepointChooser_->setCurrentIndex(racepoints_->rowCount() > 0 ? 0 : -1);
    if (!race) {
        editId_ = 0;
    } else {
        const int row = racepoints_->rowOf(race->racepointId);
        if (row >= 0) {
            racepointChooser_->setCurrentIndex(row);
        }
        const std::string* values[] = {&race->basketingDate, &race->raceDate, &race->raceTime,
                                       &race->neutralisationStart, &race->neutralisationEnd};
        for (int i = 0; i < 5; ++i) {
            fields_[i]->setValue(QString::fromStdString(*values[i]));
        }
    }
    racepointChooser_->setFocus();
}

void RaceDialog::save() {
    masterdata::Race race;
    race.id = editId_;
    const int row = racepointChooser_->currentIndex();
    race.racepointId = row >= 0 ? racepoints_->row(row).id : 0;
    std::string* values[] = {&race.basketingDate, &race.raceDate, &race.raceTime,
                             &race.neutralisationStart, &race.neutralisationEnd};
    for (int i = 0; i < 5; ++i) {
        *values[i] = fields_[i]->value().toStdString();
    }
    try {
        editId_ = masterdata::saveRace(db_, race);
    } catch (const masterdata::RaceEntryError& e) {
        showMessageBox(this, QString::fromStdString(e.title()), QString::fromStdString(e.what()),
                       MessageIcon::Exclamation);
        auto* field = fields_[static_cast<int>(e.field())];
        field->setFocus();
        field->selectAll();
        return;
    } catch (const UserError& e) {
        showMessageBox(this, QString::fromStdString(e.title()), QString::fromStdString(e.what()),
                       MessageIcon::Exclamation);
        racepointChooser_->setFocus();
        return;
    } catch (const std::exception& e) {
        showMessageBox(this, tr("Races"), failureText(e), MessageIcon::Critical);
        return;
    }
    const QString flight =
        row >= 0 ? QString::fromStdString(racepoints_->row(row).name).trimmed() : QString();
    announce(tr("Race %1 (%2) saved").arg(flight, QString::fromStdString(race.raceDate)));
    accept();
}

} // namespace zephra::gui
