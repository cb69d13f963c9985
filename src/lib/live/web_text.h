#pragma once

// Texts made safe for the server's event streams and URLs. Pages and JSON documents
// escape their texts through lib/core/escape.h.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zephra::live {

// One event of an event stream: its id line when it has one (the browser sends it back as
// Last-Event-ID when it connects again), the name line, one data line per line of the
// data (a bare CR or LF can never end the event early), and the blank line that ends it.
std::string streamEvent(std::string_view name, std::string_view data,
                        std::optional<uint64_t> id = std::nullopt);

// A weak entity tag for a text that does not carry its own version: its checksum and
// length, as W/"<crc32>-<length>" in hexadecimal.
std::string textTag(std::string_view text);

// A text for a URL's query: letters, digits and -._~ stay, everything else %XX.
std::string queryValue(std::string_view text);

} // namespace zephra::live
