#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QString>

class QWidget;

namespace zephra::gui {

// Remembers every window: the main window and each dialog keep their place and size,
// and the column widths and splitter positions inside them, in the user's settings, and
// come back with them the next time they open, clipped to the screen they open on.
//
// One filter on the application does it for all of them. A window is known by its
// object name (its class name when it has none); a column header by the object name of
// its view and its direction, a splitter by its own object name, each under the names
// of its named ancestors. Unnamed views and splitters are not remembered. Message boxes,
// the shared message dialog and file dialogs are left alone: they size themselves.
class WindowMemory : public QObject {
    Q_OBJECT
public:
    explicit WindowMemory(QObject* parent = nullptr);

    // Installs one memory on the running application (a second call does nothing).
    static void install();

    // What the memory does on a window's first showing and on its hiding; public for
    // tests, which call them without an event loop.
    static void restore(QWidget* window);
    static void save(QWidget* window);
    // Remembers and restores the header and splitter state below `root`.
    static void saveParts(QWidget* root);
    static void restoreParts(QWidget* root);

    // The settings key of a window, or an empty text for a window not remembered.
    static QString windowKey(const QWidget* window);

    // The frame a window is assumed to have around its inner area until it has shown
    // its own: half the frame's width at each side, the rest of its height on top.
    static QMargins assumedFrame();

    // A window's remembered geometry (its inner area) moved and shrunk so that it and
    // its frame lie within the available area of a screen.
    static QRect clipToArea(const QRect& saved, const QRect& available,
                            const QMargins& frame = assumedFrame());

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace zephra::gui
