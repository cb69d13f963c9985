#pragma once

#include "lib/masterdata/fanciers.h"

#include <QDialog>
#include <QWidget>
#include <array>
#include <vector>

class QLineEdit;
class QPushButton;

namespace zephra {
class Database;
}

namespace zephra::gui {

// The register of fanciers, one at a time in name order.
class FancierScreen : public QWidget {
    Q_OBJECT
public:
    explicit FancierScreen(Database& db, QWidget* parent = nullptr);

    // Reloads the fanciers and shows the one with this id (the first when none).
    void openFanciers(int64_t id);
    void showFancier();
    void clearFancier();

    // "Update": checks the licence and writes the fancier on screen.
    void update();
    // "Search": asks for the first letters of a name and shows the first match.
    void search();
    void next();
    void previous();

private:
    void showFound(const QString& text);

    Database& db_;
    std::vector<masterdata::Fancier> fanciers_;
    std::size_t current_ = 0;
    std::array<QLineEdit*, 9> fields_{};
    QLineEdit* latitudeBox_ = nullptr;
    QLineEdit* longitudeBox_ = nullptr;
    QPushButton* previousButton_ = nullptr;
    QPushButton* nextButton_ = nullptr;
};

} // namespace zephra::gui
