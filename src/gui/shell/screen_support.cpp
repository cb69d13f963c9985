#include "shell/screen_support.h"

#include "core/errors.h"
#include "shell/frmlogo.h"
#include "shell/main_window.h"
#include "shell/messages.h"

#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <QTimer>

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
                    edit->selectAll();
                }
            });
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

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

void leaveScreen(QWidget* screen) {
    for (QWidget* w = screen->parentWidget(); w != nullptr; w = w->parentWidget()) {
        if (auto* main = qobject_cast<MainWindow*>(w)) {
            main->ShowScreen(new Frmlogo);
            return;
        }
    }
    screen->close();
}

bool runAction(QWidget* parent, const QString& title, const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const UserError& e) {
        showMessageBox(parent, e.title().empty() ? title : QString::fromStdString(e.title()),
                       QString::fromStdString(e.what()), MessageIcon::Exclamation);
    } catch (const std::exception& e) {
        showMessageBox(parent, title, QString::fromStdString(e.what()), MessageIcon::Critical);
    }
    return false;
}

} // namespace zephra::gui
