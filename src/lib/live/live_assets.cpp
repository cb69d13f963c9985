#include "lib/live/live_assets.h"

namespace zephra::live {

std::string_view liveStyleSheet() {
    return R"css(
*, *::before, *::after { box-sizing: border-box; }
html { -webkit-text-size-adjust: 100%; }
body {
  margin: 0; padding: 0 0.75rem 2rem; font-family: "Liberation Sans", Arial, Helvetica, sans-serif;
  font-size: 16px; line-height: 1.35; color: #1a1a1a; background: #f6f7f9;
}
header { max-width: 72rem; margin: 0 auto; padding-top: 0.5rem; }
main { max-width: 72rem; margin: 0 auto; }
h1 { font-size: 1.5rem; margin: 0.25rem 0; color: #0b3d91; }
a { color: #0b3d91; }
.back { margin: 0; font-size: 0.9rem; }
.facts { margin: 0.25rem 0 0.5rem; color: #444; }
.categories { display: flex; flex-wrap: wrap; gap: 0.35rem; margin: 0.5rem 0; }
.categories a {
  padding: 0.35rem 0.7rem; border: 1px solid #0b3d91; border-radius: 1rem; text-decoration: none;
  background: #fff;
}
.categories a.chosen { background: #0b3d91; color: #fff; }
.search { display: flex; flex-wrap: wrap; gap: 0.4rem; align-items: center; margin: 0.5rem 0; }
.search label { font-size: 0.9rem; color: #444; }
.search input[type=search] { flex: 1 1 10rem; min-width: 0; font-size: 1rem; padding: 0.4rem; }
.search button { font-size: 1rem; padding: 0.4rem 0.8rem; }
.status { min-height: 1.2em; margin: 0.25rem 0; font-size: 0.85rem; color: #2a7a2a; }
table { width: 100%; border-collapse: collapse; background: #fff; }
th, td { padding: 0.35rem 0.4rem; border-bottom: 1px solid #dde1e6; text-align: left; vertical-align: top; }
th { position: sticky; top: 0; background: #0b3d91; color: #fff; font-weight: 600; }
.num { text-align: right; white-space: nowrap; font-variant-numeric: tabular-nums; }
.ring { white-space: nowrap; }
tbody tr:nth-child(even) { background: #f2f5fa; }
tr.new td { background: #ffe680; transition: background 1s; }
.hidden { display: none !important; }
.empty { padding: 1rem; background: #fff; }
table.races td:first-child { white-space: nowrap; }
@media (max-width: 640px) {
  body { font-size: 14px; padding: 0 0.3rem 1rem; }
  h1 { font-size: 1.25rem; }
  th, td { padding: 0.3rem 0.2rem; }
  .wide { display: none; }
  .search label { display: none; }
}
body.tv { font-size: 30px; padding: 0 1.5rem; }
body.tv header, body.tv main { max-width: none; }
body.tv h1 { font-size: 2.6rem; }
body.tv .search, body.tv .back { display: none; }
body.tv th, body.tv td { padding: 0.4rem 0.6rem; }
)css";
}

std::string_view liveIcon() {
    return R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32">)svg"
           R"svg(<circle cx="16" cy="16" r="15" fill="#0b3d91"/>)svg"
           R"svg(<path d="M7 18c4-1 7-5 9-9 1 4 4 7 9 8-4 1-8 3-10 7-2-3-5-5-8-6z" fill="#fff"/>)svg"
           R"svg(</svg>)svg";
}

std::string_view liveScript() {
    return R"js('use strict';
(function () {
  var body = document.body;
  var raceId = body.getAttribute('data-race');
  if (!raceId || typeof EventSource === 'undefined') { return; }
  var category = body.getAttribute('data-category') || 'all';
  var version = body.getAttribute('data-version');
  var tbody = document.querySelector('#results tbody');
  var status = document.getElementById('status');
  var search = document.getElementById('search');
  var emptyNote = document.getElementById('empty');
  var rowsById = {};
  var columns = ['place', 'category', 'fancier', 'club', 'ring', 'distance', 'time', 'velocity'];
  var wideColumns = { category: true, club: true, distance: true };

  Array.prototype.forEach.call(tbody.rows, function (tr) {
    rowsById[tr.getAttribute('data-id')] = tr;
  });

  function makeRow(id) {
    var tr = document.createElement('tr');
    tr.setAttribute('data-id', id);
    columns.forEach(function (name) {
      var td = document.createElement('td');
      td.className = name;
      if (['place', 'club', 'distance', 'time', 'velocity'].indexOf(name) >= 0) { td.className += ' num'; }
      if (wideColumns[name]) { td.className += ' wide'; }
      tr.appendChild(td);
    });
    return tr;
  }

  function fillRow(tr, row) {
    var texts = [String(row.place), row.category, row.fancier, row.club, row.ring,
      row.distance_text, row.flying_time || '', row.velocity_text];
    for (var i = 0; i < texts.length; i++) { tr.cells[i].textContent = texts[i]; }
  }

  function matches(tr, text) {
    if (!text) { return true; }
    var fancier = tr.cells[2].textContent.toLowerCase();
    var ring = tr.cells[4].textContent.toLowerCase();
    return fancier.indexOf(text) >= 0 || ring.indexOf(text) >= 0;
  }

  function applySearch() {
    var text = search ? search.value.trim().toLowerCase() : '';
    Object.keys(rowsById).forEach(function (id) {
      rowsById[id].classList.toggle('hidden', !matches(rowsById[id], text));
    });
  }

  function markNew(tr) {
    tr.classList.add('new');
    window.setTimeout(function () { tr.classList.remove('new'); }, 6000);
  }

  function show(data) {
    var first = version === null || version === '';
    data.rows.forEach(function (row) {
      var id = String(row.id);
      var tr = rowsById[id];
      if (!tr) {
        tr = makeRow(id);
        rowsById[id] = tr;
        if (!first) { markNew(tr); }
      }
      fillRow(tr, row);
    });
    var fragment = document.createDocumentFragment();
    var kept = {};
    data.order.forEach(function (id, index) {
      var tr = rowsById[String(id)];
      if (!tr) { return; }
      tr.cells[0].textContent = String(index + 1);
      kept[String(id)] = tr;
      fragment.appendChild(tr);
    });
    Object.keys(rowsById).forEach(function (id) {
      if (!kept[id] && rowsById[id].parentNode) { rowsById[id].parentNode.removeChild(rowsById[id]); }
    });
    rowsById = kept;
    tbody.appendChild(fragment);
    version = String(data.version);
    var clocked = document.getElementById('clocked');
    var entered = document.getElementById('entered');
    if (clocked) { clocked.textContent = String(data.race.clocked); }
    if (entered) { entered.textContent = String(data.race.entered); }
    if (emptyNote) { emptyNote.classList.toggle('hidden', data.order.length > 0); }
    applySearch();
  }

  function connect() {
    var url = '/api/races/' + encodeURIComponent(raceId) + '/events?category=' +
      encodeURIComponent(category) + (version ? '&since=' + encodeURIComponent(version) : '');
    var source = new EventSource(url);
    source.addEventListener('open', function () { status.textContent = 'Live: updates as the clockings come in'; });
    source.addEventListener('results', function (event) { show(JSON.parse(event.data)); });
    source.addEventListener('error', function () {
      status.textContent = 'Connection lost, trying again\u2026';
      if (source.readyState === EventSource.CLOSED) {
        source.close();
        window.setTimeout(connect, 3000);
      }
    });
    return source;
  }

  if (search) {
    search.addEventListener('input', applySearch);
    search.form.addEventListener('submit', function (event) { event.preventDefault(); applySearch(); });
  }
  connect();

  if (body.classList.contains('tv')) {
    var pause = 0;
    window.setInterval(function () {
      if (pause > 0) { pause--; return; }
      var bottom = window.innerHeight + window.scrollY >= document.body.scrollHeight - 2;
      if (bottom) {
        pause = 120;
        window.setTimeout(function () { window.scrollTo(0, 0); }, 2500);
      } else {
        window.scrollBy(0, 1);
      }
    }, 40);
  }
})();
)js";
}

} // namespace zephra::live
