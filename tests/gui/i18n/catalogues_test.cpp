/*
 * Checks the translation catalogues for each supported language. Each must ship a complete
 * built-in catalogue. A catalogue can serve the library's translate() either on its own or
 * installed on the QCoreApplication, and it stops serving once the Catalogues object is destroyed.
 * libraryText() formats one fixed source string, so every test compares the same result. A table
 * pins selected glossary wordings per language, and English is checked to need no catalogue and to
 * leave Qt's own texts in English.
 */
#include "gui/i18n/catalogues.h"
#include "lib/core/translation.h"

#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>

namespace zephra::i18n {
namespace {

// A small Dutch catalogue of the tests' own (tests/data/i18n/library_nl.ts).
const QString testCatalogue = QStringLiteral(ZEPHRA_TEST_CATALOGUE);

// Fills both placeholders with 3 and "Noyon". English gives "Race 3 of Noyon" and a served Dutch
// catalogue gives "Wedvlucht 3 van Noyon", so the result shows which catalogue, if any, is in
// effect.
std::string libraryText() {
    return translate("Races", "Race %1 of %2").arg(3, "Noyon").str();
}

TEST(Catalogues, EveryLanguageHasItsCatalogueBuiltIn) {
    for (Language language : {Language::Dutch, Language::French, Language::German}) {
        EXPECT_TRUE(QFile::exists(cataloguePath(language))) << languageCode(language);
        EXPECT_TRUE(Catalogues(language).complete()) << languageCode(language);
    }
    // A path that does not exist gives a Catalogues whose complete() is false. QtTexts::Skip keeps
    // Qt's own catalogue out, so only the missing file decides the result.
    EXPECT_FALSE(Catalogues(Language::Dutch, "/nonexistent/zephra_nl.qm", Catalogues::QtTexts::Skip)
                     .complete());
}

TEST(Catalogues, LibraryTextsComeFromTheCatalogueWithoutAnApplication) {
    {
        const Catalogues dutch(Language::Dutch, testCatalogue, Catalogues::QtTexts::Skip);
        ASSERT_TRUE(dutch.complete());
        // Serves the library's translate() without any install on a QCoreApplication; the check
        // after the block shows this ends when dutch goes out of scope.
        dutch.serveLibrary();
        EXPECT_EQ(libraryText(), "Wedvlucht 3 van Noyon");
        // Unfinished translations are not used; the English text stands.
        EXPECT_EQ(translate("Races", "Not yet translated").str(), "Not yet translated");
        // The same source text under another context stays in English, so lookups match context
        // and text together.
        EXPECT_EQ(translate("Other", "Race %1 of %2").arg(1, "Arras").str(), "Race 1 of Arras");
    }
    // Gone with the catalogues.
    EXPECT_EQ(libraryText(), "Race 3 of Noyon");
}

TEST(Catalogues, InstalledOnTheApplicationTheyServeTrQtAndTheLibrary) {
    auto& application = *QCoreApplication::instance();
    {
        // QtTexts::Load adds Qt's own catalogue, which is what turns the QPlatformTheme button
        // text below into Dutch.
        Catalogues dutch(Language::Dutch, testCatalogue, Catalogues::QtTexts::Load);
        // One install makes both QCoreApplication::translate and the library's translate use the
        // catalogue.
        dutch.installOn(application);
        EXPECT_EQ(QCoreApplication::translate("Races", "Race %1 of %2"), "Wedvlucht %1 van %2");
        EXPECT_EQ(libraryText(), "Wedvlucht 3 van Noyon");
        // Qt's own buttons follow the language.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Ja");
    }
    // Once dutch is destroyed, both its own texts and Qt's are back to English on the application.
    EXPECT_EQ(QCoreApplication::translate("Races", "Race %1 of %2"), "Race %1 of %2");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Yes");
    EXPECT_EQ(libraryText(), "Race 3 of Noyon");
}

// Words a reader of each language checked against the sport's glossary: the prize
// percentage, the same name for the Tools screen everywhere, no space before a colon in
// Dutch, "Fermer" on the screens in French, "Speichern" on the save buttons in German,
// and the date hint in each language's letters.
TEST(Catalogues, TheWordingOfTheGlossary) {
    struct Case {
        Language language;
        const char* context;
        const char* text;
        const char* translation;
    };
    const Case cases[] = {
        {Language::Dutch, "zephra::gui::SettingsDialog", "Validation", "Prijspercentage"},
        {Language::French, "zephra::gui::SettingsDialog", "Validation", "Pourcentage de prix"},
        {Language::German, "zephra::gui::SettingsDialog", "Validation", "Preisverhältnis (%)"},
        {Language::Dutch, "zephra::gui::MainWindow", "&Tools", "&Extra"},
        {Language::Dutch, "zephra::gui::MainWindow", "Tools", "Extra"},
        {Language::Dutch, "zephra::gui::ToolsScreen", "Vuzovurivadora - Tools",
         "Vuzovurivadora - Extra"},
        {Language::Dutch, "Reports", "Page : %1", "Pagina: %1"},
        {Language::Dutch, "zephra::gui::ResultListModel", "Pos", "Pl."},
        {Language::French, "EntryDialog", "Exit", "Fermer"},
        {Language::French, "zephra::gui::MainWindow", "&Quit", "&Quitter"},
        {Language::French, "zephra::gui::SettingsDialog", "Snapshot budget (MB)",
         "Espace des instantanés (Mo)"},
        {Language::French, "zephra::gui::ClockingScreen", "Fancier Birds", "Pigeons de l'amateur"},
        {Language::French, "zephra::gui::ClockingScreen", "Delete Result", "Supprimer le résultat"},
        {Language::German, "zephra::gui::FancierScreen", "Update", "Speichern"},
        {Language::German, "zephra::gui::ClockingScreen", "Fancier Birds", "Tauben des Züchters"},
        {Language::Dutch, "zephra::gui::RaceDialog", "DDMMYY", "DDMMJJ"},
        {Language::French, "zephra::gui::RaceDialog", "DDMMYY", "JJMMAA"},
        {Language::German, "zephra::gui::RaceDialog", "DDMMYY", "TTMMJJ"},
    };
    // Each case builds and queries its own built-in Catalogues without installing it, so no case
    // changes what another sees.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(languageCode(c.language)) + " " + c.text);
        const Catalogues catalogues(c.language);
        EXPECT_EQ(catalogues.translate(c.context, c.text), QString::fromUtf8(c.translation));
    }
}

TEST(Catalogues, EnglishNeedsNone) {
    // English takes no catalogue path, yet reports complete; installed, it changes neither the
    // library's texts nor Qt's.
    Catalogues english(Language::English, Catalogues::QtTexts::Load);
    EXPECT_TRUE(english.complete());
    english.installOn(*QCoreApplication::instance());
    EXPECT_EQ(libraryText(), "Race 3 of Noyon");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Yes");
}

} // namespace
} // namespace zephra::i18n
