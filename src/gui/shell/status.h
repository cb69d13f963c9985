#pragma once

#include <QString>
#include <functional>

namespace zephra::gui {

// Tells the operator how an action ended ("Race 12 processed: 418 results") in the main
// window's status bar, where it stays until the next outcome replaces it. A screen calls
// it once its action has run; a message box, where there is one, is shown as well. Without
// a main window (in tests of a single screen) the outcome goes to the listener a test
// installed, or nowhere.
void announce(const QString& outcome);

// Who receives the outcomes: the main window while it lives, or a test. Returns the one
// that was installed before; an empty function receives nothing.
using OutcomeListener = std::function<void(const QString& outcome)>;
OutcomeListener setOutcomeListener(OutcomeListener listener);

} // namespace zephra::gui
