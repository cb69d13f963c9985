#pragma once

// Where the live site is published: a folder on a web host, reached by SFTP, FTPS, FTP or
// WebDAV over HTTPS.

#include <string>
#include <string_view>

namespace zephra::publish {

enum class PublishProtocol { Sftp, Ftps, Ftp, WebDav };

struct PublishTarget {
    PublishProtocol protocol = PublishProtocol::Sftp;
    std::string host; // as in a URL: a name, an IPv4 address or [IPv6]
    int port = 0;     // the protocol's own when the address names none
    // The published folder as the address spells it (percent-encoded), starting with '/'
    // and without one at its end; "" for the root. "/~/site" is "site" in the user's home
    // folder on an SFTP host.
    std::string folder;
    std::string user; // the address's user, when it names one

    // The address without the user, as the operator reads it and as the manifest is kept
    // under: scheme://host:port/folder
    std::string address() const;
    // The folder decoded, as the host's commands name it.
    std::string decodedFolder() const;
};

// Reads sftp://host[:port]/path, ftps://..., ftp://... and https://... (WebDAV). UserError
// for anything else, an address without a host, a query or a fragment, and for ftp://
// unless `insecureFtp` allows a password sent unencrypted.
PublishTarget parsePublishTarget(std::string_view url, bool insecureFtp);

} // namespace zephra::publish
