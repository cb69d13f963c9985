#include "gui/masterdata/fancier_screen.h"

#include "gui/masterdata/masterdata_screens.h"
#include "gui/masterdata/text_input_dialog.h"
#include "gui/shell/messages.h"
#include "gui/shell/screen_support.h"
#include "gui/widgets/masked_line_edit.h"
#include "lib/core/errors.h"
#include "lib/core/text.h"
#include "lib/masterdata/coordinates.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <tuple>

namespace zephra::gui {

namespace {

const char* const labels[] = {"Registration", "Licence",    "Name",          "City",   "Club",
                              "Province",     "Federation", "National Code", "Country"};
const char* const names[] = {"registration", "licence",    "name",         "city",   "club",
                             "province",     "federation", "nationalCode", "country"};

std::string masterdata::Fancier::*const fields[] = {nullptr,
                                                    &masterdata::Fancier::licence,
                                                    &masterdata::Fancier::name,
                                                    &masterdata::Fancier::city,
                                                    &masterdata::Fancier::club,
                                                    &masterdata::Fancier::province,
                                                    &masterdata::Fancier::federation,
                                                    &masterdata::Fancier::nationality,
                                                    &masterdata::Fancier::country};

} // namespace

FancierScreen::FancierScreen(Database& db, QWidget* parent) : QWidget(parent), db_(db) {
    setObjectName("fancierScreen");
    setWindowTitle("Fanciers");

    auto* grid = new QGridLayout;
    for (int i = 0; i < 9; ++i) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString(names[i]) + "Box");
        edit->setMinimumWidth(twips(4000));
        selectAllOnEntry(edit);
        EnterMovesOn::install(edit);
        auto* label = new QLabel(labels[i], this);
        label->setObjectName(QString(names[i]) + "Label");
        label->setBuddy(edit);
        grid->addWidget(label, i, 0);
        grid->addWidget(edit, i, 1);
        fields_[i] = edit;
    }
    // Where the loft lies, shown as stored: decimal degrees with six decimals.
    const std::tuple<QLineEdit**, const char*, const char*> coordinates[] = {
        {&latitudeBox_, "latitude", masterdata::latitudeTitle},
        {&longitudeBox_, "longitude", masterdata::longitudeTitle}};
    for (const auto& [box, name, caption] : coordinates) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString(name) + "Box");
        edit->setToolTip("Decimal degrees, or degrees, minutes and seconds with the hemisphere "
                         "letter; empty when unknown");
        edit->setMinimumWidth(twips(4000));
        selectAllOnEntry(edit);
        EnterMovesOn::install(edit);
        auto* label = new QLabel(caption, this);
        label->setObjectName(QString(name) + "Label");
        label->setBuddy(edit);
        const int row = grid->rowCount();
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        *box = edit;
    }
    // The registration number is the database's own: shown, never typed.
    fields_[0]->setReadOnly(true);
    fields_[0]->setFocusPolicy(Qt::NoFocus);
    fields_[0]->setMinimumWidth(0);
    fields_[0]->setMaximumWidth(twips(1500));

    const char* captions[] = {"Exit", "New", "Update", "Search"};
    const char* tips[] = {"Cancel Fanciers", "New Record", "Save Record", "Search Fancier"};
    const char* buttonNames[] = {"exitButton", "newButton", "updateButton", "searchButton"};
    QPushButton* actions[4];
    for (int i = 0; i < 4; ++i) {
        actions[i] = new QPushButton(captions[i], this);
        actions[i]->setObjectName(buttonNames[i]);
        actions[i]->setToolTip(tips[i]);
    }
    previousButton_ = new QPushButton(this);
    previousButton_->setObjectName("previousButton");
    previousButton_->setToolTip("Previous Record");
    previousButton_->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    nextButton_ = new QPushButton(this);
    nextButton_->setObjectName("nextButton");
    nextButton_->setToolTip("Next Record");
    nextButton_->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(previousButton_);
    buttons->addWidget(nextButton_);
    buttons->addSpacing(12);
    buttons->addWidget(actions[1]);
    buttons->addWidget(actions[2]);
    buttons->addWidget(actions[3]);
    buttons->addSpacing(12);
    buttons->addWidget(actions[0]);
    buttons->addStretch(1);

    auto* body = new QHBoxLayout;
    body->addLayout(grid);
    body->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addLayout(buttons);
    layout->addStretch(1);

    // Tab runs through the fields, then the buttons.
    for (int i = 1; i < 8; ++i) {
        setTabOrder(fields_[i], fields_[i + 1]);
    }
    setTabOrder(fields_[8], latitudeBox_);
    setTabOrder(latitudeBox_, longitudeBox_);
    setTabOrder(longitudeBox_, actions[2]);
    setTabOrder(actions[2], actions[1]);
    setTabOrder(actions[1], actions[3]);
    setTabOrder(actions[3], previousButton_);
    setTabOrder(previousButton_, nextButton_);
    setTabOrder(nextButton_, actions[0]);

    connect(actions[0], &QPushButton::clicked, this, [this] { leaveScreen(this); });
    connect(actions[1], &QPushButton::clicked, this, [this] {
        clearFancier();
        fields_[1]->setFocus();
    });
    connect(actions[2], &QPushButton::clicked, this, &FancierScreen::update);
    connect(actions[3], &QPushButton::clicked, this, &FancierScreen::search);
    connect(nextButton_, &QPushButton::clicked, this, &FancierScreen::next);
    connect(previousButton_, &QPushButton::clicked, this, &FancierScreen::previous);

    openFanciers(0);
    showFancier();
    setFocusProxy(fields_[1]);
}

void FancierScreen::openFanciers(int64_t id) {
    runAction(this, "Fancier", [&] { fanciers_ = masterdata::openFanciers(db_); });
    current_ = id > 0 ? masterdata::indexOfFancier(fanciers_, id) : 0;
    previousButton_->setEnabled(true);
    nextButton_->setEnabled(true);
}

void FancierScreen::showFancier() {
    if (fanciers_.empty()) {
        return;
    }
    const auto& fancier = fanciers_[current_];
    fields_[0]->setText(QString::number(fancier.id));
    for (int i = 1; i < 9; ++i) {
        fields_[i]->setText(QString::fromStdString(textOr(fancier.*fields[i])));
        fields_[i]->setCursorPosition(0); // a long name shows its start
    }
    latitudeBox_->setText(QString::fromStdString(masterdata::formatCoordinate(fancier.latitude)));
    longitudeBox_->setText(QString::fromStdString(masterdata::formatCoordinate(fancier.longitude)));
}

void FancierScreen::clearFancier() {
    for (auto* edit : fields_) {
        edit->clear();
    }
    latitudeBox_->clear();
    longitudeBox_->clear();
}

void FancierScreen::update() {
    masterdata::Fancier fancier;
    fancier.id = fields_[0]->text().toLongLong();
    for (int i = 1; i < 9; ++i) {
        fancier.*fields[i] = fields_[i]->text().toStdString();
    }
    // A coordinate that does not read is refused before anything is written.
    if (!readCoordinate(this, "Fancier", latitudeBox_, masterdata::Axis::Latitude,
                        fancier.latitude) ||
        !readCoordinate(this, "Fancier", longitudeBox_, masterdata::Axis::Longitude,
                        fancier.longitude)) {
        return;
    }
    int64_t id = 0;
    try {
        id = masterdata::writeFancier(db_, fancier);
    } catch (const UserError& e) {
        messenger().ask(this, {QString::fromStdString(e.title()), QString::fromStdString(e.what()),
                               MessageIcon::Exclamation, MessageButtons::OkCancel,
                               MessageAnswer::Ok, false});
        fields_[1]->setFocus();
        return;
    } catch (const std::exception& e) {
        showMessageBox(this, "Fancier", failureText(e), MessageIcon::Critical);
        return;
    }
    openFanciers(id);
    showFancier();
    fields_[1]->setFocus();
}

void FancierScreen::search() {
    auto* dialog = new TextInputDialog({}, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] { showFound(dialog->inputText()); });
    dialog->open();
}

void FancierScreen::showFound(const QString& text) {
    int64_t id = 0;
    runAction(this, "Fancier",
              [&] { id = masterdata::findFancierByName(db_, text.toStdString()); });
    if (id < 1) {
        return;
    }
    clearFancier();
    openFanciers(id);
    showFancier();
    // Once the search dialog has handed the focus back.
    QTimer::singleShot(0, fields_[1], [edit = fields_[1]] { edit->setFocus(); });
}

void FancierScreen::next() {
    previousButton_->setEnabled(true);
    if (!fanciers_.empty()) {
        if (current_ + 1 < fanciers_.size()) {
            ++current_;
        } else {
            nextButton_->setEnabled(false);
        }
    }
    showFancier();
}

void FancierScreen::previous() {
    nextButton_->setEnabled(true);
    if (!fanciers_.empty()) {
        if (current_ > 0) {
            --current_;
        } else {
            previousButton_->setEnabled(false);
        }
    }
    showFancier();
}

} // namespace zephra::gui
