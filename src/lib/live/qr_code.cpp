/*
 * Encodes a text as a QR code through libqrencode, in byte mode at medium error correction. The
 * library's module bytes are copied into a vector<bool> before its result is freed.
 */
#include "lib/live/qr_code.h"

#include <qrencode.h>

namespace zephra::live {

QrCode qrCode(const std::string& text) {
    QrCode code;
    // Version 0 lets the library choose the smallest symbol that fits, and the last argument keeps
    // the text case-sensitive.
    QRcode* encoded = QRcode_encodeString(text.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
    if (encoded == nullptr) {
        return code;
    }
    code.size = encoded->width;
    code.modules.resize(static_cast<size_t>(code.size * code.size));
    for (size_t i = 0; i < code.modules.size(); ++i) {
        code.modules[i] = (encoded->data[i] & 1) != 0; // the lowest bit marks a dark module
    }
    QRcode_free(encoded);
    return code;
}

} // namespace zephra::live
