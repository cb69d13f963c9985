#include "gui/processing/overnight_dialog.h"

#include "gui/processing/processing_widgets.h"
#include "gui/shell/actions.h"
#include "gui/shell/messages.h"
#include "gui/shell/screen_support.h"
#include "gui/shell/status.h"
#include "gui/widgets/masked_line_edit.h"
#include "lib/core/text.h"
#include "lib/core/translation.h"
#include "lib/db/database.h"
#include "lib/processing/overnight.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zephra::gui {

OvernightDialog::OvernightDialog(Database& db, QWidget* parent) : QDialog(parent), db_(db) {
    setObjectName("overnightDialog");
    setWindowTitle(tr("Overnight Corrections"));

    raceChooser_ = makeRaceChooser(this, db_);

    auto* form = makeRaceForm(raceChooser_, tr("Race Point"));
    const auto box = [this, form](const QString& name, const QString& caption, int maxLength,
                                  const char* mask) {
        auto* edit = new MaskedLineEdit(this, mask);
        edit->setObjectName(name + "Box");
        edit->setMaxLength(maxLength);
        // Enter executes (the default button), Escape leaves.
        edit->setEnterMovesOn(false);
        selectAllOnEntry(edit);
        addFormBox(form, edit, name, caption);
        return edit;
    };
    boxes_.start = box("overnightStart", tr("Overnight Start"), 6, "/N ");
    boxes_.end = box("overnightEnd", tr("Overnight End "), 6, "/N ");
    boxes_.club = box("clubId", tr("Club ID"), 4, "");
    // No neutralisation needs no typing: an empty box stands for none.
    for (auto* time : {boxes_.start, boxes_.end}) {
        time->setEmptyValue(QStringLiteral("000000"));
        time->setPlaceholderText(tr("none"));
    }

    auto* buttons = saveExitButtons(this, tr("Execute"), [this] { execute(); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    boxes_.start->setFocus();
}

processing::OvernightCorrection OvernightDialog::CorrectionBoxes::correction() const {
    return {start->value().toStdString(), end->value().toStdString(), club->text().toStdString()};
}

void OvernightDialog::execute() {
    const auto correction = boxes_.correction();
    const auto invalid = processing::invalidOvernightField(correction);
    if (invalid != processing::OvernightField::None) {
        showMessageBox(this, libraryText("Processing", processing::overnightTitle),
                       libraryText("Masterdata", processing::invalidOvernightMessage),
                       MessageIcon::Exclamation);
        (invalid == processing::OvernightField::Start ? boxes_.start : boxes_.end)->setFocus();
        return;
    }
    if (runAction(this, [&] {
            processing::applyOvernightCorrection(db_, chosenRace(raceChooser_), correction);
        })) {
        announce(
            tr("Overnight correction applied to %1").arg(raceChooser_->currentText().trimmed()));
        accept();
    }
}

} // namespace zephra::gui
