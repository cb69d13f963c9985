/*
 * Builds the HTML of the live pages by filling built-in templates whose {{name}} placeholders take
 * values that are already escaped. page wraps every page's content in the common frame, with its
 * language, root, title, description, refresh and body attributes. The race page lists its first
 * rows, or every row a search finds. On the live server it also carries the race as the same JSON
 * that the event stream sends, plus category links. On a static site it carries neither, and names
 * a data file in a body attribute instead. The script's texts are passed to it as translated data
 * attributes on the body.
 */
#include "lib/live/live_pages.h"

#include "lib/core/escape.h"
#include "lib/core/format.h"
#include "lib/core/text.h"
#include "lib/core/translation.h"
#include "lib/live/live_json.h"
#include "lib/live/row_search.h"
#include "lib/live/web_files.h"

#include <algorithm>
#include <fmt/format.h>
#include <utility>

namespace zephra::live {

namespace {

// A translated caption for the page, escaped.
std::string caption(const TranslatedText& text) {
    // Escaped here, so the caption can go into a template or an attribute as it is.
    return htmlText(text.str());
}

// The template with each {{name}} replaced by its value (values are escaped already).
std::string fill(std::string_view text,
                 std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
    std::string out;
    // The extra 1024 bytes are only a guess at the room the values take.
    out.reserve(text.size() + 1024);
    size_t at = 0;
    while (at < text.size()) {
        // Copies the text before each {{ as it is. The name between the braces is then looked up
        // in `values`, and the scan goes on after the }}.
        const size_t open = text.find("{{", at);
        if (open == std::string_view::npos) {
            break;
        }
        const size_t close = text.find("}}", open);
        out.append(text.substr(at, open - at));
        const auto name = text.substr(open + 2, close - open - 2);
        // A name with no entry in `values` drops its placeholder and writes nothing. A name given
        // twice writes both values, in their order.
        for (const auto& [key, value] : values) {
            if (key == name) {
                out.append(value);
            }
        }
        at = close + 2;
    }
    // Whatever follows the last placeholder, or the whole template when it has none, is copied
    // unchanged.
    out.append(text.substr(at));
    return out;
}

// A whole page; the description is what a search engine shows beneath its title.
std::string page(const PageLinks& links, std::string_view title, std::string_view description,
                 std::string_view refresh, std::string_view bodyAttributes,
                 std::string_view content) {
    // The page names the language its texts are in, for the browser's reading and
    // hyphenation: each catalogue gives its own code.
    //: The two-letter code of this translation's language (nl, fr, de), as a web page names it.
    const std::string language = translate("Live", "en").str();
    // Only the language and the root are escaped here. The title, description, refresh, body
    // attributes and content must come already escaped or already made into markup.
    return fill(web::pageHtml, {{"language", htmlText(language)},
                                {"root", htmlText(links.root)},
                                {"title", title},
                                {"description", description},
                                {"refresh", refresh},
                                {"bodyAttributes", bodyAttributes},
                                {"content", content}});
}

std::string categoryLinks(const RacePageContent& content, const PageLinks& links) {
    std::string out;
    // One link per category, in the order liveCategories lists them. The category goes in the
    // query as its key, and the TV mode is kept as "&amp;tv=1", with the ampersand escaped for the
    // attribute. The category shown now gets the "chosen" class.
    for (const auto& name : liveCategories()) {
        out += fmt::format(R"(<a href="{}?category={}{}"{}>{}</a>)",
                           htmlText(links.racePage(content.race->id)), name.key,
                           content.tv ? "&amp;tv=1" : "",
                           name.category == content.category ? R"( class="chosen")" : "",
                           caption(translate("Live", name.caption.data())));
    }
    return out;
}

// pinButton: the "This is me" button, shown once the script runs (empty on a TV).
void appendRow(std::string& out, const clocking::ResultListRow& row, std::string_view pinButton) {
    // data-id carries the clocking id, the same id that eventJson lists in "order", and
    // data-licence carries the trimmed licence. The place comes from row.position.
    out += fmt::format(
        R"(<tr data-id="{}" data-licence="{}"><td class="place num">{}</td><td class="category wide">{}</td>)"
        R"(<td class="fancier">{}{}</td><td class="club num wide">{}</td>)"
        R"(<td class="ring">{}</td><td class="distance num wide">{}</td>)"
        R"(<td class="time num">{}</td><td class="velocity num">{}</td></tr>)"
        "\n",
        row.clockingId, htmlText(trim(row.licence)), row.position, htmlText(row.category),
        htmlText(trim(row.competitor)), pinButton, htmlText(trim(row.club)),
        htmlText(trim(row.bird)), htmlText(row.distanceText), htmlText(flyingTime(row)),
        htmlText(row.velocityText));
}

// The whole race as the stream's full event gives it, for the page's script to read from a
// <script type="application/json"> element: a '<' (only ever inside a JSON string) is
// written as \u003c, so that no text closes the element. A race beyond racePageDataRows
// gives its first rows alone, with "count", the rows of the whole list.
std::string raceData(const RacePageContent& content) {
    // Example: with 1500 rows, which is above racePageDataRows (1000), the data holds the first
    // racePageWindow rows (200), "order" lists those 200 ids, and "count" is 1500. With 800 rows
    // the whole list is sent.
    const bool whole = content.rows->size() <= racePageDataRows;
    std::vector<clocking::ResultListRow> first;
    if (!whole) {
        first.assign(content.rows->begin(),
                     content.rows->begin() + static_cast<std::ptrdiff_t>(racePageWindow));
    }
    // The pointers in `all` point into `given`, which lives until the function returns, so they
    // stay valid through the eventJson call.
    const auto& given = whole ? *content.rows : first;
    std::vector<const clocking::ResultListRow*> all;
    all.reserve(given.size());
    for (const auto& row : given) {
        all.push_back(&row);
    }
    auto json = eventJson(content.version, *content.race, given, all);
    if (!whole) {
        // Inserted at index 1, just after the opening brace, so the document starts
        // {"count":1500,"version":...
        json.insert(1, fmt::format(R"("count":{},)", content.rows->size()));
    }
    std::string out;
    out.reserve(json.size() + 64);
    for (const char c : json) {
        // Replaces each '<' byte with the six characters of a JSON escape, so a value such as
        // "</script>" in a name cannot end the element.
        if (c == '<') {
            out += "\\u003c";
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

std::string PageLinks::racePage(int64_t raceId) const {
    // Example: with root "../../" and files set, race 7 gives "../../race/7/index.html". With the
    // default root "/" it gives "/race/7".
    return files ? root + "race/" + std::to_string(raceId) + "/index.html"
                 : root + "race/" + std::to_string(raceId);
}

std::string PageLinks::races() const {
    // On a static site the races page is the index file at the root. On the server it is the root
    // address itself.
    return files ? root + "index.html" : root;
}

std::string racesPage(const std::vector<LiveRace>& races, const PageLinks& links) {
    std::string table;
    // No races gives a single paragraph instead of an empty table.
    if (races.empty()) {
        table = R"(<p class="empty">)" + caption(translate("Live", "No races yet.")) + "</p>";
    } else {
        table = fmt::format(
            "<table class=\"races\">\n<thead><tr><th>{}</th><th>{}</th><th "
            "class=\"wide\">{}</th><th class=\"num\">{}</th><th "
            "class=\"num\">{}</th><th class=\"wide\">{}</th></tr></thead>\n<tbody>\n",
            caption(translate("Live", "Date")), caption(translate("Live", "Race")),
            caption(translate("Live", "Racepoint")), caption(translate("Live", "Entered")),
            caption(translate("Live", "Clocked")), caption(translate("Live", "Processed")));
        // Translated once and reused for every processed race. An unprocessed race gets an empty
        // cell.
        const std::string processed = caption(translate("Live", "Processed"));
        for (const auto& race : races) {
            table += fmt::format(
                R"(<tr><td>{}</td><td><a href="{}">{}</a></td><td class="wide">{}</td>)"
                R"(<td class="num">{}</td><td class="num">{}</td><td class="wide">{}</td></tr>)"
                "\n",
                htmlText(shownDate(race.date)), htmlText(links.racePage(race.id)),
                htmlText(race.name.empty() ? translate("Live", "Race %1").arg(race.id).str()
                                           : race.name),
                htmlText(race.racepoint), race.entered, race.clocked,
                race.processed ? processed : std::string());
        }
        table += "</tbody>\n</table>";
    }
    // The same escaped heading is the page's title and its h1.
    const std::string heading = caption(translate("Live", "Live results"));
    // The page reloads itself every 30 seconds through a refresh meta tag, and it takes no body
    // attributes.
    return page(
        links, heading,
        caption(translate(
            "Live",
            "The club's live race results: places and velocities as the clockings come in.")),
        R"(<meta http-equiv="refresh" content="30">)", "",
        fill(web::racesHtml,
             {{"heading", heading},
              {"facts", caption(translate("Live", "The season's races, the latest first."))},
              {"table", table}}));
}

namespace {

// dataFile: on a static site, the race's data file (see staticRacePage); empty on the live
// server.
std::string racePage(const RacePageContent& content, const PageLinks& links,
                     std::string_view dataFile) {
    // content.race and content.rows are dereferenced without a check, so both must be set.
    const auto& race = *content.race;
    const auto pinText = caption(translate("Live", "This is me"));
    const auto pinButton =
        content.tv ? std::string()
                   : fmt::format(R"(<button type="button" class="pin" aria-pressed="false" )"
                                 R"(aria-label="{0}" title="{0}"></button>)",
                                 pinText);
    // Without a search the page holds the first rows of the list, and the script shows the
    // others from the race's data as the reader scrolls; a search's page holds every row
    // it finds.
    std::string rows;
    size_t shown = 0;
    const RowSearch search(content.search);
    // Example: with 350 rows and no search, the window is 200, so 200 rows are written, `cut` is
    // true, and the note reads "The first 200 of 350". With a search the window is every row, so
    // each match is written and `cut` stays false.
    const size_t window = search.empty() ? racePageWindow : content.rows->size();
    rows.reserve(std::min(window, content.rows->size()) * 420);
    for (const auto& row : *content.rows) {
        // `shown` counts only rows that matched, so the loop stops after window matches, however
        // many rows it skipped.
        if (shown == window) {
            break;
        }
        if (search.matches(row)) {
            appendRow(rows, row, pinButton);
            ++shown;
        }
    }
    // Only a list with no search can be cut. With a search the page holds all that it finds.
    const bool cut = search.empty() && shown < content.rows->size();
    const auto id = std::to_string(race.id);
    // The counts stay in their own elements: the page's script updates them.
    const auto entered = htmlText(translate("Live", "%1 entered").str());
    const auto clocked = htmlText(translate("Live", "%1 clocked").str());
    const auto enteredCount = R"(<span id="entered">)" + std::to_string(race.entered) + "</span>";
    const auto clockedCount = R"(<span id="clocked">)" + std::to_string(race.clocked) + "</span>";
    const auto searchCaption = caption(translate("Live", "Fancier or ring"));
    // The key of the category, such as "all", goes both into the template and into the body's
    // data-category.
    const auto category = std::string(liveCategoryKey(content.category));
    const auto noClockings = caption(translate("Live", "No clockings yet."));
    const auto nothingFound = caption(translate("Live", "No clocking matches the search."));
    const auto topPlaces = caption(translate("Live", "Top places"));
    const auto content_ =
        fill(web::raceHtml,
             {{"name", htmlText(race.name)},
              {"release", htmlText(isValidHhmm(race.releaseTime)
                                       ? shownDate(race.date) + " " + showHhmm(race.releaseTime)
                                       : shownDate(race.date))},
              {"racepoint", htmlText(race.racepoint)},
              {"entered", TranslatedText(entered).arg(enteredCount).str()},
              {"clocked", TranslatedText(clocked).arg(clockedCount).str()},
              {"processed", race.processed ? " &middot; " + caption(translate("Live", "processed"))
                                           : std::string()},
              {"allRaces", caption(translate("Live", "All races"))},
              {"races", htmlText(links.races())},
              {"racePage", htmlText(links.racePage(race.id))},
              {"categoryCaption", caption(translate("Live", "Category"))},
              {"searchCaption", searchCaption},
              {"searchButton", caption(translate("Live", "Search"))},
              {"listCaption",
               content.tv ? R"(<h2 id="list-caption" class="list-caption">)" + topPlaces + "</h2>"
                          : std::string()},
              {"place", caption(translate("Live", "Place"))},
              {"cat", caption(translate("Live", "Cat"))},
              {"fancier", caption(translate("Live", "Fancier"))},
              {"club", caption(translate("Live", "Club"))},
              {"ring", caption(translate("Live", "Ring"))},
              {"distance", caption(translate("Live", "Distance"))},
              {"flyingTime", caption(translate("Live", "Flying time"))},
              {"velocity", caption(translate("Live", "Velocity"))},
              {"empty", content.rows->empty() ? noClockings : nothingFound},
              {"categories", dataFile.empty() ? categoryLinks(content, links) : std::string()},
              {"id", id},
              {"category", category},
              {"tvField", content.tv ? R"(<input type="hidden" name="tv" value="1">)" : ""},
              {"search", htmlText(content.search)},
              {"rows", rows},
              {"emptyClass", shown > 0 ? " hidden" : ""},
              {"more", cut ? caption(translate("Live", "The first %1 of %2 clockings. The search "
                                                       "finds the others.")
                                         .arg(shown, content.rows->size()))
                           : std::string()},
              {"moreClass", cut ? "" : " hidden"},
              {"data", dataFile.empty() ? raceData(content) : std::string()}});
    // The script's texts, in the page's language; %1 is the time of the last update, or
    // the number of rows shown and %2 of all.
    const auto attributes = fmt::format(
        R"( class="{}" data-race="{}" data-category="{}" data-live-text="{}" data-lost-text="{}")"
        R"( data-updated-text="{}" data-pin-text="{}" data-unpin-text="{}" data-more-text="{}")"
        R"( data-no-clockings-text="{}" data-nothing-found-text="{}" data-top-text="{}")"
        R"( data-latest-text="{}"{})",
        content.tv ? "tv" : "race", id, category,
        caption(translate("Live", "Live: updates as the clockings come in")),
        caption(translate("Live", "Connection lost — retrying")),
        caption(translate("Live", "updated %1")), pinText,
        caption(translate("Live", "This is not me")),
        caption(translate("Live", "%1 of %2 clockings shown; scroll down for more.")), noClockings,
        nothingFound, topPlaces, caption(translate("Live", "Latest arrivals")),
        dataFile.empty() ? std::string() : R"( data-site=")" + htmlText(dataFile) + '"');
    return page(links, caption(translate("Live", "%1 - Live results").arg(race.name)),
                caption(translate("Live", "Live result of %1 on %2: places and velocities as the "
                                          "clockings come in.")
                            .arg(race.name, shownDate(race.date))),
                R"(<noscript><meta http-equiv="refresh" content="30"></noscript>)", attributes,
                content_);
}

} // namespace

std::string racePage(const RacePageContent& content) {
    // Default links, meaning root "/" and addresses rather than files, and an empty dataFile give
    // the live server's form: category links, and the race as data inside the page.
    return racePage(content, {}, {});
}

std::string staticRacePage(const RacePageContent& content, const PageLinks& links,
                           std::string_view dataFile) {
    return racePage(content, links, dataFile);
}

std::string notFoundPage() {
    const std::string notFound = caption(translate("Live", "Not found"));
    // Takes the default links. The "All races" link leads to "/", whatever the site's root.
    return page(
        {}, notFound, caption(translate("Live", "There is nothing at this address.")), "", "",
        "<header><h1>" + notFound + "</h1></header><main><p>" +
            caption(translate("Live", "There is nothing at this address.")) + " <a href=\"/\">" +
            caption(translate("Live", "All races")) + "</a></p></main>\n");
}

} // namespace zephra::live
