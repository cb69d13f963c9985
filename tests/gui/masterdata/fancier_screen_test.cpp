/*
 * Tests the fancier screen. The fixture stores fanciers with licences A-1, B-2 and C-3; open()
 * shows the screen, and box() reaches its text boxes by index. Tests type with real key clicks,
 * press buttons by object name, and compare the boxes with what fancierById or a count query reads
 * back. Message boxes are captured by a ScriptedMessenger created inside each test. search() goes
 * through the search button and its dialog, and the last test checks the list beside the form for
 * sorting, filtering and choosing a fancier.
 */
#include "gui/masterdata/fancier_screen.h"
#include "gui/masterdata/masterdata_lists.h"
#include "gui/masterdata/text_input_dialog.h"
#include "gui/shell/messages.h"
#include "gui/shell/scripted_messenger.h"
#include "lib/core/format.h"
#include "lib/masterdata/fanciers.h"
#include "screens_support.h"
#include "support/test_database.h"

#include <QLineEdit>
#include <QTableView>
#include <optional>

using namespace zephra;
using namespace zephra::gui;
using zephra::test::child;
using zephra::test::click;

namespace {

class FancierScreenTest : public ::testing::Test {
protected:
    FancierScreenTest() {
        aerts = add("A-1", "Aerts", "Gent");
        bosmans = add("B-2", "Bosmans", "Brugge");
        claes = add("C-3", "Claes", "Lier");
    }
    int64_t add(const char* licence, const char* name, const char* city) {
        masterdata::Fancier f;
        f.licence = licence;
        f.name = name;
        f.city = city;
        return masterdata::writeFancier(t.db(), f);
    }
    void open() {
        screen = std::make_unique<FancierScreen>(t.db());
        screen->show();
    }
    // Index 0 is the registration box, which shows the fancier's id, then 1 licence, 2 name and 3
    // city, up to 8 country.
    QLineEdit* box(int i) {
        const char* names[] = {"registrationBox", "licenceBox",      "nameBox",
                               "cityBox",         "clubBox",         "provinceBox",
                               "federationBox",   "nationalCodeBox", "countryBox"};
        return child<QLineEdit>(*screen, names[i]);
    }
    QString shown(int i) { return box(i)->text(); }
    // The box is cleared and then typed into with key clicks, so the screen's key handling runs;
    // type(i, "") only clears.
    void type(int i, const QString& text) {
        box(i)->clear();
        QTest::keyClicks(box(i), text);
    }
    int64_t count() { return *t.db().queryInt("SELECT count(*) FROM Fancier"); }
    // The default Return accepts the search and Escape closes it without one. The screen settles
    // before the caller reads any box.
    void search(const QString& text, Qt::Key key = Qt::Key_Return) {
        click(*screen, "searchButton");
        auto* dialog = test::openDialog<TextInputDialog>(*screen);
        ASSERT_NE(dialog, nullptr);
        auto* edit = dialog->findChild<QLineEdit*>();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, key);
        test::settle();
    }

    test::TempDatabase t;
    std::unique_ptr<FancierScreen> screen;
    int64_t aerts = 0, bosmans = 0, claes = 0;
};

} // namespace

TEST_F(FancierScreenTest, CaptionsAndTheFirstFancierByName) {
    open();
    const struct {
        const char* name;
        const char* caption;
        const char* toolTip;
    } buttons[] = {{"exitButton", "Exit", "Cancel Fanciers"},
                   {"newButton", "New", "New Record"},
                   {"updateButton", "Update", "Save Record"},
                   {"searchButton", "Search", "Search Fancier"}};
    for (const auto& b : buttons) {
        auto* button = child<QPushButton>(*screen, b.name);
        EXPECT_EQ(button->text(), b.caption);
        EXPECT_EQ(button->toolTip(), b.toolTip);
    }
    EXPECT_EQ(child<QPushButton>(*screen, "previousButton")->toolTip(), "Previous Record");
    EXPECT_EQ(child<QPushButton>(*screen, "nextButton")->toolTip(), "Next Record");
    // On opening, the screen shows the first fancier by name, Aerts, with the id as a number in
    // box 0.
    EXPECT_EQ(shown(0), QString::number(aerts));
    EXPECT_EQ(shown(1), "A-1");
    EXPECT_EQ(shown(2), "Aerts");
    EXPECT_EQ(shown(3), "Gent");
}

TEST_F(FancierScreenTest, LicenceMessagesAddNothing) {
    struct Case {
        const char* licence;
        const char* message;
    };
    // "b-2" differs from the stored "B-2" only in case and is still refused as existing.
    const Case cases[] = {{"", "No Licence number entered !"},
                          {"b-2", "The licence already exists in the database !"}};
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.licence);
        ScriptedMessenger messages;
        click(*screen, "newButton");
        // New empties box 0 because the record has no id yet.
        EXPECT_EQ(shown(0), "");
        type(1, c.licence);
        type(2, "Newcomer");
        click(*screen, "updateButton");
        ASSERT_EQ(messages.requests().size(), 1u);
        EXPECT_EQ(messages.requests()[0].title, "Licence");
        EXPECT_EQ(messages.requests()[0].text, c.message);
        EXPECT_EQ(messages.requests()[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(messages.requests()[0].buttons, MessageButtons::OkCancel);
        // After the refusal the focus is back on the licence box, nothing is added, and the typed
        // name stays.
        EXPECT_EQ(screen->focusWidget(), box(1));
        EXPECT_EQ(count(), 3);
        EXPECT_EQ(shown(2), "Newcomer") << "the typing stays";
    }
}

TEST_F(FancierScreenTest, UpdateWithItsOwnLicenceAndABlankCity) {
    open();
    ScriptedMessenger messages;
    click(*screen, "nextButton"); // Bosmans
    type(2, "Bosmans Jef");
    type(3, "");
    // Bosmans keeps his own licence B-2, which must not count as a duplicate of himself.
    click(*screen, "updateButton");
    EXPECT_TRUE(messages.requests().empty());
    EXPECT_EQ(count(), 3);
    const auto stored = masterdata::fancierById(t.db(), bosmans);
    EXPECT_EQ(stored.name, "Bosmans Jef");
    // A blank city is stored as a single space and shown as an empty box.
    EXPECT_EQ(stored.city, " ");
    EXPECT_EQ(shown(0), QString::number(bosmans));
    EXPECT_EQ(shown(3), "") << "a stored blank shows as an empty box";
    EXPECT_EQ(screen->focusWidget(), box(1));
}

TEST_F(FancierScreenTest, NewFancierIsStoredAndShown) {
    open();
    ScriptedMessenger messages;
    click(*screen, "newButton");
    // The surrounding spaces are trimmed, and the licence is shown and stored as D-4.
    type(1, " D-4 ");
    type(2, "Dewulf");
    click(*screen, "updateButton");
    EXPECT_TRUE(messages.requests().empty());
    EXPECT_EQ(count(), 4);
    EXPECT_EQ(shown(2), "Dewulf");
    EXPECT_EQ(shown(1), "D-4");
    // After saving, the new fancier's id is shown in box 0.
    EXPECT_NE(shown(0), "");
}

// Typing another person over the shown fancier (a new licence and a new name) and pressing
// Enter asks first; adding is the default, so nobody is lost by Enter alone. A change of only
// the licence or only the name is a correction and asks nothing.
TEST_F(FancierScreenTest, TypingAnotherPersonOverTheShownFancierAsksFirst) {
    struct Case {
        const char* label;
        const char* licence;
        const char* name;
        std::optional<MessageAnswer> answer; // none: nothing is asked
        int64_t fanciers;
        const char* aertsName; // the stored name of Aerts afterwards
    };
    const Case cases[] = {
        {"Enter adds by default", "D-4", "Dewulf", MessageAnswer::Yes, 4, "Aerts"},
        {"save over", "D-4", "Dewulf", MessageAnswer::No, 3, "Dewulf"},
        {"cancel writes nothing", "D-4", "Dewulf", MessageAnswer::Cancel, 3, "Aerts"},
        {"a new name is a correction", "A-1", "Aerts-Peeters", std::nullopt, 3, "Aerts-Peeters"},
        {"a new licence is a correction", "A-9", "aerts", std::nullopt, 3, "aerts"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case resets Aerts and drops any fancier added after Claes, so it starts again from
        // the same three.
        t.db().execute("UPDATE Fancier SET Licence = 'A-1', name = 'Aerts' WHERE ID = ?", aerts);
        t.db().execute("DELETE FROM Fancier WHERE ID > ?", claes);
        open();
        ScriptedMessenger messages;
        // Yes is never queued, yet that case expects the question answered as Add as new, the same
        // answer as the defaultAnswer checked below.
        if (c.answer && *c.answer != MessageAnswer::Yes) {
            messages.queue(*c.answer);
        }
        // The typing goes over the shown Aerts, with no New pressed first.
        type(1, c.licence);
        type(2, c.name);
        box(2)->setFocus();
        // Return in the name box saves, as the Update button would.
        QTest::keyClick(box(2), Qt::Key_Return);
        if (c.answer) {
            ASSERT_EQ(messages.requests().size(), 1u);
            const auto& asked = messages.requests()[0];
            EXPECT_EQ(asked.text,
                      QString("Save over Aerts (A-1), or add %1 as a new fancier?").arg(c.name));
            EXPECT_EQ(asked.icon, MessageIcon::Question);
            EXPECT_EQ(asked.defaultAnswer, MessageAnswer::Yes);
            EXPECT_EQ(asked.yesCaption, "&Add as new");
            EXPECT_EQ(asked.noCaption, "&Save over");
        } else {
            EXPECT_TRUE(messages.requests().empty());
        }
        EXPECT_EQ(count(), c.fanciers);
        // Save over writes the new name onto Aerts's own row, so the count stays 3 and the name
        // becomes Dewulf.
        EXPECT_EQ(t.db().queryText("SELECT name FROM Fancier WHERE ID = ?", aerts), c.aertsName);
    }
}

TEST_F(FancierScreenTest, SearchShowsTheMatchAndANonMatchChangesNothing) {
    open();
    click(*screen, "nextButton");
    type(3, "typed, not saved");
    // A search with no match keeps Bosmans shown along with the unsaved city typing.
    search("zz");
    EXPECT_EQ(shown(2), "Bosmans");
    EXPECT_EQ(shown(3), "typed, not saved");
    // "cl" finds Claes despite the capital C.
    search("cl");
    EXPECT_EQ(shown(0), QString::number(claes));
    EXPECT_EQ(shown(2), "Claes");
    // Escape closes the search without one, so Claes stays shown.
    search("Aerts", Qt::Key_Escape);
    EXPECT_EQ(shown(2), "Claes");
}

TEST_F(FancierScreenTest, SearchDialogKeepsOpenOnABlankText) {
    open();
    click(*screen, "searchButton");
    auto* dialog = test::openDialog<TextInputDialog>(*screen);
    ASSERT_NE(dialog, nullptr);
    auto* edit = dialog->findChild<QLineEdit*>();
    // Text of spaces only counts as blank: Return leaves the dialog open, and only Escape closes
    // it.
    QTest::keyClicks(edit, "  ");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(FancierScreenTest, BrowsingStopsAtBothEnds) {
    open();
    auto* next = child<QPushButton>(*screen, "nextButton");
    auto* previous = child<QPushButton>(*screen, "previousButton");
    QTest::mouseClick(next, Qt::LeftButton);
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_EQ(shown(2), "Claes");
    EXPECT_TRUE(next->isEnabled());
    // Next at the last fancier, Claes, stays on Claes and then disables itself; Previous enables
    // it again.
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_EQ(shown(2), "Claes");
    EXPECT_FALSE(next->isEnabled());
    QTest::mouseClick(previous, Qt::LeftButton);
    EXPECT_TRUE(next->isEnabled());
    QTest::mouseClick(previous, Qt::LeftButton);
    QTest::mouseClick(previous, Qt::LeftButton);
    EXPECT_EQ(shown(2), "Aerts");
    EXPECT_FALSE(previous->isEnabled());
}

TEST(FancierScreen, EmptyRegisterShowsNothingAndAddsTheFirst) {
    test::TempDatabase t;
    FancierScreen screen(t.db());
    screen.show();
    auto* licence = child<QLineEdit>(screen, "licenceBox");
    EXPECT_EQ(licence->text(), "");
    // Next on an empty register shows nothing. Update with a typed licence then adds the first
    // fancier, with no New pressed.
    QTest::mouseClick(child<QPushButton>(screen, "nextButton"), Qt::LeftButton);
    QTest::keyClicks(licence, "Z-9");
    QTest::mouseClick(child<QPushButton>(screen, "updateButton"), Qt::LeftButton);
    EXPECT_EQ(*t.db().queryInt("SELECT count(*) FROM Fancier"), 1);
}

TEST_F(FancierScreenTest, ALongNameShowsItsStart) {
    // First by name, so the screen opens on it.
    const QString name = "Aabenraa-Van den Bossche Vermeulen Jean-Baptiste Marie-Louise";
    add("A-0", name.toStdString().c_str(), "Gent");
    open();
    ASSERT_EQ(shown(2), name);
    auto* edit = box(2);
    // The name must be wider than the box, or the cursor position would not show which part is
    // visible.
    ASSERT_LT(edit->width(), edit->fontMetrics().horizontalAdvance(name)) << "longer than the box";
    EXPECT_EQ(edit->cursorPosition(), 0) << "shown";
    // Entering the box selects the whole name and still shows its start.
    edit->setFocus(Qt::TabFocusReason);
    // The selection on entering the box comes later, so the test waits for it for up to 2000 ms.
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit->hasSelectedText(); }, 2000));
    EXPECT_EQ(edit->selectedText(), name);
    EXPECT_EQ(edit->cursorPosition(), 0);
}

TEST_F(FancierScreenTest, CoordinatesShownAsStoredAndSavedWithUpdate) {
    open();
    ScriptedMessenger messages;
    auto* latitude = child<QLineEdit>(*screen, "latitudeBox");
    auto* longitude = child<QLineEdit>(*screen, "longitudeBox");
    EXPECT_EQ(latitude->text(), "") << "no coordinates yet";
    // A coordinate that does not read is refused, and nothing of the fancier is written.
    type(2, "Aerts Jan");
    QTest::keyClicks(latitude, "50°51'23.4\"N");
    // The latitude reads, but the longitude has an N; the message is titled Longitude and the
    // focus goes to its box.
    QTest::keyClicks(longitude, "4°21'7.2\"N");
    click(*screen, "updateButton");
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.requests()[0].title, "Longitude");
    EXPECT_EQ(messages.requests()[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(screen->focusWidget(), longitude);
    // The refusal also holds back the name change, so nothing of the fancier is written.
    EXPECT_EQ(masterdata::fancierById(t.db(), aerts).name, "Aerts");
    EXPECT_FALSE(masterdata::fancierById(t.db(), aerts).latitude);

    longitude->clear();
    QTest::keyClicks(longitude, "4°21'7.2\"E");
    click(*screen, "updateButton");
    EXPECT_EQ(messages.requests().size(), 1u);
    const auto stored = masterdata::fancierById(t.db(), aerts);
    EXPECT_EQ(stored.name, "Aerts Jan");
    // 50°51'23.4" is 50 + 51/60 + 23.4/3600 = 50.8565, and 4°21'7.2" is 4 + 0.35 + 0.002 = 4.352.
    // Both are shown with six decimals.
    EXPECT_EQ(stored.latitude, 50.8565);
    EXPECT_EQ(stored.longitude, 4.352);
    EXPECT_EQ(latitude->text(), "50.856500");
    EXPECT_EQ(longitude->text(), "4.352000");

    // Browsing shows each fancier's own; "New" empties the boxes.
    click(*screen, "nextButton");
    EXPECT_EQ(latitude->text(), "");
    click(*screen, "previousButton");
    EXPECT_EQ(longitude->text(), "4.352000");
    click(*screen, "newButton");
    EXPECT_EQ(latitude->text(), "");
    EXPECT_EQ(longitude->text(), "");
}

// The list beside the fancier sorts licences of digits as numbers (999 before 1000, both
// before licences of letters), searches every column, and Enter or a double-click shows
// the fancier of the row.
TEST_F(FancierScreenTest, TheListSortsSearchesAndShowsAFancier) {
    const int64_t dupont = add("1000", "Dupont", "Antwerpen");
    // 999 sorts before 1000 as a number, and both sort before the licences with letters.
    const int64_t evers = add("999", "Evers", "brugge");
    open();
    auto* grid = child<QTableView>(*screen, "fancierGrid");
    const auto names = [&] {
        QStringList out;
        for (int r = 0; r < grid->model()->rowCount(); ++r) {
            out << grid->model()->index(r, fancierList::Name).data().toString();
        }
        return out;
    };
    EXPECT_EQ(names(), QStringList({"Aerts", "Bosmans", "Claes", "Dupont", "Evers"}));
    grid->sortByColumn(fancierList::Licence, Qt::AscendingOrder);
    EXPECT_EQ(names(), QStringList({"Evers", "Dupont", "Aerts", "Bosmans", "Claes"}));
    // Cities without regard to case; a tie keeps the order of the sort before.
    grid->sortByColumn(fancierList::City, Qt::AscendingOrder);
    // Antwerpen, then the two Brugges, then Gent and Lier. Evers's "brugge" stays before Bosmans's
    // "Brugge" because the licence sort put Evers first.
    EXPECT_EQ(names(), QStringList({"Dupont", "Evers", "Bosmans", "Aerts", "Claes"}));

    // The screen is made the active window so the key clicks reach the list search box.
    QApplication::setActiveWindow(screen.get());
    QTest::keyClicks(child<QLineEdit>(*screen, "fancierSearch"), "BRUGGE");
    // "BRUGGE" matches both cities regardless of case, and the rows keep the city order.
    EXPECT_EQ(names(), QStringList({"Evers", "Bosmans"}));
    grid->setCurrentIndex(grid->model()->index(1, 0));
    grid->setFocus();
    // Row 1 of the filtered list is Bosmans, and Return shows him in the form.
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(shown(0).toLongLong(), bosmans);
    EXPECT_EQ(shown(2), "Bosmans");
    EXPECT_TRUE(box(1)->hasFocus()) << "on to the licence";
    // Browsing goes on in name order from the fancier shown.
    click(*screen, "nextButton");
    // Next after Bosmans shows Claes in name order, not the next row of the filtered list.
    EXPECT_EQ(shown(0).toLongLong(), claes);

    const QPoint first = grid->visualRect(grid->model()->index(0, 0)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, first);
    // A click then a double-click on row 0 shows Evers, and Previous from Evers gives Dupont by
    // name.
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, first);
    EXPECT_EQ(shown(0).toLongLong(), evers);
    click(*screen, "previousButton");
    EXPECT_EQ(shown(0).toLongLong(), dupont);
}

// In Dutch the boxes show a decimal comma and take one, or a point; an unchanged box
// keeps the stored value to the bit.
TEST_F(FancierScreenTest, CoordinatesInDutchShowAndTakeADecimalComma) {
    // The earlier display style is put back at the end so later tests are not run in Dutch.
    const auto before = displayStyle();
    setDisplayStyle("nl_BE");
    open();
    ScriptedMessenger messages;
    auto* latitude = child<QLineEdit>(*screen, "latitudeBox");
    auto* longitude = child<QLineEdit>(*screen, "longitudeBox");
    QTest::keyClicks(latitude, "50,8565");
    QTest::keyClicks(longitude, "4.352");
    click(*screen, "updateButton");
    EXPECT_TRUE(messages.requests().empty());
    auto stored = masterdata::fancierById(t.db(), aerts);
    EXPECT_EQ(stored.latitude, 50.8565);
    EXPECT_EQ(stored.longitude, 4.352);
    EXPECT_EQ(latitude->text(), "50,856500");
    EXPECT_EQ(longitude->text(), "4,352000");

    longitude->clear();
    // Degrees, minutes and seconds are taken with a decimal comma and shown back with the seconds
    // padded to two digits, 07,25.
    QTest::keyClicks(longitude, "4°21'7,25\"E");
    click(*screen, "updateButton");
    EXPECT_EQ(longitude->text(), "4°21'07,25\"E");
    const double typed = *masterdata::fancierById(t.db(), aerts).longitude;
    type(2, "Aerts Jan");
    click(*screen, "updateButton");
    // After a save that changes only the name, the longitude from the degrees entry must compare
    // equal with ==.
    EXPECT_EQ(*masterdata::fancierById(t.db(), aerts).longitude, typed);
    EXPECT_TRUE(messages.requests().empty());
    setDisplayStyle(before);
}
