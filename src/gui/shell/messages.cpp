#include "gui/shell/messages.h"

#include "gui/shell/message_dialog.h"
#include "lib/core/translation.h"
#include "lib/db/engine_errors.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace zephra::gui {

QString libraryText(const char* context, const char* text) {
    return QString::fromStdString(translate(context, text).str());
}

namespace {

QMessageBox::StandardButton toButton(MessageAnswer answer) {
    switch (answer) {
    case MessageAnswer::Ok:
        return QMessageBox::Ok;
    case MessageAnswer::Cancel:
        return QMessageBox::Cancel;
    case MessageAnswer::Yes:
        return QMessageBox::Yes;
    case MessageAnswer::No:
        return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

} // namespace

void fillMessageBox(QMessageBox& box, const MessageRequest& request) {
    box.setTextFormat(Qt::PlainText);
    box.setWindowTitle(request.title);
    box.setText(request.text);
    box.setInformativeText(request.hint);
    if (auto* hint = box.findChild<QLabel*>("qt_msgbox_informativelabel")) {
        hint->setTextFormat(Qt::PlainText);
    }
    switch (request.icon) {
    case MessageIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MessageIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MessageIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case MessageIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case MessageIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    }
    switch (request.buttons) {
    case MessageButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MessageButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case MessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    const auto nameButton = [&box](QMessageBox::StandardButton which, const QString& caption) {
        if (auto* button = box.button(which); button != nullptr && !caption.isEmpty()) {
            button->setText(caption);
        }
    };
    nameButton(QMessageBox::Yes, request.yesCaption);
    nameButton(QMessageBox::No, request.noCaption);
    box.setDefaultButton(toButton(request.defaultAnswer));
}

namespace {

class DialogMessenger : public Messenger {
public:
    MessageAnswer ask(QWidget* parent, const MessageRequest& request) override {
        if (request.dialog) {
            MessageDialog dialog(request.text, parent, request.hint, request.icon);
            dialog.exec();
            return MessageAnswer::Ok;
        }
        QMessageBox box(parent);
        fillMessageBox(box, request);
        switch (box.exec()) {
        case QMessageBox::Yes:
            return MessageAnswer::Yes;
        case QMessageBox::No:
            return MessageAnswer::No;
        case QMessageBox::Cancel:
            return MessageAnswer::Cancel;
        default:
            return MessageAnswer::Ok;
        }
    }
};

DialogMessenger dialogMessenger;
Messenger* installed = nullptr;
std::filesystem::path databaseForMessages;

} // namespace

QString failureText(const std::exception& failure) {
    return QString::fromStdString(failureMessage(failure, databaseForMessages));
}

void setDatabaseForMessages(const std::filesystem::path& database) {
    databaseForMessages = database;
}

Messenger& messenger() {
    return installed != nullptr ? *installed : dialogMessenger;
}

void setMessenger(Messenger* replacement) {
    installed = replacement;
}

void showMessage(QWidget* parent, const QString& text, const QString& hint, MessageIcon icon) {
    MessageRequest request;
    request.text = text;
    request.hint = hint;
    request.icon = icon;
    request.dialog = true;
    messenger().ask(parent, request);
}

void showMessageBox(QWidget* parent, const QString& title, const QString& text, MessageIcon icon) {
    messenger().ask(parent, {title, text, icon, MessageButtons::Ok, MessageAnswer::Ok, false});
}

bool askYesNo(QWidget* parent, const QString& title, const QString& text, MessageIcon icon) {
    return messenger().ask(parent, {title, text, icon, MessageButtons::YesNo, MessageAnswer::No,
                                    false}) == MessageAnswer::Yes;
}

} // namespace zephra::gui
