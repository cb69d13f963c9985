#include "gui/widgets/scroll_page.h"

#include <QScrollBar>

namespace zephra::gui {

ScrollPage::ScrollPage(QWidget* content, QWidget* parent) : QScrollArea(parent) {
    setObjectName("scrollPage");
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // No stop of its own for Tab: the fields on the page take the focus.
    setFocusPolicy(Qt::NoFocus);
    setWidget(content);
}

QSize ScrollPage::sizeHint() const {
    // The content's own wish, not the scroll area's cap of a few dozen lines.
    const QWidget* content = widget();
    const QSize wanted = content != nullptr ? content->sizeHint() : QSize();
    return wanted + QSize(2 * frameWidth(), 2 * frameWidth());
}

QSize ScrollPage::minimumSizeHint() const {
    // Room for a scroll bar each way and a little of the content.
    const int bar = verticalScrollBar()->sizeHint().width();
    return {8 * bar, 6 * bar};
}

} // namespace zephra::gui
