#pragma once

#include <QString>
#include <exception>
#include <filesystem>
#include <vector>

class QMessageBox;
class QWidget;

namespace zephra::gui {

enum class MessageIcon { None, Information, Exclamation, Critical, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

// One message box or question, as the operator sees it. `dialog` marks the shared
// message dialog (a text and "OK") rather than a titled message box.
// A text the library names for translation in `context` (ZEPHRA_TRANSLATE_NOOP), in the
// operator's language.
QString libraryText(const char* context, const char* text);

struct MessageRequest {
    QString title;
    QString text;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    MessageAnswer defaultAnswer = MessageAnswer::Ok;
    bool dialog = false;
    // A line beside the message saying where to go next (none when empty); the
    // message itself stays as it is.
    QString hint{};
    // Captions for the Yes and No buttons of a question whose answers are not yes and no
    // ("Add as new", "Save over"); empty keeps "Yes" and "No". Tests still answer Yes/No.
    QString yesCaption{};
    QString noCaption{};
};

// Every message and question of the program passes through here, so tests can
// answer them without a modal window.
class Messenger {
public:
    virtual ~Messenger() = default;
    virtual MessageAnswer ask(QWidget* parent, const MessageRequest& request) = 0;
};

// Sets up a message box for a request: title, text, icon, buttons and the default
// answer. The text is shown as it stands, never read as markup, since messages quote
// names as they were typed or read.
void fillMessageBox(QMessageBox& box, const MessageRequest& request);

// The words for a failure that is not a refusal: a failure of the database engine is told
// naming the open database and what to do, any other by its own message.
QString failureText(const std::exception& failure);
// The database failureText names; set once it is open.
void setDatabaseForMessages(const std::filesystem::path& database);

// The messenger in use: real dialogs unless a test installed another.
Messenger& messenger();
// Installs a messenger (nullptr restores the real dialogs); the caller keeps ownership.
void setMessenger(Messenger* replacement);

// The shared message dialog: shows text with an "OK" button, and the hint below it, with
// the icon of what it says: a warning unless told (an error is Critical, a note of what
// was done Information).
void showMessage(QWidget* parent, const QString& text, const QString& hint = {},
                 MessageIcon icon = MessageIcon::Exclamation);
// A titled message box with an "OK" button.
void showMessageBox(QWidget* parent, const QString& title, const QString& text,
                    MessageIcon icon = MessageIcon::Exclamation);
// A Yes/No question with "No" as the default; true when the answer is Yes.
bool askYesNo(QWidget* parent, const QString& title, const QString& text,
              MessageIcon icon = MessageIcon::Question);

} // namespace zephra::gui
