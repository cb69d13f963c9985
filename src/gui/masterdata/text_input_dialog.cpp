#include "gui/masterdata/text_input_dialog.h"

#include "gui/shell/screen_support.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace zephra::gui {

TextInputDialog::TextInputDialog(const QString& preset, QWidget* parent) : QDialog(parent) {
    setObjectName("textInputDialog");
    setWindowTitle(tr("Search Fancier"));
    edit_ = new QLineEdit(this);
    edit_->setObjectName("searchBox");
    edit_->setToolTip(tr("First letters of the name; Enter searches, Escape cancels"));
    edit_->setMinimumWidth(twips(4000));
    edit_->setText(preset);
    selectAllOnEntry(edit_);
    layOutTextDialog(this, tr("Name of the fancier (its first letters will do):"), edit_,
                     [this] { acceptText(); });
    edit_->setFocus();
}

void TextInputDialog::acceptText() {
    const QString text = edit_->text().trimmed();
    if (!text.isEmpty()) {
        inputText_ = text;
        accept();
    }
}

void TextInputDialog::keyPressEvent(QKeyEvent* event) {
    if (!enterOrEscape(this, event, [this] { acceptText(); })) {
        QDialog::keyPressEvent(event);
    }
}

} // namespace zephra::gui
