#include "gui/i18n/catalogues.h"
#include "lib/core/translation.h"

#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>

namespace zephra::i18n {
namespace {

// A small Dutch catalogue of the tests' own (tests/data/i18n/library_nl.ts).
const QString testCatalogue = QStringLiteral(ZEPHRA_TEST_CATALOGUE);

std::string libraryText() {
    return translate("Races", "Race %1 of %2").arg(3, "Noyon").str();
}

TEST(Catalogues, EveryLanguageHasItsCatalogueBuiltIn) {
    for (Language language : {Language::Dutch, Language::French, Language::German}) {
        EXPECT_TRUE(QFile::exists(cataloguePath(language))) << languageCode(language);
        EXPECT_TRUE(Catalogues(language).complete()) << languageCode(language);
    }
    EXPECT_FALSE(Catalogues(Language::Dutch, "/nonexistent/zephra_nl.qm", Catalogues::QtTexts::Skip)
                     .complete());
}

TEST(Catalogues, LibraryTextsComeFromTheCatalogueWithoutAnApplication) {
    {
        const Catalogues dutch(Language::Dutch, testCatalogue, Catalogues::QtTexts::Skip);
        ASSERT_TRUE(dutch.complete());
        dutch.serveLibrary();
        EXPECT_EQ(libraryText(), "Wedvlucht 3 van Noyon");
        // Unfinished translations are not used; the English text stands.
        EXPECT_EQ(translate("Races", "Not yet translated").str(), "Not yet translated");
        EXPECT_EQ(translate("Other", "Race %1 of %2").arg(1, "Arras").str(), "Race 1 of Arras");
    }
    // Gone with the catalogues.
    EXPECT_EQ(libraryText(), "Race 3 of Noyon");
}

TEST(Catalogues, InstalledOnTheApplicationTheyServeTrQtAndTheLibrary) {
    auto& application = *QCoreApplication::instance();
    {
        Catalogues dutch(Language::Dutch, testCatalogue, Catalogues::QtTexts::Load);
        dutch.installOn(application);
        EXPECT_EQ(QCoreApplication::translate("Races", "Race %1 of %2"), "Wedvlucht %1 van %2");
        EXPECT_EQ(libraryText(), "Wedvlucht 3 van Noyon");
        // Qt's own buttons follow the language.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Ja");
    }
    EXPECT_EQ(QCoreApplication::translate("Races", "Race %1 of %2"), "Race %1 of %2");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Yes");
    EXPECT_EQ(libraryText(), "Race 3 of Noyon");
}

TEST(Catalogues, EnglishNeedsNone) {
    Catalogues english(Language::English, Catalogues::QtTexts::Load);
    EXPECT_TRUE(english.complete());
    english.installOn(*QCoreApplication::instance());
    EXPECT_EQ(libraryText(), "Race 3 of Noyon");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Yes");
}

} // namespace
} // namespace zephra::i18n
