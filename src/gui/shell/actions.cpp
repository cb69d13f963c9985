#include "gui/shell/actions.h"

#include "gui/shell/failure.h"
#include "gui/widgets/wait_cursor.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QWidget>

namespace zephra::gui {

namespace {

// Shows the bar from 0 and disables `exit` for as long as it lives.
class ProgressShown {
public:
    ProgressShown(QProgressBar* bar, QWidget* exit) : bar_(bar), exit_(exit) {
        if (exit_ != nullptr) {
            exit_->setEnabled(false);
        }
        bar_->setValue(0);
        bar_->setVisible(true);
    }
    ~ProgressShown() {
        bar_->setVisible(false);
        if (exit_ != nullptr) {
            exit_->setEnabled(true);
        }
    }
    ProgressShown(const ProgressShown&) = delete;
    ProgressShown& operator=(const ProgressShown&) = delete;

    // Moves the bar on; the screen repaints without taking the operator's clicks in the
    // middle of the run.
    Progress progress() const {
        return [bar = bar_, last = -1](int percent) mutable {
            if (percent == last) {
                return;
            }
            last = percent;
            bar->setValue(percent);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        };
    }

private:
    QProgressBar* bar_;
    QWidget* exit_;
};

} // namespace

std::exception_ptr attempt(const std::function<void()>& action, Waiting waiting) {
    try {
        WaitCursor wait(waiting == Waiting::Cursor);
        action();
        return nullptr;
    } catch (const std::exception&) {
        return std::current_exception();
    }
}

bool runAction(QWidget* parent, const QString& title, const std::function<void()>& action,
               Waiting waiting) {
    try {
        WaitCursor wait(waiting == Waiting::Cursor);
        action();
        return true;
    } catch (const std::exception& e) {
        showFailure(parent, title, e);
    }
    return false;
}

bool runAction(QWidget* parent, const std::function<void()>& action, Waiting waiting) {
    const auto failure = attempt(action, waiting);
    showFailure(parent, failure);
    return !failure;
}

bool runWithProgress(QWidget* parent, QProgressBar* bar,
                     const std::function<void(const Progress&)>& action, QWidget* exit) {
    return runAction(
        parent,
        [&] {
            const ProgressShown shown(bar, exit);
            action(shown.progress());
        },
        Waiting::Cursor);
}

} // namespace zephra::gui
