#pragma once

#include <QObject>
#include <QSet>

class QWidget;

namespace zephra::gui {

// Gives every button, every label of a field and every checkable frame of a window or a
// screen an Alt+letter of its own, in whatever language its captions are: a caption keeps
// the letter it was given while no other took it first, the rest get the first free
// letter of one of their words, or else of any of their letters. Letters in `reserved`
// (the menu bar's) are left alone. The part `first` (the screen in use) chooses first,
// its buttons before its fields; where the letters run out, the rest of the window goes
// without.
void assignMnemonics(QWidget* root, const QSet<QChar>& reserved = {}, QWidget* first = nullptr);

// The letters the menu bar of a window claims ("&File" claims F); none without one.
QSet<QChar> menuBarMnemonics(const QWidget* window);

// The letter after the single '&' of a caption, in lower case; none when it has none.
QChar mnemonicOf(const QString& caption);

// Assigns mnemonics to each window of the program when it is first shown, and to each
// screen the main window shows, for as long as it lives. The program installs one at
// start; a test may install its own.
class MnemonicKeeper : public QObject {
    Q_OBJECT
public:
    explicit MnemonicKeeper(QObject* parent = nullptr);
    ~MnemonicKeeper() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace zephra::gui
