#include "gui/masterdata/race_list_screen.h"

#include "gui/masterdata/race_dialog.h"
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

    raceList_ = makeSearchedList(this, new raceList::Model(raceList::columns(), this), "race",
                                 tr("Search racepoint or date"));
    auto* raceGrid = raceList_.grid;
    raceGrid->setAccessibleName(tr("List of races"));
    auto* searchBox = raceList_.search->searchBox();
    raceGrid->setColumnWidth(raceList::Flight, twips(3000));
    raceGrid->setColumnWidth(raceList::BasketingDate, twips(1200));
    raceGrid->setColumnWidth(raceList::RaceDate, twips(1200));
    raceGrid->horizontalHeader()->setStretchLastSection(true);
    // Wider than its columns were laid out for when their titles run longer.
    const int columns = widenColumnsToTitles(raceGrid);
    raceGrid->setMinimumWidth(std::max(twips(7200), columns + 2 * raceGrid->frameWidth()));
    sizeGridToRows(raceGrid, 17);

    buttons_ = layOutListScreen(
        this, raceGrid, {tr("Cancel Races"), tr("New Race"), tr("Edit Race"), tr("Delete Race")});
    // The search box above the list, as wide as it.
    if (auto* layout = qobject_cast<QVBoxLayout*>(this->layout())) {
        auto* search = new QHBoxLayout;
        search->addWidget(searchBox);
        search->addStretch(1);
        searchBox->setFixedWidth(raceGrid->minimumWidth());
        layout->insertLayout(0, search);
    }
    QWidget::setTabOrder(searchBox, raceGrid);
    connect(buttons_.add, &QPushButton::clicked, this, [this] { openEditor(0); });
    connect(buttons_.edit, &QPushButton::clicked, this, &RaceListScreen::editRace);
    connect(buttons_.remove, &QPushButton::clicked, this, &RaceListScreen::deleteRace);
    connect(raceList_.search, &ListSearch::rowOpened, this, &RaceListScreen::editRace);
    new OnActivate(this, [this] { updateButtons(); });
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved}) {
        connect(raceList_.search->proxy(), signal, this, [this] { updateButtons(); });
    }

    loadRaces(0);
    setFocusProxy(raceGrid);
}

void RaceListScreen::loadRaces(int64_t id) {
    std::vector<masterdata::Race> races;
    runAction(this, tr("Races"), [&] { races = masterdata::loadRaces(db_); });
    raceList_.model->setRows(std::move(races));
    raceList_.search->selectRow(std::max(raceList_.model->rowOf(id), 0));
    updateButtons();
}

int64_t RaceListScreen::currentRace() const {
    const int row = raceList_.search->currentRow();
    return row >= 0 ? raceList_.model->row(row).id : 0;
}

void RaceListScreen::updateButtons() {
    // The races shown: a search that finds none leaves nothing to edit or delete.
    buttons_.enableRowActions(raceList_.search->proxy()->rowCount() > 0);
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
    const int neighbourRow = raceList_.search->neighbourRow();
    const int64_t neighbour = neighbourRow >= 0 ? raceList_.model->row(neighbourRow).id : 0;
    const auto& shown = raceList_.model->row(raceList_.search->currentRow());
    const QString flight = QString::fromStdString(shown.flight).trimmed();
    const QString date = QString::fromStdString(shown.raceDate);
    const bool deleted = runAction(this, tr("Races"), [&] { masterdata::deleteRace(db_, id); });
    loadRaces(neighbour);
    if (deleted) {
        announce(tr("Race %1 (%2) deleted").arg(flight, date));
    }
}

} // namespace zephra::gui
