#include "gui/masterdata/settings_dialog.h"

#include "gui/i18n/language_setting.h"
#include "gui/shell/actions.h"
#include "gui/shell/messages.h"
#include "gui/shell/screen_support.h"
#include "gui/shell/status.h"
#include "gui/widgets/masked_line_edit.h"
#include "lib/core/text.h"
#include "lib/masterdata/settings_row.h"
#include "lib/snapshots/snapshots.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace zephra::gui {

namespace {

// The boxes of the settings row: object name, caption, length, whether the box is a
// narrow one, and the stored text it shows.
struct Field {
    const char* name;
    const char* label;
    int maxLength;
    bool narrow;
    std::string masterdata::SettingsRow::*value;
};
const Field fields[] = {{"line1", QT_TRANSLATE_NOOP("zephra::gui::SettingsDialog", "Line 1"), 30,
                         false, &masterdata::SettingsRow::line1},
                        {"line2", QT_TRANSLATE_NOOP("zephra::gui::SettingsDialog", "Line 2"), 30,
                         false, &masterdata::SettingsRow::line2},
                        {"validation",
                         QT_TRANSLATE_NOOP("zephra::gui::SettingsDialog", "Validation"), 10, false,
                         &masterdata::SettingsRow::validatie},
                        {"clubId", QT_TRANSLATE_NOOP("zephra::gui::SettingsDialog", "Club - ID"), 4,
                         true, &masterdata::SettingsRow::club},
                        {"province", QT_TRANSLATE_NOOP("zephra::gui::SettingsDialog", "Province"),
                         4, true, &masterdata::SettingsRow::province}};

// A box's text as stored: " " for an empty box.
std::string stored(const QLineEdit* edit) {
    return textOr(edit->text().toStdString(), " ");
}
QString shown(const std::string& value) {
    return QString::fromStdString(textOr(value, " "));
}

} // namespace

SettingsDialog::SettingsDialog(Database& db, QWidget* parent) : QDialog(parent), db_(db) {
    setObjectName("settingsDialog");
    setWindowTitle(tr("Settings"));

    auto* form = new QFormLayout;
    for (const auto& field : fields) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString(field.name) + "Box");
        edit->setMaxLength(field.maxLength);
        if (field.narrow) {
            edit->setMaximumWidth(80);
        } else {
            // The club's name lines show whole, whatever the font.
            edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * (field.maxLength + 2));
        }
        selectAllOnEntry(edit);
        auto* label = new QLabel(tr(field.label), this);
        label->setObjectName(QString(field.name) + "Label");
        // "Validation" holds the prize percentage: its name alone does not say so.
        if (field.value == &masterdata::SettingsRow::validatie) {
            const QString tip = tr("The prize percentage: the share of the basketed pigeons "
                                   "that wins a prize (its first two characters, \"25\" for "
                                   "25 %)");
            edit->setToolTip(tip);
            label->setToolTip(tip);
        }
        label->setBuddy(edit);
        form->addRow(label, edit);
        boxes_.push_back({edit, field.value});
    }

    snapshotBudgetBox_ = new QLineEdit(this);
    snapshotBudgetBox_->setObjectName("snapshotBudgetBox");
    snapshotBudgetBox_->setMaximumWidth(120);
    snapshotBudgetBox_->setPlaceholderText(tr("auto"));
    snapshotBudgetBox_->setToolTip(
        tr("How many megabytes the snapshots may take together, the newest always kept; empty "
           "for twice the database's size"));
    selectAllOnEntry(snapshotBudgetBox_);
    auto* budgetLabel = new QLabel(tr("Snapshot budget (MB)"), this);
    budgetLabel->setObjectName("snapshotBudgetLabel");
    budgetLabel->setBuddy(snapshotBudgetBox_);
    form->addRow(budgetLabel, snapshotBudgetBox_);

    // Each language named in itself, so that an operator who cannot read the present one
    // still finds their own.
    languageChoice_ = new QComboBox(this);
    languageChoice_->setObjectName("languageChoice");
    languageChoice_->addItem(tr("System"), QString());
    for (Language language : allLanguages) {
        const auto name = languageName(language);
        const auto code = languageCode(language);
        languageChoice_->addItem(
            QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())),
            QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size())));
    }
    auto* languageLabel = new QLabel(tr("Language"), this);
    languageLabel->setObjectName("languageLabel");
    languageLabel->setBuddy(languageChoice_);
    form->addRow(languageLabel, languageChoice_);

    auto* frame = new QGroupBox(tr("Communication Port"), this);
    frame->setObjectName("portBox");
    auto* group = new QButtonGroup(frame);
    auto* ports = new QHBoxLayout(frame);
    for (int i = 0; i < 4; ++i) {
        auto* option = new QRadioButton(QString("COM %1").arg(i + 1), frame);
        option->setObjectName(QString("com%1Option").arg(i + 1));
        group->addButton(option, i);
        ports->addWidget(option);
        portOptions_[i] = option;
    }

    auto* buttons = saveExitButtons(this, tr("Save"), [this] { save(); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(frame);
    layout->addLayout(buttons);

    load();
    boxes_.front().box->setFocus();
}

void SettingsDialog::load() {
    loadedLanguage_ = i18n::savedLanguage();
    if (loadedLanguage_) {
        const auto code = languageCode(*loadedLanguage_);
        languageChoice_->setCurrentIndex(languageChoice_->findData(
            QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size()))));
    } else {
        languageChoice_->setCurrentIndex(0);
    }
    std::optional<masterdata::SettingsRow> row;
    SnapshotLimits limits;
    if (!runAction(this, tr("Settings"), [&] {
            row = masterdata::loadSettings(db_);
            limits = loadSnapshotLimits(db_);
        })) {
        return;
    }
    snapshotBudgetBox_->setText(limits.budgetMegabytes > 0 ? QString::number(limits.budgetMegabytes)
                                                           : QString());
    missing_ = !row;
    if (!row) {
        return;
    }
    for (const auto& [box, value] : boxes_) {
        box->setText(shown((*row).*value));
    }
    loadedCom_ = row->com;
    for (int i = 0; i < 4; ++i) {
        portOptions_[i]->setChecked(row->com == std::to_string(i + 1));
    }
}

void SettingsDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (missing_) {
        missing_ = false;
        // Told over the dialog, once it is on the screen.
        QTimer::singleShot(0, this, [this] {
            messenger().ask(this, {tr("Distance"), tr("No Settings in the database !"),
                                   MessageIcon::Exclamation, MessageButtons::OkCancel,
                                   MessageAnswer::Ok, false});
        });
    }
}

void SettingsDialog::save() {
    masterdata::SettingsRow row;
    for (const auto& [box, value] : boxes_) {
        row.*value = stored(box);
    }
    row.com = loadedCom_;
    for (int i = 0; i < 4; ++i) {
        if (portOptions_[i]->isChecked()) {
            row.com = std::to_string(i + 1);
        }
    }
    // The budget is read first: a refused one saves nothing.
    int64_t budget = 0;
    if (!runAction(this, tr("Settings"), [&] {
            budget = parseSnapshotBudget(snapshotBudgetBox_->text().toStdString());
        })) {
        snapshotBudgetBox_->setFocus();
        snapshotBudgetBox_->selectAll();
        return;
    }
    if (!runAction(this, tr("Settings"), [&] {
            masterdata::saveSettings(db_, row);
            auto limits = loadSnapshotLimits(db_);
            if (limits.budgetMegabytes != budget) {
                limits.budgetMegabytes = budget;
                saveSnapshotLimits(db_, limits);
            }
        })) {
        return;
    }
    const QString code = languageChoice_->currentData().toString();
    const auto language = code.isEmpty() ? std::nullopt : languageOfLocale(code.toStdString());
    if (language != loadedLanguage_) {
        i18n::saveLanguage(language);
        loadedLanguage_ = language;
        showMessage(this, tr("The new language applies when Zephra is started again."), {},
                    MessageIcon::Information);
    }
    announce(tr("Settings saved"));
    accept();
}

} // namespace zephra::gui
