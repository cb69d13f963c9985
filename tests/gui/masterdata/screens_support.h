/*
 * Helpers for the masterdata screen tests: finding a named child widget, clicking an enabled
 * button, finding a screen's visible dialog of a given type, and delivering pending deletes after
 * a dialog closes.
 */
#pragma once

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace zephra::test {

template <class T> T* child(QObject& parent, const QString& name) {
    auto* w = parent.findChild<T*>(name);
    // EXPECT_NE does not stop the test, so a missing child comes back as nullptr.
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

inline void click(QObject& parent, const QString& name) {
    auto* button = child<QPushButton>(parent, name);
    ASSERT_NE(button, nullptr);
    // A disabled button would ignore the click, so the helper fails loudly instead.
    ASSERT_TRUE(button->isEnabled()) << name.toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
}

// The dialog of this kind that a screen has open, if any.
template <class D> D* openDialog(QObject& screen) {
    for (auto* dialog : screen.findChildren<D*>()) {
        if (dialog->isVisible()) {
            return dialog;
        }
    }
    return nullptr;
}

// Lets closed dialogs go.
inline void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace zephra::test
