#include "gui/clocking/entry_field.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace zephra::gui {

namespace {

// Applies the selection once the line edit has finished taking the focus (a mouse
// click or the line edit's own focus handling would otherwise undo it).
class FocusSelection : public QObject {
public:
    FocusSelection(QLineEdit* edit, OnFocus onFocus) : QObject(edit), onFocus_(onFocus) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            QPointer<QLineEdit> edit = qobject_cast<QLineEdit*>(watched);
            const OnFocus onFocus = onFocus_;
            QTimer::singleShot(0, edit, [edit, onFocus] {
                if (!edit || !edit->hasFocus()) {
                    return;
                }
                if (onFocus == OnFocus::SelectAll) {
                    edit->selectAll();
                } else {
                    edit->deselect();
                    edit->setCursorPosition(static_cast<int>(edit->text().size()));
                }
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    OnFocus onFocus_;
};

} // namespace

MaskedLineEdit* makeEntryField(QWidget* parent, const QString& name, const QString& maskCode,
                               int maxLength, OnFocus onFocus) {
    auto* edit = new MaskedLineEdit(parent, maskCode);
    edit->setObjectName(name);
    edit->setMaxLength(maxLength);
    edit->installEventFilter(new FocusSelection(edit, onFocus));
    return edit;
}

} // namespace zephra::gui
