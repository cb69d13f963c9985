#include "gui/masterdata/racepoint_dialog.h"

#include "gui/masterdata/masterdata_screens.h"
#include "gui/shell/actions.h"
#include "gui/shell/messages.h"
#include "gui/shell/screen_support.h"
#include "gui/shell/status.h"
#include "lib/masterdata/racepoints.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>
#include <tuple>

namespace zephra::gui {

RacepointDialog::RacepointDialog(Database& db, int64_t editId, const QString& name, QWidget* parent)
    : QDialog(parent), db_(db), editId_(editId) {
    setObjectName("racepointDialog");
    setWindowTitle(tr("Racepoint"));
    nameBox_ = new QLineEdit(this);
    nameBox_->setObjectName("nameBox");
    nameBox_->setToolTip(tr("Name of the racepoint; Enter saves, Escape cancels"));
    nameBox_->setMinimumWidth(twips(4000));
    if (editId_ > 0) {
        nameBox_->setText(name);
    }
    selectAllOnEntry(nameBox_);
    auto* buttons =
        layOutTextDialog(this, tr("Name of the racepoint:"), nameBox_, [this] { save(); });
    // Where the site lies, shown as formatCoordinate shows it; between the name and the
    // buttons.
    masterdata::Location& location = shownLocation_;
    if (editId_ > 0) {
        runAction(this, tr("Racepoints"),
                  [&] { location = masterdata::racepointLocation(db_, editId_); });
    }
    auto* coordinates = new QFormLayout;
    const std::tuple<QLineEdit**, const char*, const char*, std::optional<double>, masterdata::Axis>
        boxes[] = {{&latitudeBox_, "latitudeBox", masterdata::latitudeTitle, location.latitude,
                    masterdata::Axis::Latitude},
                   {&longitudeBox_, "longitudeBox", masterdata::longitudeTitle, location.longitude,
                    masterdata::Axis::Longitude}};
    for (const auto& [box, name, caption, value, axis] : boxes) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(name);
        edit->setToolTip(tr("Decimal degrees, or degrees, minutes and seconds with the hemisphere "
                            "letter; empty when unknown. Enter saves, Escape cancels"));
        edit->setText(QString::fromStdString(masterdata::formatCoordinate(value, axis)));
        selectAllOnEntry(edit);
        coordinates->addRow(libraryText("Masterdata", caption), edit);
        *box = edit;
    }
    if (auto* column = qobject_cast<QVBoxLayout*>(layout())) {
        column->insertLayout(column->count() - 1, coordinates);
    }
    // Tab as the boxes stand, from the name down to the buttons.
    chainTabOrder({nameBox_, latitudeBox_, longitudeBox_, buttons->button(QDialogButtonBox::Ok),
                   buttons->button(QDialogButtonBox::Cancel)});
    nameBox_->setFocus();
}

void RacepointDialog::keyPressEvent(QKeyEvent* event) {
    const auto saveNamed = [this] {
        if (!nameBox_->text().trimmed().isEmpty()) {
            save();
        }
    };
    if (!enterOrEscape(this, event, saveNamed)) {
        QDialog::keyPressEvent(event);
    }
}

void RacepointDialog::save() {
    const std::string name = nameBox_->text().toStdString();
    masterdata::Location location = shownLocation_;
    if (!readCoordinate(this, tr("Racepoints"), latitudeBox_, masterdata::Axis::Latitude,
                        location.latitude) ||
        !readCoordinate(this, tr("Racepoints"), longitudeBox_, masterdata::Axis::Longitude,
                        location.longitude)) {
        return;
    }
    if (runAction(this, tr("Racepoints"),
                  [&] { editId_ = masterdata::saveRacepoint(db_, editId_, name, location); })) {
        announce(tr("Racepoint %1 saved").arg(nameBox_->text().trimmed()));
        accept();
    }
}

} // namespace zephra::gui
