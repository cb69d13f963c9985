#pragma once

// "Live results on the network…": starts and stops the live result server inside the
// program, shows its addresses and a QR code for phones. The server runs on threads of
// its own and keeps running when the dialog closes; whether it runs is remembered per
// database and restored at the next start.

#include <QDialog>
#include <QString>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace zephra::live {
class LiveServer;
}

namespace zephra::gui {

// The one server of the program.
class LiveResultsService {
public:
    static LiveResultsService& instance();

    // Throws DatabaseError or UserError when the server cannot start.
    void start(const std::filesystem::path& database, const std::string& host, int port);
    void stop();
    bool running() const { return server_ != nullptr; }
    // The addresses to open, one per reachable address of this machine.
    std::vector<std::string> urls() const;

    // Starts the server when it was running for this database when the program ended;
    // a failure leaves it off.
    void resume(const std::filesystem::path& database);

private:
    std::unique_ptr<live::LiveServer> server_;
    std::string host_;
};

class LiveResultsDialog : public QDialog {
    Q_OBJECT
public:
    explicit LiveResultsDialog(const std::filesystem::path& database, QWidget* parent = nullptr);

private:
    void startOrStop();
    void showState();

    std::filesystem::path database_;
    QComboBox* listenChooser_ = nullptr;
    QSpinBox* portField_ = nullptr;
    QPushButton* startStopButton_ = nullptr;
    QLabel* stateLabel_ = nullptr;
    QLabel* addressLabel_ = nullptr;
    QLabel* qrCode_ = nullptr;
};

} // namespace zephra::gui
