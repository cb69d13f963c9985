#pragma once

#include <QDialog>

namespace zephra::gui {

// The shared message dialog: the message text and one "OK" button.
class Boodschap : public QDialog {
    Q_OBJECT
public:
    explicit Boodschap(const QString& text, QWidget* parent = nullptr);
};

} // namespace zephra::gui
