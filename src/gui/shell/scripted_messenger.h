#pragma once

#include "gui/shell/messages.h"

#include <deque>
#include <vector>

namespace zephra::gui {

// Answers from a script, for tests: records every request and gives the queued
// answers in turn, then the request's default answer.
class ScriptedMessenger : public Messenger {
public:
    ScriptedMessenger();
    ~ScriptedMessenger() override;

    void queue(MessageAnswer answer) { answers_.push_back(answer); }
    const std::vector<MessageRequest>& requests() const { return requests_; }
    QString lastText() const { return requests_.empty() ? QString() : requests_.back().text; }
    void clear() {
        requests_.clear();
        answers_.clear();
    }

    MessageAnswer ask(QWidget* parent, const MessageRequest& request) override;

private:
    std::vector<MessageRequest> requests_;
    std::deque<MessageAnswer> answers_;
};

} // namespace zephra::gui
