/*
 * Loads the translation catalogues for a language and serves them both to Qt and to the library's
 * translator hook. The application's own catalogue, and Qt's own texts when asked for, are held as
 * QTranslator objects in translators_, in the order they are searched. installOn hands them to the
 * running application. serveLibrary lets the library translate through this object directly. The
 * destructor undoes whichever of the two was done.
 */
#include "gui/i18n/catalogues.h"

#include "lib/core/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace zephra::i18n {

// The code is copied by its data and size, not read up to a terminating null. For a code "nl" the
// path would be ":/i18n/zephra_nl.qm".
QString cataloguePath(Language language) {
    return QStringLiteral(":/i18n/zephra_%1.qm")
        .arg(QString::fromUtf8(languageCode(language).data(),
                               static_cast<qsizetype>(languageCode(language).size())));
}

Catalogues::Catalogues(Language language, QtTexts qtTexts)
    : Catalogues(language, cataloguePath(language), qtTexts) {}

// English loads nothing, so translate returns the source text, and installOn and serveLibrary
// clear the hook. A catalogue that fails to load is dropped, and ownLoaded_ records that. Qt's
// texts are looked for in Qt's translations folder as "qtbase_" followed by the code.
Catalogues::Catalogues(Language language, const QString& ownCatalogue, QtTexts qtTexts)
    : language_(language) {
    if (language == Language::English) {
        return;
    }
    auto own = std::make_unique<QTranslator>();
    ownLoaded_ = own->load(ownCatalogue);
    if (ownLoaded_) {
        translators_.push_back(std::move(own));
    }
    if (qtTexts == QtTexts::Load) {
        const QString code = QString::fromUtf8(
            languageCode(language).data(), static_cast<qsizetype>(languageCode(language).size()));
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QStringLiteral("qtbase_") + code,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            translators_.push_back(std::move(qt));
        }
    }
}

// Translators are removed only while the application they were installed on still runs. The hook
// is cleared only if this object set it, since serveLibrary's hook points back at this object.
Catalogues::~Catalogues() {
    if (installedOn_ != nullptr && QCoreApplication::instance() == installedOn_) {
        for (const auto& translator : translators_) {
            QCoreApplication::removeTranslator(translator.get());
        }
    }
    if (installedOn_ != nullptr || servesLibrary_) {
        setTranslator({});
    }
}

// Each translator is asked in order and the first non-empty answer wins; if none answers, the
// source text comes back, read as UTF-8.
QString Catalogues::translate(const char* context, const char* text) const {
    for (const auto& translator : translators_) {
        QString translated = translator->translate(context, text);
        if (!translated.isEmpty()) {
            return translated;
        }
    }
    return QString::fromUtf8(text);
}

void Catalogues::installOn(QCoreApplication& application) {
    for (const auto& translator : translators_) {
        QCoreApplication::installTranslator(translator.get());
    }
    installedOn_ = &application;
    if (translators_.empty()) {
        setTranslator({});
        return;
    }
    // The hook goes through QCoreApplication, so it also sees translators installed on it
    // elsewhere.
    setTranslator([](const char* context, const char* text) {
        return QCoreApplication::translate(context, text).toStdString();
    });
}

void Catalogues::serveLibrary() const {
    servesLibrary_ = true;
    if (translators_.empty()) {
        setTranslator({});
        return;
    }
    setTranslator([this](const char* context, const char* text) {
        return translate(context, text).toStdString();
    });
}

} // namespace zephra::i18n
