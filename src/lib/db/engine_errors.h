#pragma once

#include <exception>
#include <filesystem>
#include <string>

namespace zephra {

// What a failure of the database engine means to the operator, in words that name the
// database file and say what to do: "attempt to write a readonly database" becomes "The
// database /a/zephra.mdb cannot be changed: the file or its folder is read-only …".
// Any other failure keeps its own message.
std::string failureMessage(const std::exception& failure, const std::filesystem::path& database);

} // namespace zephra
