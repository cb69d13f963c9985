/*
 * Starts throwaway file servers for tests as child processes on loopback ports. The constructor
 * picks the port and writes what the kind needs into its folder: host keys, a known-hosts line, an
 * sshd configuration or a CA-signed certificate. start() builds the command line for rclone, sshd
 * or the Python FTP script, forks it with output appended to server.log, and polls until the port
 * connects. stop(), also run by the destructor, kills and reaps the child. Check missingProgram()
 * before constructing, because the constructor itself runs ssh-keygen and openssl.
 */
#include "support/file_servers.h"

#include "support/run_program.h"
#include "support/test_database.h"

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fmt/format.h>
#include <fstream>
#include <netinet/in.h>
#include <pwd.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace zephra::test {

namespace {

// Splits PATH on colons and tests each folder joined with the program for execute permission; with
// PATH unset it searches /usr/bin and /bin. For "/a:/b" the first end is 2, the second is npos
// clamped to the size 5, and start then reaches 6 and stops. Because the loop runs while start <=
// size, a trailing colon yields one final empty folder, so the candidate becomes the bare program
// name relative to the working directory.
bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string folders = path != nullptr ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= folders.size()) {
        const size_t end = std::min(folders.find(':', start), folders.size());
        const auto candidate = std::filesystem::path(folders.substr(start, end - start)) / program;
        if (::access(candidate.c_str(), X_OK) == 0) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

// Uses a fresh socket for each probe and closes it at once, so repeated polling from start()
// leaves no connection open on the server.
bool answers(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool connected =
        ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return connected;
}

// The child appends both stdout and stderr to the log, so a restart keeps the output of earlier
// runs. execvp searches PATH for args[0]. If exec fails, the child leaves through _exit(127)
// without running the forked copy's destructors. The parent only learns of this through waitpid in
// start(). The argv pointers borrow the strings in args, which are still alive in the child when
// exec runs.
pid_t spawn(const std::vector<std::string>& args, const std::filesystem::path& log) {
    const pid_t child = ::fork();
    if (child < 0) {
        throw std::runtime_error("fork failed");
    }
    if (child == 0) {
        const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        ::dup2(fd, STDOUT_FILENO);
        ::dup2(fd, STDERR_FILENO);
        ::close(fd);
        std::vector<char*> argv;
        for (const auto& a : args) {
            argv.push_back(const_cast<char*>(a.c_str()));
        }
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    return child;
}

// The temporary stream truncates the file and is flushed and closed at the end of the statement.
void writeText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file) << text;
}

} // namespace

// Binding to port 0 lets the kernel choose an unused loopback port. getsockname reads the choice
// back in network byte order, and ntohs converts it.
int freeLoopbackPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

// The Python of the system, which has Debian's pyftpdlib (another on the path may not).
constexpr const char* systemPython = "/usr/bin/python3";

// The script lies in the support folder beside the test data folder.
std::filesystem::path ftpServerScript() {
    return dataFolder().parent_path() / "support" / "ftp_server.py";
}

// Returns the first missing tool as a package or program name. FTP needs only pyftpdlib importable
// by the system Python. FTPS also needs the OpenSSL Python module and openssl on the path. OpenSSH
// needs sshd at its fixed path and ssh-keygen. The remaining kinds need rclone, plus ssh-keygen
// for SFTP or openssl for WebDAV.
std::optional<std::string> FileServer::missingProgram(FileServerKind kind) {
    if (kind == FileServerKind::Ftp || kind == FileServerKind::Ftps) {
        try {
            // The import runs in a separate interpreter, and any exception from running it counts
            // as the module being absent.
            programOutput({systemPython, "-c", "import pyftpdlib"});
        } catch (const std::exception&) {
            return "python3-pyftpdlib";
        }
        if (kind == FileServerKind::Ftp) {
            return std::nullopt;
        }
        try {
            programOutput({systemPython, "-c", "import OpenSSL"});
        } catch (const std::exception&) {
            return "python3-openssl";
        }
        return onPath("openssl") ? std::nullopt : std::optional<std::string>("openssl");
    }
    if (kind == FileServerKind::OpenSsh) {
        if (::access("/usr/sbin/sshd", X_OK) != 0) {
            return "openssh-server";
        }
        return onPath("ssh-keygen") ? std::nullopt : std::optional<std::string>("ssh-keygen");
    }
    std::vector<std::string> programs{"rclone"};
    if (kind == FileServerKind::Sftp) {
        programs.push_back("ssh-keygen");
    }
    if (kind == FileServerKind::WebDav) {
        programs.push_back("openssl");
    }
    for (const auto& program : programs) {
        if (!onPath(program)) {
            return program;
        }
    }
    return std::nullopt;
}

FileServer::FileServer(FileServerKind kind, const std::filesystem::path& folder)
    : kind_(kind), folder_(folder), root_(folder / "root") {
    std::filesystem::create_directories(root_);
    // The port is chosen here, not in start(), because the known-hosts line and the sshd
    // configuration both name it; every restart reuses it.
    port_ = freeLoopbackPort();
    if (kind_ == FileServerKind::Sftp || kind_ == FileServerKind::OpenSsh) {
        runProgram(
            {"ssh-keygen", "-q", "-t", "ed25519", "-N", "", "-f", (folder_ / "host_key").string()},
            folder_ / "keygen.log");
        std::ifstream in(folder_ / "host_key.pub");
        std::string type, key;
        in >> type >> key;
        writeText(knownHosts(), fmt::format("[127.0.0.1]:{} {} {}\n", port_, type, key));
        const auto line =
            programOutput({"ssh-keygen", "-l", "-f", (folder_ / "host_key.pub").string()});
        // "256 SHA256:... comment (ED25519)"
        const size_t from = line.find("SHA256:");
        // Keeps the text from "SHA256:" up to the next space, so the key length and the comment
        // are dropped.
        fingerprint_ = line.substr(from, line.find(' ', from) - from);
    }
    if (kind_ == FileServerKind::OpenSsh) {
        // The SSH library of libcurl signs with ssh-rsa, which OpenSSH no longer takes by
        // default; its key is in the PEM form that library reads.
        std::filesystem::create_directories(clientHome() / ".ssh");
        runProgram({"ssh-keygen", "-q", "-t", "rsa", "-b", "2048", "-m", "PEM", "-N", "", "-f",
                    (clientHome() / ".ssh/id_rsa").string()},
                   folder_ / "keygen.log");
        // The client's public key becomes the authorized-keys file that the configuration below
        // names.
        std::filesystem::copy_file(clientHome() / ".ssh/id_rsa.pub", folder_ / "authorized_keys");
        writeText(folder_ / "sshd_config",
                  fmt::format("Port {}\nListenAddress 127.0.0.1\nHostKey {}\nPidFile {}\n"
                              "AuthorizedKeysFile {}\nPasswordAuthentication no\n"
                              "KbdInteractiveAuthentication no\nUsePAM no\nStrictModes no\n"
                              "PermitRootLogin yes\nPubkeyAcceptedAlgorithms +ssh-rsa\n"
                              "Subsystem sftp internal-sftp\n",
                              port_, (folder_ / "host_key").string(),
                              (folder_ / "sshd.pid").string(),
                              (folder_ / "authorized_keys").string()));
        // Run by root, the server wants its privilege separation folder, which the system's
        // own service makes at boot.
        if (::geteuid() == 0) {
            std::filesystem::create_directories("/run/sshd");
        }
    }
    if (kind_ == FileServerKind::WebDav || kind_ == FileServerKind::Ftps) {
        const auto file = [&](const char* name) { return (folder_ / name).string(); };
        writeText(folder_ / "server.ext",
                  "subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\n");
        runProgram({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout",
                    file("ca.key"), "-out", file("ca.crt"), "-subj", "/CN=Zephra Test CA", "-days",
                    "2"},
                   folder_ / "openssl.log");
        runProgram({"openssl", "req", "-newkey", "rsa:2048", "-nodes", "-keyout",
                    file("server.key"), "-out", file("server.csr"), "-subj", "/CN=127.0.0.1"},
                   folder_ / "openssl.log");
        runProgram({"openssl", "x509", "-req", "-in", file("server.csr"), "-CA", file("ca.crt"),
                    "-CAkey", file("ca.key"), "-CAcreateserial", "-out", file("server.crt"),
                    "-days", "2", "-extfile", file("server.ext")},
                   folder_ / "openssl.log");
    }
}

FileServer::~FileServer() {
    stop();
}

// Arguments depend on the kind. SFTP and WebDAV use rclone serve on root_. OpenSSH runs sshd in
// the foreground, logging to stderr. FTP and FTPS run the Python script with port, user, password
// and root, and FTPS adds certificate and key.
void FileServer::start() {
    const auto address = fmt::format("127.0.0.1:{}", port_);
    std::vector<std::string> args{"rclone", "--config", (folder_ / "rclone.conf").string(),
                                  "serve"};
    switch (kind_) {
    case FileServerKind::Sftp:
        args.insert(args.end(), {"sftp", root_.string(), "--addr", address, "--key",
                                 (folder_ / "host_key").string()});
        break;
    case FileServerKind::WebDav:
        args.insert(args.end(), {"webdav", root_.string(), "--addr", address, "--cert",
                                 (folder_ / "server.crt").string(), "--key",
                                 (folder_ / "server.key").string()});
        break;
    case FileServerKind::OpenSsh:
        args = {"/usr/sbin/sshd", "-D", "-e", "-f", (folder_ / "sshd_config").string()};
        break;
    case FileServerKind::Ftp:
    case FileServerKind::Ftps:
        args = {systemPython,  ftpServerScript().string(), std::to_string(port_), user, password,
                root_.string()};
        if (kind_ == FileServerKind::Ftps) {
            args.insert(args.end(),
                        {(folder_ / "server.crt").string(), (folder_ / "server.key").string()});
        }
        break;
    }
    // Only the rclone commands take the fixed user and password as flags; sshd logs in by key, and
    // the FTP script takes them positionally.
    if (args[0] == "rclone") {
        args.insert(args.end(), {"--user", user, "--pass", password});
    }
    process_ = spawn(args, folder_ / "server.log");
    // Polls 200 times at 50 ms, about ten seconds in all, and returns as soon as the port
    // connects.
    for (int i = 0; i < 200; ++i) {
        if (answers(port_)) {
            return;
        }
        int status = 0;
        // A child that already exited is reaped here and marked gone, so stop() sends no signal to
        // a pid that may have been reused; server.log then explains the exit.
        if (::waitpid(process_, &status, WNOHANG) == process_) {
            process_ = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // On timeout the child is still running, so it is killed before the log is read into the
    // exception text.
    stop();
    std::ifstream log(folder_ / "server.log");
    throw std::runtime_error("the file server did not start: " +
                             std::string(std::istreambuf_iterator<char>(log), {}));
}

// SIGKILL followed by a blocking waitpid leaves no zombie, and resetting process_ makes a second
// call do nothing.
void FileServer::stop() {
    if (process_ > 0) {
        ::kill(process_, SIGKILL);
        ::waitpid(process_, nullptr, 0);
        process_ = -1;
    }
}

std::string FileServer::loginUser() {
    const passwd* entry = ::getpwuid(::geteuid());
    // Falls back to "root" when the effective uid has no passwd entry.
    return entry != nullptr ? entry->pw_name : "root";
}

std::string FileServer::url(const std::string& folder) const {
    if (kind_ == FileServerKind::OpenSsh) {
        return fmt::format("sftp://127.0.0.1:{}{}/{}", port_, root_.string(), folder);
    }
    const char* scheme = kind_ == FileServerKind::Sftp     ? "sftp"
                         : kind_ == FileServerKind::WebDav ? "https"
                         : kind_ == FileServerKind::Ftps   ? "ftps"
                                                           : "ftp";
    return fmt::format("{}://127.0.0.1:{}/{}", scheme, port_, folder);
}

// Binary mode avoids newline translation; a file that cannot be opened yields an empty stream and
// so an empty string.
std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace zephra::test
