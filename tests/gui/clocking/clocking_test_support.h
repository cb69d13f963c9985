#pragma once

// What the tests of the clocking, edit and read-out windows share.

#include "gui/masterdata/screens_support.h"
#include "gui/shell/messages.h"

#include <QLineEdit>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

namespace zephra::test {

// A numbered field: "clockField" and 2 give the field named "clockField2".
inline QLineEdit* field(QWidget& parent, const char* name, int index) {
    return child<QLineEdit>(parent, QString("%1%2").arg(name).arg(index));
}

// A screen without a settings row refuses to open with one message, and only that.
inline void expectNoSettingsMessage(const gui::ScriptedMessenger& messages) {
    ASSERT_EQ(messages.requests().size(), 1u);
    const auto& r = messages.requests()[0];
    EXPECT_EQ(r.title, "Club - Province");
    EXPECT_EQ(r.text, "No Settings available !");
    EXPECT_EQ(r.icon, gui::MessageIcon::Exclamation);
    EXPECT_EQ(r.buttons, gui::MessageButtons::OkCancel);
}

} // namespace zephra::test
