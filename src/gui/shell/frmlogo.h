#pragma once

#include <QWidget>

namespace zephra::gui {

// The start screen: the program's picture and credit lines, drawn by the program.
class Frmlogo : public QWidget {
    Q_OBJECT
public:
    explicit Frmlogo(QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace zephra::gui
