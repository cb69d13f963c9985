/*
 * Checks that every way the shell shows a message puts a name containing markup-like text on
 * screen exactly as typed. Each case builds its widget, finds the label by object name, and
 * requires both the unchanged text and a format that Qt will not render as rich text.
 */
#include "gui/shell/message_dialog.h"
#include "gui/shell/messages.h"
#include "gui/shell/screen_support.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTextDocument>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace zephra::gui;

namespace {

// A racepoint, fancier or clock owner may be named with what looks like markup; every
// message must show such a name as typed.
const QString markedName = "Remove the racepoint [<i>it</i>] from the database ?";

// True when Qt draws the text as is. That means either plain format, or automatic format where
// Qt::mightBeRichText finds nothing that looks like markup.
bool showsLiterally(const QLabel& label) {
    return label.textFormat() == Qt::PlainText ||
           (label.textFormat() == Qt::AutoText && !Qt::mightBeRichText(label.text()));
}

} // namespace

TEST(PlainText, MessagesShowNamesAsTyped) {
    // Each case names where the message appears, for failure output. It builds the widget afresh
    // and names the QLabel child that must carry the text.
    const struct {
        const char* where;
        std::function<std::unique_ptr<QWidget>()> make;
        const char* label;
    } cases[] = {
        {"message dialog", [] { return std::make_unique<MessageDialog>(markedName); },
         "messageLabel"},
        {"message box",
         [] {
             auto box = std::make_unique<QMessageBox>();
             // The box is filled through fillMessageBox, and the case then looks for Qt's own main
             // text label.
             fillMessageBox(*box, {"Racepoints", markedName, MessageIcon::Question,
                                   MessageButtons::YesNo, MessageAnswer::No, false});
             return box;
         },
         "qt_msgbox_label"},
        {"hint of a message box",
         [] {
             auto box = std::make_unique<QMessageBox>();
             // Here the marked name is the last, optional field, so it must land in the
             // informative text label rather than the main one.
             fillMessageBox(*box,
                            {"Settings", "No proper settings entered", MessageIcon::Exclamation,
                             MessageButtons::Ok, MessageAnswer::Ok, false, markedName});
             return box;
         },
         "qt_msgbox_informativelabel"},
        {"one-line dialog",
         [] {
             auto dialog = std::make_unique<QDialog>();
             layOutTextDialog(dialog.get(), markedName, new QLineEdit(dialog.get()), [] {});
             return dialog;
         },
         "promptLabel"},
    };
    for (const auto& c : cases) {
        const auto widget = c.make();
        // findChild searches all descendants by object name. A null result means the text went
        // into a differently named label, and the ASSERT stops the test before the dereference.
        const auto* label = widget->findChild<QLabel*>(c.label);
        ASSERT_NE(label, nullptr) << c.where;
        EXPECT_EQ(label->text(), markedName) << c.where;
        // Equal text alone is not enough: the same string in a rich-text label would show italics
        // and hide the tags.
        EXPECT_TRUE(showsLiterally(*label)) << c.where;
    }
}
