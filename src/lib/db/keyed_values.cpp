#include "lib/db/keyed_values.h"

#include "lib/db/database.h"

#include <algorithm>
#include <fmt/format.h>
#include <sqlite3.h>
#include <stdexcept>

namespace zephra {

namespace {

constexpr const char* valueFunction = "keyed_value";
constexpr const char* rowFunction = "keyed_row";

void keyedValue(sqlite3_context* context, int, sqlite3_value** arguments) {
    auto* update = static_cast<KeyedValues*>(sqlite3_user_data(context));
    const auto row = update->find(sqlite3_value_int64(arguments[0]));
    const int column = sqlite3_value_int(arguments[1]);
    if (row < 0 || column < 0 || column >= update->columns()) {
        sqlite3_result_null(context);
        return;
    }
    const auto& value = update->value(static_cast<std::size_t>(row), column);
    if (const auto* whole = std::get_if<int64_t>(&value)) {
        sqlite3_result_int64(context, *whole);
    } else if (const auto* number = std::get_if<double>(&value)) {
        sqlite3_result_double(context, *number);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        // The values outlive the statement: the engine copies the text into the row.
        sqlite3_result_text(context, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
    } else {
        sqlite3_result_null(context);
    }
}

void keyedRow(sqlite3_context* context, int, sqlite3_value** arguments) {
    auto* update = static_cast<KeyedValues*>(sqlite3_user_data(context));
    sqlite3_result_int(context, update->find(sqlite3_value_int64(arguments[0])) >= 0 ? 1 : 0);
}

// The two functions on the connection for as long as the object lives. Direct-only:
// no view or trigger of a database file can call them.
class Functions {
public:
    Functions(sqlite3* db, KeyedValues* update) : db_(db) {
        const int flags = SQLITE_UTF8 | SQLITE_DIRECTONLY;
        if (sqlite3_create_function_v2(db_, valueFunction, 2, flags, update, keyedValue, nullptr,
                                       nullptr, nullptr) != SQLITE_OK ||
            sqlite3_create_function_v2(db_, rowFunction, 1, flags, update, keyedRow, nullptr,
                                       nullptr, nullptr) != SQLITE_OK) {
            const SQLite::Exception error(db_, sqlite3_errcode(db_));
            remove();
            throw error;
        }
    }
    ~Functions() { remove(); }
    Functions(const Functions&) = delete;
    Functions& operator=(const Functions&) = delete;

private:
    void remove() {
        sqlite3_create_function_v2(db_, valueFunction, 2, SQLITE_UTF8, nullptr, nullptr, nullptr,
                                   nullptr, nullptr);
        sqlite3_create_function_v2(db_, rowFunction, 1, SQLITE_UTF8, nullptr, nullptr, nullptr,
                                   nullptr, nullptr);
    }
    sqlite3* db_;
};

} // namespace

void KeyedValues::addRow(int64_t key) {
    if (!keys_.empty() && key <= keys_.back()) {
        throw std::logic_error("KeyedValues: keys must come in ascending order");
    }
    keys_.push_back(key);
    values_.resize(keys_.size() * static_cast<std::size_t>(columns_));
}

void KeyedValues::set(int column, Value value) {
    values_[(keys_.size() - 1) * static_cast<std::size_t>(columns_) +
            static_cast<std::size_t>(column)] = std::move(value);
}

std::ptrdiff_t KeyedValues::find(int64_t key) {
    for (std::size_t at : {last_, last_ + 1}) {
        if (at < keys_.size() && keys_[at] == key) {
            last_ = at;
            return static_cast<std::ptrdiff_t>(at);
        }
    }
    const auto at = std::lower_bound(keys_.begin(), keys_.end(), key);
    if (at == keys_.end() || *at != key) {
        return -1;
    }
    last_ = static_cast<std::size_t>(at - keys_.begin());
    return static_cast<std::ptrdiff_t>(last_);
}

int KeyedValues::run(Database& db, std::string_view sql, const std::vector<Value>& parameters) {
    Functions functions(db.sql().getHandle(), this);
    last_ = 0;
    auto st = db.prepare(sql);
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const int index = static_cast<int>(i) + 1;
        const auto& value = parameters[i];
        if (const auto* whole = std::get_if<int64_t>(&value)) {
            st.bind(index, *whole);
        } else if (const auto* number = std::get_if<double>(&value)) {
            st.bind(index, *number);
        } else if (const auto* text = std::get_if<std::string>(&value)) {
            st.bind(index, *text);
        } else {
            st.bind(index);
        }
    }
    return st.exec();
}

int KeyedValues::insert(Database& db, std::string_view insert) {
    if (keys_.empty()) {
        return 0;
    }
    if (keys_.front() != 0 || keys_.back() != static_cast<int64_t>(keys_.size()) - 1) {
        throw std::logic_error("KeyedValues::insert: keys must be 0, 1, 2, ...");
    }
    // The keys counted out by the statement itself, each giving one row.
    std::string sql(insert);
    sql += " WITH RECURSIVE keyed(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM keyed WHERE k + 1 "
           "< ?1) SELECT ";
    for (int c = 0; c < columns_; ++c) {
        sql += fmt::format("{}keyed_value(k, {})", c == 0 ? "" : ", ", c);
    }
    sql += " FROM keyed";
    return run(db, sql, {static_cast<int64_t>(keys_.size())});
}

} // namespace zephra
