#include "lib/jet/jet_values.h"

#include "lib/jet/jet_file.h"

#include <chrono>
#include <cmath>
#include <fmt/format.h>

namespace zephra::jet {

// Currency is a 64-bit count of ten-thousandths; shown with its four decimals.
std::string currencyText(const unsigned char* bytes) {
    uint64_t raw = 0;
    for (int i = 7; i >= 0; --i) {
        raw = (raw << 8) | bytes[i];
    }
    const bool negative = (raw >> 63) != 0;
    const uint64_t magnitude = negative ? ~raw + 1 : raw;
    return fmt::format("{}{}.{:04}", negative ? "-" : "", magnitude / 10000, magnitude % 10000);
}

// Date/Time is a count of days since 30 December 1899; the fraction is the time of day,
// counted forward from midnight even for days before that date.
std::string dateTimeText(double days) {
    using namespace std::chrono;
    if (!std::isfinite(days) || std::fabs(days) > 3.0e6) {
        return fmt::format("{}", days);
    }
    const double whole = std::trunc(days);
    auto seconds = static_cast<long long>(std::llround(std::fabs(days - whole) * 86400.0));
    auto day = sys_days(year{1899} / December / 30) + std::chrono::days(static_cast<int>(whole));
    if (seconds >= 86400) {
        day += std::chrono::days(1);
        seconds -= 86400;
    }
    const year_month_day date(day);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       seconds / 3600, seconds / 60 % 60, seconds % 60);
}

int fixedSize(int type) {
    switch (type) {
    case MDB_BYTE:
        return 1;
    case MDB_INT:
        return 2;
    case MDB_LONGINT:
    case MDB_COMPLEX:
    case MDB_FLOAT:
        return 4;
    case MDB_DOUBLE:
    case MDB_DATETIME:
    case MDB_MONEY:
        return 8;
    case MDB_REPID:
        return 16;
    case MDB_MEMO:
        return MDB_MEMO_OVERHEAD;
    default:
        return 0;
    }
}

// The declared type of a field this program's schema does not have.
std::string sqlTypeOf(int type) {
    switch (type) {
    case MDB_BOOL:
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT:
    case MDB_COMPLEX:
        return "INTEGER";
    case MDB_FLOAT:
    case MDB_DOUBLE:
        return "REAL";
    case MDB_BINARY:
    case MDB_OLE:
        return "BLOB";
    case MDB_TEXT:
    case MDB_MEMO:
        return "TEXT COLLATE NOCASE";
    default:
        // Currency, Date/Time, decimals and replication ids are kept as their exact text.
        return "TEXT";
    }
}

void bindValue(SQLite::Statement& st, int index, const Value& value) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                st.bind(index);
            } else if constexpr (std::is_same_v<T, std::vector<uint8_t>>) {
                st.bind(index, v.data(), static_cast<int>(v.size()));
            } else {
                st.bind(index, v);
            }
        },
        value);
}

std::string valueText(const Value& value) {
    if (const auto* i = std::get_if<int64_t>(&value)) {
        return std::to_string(*i);
    }
    if (const auto* d = std::get_if<double>(&value)) {
        return fmt::format("{}", *d);
    }
    if (const auto* s = std::get_if<std::string>(&value)) {
        return *s;
    }
    return translate("Jet", "(empty)");
}

} // namespace zephra::jet
