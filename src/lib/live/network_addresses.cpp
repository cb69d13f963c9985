#include "lib/live/network_addresses.h"

#include <algorithm>
#include <arpa/inet.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace zephra::live {

std::vector<std::string> networkAddresses() {
    std::vector<std::string> addresses;
    ifaddrs* list = nullptr;
    // When the interface list cannot be read, the result is empty, and reachableAddresses then
    // falls back to 127.0.0.1.
    if (getifaddrs(&list) != 0) {
        return addresses;
    }
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_INET ||
            (entry->ifa_flags & IFF_UP) == 0 || (entry->ifa_flags & IFF_LOOPBACK) != 0) {
            continue;
        }
        const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
        const uint32_t host = ntohl(address->sin_addr.s_addr);
        if ((host >> 24) == 127 || (host >> 16) == 0xA9FE) { // loopback, 169.254/16
            continue;
        }
        char text[INET_ADDRSTRLEN] = {};
        // An address carried by two interfaces is listed once, at its first place in the system's
        // order.
        if (inet_ntop(AF_INET, &address->sin_addr, text, sizeof text) != nullptr &&
            std::find(addresses.begin(), addresses.end(), text) == addresses.end()) {
            addresses.emplace_back(text);
        }
    }
    freeifaddrs(list);
    return addresses;
}

std::vector<std::string> reachableAddresses(const std::string& host) {
    if (host != "0.0.0.0") {
        return {host};
    }
    auto addresses = networkAddresses();
    if (addresses.empty()) {
        addresses.emplace_back("127.0.0.1");
    }
    return addresses;
}

std::string serverUrl(const std::string& host, int port) {
    if (host.find(':') != std::string::npos) {
        return fmt::format("http://[{}]:{}/", host, port);
    }
    return fmt::format("http://{}:{}/", host, port);
}

} // namespace zephra::live
