/*
 * Edits how one database publishes its live results to a website. The fields start from
 * PublishingService's stored settings and the desktop's password store. Test reads the shown
 * settings on the window's thread, runs PublishingService::check on testing_, and posts the
 * outcome back to testDone through a queued call. An unknown SFTP host key leads to a question
 * and, when trusted, a second test that carries the fingerprint. OK runs apply, which stops or
 * starts the shared service, updates the password store and saves the settings.
 */
#include "gui/publish/publish_dialog.h"

#include "gui/publish/password_store.h"
#include "gui/shell/messages.h"
#include "gui/shell/screen_support.h"
#include "lib/publish/site_upload.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QVBoxLayout>

namespace zephra::gui {

// The password field always starts empty, even when a password is kept.
PublishDialog::PublishDialog(const std::filesystem::path& database, QWidget* parent)
    : QDialog(parent), database_(database) {
    setObjectName("publishDialog");
    setWindowTitle(tr("Publish to website"));
    const auto settings = PublishingService::settings(database_);
    const bool store = PasswordStore::available();

    addressField_ = new QLineEdit(settings.address, this);
    addressField_->setObjectName("addressField");
    addressField_->setPlaceholderText(tr("sftp://example.org"));
    addressField_->setToolTip(
        tr("sftp://host[:port], ftps://host[:port] or https://host (WebDAV)"));
    folderField_ = new QLineEdit(settings.folder, this);
    folderField_->setObjectName("folderField");
    folderField_->setPlaceholderText(tr("/var/www/live"));
    folderField_->setToolTip(tr("The folder on the host that the live results go into; nothing "
                                "outside it is touched"));
    userField_ = new QLineEdit(settings.user, this);
    userField_->setObjectName("userField");
    passwordField_ = new QLineEdit(this);
    passwordField_->setObjectName("passwordField");
    passwordField_->setEchoMode(QLineEdit::Password);
    // The kept password is looked up here only to choose the placeholder; password() reads it
    // again when a test or OK needs it.
    if (settings.remember && store &&
        PasswordStore::load(settings.url(), settings.user.trimmed().toStdString())) {
        passwordField_->setPlaceholderText(tr("kept in the desktop's password store"));
    }
    rememberBox_ = new QCheckBox(tr("&Keep the password in the desktop's password store"), this);
    rememberBox_->setObjectName("rememberBox");
    // The box can be ticked only when a store answers; without one it shows unticked, whatever the
    // stored setting says.
    rememberBox_->setChecked(store && settings.remember);
    rememberBox_->setEnabled(store);
    if (!store) {
        rememberBox_->setToolTip(tr("This desktop has no password store: the password is asked "
                                    "for at each start and never written to disk."));
    }
    onBox_ = new QCheckBox(tr("Publish the live results to this &website"), this);
    onBox_->setObjectName("publishOnBox");
    // Ticked when a publication is already running, even if the stored setting is off.
    onBox_->setChecked(PublishingService::instance().running() || settings.on);

    auto* form = new QFormLayout;
    form->addRow(tr("&Address:"), addressField_);
    form->addRow(tr("Remote &folder:"), folderField_);
    form->addRow(tr("&User:"), userField_);
    form->addRow(tr("&Password:"), passwordField_);
    form->addRow(QString(), rememberBox_);
    form->addRow(QString(), onBox_);

    outcomeLabel_ = new QLabel(PublishingService::instance().status(), this);
    outcomeLabel_->setObjectName("outcomeLabel");
    outcomeLabel_->setWordWrap(true);
    outcomeLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    testButton_ = new QPushButton(tr("&Test"), this);
    testButton_->setObjectName("testButton");
    auto* okButton = new QPushButton(tr("OK"), this);
    okButton->setObjectName("okButton");
    okButton->setDefault(true);
    auto* cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setObjectName("cancelButton");
    connect(testButton_, &QPushButton::clicked, this, &PublishDialog::test);
    // The dialog closes only when apply() succeeds; otherwise it stays open with the reason shown.
    connect(okButton, &QPushButton::clicked, this, [this] {
        if (apply()) {
            accept();
        }
    });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(outcomeLabel_);
    layout->addLayout(buttonRow({testButton_, okButton, cancelButton}));
}

// The test thread captures this, so it has to end before the members are destroyed.
PublishDialog::~PublishDialog() {
    if (testing_.joinable()) {
        testing_.join();
    }
}

PublishSettings PublishDialog::shownSettings() const {
    PublishSettings settings;
    settings.address = addressField_->text().trimmed();
    settings.folder = folderField_->text().trimmed();
    settings.user = userField_->text().trimmed();
    settings.on = onBox_->isChecked();
    settings.remember = rememberBox_->isChecked();
    return settings;
}

// The password typed, else the one the store keeps.
std::string PublishDialog::password() const {
    if (!passwordField_->text().isEmpty()) {
        return passwordField_->text().toStdString();
    }
    const auto settings = shownSettings();
    return PasswordStore::load(settings.url(), settings.user.toStdString()).value_or("");
}

struct PublishDialog::TestOutcome {
    bool answered = false;
    bool unknownKey = false;
    std::string message;
    std::string fingerprint;
};

void PublishDialog::test() {
    startTest({});
}

// A previous thread may still be finishing after posting its outcome, as when testDone starts the
// retry, so it is joined before testing_ is assigned again.
void PublishDialog::startTest(const std::string& acceptedKey) {
    if (testing_.joinable()) {
        testing_.join();
    }
    testButton_->setEnabled(false);
    outcomeLabel_->setText(tr("Connecting…"));
    // Settings and password are read here on the window's thread and captured by value, so the
    // worker never touches a widget.
    testing_ = std::thread([this, settings = shownSettings(), password = password(), acceptedKey] {
        TestOutcome outcome;
        try {
            PublishingService::check(settings, password, acceptedKey);
            outcome.answered = true;
        } catch (const publish::UploadError& e) {
            // Only an unknown host key sets unknownKey, and its fingerprint travels with the
            // message so that testDone can ask.
            outcome.unknownKey = e.kind() == publish::UploadFailureKind::HostKeyUnknown;
            outcome.message = e.what();
            outcome.fingerprint = e.fingerprint();
        } catch (const std::exception& e) {
            outcome.message = e.what();
        }
        // The dialog waits for this thread before it goes, so it is there to be told.
        QMetaObject::invokeMethod(
            this, [this, outcome, acceptedKey] { testDone(outcome, acceptedKey); },
            Qt::QueuedConnection);
    });
}

// The question is asked only on a first attempt. Trusting fingerprint F runs startTest(F), whose
// outcome comes back here with acceptedKey F. An unknown key on that retry, or a No, ends with the
// message shown.
void PublishDialog::testDone(const TestOutcome& outcome, const std::string& acceptedKey) {
    if (outcome.unknownKey && acceptedKey.empty() &&
        askYesNo(this, tr("Unknown host"),
                 tr("This is the first connection to %1. Its key has the fingerprint\n\n"
                    "%2\n\nTrust this host only when the fingerprint is the one your "
                    "hosting company gives. Trust it?")
                     .arg(QString::fromStdString(
                              publish::parsePublishTarget(shownSettings().url(), false).host),
                          QString::fromStdString(outcome.fingerprint)))) {
        startTest(outcome.fingerprint);
        return;
    }
    outcomeLabel_->setText(outcome.answered
                               ? tr("The website answers: the live results can be published.")
                               : QString::fromStdString(outcome.message));
    // Only here is the button enabled again and tested emitted, so during a trust retry the button
    // stays off until the retry's own outcome.
    testButton_->setEnabled(true);
    emit tested();
}

bool PublishDialog::apply() {
    const auto settings = shownSettings();
    auto& service = PublishingService::instance();
    // Turning publishing off stops the service and saves, without checking the address or touching
    // the store.
    if (!settings.on) {
        service.stop();
        PublishingService::saveSettings(database_, settings);
        return true;
    }
    const auto user = settings.user.toStdString();
    const auto typed = passwordField_->text().toStdString();
    try {
        // The address is parsed first so an unusable one is refused before start. Any exception
        // keeps the dialog open and the settings unsaved.
        publish::parsePublishTarget(settings.url(), false);
        service.start(database_, settings, password());
    } catch (const std::exception& e) {
        showMessage(this, QString::fromStdString(e.what()));
        return false;
    }
    // Only a typed password is stored, so an empty field leaves a kept one as it is; unticking the
    // box removes the kept entry.
    if (settings.remember && !typed.empty()) {
        PasswordStore::save(settings.url(), user, typed);
    } else if (!settings.remember) {
        PasswordStore::forget(settings.url(), user);
    }
    PublishingService::saveSettings(database_, settings);
    return true;
}

} // namespace zephra::gui
