#include "gui/widgets/searched_list.h"

#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace zephra::gui;

namespace {

// Records the keys that reach the screen around the search box.
class Screen : public QWidget {
public:
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent* event) override { keys << event->key(); }
};

} // namespace

// Escape in a search box empties it and shows every row again; in an empty box it goes
// on to the screen, which may close or put back what was typed.
TEST(ListSearch, EscapeEmptiesTheSearchFirst) {
    Screen screen;
    QStandardItemModel model(0, 1);
    for (const char* name : {"Aerts", "Bosmans", "Claes"}) {
        model.appendRow(new QStandardItem(name));
    }
    const auto list = makeSearchedGrid(&screen, &model, "fancier", "Search name");
    auto* box = list.search->searchBox();
    EXPECT_EQ(box->accessibleName(), "Search name") << "no label shows beside it";
    box->setText("bos");
    ASSERT_EQ(list.grid->model()->rowCount(), 1);

    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(box->text(), "");
    EXPECT_EQ(list.grid->model()->rowCount(), 3);
    EXPECT_TRUE(screen.keys.isEmpty());

    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(screen.keys, QList<int>{Qt::Key_Escape});
}
