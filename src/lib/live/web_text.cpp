/*
 * Formats texts for the server's event streams, HTTP entity tags and URL query values; each
 * function works alone on the bytes it is given.
 */
#include "lib/live/web_text.h"

#include <fmt/format.h>
#include <zlib.h>

namespace zephra::live {

std::string textTag(std::string_view text) {
    const auto checksum =
        crc32(0, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size()));
    // The checksum is padded to eight hex digits and the length is left unpadded, so a 300-byte
    // text ends in "-12c".
    return fmt::format("W/\"{:08x}-{:x}\"", checksum, text.size());
}

std::string streamEvent(std::string_view name, std::string_view data, std::optional<uint64_t> id) {
    std::string out = id ? "id: " + std::to_string(*id) + "\nevent: " : std::string("event: ");
    for (char c : name) {
        if (c != '\n' && c != '\r') {
            out += c;
        }
    }
    out += "\ndata: ";
    for (size_t i = 0; i < data.size(); ++i) {
        const char c = data[i];
        if (c == '\r' || c == '\n') {
            // A CRLF pair counts as one line break: "a\r\nb" gives "data: a" then "data: b", with
            // no empty data line between them.
            if (c == '\r' && i + 1 < data.size() && data[i + 1] == '\n') {
                ++i;
            }
            out += "\ndata: ";
        } else {
            out += c;
        }
    }
    out += "\n\n";
    return out;
}

std::string queryValue(std::string_view text) {
    std::string out;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '.' || c == '_' || c == '~') {
            out += c;
        } else {
            // Each byte is encoded on its own, so a UTF-8 letter of two bytes becomes two %XX
            // triples; a space gives %20.
            out += fmt::format("%{:02X}", u);
        }
    }
    return out;
}

} // namespace zephra::live
