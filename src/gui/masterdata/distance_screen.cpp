#include "gui/masterdata/distance_screen.h"

#include "gui/masterdata/masterdata_models.h"
#include "gui/shell/actions.h"
#include "gui/shell/messages.h"
#include "gui/shell/screen_support.h"
#include "gui/widgets/grid_size.h"
#include "lib/core/text.h"
#include "lib/masterdata/computed_distances.h"
#include "lib/masterdata/distances.h"
#include "lib/masterdata/fanciers.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace zephra::gui {

// --- DistanceGrid

DistanceGrid::DistanceGrid(QWidget* parent) : QTableView(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    horizontalHeader()->hide();
    verticalHeader()->hide();
}

void DistanceGrid::setDistanceModel(DistanceModel* model) {
    model_ = model;
    setModel(model);
    setColumnHidden(DistanceModel::RacepointId, true);
}

void DistanceGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (current.isValid() && current.column() != DistanceModel::Distance) {
        // The racepoint columns are fixed: the cursor stays in the distance column.
        setCurrentIndex(model()->index(current.row(), DistanceModel::Distance));
        return;
    }
    firstKey_ = true;
}

void DistanceGrid::keyPressEvent(QKeyEvent* event) {
    if (model_ == nullptr) {
        QTableView::keyPressEvent(event);
        return;
    }
    const int rows = model_->rowCount();
    const QModelIndex current = currentIndex();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        if (rows > 1 && current.isValid()) {
            const int next = current.row() + 1 < rows ? current.row() + 1 : 0;
            const auto index = model_->index(next, DistanceModel::Distance);
            setCurrentIndex(index);
            scrollTo(index);
        }
        return;
    case Qt::Key_Backspace:
        event->accept();
        if (current.isValid()) {
            const std::string cell = model_->cellText(current.row()).toStdString();
            model_->setCellText(current.row(),
                                QString::fromStdString(masterdata::backspaceDistance(cell)));
        }
        return;
    default:
        break;
    }
    const QString text = event->text();
    if (text.size() == 1 && text.at(0).unicode() >= 32 &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        event->accept();
        if (!current.isValid()) {
            return;
        }
        const std::string cell = model_->cellText(current.row()).toStdString();
        const auto typed = masterdata::typeDistanceKey(cell, text.at(0).unicode(), firstKey_);
        if (typed) {
            model_->setCellText(current.row(), QString::fromStdString(*typed));
            if (store_) {
                store_(current.row());
            }
        }
        return;
    }
    // Arrows, pages, Home and End move between the cells; Tab leaves the grid.
    QTableView::keyPressEvent(event);
}

// --- DistanceScreen

DistanceScreen::DistanceScreen(Database& db, QWidget* parent) : Screen(parent), db_(db) {
    setObjectName("distanceScreen");
    setWindowTitle("Distances");

    fanciers_ = new FancierNameModel(this);
    fancierGrid_ = new QTableView(this);
    fancierGrid_->setObjectName("fancierGrid");
    setupListGrid(fancierGrid_, fanciers_);
    fancierGrid_->horizontalHeader()->setStretchLastSection(true);
    fancierGrid_->setMinimumWidth(twips(3500));

    distances_ = new DistanceModel(this);
    distanceGrid_ = new DistanceGrid(this);
    distanceGrid_->setObjectName("distanceGrid");
    distanceGrid_->setToolTip("Type the distance in metres; Enter moves to the next racepoint");
    distanceGrid_->setDistanceModel(distances_);
    distanceGrid_->setStore([this](int row) { store(row); });

    auto* exit = new QPushButton("Exit", this);
    exit->setObjectName("exitButton");
    exit->setToolTip("Cancel Distances");
    connect(exit, &QPushButton::clicked, this, &Screen::leaveRequested);
    auto* compute = new QPushButton("Compute from coordinates", this);
    compute->setObjectName("computeButton");
    compute->setToolTip("Compute the distances of the selected fancier, or of all, from the "
                        "coordinates of the lofts and racepoints");
    connect(compute, &QPushButton::clicked, this, &DistanceScreen::computeFromCoordinates);

    auto* row = new QHBoxLayout;
    row->addWidget(fancierGrid_, 0, Qt::AlignTop);
    row->addWidget(distanceGrid_, 0, Qt::AlignTop);
    auto* side = new QVBoxLayout;
    side->addWidget(compute);
    side->addStretch(1);
    side->addWidget(exit);
    row->addLayout(side);
    row->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addStretch(1);
    setTabOrder(fancierGrid_, distanceGrid_);
    setTabOrder(distanceGrid_, compute);
    setTabOrder(compute, exit);

    std::vector<masterdata::DistanceRow> racepoints;
    std::vector<masterdata::FancierName> fanciers;
    runAction(this, "Distances", [&] {
        racepoints = masterdata::showDistances(db_, 0);
        fanciers = masterdata::fanciersByNameAndLicence(db_);
    });
    distances_->setDistanceRows(racepoints);
    distanceGrid_->setColumnWidth(DistanceModel::Racepoint, twips(4000));
    sizeDistanceColumn();
    compactRows(distanceGrid_);
    sizeGridToRows(distanceGrid_, 26);
    compactRows(fancierGrid_);
    sizeGridToRows(fancierGrid_, 25);

    fanciers_->setRows(std::move(fanciers));
    connect(fancierGrid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &DistanceScreen::fancierChanged);
    if (fanciers_->rowCount() > 0) {
        fancierGrid_->setCurrentIndex(fanciers_->index(0, 0));
    }
    // Without a fancier there is nobody to type a distance for.
    distanceGrid_->setEnabled(fanciers_->rowCount() > 0);
    if (distances_->rowCount() > 0) {
        distanceGrid_->setCurrentIndex(distances_->index(0, DistanceModel::Distance));
    }
    setFocusProxy(fancierGrid_);
}

void DistanceScreen::sizeDistanceColumn() {
    const int width = distances_->rowCount() >= 25 ? twips(1560) : twips(1810);
    distanceGrid_->setColumnWidth(DistanceModel::Distance, width);
    distanceGrid_->setFixedWidth(twips(4000) + width + 2 * distanceGrid_->frameWidth() +
                                 distanceGrid_->verticalScrollBar()->sizeHint().width());
}

int64_t DistanceScreen::selectedFancier() const {
    const auto index = fancierGrid_->currentIndex();
    return index.isValid() ? fanciers_->row(index.row()).id : 0;
}

void DistanceScreen::fancierChanged() {
    const int64_t fancier = selectedFancier();
    if (fancier == 0) {
        return;
    }
    std::vector<masterdata::DistanceRow> rows;
    runAction(this, "Distances", [&] { rows = masterdata::showDistances(db_, fancier); });
    distances_->showDistances(rows);
    distanceGrid_->restartTyping();
}

void DistanceScreen::store(int row) {
    const int64_t fancier = selectedFancier();
    if (fancier == 0) {
        return;
    }
    const int64_t racepoint = distances_->racepointId(row);
    const int64_t metres = masterdata::cellDistance(distances_->cellText(row).toStdString());
    runAction(this, "Distances",
              [&] { masterdata::storeDistance(db_, racepoint, metres, fancier); });
}

} // namespace zephra::gui

namespace zephra::gui {

namespace {

constexpr const char* computeTitle = "Compute from coordinates";

// The differences a question names; the summary afterwards lists them all.
constexpr std::size_t differencesAsked = 20;

} // namespace

void DistanceScreen::computeFromCoordinates() {
    masterdata::DistanceScope scope;
    const int64_t fancier = selectedFancier();
    if (fancier != 0) {
        const auto& chosen = fanciers_->row(fancierGrid_->currentIndex().row());
        const auto answer = messenger().ask(
            this, {computeTitle,
                   QString("Compute the distances of %1 only?\n\nYes: this fancier. No: every "
                           "fancier.")
                       .arg(QString::fromStdString(std::string(trim(chosen.name)))),
                   MessageIcon::Question, MessageButtons::YesNoCancel, MessageAnswer::Yes, false});
        if (answer == MessageAnswer::Cancel) {
            return;
        }
        if (answer == MessageAnswer::Yes) {
            scope.fancierId = fancier;
        }
    }
    masterdata::DistanceSummary preview;
    if (!runAction(this, "Distances", [&] {
            preview = masterdata::computeDistances(db_, scope, masterdata::DistanceWrite::Preview);
        })) {
        return;
    }
    auto write = masterdata::DistanceWrite::KeepDiffering;
    if (!preview.differences.empty()) {
        QString text = QString("%1 typed distances differ from the computed ones by more than "
                               "1 m:\n")
                           .arg(preview.differences.size());
        for (std::size_t i = 0; i < preview.differences.size() && i < differencesAsked; ++i) {
            text +=
                QString::fromStdString(masterdata::distanceDifferenceText(preview.differences[i])) +
                '\n';
        }
        if (preview.differences.size() > differencesAsked) {
            text += QString("... and %1 more\n").arg(preview.differences.size() - differencesAsked);
        }
        text += "\nReplace them with the computed distances?";
        if (askYesNo(this, computeTitle, text)) {
            write = masterdata::DistanceWrite::ReplaceDiffering;
        }
    }
    masterdata::DistanceSummary summary;
    if (!runAction(this, "Distances",
                   [&] { summary = masterdata::computeDistances(db_, scope, write); })) {
        return;
    }
    fancierChanged();
    showMessage(this, QString::fromStdString(masterdata::distanceSummaryText(summary)));
}

} // namespace zephra::gui
