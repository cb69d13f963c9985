#pragma once

#include "lib/core/errors.h"
#include "lib/db/database.h"

#include <fmt/format.h>
#include <string_view>
#include <type_traits>
#include <utility>

namespace zephra::processing {

// Runs a whole action inside one transaction. When the database refuses any of its
// statements the action is rolled back and reported as a UserError naming it, so
// nothing is left half done.
template <class Action> auto allOrNothing(Database& db, std::string_view what, Action&& action) {
    try {
        Transaction tx(db.sql());
        if constexpr (std::is_void_v<decltype(action())>) {
            action();
            tx.commit();
        } else {
            auto result = action();
            tx.commit();
            return result;
        }
    } catch (const SQLite::Exception& e) {
        throw UserError(fmt::format("{} failed and nothing was changed.\n{}", what, e.what()));
    }
}

} // namespace zephra::processing
