'use strict';
// The live result page's script. The page holds the race as a model (the list's order and
// each row's data) and shows a window of it: the first rows, more as the reader scrolls,
// the search's rows alone, the pinned fancier's rows on top. The event stream's changes
// are applied to the model and then to the rows on screen, one by one, so that the rows
// that did not change keep their elements and the reader's view stays where it is. On a
// static host (the page names its data files in data-site) the page polls those files
// instead of the stream.
(function () {
  var body = document.body;
  var raceId = body.getAttribute('data-race');
  var dataElement = document.getElementById('race-data');
  var siteData = body.getAttribute('data-site');
  var usable = siteData ? typeof fetch !== 'undefined' && typeof Promise !== 'undefined'
    : !!dataElement && typeof EventSource !== 'undefined';
  if (!raceId || !usable) { return; }
  body.classList.add('scripted');

  var tv = body.classList.contains('tv');
  var category = body.getAttribute('data-category') || 'all';
  var table = document.getElementById('results');
  var tbody = table.tBodies[0];
  var status = document.getElementById('status');
  var search = document.getElementById('search');
  var emptyNote = document.getElementById('empty');
  var moreNote = document.getElementById('more');
  var updatedNote = document.getElementById('updated');
  var listCaption = document.getElementById('list-caption');
  var text = function (name) { return body.getAttribute('data-' + name + '-text') || ''; };
  var language = document.documentElement.lang || undefined;
  var windowSize = 200;

  // ---- The model ----------------------------------------------------------------------

  var order = [];    // clocking ids (strings) in list order
  var rows = {};     // id -> row, as the events give it; its place is kept up to date
  var version = '';
  var race = null;
  var fresh = {};    // ids that arrived by an event and are yet to be marked new
  var loaded = false;
  // The page of a national carries only the first rows of its list: the model is then that
  // prefix of the list, kept exact by the changes, and `total` the rows of the whole list
  // (0 when the model holds them all). The whole race is asked for when the reader needs
  // more than the prefix: scrolling past it, a search, a pinned fancier, the TV.
  var total = 0;

  // A full event: the whole order. A row it leaves out is one the page holds unchanged, but
  // its place follows the rows that moved around it.
  function takeFull(data) {
    total = data.count > data.order.length ? data.count : 0;
    var given = {};
    data.rows.forEach(function (row) { given[String(row.id)] = row; });
    var oldIndex = {};
    order.forEach(function (id, index) { oldIndex[id] = index; });
    var next = {};
    order = data.order.map(String);
    order.forEach(function (id, index) {
      var row = given[id];
      if (!row && rows[id]) {
        row = rows[id];
        row.place += index - oldIndex[id];
      }
      if (!row) { return; }
      if (loaded && !rows[id]) { fresh[id] = true; }
      next[id] = row;
    });
    order = order.filter(function (id) { return next[id]; });
    rows = next;
  }

  // A change event, applied to the version it follows. False when the page does not hold
  // that version or the result differs from the server's list: the page then asks again.
  function takeChange(data) {
    if (String(data.previous) !== version) { return false; }
    var dropped = {};
    data.removed.forEach(function (id) { dropped[String(id)] = true; delete rows[String(id)]; });
    data.rows.forEach(function (row) { dropped[String(row.id)] = true; });
    var next = order.filter(function (id) { return !dropped[id]; });
    data.rows.forEach(function (row) {
      var id = String(row.id);
      // In a prefix, a row placed beyond its end has unknown rows before it.
      if (total && row.index > next.length) { delete rows[id]; return; }
      if (!rows[id]) { fresh[id] = true; }
      rows[id] = row;
      next.splice(row.index, 0, id);
    });
    (data.places || []).forEach(function (run) {
      for (var i = run[0]; i <= run[1] && i < next.length; i++) { rows[next[i]].place += run[2]; }
    });
    order = next;
    if (total) {
      total = data.count;
      return true;
    }
    return order.length === data.count;
  }

  // ---- The search: the same rules as the server's (lib/live/row_search) ------------------

  function folded(value) {
    return String(value || '').normalize('NFKD').replace(/\p{M}/gu, '').toLowerCase().replace(/\u00df/g, 'ss');
  }
  function bare(value) { return value.replace(/[\u0000-\u002f\u003a-\u0060\u007b-\u007f]/g, ''); }

  var searchWords = [];
  function readSearch() {
    searchWords = folded(search ? search.value : '').split(/[ \t\n\r\f\v]+/).filter(Boolean)
      .map(function (word) { return { text: word, bare: bare(word) }; });
  }

  function found(row) {
    if (!searchWords.length) { return true; }
    var key = row.searchKey;
    if (!key) {
      var ring = folded(row.ring);
      var licence = folded(row.licence);
      key = row.searchKey = {
        text: folded(row.fancier) + '\n' + ring + '\n' + licence + '\n' + folded(row.club),
        ring: bare(ring), licence: bare(licence),
      };
    }
    return searchWords.every(function (word) {
      return key.text.indexOf(word.text) >= 0 || (word.bare !== '' &&
        (key.ring.indexOf(word.bare) >= 0 || key.licence.indexOf(word.bare) >= 0));
    });
  }

  // ---- "This is me" ---------------------------------------------------------------------

  // A member pins a fancier by licence. The choice is kept on the phone and in the address
  // (me=), so that a bookmark or a shared link keeps it too.
  var storageKey = 'zephra-live-me';
  var me = new URLSearchParams(window.location.search).get('me');
  if (me === null) {
    try { me = window.localStorage.getItem(storageKey) || ''; } catch (e) { me = ''; }
  }
  if (tv) { me = ''; } // the clubhouse's screen is nobody's
  var mine = document.createElement('tbody');
  mine.className = 'mine';
  table.insertBefore(mine, tbody);
  var mineShown = [];

  // Keeps one parameter of the page's address, or drops it when empty, without a reload.
  function keepInAddress(name, value) {
    var url = new URL(window.location.href);
    if (value) { url.searchParams.set(name, value); } else { url.searchParams.delete(name); }
    window.history.replaceState(null, '', url.pathname + url.search + url.hash);
  }

  // ---- Rows on screen -------------------------------------------------------------------

  var columns = ['place', 'category', 'fancier', 'club', 'ring', 'distance', 'time', 'velocity'];
  var classes = ['place num', 'category wide', 'fancier', 'club num wide', 'ring', 'distance num wide',
    'time num', 'velocity num'];
  var shown = {}; // id -> its row element in the list

  function makeRow() {
    var tr = document.createElement('tr');
    classes.forEach(function (name) {
      var td = document.createElement('td');
      td.className = name;
      tr.appendChild(td);
    });
    if (!tv) {
      var button = document.createElement('button');
      button.type = 'button';
      button.className = 'pin';
      tr.cells[2].appendChild(button);
    }
    return tr;
  }

  function showPin(tr, licence) {
    var pinned = !!me && licence === me;
    if (tr.pinned === pinned) { return; }
    tr.pinned = pinned;
    tr.classList.toggle('me', pinned);
    var button = tr.cells[2].lastChild;
    if (button && button.nodeName === 'BUTTON') {
      var label = pinned ? text('unpin') : text('pin');
      button.title = label;
      button.setAttribute('aria-label', label);
      button.setAttribute('aria-pressed', pinned ? 'true' : 'false');
    }
  }

  function fillRow(tr, row) {
    var texts = [String(row.place), row.category, row.fancier, row.club, row.ring, row.distance_text,
      row.flying_time || '', row.velocity_text];
    for (var i = 0; i < texts.length; i++) {
      var cell = tr.cells[i];
      var node = cell.firstChild;
      if (node && node.nodeType === 3) {
        if (node.data !== texts[i]) { node.data = texts[i]; }
      } else {
        cell.insertBefore(document.createTextNode(texts[i]), node);
      }
    }
    tr.setAttribute('data-licence', row.licence || '');
    tr.row = row;
    tr.place = row.place;
    showPin(tr, row.licence || '');
  }

  function markNew(tr) {
    tr.classList.add('new');
    window.setTimeout(function () { tr.classList.remove('new'); }, 6000);
  }

  // The rows the server wrote into the page are taken over as they are.
  Array.prototype.slice.call(tbody.childNodes).forEach(function (node) {
    if (node.nodeName !== 'TR') { tbody.removeChild(node); return; }
    shown[node.getAttribute('data-id')] = node;
  });

  // The list's rows made to be `ids`, in that order: a row that stays keeps its element and
  // is written only where its data or place changed; only the rows that come or go are
  // added or removed.
  function showRows(ids) {
    var wanted = {};
    ids.forEach(function (id) { wanted[id] = true; });
    Object.keys(shown).forEach(function (id) {
      if (!wanted[id]) { tbody.removeChild(shown[id]); delete shown[id]; }
    });
    var cursor = tbody.firstChild;
    ids.forEach(function (id) {
      var row = rows[id];
      var tr = shown[id];
      if (!tr) {
        tr = shown[id] = makeRow();
        tr.setAttribute('data-id', id);
        fillRow(tr, row);
        if (fresh[id]) { markNew(tr); }
      } else if (tr.row !== row) {
        fillRow(tr, row);
        if (fresh[id]) { markNew(tr); }
      } else if (tr.place !== row.place) {
        tr.cells[0].firstChild.data = String(row.place);
        tr.place = row.place;
      }
      if (tr === cursor) {
        cursor = cursor.nextSibling;
      } else {
        tbody.insertBefore(tr, cursor);
      }
    });
    fresh = {};
  }

  // The pinned fancier's best rows, repeated above the list with their own places (the
  // others are highlighted in the list), written again only when they change.
  var mineAtMost = 5;
  function showMine() {
    var pinned = [];
    for (var i = 0; me && i < order.length && pinned.length < mineAtMost; i++) {
      if (rows[order[i]].licence === me) { pinned.push(order[i]); }
    }
    var same = pinned.length === mineShown.length && pinned.every(function (id, i) {
      return mineShown[i].row === rows[id] && mineShown[i].place === rows[id].place;
    });
    if (same) { return; }
    mine.textContent = '';
    mineShown = pinned.map(function (id) {
      var tr = makeRow();
      fillRow(tr, rows[id]);
      mine.appendChild(tr);
      return { row: rows[id], place: rows[id].place };
    });
  }

  // The reader's place in the list: the first row on screen and where it is, so that rows
  // added or removed above it do not move what the reader is looking at.
  function readerPlace() {
    if (window.scrollY <= 0) { return null; }
    var trs = tbody.children;
    var low = 0;
    var high = trs.length - 1;
    while (low < high) {
      var middle = (low + high) >> 1;
      if (trs[middle].getBoundingClientRect().bottom <= 0) { low = middle + 1; } else { high = middle; }
    }
    var tr = trs[low];
    if (!tr) { return null; }
    return { tr: tr, next: tr.nextElementSibling, top: tr.getBoundingClientRect().top };
  }

  function keepReaderPlace(place) {
    if (!place) { return; }
    var tr = place.tr.parentNode === tbody ? place.tr : place.next && place.next.parentNode === tbody ? place.next : null;
    if (!tr) { return; }
    var moved = tr.getBoundingClientRect().top - place.top;
    if (moved) { window.scrollBy(0, moved); }
  }

  // ---- The window and the TV's pages --------------------------------------------------

  var limit = windowSize;
  var listed = [];   // the ids the list would show without a window
  var tvPage = 'top';

  // An element's text, written only when it changes.
  function setText(element, value) {
    if (element.textContent !== value) { element.textContent = value; }
  }

  function showNote(element, shownCount, total) {
    if (!element) { return; }
    var more = shownCount < total;
    element.classList.toggle('hidden', !more);
    if (more) { setText(element, text('more').replace('%1', String(shownCount)).replace('%2', String(total))); }
  }

  // As many rows as fit beneath the TV's header.
  function tvRows() {
    var top = tbody.getBoundingClientRect().top;
    var sample = tbody.firstElementChild;
    var height = sample ? sample.getBoundingClientRect().height : 0;
    if (!height) { height = parseFloat(getComputedStyle(body).fontSize) * 1.9; }
    return Math.max(1, Math.floor((window.innerHeight - top - 4) / height));
  }

  function tvIds(count) {
    if (tvPage === 'top') { return order.slice(0, count); }
    return order.slice().sort(function (a, b) { return Number(b) - Number(a); }).slice(0, count);
  }

  function render() {
    if (!loaded) { return; } // a static site's page waits for its data
    if (tv) {
      if (listCaption) { listCaption.textContent = text(tvPage === 'top' ? 'top' : 'latest'); }
      showRows(tvIds(tvRows()));
      var fits = tvRows();
      if (fits !== tbody.children.length) { showRows(tvIds(fits)); }
    } else {
      var place = readerPlace();
      listed = searchWords.length ? order.filter(function (id) { return found(rows[id]); }) : order;
      showRows(listed.slice(0, limit));
      showMine();
      showNote(moreNote, Math.min(limit, listed.length), total && !searchWords.length ? total : listed.length);
      keepReaderPlace(place);
    }
    if (emptyNote) {
      setText(emptyNote, order.length ? text('nothing-found') : text('no-clockings'));
      emptyNote.classList.toggle('hidden', !!tbody.firstChild);
    }
  }

  function showCounts() {
    if (!race) { return; }
    var clocked = document.getElementById('clocked');
    var entered = document.getElementById('entered');
    if (clocked) { setText(clocked, String(race.clocked)); }
    if (entered) { setText(entered, String(race.entered)); }
  }

  // More rows as the reader nears the end of those shown.
  if (!tv && moreNote && typeof IntersectionObserver !== 'undefined') {
    var observer = new IntersectionObserver(function (entries) {
      if (!entries[entries.length - 1].isIntersecting) { return; }
      if (total && limit >= order.length) {
        limit += windowSize; // shown as soon as the whole race is in
        loadWhole();
        return;
      }
      if (limit >= listed.length) { return; }
      limit += windowSize;
      render();
      observer.unobserve(moreNote); // asked again at once when the note is still in sight
      observer.observe(moreNote);
    }, { rootMargin: '0px 0px 1000px 0px' });
    observer.observe(moreNote);
  }

  // Tapping a row on a phone shows its club, distance and flying time beneath it.
  table.addEventListener('click', function (event) {
    var button = event.target.closest ? event.target.closest('button.pin') : null;
    if (button) {
      pin(button.parentNode.parentNode.getAttribute('data-licence'));
      return;
    }
    var tr = event.target.closest ? event.target.closest('tbody tr') : null;
    if (!tr) { return; }
    if (!tr.hasAttribute('data-labelled')) {
      var heads = table.tHead.rows[0].cells;
      Array.prototype.forEach.call(tr.cells, function (cell, i) { cell.setAttribute('data-label', heads[i].textContent); });
      tr.setAttribute('data-labelled', '');
    }
    tr.classList.toggle('open');
  });

  function pin(licence) {
    me = licence === me ? '' : licence;
    try {
      if (me) { window.localStorage.setItem(storageKey, me); } else { window.localStorage.removeItem(storageKey); }
    } catch (e) { /* a phone without storage still keeps the address */ }
    keepInAddress('me', me);
    if (me) { loadWhole(); }
    Object.keys(shown).forEach(function (id) { showPin(shown[id], shown[id].getAttribute('data-licence')); });
    render();
  }

  // ---- Freshness and the event stream -----------------------------------------------------

  var updatedAt = new Date();

  // "updated hh:mm:ss": when the page last received a change, by the phone's clock.
  var timeFormat = new Intl.DateTimeFormat(language, { hour: '2-digit', minute: '2-digit', second: '2-digit', hour12: false });
  function updatedLine() {
    return text('updated').replace('%1', timeFormat.format(updatedAt));
  }

  function showFreshness(lost) {
    if (updatedNote) { updatedNote.textContent = ' \u00b7 ' + updatedLine(); }
    status.textContent = lost ? text('lost') + ' \u00b7 ' + updatedLine() : text('live');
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

  function results(event) {
    var data = JSON.parse(event.data);
    var taken;
    if (data.previous === undefined) {
      takeFull(data);
      taken = true;
    } else {
      taken = takeChange(data);
    }
    if (!taken) {
      // Out of step: the stream starts again from the version the page holds, or from
      // nothing when the page's own list went wrong.
      if (String(data.previous) === version) { version = ''; }
      source.close();
      connect();
      return;
    }
    version = String(data.version);
    race = data.race;
    loaded = true;
    updatedAt = new Date();
    render();
    showCounts();
    heard();
    showFreshness(false);
  }

  // The whole race, for a page that holds a prefix of it: the stream starts again from
  // nothing, and its first event brings every row.
  function loadWhole() {
    if (!total || siteData || wholeAsked) { return; }
    wholeAsked = true;
    version = '';
    if (source) { source.close(); }
    connect();
  }
  var wholeAsked = false;

  function connect() {
    var url = '/api/races/' + encodeURIComponent(raceId) + '/events?category=' +
      encodeURIComponent(category) + (version ? '&since=' + encodeURIComponent(version) : '');
    source = new EventSource(url);
    source.addEventListener('heartbeat', function (event) {
      var every = parseInt(event.data, 10);
      if (every > 0) { heartbeat = every; }
      heard();
    });
    source.addEventListener('results', results);
    source.addEventListener('error', retryLater);
    window.clearTimeout(watchdog);
    watchdog = window.setTimeout(retryLater, 2 * heartbeat);
  }

  // ---- On a static host: polling the race's files ---------------------------------------

  // The race's order.json every 15 s, asked with If-None-Match, so that an unchanged file
  // costs a "304 Not Modified"; of the rows files it names, only those with a new version
  // are fetched again. A row's place follows from its position in the order.
  var pollEvery = 15000;
  var orderUrl = siteData ? new URL(siteData, window.location.href).href : '';
  var orderTag = '';
  var chunks = {};   // rows file -> { version, ids, stale: older than the order named }
  var siteRows = {}; // id -> row, from the rows files

  // A rows file is asked for by its version (?v=), so that the browser's copy of another
  // version is never taken for it (a host that keeps times in whole seconds would call a
  // file rewritten within the same second unchanged). After an answer older than the order
  // named, the host is asked again past the browser's copy.
  function fetchChunk(chunk) {
    var held = chunks[chunk.file];
    var url = new URL(chunk.file, orderUrl);
    url.searchParams.set('v', String(chunk.version));
    return fetch(url.href, { cache: held && held.stale ? 'reload' : 'no-cache' }).then(function (response) {
      if (!response.ok) { throw new Error(String(response.status)); }
      return response.json();
    }).then(function (data) {
      if (held) { held.ids.forEach(function (id) { delete siteRows[id]; }); }
      var ids = data.rows.map(function (row) {
        var id = String(row.id);
        siteRows[id] = row;
        return id;
      });
      var current = String(data.version) === String(chunk.version);
      chunks[chunk.file] = { version: String(data.version), ids: ids, stale: !current };
      return current;
    });
  }

  function takeSite(data) {
    var named = {};
    data.chunks.forEach(function (chunk) { named[chunk.file] = true; });
    Object.keys(chunks).forEach(function (file) {
      if (named[file]) { return; }
      chunks[file].ids.forEach(function (id) { delete siteRows[id]; });
      delete chunks[file];
    });
    var next = {};
    order = data.order.map(String).filter(function (id) { return siteRows[id]; });
    order.forEach(function (id, index) {
      var row = siteRows[id];
      if (loaded && !rows[id]) { fresh[id] = true; }
      row.place = index + 1;
      next[id] = row;
    });
    rows = next;
  }

  function poll() {
    var headers = orderTag ? { 'If-None-Match': orderTag } : {};
    fetch(orderUrl, { cache: 'no-store', headers: headers }).then(function (response) {
      if (response.status === 304) { return null; }
      if (!response.ok) { throw new Error(String(response.status)); }
      var tag = response.headers.get('ETag') || '';
      return response.json().then(function (data) {
        var wanted = data.chunks.filter(function (chunk) {
          return !chunks[chunk.file] || chunks[chunk.file].version !== String(chunk.version);
        });
        return Promise.all(wanted.map(fetchChunk)).then(function (current) {
          // A rows file older than the order (the host midway through a publication) is
          // asked for again at the next poll.
          orderTag = current.every(Boolean) ? tag : '';
          return { data: data, fetched: wanted.length > 0 };
        });
      });
    }).then(function (answer) {
      // The same order is taken again when rows files came late.
      var data = answer && answer.data;
      if (data && (answer.fetched || String(data.version) !== version)) {
        takeSite(data);
        version = String(data.version);
        race = data.race;
        updatedAt = new Date();
        loaded = true;
        render();
        showCounts();
      }
      showFreshness(false);
    }, function () {
      showFreshness(true);
    }).then(function () { window.setTimeout(poll, pollEvery); });
  }

  // The whole race came with the page (or, for a national, its first rows), so that the
  // list is complete without a second request; the rows on screen are those the server
  // wrote.
  if (!siteData) {
    var first = JSON.parse(dataElement.textContent);
    takeFull(first);
    version = String(first.version);
    race = first.race;
    loaded = true;
  }

  var searchTimer = 0;
  function searchTyped() {
    keepInAddress('q', search.value.trim());
    window.clearTimeout(searchTimer);
    searchTimer = window.setTimeout(function () {
      readSearch();
      if (searchWords.length) { loadWhole(); }
      limit = windowSize;
      render();
    }, 100);
  }
  if (search) {
    search.addEventListener('input', searchTyped);
    search.form.addEventListener('submit', function (event) { event.preventDefault(); searchTyped(); });
  }
  readSearch();
  if (siteData) {
    poll();
  } else {
    if (total && (tv || searchWords.length || me)) {
      // What this page shows needs the whole race: the rows the server wrote stay until
      // the stream's first event brings it.
      loaded = false;
      wholeAsked = true;
      version = '';
    }
    render();
    showFreshness(false);
    status.textContent = '';
    connect();
  }

  // The TV shows a screenful of the top places and one of the latest arrivals in turn.
  if (tv) {
    window.setInterval(function () {
      tvPage = tvPage === 'top' ? 'latest' : 'top';
      render();
    }, 10000);
    window.addEventListener('resize', render);
  }
})();
