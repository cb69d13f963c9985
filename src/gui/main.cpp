#include "gui/i18n/catalogues.h"
#include "gui/i18n/language_setting.h"
#include "gui/live/live_results_dialog.h"
#include "gui/shell/database_startup.h"
#include "gui/shell/main_window.h"
#include "gui/shell/messages.h"
#include "gui/shell/window_memory.h"
#include "gui/widgets/mnemonics.h"
#include "lib/core/format.h"
#include "lib/db/database_location.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QIcon>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// The names the application is known by, for the settings, the window system and
// --version.
void nameApplication() {
    QCoreApplication::setApplicationName("zephra");
    // No display name: the window system would add it to every window's caption, and the
    // main window's caption is to read exactly as it is set.
    QCoreApplication::setOrganizationName("KOLT");
    QCoreApplication::setApplicationVersion(ZEPHRA_VERSION);
}

struct CommandLine {
    QCommandLineParser parser;
    QCommandLineOption database{
        "database",
        QCoreApplication::translate(
            "Window command line",
            "The database file to use (default: $ZEPHRA_DB, else zephra.mdb beside the program "
            "when its folder is writable, else in ~/.local/share/Zephra). A named file that "
            "does not exist is created only when the operator agrees."),
        QCoreApplication::translate("Window command line", "PATH")};

    CommandLine() {
        parser.setApplicationDescription(
            QCoreApplication::translate("Window command line", "Zephra race calculator"));
        parser.addHelpOption();
        parser.addVersionOption();
        parser.addOption(database);
        parser.addPositionalArgument(
            QCoreApplication::translate("Window command line", "FILE"),
            QCoreApplication::translate(
                "Window command line",
                "A database file to open (the same as --database), or a race data file (.rdt) "
                "to import into the database in use."),
            QCoreApplication::translate("Window command line", "[FILE]"));
    }
};

// True when the command line only asks for help or the version: those are answered
// without a display, so they work on a terminal with none.
bool asksOnlyForText(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        for (const char* option : {"-h", "--help", "-?", "--help-all", "-v", "--version"}) {
            if (std::strcmp(argv[i], option) == 0) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (asksOnlyForText(argc, argv)) {
        QCoreApplication app(argc, argv);
        nameApplication();
        zephra::i18n::Catalogues catalogues(zephra::i18n::windowLanguage(),
                                            zephra::i18n::Catalogues::QtTexts::Load);
        catalogues.installOn(app);
        CommandLine commandLine;
        commandLine.parser.process(app); // prints and exits
        return 0;
    }

    QApplication app(argc, argv);
    nameApplication();
    // Before any widget: every caption, and Qt's own dialogs, in the operator's language,
    // and numbers and dates as that language writes them.
    const zephra::Language language = zephra::i18n::windowLanguage();
    zephra::i18n::Catalogues catalogues(language, zephra::i18n::Catalogues::QtTexts::Load);
    catalogues.installOn(app);
    zephra::setDisplayStyle(zephra::displayLocale(zephra::languageCode(language), std::getenv));
    // The menu entry and icon of an installed program.
    QApplication::setDesktopFileName("zephra");
    QApplication::setWindowIcon(QIcon::fromTheme("zephra"));

    CommandLine commandLine;
    commandLine.parser.process(app);
    const QStringList files = commandLine.parser.positionalArguments();
    // A race data file is imported into the database in use, not opened as one.
    const bool raceData = files.size() == 1 && files.front().endsWith(".rdt", Qt::CaseInsensitive);
    if (files.size() > 1 ||
        (!files.isEmpty() && !raceData && commandLine.parser.isSet(commandLine.database))) {
        std::fprintf(stderr, "%s\n",
                     QCoreApplication::translate(
                         "Window command line",
                         "zephra: give one database file, either as FILE or with --database")
                         .toLocal8Bit()
                         .constData());
        return 2;
    }

    std::optional<QString> option;
    if (commandLine.parser.isSet(commandLine.database)) {
        option = commandLine.parser.value(commandLine.database);
    } else if (!files.isEmpty() && !raceData) {
        option = files.front();
    }
    const auto defaultPath = zephra::defaultDatabasePath(
        QApplication::applicationDirPath().toStdString(), zephra::gui::windowUserDataFolder());
    auto opened =
        zephra::gui::openStartupDatabase(nullptr, option, std::getenv("ZEPHRA_DB"), defaultPath);
    if (!opened.db) {
        return opened.exitCode;
    }

    zephra::gui::setDatabaseForMessages(opened.db->path());
    // Every window and dialog comes back where the operator left it.
    zephra::gui::WindowMemory::install();
    // Every window and screen gets an Alt+letter for each button and field, in any language.
    zephra::gui::MnemonicKeeper mnemonics;
    const auto path = opened.db->path();
    zephra::gui::MainWindow window(std::move(opened.db));
    window.show();
    // The live results come back on when they were on for this database.
    zephra::gui::LiveResultsService::instance().resume(path);
    if (raceData) {
        QTimer::singleShot(0, &window, [&window, file = QFileInfo(files.front())] {
            window.importRaceDataFile(file.absoluteFilePath());
        });
    }
    const int exitCode = app.exec();
    zephra::gui::LiveResultsService::instance().stop();
    return exitCode;
}
