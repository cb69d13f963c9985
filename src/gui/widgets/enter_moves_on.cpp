#include "gui/widgets/enter_moves_on.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace zephra::gui {

void EnterMovesOn::install(QWidget* widget) {
    widget->installEventFilter(new EnterMovesOn(widget));
}

bool EnterMovesOn::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (auto* w = qobject_cast<QWidget*>(watched)) {
                // The widget sees a Tab instead, so focus moves as the tab order says.
                QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
                QCoreApplication::sendEvent(w, &tab);
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zephra::gui
