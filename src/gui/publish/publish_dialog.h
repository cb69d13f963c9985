#pragma once

// Race → "Publish to website…": the web host the live results of this database are
// published to (address, remote folder, user and password), a Test of the connection, and
// publishing turned on or off. The publication itself runs in the background (see
// PublishingService) and the status bar tells how it goes.

#include "gui/publish/publishing_service.h"

#include <QDialog>
#include <filesystem>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zephra::gui {

class PublishDialog : public QDialog {
    Q_OBJECT
public:
    explicit PublishDialog(const std::filesystem::path& database, QWidget* parent = nullptr);

    // Saves the settings and turns publishing on or off as chosen; false, with the reason
    // told, when the address cannot be published to.
    bool apply();
    // Logs in to the host, asking to trust an unknown SFTP host key; the outcome is shown.
    void test();

private:
    PublishSettings shownSettings() const;
    std::string password() const;

    std::filesystem::path database_;
    QLineEdit* addressField_ = nullptr;
    QLineEdit* folderField_ = nullptr;
    QLineEdit* userField_ = nullptr;
    QLineEdit* passwordField_ = nullptr;
    QCheckBox* rememberBox_ = nullptr;
    QCheckBox* onBox_ = nullptr;
    QLabel* outcomeLabel_ = nullptr;
};

} // namespace zephra::gui
