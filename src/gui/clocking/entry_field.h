#pragma once

#include "gui/widgets/masked_line_edit.h"

namespace zephra::gui {

// How a field of the clocking screens takes the focus.
enum class OnFocus {
    SelectAll,  // the whole text is selected, so typing replaces it
    CaretAtEnd, // the caret goes after the last character, so typing goes on
};

// A text field of the clocking screens: its name, mask code and length, Enter moving
// on to the next field, and its behaviour when it takes the focus.
MaskedLineEdit* makeEntryField(QWidget* parent, const QString& name, const QString& maskCode,
                               int maxLength, OnFocus onFocus = OnFocus::SelectAll);

} // namespace zephra::gui
