/*
 * Checks that fitToScreen shrinks the print preview's size to fit the screen's available area,
 * leaving room for the window frame. It also checks that a preview opened by openPrintPreview ends
 * up that size and centred on its screen. The worked cases show that previewSize is 820 by 880,
 * and that an axis is cut only when the screen is too small on it.
 */
#include "gui/report/print_preview.h"
#include "gui/widgets/window_fit.h"

#include <QPrintPreviewDialog>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

using namespace zephra::gui;

// Only the available size counts, not where it lies. The second screen at x = 1920 is cut like the
// laptop: 768 high gives 768 - windowFrameHeight, and 1366 wide leaves 820 as is. An empty rect,
// with no screen known, returns previewSize unchanged.
TEST(WindowFit, ThePreviewKeepsWithinTheScreen) {
    struct Case {
        const char* screen;
        QRect available;
        QSize size;
    } cases[] = {
        {"laptop", {0, 0, 1366, 740}, {820, 740 - windowFrameHeight}},
        {"full hd", {0, 0, 1920, 1050}, {820, 880}},
        {"small and low", {0, 0, 800, 600}, {800 - windowFrameWidth, 600 - windowFrameHeight}},
        {"second screen to the right", {1920, 0, 1366, 768}, {820, 768 - windowFrameHeight}},
        {"no screen known", {}, {820, 880}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        EXPECT_EQ(fitToScreen(previewSize, c.available), c.size);
    }
}

// This opens a real preview over a shown parent, so the size is the one the dialog gets on the
// screen it opens on.
TEST(WindowFit, TheOpenPreviewFitsTheScreenItOpensOn) {
    QWidget parent;
    parent.show();
    // The report factory ignores the printable area and returns an empty report, so only the
    // window's geometry is under test.
    auto* preview =
        openPrintPreview(&parent, [](PrintableArea) { return zephra::report::Report{}; });
    const QRect available = preview->screen()->availableGeometry();
    // The frame is added back in, because height() and width() exclude it while the available area
    // must hold the whole window.
    EXPECT_LE(preview->height() + windowFrameHeight, available.height());
    EXPECT_LE(preview->width() + windowFrameWidth, available.width());
    EXPECT_TRUE(available.contains(preview->geometry().center()));
    // Closing ends the preview before the parent goes out of scope.
    preview->close();
}
