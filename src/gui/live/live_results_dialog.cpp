/*
 * Runs the live result server as one service for the whole program and gives the operator a dialog
 * to start and stop it. The dialog fills its fields from settings kept per database and hands them
 * to the service on Start. It writes the host, the port and an "on" flag back only after a
 * successful start; Stop clears the flag. At program start, resume reads that flag to bring the
 * server back without the dialog. showState asks the service each time, so the dialog also shows a
 * server that was running before it opened.
 */
#include "gui/live/live_results_dialog.h"

#include "gui/shell/messages.h"
#include "gui/shell/screen_support.h"
#include "lib/live/live_server.h"
#include "lib/live/network_addresses.h"
#include "lib/live/qr_code.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

namespace zephra::gui {

namespace {

// Used for both the field and resume when the settings hold no port for the database.
constexpr int defaultPort = 8080;

// The settings of the live results of one database, under its full path.
QString settingKey(const std::filesystem::path& database, const char* name) {
    // The path is normalised lexically first, so "a/./b.mdb" and "a/b.mdb" read and write the same
    // keys.
    return QString("LiveResults/%1/%2")
        .arg(QString::fromStdString(database.lexically_normal().string()), name);
}

// One pixel per module inside a quiet border, then enlarged by a whole factor toward 220 pixels;
// an empty pixmap when the text gives a code of size 0.
QPixmap qrPixmap(const std::string& text) {
    const auto code = live::qrCode(text);
    if (code.size == 0) {
        return {};
    }
    constexpr int quiet = 4; // the white border a reader needs
    QImage image(code.size + 2 * quiet, code.size + 2 * quiet, QImage::Format_Mono);
    // Every pixel starts at index 1, the light value; only dark modules are then set to 0.
    image.fill(1);
    for (int y = 0; y < code.size; ++y) {
        for (int x = 0; x < code.size; ++x) {
            if (code.dark(x, y)) {
                image.setPixel(x + quiet, y + quiet, 0);
            }
        }
    }
    // For example, a 25-module code plus two 4-pixel borders is 33 pixels wide: 220 / 33 = 6, so
    // the result is 198 pixels. A code wider than 220 stays at scale 1.
    const int scale = std::max(1, 220 / image.width());
    return QPixmap::fromImage(image.scaled(image.width() * scale, image.height() * scale));
}

} // namespace

// A function-local static, created on first use and shared by resume, the dialog and main.
LiveResultsService& LiveResultsService::instance() {
    static LiveResultsService service;
    return service;
}

void LiveResultsService::start(const std::filesystem::path& database, const std::string& host,
                               int port) {
    live::LiveServerOptions options;
    options.host = host;
    options.port = port;
    // If the LiveServer constructor throws, the assignment never happens, so server_ and host_
    // keep their earlier values.
    server_ = std::make_unique<live::LiveServer>(database, options);
    // Kept for urls(), which asks reachableAddresses for the addresses that go with this host.
    host_ = host;
}

void LiveResultsService::stop() {
    server_.reset();
}

// Empty while stopped; otherwise one URL per reachable address, each with the port the server
// itself reports.
std::vector<std::string> LiveResultsService::urls() const {
    std::vector<std::string> urls;
    if (server_) {
        for (const auto& address : live::reachableAddresses(host_)) {
            urls.push_back(live::serverUrl(address, server_->port()));
        }
    }
    return urls;
}

void LiveResultsService::resume(const std::filesystem::path& database) {
    QSettings settings;
    // Nothing happens when a server already runs or the database's "on" flag is unset.
    if (running() || !settings.value(settingKey(database, "on"), false).toBool()) {
        return;
    }
    // On failure the "on" flag stays set, so the next program start tries again.
    try {
        start(database,
              settings.value(settingKey(database, "host"), "0.0.0.0").toString().toStdString(),
              settings.value(settingKey(database, "port"), defaultPort).toInt());
    } catch (const std::exception&) {
        // The port may be taken now: the operator starts it again from the dialog.
    }
}

LiveResultsDialog::LiveResultsDialog(const std::filesystem::path& database, QWidget* parent)
    : QDialog(parent), database_(database) {
    setObjectName("liveResultsDialog");
    setWindowTitle(tr("Live results on the network"));
    QSettings settings;

    listenChooser_ = new QComboBox(this);
    listenChooser_->setObjectName("listenChooser");
    listenChooser_->addItem(tr("The club's network (every phone on it)"), "0.0.0.0");
    listenChooser_->addItem(tr("This computer only"), "127.0.0.1");
    const auto host = settings.value(settingKey(database_, "host"), "0.0.0.0").toString();
    // findData returns -1 for a saved host that is not in the list; std::max turns that into the
    // first entry.
    listenChooser_->setCurrentIndex(std::max(0, listenChooser_->findData(host)));

    portField_ = new QSpinBox(this);
    portField_->setObjectName("portField");
    portField_->setRange(1, 65535);
    portField_->setValue(settings.value(settingKey(database_, "port"), defaultPort).toInt());

    auto* form = new QFormLayout;
    form->addRow(tr("Publish on"), listenChooser_);
    form->addRow(tr("Port"), portField_);

    stateLabel_ = new QLabel(this);
    stateLabel_->setObjectName("stateLabel");
    addressLabel_ = new QLabel(this);
    addressLabel_->setObjectName("addressLabel");
    addressLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    addressLabel_->setWordWrap(true);
    qrCode_ = new QLabel(this);
    qrCode_->setObjectName("qrCode");
    qrCode_->setAlignment(Qt::AlignCenter);
    qrCode_->setMinimumSize(220, 220);

    startStopButton_ = new QPushButton(this);
    startStopButton_->setObjectName("startStopButton");
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName("closeButton");
    connect(startStopButton_, &QPushButton::clicked, this, &LiveResultsDialog::startOrStop);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = buttonRow({startStopButton_, close});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(stateLabel_);
    layout->addWidget(addressLabel_);
    layout->addWidget(qrCode_);
    layout->addLayout(buttons);
    // Without this call the button would have no caption and the fields would not match the
    // service.
    showState();
}

// The settings are written only after a successful start. A failed start shows the error and
// returns before showState, leaving the saved values and the dialog as they were.
void LiveResultsDialog::startOrStop() {
    auto& service = LiveResultsService::instance();
    QSettings settings;
    if (service.running()) {
        service.stop();
        settings.setValue(settingKey(database_, "on"), false);
    } else {
        // The item data, not the caption, so the saved host is the same in every language.
        const auto host = listenChooser_->currentData().toString();
        try {
            service.start(database_, host.toStdString(), portField_->value());
        } catch (const std::exception& e) {
            showMessage(this, QString::fromStdString(e.what()));
            return;
        }
        settings.setValue(settingKey(database_, "on"), true);
        settings.setValue(settingKey(database_, "host"), host);
        settings.setValue(settingKey(database_, "port"), portField_->value());
    }
    showState();
}

void LiveResultsDialog::showState() {
    const auto& service = LiveResultsService::instance();
    const bool running = service.running();
    startStopButton_->setText(running ? tr("Stop") : tr("Start"));
    // The fields only take effect when the server starts, so they are locked while it runs.
    listenChooser_->setEnabled(!running);
    portField_->setEnabled(!running);
    if (!running) {
        stateLabel_->setText(tr("The live results are off."));
        addressLabel_->clear();
        qrCode_->clear();
        return;
    }
    const auto urls = service.urls();
    stateLabel_->setText(tr("Serving live results on:"));
    QStringList lines;
    for (const auto& url : urls) {
        lines << QString::fromStdString(url);
    }
    addressLabel_->setText(lines.join('\n'));
    // The QR code carries only the first URL, and is empty when there is none.
    qrCode_->setPixmap(urls.empty() ? QPixmap() : qrPixmap(urls.front()));
}

} // namespace zephra::gui
