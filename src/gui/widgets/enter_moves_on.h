#pragma once

#include <QObject>

class QWidget;

namespace zephra::gui {

// Turns Enter into Tab for any widget it is installed on: the cursor moves on to the
// next field in the tab order.
class EnterMovesOn : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    static void install(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace zephra::gui
