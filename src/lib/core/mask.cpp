#include "lib/core/mask.h"

#include "lib/core/text.h"

#include <algorithm>

namespace zephra {

namespace {

bool has(std::u16string_view mask, std::u16string_view code) {
    return mask.find(code) != std::u16string_view::npos;
}

char16_t toUpper(char16_t c) {
    if (c >= u'a' && c <= u'z') {
        return static_cast<char16_t>(c - u'a' + u'A');
    }
    // Latin-1 small letters with accents (not the division sign or y-diaeresis).
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) {
        return static_cast<char16_t>(c - 0x20);
    }
    return c;
}

void filter(char16_t& key, std::u16string_view allowed) {
    if (key != 0 && allowed.find(key) == std::u16string_view::npos) {
        key = 0;
    }
}

// The character sets of the codes that restrict what may be typed, in the order
// they are applied. A set tested on the capital accepts letters of either case.
struct CharacterSet {
    std::u16string_view code;
    std::u16string_view allowed;
    bool testCapital;
};

constexpr CharacterSet characterSets[] = {
    {u"/TEL ", u"0123456789/.+ ", false},
    {u"/TIME ", u"0123456789:/-", false},
    {u"/BTW ", u"0123456789.-ABCDEFGHIJKLMNOPQRSTUVWXYZ", false},
    {u"/EMAIL ", u"0123456789._ABCDEFGHIJKLMNOPQRSTUVWXYZ@-", true},
    {u"/K ", u"ABCDEFGHIJKLMNOPQRSTUVWXYZ", true},
    {u"/KK ", u"0123456789-", false},
    {u"/NP ", u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ", true},
    {u"/D ", u"0123456789/-", false},
    {u"/NC ", u"0123456789()-/.", false},
    {u"/Q ", u"0123456789-?", false},
};

} // namespace

bool applyInputMask(std::u16string_view text, std::u16string_view mask, char16_t& key,
                    int selectionLength) {
    return applyInputMask(text, mask, key, selectionLength, decimalSeparator());
}

bool applyInputMask(std::u16string_view text, std::u16string_view mask, char16_t& key,
                    int selectionLength, char16_t separator, int insertAt) {
    if (key == u'\'') {
        key = 0xB4; // acute accent
    }
    if (has(mask, u"/> ")) {
        key = toUpper(key);
    }
    for (const auto& set : characterSets) {
        if (key == 0 || !has(mask, set.code)) {
            continue;
        }
        char16_t probe = set.testCapital ? toUpper(key) : key;
        filter(probe, set.allowed);
        if (probe == 0) {
            key = 0;
        }
    }
    if ((has(mask, u"/NS ") || has(mask, u"/C ")) && key == u' ') {
        key = 0;
    }

    const bool minusAllowed = has(mask, u"/- ");
    if (has(mask, u"/S ")) {
        filter(key, minusAllowed ? u"0123456789.,-" : u"0123456789.,");
    }
    if (has(mask, u"/N ")) {
        filter(key, minusAllowed ? u"0123456789-" : u"0123456789");
    }
    // A minus sign is taken only as the first character of the field, and only once.
    if (minusAllowed && key == u'-' && (has(mask, u"/S ") || has(mask, u"/N "))) {
        const int at = insertAt < 0 ? static_cast<int>(text.size()) : insertAt;
        const auto after = static_cast<size_t>(std::min<int>(at + selectionLength, text.size()));
        const bool minusKept =
            text.substr(0, static_cast<size_t>(at)).find(u'-') != std::u16string_view::npos ||
            text.substr(after).find(u'-') != std::u16string_view::npos;
        if (at != 0 || minusKept) {
            key = 0;
        }
    }

    if (key != 0 && static_cast<int>(text.size()) != selectionLength) {
        const auto separatorAt = text.find(separator);
        for (int n = 9; n >= 1; --n) {
            const char16_t code[] = {u'/', u'D', u'P', static_cast<char16_t>(u'0' + n), u' ', 0};
            if (has(mask, code) && separatorAt != std::u16string_view::npos &&
                static_cast<int>(text.size() - separatorAt - 1) == n) {
                key = 0;
            }
        }
        if (has(mask, u"/S ")) {
            filter(key, u"0123456789.,");
            if (separatorAt != std::u16string_view::npos && key == u'.') {
                key = 0;
            }
        }
    }
    return key != 0;
}

} // namespace zephra
