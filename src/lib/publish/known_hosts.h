#pragma once

// SSH host keys as OpenSSH shows and keeps them: a key's fingerprint and its line in a
// known-hosts file.

#include <filesystem>
#include <string>
#include <string_view>

namespace zephra::publish {

// The fingerprint OpenSSH shows for a host key (its wire form): "SHA256:" and the
// unpadded base64 of its SHA-256.
std::string hostKeyFingerprint(std::string_view keyBlob);

// The line of a known-hosts file for a host's key: "host" or "[host]:port", the key's
// type as the key names it, and the key in base64.
std::string knownHostsLine(std::string_view host, int port, std::string_view keyBlob);

// The user's ~/.ssh/known_hosts.
std::filesystem::path defaultKnownHostsFile();

// The key in its wire form from its base64 text; empty when the text is none.
std::string keyFromBase64(std::string_view text);

} // namespace zephra::publish
