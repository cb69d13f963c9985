#pragma once

#include <stdexcept>

namespace zephra {

// The database file cannot be used: not a database, locked, damaged or incomplete.
// The message names the file and the engine's own error.
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace zephra
