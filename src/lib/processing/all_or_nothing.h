#pragma once

#include "lib/core/errors.h"
#include "lib/core/translation.h"
#include "lib/db/database.h"

#include <type_traits>
#include <utility>

namespace zephra::processing {

// Runs a whole action inside one transaction. When the database refuses any of its
// statements the action is rolled back and reported as a UserError naming it, so
// nothing is left half done. `what` is named for translation in the "Processing" context.
template <class Action> auto allOrNothing(Database& db, const char* what, Action&& action) {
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
        throw UserError(translate("Processing", "%1 failed and nothing was changed.\n%2")
                            .arg(translate("Processing", what).str(), e.what()));
    }
}

} // namespace zephra::processing
