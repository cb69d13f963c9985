#include "lib/publish/site_upload.h"

#include "lib/core/translation.h"
#include "lib/publish/known_hosts.h"

#include <cstdlib>
#include <cstring>
#include <curl/curl.h>
#include <fmt/format.h>
#include <fstream>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <vector>

namespace zephra::publish {

namespace {

// libcurl is set up once for the whole program, before any thread uses it.
void initCurl() {
    static const bool ready = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return true;
    }();
    (void)ready;
}

std::string curlMessage(CURLcode code, const char* detail) {
    return detail != nullptr && detail[0] != '\0' ? std::string(detail)
                                                  : std::string(curl_easy_strerror(code));
}

// Adds the extra certificate authority to the system's, which libcurl has loaded.
CURLcode addCertificateAuthority(CURL*, void* sslContext, void* caFile) {
    X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslContext));
    if (X509_STORE_load_file(store, static_cast<const char*>(caFile)) != 1) {
        return CURLE_SSL_CACERT_BADFILE;
    }
    return CURLE_OK;
}

struct Body {
    std::string_view data;
    size_t at = 0;
};

size_t readBody(char* buffer, size_t size, size_t count, void* body) {
    auto& from = *static_cast<Body*>(body);
    const size_t n = std::min(size * count, from.data.size() - from.at);
    std::memcpy(buffer, from.data.data() + from.at, n);
    from.at += n;
    return n;
}

// Ends the transfer when the publication is to stop.
int stopIfAsked(void* stopping, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return (*static_cast<std::function<bool()>*>(stopping))() ? 1 : 0;
}

size_t discard(char*, size_t size, size_t count, void*) {
    return size * count;
}

// A quoted argument of an SFTP command as libcurl reads it.
std::string sftpArgument(std::string_view path) {
    std::string out = "\"";
    for (const char c : path) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out + '"';
}

// The site path's folder ("" or "race/12/") and its file name.
std::pair<std::string, std::string> splitPath(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return {{}, path};
    }
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

// The temporary name a file is sent under, in its own folder: hidden, and ending in a
// suffix no file of the site has.
std::string temporaryOf(const std::string& name) {
    return "." + name + ".zephra-upload";
}

// Everything a failed code means for a publication: a refusal that trying again will not
// change, or a failure of the network or the host that may pass.
bool refusal(CURLcode code) {
    switch (code) {
    case CURLE_LOGIN_DENIED:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_USE_SSL_FAILED:
    case CURLE_AUTH_ERROR:
        return true;
    default:
        return false;
    }
}

struct SlistDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using Slist = std::unique_ptr<curl_slist, SlistDeleter>;

Slist slist(const std::vector<std::string>& lines) {
    curl_slist* list = nullptr;
    for (const auto& line : lines) {
        list = curl_slist_append(list, line.c_str());
    }
    return Slist(list);
}

} // namespace

struct SiteUploader::Transfer {
    char error[CURL_ERROR_SIZE] = {};
    Body body;
    Slist quote, postQuote, headers;
    long status = 0; // the HTTP status, or the last FTP reply
};

SiteUploader::SiteUploader(PublishTarget target, UploadOptions options)
    : target_(std::move(target)), options_(std::move(options)) {
    initCurl();
    if (options_.user.empty()) {
        options_.user = target_.user;
    }
    if (options_.knownHosts.empty()) {
        options_.knownHosts = defaultKnownHostsFile();
    }
    curl_ = curl_easy_init();
    if (curl_ == nullptr) {
        throw UploadError(UploadFailureKind::Refused,
                          translate("Publish", "The network library cannot start.").str());
    }
}

SiteUploader::~SiteUploader() {
    curl_easy_cleanup(static_cast<CURL*>(curl_));
}

std::string SiteUploader::baseUrl() const {
    // FTPS on any port but the implicit one's is FTP that must turn to TLS (AUTH TLS) at
    // once, which is what hosts offer.
    const char* scheme = "https";
    switch (target_.protocol) {
    case PublishProtocol::Sftp:
        scheme = "sftp";
        break;
    case PublishProtocol::Ftps:
        scheme = target_.port == 990 ? "ftps" : "ftp";
        break;
    case PublishProtocol::Ftp:
        scheme = "ftp";
        break;
    case PublishProtocol::WebDav:
        break;
    }
    return fmt::format("{}://{}:{}{}/", scheme, target_.host, target_.port, target_.folder);
}

// The SFTP host's key as libcurl found it beside the known-hosts file: a known key
// passes; an unknown one passes only when it is the one the operator accepted, and is then
// added to the file; a changed one never does.
struct HostKeyWitness {
    static int check(CURL*, const curl_khkey*, const curl_khkey* found, curl_khmatch match,
                     void* data) {
        auto& uploader = *static_cast<SiteUploader*>(data);
        if (match == CURLKHMATCH_OK) {
            return CURLKHSTAT_FINE;
        }
        const std::string blob =
            found->len > 0 ? std::string(found->key, found->len) : keyFromBase64(found->key);
        uploader.shownFingerprint_ = hostKeyFingerprint(blob);
        uploader.keyRefused_ = true;
        if (match == CURLKHMATCH_MISMATCH) {
            uploader.keyFailure_ = UploadFailureKind::HostKeyChanged;
            return CURLKHSTAT_REJECT;
        }
        uploader.keyFailure_ = UploadFailureKind::HostKeyUnknown;
        if (uploader.options_.acceptHostKey != uploader.shownFingerprint_) {
            return CURLKHSTAT_REJECT;
        }
        // Appended by hand rather than by libcurl, which would write the whole file anew
        // and drop the lines its SSH library cannot read.
        std::error_code error;
        if (const auto folder = uploader.options_.knownHosts.parent_path();
            !folder.empty() && std::filesystem::create_directories(folder, error)) {
            std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
        }
        std::ofstream out(uploader.options_.knownHosts, std::ios::app);
        out << knownHostsLine(uploader.target_.host, uploader.target_.port, blob) << '\n';
        if (!out.flush()) {
            return CURLKHSTAT_REJECT;
        }
        uploader.keyRefused_ = false;
        return CURLKHSTAT_FINE;
    }
};

void SiteUploader::prepare(Transfer& transfer, const std::string& url) {
    CURL* curl = static_cast<CURL*>(curl_);
    curl_easy_reset(curl); // keeps the open connection
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, transfer.error);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(options_.connectTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long(options_.stallTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, discard);
    if (options_.stopping) {
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, stopIfAsked);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &options_.stopping);
    }
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "sftp,ftp,ftps,https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options_.caFile.empty()) {
        curl_easy_setopt(curl, CURLOPT_SSL_CTX_FUNCTION, addCertificateAuthority);
        curl_easy_setopt(curl, CURLOPT_SSL_CTX_DATA, options_.caFile.c_str());
    }
    if (!options_.user.empty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, options_.user.c_str());
    }
    if (!options_.password.empty()) {
        curl_easy_setopt(curl, CURLOPT_PASSWORD, options_.password.c_str());
    }
    switch (target_.protocol) {
    case PublishProtocol::Sftp:
        curl_easy_setopt(curl, CURLOPT_SSH_AUTH_TYPES,
                         options_.password.empty()
                             ? long(CURLSSH_AUTH_AGENT | CURLSSH_AUTH_PUBLICKEY)
                             : long(CURLSSH_AUTH_PASSWORD | CURLSSH_AUTH_KEYBOARD));
        curl_easy_setopt(curl, CURLOPT_SSH_KNOWNHOSTS, options_.knownHosts.c_str());
        curl_easy_setopt(curl, CURLOPT_SSH_KEYFUNCTION, HostKeyWitness::check);
        curl_easy_setopt(curl, CURLOPT_SSH_KEYDATA, this);
        break;
    case PublishProtocol::Ftps:
        curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
        [[fallthrough]];
    case PublishProtocol::Ftp:
        curl_easy_setopt(curl, CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR_RETRY));
        break;
    case PublishProtocol::WebDav:
        curl_easy_setopt(curl, CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC));
        // WebDAV hosts speak HTTP/1.1; some fail a PUT over HTTP/2.
        curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
        break;
    }
}

void SiteUploader::perform(Transfer& transfer, const std::string& what) {
    CURL* curl = static_cast<CURL*>(curl_);
    keyRefused_ = false;
    const CURLcode code = curl_easy_perform(curl);
    lastCode_ = code;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &transfer.status);
    if (code == CURLE_OK) {
        return;
    }
    if (keyRefused_) {
        if (keyFailure_ == UploadFailureKind::HostKeyChanged) {
            throw UploadError(
                keyFailure_,
                translate("Publish",
                          "The host key of %1 has changed (it now shows %2); this may be an "
                          "attack, so nothing was sent. If the host's key was really changed, "
                          "remove its old key from %3.")
                    .arg(target_.host, shownFingerprint_, options_.knownHosts.string())
                    .str(),
                shownFingerprint_);
        }
        throw UploadError(keyFailure_,
                          translate("Publish",
                                    "The host %1 is not known: its key has the fingerprint %2. "
                                    "If this is your host's key, accept it once with "
                                    "--accept-host-key %2 (it is added to %3).")
                              .arg(target_.host, shownFingerprint_, options_.knownHosts.string())
                              .str(),
                          shownFingerprint_);
    }
    const auto message =
        translate("Publish", "%1 failed: %2").arg(what, curlMessage(code, transfer.error)).str();
    throw UploadError(refusal(code) ? UploadFailureKind::Refused : UploadFailureKind::Network,
                      message);
}

void SiteUploader::upload(const SiteFile& file) {
    if (!isSitePath(file.path)) {
        throw UploadError(UploadFailureKind::Refused,
                          translate("Publish", "%1 is no file of the site").arg(file.path).str());
    }
    switch (target_.protocol) {
    case PublishProtocol::Sftp:
        uploadSftp(file);
        break;
    case PublishProtocol::Ftps:
    case PublishProtocol::Ftp:
        uploadFtp(file);
        break;
    case PublishProtocol::WebDav:
        uploadWebDav(file);
        break;
    }
    bytesSent_ += file.content.size();
}

void SiteUploader::prepareUpload(Transfer& transfer, const std::string& folder,
                                 const std::string& name, const SiteFile& file) {
    CURL* curl = static_cast<CURL*>(curl_);
    prepare(transfer, baseUrl() + folder + temporaryOf(name));
    transfer.body.data = file.content;
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, readBody);
    curl_easy_setopt(curl, CURLOPT_READDATA, &transfer.body);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(file.content.size()));
}

void SiteUploader::uploadSftp(const SiteFile& file) {
    const auto [folder, name] = splitPath(file.path);
    const auto remoteFolder = target_.decodedFolder() + "/" + folder;
    const auto temporary = remoteFolder + temporaryOf(name);
    const auto final = remoteFolder + name;
    CURL* curl = static_cast<CURL*>(curl_);
    Transfer send;
    prepareUpload(send, folder, name, file);
    curl_easy_setopt(curl, CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR));
    send.postQuote = slist({"rename " + sftpArgument(temporary) + " " + sftpArgument(final)});
    curl_easy_setopt(curl, CURLOPT_POSTQUOTE, send.postQuote.get());
    try {
        perform(send, translate("Publish", "Sending %1").arg(file.path).str());
        return;
    } catch (const UploadError&) {
        if (lastCode_ != CURLE_QUOTE_ERROR) {
            throw;
        }
    }
    // An SFTP host that renames only onto a free name (OpenSSH's, for one) gets the old
    // file removed first: a reader may miss the file for that moment, but never gets half
    // of it.
    Transfer rename;
    prepare(rename, baseUrl() + folder);
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    rename.quote = slist({"*rm " + sftpArgument(final),
                          "rename " + sftpArgument(temporary) + " " + sftpArgument(final)});
    curl_easy_setopt(curl, CURLOPT_QUOTE, rename.quote.get());
    perform(rename, translate("Publish", "Renaming %1 into place").arg(file.path).str());
}

void SiteUploader::uploadFtp(const SiteFile& file) {
    const auto [folder, name] = splitPath(file.path);
    CURL* curl = static_cast<CURL*>(curl_);
    Transfer send;
    prepareUpload(send, folder, name, file);
    // After the transfer the connection stands in the file's folder.
    send.postQuote = slist({"RNFR " + temporaryOf(name), "RNTO " + name});
    curl_easy_setopt(curl, CURLOPT_POSTQUOTE, send.postQuote.get());
    perform(send, translate("Publish", "Sending %1").arg(file.path).str());
}

void SiteUploader::uploadWebDav(const SiteFile& file) {
    // Named, not bound: the lambdas below use them.
    const auto split = splitPath(file.path);
    const auto& folder = split.first;
    const auto& name = split.second;
    CURL* curl = static_cast<CURL*>(curl_);
    const auto what = translate("Publish", "Sending %1").arg(file.path).str();
    const auto httpFailure = [&](long status) {
        return UploadError(status == 401 || status == 403 ? UploadFailureKind::Refused
                                                          : UploadFailureKind::Network,
                           translate("Publish", "%1 failed: the host answered %2")
                               .arg(what, std::to_string(status))
                               .str());
    };
    const auto put = [&] {
        Transfer send;
        prepareUpload(send, folder, name, file);
        perform(send, what);
        return send.status;
    };
    long status = put();
    if (status == 409 || status == 404) {
        // The folder is missing: made one level after the other, the published folder
        // (as the other protocols make it) and the file's folders inside it.
        const auto levels =
            (target_.folder.empty() ? std::string() : target_.folder.substr(1) + "/") + folder;
        std::string made = fmt::format("https://{}:{}/", target_.host, target_.port);
        for (size_t at = 0; (at = levels.find('/', at)) != std::string::npos;) {
            Transfer mkcol;
            prepare(mkcol, made + levels.substr(0, ++at));
            curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "MKCOL");
            perform(mkcol, what);
        }
        status = put();
    }
    if (status < 200 || status >= 300) {
        throw httpFailure(status);
    }
    Transfer move;
    prepare(move, baseUrl() + folder + temporaryOf(name));
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "MOVE");
    move.headers = slist({"Destination: " + baseUrl() + folder + name, "Overwrite: T"});
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, move.headers.get());
    perform(move, what);
    if (move.status < 200 || move.status >= 300) {
        throw httpFailure(move.status);
    }
}

void SiteUploader::check() {
    CURL* curl = static_cast<CURL*>(curl_);
    const auto what = translate("Publish", "Connecting to %1").arg(target_.address()).str();
    Transfer look;
    if (target_.protocol == PublishProtocol::WebDav) {
        prepare(look, baseUrl());
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "PROPFIND");
        look.headers = slist({"Depth: 0"});
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, look.headers.get());
        perform(look, what);
        // A folder not made yet is made by the first publication.
        if (look.status == 207 || look.status == 404 || (look.status >= 200 && look.status < 300)) {
            return;
        }
        throw UploadError(look.status == 401 || look.status == 403 ? UploadFailureKind::Refused
                                                                   : UploadFailureKind::Network,
                          translate("Publish", "%1 failed: the host answered %2")
                              .arg(what, std::to_string(look.status))
                              .str());
    }
    // Logging in is the whole of the connection for SFTP and FTP.
    prepare(look, baseUrl());
    curl_easy_setopt(curl, CURLOPT_CONNECT_ONLY, 1L);
    perform(look, what);
    // A connection made only to connect serves no transfer: the next file opens its own.
    curl_easy_cleanup(curl);
    curl_ = curl_easy_init();
}

} // namespace zephra::publish
