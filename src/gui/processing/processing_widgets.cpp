#include "gui/processing/processing_widgets.h"

#include "gui/shell/messages.h"
#include "lib/masterdata/race_choices.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

namespace zephra::gui {

bool fillRaceChooser(QComboBox* chooser, Database& db) {
    chooser->clear();
    for (const auto& race : masterdata::raceChoices(db)) {
        chooser->addItem(QString::fromStdString(race.label), QVariant::fromValue(race.id));
    }
    chooser->setCurrentIndex(chooser->count() > 0 ? 0 : -1);
    return chooser->count() > 0;
}

QComboBox* makeRaceChooser(QWidget* parent, Database& db) {
    auto* chooser = new QComboBox(parent);
    chooser->setObjectName("raceChooser");
    chooser->setMinimumWidth(260);
    fillRaceChooser(chooser, db);
    return chooser;
}

bool racesPresent(Database& db, QWidget* parent) {
    if (masterdata::raceChoices(db).empty()) {
        showMessage(parent,
                    QCoreApplication::translate("ProcessingDialogs", "No Races in the database"));
        return false;
    }
    return true;
}

int64_t chosenRace(const QComboBox* chooser) {
    return chooser->currentData().toLongLong();
}

QPushButton* dialogButton(QWidget* parent, const char* name, const QString& caption,
                          const QString& toolTip) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setToolTip(toolTip);
    return b;
}

namespace {

QLabel* boxLabel(const QString& name, const QString& caption, QWidget* buddy) {
    auto* l = new QLabel(caption, buddy->parentWidget());
    l->setTextFormat(Qt::PlainText);
    l->setObjectName(name);
    l->setBuddy(buddy);
    return l;
}

} // namespace

QFormLayout* makeRaceForm(QComboBox* raceChooser, const QString& caption) {
    auto* form = new QFormLayout;
    form->addRow(boxLabel("raceLabel", caption, raceChooser), raceChooser);
    return form;
}

void addFormBox(QFormLayout* form, QWidget* box, const QString& name, const QString& caption) {
    box->setMaximumWidth(90);
    form->addRow(boxLabel(name + "Label", caption, box), box);
}

} // namespace zephra::gui
