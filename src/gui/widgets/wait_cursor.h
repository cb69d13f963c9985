#pragma once

#include <QApplication>

namespace zephra::gui {

// The hourglass pointer for as long as the object lives, while the database works; the
// normal pointer again afterwards. A cursor made with `on` false changes nothing.
class WaitCursor {
public:
    explicit WaitCursor(bool on = true) : on_(on) {
        if (on_) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
        }
    }
    ~WaitCursor() {
        if (on_) {
            QApplication::restoreOverrideCursor();
        }
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

    // Runs show with the normal pointer, so that a message shown meanwhile is not
    // covered by the hourglass; the hourglass returns afterwards.
    template <typename Show> static void stepAside(Show&& show) {
        QApplication::restoreOverrideCursor();
        show();
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }

private:
    bool on_;
};

} // namespace zephra::gui
