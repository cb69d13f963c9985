/*
 * Checks that WrappingRow puts its tail part beside its head part when the width allows and moves
 * it below when it does not. It also checks that the row wraps back onto one line once room
 * returns. A shrinking and then widening width is applied to one row, and the test checks the
 * wrapped state, the parts' positions and that the row's minimum asks only for the wider part.
 */
#include "gui/widgets/wrapping_row.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace zephra::gui;

namespace {

// Builds a row of buttons inside a plain widget, so that its minimumSizeHint is just the buttons
// plus their spacing.
QWidget* partOf(std::initializer_list<const char*> captions) {
    auto* part = new QWidget;
    auto* line = new QHBoxLayout(part);
    // Without zero margins the part's minimum would include the layout's margins, and the oneLine
    // threshold would not match the point where the row wraps.
    line->setContentsMargins(0, 0, 0, 0);
    for (const char* caption : captions) {
        line->addWidget(new QPushButton(caption));
    }
    return part;
}

} // namespace

TEST(WrappingRow, TheTailGoesBelowWhenTheRoomIsShort) {
    QWidget window;
    auto* head = partOf({"Ajouter un pigeon", "Supprimer le résultat", "Imprimer l'amateur"});
    auto* tail = partOf({"Quitter"});
    // The row is parented to the window, and the window, as their parent's parent, owns head and
    // tail.
    auto* row = new WrappingRow(head, tail, &window);
    window.resize(1000, 200);
    window.show();
    // This is the narrowest one-line width, ignoring spacing between the parts. The cases sit 100
    // above it and 20 below it, so the spacing cannot tip either case.
    const int oneLine = head->minimumSizeHint().width() + tail->minimumSizeHint().width();
    struct Case {
        const char* name;
        int width;
        bool wrapped;
    } cases[] = {
        {"room for both", oneLine + 100, false},
        {"too narrow for both", oneLine - 20, true},
        {"room again", oneLine + 100, false},
    };
    // The cases run in order on the same row, so "room again" checks that the wrap is undone
    // rather than checking a fresh row.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        row->resize(c.width, 80);
        // The resize is delivered through the event loop, and activate() then forces the layout to
        // place the parts before wrapped() and the positions are read.
        QApplication::processEvents();
        row->layout()->activate();
        EXPECT_EQ(row->wrapped(), c.wrapped);
        // Whole when wrapped: no part is squeezed below its own minimum.
        EXPECT_GE(row->width(), row->minimumSizeHint().width());
        if (c.wrapped) {
            // When wrapped, the tail sits lower than the head.
            EXPECT_GT(tail->y(), head->y());
        } else {
            EXPECT_EQ(tail->y(), head->y());
            // On one line the tail must start past the head's minimum width, so the head is not
            // overlapped.
            EXPECT_GE(tail->x(), head->x() + head->minimumSizeHint().width());
        }
    }
    // It asks only for the wider of its parts.
    EXPECT_LT(row->minimumSizeHint().width(), oneLine);
}
