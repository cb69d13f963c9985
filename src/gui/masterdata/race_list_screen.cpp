#include "gui/masterdata/race_list_screen.h"

#include "gui/masterdata/distance_model.h"
#include "gui/masterdata/fancier_name_model.h"
#include "gui/masterdata/race_dialog.h"
#include "gui/masterdata/race_list_model.h"
#include "gui/masterdata/racepoint_model.h"
#include "gui/shell/actions.h"
#include "gui/shell/messages.h"
#include "gui/shell/screen_support.h"
#include "gui/widgets/grid_size.h"
#include "gui/widgets/masked_line_edit.h"
#include "lib/masterdata/races.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace zephra::gui {

namespace {

// Runs a callback each time the watched window becomes the active one again.
class OnActivate : public QObject {
public:
    OnActivate(QWidget* watched, std::function<void()> callback)
        : QObject(watched), callback_(std::move(callback)) {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) {
            callback_();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> callback_;
};

} // namespace

RaceListScreen::RaceListScreen(Database& db, QWidget* parent) : Screen(parent), db_(db) {
    setObjectName("raceListScreen");
    setWindowTitle("Races");

    model_ = new RaceListModel(this);
    raceGrid_ = new QTableView(this);
    raceGrid_->setObjectName("raceGrid");
    setupListGrid(raceGrid_, model_);
    raceGrid_->setColumnWidth(RaceListModel::Flight, twips(3000));
    raceGrid_->setColumnWidth(RaceListModel::BasketingDate, twips(1200));
    raceGrid_->setColumnWidth(RaceListModel::RaceDate, twips(1200));
    raceGrid_->horizontalHeader()->setStretchLastSection(true);
    raceGrid_->setMinimumWidth(twips(7200));
    compactRows(raceGrid_);
    sizeGridToRows(raceGrid_, 17);

    const auto buttons = layOutListScreen(this, raceGrid_, "Races", "Race");
    editButton_ = buttons.edit;
    deleteButton_ = buttons.remove;
    connect(buttons.add, &QPushButton::clicked, this, [this] { openEditor(0); });
    connect(buttons.edit, &QPushButton::clicked, this, &RaceListScreen::editRace);
    connect(buttons.remove, &QPushButton::clicked, this, &RaceListScreen::deleteRace);
    connect(raceGrid_, &QTableView::doubleClicked, this, &RaceListScreen::editRace);
    new OnActivate(this, [this] { updateButtons(); });

    loadRaces(0);
    setFocusProxy(raceGrid_);
}

void RaceListScreen::loadRaces(int64_t id) {
    std::vector<masterdata::Race> races;
    runAction(this, "Races", [&] { races = masterdata::loadRaces(db_); });
    model_->setRows(std::move(races));
    const int row = std::max(model_->rowOf(id), 0);
    if (row < model_->rowCount()) {
        raceGrid_->selectRow(row);
        raceGrid_->setCurrentIndex(model_->index(row, 0));
        raceGrid_->scrollTo(model_->index(row, 0));
    }
    updateButtons();
}

int RaceListScreen::currentRow() const {
    const auto index = raceGrid_->currentIndex();
    return index.isValid() ? index.row() : -1;
}

void RaceListScreen::updateButtons() {
    const bool any = model_->rowCount() > 0;
    editButton_->setEnabled(any);
    deleteButton_->setEnabled(any);
}

void RaceListScreen::openEditor(int64_t editId) {
    auto* dialog = new RaceDialog(db_, editId, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] { loadRaces(dialog->savedId()); });
    dialog->open();
}

void RaceListScreen::editRace() {
    const int row = currentRow();
    if (row >= 0) {
        openEditor(model_->row(row).id);
    }
}

void RaceListScreen::deleteRace() {
    const int row = currentRow();
    if (row < 0) {
        return;
    }
    const int64_t id = model_->row(row).id;
    if (!askYesNo(this, masterdata::deleteRaceTitle, masterdata::deleteRaceQuestion)) {
        return;
    }
    // The race below takes its place in the selection, or the one above at the end.
    int64_t neighbour = 0;
    if (row + 1 < model_->rowCount()) {
        neighbour = model_->row(row + 1).id;
    } else if (row > 0) {
        neighbour = model_->row(row - 1).id;
    }
    runAction(this, "Races", [&] { masterdata::deleteRace(db_, id); });
    loadRaces(neighbour);
}

} // namespace zephra::gui
