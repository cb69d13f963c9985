#include "gui/widgets/mnemonics.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressDialog>
#include <algorithm>
#include <functional>
#include <vector>

namespace zephra::gui {

namespace {

// A caption that may carry a mnemonic, with the way to read and set it.
struct Captioned {
    std::function<QString()> text;
    std::function<void(const QString&)> setText;
    bool button = false;
};

// Where the single '&' of a caption stands; -1 when it has none.
qsizetype mnemonicIndex(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (caption[i + 1] == '&') {
                ++i;
                continue;
            }
            return i;
        }
    }
    return -1;
}

QString withoutMnemonic(const QString& caption) {
    const qsizetype at = mnemonicIndex(caption);
    return at < 0 ? caption : QString(caption).remove(at, 1);
}

// Where a free letter stands in a plain caption: the first letter of a word first, then
// any letter or digit; -1 when every one is taken.
qsizetype freeLetter(const QString& plain, const QSet<QChar>& used) {
    const auto usable = [&](qsizetype i) {
        return plain[i].isLetterOrNumber() && plain[i] != '&' && !used.contains(plain[i].toLower());
    };
    for (qsizetype i = 0; i < plain.size(); ++i) {
        const bool wordStart = i == 0 || !plain[i - 1].isLetterOrNumber();
        if (wordStart && usable(i)) {
            return i;
        }
    }
    for (qsizetype i = 0; i < plain.size(); ++i) {
        if (usable(i)) {
            return i;
        }
    }
    return -1;
}

// The captions of the widgets of `part` that belong to its window (not to the windows it
// opens), in the order they were made, leaving out those below `skipped`.
std::vector<Captioned> captionsOf(QWidget* part, const QWidget* skipped = nullptr) {
    std::vector<Captioned> captions;
    for (QWidget* widget : part->findChildren<QWidget*>()) {
        // A hidden panel claims no letter until it shows (and asks then).
        if (widget->window() != part->window() || !widget->isVisibleTo(part->window()) ||
            widget->objectName().startsWith("qt_") ||
            (skipped != nullptr && (widget == skipped || skipped->isAncestorOf(widget)))) {
            continue;
        }
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            if (!button->text().isEmpty()) {
                captions.push_back({[button] { return button->text(); },
                                    [button](const QString& t) { button->setText(t); }, true});
            }
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->buddy() != nullptr && label->textFormat() != Qt::RichText &&
                !label->text().isEmpty()) {
                captions.push_back({[label] { return label->text(); },
                                    [label](const QString& t) { label->setText(t); }});
            }
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            if (group->isCheckable()) {
                captions.push_back({[group] { return group->title(); },
                                    [group](const QString& t) { group->setTitle(t); }});
            }
        }
    }
    return captions;
}

bool ownWindow(const QWidget* window) {
    return qobject_cast<const QMessageBox*>(window) == nullptr &&
           qobject_cast<const QFileDialog*>(window) == nullptr &&
           qobject_cast<const QProgressDialog*>(window) == nullptr &&
           (qobject_cast<const QDialog*>(window) != nullptr ||
            qobject_cast<const QMainWindow*>(window) != nullptr);
}

} // namespace

QChar mnemonicOf(const QString& caption) {
    const qsizetype at = mnemonicIndex(caption);
    return at < 0 ? QChar() : caption[at + 1].toLower();
}

QSet<QChar> menuBarMnemonics(const QWidget* window) {
    QSet<QChar> letters;
    const auto* main = qobject_cast<const QMainWindow*>(window);
    if (main == nullptr || main->menuWidget() == nullptr) {
        return letters;
    }
    if (const auto* bar = qobject_cast<const QMenuBar*>(main->menuWidget())) {
        for (const QAction* action : bar->actions()) {
            if (const QChar letter = mnemonicOf(action->text()); !letter.isNull()) {
                letters.insert(letter);
            }
        }
    }
    return letters;
}

namespace {

// Gives each caption of a group a letter not in `used`: the letters given stand, first come
// first served; the rest, and those that lost theirs, get a free one where there is one.
void assignInGroup(const std::vector<Captioned>& captions, QSet<QChar>& used) {
    std::vector<const Captioned*> waiting;
    for (const auto& caption : captions) {
        const QString text = caption.text();
        const QChar letter = mnemonicOf(text);
        if (!letter.isNull() && !used.contains(letter)) {
            used.insert(letter);
        } else {
            if (!letter.isNull()) {
                caption.setText(withoutMnemonic(text));
            }
            waiting.push_back(&caption);
        }
    }
    for (const Captioned* caption : waiting) {
        const QString plain = caption->text();
        const qsizetype at = freeLetter(plain, used);
        if (at >= 0) {
            used.insert(plain[at].toLower());
            caption->setText(QString(plain).insert(at, '&'));
        }
    }
}

} // namespace

void assignMnemonics(QWidget* root, const QSet<QChar>& reserved, QWidget* first) {
    QSet<QChar> used = reserved;
    // The part in use first, its buttons before its fields; the rest of the window after,
    // with the letters left.
    if (first != nullptr && first != root) {
        auto own = captionsOf(first);
        std::stable_partition(own.begin(), own.end(), [](const Captioned& c) { return c.button; });
        assignInGroup(own, used);
    }
    assignInGroup(captionsOf(root, first != root ? first : nullptr), used);
}

MnemonicKeeper::MnemonicKeeper(QObject* parent) : QObject(parent) {
    setObjectName("mnemonicKeeper");
    qApp->installEventFilter(this);
}

MnemonicKeeper::~MnemonicKeeper() {
    qApp->removeEventFilter(this);
}

bool MnemonicKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show || !watched->isWidgetType()) {
        return false;
    }
    auto* widget = static_cast<QWidget*>(watched);
    const bool screen = !widget->isWindow() && widget->parentWidget() != nullptr &&
                        widget->parentWidget()->objectName() == "workArea";
    if ((widget->isWindow() && ownWindow(widget)) || screen) {
        // A screen shares the Alt key with the rest of its window and the menu bar.
        QWidget* window = widget->window();
        assignMnemonics(window, menuBarMnemonics(window), screen ? widget : window);
    }
    return false;
}

} // namespace zephra::gui
