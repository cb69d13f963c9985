#include "gui/shell/message_dialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace zephra::gui {

MessageDialog::MessageDialog(const QString& text, QWidget* parent, const QString& hint,
                             MessageIcon kind)
    : QDialog(parent) {
    setObjectName("messageDialog");
    setWindowTitle("Zephra");

    auto* icon = new QLabel(this);
    icon->setObjectName("messageIcon");
    const auto standard = kind == MessageIcon::Critical      ? QStyle::SP_MessageBoxCritical
                          : kind == MessageIcon::Information ? QStyle::SP_MessageBoxInformation
                          : kind == MessageIcon::Question    ? QStyle::SP_MessageBoxQuestion
                                                             : QStyle::SP_MessageBoxWarning;
    icon->setPixmap(style()->standardIcon(standard).pixmap(32, 32));
    // What the icon says, for a screen reader.
    icon->setAccessibleName(kind == MessageIcon::Critical      ? tr("Error")
                            : kind == MessageIcon::Information ? tr("Information")
                                                               : tr("Warning"));
    auto* label = new QLabel(text, this);
    label->setObjectName("messageLabel");
    // Messages quote names as they were typed or read: "<i>" is shown, not obeyed.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setMinimumWidth(280);

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName("okButton");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // A long text (a list of many lines) scrolls instead of growing past the screen.
    QWidget* body = label;
    constexpr int longestUnscrolled = 30;
    if (text.count('\n') >= longestUnscrolled) {
        auto* scroll = new QScrollArea(this);
        scroll->setObjectName("scrollText");
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setWidget(label);
        scroll->setMinimumWidth(label->sizeHint().width() +
                                scroll->verticalScrollBar()->sizeHint().width());
        scroll->setMinimumHeight(label->fontMetrics().lineSpacing() * longestUnscrolled);
        body = scroll;
    }

    auto* texts = new QVBoxLayout;
    texts->addWidget(body);
    if (!hint.isEmpty()) {
        auto* second = new QLabel(hint, this);
        second->setObjectName("hintLabel");
        second->setTextFormat(Qt::PlainText);
        second->setWordWrap(true);
        texts->addWidget(second);
    }

    auto* row = new QHBoxLayout;
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addLayout(texts, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
}

} // namespace zephra::gui
