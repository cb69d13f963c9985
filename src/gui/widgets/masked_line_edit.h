#pragma once

#include <QLineEdit>

namespace zephra::gui {

// A text box that filters every typed key through its mask code (see ApplyInputMask)
// and turns Enter into a move to the next field.
class MaskedLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit MaskedLineEdit(QWidget* parent = nullptr, const QString& maskCode = {});

    void setMaskCode(const QString& code) { maskCode_ = code; }
    const QString& maskCode() const { return maskCode_; }

    // When false, Enter is left to the widget's owner (returnPressed, the dialog's
    // default button) instead.
    void setEnterMovesOn(bool on) { enterMovesOn_ = on; }

    // What the field reads as while it holds nothing but blanks ("000000" for a time that
    // may be left out), so the operator need not type it; empty by default.
    void setEmptyValue(const QString& value) { emptyValue_ = value; }
    // The text, or the empty value while the text is blank.
    QString value() const;
    // Shows a stored value: blank, with the placeholder, when it is the empty value.
    void setValue(const QString& value);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString maskCode_;
    QString emptyValue_;
    bool enterMovesOn_ = true;
};

// Filters one key event's text through a mask code; true when the key is to be taken.
// The key text may be changed (capitals, apostrophe to acute accent).
bool filterKey(const QLineEdit& edit, const QString& maskCode, QString& keyText);

} // namespace zephra::gui
