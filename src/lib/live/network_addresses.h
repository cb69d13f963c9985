#pragma once

// The addresses of this machine that another device on the network can reach.

#include <string>
#include <vector>

namespace zephra::live {

// The IPv4 addresses of the interfaces that are up, without loopback and link-local
// addresses; in the order the system lists them.
std::vector<std::string> networkAddresses();

// The addresses a server listening on `host` can be reached at: every network address
// for 0.0.0.0 (the loopback address when there is none), else the host itself.
std::vector<std::string> reachableAddresses(const std::string& host);

// http://host:port/ (IPv6 hosts in brackets).
std::string serverUrl(const std::string& host, int port);

} // namespace zephra::live
