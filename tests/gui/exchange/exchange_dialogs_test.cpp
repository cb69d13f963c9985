#include "gui/exchange/export_dialog.h"
#include "gui/exchange/folder_list.h"
#include "gui/exchange/import_dialog.h"
#include "gui/exchange/result_page_dialog.h"
#include "gui/shell/messages.h"
#include "gui/shell/scripted_messenger.h"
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
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace zephra;
using namespace zephra::gui;
using namespace zephra::test;

namespace {

template <class T> T* child(QWidget& parent, const char* name) {
    auto* widget = parent.findChild<T*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

void click(QWidget& dialog, const char* button) {
    QTest::mouseClick(child<QPushButton>(dialog, button), Qt::LeftButton);
}

void chooseFolder(QWidget& dialog, const std::filesystem::path& folder) {
    child<FolderList>(dialog, "folderList")->setFolder(QString::fromStdString(folder.string()));
}

class ExchangeDialogs : public testing::Test {
protected:
    void SetUp() override {
        // The folder used last is kept in the user's settings: here, in a folder of the
        // test's own.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(settingsFolder.path().string()));
        addSettings(db());
        race = addRace(db(), {.racepoint = addRacepoint(db()), .females = 10});
        const auto fancier = addFancier(db(), "Peeters Jan", "L123");
        addPigeon(db(), race, fancier, "BE-1");
        addClocking(db(), {.race = race, .fancier = fancier, .ring = "BE-1"});
    }
    Database& db() { return t.db(); }

    TempFolder settingsFolder;
    TempDatabase t;
    TempFolder folder;
    ScriptedMessenger messages;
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
    // The folder list starts in the home folder; the label always ends in a separator.
    EXPECT_EQ(child<QLabel>(dialog, "folderPathLabel")->text(), QDir::homePath() + "/");
    EXPECT_EQ(child<QLabel>(dialog, "fileNameLabel")->text(), "12341506.rdt");
    EXPECT_FALSE(child<QProgressBar>(dialog, "progressBar")->isVisibleTo(&dialog));
}

TEST_F(ExchangeDialogs, ExportWritesOnlyWithAFullPassword) {
    ExportDialog dialog(db());
    ASSERT_TRUE(dialog.load());
    chooseFolder(dialog, folder.path());
    EXPECT_EQ(child<QLabel>(dialog, "folderPathLabel")->text().toStdString(),
              folder.path().string() + "/");

    QTest::keyClicks(child<QLineEdit>(dialog, "passwordBox"), "short");
    click(dialog, "saveButton");
    EXPECT_EQ(messages.lastText(), "No password or not enough caracters entered");
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));

    QTest::keyClicks(child<QLineEdit>(dialog, "passwordBox"), "-enough");
    click(dialog, "saveButton");
    EXPECT_EQ(messages.lastText(), QString::fromStdString(exchange::passwordTooLong(12)));
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));

    child<QLineEdit>(dialog, "passwordBox")->setText("short-en");
    click(dialog, "saveButton");
    const auto file = folder / "12341506.rdt";
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(exchange::readRdtHeader(file).password, "short-en");
    EXPECT_TRUE(messages.lastText().contains("1 entered pigeons and 1 clockings"));
    EXPECT_TRUE(child<QPushButton>(dialog, "cancelButton")->isEnabled());
    EXPECT_FALSE(child<QProgressBar>(dialog, "progressBar")->isVisibleTo(&dialog));
}

TEST_F(ExchangeDialogs, ScreensCloseWithoutSettingsOrRaces) {
    {
        TempDatabase empty;
        addSettings(empty.db());
        for (int screen = 0; screen < 3; ++screen) {
            messages.clear();
            bool loaded = true;
            if (screen == 0) {
                loaded = ExportDialog(empty.db()).load();
            } else if (screen == 1) {
                loaded = ImportDialog(empty.db()).load();
            } else {
                loaded = ResultPageDialog(empty.db()).load();
            }
            EXPECT_FALSE(loaded) << screen;
            ASSERT_EQ(messages.requests().size(), 1u);
            EXPECT_TRUE(messages.requests()[0].dialog);
            EXPECT_EQ(messages.lastText(), "No Races in the database");
        }
    }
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
    exchange::exportRace(db(), race, folder.path(), "password");
    std::ofstream(folder / "notes.txt") << "not a race file";
    TempDatabase federation;
    addSettings(federation.db(), "9999");
    addRace(federation.db(), {.racepoint = addRacepoint(federation.db())});

    ImportDialog dialog(federation.db());
    ASSERT_TRUE(dialog.load());
    EXPECT_EQ(dialog.windowTitle(), "Import Race Data");
    EXPECT_EQ(child<QLineEdit>(dialog, "passwordBox")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(child<QPushButton>(dialog, "addPigeonsButton")->toolTip(), "Add Pigeons to List");
    chooseFolder(dialog, folder.path());
    auto* files = child<QListWidget>(dialog, "fileList");
    ASSERT_EQ(files->count(), 1);
    EXPECT_EQ(files->item(0)->text(), "12341506.rdt");

    // Nothing chosen: nothing is read or written.
    click(dialog, "addPigeonsButton");
    EXPECT_TRUE(messages.requests().empty());
    EXPECT_EQ(countOf(federation.db(), "Clocks"), 0);

    files->setCurrentRow(0);
    EXPECT_EQ(child<QLabel>(dialog, "headerLabel")->text(), "Orleans  (150624)   1234");

    QTest::keyClicks(child<QLineEdit>(dialog, "passwordBox"), "password1");
    click(dialog, "addPigeonsButton");
    EXPECT_EQ(messages.lastText(), "No valid paswoord in the file from Orleans  (150624)   1234");
    EXPECT_EQ(countOf(federation.db(), "Clocks"), 0);

    child<QLineEdit>(dialog, "passwordBox")->setText("password");
    click(dialog, "addPigeonsButton");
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

    click(dialog, "saveButton");
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.requests()[0].title, "Internet Generator");
    EXPECT_EQ(messages.requests()[0].text, "No Filename entered !");

    chooseFolder(dialog, folder.path());
    QTest::keyClicks(child<QLineEdit>(dialog, "fileNameBox"), "result");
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
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

namespace {
// Notes, for every message, whether the screen had left its busy state before it.
class IdleCheckingMessenger : public ScriptedMessenger {
public:
    explicit IdleCheckingMessenger(QWidget& dialog, const char* exitButton)
        : dialog_(dialog), exitButton_(exitButton) {}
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
    chooseFolder(dialog, folder.path());
    IdleCheckingMessenger checking(dialog, "cancelButton");
    QTest::keyClicks(child<QLineEdit>(dialog, "passwordBox"), "short");
    click(dialog, "saveButton"); // refused
    QTest::keyClicks(child<QLineEdit>(dialog, "passwordBox"), "-enough");
    click(dialog, "saveButton"); // written
    EXPECT_EQ(checking.idle, (std::vector<bool>{true, true}));
}

TEST_F(ExchangeDialogs, FolderTreesOpenAtTheFolderUsedLastInSight) {
    const auto stick = folder.path() / "stick" / "season 2025" / "races";
    std::filesystem::create_directories(stick);
    const QString chosen = QString::fromStdString(stick.string());
    {
        ExportDialog dialog(db());
        ASSERT_TRUE(dialog.load());
        chooseFolder(dialog, stick);
    }
    const std::pair<const char*, std::function<std::unique_ptr<QDialog>()>> screens[] = {
        {"export", [&] { return std::make_unique<ExportDialog>(db()); }},
        {"import", [&] { return std::make_unique<ImportDialog>(db()); }},
        {"html", [&] { return std::make_unique<ResultPageDialog>(db()); }},
    };
    for (const auto& [name, open] : screens) {
        SCOPED_TRACE(name);
        auto dialog = open();
        dialog->show();
        auto* tree = child<FolderList>(*dialog, "folderList");
        ASSERT_NE(tree, nullptr);
        EXPECT_EQ(tree->folder(), chosen);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return tree->viewport()->rect().contains(tree->visualRect(tree->currentIndex()));
            },
            5000))
            << "the chosen folder is out of sight";
    }

    // A folder that is gone no longer counts: the home folder again.
    std::filesystem::remove_all(folder.path() / "stick");
    ExportDialog dialog(db());
    EXPECT_EQ(child<FolderList>(dialog, "folderList")->folder(), QDir::homePath());
}

TEST_F(ExchangeDialogs, FolderAndFileNamesAreShownAsTheyAre) {
    const auto marked = folder / "<i>it";
    std::filesystem::create_directory(marked);
    ExportDialog exportDialog(db());
    ASSERT_TRUE(exportDialog.load());
    chooseFolder(exportDialog, marked);
    const auto* folderLabel = child<QLabel>(exportDialog, "folderPathLabel");
    EXPECT_TRUE(folderLabel->text().contains("<i>it"));
    for (const char* name : {"folderPathLabel", "fileNameLabel"}) {
        EXPECT_EQ(child<QLabel>(exportDialog, name)->textFormat(), Qt::PlainText) << name;
    }
}

// A name the file cannot hold is shown with what it becomes; nothing is written unless
// the operator goes on.
TEST_F(ExchangeDialogs, ExportAsksBeforeWritingWhatTheFileCannotHold) {
    db().execute("UPDATE Fancier SET name = 'Łukasz Żółw'");
    const auto file = folder / "12341506.rdt";
    for (const auto answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        messages.clear();
        messages.queue(answer);
        ExportDialog dialog(db());
        ASSERT_TRUE(dialog.load());
        chooseFolder(dialog, folder.path());
        child<QLineEdit>(dialog, "passwordBox")->setText("password");
        click(dialog, "saveButton");
        ASSERT_FALSE(messages.requests().empty());
        const auto& question = messages.requests()[0];
        EXPECT_EQ(question.buttons, MessageButtons::YesNo);
        EXPECT_TRUE(question.text.contains("Name: Łukasz Żółw -> ?ukasz ?ó?w"))
            << question.text.toStdString();
        EXPECT_EQ(std::filesystem::exists(file), answer == MessageAnswer::Yes);
    }
    // A refused password is said first, without the question.
    messages.clear();
    ExportDialog dialog(db());
    ASSERT_TRUE(dialog.load());
    child<QLineEdit>(dialog, "passwordBox")->setText("short");
    click(dialog, "saveButton");
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.lastText(), "No password or not enough caracters entered");
}
