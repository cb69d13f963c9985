#pragma once

#include "lib/core/language.h"
#include "lib/db/database_fwd.h"
#include "lib/masterdata/settings_row.h"

#include <QDialog>
#include <array>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace zephra::gui {

// The report titles, the prize percentage, the club and province codes and
// the clock driver's serial port and the snapshots' size budget, kept in the one
// settings row; and the language of
// the program, kept in the user's settings.
class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit SettingsDialog(Database& db, QWidget* parent = nullptr);

    // Loads the settings row into the controls; without one they stay empty and the
    // operator is told so when the dialog appears.
    void load();
    // "Save": writes the controls back (creating the row on the first save) and closes.
    void save();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Database& db_;
    bool missing_ = false;
    // A box and the stored text it shows.
    struct TextBox {
        QLineEdit* box = nullptr;
        std::string masterdata::SettingsRow::*value = nullptr;
    };
    std::vector<TextBox> boxes_;
    std::array<QRadioButton*, 4> portOptions_{};
    std::string loadedCom_;
    // The snapshots' size budget in megabytes; empty for twice the database's size.
    QLineEdit* snapshotBudgetBox_ = nullptr;
    // "System" (none) or one language; it applies at the next start.
    QComboBox* languageChoice_ = nullptr;
    std::optional<Language> loadedLanguage_;
};

} // namespace zephra::gui
