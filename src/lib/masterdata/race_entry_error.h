#pragma once

#include "lib/core/errors.h"

#include <string>

namespace zephra::masterdata {

// The entry fields of the race dialog, in their order on the dialog.
enum class RaceField { BasketingDate = 0, RaceDate, RaceTime, OvernightStart, OvernightEnd };

// A race entry refused: the message, the title of its box and the field to correct.
class RaceEntryError : public UserError {
public:
    RaceEntryError(const std::string& message, const std::string& title, RaceField field)
        : UserError(message, title), field_(field) {}
    RaceField field() const { return field_; }

private:
    RaceField field_;
};

} // namespace zephra::masterdata
