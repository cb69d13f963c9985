/*
 * Checks that MaskedLineEdit filters typed keys by its format string: "/N " keeps only the digits,
 * "/K /> " keeps letters and upper-cases them, and an edit without a format turns a typed
 * apostrophe into an acute accent. It also checks that Return moves the focus to the next edit in
 * the form.
 */
#include "gui/widgets/enter_moves_on.h"
#include "gui/widgets/masked_line_edit.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace zephra;

TEST(MaskedLineEdit, FiltersTypedKeysAndEnterMovesOn) {
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* digits = new gui::MaskedLineEdit(&form, "/N ");
    auto* upper = new gui::MaskedLineEdit(&form, "/K /> ");
    auto* plain = new gui::MaskedLineEdit(&form);
    layout->addWidget(digits);
    layout->addWidget(upper);
    layout->addWidget(plain);
    form.show();
    // Focus changes only show in hasFocus() once the window is active, so the test waits for that
    // before typing.
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    digits->setFocus();

    QTest::keyClicks(digits, "1a2-3");
    EXPECT_EQ(digits->text(), "123");
    QTest::keyClick(digits, Qt::Key_Return);
    EXPECT_TRUE(upper->hasFocus());
    QTest::keyClicks(upper, "ab1c");
    EXPECT_EQ(upper->text(), "ABC");
    QTest::keyClicks(plain, "O'Neil");
    // The apostrophe comes back as U+00B4, so the plain edit still rewrites that key.
    EXPECT_EQ(plain->text(), QString::fromUtf8("O\u00B4Neil"));
}
