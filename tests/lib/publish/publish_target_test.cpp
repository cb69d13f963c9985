/*
 * Checks how parsePublishTarget splits a publication address into protocol, host, port, folder and
 * user, and which addresses it refuses. Its second argument decides whether plain FTP is accepted.
 */
#include "lib/core/errors.h"
#include "lib/publish/publish_target.h"

#include <gtest/gtest.h>

using namespace zephra;
using namespace zephra::publish;

TEST(PublishTargetTest, ReadsTheAddressesOfEachProtocol) {
    const struct {
        const char* url;
        PublishProtocol protocol;
        const char* host;
        int port;
        const char* folder;
        const char* user;
    } cases[] = {
        {"sftp://example.org/var/www/live", PublishProtocol::Sftp, "example.org", 22,
         "/var/www/live", ""},
        {"sftp://club@example.org:2222/~/www/", PublishProtocol::Sftp, "example.org", 2222,
         "/~/www", "club"},
        {"ftps://ftp.example.org/live", PublishProtocol::Ftps, "ftp.example.org", 21, "/live", ""},
        {"ftps://ftp.example.org:990", PublishProtocol::Ftps, "ftp.example.org", 990, "", ""},
        {"https://dav.example.org/remote.php/webdav/Live%20results", PublishProtocol::WebDav,
         "dav.example.org", 443, "/remote.php/webdav/Live%20results", ""},
        {"https://[::1]:8443/", PublishProtocol::WebDav, "[::1]", 8443, "", ""},
    };
    // Default ports are 22 for sftp, 21 for ftps and 443 for https; a trailing slash is dropped
    // from the folder, a bare host gives an empty folder, and percent escapes stay as written.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const auto target = parsePublishTarget(c.url, false);
        EXPECT_EQ(target.protocol, c.protocol);
        EXPECT_EQ(target.host, c.host);
        EXPECT_EQ(target.port, c.port);
        EXPECT_EQ(target.folder, c.folder);
        EXPECT_EQ(target.user, c.user);
    }
    // decodedFolder undoes the escapes and drops the trailing slash; address() leaves out the user
    // and writes the port even when the URL gave none.
    EXPECT_EQ(parsePublishTarget("https://dav.example.org/a%20b/", false).decodedFolder(), "/a b");
    EXPECT_EQ(parsePublishTarget("sftp://u@h/x", false).address(), "sftp://h:22/x");
}

TEST(PublishTargetTest, RefusesWhatItCannotPublishTo) {
    // Each entry is refused: an unencrypted or unknown scheme, no scheme, no host, a query, a
    // fragment, an encoded ".." step, plain ftp while it is not allowed, and the empty string.
    for (const char* url :
         {"http://example.org/live", "file:///var/www", "example.org/live", "sftp:///live",
          "https://example.org/live?x=1", "https://example.org/live#top",
          "sftp://example.org/live/%2e%2e/%2E%2E/etc", "ftp://example.org/live", "",
          "scp://example.org/x"}) {
        EXPECT_THROW(parsePublishTarget(url, false), UserError) << url;
    }
    // Plain FTP only when the operator allows the password to travel unencrypted.
    EXPECT_EQ(parsePublishTarget("ftp://example.org/live", true).protocol, PublishProtocol::Ftp);
}
