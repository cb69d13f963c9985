#pragma once

// Declares the database connection for the headers that only pass it by reference, as
// <iosfwd> does for the streams: their users include lib/db/database.h where they call it.
namespace zephra {
class Database;
}
