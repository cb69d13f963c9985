/*
 * A fancier is chosen on the left and that fancier's distance to each racepoint is typed on the
 * right, each accepted digit being stored at once. The racepoint lines are loaded once, with
 * fancier id 0. Changing the current fancier reloads only the distance texts and restarts typing.
 * computeFromCoordinates asks for a scope, runs a preview, asks whether differing stored distances
 * are to be replaced, then writes and reloads. Every database call runs through runAction; its
 * false result ends the methods that check it.
 */
#include "gui/masterdata/distance_screen.h"

#include "gui/masterdata/distance_grid.h"
#include "gui/masterdata/distance_model.h"
#include "gui/masterdata/masterdata_lists.h"
#include "gui/shell/actions.h"
#include "gui/shell/messages.h"
#include "gui/shell/screen_support.h"
#include "gui/shell/status.h"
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
#include <QTableView>
#include <QVBoxLayout>

namespace zephra::gui {

DistanceScreen::DistanceScreen(Database& db, QWidget* parent) : Screen(parent), db_(db) {
    setObjectName("distanceScreen");
    setWindowTitle(tr("Distances"));

    fanciers_ = new fancierNameList::Model(fancierNameList::columns(), this);
    fancierGrid_ = new QTableView(this);
    fancierGrid_->setObjectName("fancierGrid");
    fancierGrid_->setAccessibleName(tr("List of fanciers"));
    setupListGrid(fancierGrid_, fanciers_);
    fancierGrid_->horizontalHeader()->setStretchLastSection(true);
    fancierGrid_->setMinimumWidth(twips(3500));

    distances_ = new DistanceModel(this);
    distanceGrid_ = new DistanceGrid(this);
    distanceGrid_->setObjectName("distanceGrid");
    distanceGrid_->setAccessibleName(tr("Distances of the chosen fancier"));
    distanceGrid_->setToolTip(tr("Type the distance in metres; Enter moves to the next racepoint"));
    distanceGrid_->setDistanceModel(distances_);
    // The grid calls this after each accepted digit, with the row being typed in.
    distanceGrid_->setStore([this](int row) { store(row); });

    auto* exit = new QPushButton(tr("Exit"), this);
    exit->setObjectName("exitButton");
    exit->setToolTip(tr("Cancel Distances"));
    connect(exit, &QPushButton::clicked, this, &Screen::leaveRequested);
    auto* compute = new QPushButton(tr("Compute from coordinates"), this);
    compute->setObjectName("computeButton");
    compute->setToolTip(tr("Compute the distances of the selected fancier, or of all, from the "
                           "coordinates of the lofts and racepoints"));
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
    // Id 0, the value selectedFancier uses for no fancier, asks for the racepoint lines alone. If
    // the action fails, both vectors stay empty and so do the grids.
    runAction(this, tr("Distances"), [&] {
        racepoints = masterdata::showDistances(db_, 0);
        fanciers = masterdata::fanciersByNameAndLicence(db_);
    });
    distances_->setDistanceRows(racepoints);
    distanceGrid_->setColumnWidth(DistanceModel::Racepoint, twips(4000));
    // Called once the rows are set, because the width depends on the row count.
    sizeDistanceColumn();
    compactRows(distanceGrid_);
    sizeGridToRows(distanceGrid_, 26);
    compactRows(fancierGrid_);
    sizeGridToRows(fancierGrid_, 25);

    fanciers_->setRows(std::move(fanciers));
    // Connected after setRows and before the first row is chosen, so choosing row 0 calls
    // fancierChanged and loads that fancier's distances.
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
    // With 25 or more racepoints the distance column is 1560 twips wide, otherwise 1810. The
    // grid's fixed width adds the racepoint column, both frames and a scroll bar's width.
    const int width = distances_->rowCount() >= 25 ? twips(1560) : twips(1810);
    distanceGrid_->setColumnWidth(DistanceModel::Distance, width);
    distanceGrid_->setFixedWidth(twips(4000) + width + 2 * distanceGrid_->frameWidth() +
                                 distanceGrid_->verticalScrollBar()->sizeHint().width());
}

int64_t DistanceScreen::selectedFancier() const {
    const auto index = fancierGrid_->currentIndex();
    // Returns 0 when no fancier row is current.
    return index.isValid() ? fanciers_->row(index.row()).id : 0;
}

void DistanceScreen::fancierChanged() {
    const int64_t fancier = selectedFancier();
    // Without a fancier the grid keeps what it shows.
    if (fancier == 0) {
        return;
    }
    std::vector<masterdata::DistanceRow> rows;
    runAction(this, tr("Distances"), [&] { rows = masterdata::showDistances(db_, fancier); });
    distances_->showDistances(rows);
    // After the switch, the first digit replaces a cell instead of extending the previous
    // fancier's text.
    distanceGrid_->restartTyping();
}

void DistanceScreen::store(int row) {
    const int64_t fancier = selectedFancier();
    if (fancier == 0) {
        return;
    }
    const int64_t racepoint = distances_->racepointId(row);
    // A result of 0 or less is announced as a removal rather than a saved distance.
    const int64_t metres = masterdata::cellDistance(distances_->cellText(row).toStdString());
    if (runAction(this, tr("Distances"),
                  [&] { masterdata::storeDistance(db_, racepoint, metres, fancier); })) {
        // Announced only when the store succeeded.
        const QString name = distances_->racepointName(row).trimmed();
        announce(metres > 0 ? tr("Distance saved: %1 m from %2").arg(QString::number(metres), name)
                            : tr("Distance from %1 removed").arg(name));
    }
}

} // namespace zephra::gui

namespace zephra::gui {

namespace {

// QT_TRANSLATE_NOOP marks the text under the screen's context but leaves it an untranslated
// string; tr(computeTitle) translates it later in that same context.
constexpr const char* computeTitle =
    QT_TRANSLATE_NOOP("zephra::gui::DistanceScreen", "Compute from coordinates");

// The differences a question names; the summary afterwards lists them all.
constexpr std::size_t differencesAsked = 20;

} // namespace

void DistanceScreen::computeFromCoordinates() {
    masterdata::DistanceScope scope;
    const int64_t fancier = selectedFancier();
    // With no fancier selected there is no question, and the scope keeps its default.
    if (fancier != 0) {
        const auto& chosen = fanciers_->row(fancierGrid_->currentIndex().row());
        MessageRequest question{tr(computeTitle),
                                tr("Compute the distances of %1 only, or of every fancier?")
                                    .arg(QString::fromStdString(std::string(trim(chosen.name)))),
                                MessageIcon::Question,
                                MessageButtons::YesNoCancel,
                                MessageAnswer::Yes,
                                false};
        // The answers named for what they do.
        question.yesCaption = tr("&This fancier");
        question.noCaption = tr("&Every fancier");
        const auto answer = messenger().ask(this, question);
        // Yes narrows the scope to this fancier; No keeps the default scope, for every fancier.
        if (answer == MessageAnswer::Cancel) {
            return;
        }
        if (answer == MessageAnswer::Yes) {
            scope.fancierId = fancier;
        }
    }
    masterdata::DistanceSummary preview;
    if (!runAction(this, tr("Distances"), [&] {
            // A first pass in Preview mode, to learn which stored distances differ before anything
            // is written.
            preview = masterdata::computeDistances(db_, scope, masterdata::DistanceWrite::Preview);
        })) {
        return;
    }
    // Differing stored distances are kept unless the operator says Yes; when nothing differs, no
    // question is asked.
    auto write = masterdata::DistanceWrite::KeepDiffering;
    if (!preview.differences.empty()) {
        const auto text = masterdata::replaceDistancesQuestion(preview, differencesAsked);
        if (askYesNo(this, tr(computeTitle), QString::fromStdString(text))) {
            write = masterdata::DistanceWrite::ReplaceDiffering;
        }
    }
    masterdata::DistanceSummary summary;
    if (!runAction(this, tr("Distances"),
                   [&] { summary = masterdata::computeDistances(db_, scope, write); })) {
        return;
    }
    // Reloads the current fancier so the grid shows what was just written, before the summary
    // appears.
    fancierChanged();
    showMessage(this, QString::fromStdString(masterdata::distanceSummaryText(summary)), {},
                MessageIcon::Information);
}

} // namespace zephra::gui
