/*
 * Checks applyInputMask against a table of typed keys. Each case gives the field's current text, a
 * mask of space-ended codes, the key, the selection length, the decimal separator and the
 * insertion point, then the key the call should leave behind. The call takes the key by reference
 * and may rewrite it: an apostrophe becomes an acute accent, or, under "/>", a letter becomes its
 * capital.
 */
#include "lib/core/mask.h"

#include <gtest/gtest.h>

using namespace zephra;

struct MaskCase {
    const char16_t* text;
    const char16_t* mask;
    char16_t key;
    // Number of characters selected. In the cases, 3 over "-12" or 5 over "12,50" covers the whole
    // text, which lets in a key that the full field would refuse.
    int selection;
    char16_t separator;
    // Insertion point of the key. Under "/- " a minus into "12" is accepted with 0 and refused
    // with -1.
    int insertAt;
    char16_t expected; // 0: refused
};

TEST(applyInputMask, TableOfCases) {
    const MaskCase cases[] = {
        // An empty mask takes every key, the apostrophe becomes an acute accent.
        {u"", u"", u'x', 0, u'.', -1, u'x'},
        {u"", u"", u'\'', 0, u'.', -1, 0xB4},
        {u"", u"/N ", u'\'', 0, u'.', -1, 0},
        {u"12", u"/N ", u'-', 0, u'.', -1, 0},
        {u"12", u"/N ", u'a', 0, u'.', -1, 0},
        {u"12", u"/N ", u'7', 0, u'.', -1, u'7'},
        // "/- ": a minus only as the first character, and only once.
        {u"12", u"/N /- ", u'-', 0, u'.', 0, u'-'},
        {u"12", u"/N /- ", u'-', 0, u'.', -1, 0},
        {u"-12", u"/N /- ", u'-', 0, u'.', 0, 0},
        {u"-12", u"/N /- ", u'-', 3, u'.', 0, u'-'},
        {u"", u"/N /- ", u'-', 0, u'.', -1, u'-'},
        {u"", u"/K ", u'a', 0, u'.', -1, u'a'},
        {u"", u"/K /> ", u'a', 0, u'.', -1, u'A'},
        {u"", u"/K ", u'1', 0, u'.', -1, 0},
        {u"", u"/BTW ", u'a', 0, u'.', -1, 0},
        {u"", u"/BTW /> ", u'a', 0, u'.', -1, u'A'},
        {u"", u"/EMAIL ", u'a', 0, u'.', -1, u'a'},
        {u"", u"/EMAIL ", u'!', 0, u'.', -1, 0},
        {u"", u"/TEL ", u'+', 0, u'.', -1, u'+'},
        {u"", u"/TEL ", u'a', 0, u'.', -1, 0},
        {u"", u"/TIME ", u':', 0, u'.', -1, u':'},
        {u"", u"/KK ", u'.', 0, u'.', -1, 0},
        {u"", u"/NP ", u' ', 0, u'.', -1, u' '},
        {u"", u"/NP ", u'-', 0, u'.', -1, 0},
        {u"", u"/D ", u'/', 0, u'.', -1, u'/'},
        {u"", u"/NC ", u'(', 0, u'.', -1, u'('},
        {u"", u"/NS ", u' ', 0, u'.', -1, 0},
        {u"", u"/C ", u' ', 0, u'.', -1, 0},
        {u"", u"/C ", u'x', 0, u'.', -1, u'x'},
        {u"", u"/Q ", u'?', 0, u'.', -1, u'?'},
        {u"", u"/S ", u',', 0, u'.', -1, u','},
        {u"", u"/S ", u'a', 0, u'.', -1, 0},
        // Decimal places: with two after the separator, nothing more unless all is selected.
        {u"12,50", u"/S /DP2 ", u'1', 0, u',', -1, 0},
        {u"12,50", u"/S /DP2 ", u'1', 5, u',', 0, u'1'},
        {u"12,5", u"/S /DP2 ", u'1', 0, u',', -1, u'1'},
        {u"1.5", u"/S ", u'.', 0, u'.', -1, 0},
        {u"15", u"/S ", u'.', 0, u'.', -1, u'.'},
    };
    for (const auto& c : cases) {
        // Names a failing case by its index in the table, because texts and masks repeat across
        // cases.
        SCOPED_TRACE(testing::Message() << "mask index " << (&c - cases));
        char16_t key = c.key;
        const bool accepted =
            applyInputMask(c.text, c.mask, key, c.selection, c.separator, c.insertAt);
        // A refused key is expected back as 0, so together with the next check "a" under "/N "
        // must leave key 0 and a false result.
        EXPECT_EQ(key, c.expected);
        EXPECT_EQ(accepted, c.expected != 0);
    }
}
