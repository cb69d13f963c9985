#include "gui/masterdata/race_list_screen.h"

#include "gui/masterdata/distance_model.h"
#include "gui/masterdata/fancier_name_model.h"
#include "gui/masterdata/race_dialog.h"
#include "gui/masterdata/race_list_model.h"
#include "gui/masterdata/racepoint_model.h"
#include "gui/shell/actions.h"
#include "gui/shell/messages.h"
#include "gui/shell/screen_support.h"
#include "gui/shell/status.h"
#include "gui/widgets/grid_size.h"
#include "gui/widgets/list_search.h"
#include "gui/widgets/masked_line_edit.h"
#include "lib/core/translation.h"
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
#include <algorithm>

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
    setWindowTitle(tr("Races"));

    model_ = new RaceListModel(this);
    raceGrid_ = new QTableView(this);
    raceGrid_->setObjectName("raceGrid");
    raceSearch_ =
        new ListSearch(raceGrid_, model_, {}, this, "raceSearch", tr("Search racepoint or date"));
    setupListGrid(raceGrid_, raceSearch_->proxy());
    raceGrid_->setColumnWidth(RaceListModel::Flight, twips(3000));
    raceGrid_->setColumnWidth(RaceListModel::BasketingDate, twips(1200));
    raceGrid_->setColumnWidth(RaceListModel::RaceDate, twips(1200));
    raceGrid_->horizontalHeader()->setStretchLastSection(true);
    // Wider than its columns were laid out for when their titles run longer.
    const int columns = widenColumnsToTitles(raceGrid_);
    raceGrid_->setMinimumWidth(std::max(twips(7200), columns + 2 * raceGrid_->frameWidth()));
    compactRows(raceGrid_);
    sizeGridToRows(raceGrid_, 17);

    const auto buttons = layOutListScreen(
        this, raceGrid_, {tr("Cancel Races"), tr("New Race"), tr("Edit Race"), tr("Delete Race")});
    // The search box above the list, as wide as it.
    if (auto* layout = qobject_cast<QVBoxLayout*>(this->layout())) {
        auto* search = new QHBoxLayout;
        search->addWidget(raceSearch_->searchBox());
        search->addStretch(1);
        raceSearch_->searchBox()->setFixedWidth(raceGrid_->minimumWidth());
        layout->insertLayout(0, search);
    }
    QWidget::setTabOrder(raceSearch_->searchBox(), raceGrid_);
    editButton_ = buttons.edit;
    deleteButton_ = buttons.remove;
    connect(buttons.add, &QPushButton::clicked, this, [this] { openEditor(0); });
    connect(buttons.edit, &QPushButton::clicked, this, &RaceListScreen::editRace);
    connect(buttons.remove, &QPushButton::clicked, this, &RaceListScreen::deleteRace);
    connect(raceSearch_, &ListSearch::rowOpened, this, &RaceListScreen::editRace);
    new OnActivate(this, [this] { updateButtons(); });
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved}) {
        connect(raceSearch_->proxy(), signal, this, [this] { updateButtons(); });
    }

    loadRaces(0);
    setFocusProxy(raceGrid_);
}

void RaceListScreen::loadRaces(int64_t id) {
    std::vector<masterdata::Race> races;
    runAction(this, tr("Races"), [&] { races = masterdata::loadRaces(db_); });
    model_->setRows(std::move(races));
    raceSearch_->selectRow(std::max(model_->rowOf(id), 0));
    updateButtons();
}

int64_t RaceListScreen::currentRace() const {
    const int row = raceSearch_->currentRow();
    return row >= 0 ? model_->row(row).id : 0;
}

void RaceListScreen::updateButtons() {
    // The races shown: a search that finds none leaves nothing to edit or delete.
    const bool any = raceSearch_->proxy()->rowCount() > 0;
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
    if (const int64_t id = currentRace(); id > 0) {
        openEditor(id);
    }
}

void RaceListScreen::deleteRace() {
    const int64_t id = currentRace();
    if (id < 1) {
        return;
    }
    if (!askYesNo(this, libraryText("Masterdata", masterdata::deleteRaceTitle),
                  libraryText("Masterdata", masterdata::deleteRaceQuestion))) {
        return;
    }
    // The race shown below takes its place in the selection, or the one above at the end.
    const int neighbourRow = raceSearch_->neighbourRow();
    const int64_t neighbour = neighbourRow >= 0 ? model_->row(neighbourRow).id : 0;
    const auto& shown = model_->row(raceSearch_->currentRow());
    const QString flight = QString::fromStdString(shown.flight).trimmed();
    const QString date = QString::fromStdString(shown.raceDate);
    const bool deleted = runAction(this, tr("Races"), [&] { masterdata::deleteRace(db_, id); });
    loadRaces(neighbour);
    if (deleted) {
        announce(tr("Race %1 (%2) deleted").arg(flight, date));
    }
}

} // namespace zephra::gui
