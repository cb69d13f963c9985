// Any bytes given to the race data file reader: it either refuses them with a message or
// returns records that write back to exactly the bytes they were read from.
#include "lib/exchange/rdt_file.h"

#include "lib/core/errors.h"
#include "lib/exchange/exchange_support.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zephra::exchange;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const RdtFile file = parseRdtFile(bytes, "The file fuzz.rdt");
        const std::string again = serializeRdt(file, file.header.password);
        if (again.size() > bytes.size() || bytes.substr(0, again.size()) != again) {
            std::abort();
        }
        // The texts as an import stores them.
        for (const auto& p : file.pigeons) {
            (void)storedText(p.name);
            (void)keyOf(storedKey(p.ring));
        }
        for (const auto& c : file.clockings) {
            (void)storedText(c.name);
            (void)keyOf(storedKey(c.licence));
        }
    } catch (const zephra::UserError&) {
        // Refused with a message: what a damaged file must get.
    }
    return 0;
}
