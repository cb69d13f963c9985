/*
 * Builds the text forms OpenSSH uses for host keys, using OpenSSL's base64 and SHA-256. It
 * produces a key's fingerprint and its known-hosts line, and decodes base64 text back to the key's
 * wire bytes. Of the key blob itself, only the length-prefixed type name at its start is ever
 * parsed.
 */
#include "lib/publish/known_hosts.h"

#include <cstdlib>
#include <fmt/format.h>
#include <openssl/evp.h>

namespace zephra::publish {

namespace {

std::string base64(std::string_view bytes) {
    // Each group of three bytes, or a final partial group, becomes four characters. For example,
    // 32 bytes give 4*((32+2)/3) = 44 characters.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    const int length =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    out.resize(static_cast<size_t>(length));
    return out;
}

// The key's type as its wire form names it first ("ssh-ed25519", "ecdsa-sha2-nistp256").
std::string keyType(std::string_view blob) {
    if (blob.size() < 4) {
        return {};
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(blob.data());
    // The first four bytes are a big-endian length. For example, 00 00 00 0b gives 11, the length
    // of "ssh-ed25519".
    const size_t length = (size_t{bytes[0]} << 24) | (size_t{bytes[1]} << 16) |
                          (size_t{bytes[2]} << 8) | size_t{bytes[3]};
    // size is at least 4 here, so the subtraction cannot wrap. A length running past the blob's
    // end yields an empty type instead of a read beyond it.
    if (length > blob.size() - 4) {
        return {};
    }
    return std::string(blob.substr(4, length));
}

} // namespace

std::string hostKeyFingerprint(std::string_view keyBlob) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(keyBlob.data(), keyBlob.size(), digest, &length, EVP_sha256(), nullptr);
    auto text = base64(std::string_view(reinterpret_cast<const char*>(digest), length));
    // A 32-byte SHA-256 digest encodes to 44 characters ending in one '='. The fingerprint keeps
    // the remaining 43.
    while (!text.empty() && text.back() == '=') {
        text.pop_back();
    }
    return "SHA256:" + text;
}

std::string knownHostsLine(std::string_view host, int port, std::string_view keyBlob) {
    // Port 22 writes the bare host; any other port takes the bracketed form, such as
    // "[host]:2222".
    const std::string name = port == 22 ? std::string(host) : fmt::format("[{}]:{}", host, port);
    return fmt::format("{} {} {}", name, keyType(keyBlob), base64(keyBlob));
}

std::filesystem::path defaultKnownHostsFile() {
    const char* home = std::getenv("HOME");
    // Without HOME the path is relative, so it resolves under the working directory.
    return std::filesystem::path(home != nullptr ? home : "") / ".ssh" / "known_hosts";
}

std::string keyFromBase64(std::string_view text) {
    // Room for three bytes per four characters, rounding up; for example, 8 characters give 6
    // bytes.
    std::string out(3 * ((text.size() + 3) / 4), '\0');
    const int length =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), text.size());
    // A negative length means the text was not valid base64, and an empty key is returned.
    if (length < 0) {
        return {};
    }
    out.resize(static_cast<size_t>(length));
    // EVP_DecodeBlock counts the padding's bytes too.
    for (auto end = text.rbegin(); end != text.rend() && *end == '=' && !out.empty(); ++end) {
        out.pop_back();
    }
    return out;
}

} // namespace zephra::publish
