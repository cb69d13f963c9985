#include "gui/shell/failure.h"

#include "gui/shell/messages.h"
#include "lib/core/errors.h"

namespace zephra::gui {

namespace {

void showRefusalBox(QWidget* parent, const QString& title, const UserError& refusal,
                    RefusalButtons buttons) {
    messenger().ask(
        parent,
        {title, QString::fromStdString(refusal.what()), MessageIcon::Exclamation,
         buttons == RefusalButtons::OkCancel ? MessageButtons::OkCancel : MessageButtons::Ok,
         MessageAnswer::Ok, false});
}

} // namespace

void showFailure(QWidget* parent, const QString& title, const std::exception& failure,
                 RefusalButtons buttons) {
    if (const auto* refusal = dynamic_cast<const UserError*>(&failure)) {
        showRefusalBox(parent,
                       refusal->title().empty() ? title : QString::fromStdString(refusal->title()),
                       *refusal, buttons);
        return;
    }
    showMessageBox(parent, title, failureText(failure), MessageIcon::Critical);
}

void showFailure(QWidget* parent, const std::exception& failure) {
    const auto* refusal = dynamic_cast<const UserError*>(&failure);
    if (refusal != nullptr && !refusal->title().empty()) {
        showRefusalBox(parent, QString::fromStdString(refusal->title()), *refusal,
                       RefusalButtons::OkCancel);
        return;
    }
    // A refusal warns; anything else is an error.
    if (refusal != nullptr) {
        showMessage(parent, QString::fromStdString(refusal->what()));
    } else {
        showMessage(parent, failureText(failure), {}, MessageIcon::Critical);
    }
}

void showFailure(QWidget* parent, const QString& title, const std::exception_ptr& failure,
                 RefusalButtons buttons) {
    if (!failure) {
        return;
    }
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        showFailure(parent, title, e, buttons);
    }
}

void showFailure(QWidget* parent, const std::exception_ptr& failure) {
    if (!failure) {
        return;
    }
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        showFailure(parent, e);
    }
}

bool isRefusal(const std::exception_ptr& failure) {
    if (!failure) {
        return false;
    }
    try {
        std::rethrow_exception(failure);
    } catch (const UserError&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace zephra::gui
