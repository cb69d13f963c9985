#pragma once

// A Jet field's value as the database keeps it: its kind in the database, its text where
// the database has no kind of its own for it, and how it is bound into a statement.

#include <SQLiteCpp/Statement.h>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace zephra::jet {

using Value = std::variant<std::monostate, int64_t, double, std::string, std::vector<uint8_t>>;

// Currency: eight bytes, a count of ten-thousandths, as text with four decimals.
std::string currencyText(const unsigned char* bytes);

// Date/Time: days since 30 December 1899, as text "YYYY-MM-DDTHH:MM:SS".
std::string dateTimeText(double days);

// The bytes a field of this kind (an mdbtools column type) takes in a row at least.
int fixedSize(int type);

// The declared type of a field this program's schema does not have.
std::string sqlTypeOf(int type);

void bindValue(SQLite::Statement& st, int index, const Value& value);

// The value as the operator reads it in a message.
std::string valueText(const Value& value);

} // namespace zephra::jet
