#include "gui/processing/pigeon_count_dialog.h"

#include "gui/processing/processing_widgets.h"
#include "gui/shell/actions.h"
#include "gui/shell/messages.h"
#include "gui/shell/screen_support.h"
#include "gui/shell/status.h"
#include "gui/widgets/masked_line_edit.h"
#include "lib/core/text.h"
#include "lib/db/database.h"
#include "lib/processing/pigeon_count.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zephra::gui {

namespace {

// A filter box ("<name>Filter") of the dialog's form.
QLineEdit* addFilter(QFormLayout* form, QWidget* dialog, const QString& name,
                     const QString& caption) {
    auto* edit = new QLineEdit(dialog);
    edit->setObjectName(name + "Filter");
    addFormBox(form, edit, name, caption);
    return edit;
}

} // namespace

PigeonCountDialog::PigeonCountDialog(Database& db, QWidget* parent) : QDialog(parent), db_(db) {
    setObjectName("pigeonCountDialog");
    setWindowTitle(tr("Counting Pigeons"));

    raceChooser_ = makeRaceChooser(this, db_);

    auto* form = makeRaceForm(raceChooser_, tr("Race"));
    clubFilter_ = addFilter(form, this, "club", tr("Club"));
    provinceFilter_ = addFilter(form, this, "province", tr("Province"));

    auto* count =
        dialogButton(this, "countPigeonsButton", tr("Count Pigeons"), tr("Add Pigeons to List"));
    auto* exit = dialogButton(this, "cancelButton", tr("Exit"));
    // Enter in a filter counts; Escape leaves.
    count->setDefault(true);
    connect(count, &QPushButton::clicked, this, &PigeonCountDialog::countPigeons);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = buttonRow({count, exit});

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
    if (runAction(this, [&] {
            processing::countPigeons(db_, chosenRace(raceChooser_), filter(clubFilter_),
                                     filter(provinceFilter_));
        })) {
        announce(tr("Pigeons counted for %1").arg(raceChooser_->currentText().trimmed()));
        accept();
    }
}

} // namespace zephra::gui
