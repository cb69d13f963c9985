#include "gui/widgets/mnemonics.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace zephra::gui;

// Captions get Alt+letters of their own: a given one stands unless taken before, a word's
// first letter is preferred, then any letter; a reserved letter (the menu bar's) is never
// given, and a caption whose letters are all taken goes without.
TEST(Mnemonics, EachCaptionGetsALetterOfItsOwn) {
    struct Case {
        const char* label;
        std::vector<const char*> captions;
        QString reserved;
        std::vector<const char*> expected;
    };
    const Case cases[] = {
        {"first letters", {"Save", "Exit", "New"}, "", {"&Save", "&Exit", "&New"}},
        {"a taken first letter", {"Edit", "Exit"}, "", {"&Edit", "E&xit"}},
        {"a later word", {"New", "New race"}, "", {"&New", "New &race"}},
        {"a given letter stands", {"Exit", "E&xit"}, "", {"&Exit", "E&xit"}},
        {"a clash of given letters", {"&Delete", "&Delete race"}, "", {"&Delete", "Delete &race"}},
        {"the menu bar's letters", {"File", "Help"}, "fh", {"F&ile", "H&elp"}},
        {"the letters run out", {"ab", "ba", "ab"}, "", {"&ab", "&ba", "ab"}},
        {"letters, not signs", {"+/- Sec"}, "s", {"+/- S&ec"}},
        {"a literal ampersand", {"Club && Co"}, "c", {"C&lub && Co"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        std::vector<QPushButton*> buttons;
        for (const char* caption : c.captions) {
            buttons.push_back(new QPushButton(caption, &window));
            layout->addWidget(buttons.back());
        }
        QSet<QChar> reserved;
        for (const QChar letter : c.reserved) {
            reserved.insert(letter);
        }
        assignMnemonics(&window, reserved);
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_EQ(buttons[i]->text(), c.expected[i]) << i;
        }
    }
}

// The part in use chooses first, its buttons before the labels of its fields; a label
// without a field and a hidden button claim nothing.
TEST(Mnemonics, ThePartInUseChoosesFirst) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* panel = new QPushButton("Races", &window);
    auto* screen = new QWidget(&window);
    auto* screenLayout = new QVBoxLayout(screen);
    auto* label = new QLabel("Ring", screen);
    auto* field = new QLineEdit(screen);
    label->setBuddy(field);
    auto* caption = new QLabel("Remarks", screen);
    auto* add = new QPushButton("Race result", screen);
    auto* hidden = new QPushButton("Hidden", screen);
    hidden->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{label, field, caption, add, hidden}) {
        screenLayout->addWidget(w);
    }
    layout->addWidget(panel);
    layout->addWidget(screen);
    assignMnemonics(&window, {}, screen);
    EXPECT_EQ(add->text(), "&Race result");
    EXPECT_EQ(label->text(), "R&ing");
    EXPECT_EQ(caption->text(), "Remarks");
    EXPECT_EQ(hidden->text(), "Hidden");
    EXPECT_EQ(panel->text(), "R&aces");
}
