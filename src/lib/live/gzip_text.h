#pragma once

// A text compressed once with gzip, to be sent as it is to every browser that accepts
// it: the large pages of a race are compressed when they change, not for each request.

#include <string>
#include <string_view>

namespace zephra::live {

std::string gzipText(std::string_view text);

// An endless gzip stream shared by many readers without a compressor for each: the gzip
// header, then segments each deflated once on its own (raw deflate from a fresh state,
// ended by a sync flush and no final block). Each segment ends on a byte boundary and
// refers to nothing before it, so any sequence of segments after the header is one valid
// deflate stream, which a reader inflates as it comes.
std::string_view gzipStreamHeader();
std::string deflateSegment(std::string_view text);

// Whether a client that sent this Accept-Encoding takes gzip: named (as "gzip" or
// "x-gzip") or through "*" with a weight above zero. Codings are told apart whatever
// their case; an element with a weight that is not a number from 0 to 1 counts as not
// sent. No header, or an empty one, takes nothing but the text as it is.
bool acceptsGzip(std::string_view acceptEncoding);

} // namespace zephra::live
