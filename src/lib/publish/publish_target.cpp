#include "lib/publish/publish_target.h"

#include "lib/core/errors.h"
#include "lib/core/translation.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <memory>

namespace zephra::publish {

namespace {

// Lets unique_ptr free the parsed URL handle on every exit, the throws included.
struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

// One part of the address; empty when it has none.
std::string part(CURLU* url, CURLUPart which, unsigned flags = 0) {
    // An absent part and a failed read both give "", since the caller only tests for empty.
    char* text = nullptr;
    if (curl_url_get(url, which, &text, flags) != CURLUE_OK || text == nullptr) {
        return {};
    }
    // The copy is taken before curl_free releases the text libcurl allocated.
    std::string value = text;
    curl_free(text);
    return value;
}

std::string_view schemeOf(PublishProtocol protocol) {
    switch (protocol) {
    case PublishProtocol::Sftp:
        return "sftp";
    case PublishProtocol::Ftps:
        return "ftps";
    case PublishProtocol::Ftp:
        return "ftp";
    case PublishProtocol::WebDav:
        return "https";
    }
    return "";
}

} // namespace

std::string PublishTarget::address() const {
    return fmt::format("{}://{}:{}{}", schemeOf(protocol), host, port, folder);
}

std::string PublishTarget::decodedFolder() const {
    int length = 0;
    char* decoded =
        curl_easy_unescape(nullptr, folder.data(), static_cast<int>(folder.size()), &length);
    // On failure the folder is kept as spelled.
    if (decoded == nullptr) {
        return folder;
    }
    // Built from the returned length, so a decoded "%00" survives as a '\0' that the caller can
    // refuse.
    std::string text(decoded, static_cast<size_t>(length));
    curl_free(decoded);
    return text;
}

PublishTarget parsePublishTarget(std::string_view text, bool insecureFtp) {
    const auto refuse = [&](const char* why) {
        return UserError(translate("Publish", "%1 is no address to publish to: %2")
                             .arg(std::string(text), translate("Publish", why).str())
                             .str());
    };
    std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
    // Copied because a string_view need not end in '\0'.
    if (curl_url_set(url.get(), CURLUPART_URL, std::string(text).c_str(), 0) != CURLUE_OK) {
        throw refuse(ZEPHRA_TRANSLATE_NOOP("Publish", "it cannot be read as an address"));
    }
    PublishTarget target;
    const auto scheme = part(url.get(), CURLUPART_SCHEME);
    if (scheme == "sftp") {
        target.protocol = PublishProtocol::Sftp;
        target.port = 22;
    } else if (scheme == "ftps") {
        target.protocol = PublishProtocol::Ftps;
        target.port = 21;
    } else if (scheme == "ftp") {
        if (!insecureFtp) {
            throw refuse(ZEPHRA_TRANSLATE_NOOP(
                "Publish", "FTP sends the password unencrypted; use sftp:// or ftps://, or "
                           "allow it with --insecure-ftp"));
        }
        target.protocol = PublishProtocol::Ftp;
        target.port = 21;
    } else if (scheme == "https") {
        target.protocol = PublishProtocol::WebDav;
        target.port = 443;
    } else {
        throw refuse(ZEPHRA_TRANSLATE_NOOP(
            "Publish", "it must start with sftp://, ftps://, ftp:// or https:// (WebDAV)"));
    }
    target.host = part(url.get(), CURLUPART_HOST);
    // The URL parser reads "sftp:///folder" as the host "folder".
    if (target.host.empty() || text.find(":///") != std::string_view::npos) {
        throw refuse(ZEPHRA_TRANSLATE_NOOP("Publish", "it names no host"));
    }
    if (!part(url.get(), CURLUPART_QUERY).empty() || !part(url.get(), CURLUPART_FRAGMENT).empty()) {
        throw refuse(ZEPHRA_TRANSLATE_NOOP("Publish", "it has a query or a fragment"));
    }
    // A port written in the address replaces the scheme's default set above.
    if (const auto port = part(url.get(), CURLUPART_PORT); !port.empty()) {
        target.port = std::stoi(port);
    }
    // The user is decoded; the folder below is kept encoded.
    target.user = part(url.get(), CURLUPART_USER, CURLU_URLDECODE);
    target.folder = part(url.get(), CURLUPART_PATH);
    // "/site//" becomes "/site", and "/" becomes "" for the root.
    while (!target.folder.empty() && target.folder.back() == '/') {
        target.folder.pop_back();
    }
    if (!target.folder.empty() && target.folder.front() != '/') {
        target.folder.insert(0, "/");
    }
    const auto decoded = target.decodedFolder();
    // Checked on the decoded folder, so "/a/%2e%2e/b" is caught as well as "/a/../b" and "/a/..".
    if (decoded.find("/../") != std::string::npos || decoded.ends_with("/..") ||
        decoded.find('\0') != std::string::npos) {
        throw refuse(ZEPHRA_TRANSLATE_NOOP("Publish", "its folder climbs out with \"..\""));
    }
    return target;
}

} // namespace zephra::publish
