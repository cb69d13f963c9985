#pragma once

#include "lib/core/language.h"

#include <QString>
#include <QTranslator>
#include <memory>
#include <vector>

class QCoreApplication;

namespace zephra::i18n {

// The translation catalogues of one language: the program's own, built into the
// binary, and optionally Qt's, for its standard dialogs and buttons. English has none.
class Catalogues {
public:
    enum class QtTexts { Skip, Load };

    explicit Catalogues(Language language, QtTexts qtTexts = QtTexts::Skip);
    // The program's own catalogue read from the given .qm file instead.
    Catalogues(Language language, const QString& ownCatalogue, QtTexts qtTexts);
    Catalogues(const Catalogues&) = delete;
    Catalogues& operator=(const Catalogues&) = delete;
    ~Catalogues();

    Language language() const { return language_; }
    // False when the program's own catalogue of a language other than English is missing.
    bool complete() const { return language_ == Language::English || ownLoaded_; }

    // The translation of `text` in `context`; the text itself when there is none.
    QString translate(const char* context, const char* text) const;

    // Installs every catalogue on the application, for tr() and Qt's own texts, and
    // lets the library's texts come from the application's catalogues too.
    void installOn(QCoreApplication& application);
    // Lets the library's texts come from these catalogues, without an application.
    void serveLibrary() const;

private:
    Language language_;
    bool ownLoaded_ = false;
    std::vector<std::unique_ptr<QTranslator>> translators_;
    QCoreApplication* installedOn_ = nullptr;
    mutable bool servesLibrary_ = false;
};

// The resource path of the program's catalogue of a language.
QString cataloguePath(Language language);

} // namespace zephra::i18n
