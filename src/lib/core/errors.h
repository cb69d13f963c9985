#pragma once

#include <stdexcept>
#include <string>

namespace zephra {

// A refusal to be shown to the operator as it stands: the system's own message,
// optionally with the title of the message box that carries it.
class UserError : public std::runtime_error {
public:
    explicit UserError(const std::string& message, std::string title = {})
        : std::runtime_error(message), title_(std::move(title)) {}

    const std::string& title() const { return title_; }

private:
    std::string title_;
};

} // namespace zephra
