#pragma once

#include "gui/masterdata/masterdata_lists.h"
#include "gui/shell/screen.h"
#include "gui/widgets/searched_list.h"
#include "lib/db/database_fwd.h"
#include "lib/masterdata/fanciers.h"

#include <QDialog>
#include <vector>

class QKeyEvent;
class QLineEdit;
class QPushButton;

namespace zephra::gui {

// The register of fanciers, one at a time in name order, beside a list of them all that
// sorts and searches; a double-click or Enter in the list shows that fancier.
class FancierScreen : public Screen {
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
    // Shows the fancier of a row of the list (a row of the name order).
    void openListedFancier(int row);

protected:
    // In a box, Enter saves the fancier ("Update") and Escape puts back what is stored.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // When an update changes both the licence and the name of the shown fancier, asks
    // whether to save over that fancier or add a new one (the default); false when the
    // operator cancels. Adding clears the fancier's id.
    bool keepsItsPerson(masterdata::Fancier& fancier);
    void showFound(const QString& text);
    // Makes the shown fancier the current row of the list.
    void markListedFancier();

    Database& db_;
    std::vector<masterdata::Fancier> fanciers_;
    std::size_t current_ = 0;
    // A text of the fancier and the box that shows it.
    struct TextField {
        QLineEdit* box = nullptr;
        std::string masterdata::Fancier::*value = nullptr;
    };
    // The registration number: the database's own, shown and never typed.
    QLineEdit* registrationBox_ = nullptr;
    // The first box the operator types in.
    QLineEdit* licenceBox_ = nullptr;
    // Licence, name, city, club, province, federation, national code and country.
    std::vector<TextField> textFields_;
    QLineEdit* latitudeBox_ = nullptr;
    QLineEdit* longitudeBox_ = nullptr;
    QPushButton* previousButton_ = nullptr;
    QPushButton* nextButton_ = nullptr;
    // Every fancier, to find one by sorting or searching.
    SearchedList<fancierList::Model> fancierList_;
};

} // namespace zephra::gui
