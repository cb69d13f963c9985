#include "cli_runner.h"
#include "support/test_database.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

using namespace zephra;

// The server runs as a program of its own in the background; a refusal to start still
// reaches the command: the server's message on the error stream, and exit code 1.
TEST(LiveCommands, ServeOnAPortInUseIsRefusedWithTheServersMessage) {
    test::TempDatabase t;
    const int holder = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(holder, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(holder, 1), 0);
    socklen_t length = sizeof address;
    ASSERT_EQ(::getsockname(holder, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const auto port = std::to_string(ntohs(address.sin_port));

    const auto run = test::runCli(t.path(), {"serve", "--port", port});
    ::close(holder);
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("Cannot serve on 127.0.0.1:" + port), std::string::npos) << run.err;
}
