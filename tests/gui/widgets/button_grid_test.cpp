/*
 * Checks that ButtonGrid, created with four as its column limit, takes as many columns as its
 * width holds. Widths are counted in cells, where a cell is the first button's hint width. The
 * grid widths 4 cells + 100, 3 cells + 40, half a cell and 6 cells must give 4, 3, 1 and again 4
 * columns, the last capped by the limit.
 */
#include "gui/widgets/button_grid.h"

#include <QApplication>
#include <QLayout>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace zephra::gui;

TEST(ButtonGrid, TakesTheColumnsItsWidthHolds) {
    QWidget window;
    auto* grid = new ButtonGrid(4, &window);
    std::vector<QPushButton*> buttons;
    for (const char* caption :
         {"Supprimer toutes les données des concours", "Traiter le résultat", "Recalculer",
          "Archiver le concours", "Paramètres", "Instantanés…"}) {
        buttons.push_back(new QPushButton(caption));
        grid->addButton(buttons.back());
    }
    // The window starts wide and shown, so the grid has a real layout before it is resized.
    window.resize(1600, 400);
    window.show();
    const int cell = buttons.front()->sizeHint().width();
    struct Case {
        const char* name;
        int width;
        int columns;
    } cases[] = {
        {"room for all four", 4 * cell + 100, 4},
        {"room for three", 3 * cell + 40, 3},
        {"narrower than one", cell / 2, 1},
        {"room again", 6 * cell, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        grid->resize(c.width, 300);
        // Resizes act through posted events, so they are processed and the layout activated before
        // columns() is read.
        QApplication::processEvents();
        grid->layout()->activate();
        EXPECT_EQ(grid->columns(), c.columns);
        // Below one cell no caption can be whole, so these checks run only from one cell up.
        // buttons[columns] is the first button of the second row.
        if (c.width >= cell) {
            // Every caption whole, the order kept row by row.
            for (auto* button : buttons) {
                EXPECT_GE(button->width(), button->sizeHint().width())
                    << button->text().toStdString();
            }
            EXPECT_EQ(buttons[1]->y(), buttons[0]->y());
            EXPECT_GT(buttons[c.columns]->y(), buttons[0]->y());
        }
    }
    // The grid asks for no less than one cell of width.
    EXPECT_EQ(grid->minimumSizeHint().width(), cell);
}
