#pragma once

// Web hosts for the publishing tests, on loopback ports: rclone serving a folder of its
// own over SFTP (with a throwaway host key) or WebDAV over HTTPS (with a certificate of a
// certificate authority the test made), and pyftpdlib serving FTP and FTPS (with such a
// certificate), as the rclone of Debian serves no FTP. Each server runs as a child process until
// stopped or destroyed, and can be stopped and started again on the same port.

#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace zephra::test {

// OpenSsh: OpenSSH's own server, whose SFTP rename never replaces a file; its user is the
// one running the test, logging in with the key in clientHome()/.ssh/id_rsa.
enum class FileServerKind { Sftp, WebDav, Ftp, OpenSsh, Ftps };

class FileServer {
public:
    // The files it serves lie in `folder`/root; its keys and certificates beside.
    FileServer(FileServerKind kind, const std::filesystem::path& folder);
    ~FileServer();
    FileServer(const FileServer&) = delete;
    FileServer& operator=(const FileServer&) = delete;

    // Starts serving and waits until the port answers; throws when it does not.
    void start();
    void stop();

    // The address of a folder on the server: sftp://127.0.0.1:PORT/FOLDER, ...
    std::string url(const std::string& folder) const;
    const std::filesystem::path& root() const { return root_; }
    int port() const { return port_; }
    static constexpr const char* user = "club";
    static constexpr const char* password = "s3cret pass";

    // SFTP: a known-hosts file with the server's key, and the key's fingerprint.
    std::filesystem::path knownHosts() const { return folder_ / "known_hosts"; }
    std::string fingerprint() const { return fingerprint_; }
    // OpenSSH: the home folder whose key logs in (curl finds it through HOME).
    std::filesystem::path clientHome() const { return folder_ / "home"; }
    // OpenSSH: the user who logs in.
    static std::string loginUser();
    // WebDAV and FTPS: the certificate authority that signed the server's certificate.
    std::filesystem::path caFile() const { return folder_ / "ca.crt"; }

    // The program that serves, and why the tests of a kind are skipped: nothing when the
    // programs are there.
    static std::optional<std::string> missingProgram(FileServerKind kind);

private:
    FileServerKind kind_;
    std::filesystem::path folder_;
    std::filesystem::path root_;
    int port_ = 0;
    pid_t process_ = -1;
    std::string fingerprint_;
};

// A port no program listens on now.
int freeLoopbackPort();

// The whole content of a file as the host holds it; empty when it cannot be read.
std::string readText(const std::filesystem::path& file);

} // namespace zephra::test
