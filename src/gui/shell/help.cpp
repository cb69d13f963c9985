#include "gui/shell/help.h"

#include "gui/i18n/language_setting.h"
#include "gui/shell/messages.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cstdlib>

namespace zephra::gui {

namespace {

PageOpener pageOpener;

// The menu's caption without its Alt+letter and the dots of a dialog.
QString plainCaption(QString text) {
    text.remove(QRegularExpression("&(?!&)"));
    text.replace("&&", "&");
    if (text.endsWith(QChar(0x2026))) {
        text.chop(1);
    }
    return text;
}

} // namespace

QString manualPageOf(const QString& screenName) {
    static const std::pair<const char*, const char*> pages[] = {
        {"clockingScreen", "clocking"},
        {"editClockingDialog", "clocking"},
        {"clockReadoutScreen", "readout"},
        {"fancierScreen", "fanciers"},
        {"racepointScreen", "racepoints"},
        {"distanceScreen", "distances"},
        {"raceListScreen", "races"},
        {"raceDialog", "races"},
        {"toolsScreen", "tools"},
        {"settingsDialog", "settings"},
        {"exportDialog", "files"},
        {"importDialog", "files"},
        {"resultPageDialog", "files"},
        {"liveResultsDialog", "files"},
        {"publishDialog", "files"},
        {"racepointDialog", "racepoints"},
        {"missingDistanceDialog", "distances"},
        {"overnightDialog", "tools"},
        {"snapshotDialog", "tools"},
        {"pigeonCountDialog", "tools"},
    };
    for (const auto& [screen, page] : pages) {
        if (screenName == QLatin1String(screen)) {
            return page;
        }
    }
    return "index";
}

QString screenWithPage(const QWidget* widget) {
    for (; widget != nullptr; widget = widget->parentWidget()) {
        if (manualPageOf(widget->objectName()) != QLatin1String("index")) {
            return widget->objectName();
        }
    }
    return {};
}

QString manualFolder() {
    QStringList candidates;
    if (const char* given = std::getenv("ZEPHRA_MANUAL"); given != nullptr && *given != '\0') {
        candidates << QString::fromLocal8Bit(given);
    }
    const QDir program(QCoreApplication::applicationDirPath());
    candidates << program.filePath("../docs/manual/html")
               << program.filePath("../share/doc/zephra/manual");
    for (const QString& folder : candidates) {
        if (QFileInfo::exists(QDir(folder).filePath("en/index.html"))) {
            return QDir(folder).absolutePath();
        }
    }
    return {};
}

QUrl manualPage(const QString& folder, const QString& page, Language language) {
    if (folder.isEmpty()) {
        return {};
    }
    const auto code = languageCode(language);
    const QString own = QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
    // The page before the language: the page in English rather than the first page in
    // the operator's language.
    for (const QString& name : {page, QStringLiteral("index")}) {
        for (const QString& tongue : {own, QStringLiteral("en")}) {
            const QString file = QDir(folder).filePath(tongue + "/" + name + ".html");
            if (QFileInfo::exists(file)) {
                return QUrl::fromLocalFile(file);
            }
        }
    }
    return {};
}

void openManual(QWidget* parent, const QString& screenName) {
    const QUrl page = manualPage(manualFolder(), manualPageOf(screenName), i18n::windowLanguage());
    const bool opened =
        !page.isEmpty() && (pageOpener ? pageOpener(page) : QDesktopServices::openUrl(page));
    if (!opened) {
        showMessage(parent, QCoreApplication::translate(
                                "zephra::gui::Help",
                                "The manual is not installed: it comes with the package "
                                "zephra, in /usr/share/doc/zephra/manual."));
    }
}

PageOpener setPageOpener(PageOpener opener) {
    std::swap(pageOpener, opener);
    return opener;
}

QStringList keyboardShortcuts(const QWidget* window) {
    QStringList lines;
    if (const auto* main = qobject_cast<const QMainWindow*>(window)) {
        for (const QAction* menuAction : main->menuBar()->actions()) {
            const QMenu* menu = menuAction->menu();
            if (menu == nullptr) {
                continue;
            }
            for (const QAction* action : menu->actions()) {
                if (!action->shortcut().isEmpty()) {
                    lines << action->shortcut().toString(QKeySequence::NativeText) + '\t' +
                                 plainCaption(menuAction->text()) + " → " +
                                 plainCaption(action->text());
                }
            }
        }
    }
    lines << QCoreApplication::translate("zephra::gui::Help", "Alt+underlined letter") + '\t' +
                 QCoreApplication::translate("zephra::gui::Help",
                                             "Go to the field or press the button of that letter")
          << QCoreApplication::translate("zephra::gui::Help", "Tab, Shift+Tab") + '\t' +
                 QCoreApplication::translate("zephra::gui::Help", "Next field, previous field")
          << QCoreApplication::translate("zephra::gui::Help", "Enter") + '\t' +
                 QCoreApplication::translate("zephra::gui::Help",
                                             "Save the fancier, add the pigeon, open the row")
          << QCoreApplication::translate("zephra::gui::Help", "Escape") + '\t' +
                 QCoreApplication::translate(
                     "zephra::gui::Help",
                     "Empty the search box; in a form, put back what is stored")
          << QCoreApplication::translate("zephra::gui::Help", "Down") + '\t' +
                 QCoreApplication::translate("zephra::gui::Help",
                                             "From a search box to the rows it found");
    return lines;
}

void showKeyboardShortcuts(QWidget* window) {
    QDialog dialog(window);
    dialog.setObjectName("keyboardShortcutsDialog");
    dialog.setWindowTitle(QCoreApplication::translate("zephra::gui::Help", "Keyboard shortcuts"));
    const QStringList lines = keyboardShortcuts(window);
    auto* table = new QTableWidget(static_cast<int>(lines.size()), 2, &dialog);
    table->setObjectName("shortcutTable");
    table->setAccessibleName(
        QCoreApplication::translate("zephra::gui::Help", "Keyboard shortcuts"));
    table->setHorizontalHeaderLabels(
        {QCoreApplication::translate("zephra::gui::Help", "Keys"),
         QCoreApplication::translate("zephra::gui::Help", "What they do")});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    for (int row = 0; row < lines.size(); ++row) {
        const QStringList parts = lines[row].split('\t');
        for (int column = 0; column < 2; ++column) {
            table->setItem(row, column, new QTableWidgetItem(parts.value(column)));
        }
    }
    table->resizeColumnToContents(0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(table);
    layout->addWidget(buttons);
    dialog.resize(640, 420);
    dialog.exec();
}

} // namespace zephra::gui
