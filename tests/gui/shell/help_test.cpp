// F1 and Help → Keyboard shortcuts.
#include "gui/shell/help.h"
#include "gui/shell/main_window.h"
#include "gui/shell/scripted_messenger.h"
#include "lib/masterdata/settings_row.h"
#include "support/test_database.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace zephra;
using namespace zephra::gui;

namespace {

// A manual of a few pages: English whole, Dutch with its first page and the clocking page.
class ManualFolder {
public:
    ManualFolder() {
        for (const char* page :
             {"en/index", "en/clocking", "en/tools", "en/settings", "nl/index", "nl/clocking"}) {
            const QString file = path() + "/" + page + ".html";
            QDir().mkpath(QFileInfo(file).absolutePath());
            QFile out(file);
            EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        }
    }
    QString path() const { return QString::fromStdString(folder_.path().string()); }

private:
    test::TempFolder folder_;
};

} // namespace

TEST(Help, ThePageInTheOperatorsLanguageOrInEnglish) {
    ManualFolder manual;
    struct Case {
        Language language;
        const char* screen;
        const char* expected; // relative to the manual; empty: none
    };
    const Case cases[] = {
        {Language::Dutch, "clockingScreen", "nl/clocking.html"},
        {Language::Dutch, "toolsScreen", "en/tools.html"},
        {Language::German, "clockingScreen", "en/clocking.html"},
        {Language::Dutch, "startScreen", "nl/index.html"},
        {Language::French, "fancierScreen", "en/index.html"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        const QUrl page = manualPage(manual.path(), manualPageOf(c.screen), c.language);
        EXPECT_EQ(page, QUrl::fromLocalFile(manual.path() + "/" + c.expected));
    }
    EXPECT_TRUE(manualPage({}, "clocking", Language::English).isEmpty());
}

// F1 on the clocking screen opens the clocking page; Help lists F1 among the shortcuts.
TEST(Help, F1OpensThePageOfTheScreenInUse) {
    ManualFolder manual;
    test::TempFolder settingsFolder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(settingsFolder.path().string()));
    ASSERT_EQ(setenv("ZEPHRA_MANUAL", manual.path().toLocal8Bit().constData(), 1), 0);
    QList<QUrl> opened;
    const auto before = setPageOpener([&](const QUrl& page) {
        opened << page;
        return true;
    });
    test::TempDatabase t;
    masterdata::saveSettings(t.db(), {"a", "b", "25", "1234", "5678", "1"});
    t.db().execute("INSERT INTO Races (flight, racedate, racetime) VALUES ('Orleans', "
                   "'120625', '0700')");
    ScriptedMessenger messages;
    MainWindow window(t.db());
    window.findChild<QAction*>("clockingAction")->trigger();
    auto* manualAction = window.findChild<QAction*>("manualAction");
    ASSERT_NE(manualAction, nullptr);
    EXPECT_EQ(manualAction->shortcut(), QKeySequence(QKeySequence::HelpContents));
    manualAction->trigger();
    setPageOpener(before);
    unsetenv("ZEPHRA_MANUAL");
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(manual.path() + "/en/clocking.html"));
    EXPECT_TRUE(messages.requests().empty());

    const QStringList shortcuts = keyboardShortcuts(&window);
    EXPECT_TRUE(shortcuts.contains("F1\tHelp → Manual")) << shortcuts.join('\n').toStdString();
    EXPECT_TRUE(
        shortcuts.contains(QKeySequence(QKeySequence::Open).toString(QKeySequence::NativeText) +
                           "\tFile → Open database"));
}

// F1 in a modal dialog, where the menu's shortcut does not reach: the dialog's own page, or
// the page of the screen it was opened from when the dialog has none.
TEST(Help, F1InADialogOpensItsPage) {
    ManualFolder manual;
    test::TempFolder settingsFolder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(settingsFolder.path().string()));
    ASSERT_EQ(setenv("ZEPHRA_MANUAL", manual.path().toLocal8Bit().constData(), 1), 0);
    QList<QUrl> opened;
    const auto before = setPageOpener([&](const QUrl& page) {
        opened << page;
        return true;
    });
    test::TempDatabase t;
    masterdata::saveSettings(t.db(), {"a", "b", "25", "1234", "5678", "1"});
    ScriptedMessenger messages;
    MainWindow window(t.db());
    window.show();
    window.findChild<QAction*>("toolsAction")->trigger();

    // Presses F1 where the keyboard is in the dialog that is open, then closes it.
    QString dialogName;
    const auto pressF1InDialog = [&] {
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            dialogName = dialog->objectName();
            QWidget* target = dialog->focusWidget() != nullptr ? dialog->focusWidget() : dialog;
            QTest::keyClick(target, Qt::Key_F1);
            dialog->close();
        });
    };
    pressF1InDialog();
    window.findChild<QAction*>("settingsAction")->trigger();
    EXPECT_EQ(dialogName, "settingsDialog");

    // A dialog without a page of its own, opened over the Tools screen.
    pressF1InDialog();
    QDialog plain(window.findChild<QWidget*>("toolsScreen"));
    plain.setObjectName("someQuestion");
    plain.exec();

    setPageOpener(before);
    unsetenv("ZEPHRA_MANUAL");
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(manual.path() + "/en/settings.html"));
    EXPECT_EQ(opened[1], QUrl::fromLocalFile(manual.path() + "/en/tools.html"));
}
