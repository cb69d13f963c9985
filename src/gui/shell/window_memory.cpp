#include "gui/shell/window_memory.h"

#include "gui/widgets/grid_size.h"
#include "gui/widgets/window_fit.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QMainWindow>
#include <QMessageBox>
#include <QProgressDialog>
#include <QSettings>
#include <QSplitter>
#include <QTableView>
#include <QWidget>
#include <algorithm>

namespace zephra::gui {

namespace {

constexpr const char* restoredProperty = "zephraWindowRestored";
constexpr const char* group = "windows";

// The names of a widget's named ancestors below its window and its own, joined with
// "/"; empty when the widget itself has no name.
QString partPath(const QWidget* part, const QString& ownName) {
    if (ownName.isEmpty()) {
        return {};
    }
    QStringList names{ownName};
    for (const QWidget* w = part->parentWidget(); w != nullptr && !w->isWindow();
         w = w->parentWidget()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_")) {
            names.prepend(w->objectName());
        }
    }
    return names.join('/');
}

QString headerName(const QHeaderView* header) {
    const QWidget* view = header->parentWidget();
    if (view == nullptr || view->objectName().isEmpty()) {
        return {};
    }
    return partPath(view, view->objectName()) +
           (header->orientation() == Qt::Horizontal ? "/columns" : "/rows");
}

QString splitterName(const QSplitter* splitter) {
    return partPath(splitter, splitter->objectName());
}

QString partsKey(const QWidget* root) {
    const QString window = WindowMemory::windowKey(root->window());
    return window.isEmpty() ? QString() : QString("%1/%2").arg(group, window);
}

} // namespace

WindowMemory::WindowMemory(QObject* parent) : QObject(parent) {
    setObjectName("windowMemory");
}

void WindowMemory::install() {
    auto* app = QCoreApplication::instance();
    if (app == nullptr || app->findChild<WindowMemory*>("windowMemory") != nullptr) {
        return;
    }
    auto* memory = new WindowMemory(app);
    app->installEventFilter(memory);
    // "Exit Program" leaves the event loop with the window still open: keep what is
    // shown then as well.
    connect(qApp, &QCoreApplication::aboutToQuit, memory, [] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible()) {
                saveParts(window);
                save(window);
            }
        }
    });
}

QString WindowMemory::windowKey(const QWidget* window) {
    if (window == nullptr || !window->isWindow()) {
        return {};
    }
    const bool remembered = qobject_cast<const QMainWindow*>(window) != nullptr ||
                            qobject_cast<const QDialog*>(window) != nullptr;
    if (!remembered || qobject_cast<const QMessageBox*>(window) != nullptr ||
        qobject_cast<const QFileDialog*>(window) != nullptr ||
        qobject_cast<const QProgressDialog*>(window) != nullptr ||
        window->objectName() == "messageDialog") {
        return {};
    }
    return window->objectName().isEmpty() ? QString(window->metaObject()->className())
                                          : window->objectName();
}

QMargins WindowMemory::assumedFrame() {
    const int side = windowFrameWidth / 2;
    return {side, windowFrameHeight - side, side, side};
}

QRect WindowMemory::clipToArea(const QRect& saved, const QRect& available, const QMargins& frame) {
    if (available.isEmpty()) {
        return saved;
    }
    const QSize size = fitToScreen(saved.size(), available);
    const int x =
        std::clamp(saved.x(), available.left() + frame.left(),
                   std::max(available.left() + frame.left(),
                            available.left() + available.width() - frame.right() - size.width()));
    const int y =
        std::clamp(saved.y(), available.top() + frame.top(),
                   std::max(available.top() + frame.top(),
                            available.top() + available.height() - frame.bottom() - size.height()));
    return {QPoint(x, y), size};
}

void WindowMemory::restore(QWidget* window) {
    const QString key = windowKey(window);
    if (key.isEmpty()) {
        return;
    }
    QSettings settings;
    settings.beginGroup(QString("%1/%2").arg(group, key));
    const QRect saved = settings.value("geometry").toRect();
    const bool maximized = settings.value("maximized", false).toBool();
    // The window with its frame when it was left: a window whose title bar was thinner
    // than assumed (or absent) comes back where it was, not pushed down.
    const QRect outer = settings.value("frameGeometry").toRect();
    settings.endGroup();
    if (saved.isValid()) {
        const QWidget* parent = window->parentWidget();
        const QMargins margins =
            outer.contains(saved)
                ? QMargins(saved.left() - outer.left(), saved.top() - outer.top(),
                           outer.right() - saved.right(), outer.bottom() - saved.bottom())
                : assumedFrame();
        window->setGeometry(clipToArea(
            saved, availableArea(parent != nullptr ? parent->window() : window), margins));
        if (maximized) {
            window->setWindowState(window->windowState() | Qt::WindowMaximized);
        }
    }
    restoreParts(window);
}

void WindowMemory::save(QWidget* window) {
    const QString key = windowKey(window);
    if (key.isEmpty()) {
        return;
    }
    QSettings settings;
    settings.beginGroup(QString("%1/%2").arg(group, key));
    const bool maximized = window->isMaximized() || window->isFullScreen();
    settings.setValue("geometry", maximized ? window->normalGeometry() : window->geometry());
    settings.setValue("maximized", maximized);
    // With its frame, known once the window was shown.
    if (window->testAttribute(Qt::WA_WState_Created) && !maximized) {
        settings.setValue("frameGeometry", window->frameGeometry());
    } else {
        settings.remove("frameGeometry");
    }
    settings.endGroup();
    saveParts(window);
}

void WindowMemory::saveParts(QWidget* root) {
    const QString key = partsKey(root);
    if (key.isEmpty()) {
        return;
    }
    QSettings settings;
    settings.beginGroup(key);
    for (const auto* header : root->findChildren<QHeaderView*>()) {
        const QString name = headerName(header);
        if (!name.isEmpty() && header->count() > 0 && header->window() == root->window()) {
            settings.setValue(name + "/sections", header->count());
            settings.setValue(name + "/state", header->saveState());
        }
    }
    for (const auto* splitter : root->findChildren<QSplitter*>()) {
        const QString name = splitterName(splitter);
        if (!name.isEmpty() && splitter->window() == root->window()) {
            settings.setValue(name + "/splitter", splitter->saveState());
        }
    }
}

void WindowMemory::restoreParts(QWidget* root) {
    const QString key = partsKey(root);
    if (key.isEmpty()) {
        return;
    }
    QSettings settings;
    settings.beginGroup(key);
    for (auto* header : root->findChildren<QHeaderView*>()) {
        const QString name = headerName(header);
        // A header whose columns have changed since keeps the widths its screen gives it.
        if (!name.isEmpty() && header->count() > 0 &&
            settings.value(name + "/sections").toInt() == header->count()) {
            header->restoreState(settings.value(name + "/state").toByteArray());
            // Widths kept from a session in another language may be too narrow for the
            // titles of this one.
            auto* grid = qobject_cast<QTableView*>(header->parentWidget());
            if (grid != nullptr && header->orientation() == Qt::Horizontal) {
                widenColumnsToTitles(grid);
            }
        }
    }
    for (auto* splitter : root->findChildren<QSplitter*>()) {
        const QString name = splitterName(splitter);
        if (!name.isEmpty() && settings.contains(name + "/splitter")) {
            splitter->restoreState(settings.value(name + "/splitter").toByteArray());
        }
    }
}

bool WindowMemory::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType() ||
        (event->type() != QEvent::Show && event->type() != QEvent::Hide)) {
        return false;
    }
    auto* widget = static_cast<QWidget*>(watched);
    const bool show = event->type() == QEvent::Show;
    if (widget->isWindow()) {
        if (show && !widget->property(restoredProperty).toBool()) {
            widget->setProperty(restoredProperty, true);
            restore(widget);
        } else if (!show && widget->property(restoredProperty).toBool()) {
            save(widget);
        }
        return false;
    }
    // A screen shown in the main window, or closed there, brings its own columns and
    // splitters.
    if (widget->parentWidget() != nullptr && widget->parentWidget()->objectName() == "workArea" &&
        !widget->objectName().isEmpty()) {
        if (show) {
            restoreParts(widget);
        } else {
            saveParts(widget);
        }
    }
    return false;
}

} // namespace zephra::gui
