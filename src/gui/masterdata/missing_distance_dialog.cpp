#include "gui/masterdata/missing_distance_dialog.h"

#include "gui/shell/actions.h"
#include "gui/shell/failure.h"
#include "gui/shell/messages.h"
#include "gui/shell/screen_support.h"
#include "gui/widgets/enter_moves_on.h"
#include "gui/widgets/masked_line_edit.h"
#include "lib/core/errors.h"
#include "lib/masterdata/distances.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zephra::gui {

MissingDistanceDialog::MissingDistanceDialog(Database& db, int64_t fancierId, int64_t racepointId,
                                             QWidget* parent)
    : QDialog(parent), db_(db), fancierId_(fancierId), racepointId_(racepointId) {
    setObjectName("missingDistanceDialog");
    setWindowTitle(tr("Distance"));

    auto* line = new QLabel(tr("Unknown distance for this fancier enter now"), this);
    line->setObjectName("explanationLabel");
    // Whose distance it is: a read-out asks for the clock's owner, not the fancier shown.
    std::string subject;
    runAction(parent, tr("Distance"),
              [&] { subject = masterdata::missingDistanceSubject(db_, fancierId, racepointId); });
    auto* whose = new QLabel(QString::fromStdString(subject), this);
    whose->setObjectName("subjectLabel");
    auto* label = new QLabel(tr("Distance :"), this);
    label->setObjectName("distanceLabel");
    distanceBox_ = new MaskedLineEdit(this);
    distanceBox_->setObjectName("distanceBox");
    distanceBox_->setEnterMovesOn(false);
    label->setBuddy(distanceBox_);
    selectAllOnEntry(distanceBox_);

    auto* save = new QPushButton(tr("Save"), this);
    save->setObjectName("saveButton");
    save->setToolTip(tr("Save Record"));
    save->setAutoDefault(false);
    auto* cancel = new QPushButton(tr("Exit"), this);
    cancel->setObjectName("cancelButton");
    cancel->setToolTip(tr("Cancel Update"));
    cancel->setAutoDefault(false);

    auto* entry = new QHBoxLayout;
    entry->addWidget(label);
    entry->addWidget(distanceBox_, 1);
    auto* buttons = buttonRow({save, cancel});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(line);
    layout->addWidget(whose);
    layout->addLayout(entry);
    layout->addLayout(buttons);

    // Enter in the box saves, as the Save button does.
    connect(distanceBox_, &QLineEdit::returnPressed, this, &MissingDistanceDialog::save);
    connect(save, &QPushButton::clicked, this, &MissingDistanceDialog::save);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    distanceBox_->setFocus();
}

void MissingDistanceDialog::save() {
    const int64_t metres = masterdata::typedDistance(distanceBox_->text().toStdString());
    if (const auto failure =
            attempt([&] { masterdata::insertDistance(db_, fancierId_, racepointId_, metres); })) {
        showFailure(this, tr("Distance"), failure, RefusalButtons::OkCancel);
        if (isRefusal(failure)) {
            distanceBox_->setFocus();
            distanceBox_->selectAll();
        }
        return;
    }
    distance_ = metres;
    accept();
}

} // namespace zephra::gui
