#pragma once

#include <QString>
#include <exception>

class QWidget;

namespace zephra::gui {

// The buttons of the message box that carries a refusal.
enum class RefusalButtons { Ok, OkCancel };

// Tells the operator why an action failed, in message boxes under `title`: a refusal
// (UserError) as a warning under its own title when it has one, with `buttons`; any
// other failure as critical, in the words of failureText.
void showFailure(QWidget* parent, const QString& title, const std::exception& failure,
                 RefusalButtons buttons = RefusalButtons::Ok);

// The same for a failure kept to be told later (nothing when there is none).
void showFailure(QWidget* parent, const QString& title, const std::exception_ptr& failure,
                 RefusalButtons buttons = RefusalButtons::Ok);

// Tells the operator why an action failed, in the message dialog; a refusal with a
// title of its own in an OK/Cancel message box under that title instead.
void showFailure(QWidget* parent, const std::exception& failure);
// The same for a failure kept to be told later (nothing when there is none).
void showFailure(QWidget* parent, const std::exception_ptr& failure);

// True for a refusal (UserError), false for any other failure and for none.
bool isRefusal(const std::exception_ptr& failure);

} // namespace zephra::gui
