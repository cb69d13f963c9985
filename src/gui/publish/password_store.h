#pragma once

// The desktop's secret store (the Secret Service through libsecret), for the password of
// the web host the live results are published to. Where the desktop has none, nothing is
// kept and the password is asked for each time; it is never written to a file.

#include <optional>
#include <string>

namespace zephra::gui {

class PasswordStore {
public:
    // True when a secret store answers on this desktop.
    static bool available();
    // The password kept for the address and user; nothing when none is kept or there is
    // no store.
    static std::optional<std::string> load(const std::string& address, const std::string& user);
    // False when there is no store to keep it in.
    static bool save(const std::string& address, const std::string& user,
                     const std::string& password);
    static void forget(const std::string& address, const std::string& user);
};

} // namespace zephra::gui
