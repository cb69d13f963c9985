#pragma once

// A QR code of a text (an address for the phones to open), as a square of modules.

#include <string>
#include <vector>

namespace zephra::live {

struct QrCode {
    int size = 0;              // modules per side
    std::vector<bool> modules; // row by row; true is dark
    bool dark(int x, int y) const { return modules[static_cast<size_t>(y * size + x)]; }
};

// Medium error correction; nothing (size 0) when the text cannot be encoded.
QrCode qrCode(const std::string& text);

} // namespace zephra::live
