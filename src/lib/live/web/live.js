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

  // "This is me": a member pins a fancier by licence. The choice is kept on the phone and
  // in the address (me=), so that a bookmark or a shared link keeps it too.
  var table = document.getElementById('results');
  var pinText = table.getAttribute('data-pin-text') || '';
  var unpinText = table.getAttribute('data-unpin-text') || '';
  var pinning = !body.classList.contains('tv');
  var storageKey = 'zephra-live-me';
  var me = new URLSearchParams(window.location.search).get('me');
  if (me === null) {
    try { me = window.localStorage.getItem(storageKey) || ''; } catch (e) { me = ''; }
  }
  var mine = document.createElement('tbody');
  mine.className = 'mine';
  tbody.parentNode.insertBefore(mine, tbody);

  // Keeps one parameter of the page's address, or drops it when empty, without a reload.
  function keepInAddress(name, value) {
    var url = new URL(window.location.href);
    if (value) { url.searchParams.set(name, value); } else { url.searchParams.delete(name); }
    window.history.replaceState(null, '', url.pathname + url.search + url.hash);
  }

  function addPinButton(tr) {
    var licence = tr.getAttribute('data-licence');
    if (!pinning || !licence) { return; }
    var pinned = licence === me;
    var button = document.createElement('button');
    button.type = 'button';
    button.className = 'pin';
    button.title = pinned ? unpinText : pinText;
    button.setAttribute('aria-label', button.title);
    button.setAttribute('aria-pressed', pinned ? 'true' : 'false');
    tr.cells[2].appendChild(button); // its star is drawn by the style sheet
  }

  // The pinned fancier's rows, highlighted in the list and repeated at the top with their
  // own places.
  function showMine() {
    mine.textContent = '';
    Array.prototype.forEach.call(tbody.rows, function (tr) {
      var pinned = !!me && tr.getAttribute('data-licence') === me;
      tr.classList.toggle('me', pinned);
      var button = tr.querySelector('button.pin');
      if (button) { button.parentNode.removeChild(button); }
      addPinButton(tr);
      if (pinned) {
        var copy = tr.cloneNode(true);
        copy.classList.remove('hidden', 'new');
        copy.removeAttribute('data-id');
        mine.appendChild(copy);
      }
    });
  }

  function pin(licence) {
    me = licence === me ? '' : licence;
    try {
      if (me) { window.localStorage.setItem(storageKey, me); } else { window.localStorage.removeItem(storageKey); }
    } catch (e) { /* a phone without storage still keeps the address */ }
    keepInAddress('me', me);
    showMine();
  }

  table.addEventListener('click', function (event) {
    var button = event.target.closest ? event.target.closest('button.pin') : null;
    if (button) { pin(button.parentNode.parentNode.getAttribute('data-licence')); }
  });

  function fillRow(tr, row) {
    var texts = [String(row.place), row.category, row.fancier, row.club, row.ring,
      row.distance_text, row.flying_time || '', row.velocity_text];
    for (var i = 0; i < texts.length; i++) { tr.cells[i].textContent = texts[i]; }
    tr.setAttribute('data-licence', row.licence || '');
  }

  // The search: the server decides which clockings it finds (the same search as the page
  // it writes for ?q=), the page hides the others. The search stays in the address, so
  // that a reload or a bookmark keeps it.
  var searchText = search ? search.value.trim() : '';
  var found = null; // the ids the search finds, or null when nothing is searched
  var searchAsked = 0;
  var searchTimer = 0;
  if (searchText) {
    found = {};
    Object.keys(rowsById).forEach(function (id) { found[id] = true; });
  }

  function applySearch() {
    Object.keys(rowsById).forEach(function (id) {
      rowsById[id].classList.toggle('hidden', found !== null && !found[id]);
    });
  }

  function askSearch() {
    var text = searchText;
    var asked = ++searchAsked;
    if (!text) {
      found = null;
      applySearch();
      return;
    }
    fetch('/api/races/' + encodeURIComponent(raceId) + '/search?q=' + encodeURIComponent(text))
      .then(function (response) { return response.ok ? response.json() : null; })
      .then(function (data) {
        if (!data || asked !== searchAsked) { return; }
        found = {};
        data.ids.forEach(function (id) { found[String(id)] = true; });
        applySearch();
      })
      .catch(function () { /* the next change or keystroke asks again */ });
  }

  function searchTyped() {
    searchText = search.value.trim();
    keepInAddress('q', searchText);
    window.clearTimeout(searchTimer);
    searchTimer = window.setTimeout(askSearch, 150);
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
    if (searchText) { askSearch(); }
    showMine();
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
    search.addEventListener('input', searchTyped);
    search.form.addEventListener('submit', function (event) { event.preventDefault(); searchTyped(); });
  }
  showMine();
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
