#pragma once

// What the tests of the clocking, edit and read-out windows share.

#include "gui/masterdata/screens_support.h"
#include "gui/shell/messages.h"
#include "gui/shell/scripted_messenger.h"

#include <QLineEdit>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>
#include <map>
#include <string_view>
#include <vector>

namespace zephra::test {

// A field of the clocking screens by its group and its place in the group, in the order
// the operator types them: ("clockField", 2) is the control date ("clockControlDate").
inline QLineEdit* field(QWidget& parent, std::string_view group, int index) {
    static const std::map<std::string_view, std::vector<const char*>> names = {
        {"clockField",
         {"clockSetDate", "clockSetTime", "clockControlDate", "clockControlTime", "clockTime",
          "clockId"}},
        {"pigeonField",
         {"ringField", "arrivalDateField", "arrivalTimeField", "correctionField", "velocityField"}},
        {"raceField", {"releaseDateField", "releaseTimeField", "participantsField"}},
        {"printFilter", {"clubFilter", "provinceFilter"}}};
    return child<QLineEdit>(parent, names.at(group).at(static_cast<size_t>(index)));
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
