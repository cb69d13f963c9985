/*
 * Tests the export, import and result-page dialogs against a temporary database holding one race
 * with one fancier, pigeon and clocking. Message boxes and file dialogs go to the
 * ScriptedMessenger and ScriptedFileChooser members, which record each request and give back
 * queued answers and files. The tests drive each dialog by clicking its named buttons and then
 * check the recorded messages, the labels and the files written. Settings are pointed at a folder
 * of the test's own, so the folder used last starts fresh in each test and carries between dialogs
 * within it. Each dialog is loaded before use, and load() returning false means the screen refused
 * to open.
 */
#include "gui/exchange/exchange_widgets.h"
#include "gui/exchange/export_dialog.h"
#include "gui/exchange/import_dialog.h"
#include "gui/exchange/result_page_dialog.h"
#include "gui/shell/messages.h"
#include "gui/shell/scripted_messenger.h"
#include "gui/widgets/file_chooser.h"
#include "lib/exchange/race_export.h"
#include "lib/exchange/race_fixture.h"
#include "lib/exchange/rdt_file.h"
#include "lib/report/race_result.h"
#include "support/test_database.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace zephra;
using namespace zephra::gui;
using namespace zephra::test;

namespace {

// Finds a widget by object name; when none is found, it records a non-fatal failure naming it and
// returns what findChild gave.
template <class T> T* child(QWidget& parent, const char* name) {
    auto* widget = parent.findChild<T*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

void click(QWidget& dialog, const char* button) {
    QTest::mouseClick(child<QPushButton>(dialog, button), Qt::LeftButton);
}

QString qpath(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// The operator picks `file` in the platform's file dialog that "Choose…" opens.
void chooseFile(QWidget& dialog, ScriptedFileChooser& files, const std::filesystem::path& file) {
    // The file is queued before the click, so the chooser has it ready when the dialog asks.
    files.queue(qpath(file));
    click(dialog, "chooseFileButton");
}

class ExchangeDialogs : public testing::Test {
protected:
    void SetUp() override {
        // The folder used last is kept in the user's settings: here, in a folder of the
        // test's own.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(settingsFolder.path().string()));
        addSettings(db());
        // race keeps the id for the tests that export it directly.
        race = addRace(db(), {.racepoint = addRacepoint(db()), .females = 10});
        const auto fancier = addFancier(db(), "Peeters Jan", "L123");
        addPigeon(db(), race, fancier, "BE-1");
        addClocking(db(), {.race = race, .fancier = fancier, .ring = "BE-1"});
    }
    Database& db() { return t.db(); }

    // settingsFolder comes first among the members, so it is destroyed last and outlives the other
    // members, the database included.
    TempFolder settingsFolder;
    TempDatabase t;
    TempFolder folder;
    ScriptedMessenger messages;
    ScriptedFileChooser files;
    int64_t race = 0;
};

} // namespace

TEST_F(ExchangeDialogs, ExportScreenShowsItsControls) {
    ExportDialog dialog(db());
    ASSERT_TRUE(dialog.load());
    EXPECT_EQ(dialog.objectName(), "exportDialog");
    EXPECT_EQ(dialog.windowTitle(), "Export Race Data");
    EXPECT_EQ(child<QLineEdit>(dialog, "passwordBox")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(child<QPushButton>(dialog, "saveButton")->toolTip(), "Save Record");
    EXPECT_EQ(child<QPushButton>(dialog, "cancelButton")->text(), "Exit");
    EXPECT_EQ(child<QPushButton>(dialog, "cancelButton")->toolTip(), "Cancel Update");
    EXPECT_EQ(child<QComboBox>(dialog, "raceChooser")->currentText(), "Orleans  (150624)");
    // At first the file goes to the user's documents folder (the home folder when there
    // is none); the label always ends in a separator.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Before any file is chosen, the folder is the documents folder if it exists, else the home
    // folder.
    EXPECT_EQ(lastFileFolder(), QDir(documents).exists() ? documents : QDir::homePath());
    EXPECT_EQ(child<QLabel>(dialog, "folderPathLabel")->text(), lastFileFolder() + "/");
    EXPECT_EQ(child<QLabel>(dialog, "fileNameLabel")->text(), "12341506.rdt");
    // The progress bar is hidden while the dialog is idle.
    EXPECT_FALSE(child<QProgressBar>(dialog, "progressBar")->isVisibleTo(&dialog));
}

TEST_F(ExchangeDialogs, ExportWritesOnlyWithAFullPassword) {
    ExportDialog dialog(db());
    ASSERT_TRUE(dialog.load());
    chooseFile(dialog, files, folder / "12341506.rdt");
    EXPECT_EQ(child<QLabel>(dialog, "folderPathLabel")->text().toStdString(),
              folder.path().string() + "/");

    // keyClicks appends, so after the second round the box holds "short-enough", 12 characters,
    // and the too-long message is built for 12.
    QTest::keyClicks(child<QLineEdit>(dialog, "passwordBox"), "short");
    click(dialog, "saveButton");
    EXPECT_EQ(messages.lastText(), "No password or not enough caracters entered");
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));

    QTest::keyClicks(child<QLineEdit>(dialog, "passwordBox"), "-enough");
    click(dialog, "saveButton");
    EXPECT_EQ(messages.lastText(), QString::fromStdString(exchange::passwordTooLong(12)));
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));

    // setText replaces the text, giving 8 characters, which is accepted.
    child<QLineEdit>(dialog, "passwordBox")->setText("short-en");
    click(dialog, "saveButton");
    const auto file = folder / "12341506.rdt";
    ASSERT_TRUE(std::filesystem::exists(file));
    // The password typed is stored in the written file's header.
    EXPECT_EQ(exchange::readRdtHeader(file).password, "short-en");
    EXPECT_TRUE(messages.lastText().contains("1 entered pigeons and 1 clockings"));
    // After the write the screen is idle again: Exit is enabled and the bar is hidden.
    EXPECT_TRUE(child<QPushButton>(dialog, "cancelButton")->isEnabled());
    EXPECT_FALSE(child<QProgressBar>(dialog, "progressBar")->isVisibleTo(&dialog));
}

TEST_F(ExchangeDialogs, ScreensCloseWithoutSettingsOrRaces) {
    {
        TempDatabase empty;
        addSettings(empty.db());
        // Each of the three screens is checked in turn against a database with settings but no
        // race.
        for (int screen = 0; screen < 3; ++screen) {
            messages.clear();
            bool loaded = true;
            if (screen == 0) {
                // Each dialog is a temporary that is loaded and then destroyed within the same
                // statement.
                loaded = ExportDialog(empty.db()).load();
            } else if (screen == 1) {
                loaded = ImportDialog(empty.db()).load();
            } else {
                loaded = ResultPageDialog(empty.db()).load();
            }
            EXPECT_FALSE(loaded) << screen;
            ASSERT_EQ(messages.requests().size(), 1u);
            // The single message is shown as a dialog.
            EXPECT_TRUE(messages.requests()[0].dialog);
            EXPECT_EQ(messages.lastText(), "No Races in the database");
        }
    }
    // Without settings, the export and import screens refuse with an OK/Cancel warning; the result
    // page is checked only for the missing races above.
    db().execute("DELETE FROM Settings");
    for (int screen = 0; screen < 2; ++screen) {
        messages.clear();
        const bool loaded = screen == 0 ? ExportDialog(db()).load() : ImportDialog(db()).load();
        EXPECT_FALSE(loaded);
        ASSERT_EQ(messages.requests().size(), 1u);
        const auto& box = messages.requests()[0];
        EXPECT_EQ(box.title, "Club - Province");
        EXPECT_EQ(box.text, "No Settings available !");
        EXPECT_EQ(box.icon, MessageIcon::Exclamation);
        EXPECT_EQ(box.buttons, MessageButtons::OkCancel);
    }
}

TEST_F(ExchangeDialogs, ImportListsRaceFilesShowsTheHeaderAndAdds) {
    // The race from the main database, written with the password "password", is the file to
    // import; notes.txt lies beside it.
    exchange::exportRace(db(), race, folder.path(), "password");
    std::ofstream(folder / "notes.txt") << "not a race file";
    // A second database with settings of its own, into which the file is imported.
    TempDatabase federation;
    addSettings(federation.db(), "9999");
    addRace(federation.db(), {.racepoint = addRacepoint(federation.db())});

    ImportDialog dialog(federation.db());
    ASSERT_TRUE(dialog.load());
    EXPECT_EQ(dialog.windowTitle(), "Import Race Data");
    EXPECT_EQ(child<QLineEdit>(dialog, "passwordBox")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(child<QPushButton>(dialog, "addPigeonsButton")->toolTip(), "Add Pigeons to List");
    // Nothing chosen (the file dialog cancelled): nothing is read or written.
    click(dialog, "chooseFileButton");
    ASSERT_EQ(files.requests().size(), 1u);
    EXPECT_TRUE(files.requests()[0].filter.contains("*.rdt"));
    click(dialog, "addPigeonsButton");
    EXPECT_TRUE(messages.requests().empty());
    EXPECT_EQ(countOf(federation.db(), "Clocks"), 0);

    // Not a race data file: no header.
    chooseFile(dialog, files, folder / "notes.txt");
    EXPECT_EQ(child<QLabel>(dialog, "headerLabel")->text(), "");
    chooseFile(dialog, files, folder / "12341506.rdt");
    // The next chooser starts at the file picked before, though it was no race file.
    EXPECT_EQ(files.requests().back().start, qpath(folder / "notes.txt")) << "where it was left";
    EXPECT_EQ(child<QLabel>(dialog, "folderPathLabel")->text(), qpath(folder.path()) + "/");
    EXPECT_EQ(child<QLabel>(dialog, "fileLabel")->text(), "12341506.rdt");
    EXPECT_EQ(dialog.chosenFile(), qpath(folder / "12341506.rdt"));
    // The header read from the chosen file shows the race and its date.
    EXPECT_EQ(child<QLabel>(dialog, "headerLabel")->text(), "Orleans  (150624)   1234");

    // A wrong password is refused with a message naming the file's race, and no clocking is added.
    QTest::keyClicks(child<QLineEdit>(dialog, "passwordBox"), "password1");
    click(dialog, "addPigeonsButton");
    EXPECT_EQ(messages.lastText(), "No valid paswoord in the file from Orleans  (150624)   1234");
    EXPECT_EQ(countOf(federation.db(), "Clocks"), 0);

    child<QLineEdit>(dialog, "passwordBox")->setText("password");
    click(dialog, "addPigeonsButton");
    // The right password adds the file's one clocking and its pigeon.
    EXPECT_EQ(countOf(federation.db(), "Clocks"), 1);
    EXPECT_EQ(countOf(federation.db(), "Pigeons"), 1);
    EXPECT_TRUE(messages.lastText().contains("1 clockings"));
    EXPECT_TRUE(child<QPushButton>(dialog, "cancelButton")->isEnabled());
}

TEST_F(ExchangeDialogs, ResultPageDialogWritesThePageAndCloses) {
    ResultPageDialog dialog(db());
    ASSERT_TRUE(dialog.load());
    EXPECT_EQ(dialog.windowTitle(), "Internet File Generator");
    EXPECT_EQ(child<QLabel>(dialog, "fileNameCaption")->text(), "File name :");
    EXPECT_EQ(child<QRadioButton>(dialog, "categoryOption3")->text(), "All birds");
    EXPECT_EQ(child<QCheckBox>(dialog, "femalesOnlyBox")->text(), "Females");
    EXPECT_FALSE(child<QProgressBar>(dialog, "progressBar")->isVisibleTo(&dialog));

    // Saving before a file is chosen asks for a file name.
    click(dialog, "saveButton");
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.requests()[0].title, "Internet Generator");
    EXPECT_EQ(messages.requests()[0].text, "No Filename entered !");

    chooseFile(dialog, files, folder / "result.htm");
    // The chosen file's name fills the name box without its extension, and the target label shows
    // folder and name.
    EXPECT_EQ(child<QLineEdit>(dialog, "fileNameBox")->text(), "result");
    EXPECT_EQ(child<QLabel>(dialog, "targetLabel")->text().toStdString(),
              folder.path().string() + "/result");

    // No list chosen: the category is asked for.
    click(dialog, "saveButton");
    EXPECT_EQ(messages.lastText(), report::noCategoryChosen);
    EXPECT_FALSE(std::filesystem::exists(folder / "result.htm"));

    child<QRadioButton>(dialog, "categoryOption3")->setChecked(true);
    click(dialog, "saveButton");
    const std::string page = exchange::readFileBytes(folder / "result.htm");
    EXPECT_NE(page.find("(All&nbspBirds)&nbsp10&nbsppigeons"), std::string::npos);
    // A written page closes the dialog as accepted.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

namespace {
// Notes, for every message, whether the screen had left its busy state before it.
class IdleCheckingMessenger : public ScriptedMessenger {
public:
    explicit IdleCheckingMessenger(QWidget& dialog, const char* exitButton)
        : dialog_(dialog), exitButton_(exitButton) {}
    // Notes, before answering as the scripted messenger would, whether Exit was enabled and the
    // progress bar hidden at that moment.
    MessageAnswer ask(QWidget* parent, const MessageRequest& request) override {
        auto* bar = dialog_.findChild<QProgressBar*>("progressBar");
        idle.push_back(dialog_.findChild<QPushButton*>(exitButton_)->isEnabled() &&
                       !bar->isVisibleTo(&dialog_));
        return ScriptedMessenger::ask(parent, request);
    }
    std::vector<bool> idle;

private:
    QWidget& dialog_;
    const char* exitButton_;
};
} // namespace

TEST_F(ExchangeDialogs, MessagesComeOnceTheScreenIsNoLongerBusy) {
    ExportDialog dialog(db());
    ASSERT_TRUE(dialog.load());
    chooseFile(dialog, files, folder / "12341506.rdt");
    // Created after the dialog; the check at the end shows that both messages reached it.
    IdleCheckingMessenger checking(dialog, "cancelButton");
    QTest::keyClicks(child<QLineEdit>(dialog, "passwordBox"), "short");
    click(dialog, "saveButton"); // refused
    QTest::keyClicks(child<QLineEdit>(dialog, "passwordBox"), "-enough");
    click(dialog, "saveButton"); // written
    // Both the refusal and the message after writing came while the screen was idle.
    EXPECT_EQ(checking.idle, (std::vector<bool>{true, true}));
}

// Each exchange dialog starts where a file was chosen or written last, whichever dialog
// that was; a folder that is gone no longer counts.
TEST_F(ExchangeDialogs, FileDialogsStartInTheFolderUsedLast) {
    // A nested folder with a space in its name.
    const auto stick = folder.path() / "stick" / "season 2025";
    std::filesystem::create_directories(stick);
    {
        ExportDialog dialog(db());
        ASSERT_TRUE(dialog.load());
        chooseFile(dialog, files, stick / "own name.rdt");
        EXPECT_EQ(child<QLabel>(dialog, "fileNameLabel")->text(), "own name.rdt");
    }
    // Choosing a file alone moves the folder, though nothing was saved.
    EXPECT_EQ(lastFileFolder(), qpath(stick));
    {
        ExportDialog dialog(db());
        ASSERT_TRUE(dialog.load());
        EXPECT_EQ(child<QLabel>(dialog, "folderPathLabel")->text(), qpath(stick) + "/");
        // The race's own file name is suggested again, in that folder.
        click(dialog, "chooseFileButton");
        // The start joins the remembered folder with the race's own file name, not the name chosen
        // before.
        EXPECT_EQ(files.requests().back().start, qpath(stick / "12341506.rdt"));
        EXPECT_EQ(files.requests().back().title, "Export Race Data");
    }
    {
        ImportDialog dialog(db());
        ASSERT_TRUE(dialog.load());
        click(dialog, "chooseFileButton");
        // The import chooser starts in the folder itself, with no file name.
        EXPECT_EQ(files.requests().back().start, qpath(stick));
    }
    {
        ResultPageDialog dialog(db());
        ASSERT_TRUE(dialog.load());
        EXPECT_EQ(child<QLabel>(dialog, "folderPathLabel")->text(), qpath(stick) + "/");
        click(dialog, "chooseFileButton");
        EXPECT_EQ(files.requests().back().start, qpath(stick));
    }

    // A page written elsewhere moves the folder on for the next export.
    const auto pages = folder.path() / "pages";
    std::filesystem::create_directory(pages);
    {
        ResultPageDialog dialog(db());
        ASSERT_TRUE(dialog.load());
        chooseFile(dialog, files, pages / "week 24.htm");
        child<QRadioButton>(dialog, "categoryOption3")->setChecked(true);
        click(dialog, "saveButton");
        EXPECT_TRUE(std::filesystem::exists(pages / "week 24.htm"));
    }
    EXPECT_EQ(lastFileFolder(), qpath(pages));

    // Once the folder is gone, lastFileFolder no longer gives it.
    std::filesystem::remove_all(pages);
    EXPECT_NE(lastFileFolder(), qpath(pages));
    ExportDialog dialog(db());
    // This dialog is not loaded, yet its folder label already follows lastFileFolder.
    EXPECT_EQ(child<QLabel>(dialog, "folderPathLabel")->text(), lastFileFolder() + "/");
}

// A file of the chosen name is replaced only when the operator says so; "No" (the
// default) leaves it as it was and writes nothing.
TEST_F(ExchangeDialogs, ExistingFilesAreReplacedOnlyWhenTheOperatorAgrees) {
    const auto rdt = folder / "12341506.rdt";
    const auto page = folder / "result.htm";
    for (const auto& file : {rdt, page}) {
        // Both targets already exist and hold "kept".
        std::ofstream(file) << "kept";
    }
    // The save step for each screen, in the same order as screens below.
    const std::function<void(QDialog&)> saveIn[] = {
        [](QDialog& dialog) {
            child<QLineEdit>(dialog, "passwordBox")->setText("password");
            click(dialog, "saveButton");
        },
        [](QDialog& dialog) {
            child<QRadioButton>(dialog, "categoryOption3")->setChecked(true);
            click(dialog, "saveButton");
        },
    };
    // Each entry pairs a target file with a maker that builds and loads its dialog.
    const std::pair<std::filesystem::path, std::function<std::unique_ptr<QDialog>()>> screens[] = {
        {rdt,
         [&] {
             auto dialog = std::make_unique<ExportDialog>(db());
             EXPECT_TRUE(dialog->load());
             return dialog;
         }},
        {page,
         [&] {
             auto dialog = std::make_unique<ResultPageDialog>(db());
             EXPECT_TRUE(dialog->load());
             return dialog;
         }},
    };
    for (int i = 0; i < 2; ++i) {
        const auto& [file, open] = screens[i];
        SCOPED_TRACE(file.string());
        auto dialog = open();
        chooseFile(*dialog, files, file);
        // Cleared so that the only request recorded is the question about replacing.
        messages.clear();
        saveIn[i](*dialog);
        // No answer is queued, and the file is left as it was.
        ASSERT_EQ(messages.requests().size(), 1u);
        const auto& question = messages.requests()[0];
        EXPECT_EQ(question.buttons, MessageButtons::YesNo);
        EXPECT_EQ(question.defaultAnswer, MessageAnswer::No);
        EXPECT_EQ(question.title, dialog->windowTitle());
        EXPECT_TRUE(question.text.contains(qpath(file))) << question.text.toStdString();
        EXPECT_EQ(exchange::readFileBytes(file), "kept");

        messages.clear();
        // A queued Yes lets the same save replace the file.
        messages.queue(MessageAnswer::Yes);
        saveIn[i](*dialog);
        EXPECT_NE(exchange::readFileBytes(file), "kept");
    }
    // The replaced files are a real race file with its password and an HTML page.
    EXPECT_EQ(exchange::readRdtHeader(rdt).password, "password");
    EXPECT_NE(exchange::readFileBytes(page).find("<html>"), std::string::npos);
}

TEST_F(ExchangeDialogs, FolderAndFileNamesAreShownAsTheyAre) {
    // A folder and a file whose names look like markup.
    const auto marked = folder / "<i>it";
    std::filesystem::create_directory(marked);
    ExportDialog exportDialog(db());
    ASSERT_TRUE(exportDialog.load());
    chooseFile(exportDialog, files, marked / "<b>x.rdt");
    EXPECT_TRUE(child<QLabel>(exportDialog, "folderPathLabel")->text().contains("<i>it"));
    EXPECT_EQ(child<QLabel>(exportDialog, "fileNameLabel")->text(), "<b>x.rdt");
    for (const char* name : {"folderPathLabel", "fileNameLabel"}) {
        // Plain text format shows "<b>" as typed instead of turning it into bold.
        EXPECT_EQ(child<QLabel>(exportDialog, name)->textFormat(), Qt::PlainText) << name;
    }
    // The import dialog is not loaded, so its label's format is already set when it is
    // constructed.
    ImportDialog importDialog(db());
    EXPECT_EQ(child<QLabel>(importDialog, "fileLabel")->textFormat(), Qt::PlainText);
}

// A name the file cannot hold is shown with what it becomes; nothing is written unless
// the operator goes on.
TEST_F(ExchangeDialogs, ExportAsksBeforeWritingWhatTheFileCannotHold) {
    // A name with characters the file cannot hold; the question shows them as they will be
    // written.
    db().execute("UPDATE Fancier SET name = 'Łukasz Żółw'");
    const auto file = folder / "12341506.rdt";
    // No comes first, so no file exists when Yes is tried, and neither round meets the replace
    // question.
    for (const auto answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        messages.clear();
        messages.queue(answer);
        ExportDialog dialog(db());
        ASSERT_TRUE(dialog.load());
        chooseFile(dialog, files, file);
        child<QLineEdit>(dialog, "passwordBox")->setText("password");
        click(dialog, "saveButton");
        // The name question is the first message of the save.
        ASSERT_FALSE(messages.requests().empty());
        const auto& question = messages.requests()[0];
        EXPECT_EQ(question.buttons, MessageButtons::YesNo);
        EXPECT_TRUE(question.text.contains("Name: Łukasz Żółw -> ?ukasz ?ó?w"))
            << question.text.toStdString();
        EXPECT_EQ(std::filesystem::exists(file), answer == MessageAnswer::Yes);
    }
    // A refused password is said first, without the question.
    messages.clear();
    // No file is chosen here; the short password is refused before any name is looked at, so only
    // one message comes.
    ExportDialog dialog(db());
    ASSERT_TRUE(dialog.load());
    child<QLineEdit>(dialog, "passwordBox")->setText("short");
    click(dialog, "saveButton");
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.lastText(), "No password or not enough caracters entered");
}
