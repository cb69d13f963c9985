/*
 * Shows one fancier at a time in a form of line edits, beside a searchable list of every fancier;
 * both are fed from the same vector fanciers_, which openFanciers loads. current_ indexes that
 * vector, and the form, the previous and next buttons and the list selection all follow it. List
 * rows map straight onto it because the list is given fanciers_ itself. Update reads the boxes
 * back into a Fancier, checks its coordinates and whether it still names the shown person, writes
 * it, then reloads and reselects it by the id the write returns. A search and an opened list row
 * both end in showFancier.
 */
#include "gui/masterdata/fancier_screen.h"

#include "gui/masterdata/masterdata_screens.h"
#include "gui/masterdata/text_input_dialog.h"
#include "gui/shell/actions.h"
#include "gui/shell/failure.h"
#include "gui/shell/messages.h"
#include "gui/shell/screen_support.h"
#include "gui/shell/status.h"
#include "gui/widgets/grid_size.h"
#include "gui/widgets/list_search.h"
#include "gui/widgets/masked_line_edit.h"
#include "lib/core/errors.h"
#include "lib/core/text.h"
#include "lib/masterdata/coordinates.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace zephra::gui {

namespace {

// The boxes of the fancier in their order on the screen: object name, caption and the
// text they show (none for the registration number).
struct FancierBox {
    const char* name;
    const char* caption;
    // Member pointer to the fancier's text for this box; the null entry marks the registration
    // box, which the constructor keeps apart from textFields_.
    std::string masterdata::Fancier::*value;
};
// The table order is the grid's row order and, apart from registration, the order of textFields_.
// Licence must stay the first entry with a member pointer, because the constructor takes
// textFields_.front() as the licence box.
const FancierBox fancierBoxes[] = {
    {"registration", QT_TRANSLATE_NOOP("zephra::gui::FancierScreen", "Registration"), nullptr},
    {"licence", QT_TRANSLATE_NOOP("zephra::gui::FancierScreen", "Licence"),
     &masterdata::Fancier::licence},
    {"name", QT_TRANSLATE_NOOP("zephra::gui::FancierScreen", "Name"), &masterdata::Fancier::name},
    {"city", QT_TRANSLATE_NOOP("zephra::gui::FancierScreen", "City"), &masterdata::Fancier::city},
    {"club", QT_TRANSLATE_NOOP("zephra::gui::FancierScreen", "Club"), &masterdata::Fancier::club},
    {"province", QT_TRANSLATE_NOOP("zephra::gui::FancierScreen", "Province"),
     &masterdata::Fancier::province},
    {"federation", QT_TRANSLATE_NOOP("zephra::gui::FancierScreen", "Federation"),
     &masterdata::Fancier::federation},
    {"nationalCode", QT_TRANSLATE_NOOP("zephra::gui::FancierScreen", "National Code"),
     &masterdata::Fancier::nationality},
    {"country", QT_TRANSLATE_NOOP("zephra::gui::FancierScreen", "Country"),
     &masterdata::Fancier::country},
};

} // namespace

FancierScreen::FancierScreen(Database& db, QWidget* parent) : Screen(parent), db_(db) {
    setObjectName("fancierScreen");
    setWindowTitle(tr("Fanciers"));

    auto* grid = new QGridLayout;
    // A box with its caption beside it, on the next row of the grid.
    const auto addBox = [this, grid](const char* name, const QString& caption) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString(name) + "Box");
        edit->setMinimumWidth(twips(4000));
        selectAllOnEntry(edit);
        auto* label = new QLabel(caption, this);
        label->setObjectName(QString(name) + "Label");
        label->setBuddy(edit);
        // Each call appends below the rows already in the grid, so boxes appear in call order: the
        // table first, then latitude and longitude.
        const int row = grid->rowCount();
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        return edit;
    };
    for (const auto& [name, caption, value] : fancierBoxes) {
        // tr uses the screen's class context, which matches the context named in the
        // QT_TRANSLATE_NOOP markers of the table.
        auto* edit = addBox(name, tr(caption));
        if (value == nullptr) {
            registrationBox_ = edit;
        } else {
            textFields_.push_back({edit, value});
        }
    }
    // textFields_ holds eight entries here, licence through country, so front() exists and is the
    // licence box.
    licenceBox_ = textFields_.front().box;
    // Where the loft lies, shown as stored: decimal degrees with six decimals.
    latitudeBox_ = addBox("latitude", libraryText("Masterdata", masterdata::latitudeTitle));
    longitudeBox_ = addBox("longitude", libraryText("Masterdata", masterdata::longitudeTitle));
    for (auto* box : {latitudeBox_, longitudeBox_}) {
        box->setToolTip(tr("Decimal degrees, or degrees, minutes and seconds with the hemisphere "
                           "letter; empty when unknown"));
    }
    // The registration number is the database's own: shown, never typed.
    registrationBox_->setReadOnly(true);
    registrationBox_->setFocusPolicy(Qt::NoFocus);
    registrationBox_->setMinimumWidth(0);
    registrationBox_->setMaximumWidth(twips(1500));

    const auto button = [this](const char* name, const QString& caption, const QString& tip) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setToolTip(tip);
        return b;
    };
    auto* exitButton = button("exitButton", tr("Exit"), tr("Cancel Fanciers"));
    auto* newButton = button("newButton", tr("New"), tr("New Record"));
    auto* updateButton = button("updateButton", tr("Update"), tr("Save Record"));
    auto* searchButton = button("searchButton", tr("Search"), tr("Search Fancier"));
    previousButton_ = new QPushButton(this);
    previousButton_->setObjectName("previousButton");
    previousButton_->setToolTip(tr("Previous Record"));
    // The arrow buttons carry only an icon, so their tooltip also serves as the name announced to
    // screen readers.
    previousButton_->setAccessibleName(previousButton_->toolTip());
    previousButton_->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    nextButton_ = new QPushButton(this);
    nextButton_->setObjectName("nextButton");
    nextButton_->setToolTip(tr("Next Record"));
    nextButton_->setAccessibleName(nextButton_->toolTip());
    nextButton_->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(previousButton_);
    buttons->addWidget(nextButton_);
    buttons->addSpacing(12);
    buttons->addWidget(newButton);
    buttons->addWidget(updateButton);
    buttons->addWidget(searchButton);
    buttons->addSpacing(12);
    buttons->addWidget(exitButton);
    buttons->addStretch(1);

    // Every fancier, to find one by sorting or searching.
    fancierList_ = makeSearchedList(this, new fancierList::Model(fancierList::columns(), this),
                                    "fancier", tr("Search licence, name, city or club"));
    auto* fancierGrid = fancierList_.grid;
    fancierGrid->setWordWrap(false);
    fancierGrid->setAccessibleName(tr("List of fanciers"));
    // Tab leaves the list for the form again; the arrows move within it.
    fancierGrid->setTabKeyNavigation(false);
    fancierGrid->setMinimumWidth(twips(4800));
    // The columns share the list's width; a long name gives way first.
    sizeColumnsToContent(fancierGrid, fancierList::Name);
    fancierGrid->setToolTip(tr("Double-click or press Enter to show the fancier"));
    auto* list = new QVBoxLayout;
    list->addWidget(fancierList_.search->searchBox());
    list->addWidget(fancierGrid, 1);

    auto* form = new QVBoxLayout;
    form->addLayout(grid);
    form->addLayout(buttons);
    form->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(form);
    layout->addSpacing(12);
    layout->addLayout(list, 1);

    // Tab runs through the fields, then the buttons from left to right.
    std::vector<QWidget*> order;
    for (const auto& field : textFields_) {
        order.push_back(field.box);
    }
    // The search box and the list come last, so Tab from the form reaches the list only after
    // every button.
    order.insert(order.end(), {latitudeBox_, longitudeBox_, previousButton_, nextButton_, newButton,
                               updateButton, searchButton, exitButton,
                               fancierList_.search->searchBox(), fancierGrid});
    chainTabOrder(order);
    // rowOpened gives a row of the list model, which holds fanciers_ in the same order, so
    // openListedFancier can use it directly as an index.
    connect(fancierList_.search, &ListSearch::rowOpened, this, &FancierScreen::openListedFancier);

    connect(exitButton, &QPushButton::clicked, this, &Screen::leaveRequested);
    // New only empties the boxes; fanciers_ and current_ stay, so the empty registration box makes
    // the next update read id 0.
    connect(newButton, &QPushButton::clicked, this, [this] {
        clearFancier();
        licenceBox_->setFocus();
    });
    connect(updateButton, &QPushButton::clicked, this, &FancierScreen::update);
    connect(searchButton, &QPushButton::clicked, this, &FancierScreen::search);
    connect(nextButton_, &QPushButton::clicked, this, &FancierScreen::next);
    connect(previousButton_, &QPushButton::clicked, this, &FancierScreen::previous);

    // Loading with id 0 puts current_ on the first fancier; with no fanciers, showFancier leaves
    // the boxes empty.
    openFanciers(0);
    showFancier();
    // Focus given to the screen itself is passed on to the licence box.
    setFocusProxy(licenceBox_);
}

void FancierScreen::keyPressEvent(QKeyEvent* event) {
    // The boxes leave Enter and Escape to the screen; a button keeps its own keys.
    if (qobject_cast<QLineEdit*>(focusWidget()) != nullptr &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            update();
            return;
        case Qt::Key_Escape:
            // The typing is dropped: the fancier as stored (the first, after "New").
            clearFancier();
            // showFancier returns early when fanciers_ is empty, so clearing first leaves empty
            // boxes in that case.
            showFancier();
            licenceBox_->setFocus();
            licenceBox_->selectAll();
            return;
        default:
            break;
        }
    }
    Screen::keyPressEvent(event);
}

void FancierScreen::openFanciers(int64_t id) {
    runAction(this, tr("Fancier"), [&] { fanciers_ = masterdata::openFanciers(db_); });
    // An id of 0 or less selects the first fancier; otherwise indexOfFancier gives the position of
    // that id in the freshly loaded vector.
    current_ = id > 0 ? masterdata::indexOfFancier(fanciers_, id) : 0;
    // Both arrows are enabled again because the new position may be anywhere in the register.
    previousButton_->setEnabled(true);
    nextButton_->setEnabled(true);
    // The list gets the same vector, so its rows and fanciers_ share indexes.
    fancierList_.model->setRows(fanciers_);
}

void FancierScreen::openListedFancier(int row) {
    // Rows outside fanciers_ are ignored, so a negative or stale row never reaches current_.
    if (row < 0 || static_cast<std::size_t>(row) >= fanciers_.size()) {
        return;
    }
    current_ = static_cast<std::size_t>(row);
    previousButton_->setEnabled(true);
    nextButton_->setEnabled(true);
    showFancier();
    licenceBox_->setFocus();
}

void FancierScreen::markListedFancier() {
    // current_ is used as the list row because both hold fanciers_ in the same order. When gridRow
    // gives no grid row for it, the selection is cleared so that no other fancier stays marked.
    const int row = static_cast<int>(current_);
    if (fancierList_.search->gridRow(row) >= 0) {
        fancierList_.search->selectRow(row);
    } else {
        fancierList_.grid->clearSelection();
    }
}

void FancierScreen::showFancier() {
    if (fanciers_.empty()) {
        return;
    }
    // next and previous only move current_ within the bounds of fanciers_.
    const auto& fancier = fanciers_[current_];
    registrationBox_->setText(QString::number(fancier.id));
    for (const auto& [box, value] : textFields_) {
        // textOr maps a stored single blank to an empty box, as in the list.
        box->setText(QString::fromStdString(textOr(fancier.*value)));
        box->setCursorPosition(0); // a long name shows its start
    }
    // The coordinates need per-axis formatting, which is why they are kept apart from textFields_.
    latitudeBox_->setText(QString::fromStdString(
        masterdata::formatCoordinate(fancier.latitude, masterdata::Axis::Latitude)));
    longitudeBox_->setText(QString::fromStdString(
        masterdata::formatCoordinate(fancier.longitude, masterdata::Axis::Longitude)));
    markListedFancier();
}

void FancierScreen::clearFancier() {
    // Only the boxes are emptied; fanciers_, current_ and the list selection are left as they
    // were.
    registrationBox_->clear();
    for (const auto& field : textFields_) {
        field.box->clear();
    }
    latitudeBox_->clear();
    longitudeBox_->clear();
}

void FancierScreen::update() {
    masterdata::Fancier fancier;
    // An empty registration box, as after New, reads as id 0.
    fancier.id = registrationBox_->text().toLongLong();
    for (const auto& [box, value] : textFields_) {
        // Texts are taken as typed, blanks included; the name is trimmed only for the
        // announcement.
        fancier.*value = box->text().toStdString();
    }
    // The shown fancier's coordinates stay as stored while their boxes still show them.
    if (!fanciers_.empty() && fanciers_[current_].id == fancier.id) {
        fancier.latitude = fanciers_[current_].latitude;
        fancier.longitude = fanciers_[current_].longitude;
    }
    // A coordinate that does not read is refused before anything is written.
    if (!readCoordinate(this, tr("Fancier"), latitudeBox_, masterdata::Axis::Latitude,
                        fancier.latitude) ||
        !readCoordinate(this, tr("Fancier"), longitudeBox_, masterdata::Axis::Longitude,
                        fancier.longitude)) {
        return;
    }
    // May set fancier.id to 0, so the write that follows no longer carries the shown fancier's id.
    if (!keepsItsPerson(fancier)) {
        return;
    }
    int64_t id = 0;
    // A failed write is reported with OK and Cancel; only a refusal puts the focus back on the
    // licence box, and nothing is reloaded in either case.
    if (const auto failure = attempt([&] { id = masterdata::writeFancier(db_, fancier); })) {
        showFailure(this, tr("Fancier"), failure, RefusalButtons::OkCancel);
        if (isRefusal(failure)) {
            licenceBox_->setFocus();
        }
        return;
    }
    // Reloads from the database and puts current_ on the fancier with the id that writeFancier
    // returned.
    openFanciers(id);
    showFancier();
    licenceBox_->setFocus();
    announce(tr("Fancier %1 saved").arg(QString::fromStdString(std::string(trim(fancier.name)))));
}

bool FancierScreen::keepsItsPerson(masterdata::Fancier& fancier) {
    // No question is asked for a new fancier (id below 1), an empty register, or a form whose id
    // is not the fancier at current_.
    if (fancier.id < 1 || fanciers_.empty() || fanciers_[current_].id != fancier.id) {
        return true;
    }
    const auto& stored = fanciers_[current_];
    const auto same = [](const std::string& a, const std::string& b) {
        return QString::fromStdString(a).trimmed().compare(QString::fromStdString(b).trimmed(),
                                                           Qt::CaseInsensitive) == 0;
    };
    // A new licence or a new name is a correction; both at once is someone else, typed
    // over the fancier the screen showed.
    if (same(stored.licence, fancier.licence) || same(stored.name, fancier.name)) {
        return true;
    }
    // Example: the stored fancier has licence 1234 and name Smith. Typing 1234 and Jones passes
    // above as a correction, as does 5678 with " smith ", since same trims and ignores case;
    // typing 5678 with Jones reaches this question.
    MessageRequest question;
    question.title = tr("Fancier");
    question.text = tr("Save over %1 (%2), or add %3 as a new fancier?")
                        .arg(QString::fromStdString(textOr(stored.name)),
                             QString::fromStdString(textOr(stored.licence)),
                             QString::fromStdString(std::string(trim(fancier.name))));
    question.icon = MessageIcon::Question;
    question.buttons = MessageButtons::YesNoCancel;
    // Enter answers Yes, which is captioned Add as new.
    question.defaultAnswer = MessageAnswer::Yes;
    question.yesCaption = tr("&Add as new");
    question.noCaption = tr("&Save over");
    switch (messenger().ask(this, question)) {
    case MessageAnswer::Yes:
        // An id of 0 means the write is no longer aimed at the shown fancier.
        fancier.id = 0;
        return true;
    case MessageAnswer::No:
        return true;
    // Cancel, or closing the question, stops the update before anything is written.
    default:
        licenceBox_->setFocus();
        return false;
    }
}

void FancierScreen::search() {
    // open() shows the dialog window-modal without blocking; the dialog deletes itself on close
    // and hands its text to showFound only when accepted.
    auto* dialog = new TextInputDialog({}, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] { showFound(dialog->inputText()); });
    dialog->open();
}

void FancierScreen::showFound(const QString& text) {
    int64_t id = 0;
    runAction(this, tr("Fancier"),
              [&] { id = masterdata::findFancierByName(db_, text.toStdString()); });
    // An id below 1 means no match; the shown fancier and the boxes stay as they were.
    if (id < 1) {
        return;
    }
    clearFancier();
    openFanciers(id);
    showFancier();
    // Once the search dialog has handed the focus back.
    QTimer::singleShot(0, licenceBox_, [edit = licenceBox_] { edit->setFocus(); });
}

void FancierScreen::next() {
    // Stepping forward always makes Previous possible again.
    previousButton_->setEnabled(true);
    if (!fanciers_.empty()) {
        if (current_ + 1 < fanciers_.size()) {
            ++current_;
        } else {
            // At the last fancier the position stays and only the button is disabled: with 3
            // fanciers and current_ at 2, Next keeps showing the third and greys out Next.
            nextButton_->setEnabled(false);
        }
    }
    showFancier();
}

void FancierScreen::previous() {
    nextButton_->setEnabled(true);
    if (!fanciers_.empty()) {
        // At the first fancier current_ stays 0 and Previous is greyed out, while Next was enabled
        // again above.
        if (current_ > 0) {
            --current_;
        } else {
            previousButton_->setEnabled(false);
        }
    }
    showFancier();
}

} // namespace zephra::gui
