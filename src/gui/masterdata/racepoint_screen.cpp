#include "gui/masterdata/racepoint_screen.h"

#include "gui/masterdata/masterdata_screens.h"
#include "gui/masterdata/racepoint_dialog.h"
#include "gui/shell/actions.h"
#include "gui/shell/messages.h"
#include "gui/shell/screen_support.h"
#include "gui/shell/status.h"
#include "gui/widgets/grid_size.h"
#include "lib/masterdata/racepoints.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <optional>
#include <tuple>

namespace zephra::gui {

RacepointScreen::RacepointScreen(Database& db, QWidget* parent) : Screen(parent), db_(db) {
    setObjectName("racepointScreen");
    setWindowTitle(tr("Racepoints"));

    model_ = new racepointList::Model(racepointList::columns(), this);
    racepointGrid_ = new QTableView(this);
    racepointGrid_->setObjectName("racepointGrid");
    racepointGrid_->setAccessibleName(tr("List of racepoints"));
    setupListGrid(racepointGrid_, model_);
    racepointGrid_->horizontalHeader()->setStretchLastSection(true);
    racepointGrid_->setMinimumWidth(twips(4500));
    compactRows(racepointGrid_);
    sizeGridToRows(racepointGrid_, 17);

    buttons_ = layOutListScreen(this, racepointGrid_,
                                {tr("Cancel Racepoints"), tr("New Racepoint"), tr("Edit Racepoint"),
                                 tr("Delete Racepoint")});
    connect(buttons_.add, &QPushButton::clicked, this, &RacepointScreen::newRacepoint);
    connect(buttons_.edit, &QPushButton::clicked, this, &RacepointScreen::editRacepoint);
    connect(buttons_.remove, &QPushButton::clicked, this, &RacepointScreen::deleteRacepoint);
    connect(racepointGrid_, &QTableView::doubleClicked, this, &RacepointScreen::editRacepoint);

    loadRacepoints(0);
    setFocusProxy(racepointGrid_);
}

void RacepointScreen::loadRacepoints(int64_t id) {
    std::vector<masterdata::Racepoint> racepoints;
    runAction(this, tr("Racepoints"), [&] { racepoints = masterdata::loadRacepoints(db_); });
    model_->setRows(std::move(racepoints));
    selectRow(std::max(model_->rowOf(id), 0));
    updateButtons();
}

int RacepointScreen::currentRow() const {
    const auto index = racepointGrid_->currentIndex();
    return index.isValid() ? index.row() : -1;
}

void RacepointScreen::selectRow(int row) {
    if (row >= 0 && row < model_->rowCount()) {
        racepointGrid_->selectRow(row);
        racepointGrid_->setCurrentIndex(model_->index(row, 0));
        racepointGrid_->scrollTo(model_->index(row, 0));
    }
}

void RacepointScreen::updateButtons() {
    buttons_.enableRowActions(model_->rowCount() > 0);
}

void RacepointScreen::openEditor(int64_t editId, const QString& name) {
    auto* dialog = new RacepointDialog(db_, editId, name, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this,
            [this, dialog] { loadRacepoints(dialog->savedId()); });
    dialog->open();
}

void RacepointScreen::newRacepoint() {
    openEditor(0, {});
}

void RacepointScreen::editRacepoint() {
    const int row = currentRow();
    if (row < 0) {
        return;
    }
    const auto& racepoint = model_->row(row);
    openEditor(racepoint.id, QString::fromStdString(racepoint.name).trimmed());
}

void RacepointScreen::deleteRacepoint() {
    const int row = currentRow();
    if (row < 0) {
        return;
    }
    const auto racepoint = model_->row(row);
    const QString name = QString::fromStdString(racepoint.name).trimmed();
    // A racepoint that races use is refused before the question, naming the races.
    int64_t distances = 0;
    if (!runAction(this, tr("Racepoints"), [&] {
            masterdata::checkRacepointUnused(db_, racepoint.id);
            distances = masterdata::racepointDistanceCount(db_, racepoint.id);
        })) {
        return;
    }
    if (!askYesNo(this, tr("Delete Racepoint"),
                  QString::fromStdString(
                      masterdata::deleteRacepointQuestion(name.toStdString(), distances)))) {
        return;
    }
    const bool removed =
        runAction(this, tr("Racepoints"), [&] { masterdata::deleteRacepoint(db_, racepoint.id); });
    std::vector<masterdata::Racepoint> racepoints;
    runAction(this, tr("Racepoints"), [&] { racepoints = masterdata::loadRacepoints(db_); });
    model_->setRows(std::move(racepoints));
    // After a removal the row before it; when it failed the racepoint itself.
    const int kept = model_->rowOf(racepoint.id);
    selectRow(removed ? std::max(row - 1, 0) : std::max(kept, 0));
    updateButtons();
    if (removed) {
        announce(tr("Racepoint %1 deleted").arg(name));
    }
}

} // namespace zephra::gui
