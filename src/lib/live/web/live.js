'use strict';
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
  var updatedNote = document.getElementById('updated');
  var liveText = body.getAttribute('data-live-text') || '';
  var lostText = body.getAttribute('data-lost-text') || '';
  var updatedText = body.getAttribute('data-updated-text') || '%1';
  var language = document.documentElement.lang || undefined;
  var updatedAt = new Date();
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

  // "updated hh:mm:ss": when the page last received a change, by the phone's clock.
  function updatedLine() {
    var time = updatedAt.toLocaleTimeString(language, { hour: '2-digit', minute: '2-digit', second: '2-digit', hour12: false });
    return updatedText.replace('%1', time);
  }

  function showUpdated() {
    if (updatedNote) { updatedNote.textContent = ' \u00b7 ' + updatedLine(); }
  }

  function showFreshness(lost) {
    showUpdated();
    status.textContent = lost ? lostText + ' \u00b7 ' + updatedLine() : liveText;
    status.classList.toggle('lost', lost);
  }

  // The server sends a heartbeat every so often and says how often; a stream silent for
  // twice that is taken for lost, closed and opened again, waiting longer after each
  // failure (1 s, 2 s, 4 s ... up to 30 s).
  var heartbeat = 15000;
  var source = null;
  var watchdog = 0;
  var retryDelay = 1000;

  function retryLater() {
    if (source) { source.close(); source = null; }
    window.clearTimeout(watchdog);
    showFreshness(true);
    window.setTimeout(connect, retryDelay);
    retryDelay = Math.min(retryDelay * 2, 30000);
  }

  function heard() {
    window.clearTimeout(watchdog);
    watchdog = window.setTimeout(retryLater, 2 * heartbeat);
    if (status.classList.contains('lost') || !status.textContent) { showFreshness(false); }
    retryDelay = 1000;
  }

  function connect() {
    var url = '/api/races/' + encodeURIComponent(raceId) + '/events?category=' +
      encodeURIComponent(category) + (version ? '&since=' + encodeURIComponent(version) : '');
    source = new EventSource(url);
    source.addEventListener('heartbeat', function (event) {
      var every = parseInt(event.data, 10);
      if (every > 0) { heartbeat = every; }
      heard();
    });
    source.addEventListener('results', function (event) {
      updatedAt = new Date();
      show(JSON.parse(event.data));
      heard();
      showFreshness(false);
    });
    source.addEventListener('error', retryLater);
    watchdog = window.setTimeout(retryLater, 2 * heartbeat);
  }

  if (search) {
    search.addEventListener('input', applySearch);
    search.form.addEventListener('submit', function (event) { event.preventDefault(); applySearch(); });
  }
  showUpdated();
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
