/*
 * Installs a small Dutch QTranslator and checks that a DistanceScreen built afterwards uses its
 * texts in the window title, button captions, a grid heading and a question. A text missing from
 * the catalogue stays in English. Qt asks the translator for each text by context and source, and
 * an empty QString means no translation. The fixture seeds one racepoint and one fancier so the
 * question has a name to fill in. It removes the translator when the test ends, so later tests see
 * English.
 */
#include "gui/masterdata/distance_screen.h"
#include "gui/shell/messages.h"
#include "gui/shell/scripted_messenger.h"
#include "lib/masterdata/fanciers.h"
#include "lib/masterdata/racepoints.h"
#include "screens_support.h"
#include "support/test_database.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTableView>
#include <QTranslator>
#include <map>
#include <utility>

using namespace zephra;
using namespace zephra::gui;
using zephra::test::child;
using zephra::test::click;

namespace {

// A catalogue of a few Dutch texts, looked up by context and source text as Qt does.
class DutchTexts : public QTranslator {
public:
    // Ignores the disambiguation and plural count. An unknown pair returns an empty QString, so
    // the English text is kept.
    QString translate(const char* context, const char* sourceText, const char* = nullptr,
                      int = -1) const override {
        const auto found = texts_.find({context, sourceText});
        return found != texts_.end() ? found->second : QString();
    }
    bool isEmpty() const override { return false; }

private:
    // Keyed by context and source. The screen's own texts use its qualified class name as context,
    // while the grid heading uses ColumnHeader.
    std::map<std::pair<QString, QString>, QString> texts_{
        {{"zephra::gui::DistanceScreen", "Distances"}, "Afstanden"},
        {{"zephra::gui::DistanceScreen", "Exit"}, "Verlaten"},
        {{"zephra::gui::DistanceScreen", "Compute from coordinates"}, "Berekenen uit coördinaten"},
        // The values in another order than the English.
        {{"zephra::gui::DistanceScreen", "Compute the distances of %1 only, or of every fancier?"},
         "Alleen de afstanden van %1 berekenen, of van elke liefhebber?"},
        {{"zephra::gui::DistanceScreen", "&This fancier"}, "&Deze liefhebber"},
        {{"ColumnHeader", "Fancier"}, "Liefhebber"},
    };
};

class TranslatedTextsTest : public ::testing::Test {
protected:
    TranslatedTextsTest() {
        masterdata::saveRacepoint(t.db(), 0, "Arras");
        masterdata::Fancier f;
        f.licence = "A";
        f.name = "Aerts";
        masterdata::writeFancier(t.db(), f);
    }
    ~TranslatedTextsTest() override { QCoreApplication::removeTranslator(&dutch); }
    void open() {
        screen = std::make_unique<DistanceScreen>(t.db());
        screen->show();
    }

    test::TempDatabase t;
    DutchTexts dutch;
    std::unique_ptr<DistanceScreen> screen;
};

} // namespace

TEST_F(TranslatedTextsTest, AnInstalledCatalogueTranslatesCaptionsHeadingsAndQuestions) {
    ASSERT_TRUE(QCoreApplication::installTranslator(&dutch));
    open();
    EXPECT_EQ(screen->windowTitle(), "Afstanden");
    EXPECT_EQ(child<QPushButton>(*screen, "exitButton")->text(), "Verlaten");
    EXPECT_EQ(child<QPushButton>(*screen, "computeButton")->text(), "Berekenen uit coördinaten");
    EXPECT_EQ(child<QTableView>(*screen, "fancierGrid")
                  ->model()
                  ->headerData(0, Qt::Horizontal)
                  .toString(),
              "Liefhebber");
    // A text the catalogue lacks stays as written.
    EXPECT_EQ(child<QPushButton>(*screen, "exitButton")->toolTip(), "Cancel Distances");

    ScriptedMessenger messages;
    // Cancel is queued so the question gets an answer; only the texts of the question are checked.
    messages.queue(MessageAnswer::Cancel);
    click(*screen, "computeButton");
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.requests()[0].title, "Berekenen uit coördinaten");
    EXPECT_EQ(messages.requests()[0].text,
              "Alleen de afstanden van Aerts berekenen, of van elke liefhebber?");
    // The Dutch text moves %1 to a new position, and it is still filled with Aerts.
    EXPECT_EQ(messages.requests()[0].yesCaption, "&Deze liefhebber");
}
