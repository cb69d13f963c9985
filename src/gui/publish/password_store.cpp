// libsecret's headers come before any of Qt's, whose "signals" keyword they use as a name.
#include "gui/publish/password_store.h"

#include <cstdlib>
#include <libsecret/secret.h>

namespace zephra::gui {

namespace {

// Every entry here uses one schema and is filed under two string attributes, address and user. A
// lookup, store or clear with the same pair reaches the same entry. The attribute list ends at the
// entry whose name is null.
const SecretSchema* schema() {
    // As a function-local static, every call returns the same pointer, valid for the whole run.
    static const SecretSchema passwords = {"org.zephra.Publish",
                                           SECRET_SCHEMA_NONE,
                                           {{"address", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                            {"user", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                            {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                           0,
                                           nullptr,
                                           nullptr,
                                           nullptr,
                                           nullptr,
                                           nullptr,
                                           nullptr,
                                           nullptr};
    return &passwords;
}

// Without a session bus there is no store to ask, and asking would only wait.
bool sessionBus() {
    // A variable that is unset or set to an empty text both count as no bus.
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    return bus != nullptr && bus[0] != '\0';
}

} // namespace

bool PasswordStore::available() {
    if (!sessionBus()) {
        return false;
    }
    // The service object is fetched only to see that it answers, so the reference is dropped at
    // once.
    GError* error = nullptr;
    SecretService* service = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &error);
    if (service == nullptr) {
        g_clear_error(&error);
        return false;
    }
    g_object_unref(service);
    return true;
}

std::optional<std::string> PasswordStore::load(const std::string& address,
                                               const std::string& user) {
    if (!sessionBus()) {
        return std::nullopt;
    }
    GError* error = nullptr;
    gchar* password = secret_password_lookup_sync(schema(), nullptr, &error, "address",
                                                  address.c_str(), "user", user.c_str(), nullptr);
    // A failed lookup and a missing entry both come back as nothing.
    if (error != nullptr || password == nullptr) {
        g_clear_error(&error);
        return std::nullopt;
    }
    // The text is copied into the std::string before the library's buffer is released.
    std::string text = password;
    secret_password_free(password);
    return text;
}

bool PasswordStore::save(const std::string& address, const std::string& user,
                         const std::string& password) {
    if (!sessionBus()) {
        return false;
    }
    GError* error = nullptr;
    // The label is the name the entry shows in the store; the attributes, not the label, are what
    // find it again.
    const std::string label = "Zephra: " + user + " @ " + address;
    const bool saved = secret_password_store_sync(
        schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), password.c_str(), nullptr, &error,
        "address", address.c_str(), "user", user.c_str(), nullptr);
    g_clear_error(&error);
    return saved;
}

void PasswordStore::forget(const std::string& address, const std::string& user) {
    if (!sessionBus()) {
        return;
    }
    GError* error = nullptr;
    // Errors are cleared and dropped, so forgetting an entry that is not kept, or failing to, is
    // silent.
    secret_password_clear_sync(schema(), nullptr, &error, "address", address.c_str(), "user",
                               user.c_str(), nullptr);
    g_clear_error(&error);
}

} // namespace zephra::gui
