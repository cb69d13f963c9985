#include "gui/shell/scripted_messenger.h"

namespace zephra::gui {

ScriptedMessenger::ScriptedMessenger() {
    setMessenger(this);
}

ScriptedMessenger::~ScriptedMessenger() {
    if (&messenger() == this) {
        setMessenger(nullptr);
    }
}

MessageAnswer ScriptedMessenger::ask(QWidget*, const MessageRequest& request) {
    requests_.push_back(request);
    if (!answers_.empty()) {
        const auto answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    return request.defaultAnswer;
}

} // namespace zephra::gui
