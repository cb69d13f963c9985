#pragma once

#include <QComboBox>
#include <QSignalBlocker>
#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

class QAbstractItemModel;
class QAbstractItemView;
class QDialog;
class QDialogButtonBox;
class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QWidget;

namespace zephra::gui {

class Screen;

// Twips as the screen's pixels (15 twips to the pixel at 96 dots per inch).
constexpr int twips(int value) {
    return value / 15;
}

// A label showing its text as it is (owner and folder names come from the clock and the
// disk), never read as markup.
QLabel* makeLabel(QWidget* parent, const QString& text, const QString& name = {});

// A push button with its object name, caption and tool tip (none when empty), never
// pressed by Enter on its own.
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption,
                        const QString& toolTip = {});

// Fills a chooser with items of an `id` and a text, the first chosen (none when there
// are no items), without a change signal.
template <class Items, class Text>
void fillChooser(QComboBox& chooser, const Items& items, Text text) {
    const QSignalBlocker block(&chooser);
    chooser.clear();
    for (const auto& item : items) {
        chooser.addItem(QString::fromStdString(text(item)),
                        QVariant::fromValue<qlonglong>(item.id));
    }
    chooser.setCurrentIndex(chooser.count() > 0 ? 0 : -1);
}

// The id of the chosen item; nothing when none is chosen.
std::optional<int64_t> chosenId(const QComboBox& chooser);

// Chooses the item of an id, without a change signal; nothing changes when no item has it.
void chooseId(QComboBox& chooser, int64_t id);

// Tab runs through the widgets in this order.
void chainTabOrder(const std::vector<QWidget*>& widgets);

// Entering the box (by keyboard or mouse) selects its whole text.
void selectAllOnEntry(QLineEdit* edit);

// A read-only list over a model: whole rows are selected, one at a time, and no
// vertical header is shown.
void setupListGrid(QTableView* grid, QAbstractItemModel* model);

// Rows as high as one line of the grid's font, as the data grids of the program have.
void compactRows(QTableView* grid);

// Lays out a one-line text dialog: the prompt above the box, OK and Cancel below. OK is
// enabled while the trimmed text is not empty and runs `ok`, as Enter in the box does;
// Cancel closes the dialog as Escape does.
QDialogButtonBox* layOutTextDialog(QDialog* dialog, const QString& prompt, QLineEdit* box,
                                   const std::function<void()>& ok);

// Enter and Escape in a one-line entry dialog: Escape closes it unaccepted, Enter runs
// `enter`. False for any other key, which the dialog handles as usual.
bool enterOrEscape(QDialog* dialog, QKeyEvent* event, const std::function<void()>& enter);

// A row of buttons at the right of a dialog or screen, in the order given.
QHBoxLayout* buttonRow(std::initializer_list<QWidget*> buttons);

// The Save and Exit buttons of an entry dialog, at the right: Save ("Save Record") runs
// `save` and is the default button, so Enter in a box saves; Exit ("Cancel Update") closes
// the dialog unsaved, as Escape does.
QHBoxLayout* saveExitButtons(QDialog* dialog, const QString& saveCaption,
                             const std::function<void()>& save);

// The buttons of a list screen, laid out with its grid: New, Edit and Delete in a column
// beside the grid, Exit apart at the bottom; Exit asks to leave the screen. Tab runs from the
// grid through New, Edit, Delete and Exit, each with its tool tip ("Cancel Races",
// "New Race", "Edit Race", "Delete Race").
struct ListToolTips {
    QString exit;
    QString add;
    QString edit;
    QString remove;
};
struct ListButtons {
    QPushButton* add;
    QPushButton* edit;
    QPushButton* remove;

    // Edit and Delete are usable while the list shows a row to act on.
    void enableRowActions(bool rowsShown) const;
};
ListButtons layOutListScreen(Screen* screen, QTableView* grid, const ListToolTips& toolTips);

} // namespace zephra::gui
