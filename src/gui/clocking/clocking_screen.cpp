/*
 * Screen where the operator picks a race and a competitor, types the clock and each pigeon's
 * arrival, and adds clockings to the race result held in db_. The constructor builds the controls,
 * fills the race and fancier choosers and shows the chosen race. The flags listsReady_,
 * changeHandling_ and loaded_ keep handlers idle while that loading runs. Every field edit goes
 * through fieldChanged, which computes the correction and speed preview and enables Add Pigeon.
 * Adding, editing, deleting and updating end in requeryRace or showRace, which reload the race and
 * refill model_. Edit and Delete follow the rows visible through resultSearch_'s proxy. The clock
 * fields are kept in QSettings: restored on load and saved when the screen closes.
 */
#include "gui/clocking/clocking_screen.h"

#include "gui/clocking/clocking_widgets.h"
#include "gui/clocking/edit_clocking_dialog.h"
#include "gui/clocking/entry_field.h"
#include "gui/report/print_preview.h"
#include "gui/shell/actions.h"
#include "gui/shell/failure.h"
#include "gui/shell/messages.h"
#include "gui/shell/screen_support.h"
#include "gui/shell/status.h"
#include "gui/widgets/enter_moves_on.h"
#include "gui/widgets/grid_size.h"
#include "gui/widgets/list_search.h"
#include "gui/widgets/masked_line_edit.h"
#include "gui/widgets/wrapping_row.h"
#include "lib/calc/race_calc.h"
#include "lib/calc/velocity.h"
#include "lib/core/format.h"
#include "lib/core/text.h"
#include "lib/db/database.h"
#include "lib/masterdata/fanciers.h"
#include "lib/masterdata/race_choices.h"
#include "lib/report/race_result.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace zephra::gui {

namespace {

// Converts a std::string to a QString.
QString qs(const std::string& text) {
    return QString::fromStdString(text);
}
// Converts a QString to a std::string.
std::string ss(const QString& text) {
    return text.toStdString();
}

} // namespace

ClockingScreen::ClockingScreen(Database& db, QWidget* parent) : Screen(parent), db_(db) {
    setObjectName("clockingScreen");
    setWindowTitle(tr("Clocking"));
    // askDistance_ is a callable that fieldChanged invokes with the fancier and the race point
    // when no distance is known.
    askDistance_ = distanceDialog(db_, this);

    // Load.
    listsReady_ = false;
    // While false, the textChanged signals fired by filling fields during loading do not ask for a
    // distance. listsReady_ above makes showRace and showFancierDistance return early until both
    // choosers are filled.
    changeHandling_ = false;
    wholeRaceView_ = false;
    auto clubAndProvince = loadClubAndProvince(db_, this);
    // Without club and province, the constructor returns before any control is built, and loaded_
    // is not set to true on this path.
    if (!clubAndProvince) {
        return;
    }
    clubAndProvince_ = std::move(*clubAndProvince);
    buildControls();
    setupResultGrid(*resultGrid_, model_);
    // Sorting and searching change what the grid shows, never the list.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved}) {
        connect(resultSearch_->proxy(), signal, this, [this] { updateResultActions(); });
    }
    connect(resultSearch_, &ListSearch::rowOpened, this, [this] {
        if (editButton_->isEnabled()) {
            editResult();
        }
    });
    // The columns take the room the screen gives the list, the competitor any left over.
    sizeColumnsToContent(resultGrid_, ResultListModel::Competitor);
    // Edit and Delete follow the list whatever refilled it (another competitor too).
    connect(&model_, &QAbstractItemModel::modelReset, this, [this] { updateResultActions(); });
    // Races and fanciers are both loaded before listsReady_ is set, so the single showRace below
    // sees both choosers filled.
    loadRaces();
    loadFanciers();
    listsReady_ = true;
    showRace();
    // The kept clock fields are restored after showRace. The arrival date then defaults to today,
    // written as six digits: day, month and two-digit year.
    restoreClockFields();
    pigeonFields_.arrivalDate->setText(QDate::currentDate().toString("ddMMyy"));
    clubFilter_->clear();
    provinceFilter_->clear();
    // Handling is switched on only after every field has been filled by code. Typing from here on
    // may prompt for a distance.
    changeHandling_ = true;
    loaded_ = true;
}

// Destroyed without being closed (the program ended by "Exit Program"): nothing is
// saved, as the clock fields are kept only when the screen itself closes.
ClockingScreen::~ClockingScreen() = default;

// Builds the race frame, the competitor row, the clock and category frames, the pigeon entry row,
// the buttons and the result grid. It then sets the tab order and connects the signals. It is
// called once, from the constructor.
void ClockingScreen::buildControls() {
    // The race and the competitor.
    auto* raceFrame = new QGroupBox(tr("Race "), this);
    raceFrame->setObjectName("raceFrame");
    raceChooser_ = new QComboBox(raceFrame);
    raceChooser_->setObjectName("raceChooser");
    raceChooser_->setMinimumWidth(twips(3600));
    const auto raceField = [raceFrame](const char* name, int length) {
        auto* field = makeEntryField(raceFrame, name, "/N ", length);
        // Each race field is capped at 900 twips wide.
        field->setMaximumWidth(twips(900));
        return field;
    };
    raceFields_.date = raceField("releaseDateField", 6);
    raceFields_.time = raceField("releaseTimeField", 4);
    raceFields_.participants = raceField("participantsField", 5);
    raceFields_.nameForScreenReaders();
    auto* raceGrid = new QGridLayout(raceFrame);
    raceGrid->addWidget(raceChooser_, 0, 0, 1, 4);
    raceGrid->addWidget(makeLabel(raceFrame, tr("Date/Time ")), 1, 0);
    raceGrid->addWidget(raceFields_.date, 1, 1);
    raceGrid->addWidget(raceFields_.time, 1, 2);
    raceGrid->addWidget(makeLabel(raceFrame, tr("Particpants ")), 2, 0);
    raceGrid->addWidget(raceFields_.participants, 2, 1);
    raceGrid->setColumnStretch(3, 1);

    fancierChooser_ = new QComboBox(this);
    fancierChooser_->setObjectName("fancierChooser");
    fancierChooser_->setMinimumWidth(twips(3000));
    distanceLabel_ = new QLabel("0", this);
    distanceLabel_->setObjectName("distanceLabel");
    distanceLabel_->setMinimumWidth(twips(900));
    distanceLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    distanceLabel_->setFrameShape(QFrame::Panel);
    distanceLabel_->setFrameShadow(QFrame::Sunken);
    auto* fancierRow = new QGridLayout;
    auto* fancierLabel = makeLabel(this, tr("Competitor"));
    fancierLabel->setBuddy(fancierChooser_);
    fancierRow->addWidget(fancierLabel, 0, 0);
    fancierRow->addWidget(fancierChooser_, 0, 1, 1, 3);
    fancierRow->addWidget(makeLabel(this, tr("Distance ")), 1, 0);
    fancierRow->addWidget(distanceLabel_, 1, 1);
    fancierRow->addWidget(makeLabel(this, tr("m")), 1, 2);
    fancierRow->setColumnStretch(3, 1);

    auto* left = new QVBoxLayout;
    left->addWidget(raceFrame);
    left->addLayout(fancierRow);
    left->addStretch(1);

    // The clock.
    auto* clockFrame = new QGroupBox(tr(" Clock Date/Time "), this);
    clockFrame->setObjectName("clockFrame");
    clockFields_ = makeClockFields(clockFrame, 10);
    for (auto* field : clockFields_.inOrder()) {
        // The clock id gets a wider cap (1500 twips) than the other clock fields (900).
        field->setMaximumWidth(field == clockFields_.clockId ? twips(1500) : twips(900));
    }

    // The category.
    auto* categoryFrame = new QGroupBox(this);
    categoryFrame->setObjectName("categoryFrame");
    auto* categoryBox = new QVBoxLayout(categoryFrame);
    auto* options = new QButtonGroup(this);
    // The captions are given in this order; categoryCode turns whichever option is checked into
    // the code that the race queries use.
    categoryOptions_ =
        makeCategoryOptions(categoryFrame, categoryBox,
                            {tr("Young"), tr("Females"), tr("Old"), tr("All birds")}, options);
    femalesBox_ = makeFemalesBox(categoryFrame);
    categoryBox->addSpacing(6);
    categoryBox->addWidget(femalesBox_);

    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addWidget(clockFrame);
    top->addWidget(categoryFrame);

    // The pigeon.
    auto* entry = new QGridLayout;
    // The caret goes on after the hour and minute kept from the pigeon before; Enter in
    // the arrival time adds the pigeon when it may be added.
    pigeonFields_ = makePigeonFields(this, entry, OnFocus::CaretAtEnd);
    pigeonFields_.ring->setFixedWidth(twips(2400));
    pigeonFields_.arrivalDate->setFixedWidth(twips(1000));
    pigeonFields_.arrivalTime->setFixedWidth(twips(1000));
    // The preview is written by the screen, never typed.
    const auto previewField = [this, entry](const char* name, const QString& caption, int column) {
        auto* field = makeEntryField(this, name, "", 12);
        field->setFixedWidth(twips(1200));
        field->setReadOnly(true);
        field->setFocusPolicy(Qt::NoFocus);
        field->setAlignment(Qt::AlignRight);
        entry->addWidget(makeLabel(this, caption), 0, column);
        entry->addWidget(field, 1, column);
        return field;
    };
    correctionField_ = previewField("correctionField", tr("+/- Sec"), 3);
    velocityField_ = previewField("velocityField", tr("Speed m/min"), 4);
    // Column 5 is an empty stretching gap, which pushes the club and province filters at columns 6
    // and 7 to the right end.
    entry->setColumnMinimumWidth(5, 12);
    entry->setColumnStretch(5, 1);

    // The actions.
    addPigeonButton_ =
        makeButton(this, "addPigeonButton", tr("Add Pigeon"), tr("Add Pigeon to List"));
    editButton_ =
        makeButton(this, "editResultButton", tr("Edit Result"), tr("Edit Selected Pigeon data"));
    updateButton_ = makeButton(this, "updateRaceButton", tr("Update"));
    deleteButton_ =
        makeButton(this, "deleteResultButton", tr("Delete Result"), tr("Delete Selected Pigeon"));
    raceViewButton_ = makeButton(this, "raceViewButton", tr("Fancier Birds"),
                                 tr("Switch between fancier birds and complete race result"));
    printButton_ =
        makeButton(this, "printButton", tr("Print Fancier"), tr("Print the race result"));
    exitButton_ = makeButton(this, "exitButton", tr("Exit"), tr("Exit Clocking"));
    // Add, Update, Edit and Delete all start disabled. fieldChanged enables Add and Update, and
    // updateResultActions enables Edit and Delete.
    addPigeonButton_->setEnabled(false);
    // Reached by Tab after the clock's fields, Enter adds the pigeon there too.
    addPigeonButton_->setAutoDefault(true);
    updateButton_->setEnabled(false);
    editButton_->setEnabled(false);
    deleteButton_->setEnabled(false);
    // Both printout filters are made through pointers to their members, so each gets the same
    // four-character field, 900 twips wide.
    for (auto [filter, name] :
         {std::pair{&clubFilter_, "clubFilter"}, std::pair{&provinceFilter_, "provinceFilter"}}) {
        *filter = makeEntryField(this, name, "", 4);
        (*filter)->setFixedWidth(twips(900));
    }
    resultGrid_ = new QTableView(this);
    resultGrid_->setObjectName("resultGrid");
    resultGrid_->setAccessibleName(tr("List of clockings"));
    // The search matches the competitor, licence, club and bird columns of model_. Sorting and
    // filtering happen in its proxy.
    resultSearch_ = new ListSearch(resultGrid_, &model_,
                                   {ResultListModel::Competitor, ResultListModel::Licence,
                                    ResultListModel::Club, ResultListModel::Bird},
                                   this, "resultSearch", tr("Search ring or name"));
    resultSearch_->searchBox()->setToolTip(tr("Search ring, name, licence or club"));
    // Room for the whole hint, however long its language writes it, within bounds.
    auto* searchBox = resultSearch_->searchBox();
    // The hint's measured width plus 12 pixels is clamped between 2400 and 4200 twips. A hint
    // wider than 4200 twips gets the maximum and is cut off.
    const int hintWidth =
        searchBox->fontMetrics().horizontalAdvance(searchBox->placeholderText()) + 12;
    searchBox->setMinimumWidth(std::clamp(hintWidth, twips(2400), twips(4200)));
    searchBox->setMaximumWidth(twips(4200));

    // The actions, then the search and Exit: on one line, or on two where the captions
    // run too long for the window.
    auto* actions = new QWidget(this);
    auto* actionLine = new QHBoxLayout(actions);
    actionLine->setContentsMargins(0, 0, 0, 0);
    for (auto* b : {addPigeonButton_, updateButton_, editButton_, deleteButton_, raceViewButton_,
                    printButton_}) {
        actionLine->addWidget(b);
    }
    auto* searchAndExit = new QWidget(this);
    auto* buttons = new QHBoxLayout(searchAndExit);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addSpacing(12);
    buttons->addWidget(resultSearch_->searchBox(), 1);
    buttons->addStretch(1);
    // The filters of the printout sit at the end of the entry row.
    auto* clubLabel = makeLabel(this, tr("Club-ID"));
    clubLabel->setBuddy(clubFilter_);
    auto* provinceLabel = makeLabel(this, tr("Province"));
    provinceLabel->setBuddy(provinceFilter_);
    entry->addWidget(clubLabel, 0, 6);
    entry->addWidget(clubFilter_, 1, 6);
    entry->addWidget(provinceLabel, 0, 7);
    entry->addWidget(provinceFilter_, 1, 7);
    buttons->addWidget(exitButton_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(entry);
    // WrappingRow holds the action buttons and the search-and-Exit group, on one line or two as
    // the window width allows.
    auto* actionRow = new WrappingRow(actions, searchAndExit, this);
    actionRow->setObjectName("actionRow");
    layout->addWidget(actionRow);
    layout->addWidget(resultGrid_, 1);

    // The order the operator types in: race, competitor, then pigeon after pigeon; the
    // clock's fields, typed once per clock, come after the pigeon's.
    std::vector<QWidget*> order{raceChooser_, raceFields_.date, raceFields_.time,
                                raceFields_.participants, fancierChooser_};
    for (auto* field : pigeonFields_.inOrder()) {
        order.push_back(field);
    }
    for (auto* field : clockFields_.inOrder()) {
        order.push_back(field);
    }
    order.push_back(addPigeonButton_);
    // Tab follows the vector's order; the Add Pigeon button is last.
    chainTabOrder(order);

    // Enter in a chooser moves on as in the fields: from the competitor to the bird.
    EnterMovesOn::install(raceChooser_);
    EnterMovesOn::install(fancierChooser_);
    setFocusProxy(raceChooser_);

    connect(raceChooser_, &QComboBox::activated, this, [this] { raceChosen(); });
    connect(fancierChooser_, &QComboBox::activated, this, [this] { fancierChosen(); });
    for (auto* field : {raceFields_.date, raceFields_.time, raceFields_.participants}) {
        // Race field edits report Field::Race, which is the only kind that re-checks the Update
        // button.
        connect(field, &QLineEdit::textChanged, this, [this] { fieldChanged(Field::Race); });
    }
    for (auto* field : clockFields_.inOrder()) {
        connect(field, &QLineEdit::textChanged, this, [this] { fieldChanged(Field::Clock); });
    }
    for (auto* field : pigeonFields_.inOrder()) {
        connect(field, &QLineEdit::textChanged, this, [this] { fieldChanged(Field::Entry); });
    }
    connect(pigeonFields_.arrivalTime, &QLineEdit::returnPressed, this, [this] {
        if (addPigeonButton_->isEnabled()) {
            addPigeon();
        } else if (const auto field = clocking::firstInvalidClockField(clockFields())) {
            // What keeps the pigeon out is the clock: on to the field that needs typing.
            clockFields_.inOrder().at(static_cast<size_t>(*field))->setFocus(Qt::TabFocusReason);
        }
    });
    // The clock id is the clock's last field: Enter goes on to "Add Pigeon" when the
    // pigeon may be added, else to the bird, never to the category options after it.
    clockFields_.clockId->setEnterMovesOn(false);
    connect(clockFields_.clockId, &QLineEdit::returnPressed, this, [this] {
        QWidget* next = addPigeonButton_->isEnabled() ? static_cast<QWidget*>(addPigeonButton_)
                                                      : pigeonFields_.ring;
        next->setFocus(Qt::TabFocusReason);
    });
    connect(options, &QButtonGroup::idClicked, this, [this] { categoryChosen(); });
    connect(addPigeonButton_, &QPushButton::clicked, this, [this] { addPigeon(); });
    connect(updateButton_, &QPushButton::clicked, this, [this] { updateRace(); });
    connect(editButton_, &QPushButton::clicked, this, [this] { editResult(); });
    connect(deleteButton_, &QPushButton::clicked, this, [this] { deleteResult(); });
    connect(raceViewButton_, &QPushButton::clicked, this, [this] { switchRaceView(); });
    connect(printButton_, &QPushButton::clicked, this, [this] { printResult(); });
    connect(exitButton_, &QPushButton::clicked, this, [this] { exitScreen(); });
}

void ClockingScreen::loadRaces() {
    fillChooser(*raceChooser_, masterdata::raceChoices(db_),
                [](const auto& race) { return race.label; });
}

void ClockingScreen::loadFanciers() {
    fillChooser(*fancierChooser_, masterdata::openFanciers(db_),
                [](const auto& fancier) { return fancier.name; });
}

// Reads each kept clock field from QSettings under its position in keptClockFields() as the key
// ("0", "1", …). A missing key gives empty text. The clock time and clock id are cleared
// afterwards, whatever was stored.
void ClockingScreen::restoreClockFields() {
    QSettings settings(QCoreApplication::organizationName(), settingsApplication);
    settings.beginGroup(settingsSection);
    const auto kept = keptClockFields();
    for (size_t i = 0; i < kept.size(); ++i) {
        kept[i]->setText(settings.value(QString::number(i), QString()).toString());
    }
    clockFields_.clockTime->clear();
    clockFields_.clockId->clear();
}

// Writes under the same position keys as restoreClockFields, so both must walk keptClockFields()
// in the same order.
void ClockingScreen::saveClockFields() {
    QSettings settings(QCoreApplication::organizationName(), settingsApplication);
    settings.beginGroup(settingsSection);
    const auto kept = keptClockFields();
    for (size_t i = 0; i < kept.size(); ++i) {
        settings.setValue(QString::number(i), kept[i]->text());
    }
}

// Saving only when loaded_ is set keeps a screen that never finished loading from overwriting the
// stored clock fields.
void ClockingScreen::closeEvent(QCloseEvent* event) {
    if (loaded_) {
        saveClockFields();
    }
    Screen::closeEvent(event);
}

// Showing the screen again re-checks Edit and Delete against the rows the list holds now.
void ClockingScreen::showEvent(QShowEvent* event) {
    Screen::showEvent(event);
    if (loaded_) {
        updateResultActions();
    }
}

int ClockingScreen::categoryCode() const {
    return clocking::categoryCode(checkedOption(categoryOptions_));
}

std::optional<int64_t> ClockingScreen::chosenRace() const {
    return chosenId(*raceChooser_);
}
std::optional<int64_t> ClockingScreen::chosenFancier() const {
    return chosenId(*fancierChooser_);
}

// A row below zero means the grid has no current row, so there is no clocking to edit or delete.
std::optional<int64_t> ClockingScreen::currentClocking() const {
    const int row = resultSearch_->currentRow();
    if (row < 0) {
        return std::nullopt;
    }
    return model_.clockingId(row);
}

// Loads race_ for the chosen race, shows its release date, time and participants for the checked
// category, and refills the result list. With no race, the fields are cleared and the list is
// emptied by passing -1.
void ClockingScreen::showRace() {
    if (!listsReady_) {
        return;
    }
    const auto raceId = chosenRace();
    race_ = raceId ? clocking::loadRace(db_, *raceId) : std::nullopt;
    if (race_) {
        raceFields_.date->setText(qs(race_->releaseDate));
        raceFields_.time->setText(qs(race_->releaseTime));
        // The participant count for the checked category is formatted with the "0" pattern before
        // it is shown.
        raceFields_.participants->setText(qs(formatNumber(
            static_cast<double>(clocking::participantsOf(race_->counts, categoryCode())), "0")));
        fillResultList(race_->id, categoryCode());
    } else {
        for (auto* field : {raceFields_.date, raceFields_.time, raceFields_.participants}) {
            field->clear();
        }
        fillResultList(-1, -1);
    }
    // The distance depends on race_'s race point, so it is refreshed whenever the race is
    // reloaded.
    showFancierDistance();
}

void ClockingScreen::showFancierDistance() {
    if (!listsReady_) {
        return;
    }
    const auto fancierId = chosenFancier();
    // Without both a fancier and a race, the distance shows "0". fieldChanged treats that as an
    // unknown distance.
    if (!fancierId || !race_) {
        distanceLabel_->setText("0");
        return;
    }
    distanceLabel_->setText(QString::number(calc::findDistance(db_, *fancierId, race_->racepoint)));
}

// Reloads the race list, for example after a clocking changed its counts, and chooses the
// remembered race again. showRace then reloads that race's fields and list.
void ClockingScreen::requeryRace() {
    const auto remembered = chosenRace();
    loadRaces();
    if (remembered) {
        chooseId(*raceChooser_, *remembered);
    }
    showRace();
}

void ClockingScreen::raceChosen() {
    if (raceChooser_->count() > 0) {
        showRace();
    }
    updateResultActions();
}

// In the fancier view the list holds only the chosen fancier's birds, so it must be re-queried.
// The whole-race view does not depend on the fancier.
void ClockingScreen::fancierChosen() {
    if (fancierChooser_->count() > 0) {
        showFancierDistance();
    }
    if (!wholeRaceView_) {
        requeryRace();
    }
}

// The category changes both the participant count and which clockings are listed.
void ClockingScreen::categoryChosen() {
    requeryRace();
    updateResultActions();
}

// In the whole-race view, the buttons read "Race Result" and "Print Result"; in the fancier view,
// "Fancier Birds" and "Print Fancier".
void ClockingScreen::switchRaceView() {
    wholeRaceView_ = !wholeRaceView_;
    raceViewButton_->setText(wholeRaceView_ ? tr("Race Result") : tr("Fancier Birds"));
    printButton_->setText(wholeRaceView_ ? tr("Print Result") : tr("Print Fancier"));
    showRace();
    updateResultActions();
}

void ClockingScreen::updateResultActions() {
    // The rows shown: a search that finds nothing leaves nothing to edit or delete.
    const bool rows = resultSearch_->proxy()->rowCount() > 0;
    editButton_->setEnabled(rows);
    deleteButton_->setEnabled(rows);
    // The first row becomes the current one, so Edit and Delete have a row to act on.
    if (rows && !resultGrid_->currentIndex().isValid()) {
        // The index is taken from the proxy, so it points at the first row as sorted and filtered,
        // in the Pos column.
        resultGrid_->setCurrentIndex(resultSearch_->proxy()->index(0, ResultListModel::Pos));
    }
}

// A negative race id empties the list. Otherwise the query takes the view, category and females
// box, with fancierId 0 when no fancier is chosen.
void ClockingScreen::fillResultList(int64_t raceId, int code) {
    if (raceId < 0) {
        model_.clear();
        return;
    }
    clocking::ResultListQuery query;
    query.raceId = raceId;
    query.category = code;
    query.wholeRace = wholeRaceView_;
    query.fancierId = chosenFancier().value_or(0);
    query.females = femalesBox_->isChecked();
    model_.setRows(clocking::resultList(db_, query));
}

clocking::ClockFields ClockingScreen::clockFields() const {
    return clockFields_.texts();
}

clocking::RaceFields ClockingScreen::raceFields() const {
    return {raceChooser_->count() > 0, ss(raceFields_.date->text()), ss(raceFields_.time->text()),
            ss(raceFields_.participants->text())};
}

clocking::EntryFields ClockingScreen::entryFields() const {
    return pigeonFields_.texts();
}

bool ClockingScreen::clockFieldsValid() const {
    return clocking::clockFieldsValid(clockFields());
}
bool ClockingScreen::raceFieldsValid() const {
    return clocking::raceFieldsValid(raceFields());
}
bool ClockingScreen::entryFieldsValid() const {
    return clocking::entryFieldsValid(entryFields(), ss(distanceLabel_->text()));
}

void ClockingScreen::fieldChanged(Field field) {
    // A distance below 1 (the label shows "0" when none is known) prompts through askDistance_ on
    // pigeon edits, but only after loading. showRace then reloads the label.
    if (field == Field::Entry && changeHandling_ &&
        textToFloat(ss(distanceLabel_->text())) < 1.0f) {
        // No distance known for this fancier: ask for it, then show it.
        const auto fancierId = chosenFancier();
        if (fancierId && race_) {
            askDistance_(*fancierId, race_->racepoint);
            showRace();
        }
    }
    const auto preview = clocking::computePreview(clockFields(), raceFields(), entryFields(),
                                                  ss(distanceLabel_->text()));
    // The correction and speed are shown when the preview is Ready, or when the pigeon's entry is
    // incomplete and the edit was not to a race field. In every other state the previous values
    // stay.
    if (preview.state == clocking::Preview::Ready ||
        (preview.state == clocking::Preview::EntryIncomplete && field != Field::Race)) {
        correctionField_->setText(qs(preview.correction));
        velocityField_->setText(qs(preview.velocity));
    }
    // Add Pigeon is enabled only while the preview is Ready, so Enter in the arrival time and the
    // button both require it.
    addPigeonButton_->setEnabled(preview.state == clocking::Preview::Ready);
    if (field == Field::Race) {
        updateButton_->setEnabled(raceFieldsValid());
    }
}

void ClockingScreen::addPigeon() {
    const auto raceId = chosenRace();
    const auto fancierId = chosenFancier();
    // Nothing is added without both a race and a fancier chosen.
    if (!raceId || !fancierId) {
        return;
    }
    clocking::ScreenEntry screen;
    screen.raceId = *raceId;
    screen.fancierId = *fancierId;
    screen.distanceCaption = ss(distanceLabel_->text());
    screen.race = raceFields();
    screen.clock = clockFields();
    screen.entry = entryFields();
    screen.settingsClub = clubAndProvince_.club;
    screen.settingsProvince = clubAndProvince_.province;
    screen.category = categoryCode();
    screen.female = femalesBox_->isChecked();

    std::optional<clocking::AddOutcome> outcome;
    calc::ClockingWarnings warnings;
    const auto failure = attempt(
        [&] { outcome = clocking::addPigeon(db_, screen, nullptr, &warnings); }, Waiting::Cursor);
    // Any failure other than a refusal is shown and stops here. A refusal, as the comment below
    // says, still leaves the clocking stored.
    if (failure && !isRefusal(failure)) {
        showFailure(this, failure);
        return;
    }
    // A refusal comes from the race calculation: the clocking is stored all the same.
    if (outcome == clocking::AddOutcome::ArrivalBeforeRelease ||
        outcome == clocking::AddOutcome::InvalidDateOrTime) {
        showMessage(this, tr("No valid clocking Date/Time, check it !"));
        return;
    }
    // The ring and fancier are read now, because the ring field is cleared next and the
    // announcement needs both.
    const QString ring = pigeonFields_.ring->text().trimmed();
    const QString fancier = fancierChooser_->currentText().trimmed();
    // Ready for the next pigeon: the same date, the hour and minute, no ring.
    pigeonFields_.arrivalTime->setText(pigeonFields_.arrivalTime->text().left(4));
    pigeonFields_.ring->clear();
    requeryRace();
    // By this point failure is empty or a refusal; it is shown after the list has been refreshed.
    showFailure(this, failure);
    if (!warnings.empty()) {
        showMessage(this, qs(calc::clockingWarning(warnings)));
    }
    updateResultActions();
    pigeonFields_.ring->setFocus();
    announce(tr("Clocking added: %1, %2").arg(ring, fancier));
}

// Recalculates the chosen race from the race fields and category. It returns false with no race
// chosen or on failure. requeryRace runs even on failure, so the screen shows what the database
// now holds.
bool ClockingScreen::recalculate() {
    const auto raceId = chosenRace();
    if (!raceId) {
        return false;
    }
    calc::ClockingWarnings warnings;
    const auto failure = attempt(
        [&] {
            warnings = clocking::updateRace(db_, *raceId, ss(raceFields_.date->text()),
                                            ss(raceFields_.time->text()),
                                            ss(raceFields_.participants->text()), categoryCode());
        },
        Waiting::Cursor);
    requeryRace();
    if (failure) {
        showFailure(this, failure);
        return false;
    }
    if (!warnings.empty()) {
        showMessage(this, qs(calc::clockingWarning(warnings)));
    }
    return true;
}

void ClockingScreen::updateRace() {
    if (recalculate()) {
        announce(tr("Race %1 updated").arg(raceChooser_->currentText().trimmed()));
    }
}

void ClockingScreen::editResult() {
    const auto id = currentClocking();
    if (!id) {
        return;
    }
    // The dialog opens without blocking and deletes itself on close. When it finishes, the race is
    // recalculated unless it was cancelled, and focus returns to the ring field.
    auto* dialog = new EditClockingDialog(db_, *id, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::finished, this, [this, dialog] {
        if (!dialog->cancelled() && recalculate()) {
            announce(tr("Result saved: %1").arg(dialog->ring()));
        }
        updateResultActions();
        pigeonFields_.ring->setFocus();
    });
    dialog->open();
}

void ClockingScreen::deleteResult() {
    const auto id = currentClocking();
    if (id && askYesNo(this, tr("Delete Race Result"),
                       tr("Do you want to delete the selected result ?"))) {
        // The ring is read before deleting, because showRace refills model_ and the row is gone
        // afterwards.
        const int row = resultSearch_->currentRow();
        const QString ring = qs(std::string(trim(model_.rows().at(static_cast<size_t>(row)).bird)));
        clocking::deleteClocking(db_, *id);
        showRace();
        announce(tr("Result deleted: %1").arg(ring));
    }
    updateResultActions();
}

void ClockingScreen::printResult() {
    // Printing needs a participant count of at least 1.
    if (textToFloat(ss(raceFields_.participants->text())) < 1.0f) {
        showMessage(this, tr("You have to fill in the number of participants first"));
        return;
    }
    const auto raceId = chosenRace();
    if (!raceId) {
        return;
    }
    report::RaceResultRequest request;
    request.raceId = *raceId;
    request.categoryCode = categoryCode();
    if (!wholeRaceView_) {
        request.fancierId = chosenFancier().value_or(0);
    }
    request.females = femalesBox_->isChecked();
    request.club = std::string(trim(ss(clubFilter_->text())));
    request.province = std::string(trim(ss(provinceFilter_->text())));
    request.releaseDate = ss(raceFields_.date->text());
    request.releaseTime = ss(raceFields_.time->text());
    request.totalBirds = ss(raceFields_.participants->text());

    bool anything = false;
    // A trial run of the result lines decides whether there is anything to print. If runAction
    // reports that it did not complete, nothing opens.
    if (!runAction(
            this, [&] { anything = !report::raceResultLines(db_, request, 190).lines.empty(); },
            Waiting::Cursor)) {
        return;
    }
    if (!anything) {
        return; // an empty selection prints nothing
    }
    // The preview callback captures a copy of the request and a pointer to the database. It
    // rebuilds the report for whatever page area it is given, and a missing result yields an empty
    // report.
    Database* db = &db_;
    openPrintPreview(this, [db, request](PrintableArea area) {
        auto result = report::printRaceResult(*db, request, area.width, area.height);
        return result ? std::move(*result) : report::Report{};
    });
}

// The screen only asks to leave through the signal; whoever handles leaveRequested closes it.
void ClockingScreen::exitScreen() {
    emit leaveRequested();
}

} // namespace zephra::gui
