#pragma once

#include "gui/shell/messages.h"

#include <QDialog>

namespace zephra::gui {

// The shared message dialog: the icon of what it says (an error, a warning or a note),
// the message text, a hint below it when there is one, and one "OK" button.
class MessageDialog : public QDialog {
    Q_OBJECT
public:
    explicit MessageDialog(const QString& text, QWidget* parent = nullptr, const QString& hint = {},
                           MessageIcon kind = MessageIcon::Exclamation);
};

} // namespace zephra::gui
