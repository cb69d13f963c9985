#include "gui/widgets/masked_line_edit.h"

#include "lib/core/mask.h"
#include "lib/core/text.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace zephra::gui {

bool filterKey(const QLineEdit& edit, const QString& maskCode, QString& keyText) {
    // Keys with no text (arrows) or a control character (Backspace, Tab) pass untouched, so
    // editing still works.
    if (keyText.size() != 1 || keyText.at(0).unicode() < 32) {
        return true;
    }
    char16_t key = keyText.at(0).unicode();
    const std::u16string text = edit.text().toStdU16String();
    const std::u16string mask = maskCode.toStdU16String();
    // A typed key replaces the selection, so the mask sees the insertion at the selection's start
    // and the selection's length.
    const int insertAt = edit.hasSelectedText() ? edit.selectionStart() : edit.cursorPosition();
    if (!applyInputMask(text, mask, key, static_cast<int>(edit.selectedText().size()),
                        decimalSeparator(), insertAt)) {
        return false;
    }
    // Rebuilt from `key`, which the mask may have altered.
    keyText = QString(QChar(key));
    return true;
}

MaskedLineEdit::MaskedLineEdit(QWidget* parent, const QString& maskCode)
    : QLineEdit(parent), maskCode_(maskCode) {}

QString MaskedLineEdit::value() const {
    return text().trimmed().isEmpty() ? emptyValue_ : text();
}

void MaskedLineEdit::setValue(const QString& value) {
    // The stored empty value shows as a blank field so its placeholder appears; with no empty
    // value set, every value shows as it is.
    setText(!emptyValue_.isEmpty() && value == emptyValue_ ? QString() : value);
}

void MaskedLineEdit::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && enterMovesOn_) {
        focusNextChild();
        event->accept();
        return;
    }
    QString text = event->text();
    if (!filterKey(*this, maskCode_, text)) {
        event->accept();
        return;
    }
    if (text != event->text()) {
        // A key event's text cannot be changed, so a copy carrying the filtered text goes to
        // QLineEdit instead.
        QKeyEvent changed(event->type(), event->key(), event->modifiers(), text,
                          event->isAutoRepeat(), static_cast<ushort>(event->count()));
        QLineEdit::keyPressEvent(&changed);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace zephra::gui
