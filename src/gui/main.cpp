#include "gui/shell/database_startup.h"
#include "gui/shell/main_window.h"
#include "gui/shell/messages.h"
#include "gui/shell/startup.h"
#include "lib/db/database_location.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QLocale>
#include <cstdlib>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("zephra");
    // No display name: the window system would add it to every window's caption, and the
    // main window's caption is to read exactly as it is set.
    QApplication::setOrganizationName("KOLT");
    QApplication::setApplicationVersion(ZEPHRA_VERSION);
    // The menu entry and icon of an installed program.
    QApplication::setDesktopFileName("zephra");
    QApplication::setWindowIcon(QIcon::fromTheme("zephra"));

    QCommandLineParser parser;
    parser.setApplicationDescription("Zephra race calculator");
    parser.addHelpOption();
    parser.addVersionOption();
    QCommandLineOption databaseOption(
        "database",
        "The database file to use (default: $ZEPHRA_DB, else zephra.mdb beside the program when "
        "its folder is writable, else in ~/.local/share/Zephra). A named file that does not "
        "exist is created only when the operator agrees.",
        "PATH");
    parser.addOption(databaseOption);
    parser.process(app);

    zephra::gui::applyNumberFormat(QLocale());

    std::optional<QString> option;
    if (parser.isSet(databaseOption)) {
        option = parser.value(databaseOption);
    }
    const auto defaultPath = zephra::defaultDatabasePath(
        QApplication::applicationDirPath().toStdString(), zephra::gui::windowUserDataFolder());
    auto opened =
        zephra::gui::openStartupDatabase(nullptr, option, std::getenv("ZEPHRA_DB"), defaultPath);
    if (!opened.db) {
        return opened.exitCode;
    }

    zephra::gui::setDatabaseForMessages(opened.db->path());
    zephra::gui::MainWindow window(*opened.db);
    window.show();
    return app.exec();
}
