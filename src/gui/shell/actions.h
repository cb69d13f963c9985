#pragma once

#include <QString>
#include <exception>
#include <functional>

class QProgressBar;
class QWidget;

namespace zephra::gui {

// What the operator sees while an action runs: nothing, or the hourglass pointer.
enum class Waiting { No, Cursor };

// How far a long action has come, in percent.
using Progress = std::function<void(int percent)>;

// Runs an action of a screen; what it refused or failed with is told in message boxes
// under `title` (showFailure). True when the action ran through.
bool runAction(QWidget* parent, const QString& title, const std::function<void()>& action,
               Waiting waiting = Waiting::No);

// Runs an action of a screen; what it refused or failed with is told in the message
// dialog (showFailure), once the hourglass is gone. True when the action ran through.
bool runAction(QWidget* parent, const std::function<void()>& action, Waiting waiting = Waiting::No);

// Runs a long action with the hourglass and the progress bar, from 0, shown for its
// length, and `exit` (when there is one) disabled meanwhile. What it refused or failed
// with is told in the message dialog once the screen is idle again. True when the
// action ran through.
bool runWithProgress(QWidget* parent, QProgressBar* bar,
                     const std::function<void(const Progress&)>& action, QWidget* exit = nullptr);

// Runs an action and keeps what it refused or failed with, to be told once the screen
// has shown its outcome (showFailure); nothing when it ran through.
std::exception_ptr attempt(const std::function<void()>& action, Waiting waiting = Waiting::No);

} // namespace zephra::gui
