#pragma once

// Sends the files of the live site to its host through libcurl: SFTP with the host's key
// checked against an OpenSSH known-hosts file, FTPS and FTP, or WebDAV over HTTPS, with
// TLS certificates verified. Each file goes to a temporary name beside its own and is
// then renamed into place (SFTP rename, FTP RNFR/RNTO, WebDAV MOVE), so that a reader
// gets the old file or the new one, never half of one. Folders are made as needed;
// nothing outside the published folder is named.

#include "lib/core/errors.h"
#include "lib/publish/publish_target.h"
#include "lib/publish/static_site.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace zephra::publish {

struct UploadOptions {
    std::string user;     // the address's own when empty
    std::string password; // empty: SFTP tries the SSH agent and the user's keys
    // SFTP: the OpenSSH known-hosts file the host's key must be in.
    std::filesystem::path knownHosts;
    // "SHA256:..." of a host key to accept once: when the host shows this key and the
    // known-hosts file has none for the host, the key is appended to the file.
    std::string acceptHostKey;
    // A certificate authority (PEM) trusted besides the system's.
    std::filesystem::path caFile;
    std::chrono::seconds connectTimeout{15};
    // A transfer that moves nothing for this long has failed.
    std::chrono::seconds stallTimeout{30};
    // Asked while a transfer runs: true ends it at once, as a failure that may pass.
    std::function<bool()> stopping;
};

// Why a transfer failed. A Network failure may pass (the host unreachable or gone mid-way,
// its disk full); the others will not pass by trying again.
enum class UploadFailureKind { Network, Refused, HostKeyUnknown, HostKeyChanged };

class UploadError : public UserError {
public:
    UploadError(UploadFailureKind kind, const std::string& message, std::string fingerprint = {})
        : UserError(message), kind_(kind), fingerprint_(std::move(fingerprint)) {}
    UploadFailureKind kind() const { return kind_; }
    bool passing() const { return kind_ == UploadFailureKind::Network; }
    // The fingerprint of the host key shown, for HostKeyUnknown and HostKeyChanged.
    const std::string& fingerprint() const { return fingerprint_; }

private:
    UploadFailureKind kind_;
    std::string fingerprint_;
};

class SiteUploader {
public:
    SiteUploader(PublishTarget target, UploadOptions options);
    ~SiteUploader();
    SiteUploader(const SiteUploader&) = delete;
    SiteUploader& operator=(const SiteUploader&) = delete;

    // Sends one file of the site and renames it into place; UploadError when it fails.
    // One connection serves the files one after the other.
    void upload(const SiteFile& file);

    // Logs in to the host and looks at the published folder, changing nothing: the host
    // answers, the key or certificate is trusted and the password is right. UploadError
    // when not.
    void check();

    // The bytes of file content the host took.
    uint64_t bytesSent() const { return bytesSent_; }

    const PublishTarget& target() const { return target_; }

private:
    friend struct HostKeyWitness;
    struct Transfer;
    void prepare(Transfer& transfer, const std::string& url);
    // Prepares the sending of a file's content under its temporary name in `folder`.
    void prepareUpload(Transfer& transfer, const std::string& folder, const std::string& name,
                       const SiteFile& file);
    void perform(Transfer& transfer, const std::string& what);
    void uploadSftp(const SiteFile& file);
    void uploadFtp(const SiteFile& file);
    void uploadWebDav(const SiteFile& file);
    std::string baseUrl() const;

    PublishTarget target_;
    UploadOptions options_;
    void* curl_ = nullptr; // CURL*, kept so that its connection serves the next file
    uint64_t bytesSent_ = 0;
    // What the SFTP host showed: set by the key check, read when the transfer failed.
    UploadFailureKind keyFailure_ = UploadFailureKind::Network;
    std::string shownFingerprint_;
    bool keyRefused_ = false;
    int lastCode_ = 0; // the CURLcode of the last transfer
};

} // namespace zephra::publish
