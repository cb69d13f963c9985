/*
 * Checks two pieces of startup and input behaviour. The first is applying a locale's number format
 * to the shared formatting functions. The second is masked line edits that filter typed keys and
 * move focus on Enter. The number format is process-wide, so the first test puts the US format
 * back when done.
 */
#include "gui/shell/startup.h"
#include "gui/widgets/enter_moves_on.h"
#include "gui/widgets/masked_line_edit.h"
#include "lib/core/format.h"
#include "lib/core/mask.h"
#include "lib/core/text.h"

#include <QApplication>
#include <QLocale>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace zephra;

TEST(NumberFormat, DecimalSeparatorFollowsTheLocale) {
    struct Case {
        QLocale locale;
        char16_t separator;
        const char* twelveAndAHalf;
        const char* date;
    };
    // Each locale gives its decimal separator, 1234.5 formatted with grouping, and how the date
    // string 050426 is shown. French Belgium groups with a narrow no-break space.
    const Case cases[] = {
        {QLocale(QLocale::German, QLocale::Germany), u',', "1.234,50", "05.04.26"},
        {QLocale(QLocale::English, QLocale::UnitedStates), u'.', "1,234.50", "05/04/26"},
        {QLocale(QLocale::Dutch, QLocale::Belgium), u',', "1.234,50", "05/04/26"},
        {QLocale(QLocale::Dutch, QLocale::Netherlands), u',', "1.234,50", "05-04-26"},
        {QLocale(QLocale::French, QLocale::Belgium), u',', "1\u202F234,50", "05/04/26"},
        // A language the program does not speak is shown as English.
        {QLocale(QLocale::Spanish, QLocale::Spain), u'.', "1,234.50", "05/04/26"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        // decimalSeparator, formatNumber and showDate take no locale, so they must read what
        // applyNumberFormat set here.
        gui::applyNumberFormat(c.locale);
        EXPECT_EQ(decimalSeparator(), c.separator);
        EXPECT_EQ(formatNumber(1234.5, "#,##0.00"), c.twelveAndAHalf);
        EXPECT_EQ(showDate("050426"), c.date);
    }
    // Restores the US format so later tests do not run under the last case's locale.
    gui::applyNumberFormat(QLocale(QLocale::English, QLocale::UnitedStates));
}

TEST(MaskedLineEdit, FiltersTypedKeysAndEnterMovesOn) {
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    // As the expected texts below show, the first mask lets only digits through. The second drops
    // digits and upper-cases letters, and the third field has no mask.
    auto* digits = new gui::MaskedLineEdit(&form, "/N ");
    auto* upper = new gui::MaskedLineEdit(&form, "/K /> ");
    auto* plain = new gui::MaskedLineEdit(&form);
    layout->addWidget(digits);
    layout->addWidget(upper);
    layout->addWidget(plain);
    form.show();
    // Key clicks only reach focused widgets of an active window, so the test stops if the window
    // never becomes active.
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    digits->setFocus();

    QTest::keyClicks(digits, "1a2-3");
    EXPECT_EQ(digits->text(), "123");
    // Return in one field is expected to hand focus to the next field of the layout.
    QTest::keyClick(digits, Qt::Key_Return);
    EXPECT_TRUE(upper->hasFocus());
    QTest::keyClicks(upper, "ab1c");
    EXPECT_EQ(upper->text(), "ABC");
    // Even without a mask, a typed apostrophe comes back as an acute accent (U+00B4).
    QTest::keyClicks(plain, "O'Neil");
    EXPECT_EQ(plain->text(), QString::fromUtf8("O\u00B4Neil"));
}
