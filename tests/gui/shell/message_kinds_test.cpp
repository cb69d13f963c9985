// Messages show the icon of what they say, and questions whose answers are not yes and no
// name their buttons for them.
#include "gui/shell/failure.h"
#include "gui/shell/message_dialog.h"
#include "gui/shell/messages.h"
#include "gui/shell/scripted_messenger.h"
#include "lib/core/errors.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace zephra;
using namespace zephra::gui;

// fillMessageBox copies a MessageRequest onto a QMessageBox. yesCaption and noCaption rename the
// Yes and No buttons, the default answer becomes the default button, and the icon kind is mapped
// to QMessageBox's own.
TEST(MessageKinds, AQuestionNamesItsAnswers) {
    QMessageBox box;
    MessageRequest request{"Fancier",
                           "Save over Aerts, or add Dewulf?",
                           MessageIcon::Question,
                           MessageButtons::YesNoCancel,
                           MessageAnswer::Yes,
                           false};
    request.yesCaption = "&Add as new";
    request.noCaption = "&Save over";
    fillMessageBox(box, request);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), "&Add as new");
    EXPECT_EQ(box.button(QMessageBox::No)->text(), "&Save over");
    EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::Yes));
    EXPECT_EQ(box.icon(), QMessageBox::Question);

    // Without captions the buttons say Yes and No.
    QMessageBox plain;
    // Without captions the Yes button keeps Qt's own text, including the mnemonic ampersand.
    fillMessageBox(plain, {"Race", "Delete it?", MessageIcon::Question, MessageButtons::YesNo,
                           MessageAnswer::No, false});
    EXPECT_EQ(plain.button(QMessageBox::Yes)->text(), "&Yes");
}

// A refusal warns, any other failure is an error; the shared dialog shows the icon asked.
TEST(MessageKinds, FailuresAndTheSharedDialogShowTheirKind) {
    // showFailure picks the icon from the exception's type: a UserError gives Exclamation, and a
    // std::runtime_error gives Critical. With a null parent it still goes through the messenger,
    // which records exactly one request.
    struct Case {
        const char* label;
        std::function<void()> fail;
        MessageIcon icon;
    };
    const Case cases[] = {
        {"refusal", [] { throw UserError("No Race entered"); }, MessageIcon::Exclamation},
        {"failure", [] { throw std::runtime_error("disk I/O error"); }, MessageIcon::Critical},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ScriptedMessenger messages;
        try {
            c.fail();
        } catch (const std::exception& e) {
            showFailure(nullptr, e);
        }
        ASSERT_EQ(messages.requests().size(), 1u);
        EXPECT_EQ(messages.requests()[0].icon, c.icon);
    }

    // Each MessageIcon kind must put the style's matching standard icon into messageIcon. The two
    // are compared as 32 by 32 images, so the label's pixmap must be the style icon at that size.
    const std::pair<MessageIcon, QStyle::StandardPixmap> kinds[] = {
        {MessageIcon::Critical, QStyle::SP_MessageBoxCritical},
        {MessageIcon::Exclamation, QStyle::SP_MessageBoxWarning},
        {MessageIcon::Information, QStyle::SP_MessageBoxInformation}};
    for (const auto& [kind, standard] : kinds) {
        MessageDialog dialog("text", nullptr, {}, kind);
        const auto* icon = dialog.findChild<QLabel*>("messageIcon");
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->pixmap().toImage(),
                  dialog.style()->standardIcon(standard).pixmap(32, 32).toImage());
    }
}
