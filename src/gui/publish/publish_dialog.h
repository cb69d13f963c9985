#pragma once

// Race → "Publish to website…": the web host the live results of this database are
// published to (address, remote folder, user and password), a Test of the connection, and
// publishing turned on or off. The publication itself runs in the background (see
// PublishingService) and the status bar tells how it goes.

#include "gui/publish/publishing_service.h"

#include <QDialog>
#include <filesystem>
#include <string>
#include <thread>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zephra::gui {

class PublishDialog : public QDialog {
    Q_OBJECT
public:
    explicit PublishDialog(const std::filesystem::path& database, QWidget* parent = nullptr);
    ~PublishDialog() override; // waits for a test still connecting

    // Saves the settings and turns publishing on or off as chosen; false, with the reason
    // told, when the address cannot be published to.
    bool apply();
    // Logs in to the host on a thread of its own, so that an unreachable host does not
    // hold up the window; asks to trust an unknown SFTP host key, and shows the outcome.
    // `tested` tells when it is done.
    void test();

signals:
    void tested();

private:
    struct TestOutcome;
    void startTest(const std::string& acceptedKey);
    void testDone(const TestOutcome& outcome, const std::string& acceptedKey);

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
    QPushButton* testButton_ = nullptr;
    std::thread testing_;
};

} // namespace zephra::gui
