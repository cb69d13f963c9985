/*
 * Compresses a whole text to gzip in one call, gives a fixed gzip header, and compresses texts
 * into raw deflate segments ended by a sync flush, each on its own. It also decides from an
 * Accept-Encoding header whether the client takes gzip. Both compressors use the fastest level and
 * size their output from deflateBound so one deflate call suffices, throwing when it does not.
 */
#include "lib/live/gzip_text.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <zlib.h>

namespace zephra::live {

std::string gzipText(std::string_view text) {
    z_stream stream{};
    // 15 window bits + 16: a gzip header and trailer rather than a bare zlib stream.
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("gzip: no memory");
    }
    // deflateBound gives the most one Z_FINISH call can write, so a single deflate either ends the
    // stream or the text is refused.
    std::string out(deflateBound(&stream, static_cast<uLong>(text.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    // total_out is the compressed length; the buffer is trimmed before the result is checked.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END) {
        throw std::runtime_error("gzip: the text did not fit");
    }
    return out;
}

std::string_view gzipStreamHeader() {
    // Magic, deflate, no flags, no time, no extra flags, an unknown system.
    static constexpr char header[] = {'\x1f', '\x8b', '\x08', 0, 0, 0, 0, 0, 0, '\xff'};
    return {header, sizeof header};
}

std::string deflateSegment(std::string_view text) {
    z_stream stream{};
    // -15 window bits give raw deflate with no header or trailer, so a segment carries no framing
    // of its own.
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("deflate: no memory");
    }
    // The bound of a finished stream, with room for the sync flush's empty block.
    std::string out(deflateBound(&stream, static_cast<uLong>(text.size())) + 16, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    // Z_SYNC_FLUSH ends the segment on a byte boundary without marking a last block, so further
    // deflate data can follow it.
    const int result = deflate(&stream, Z_SYNC_FLUSH);
    // All input taken and room left over show the flush completed; a full buffer could still hold
    // back output.
    const bool whole = stream.avail_in == 0 && stream.avail_out > 0;
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_OK || !whole) {
        throw std::runtime_error("deflate: the text did not fit");
    }
    return out;
}

namespace {

// Strips spaces and tabs from both ends; a blank text gives an empty view.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool sameWord(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // Lowers ASCII letters only, whatever the locale.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

// The weight of one element ("gzip;q=0.5"): 1 without one, nothing when it is malformed.
std::optional<double> weightOf(std::string_view parameters) {
    // Parameters other than q are skipped and a later q overrides an earlier one: "q=0.5" gives
    // 0.5, while "q=abc" or "q=2" gives nothing.
    double weight = 1;
    while (!parameters.empty()) {
        const auto end = parameters.find(';');
        const auto parameter = trimmed(parameters.substr(0, end));
        parameters =
            end == std::string_view::npos ? std::string_view{} : parameters.substr(end + 1);
        const auto equals = parameter.find('=');
        if (equals == std::string_view::npos ||
            !sameWord(trimmed(parameter.substr(0, equals)), "q")) {
            continue; // another parameter, which says nothing of the weight
        }
        const auto value = trimmed(parameter.substr(equals + 1));
        const auto [last, error] = std::from_chars(value.data(), value.data() + value.size(),
                                                   weight, std::chars_format::fixed);
        if (error != std::errc() || last != value.data() + value.size() || weight < 0 ||
            weight > 1) {
            return std::nullopt;
        }
    }
    return weight;
}

} // namespace

// "gzip;q=0, *" gives false, since a named gzip entry overrides the wildcard; "*;q=0.1" alone
// gives true; an empty header gives false.
bool acceptsGzip(std::string_view acceptEncoding) {
    std::optional<double> named;    // the highest weight of "gzip" or "x-gzip"
    std::optional<double> anyOther; // the weight of "*"
    while (!acceptEncoding.empty()) {
        const auto end = acceptEncoding.find(',');
        const auto element = acceptEncoding.substr(0, end);
        acceptEncoding =
            end == std::string_view::npos ? std::string_view{} : acceptEncoding.substr(end + 1);
        const auto semicolon = element.find(';');
        const auto coding = trimmed(element.substr(0, semicolon));
        const auto weight =
            weightOf(semicolon == std::string_view::npos ? std::string_view{}
                                                         : element.substr(semicolon + 1));
        // A malformed weight drops only its own element, not the whole header.
        if (!weight) {
            continue;
        }
        if (sameWord(coding, "gzip") || sameWord(coding, "x-gzip")) {
            // The higher weight of gzip and x-gzip wins: "x-gzip;q=0, gzip" accepts.
            named = std::max(named.value_or(0), *weight);
        } else if (coding == "*") {
            anyOther = *weight;
        }
    }
    return named ? *named > 0 : anyOther.value_or(0) > 0;
}

} // namespace zephra::live
