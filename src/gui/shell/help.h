#pragma once

#include "lib/core/language.h"

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

class QWidget;

namespace zephra::gui {

// The manual's page about a screen or dialog, by its object name ("clockingScreen" →
// "clocking"); the race night, the manual's first page, for any other.
QString manualPageOf(const QString& screenName);

// The name of the widget or the nearest of the windows and screens it lies in that has a
// page of its own in the manual (a dialog, or the screen that opened it); empty when none has.
QString screenWithPage(const QWidget* widget);

// Where the manual is: $ZEPHRA_MANUAL when set, else the one built beside the program
// (../docs/manual/html from its folder), else the installed one
// (../share/doc/zephra/manual); the first that holds a manual, empty when none does.
QString manualFolder();

// The page in the operator's language, in English when that language has none, the first
// page (index) when neither has it; an empty URL when the folder holds no manual.
QUrl manualPage(const QString& folder, const QString& page, Language language);

// F1: opens the manual at the page of the screen in use, in the desktop's browser; tells
// the operator when no manual is installed.
void openManual(QWidget* parent, const QString& screenName);

// What opens a page of the manual: the desktop's browser unless a test installed another.
// Returns the one installed before; an empty function restores the browser.
using PageOpener = std::function<bool(const QUrl& page)>;
PageOpener setPageOpener(PageOpener opener);

// The keyboard shortcuts, each "keys<TAB>what they do": the window's menus, then the keys
// every screen knows.
QStringList keyboardShortcuts(const QWidget* window);

// Help → Keyboard shortcuts: the list in a dialog.
void showKeyboardShortcuts(QWidget* window);

} // namespace zephra::gui
