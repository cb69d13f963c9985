#include "gui/shell/status.h"

#include <utility>

namespace zephra::gui {

namespace {

OutcomeListener& listener() {
    static OutcomeListener current;
    return current;
}

} // namespace

void announce(const QString& outcome) {
    if (listener()) {
        listener()(outcome);
    }
}

OutcomeListener setOutcomeListener(OutcomeListener replacement) {
    return std::exchange(listener(), std::move(replacement));
}

} // namespace zephra::gui
