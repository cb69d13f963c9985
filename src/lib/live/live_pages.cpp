#include "lib/live/live_pages.h"

#include "lib/core/text.h"
#include "lib/live/web_text.h"

#include <algorithm>
#include <fmt/format.h>
#include <utility>

namespace zephra::live {

namespace {

constexpr std::string_view pageTemplate = R"html(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>{{title}}</title>
<link rel="icon" href="/static/icon.svg" type="image/svg+xml">
<link rel="stylesheet" href="/static/live.css">
{{refresh}}
<script src="/static/live.js" defer></script>
</head>
<body{{bodyAttributes}}>
{{content}}
</body>
</html>
)html";

constexpr std::string_view racesTemplate = R"html(<header>
<h1>Live results</h1>
<p class="facts">The season's races, the latest first.</p>
</header>
<main>
{{table}}
</main>)html";

constexpr std::string_view raceTemplate = R"html(<header>
<p class="back"><a href="/">All races</a></p>
<h1>{{name}}</h1>
<p class="facts">{{date}} &middot; {{racepoint}} &middot; <span id="entered">{{entered}}</span> entered &middot; <span id="clocked">{{clocked}}</span> clocked{{processed}}</p>
<nav class="categories" aria-label="Category">{{categories}}</nav>
<form class="search" method="get" action="/race/{{id}}" role="search">
<input type="hidden" name="category" value="{{category}}">{{tvField}}
<label for="search">Fancier or ring</label>
<input id="search" name="q" type="search" value="{{search}}" placeholder="Fancier or ring" autocomplete="off">
<button type="submit">Search</button>
</form>
<p id="status" class="status" aria-live="polite"></p>
</header>
<main>
<table id="results">
<thead><tr><th class="num">Place</th><th class="wide">Cat</th><th>Fancier</th><th class="num wide">Club</th><th>Ring</th><th class="num wide">Distance</th><th class="num">Flying time</th><th class="num">Velocity</th></tr></thead>
<tbody>
{{rows}}</tbody>
</table>
<p id="empty" class="empty{{emptyClass}}">No clockings yet.</p>
</main>)html";

// The template with each {{name}} replaced by its value (values are escaped already).
std::string fill(std::string_view text,
                 std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
    std::string out;
    out.reserve(text.size() + 1024);
    size_t at = 0;
    while (at < text.size()) {
        const size_t open = text.find("{{", at);
        if (open == std::string_view::npos) {
            break;
        }
        const size_t close = text.find("}}", open);
        out.append(text.substr(at, open - at));
        const auto name = text.substr(open + 2, close - open - 2);
        for (const auto& [key, value] : values) {
            if (key == name) {
                out.append(value);
            }
        }
        at = close + 2;
    }
    out.append(text.substr(at));
    return out;
}

std::string page(std::string_view title, std::string_view refresh, std::string_view bodyAttributes,
                 std::string_view content) {
    return fill(pageTemplate, {{"title", title},
                               {"refresh", refresh},
                               {"bodyAttributes", bodyAttributes},
                               {"content", content}});
}

std::string lowerAscii(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
    return out;
}

std::string categoryLinks(const RacePageContent& content) {
    std::string out;
    for (const auto& name : liveCategories()) {
        out += fmt::format(R"(<a href="/race/{}?category={}{}"{}>{}</a>)", content.race->id,
                           name.key, content.tv ? "&amp;tv=1" : "",
                           name.category == content.category ? R"( class="chosen")" : "",
                           htmlText(name.caption));
    }
    return out;
}

void appendRow(std::string& out, const clocking::ResultListRow& row) {
    out += fmt::format(
        R"(<tr data-id="{}"><td class="place num">{}</td><td class="category wide">{}</td>)"
        R"(<td class="fancier">{}</td><td class="club num wide">{}</td>)"
        R"(<td class="ring">{}</td><td class="distance num wide">{}</td>)"
        R"(<td class="time num">{}</td><td class="velocity num">{}</td></tr>)"
        "\n",
        row.clockingId, row.position, htmlText(row.category), htmlText(trim(row.competitor)),
        htmlText(trim(row.club)), htmlText(trim(row.bird)), htmlText(row.distanceText),
        htmlText(flyingTime(row)), htmlText(row.velocityText));
}

} // namespace

bool rowMatches(const clocking::ResultListRow& row, std::string_view search) {
    const auto wanted = lowerAscii(trim(search));
    return wanted.empty() || lowerAscii(row.competitor).find(wanted) != std::string::npos ||
           lowerAscii(row.bird).find(wanted) != std::string::npos;
}

std::string racesPage(const std::vector<LiveRace>& races) {
    std::string table;
    if (races.empty()) {
        table = R"(<p class="empty">No races yet.</p>)";
    } else {
        table =
            "<table class=\"races\">\n<thead><tr><th>Date</th><th>Race</th><th "
            "class=\"wide\">Racepoint</th><th class=\"num\">Entered</th><th "
            "class=\"num\">Clocked</th><th class=\"wide\">Processed</th></tr></thead>\n<tbody>\n";
        for (const auto& race : races) {
            table += fmt::format(
                R"(<tr><td>{}</td><td><a href="/race/{}">{}</a></td><td class="wide">{}</td>)"
                R"(<td class="num">{}</td><td class="num">{}</td><td class="wide">{}</td></tr>)"
                "\n",
                htmlText(shownDate(race.date)), race.id,
                htmlText(race.name.empty() ? std::string("Race ") + std::to_string(race.id)
                                           : race.name),
                htmlText(race.racepoint), race.entered, race.clocked,
                race.processed ? "Processed" : "");
        }
        table += "</tbody>\n</table>";
    }
    return page("Live results", R"(<meta http-equiv="refresh" content="30">)", "",
                fill(racesTemplate, {{"table", table}}));
}

std::string racePage(const RacePageContent& content) {
    const auto& race = *content.race;
    std::string rows;
    rows.reserve(content.rows->size() * 330);
    size_t shown = 0;
    for (const auto& row : *content.rows) {
        if (rowMatches(row, content.search)) {
            appendRow(rows, row);
            ++shown;
        }
    }
    const auto id = std::to_string(race.id);
    const auto entered = std::to_string(race.entered);
    const auto clocked = std::to_string(race.clocked);
    const auto category = std::string(liveCategoryKey(content.category));
    const auto content_ =
        fill(raceTemplate,
             {{"name", htmlText(race.name)},
              {"date", htmlText(shownDate(race.date))},
              {"racepoint", htmlText(race.racepoint)},
              {"entered", entered},
              {"clocked", clocked},
              {"processed", race.processed ? " &middot; processed" : ""},
              {"categories", categoryLinks(content)},
              {"id", id},
              {"category", category},
              {"tvField", content.tv ? R"(<input type="hidden" name="tv" value="1">)" : ""},
              {"search", htmlText(content.search)},
              {"rows", rows},
              {"emptyClass", shown > 0 || !content.rows->empty() ? " hidden" : ""}});
    // A page narrowed by a search asks the stream for the whole list first.
    const auto version = content.search.empty() ? std::to_string(content.version) : std::string();
    const auto attributes =
        fmt::format(R"( class="{}" data-race="{}" data-category="{}" data-version="{}")",
                    content.tv ? "tv" : "race", id, category, version);
    return page(htmlText(race.name) + " - Live results",
                R"(<noscript><meta http-equiv="refresh" content="30"></noscript>)", attributes,
                content_);
}

std::string notFoundPage() {
    return page("Not found", "", "",
                "<header><h1>Not found</h1></header><main><p>There is nothing at this "
                "address. <a href=\"/\">All races</a></p></main>");
}

} // namespace zephra::live
