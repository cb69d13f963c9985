#include "gui/shell/screen_support.h"

#include "gui/shell/screen.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace zephra::gui {

namespace {

class SelectAllOnFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            // Selected once the click that brought the focus has placed the cursor.
            QPointer<QLineEdit> edit = qobject_cast<QLineEdit*>(watched);
            QTimer::singleShot(0, edit, [edit] {
                if (edit) {
                    // Selected from the end back to the start, so a text longer than
                    // the box shows its start.
                    const auto length = static_cast<int>(edit->text().size());
                    edit->setSelection(length, -length);
                }
            });
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

QLabel* makeLabel(QWidget* parent, const QString& text, const QString& name) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    if (!name.isEmpty()) {
        label->setObjectName(name);
    }
    return label;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption,
                        const QString& toolTip) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    if (!toolTip.isEmpty()) {
        button->setToolTip(toolTip);
    }
    button->setAutoDefault(false);
    return button;
}

std::optional<int64_t> chosenId(const QComboBox& chooser) {
    if (chooser.currentIndex() < 0) {
        return std::nullopt;
    }
    return chooser.currentData().toLongLong();
}

void chooseId(QComboBox& chooser, int64_t id) {
    const QSignalBlocker block(&chooser);
    const int index = chooser.findData(QVariant::fromValue<qlonglong>(id));
    if (index >= 0) {
        chooser.setCurrentIndex(index);
    }
}

void chainTabOrder(const std::vector<QWidget*>& widgets) {
    for (size_t i = 1; i < widgets.size(); ++i) {
        QWidget::setTabOrder(widgets[i - 1], widgets[i]);
    }
}

void selectAllOnEntry(QLineEdit* edit) {
    edit->installEventFilter(new SelectAllOnFocus(edit));
}

void setupListGrid(QTableView* grid, QAbstractItemModel* model) {
    grid->setModel(model);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
}

void compactRows(QTableView* grid) {
    const int height = grid->fontMetrics().height() + 4;
    grid->verticalHeader()->setMinimumSectionSize(height);
    grid->verticalHeader()->setDefaultSectionSize(height);
}

QDialogButtonBox* layOutTextDialog(QDialog* dialog, const QString& prompt, QLineEdit* box,
                                   const std::function<void()>& ok) {
    auto* label = new QLabel(prompt, dialog);
    label->setObjectName("promptLabel");
    label->setTextFormat(Qt::PlainText);
    label->setBuddy(box);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->setObjectName("buttons");
    auto* okButton = buttons->button(QDialogButtonBox::Ok);
    okButton->setObjectName("okButton");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("cancelButton");
    const auto follow = [box, okButton] { okButton->setEnabled(!box->text().trimmed().isEmpty()); };
    follow();
    QObject::connect(box, &QLineEdit::textChanged, okButton, follow);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, ok);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(label);
    layout->addWidget(box);
    layout->addWidget(buttons);
    return buttons;
}

bool enterOrEscape(QDialog* dialog, QKeyEvent* event, const std::function<void()>& enter) {
    switch (event->key()) {
    case Qt::Key_Escape:
        dialog->reject();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        enter();
        return true;
    default:
        return false;
    }
}

QHBoxLayout* buttonRow(std::initializer_list<QWidget*> buttons) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (auto* button : buttons) {
        row->addWidget(button);
    }
    return row;
}

QHBoxLayout* saveExitButtons(QDialog* dialog, const QString& saveCaption,
                             const std::function<void()>& save) {
    auto* saveButton = new QPushButton(saveCaption, dialog);
    saveButton->setObjectName("saveButton");
    saveButton->setToolTip(QCoreApplication::translate("EntryDialog", "Save Record"));
    saveButton->setDefault(true);
    auto* cancelButton =
        new QPushButton(QCoreApplication::translate("EntryDialog", "Exit"), dialog);
    cancelButton->setObjectName("cancelButton");
    cancelButton->setToolTip(QCoreApplication::translate("EntryDialog", "Cancel Update"));
    QObject::connect(saveButton, &QPushButton::clicked, dialog, save);
    QObject::connect(cancelButton, &QPushButton::clicked, dialog, &QDialog::reject);
    return buttonRow({saveButton, cancelButton});
}

void ListButtons::enableRowActions(bool rowsShown) const {
    edit->setEnabled(rowsShown);
    remove->setEnabled(rowsShown);
}

ListButtons layOutListScreen(Screen* screen, QTableView* grid, const ListToolTips& toolTips) {
    const auto caption = [](const char* text) {
        return QCoreApplication::translate("ListScreen", text);
    };
    auto* exit = makeButton(screen, "exitButton", caption(QT_TRANSLATE_NOOP("ListScreen", "Exit")),
                            toolTips.exit);
    const ListButtons buttons{
        makeButton(screen, "newButton", caption(QT_TRANSLATE_NOOP("ListScreen", "New")),
                   toolTips.add),
        makeButton(screen, "editButton", caption(QT_TRANSLATE_NOOP("ListScreen", "Edit")),
                   toolTips.edit),
        makeButton(screen, "deleteButton", caption(QT_TRANSLATE_NOOP("ListScreen", "Delete")),
                   toolTips.remove)};
    // New, Edit and Delete first; Exit apart at the bottom.
    auto* column = new QVBoxLayout;
    column->addWidget(buttons.add);
    column->addWidget(buttons.edit);
    column->addWidget(buttons.remove);
    column->addStretch(1);
    column->addWidget(exit);

    auto* row = new QHBoxLayout;
    row->addWidget(grid);
    row->addLayout(column);
    row->addStretch(1);
    auto* layout = new QVBoxLayout(screen);
    layout->addLayout(row);
    layout->addStretch(1);

    QObject::connect(exit, &QPushButton::clicked, screen, &Screen::leaveRequested);
    QWidget::setTabOrder(grid, buttons.add);
    QWidget::setTabOrder(buttons.add, buttons.edit);
    QWidget::setTabOrder(buttons.edit, buttons.remove);
    QWidget::setTabOrder(buttons.remove, exit);
    return buttons;
}

} // namespace zephra::gui
