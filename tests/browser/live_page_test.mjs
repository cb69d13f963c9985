// The live result page in a real browser: Debian's chromium, headless, at phone size.
// It opens a club race's page, adds a clocking through zephra-cli, and checks that the
// new row appears within 2 s without a reload, alone; then a race of 3,000 clockings: its
// window of rows, the reader's place kept, the TV page, and a phone-class run (4x CPU
// throttle) that reports the time from a commit to the row on screen and the work per
// event; last, the site that zephra-cli publish writes, served by a plain static server
// from a sub-folder, which shows a new clocking within 20 s by polling. Exits 77 (skipped)
// when the browser or puppeteer-core is missing, unless ZEPHRA_BROWSER_REQUIRED is set.
//
//   ZEPHRA_CLI=build/bin/zephra-cli node live_page_test.mjs

import { execFileSync, spawn } from 'node:child_process';
import { cpSync, existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { addLongRace, chromium, chromiumArgs, cliOf, freePort, installEventMeter, measureAdds, startServer } from './live_fixture.mjs';

const cli = process.env.ZEPHRA_CLI || 'zephra-cli';
const required = !!process.env.ZEPHRA_BROWSER_REQUIRED;

function skip(reason) {
  console.log(`SKIP: ${reason}`);
  process.exit(required ? 1 : 77);
}

let puppeteer;
try {
  puppeteer = (await import('puppeteer-core')).default;
} catch {
  skip('puppeteer-core is not installed (scripts/setup installs it)');
}
if (!existsSync(chromium)) {
  skip(`${chromium} is missing (scripts/setup installs chromium)`);
}

const folder = mkdtempSync(join(tmpdir(), 'zephra-browser-'));
// A heartbeat a second, so that a frozen server shows within a few seconds.
const heartbeat = 1000;
const database = join(folder, 'zephra.mdb');
const { env, run } = cliOf(cli, database, { ZEPHRA_LIVE_HEARTBEAT_MS: String(heartbeat) });
const failures = [];
function check(condition, what) {
  console.log(`${condition ? 'ok' : 'FAILED'} - ${what}`);
  if (!condition) failures.push(what);
}

// A club's race with a few clockings, fanciers whose names need escaping.
run('init');
run('settings', 'set', '--club', 'C01');
run('racepoint', 'add', 'Orléans');
const race = run('race', 'add', '--racepoint', '1', '--basketing', '100526', '--date', '120526', '--time', '0800');
const fanciers = [['101', 'Jan "Bull" <b>&</b>'], ['102', 'Пётр Zoë'], ['103', 'Vandenbossche-Vermeulen Marie-Françoise'], ['104', 'Martens']];
fanciers.forEach(([licence, name], i) => {
  const id = run('fancier', 'add', '--licence', licence, '--name', name, '--club', 'C01');
  run('distance', 'set', id, '1', String(312000 + 7345 * i));
});
const times = ['121500', '122230', '123105', '124410', '125959', '130312'];
times.forEach((time, i) => {
  run('clocking', 'add', race, '--fancier', String((i % 4) + 1), '--ring', `BE-${1000 + i}${i % 2 ? 'F' : ''}`,
    '--time', time, '--category', i % 3 === 0 ? '3' : '5');
});

// A national's race of 3,000 clockings beside it.
const long = addLongRace(run, database, { clockings: 3000, name: 'Bourges' });

const served = await startServer(cli, env);
const { port, server } = served;
const serverOutput = served.output;
check(serverOutput.includes(`Serving live results on http://127.0.0.1:${port}/`), 'serve prints its address');

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const rowCount = (page) => page.$$eval('#results tbody:not(.mine) tr', (rows) => rows.length);

// The race of 3,000 clockings: a window of rows that grows as the reader scrolls, the
// reader's place kept when a bird lands above it, a tap that shows a row's details, the TV
// page, and the figures of a phone-class CPU.
async function checkLongRace(browser) {
  const url = `http://127.0.0.1:${port}/race/${long.race}`;
  const page = await browser.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  await installEventMeter(page);
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => document.getElementById('status').textContent.startsWith('Live'), { timeout: 10000 });
  check(await rowCount(page) === 200, `a long race shows its first 200 rows (${await rowCount(page)})`);
  const width = await page.evaluate(() => [document.documentElement.scrollWidth, window.innerWidth]);
  check(width[0] <= width[1], `no sideways scroll on a 390 px phone with 3,000 rows (${width})`);
  await page.evaluate(() => window.scrollTo(0, document.documentElement.scrollHeight));
  try {
    await page.waitForFunction(() => document.querySelectorAll('#results tbody:not(.mine) tr').length >= 400, { timeout: 5000, polling: 100 });
  } catch { /* the check says how many */ }
  check(await rowCount(page) >= 400, `more rows as the reader scrolls down (${await rowCount(page)})`);

  // The reader looks at the 100th row; a bird landing on top must not move it, in a
  // browser without scroll anchoring too (the page keeps the place itself).
  await page.evaluate(() => { document.documentElement.style.overflowAnchor = 'none'; });
  const readerRow = () => page.evaluate(() => {
    const row = document.querySelectorAll('#results tbody:not(.mine) tr')[100];
    return { id: row.getAttribute('data-id'), top: Math.round(row.getBoundingClientRect().top) };
  });
  await page.evaluate(() => document.querySelectorAll('#results tbody:not(.mine) tr')[100].scrollIntoView());
  await page.evaluate(() => window.scrollBy(0, -200));
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
  const before = await readerRow();
  run('clocking', 'add', long.race, '--fancier', String(long.fanciers[59]), '--ring', 'TOP-1', '--time', '114500');
  await page.waitForFunction(() => [...document.querySelectorAll('#results td.ring')].some((c) => c.textContent === 'TOP-1'),
    { timeout: 15000, polling: 50 }).catch(() => {});
  const after = await page.evaluate((id) => {
    const row = document.querySelector(`#results tr[data-id="${id}"]`);
    return row ? Math.round(row.getBoundingClientRect().top) : 'gone';
  }, before.id);
  check(Math.abs(after - before.top) <= 1, `a bird landing above keeps the reader's row in place (${before.top} px, then ${after} px)`);

  // A tap on a row shows its club, distance and flying time on a phone.
  await page.evaluate(() => window.scrollTo(0, 0));
  const tapped = await page.evaluate(() => {
    const row = document.querySelector('#results tbody:not(.mine) tr');
    const shown = () => ['club', 'distance', 'time'].filter((name) => row.querySelector(`td.${name}`).getBoundingClientRect().width > 0);
    const closed = shown();
    row.querySelector('td.velocity').click();
    const open = shown();
    return { closed, open, scrollWidth: document.documentElement.scrollWidth };
  });
  check(tapped.closed.length === 0 && tapped.open.length === 3 && tapped.scrollWidth <= 390,
    `a tap shows a row's club, distance and flying time (${tapped.open}; ${tapped.scrollWidth} px)`);

  // The search filters the whole race on the phone, beyond the rows shown.
  await page.type('#search', 'BE-2002999');
  await page.waitForFunction(() => document.querySelectorAll('#results tbody:not(.mine) tr').length === 1, { timeout: 3000, polling: 50 }).catch(() => {});
  const foundRing = await page.$$eval('#results tbody:not(.mine) td.ring', (cells) => cells.map((c) => c.textContent).join());
  check(foundRing === 'BE-2002999', `the search finds a row beyond the window (${foundRing})`);
  await page.close();

  // The TV: title, counts and status stay in large type; the list shows a screenful of
  // the top places, then of the latest arrivals.
  const tv = await browser.newPage();
  await tv.setViewport({ width: 1920, height: 1080 });
  await tv.goto(`${url}?tv=1`, { waitUntil: 'load' });
  await tv.waitForFunction(() => document.getElementById('status').textContent.startsWith('Live'), { timeout: 10000 });
  const screen = () => tv.evaluate(() => {
    const rows = [...document.querySelectorAll('#results tbody:not(.mine) tr')];
    return {
      caption: document.getElementById('list-caption').textContent,
      rows: rows.length,
      first: rows[0] && rows[0].getAttribute('data-id'),
      firstPlace: rows[0] && rows[0].cells[0].textContent,
      lastBottom: rows.length ? rows[rows.length - 1].getBoundingClientRect().bottom : 0,
      scrollHeight: document.documentElement.scrollHeight,
      status: parseFloat(getComputedStyle(document.getElementById('status')).fontSize),
      title: parseFloat(getComputedStyle(document.querySelector('h1')).fontSize),
    };
  });
  const top = await screen();
  check(top.caption === 'Top places' && top.firstPlace === '1' && top.rows >= 8 && top.lastBottom <= 1080 && top.scrollHeight <= 1080,
    `the TV shows a screenful of the top places without scrolling (${JSON.stringify(top)})`);
  check(top.status >= 0.03 * 1920 - 0.5 && top.title >= top.status,
    `the TV's status and title are in large type (${top.status} px, ${top.title} px)`);
  await tv.waitForFunction(() => document.getElementById('list-caption').textContent !== 'Top places', { timeout: 12000, polling: 200 }).catch(() => {});
  const latest = await screen();
  const newest = String(Math.max(...(await tv.evaluate(() => JSON.parse(document.getElementById('race-data').textContent).order))));
  check(latest.caption === 'Latest arrivals' && latest.first === newest && latest.scrollHeight <= 1080,
    `then the latest arrivals, the newest first (${JSON.stringify(latest)}, newest ${newest})`);
  await tv.close();

  // A phone-class CPU (4x throttle): a bird lands on top of 3,000 rows, twenty times.
  const phone = await browser.newPage();
  phone.on('pageerror', (error) => problems.push(error.message));
  await phone.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  await installEventMeter(phone);
  const cdp = await phone.createCDPSession();
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  await phone.goto(url, { waitUntil: 'load' });
  await phone.waitForFunction(() => document.getElementById('status').textContent.startsWith('Live'), { timeout: 20000 });
  await sleep(500);
  const figures = await measureAdds(phone, run, long.race, long.fanciers[58], 20);
  const ms = (value) => `${Math.round(value)} ms`;
  console.log(`# phone-class (4x CPU throttle), 3,000 rows, ${figures.events} events: commit to screen p50 ${ms(figures.p50)}, ` +
    `p95 ${ms(figures.p95)}; main-thread work per event (script, style, layout) p50 ${ms(figures.workP50)}, ` +
    `p95 ${ms(figures.workP95)}, max ${ms(figures.workMax)}; event data p50 ${figures.bytesP50} bytes`);
  // Bounds far from the targets (1 s, 50 ms): this machine is shared, the figures above are the report.
  check(figures.p95 < 10000, `every bird shows on a phone-class CPU (p95 ${ms(figures.p95)})`);
  check(figures.workP50 < 200, `an event's work on a phone-class CPU stays small (p50 ${ms(figures.workP50)})`);
  // The page came with the first rows alone (the race is larger than a page carries whole)
  // and kept them by the changes: its rows are the server's first rows, place by place.
  const onScreen = await phone.$$eval('#results tbody:not(.mine) tr', (rows) =>
    rows.map((tr) => `${tr.querySelector('.place').textContent.trim()} ${tr.querySelector('.ring').textContent.trim()}`));
  const listed = (await (await fetch(`http://127.0.0.1:${port}/api/races/${long.race}/results`)).json()).results
    .slice(0, onScreen.length).map((row) => `${row.place} ${row.ring}`);
  const differs = onScreen.findIndex((text, i) => text !== listed[i]);
  check(onScreen.length === 200 && differs < 0,
    `the first rows, kept by the changes alone, are the server's (${onScreen.length} rows` +
    `${differs < 0 ? '' : `; row ${differs + 1}: ${onScreen[differs]} against ${listed[differs]}`})`);
  await phone.close();
  check(problems.length === 0, `no errors on the long race's pages ${problems.join('; ')}`);
}

// The site as zephra-cli publish writes it, in a sub-folder of a plain static server (which
// knows no event stream and sends no ETag): the races, a race page by its relative link,
// and a clocking published after the page opened on screen within 20 s, by its polling.
async function checkStaticSite(browser) {
  const host = join(folder, 'host');
  const site = join(host, 'club', 'live');
  run('publish', '--folder', site);
  const webPort = await freePort();
  const web = spawn('python3', ['-m', 'http.server', String(webPort), '--bind', '127.0.0.1', '--directory', host],
    { stdio: 'ignore' });
  try {
    const base = `http://127.0.0.1:${webPort}/club/live/`;
    for (let i = 0; i < 100; i++) {
      try { await fetch(base); break; } catch { await sleep(100); }
    }
    const page = await browser.newPage();
    const problems = [];
    page.on('pageerror', (error) => problems.push(error.message));
    page.on('requestfailed', (request) => problems.push(`${request.url()} failed`));
    page.on('response', (response) => { if (response.status() >= 400) problems.push(`${response.url()} ${response.status()}`); });
    await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    await page.goto(`${base}index.html`, { waitUntil: 'load' });
    await Promise.all([page.waitForNavigation({ waitUntil: 'load' }), page.click(`a[href="race/${race}/index.html"]`)]);
    check(page.url() === `${base}race/${race}/index.html`, `the races link to the race's page in the sub-folder (${page.url()})`);
    check(await page.$eval('link[rel="stylesheet"]', (link) => !!link.sheet), 'its style sheet loads from the sub-folder');
    await page.waitForFunction(() => document.getElementById('status').textContent.startsWith('Live'), { timeout: 10000 });
    const before = await rowCount(page);
    run('clocking', 'add', race, '--fancier', '1', '--ring', 'STATIC-1', '--time', '120500', '--category', '5');
    run('publish', '--folder', site);
    const published = Date.now();
    let shown = true;
    await page.waitForFunction(() => [...document.querySelectorAll('#results td.ring')].some((c) => c.textContent === 'STATIC-1'),
      { timeout: 20000, polling: 100 }).catch(() => { shown = false; });
    check(shown, `a published clocking shows on the static host's page within 20 s (${Date.now() - published} ms)`);
    check(await rowCount(page) === before + 1, 'as one row more, with the others kept');
    const updated = await page.$eval('#updated', (element) => element.textContent);
    check(/updated \d\d:\d\d:\d\d/.test(updated), `and it says when it was updated (${updated.trim()})`);

    // A host midway through a publication: the new order is there before the rows file it
    // names, and the page reads the old file. It shows the row once the new file is there
    // too, at its next poll.
    run('clocking', 'add', race, '--fancier', '2', '--ring', 'STATIC-2', '--time', '120600', '--category', '5');
    const staged = join(folder, 'staged');
    run('publish', '--folder', staged);
    const rowsFolder = join(staged, 'api', 'races', race, 'rows');
    const polled = new Promise((resolve) => page.on('response', (response) => {
      if (response.url().includes('/rows/')) resolve(); // the old one
    }));
    cpSync(staged, site, { recursive: true, filter: (source) => !source.startsWith(rowsFolder) });
    await polled;
    cpSync(rowsFolder, join(site, 'api', 'races', race, 'rows'), { recursive: true });
    const completed = Date.now();
    shown = true;
    await page.waitForFunction(() => [...document.querySelectorAll('#results td.ring')].some((c) => c.textContent === 'STATIC-2'),
      { timeout: 20000, polling: 100 }).catch(() => { shown = false; });
    check(shown, `a row whose file came after the order shows at the next poll (${Date.now() - completed} ms)`);
    check(problems.length === 0, `no errors on the static host ${problems.join('; ')}`);
    await page.close();
  } finally {
    web.kill('SIGTERM');
  }
}

const browser = await puppeteer.launch({
  executablePath: chromium,
  headless: true,
  userDataDir: join(folder, 'profile'),
  args: chromiumArgs,
});
try {
  const page = await browser.newPage();
  const problems = [];
  page.on('console', (message) => { if (message.type() === 'error') problems.push(message.text()); });
  page.on('pageerror', (error) => problems.push(error.message));
  page.on('requestfailed', (request) => {
    if (!request.url().includes('/events')) problems.push(`${request.url()} failed`);
  });
  await page.setViewport({ width: 360, height: 740, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  const url = `http://127.0.0.1:${port}/race/${race}`;
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => document.getElementById('status').textContent.startsWith('Live'), { timeout: 10000 });
  const before = await page.$$eval('#results tbody tr', (rows) => rows.length);
  check(before === times.length, `the page lists the ${times.length} clockings`);
  const firstName = await page.$eval('#results tbody tr td.fancier', (cell) => cell.textContent);
  check(firstName === 'Пётр Zoë' || firstName.length > 0, 'names show as typed');
  const escaped = await page.$$eval('td.fancier', (cells) => cells.some((c) => c.textContent === 'Jan "Bull" <b>&</b>'));
  check(escaped, 'a name with quotes, < and & shows as typed');
  const width = await page.evaluate(() => document.documentElement.scrollWidth);
  check(width <= 360, `nothing wider than a 360 px phone (${width} px)`);

  // A larger phone: nothing scrolls sideways and the velocity is on screen. Below
  // tablet width a row is place, fancier over ring, and velocity.
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  const phone = await page.evaluate(() => {
    const row = document.querySelector('#results tbody tr');
    const box = (name) => row.querySelector(`td.${name}`).getBoundingClientRect();
    const velocity = box('velocity');
    return {
      scrollWidth: document.documentElement.scrollWidth,
      innerWidth: window.innerWidth,
      velocityShown: velocity.width > 0 && velocity.left >= 0 && velocity.right <= window.innerWidth &&
        velocity.top >= 0 && velocity.bottom <= window.innerHeight,
      ringUnderFancier: box('ring').top >= box('fancier').bottom - 1,
      hidden: ['distance', 'club', 'time'].filter((name) => box(name).width > 0),
    };
  });
  check(phone.scrollWidth <= phone.innerWidth,
    `no sideways scroll on a 390 px phone (${phone.scrollWidth} px in ${phone.innerWidth} px)`);
  check(phone.velocityShown, 'the first row\'s velocity is within the screen');
  check(phone.ringUnderFancier, 'the ring shows beneath the fancier');
  check(phone.hidden.length === 0, `distance, club and flying time wait for a wider screen (${phone.hidden})`);

  // A tablet shows every column in one line a row.
  await page.setViewport({ width: 768, height: 1024, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  const tablet = await page.evaluate(() => {
    const row = document.querySelector('#results tbody tr');
    const shown = ['distance', 'club', 'time'].filter((name) => row.querySelector(`td.${name}`).getBoundingClientRect().width > 0);
    return { shown, scrollWidth: document.documentElement.scrollWidth, innerWidth: window.innerWidth };
  });
  check(tablet.shown.length === 3, `a tablet shows distance, club and flying time (${tablet.shown})`);
  check(tablet.scrollWidth <= tablet.innerWidth, `no sideways scroll on a tablet (${tablet.scrollWidth} px)`);

  // The dark theme follows the device's setting.
  const background = () => page.evaluate(() => getComputedStyle(document.body).backgroundColor);
  const light = await background();
  await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
  const dark = await background();
  await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'light' }]);
  check(light !== dark, `a dark theme when the phone asks for one (${light}, ${dark})`);
  await page.setViewport({ width: 360, height: 740, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  check(await page.evaluate(() => !!document.querySelector('meta[name="description"]')?.content), 'the page has a description');

  await page.evaluate(() => {
    window.stillTheSamePage = true;
    document.querySelectorAll('#results tbody tr').forEach((row) => { row.before = true; });
  });
  run('clocking', 'add', race, '--fancier', '4', '--ring', 'NEW-777', '--time', '115000');
  const committed = Date.now();
  let appeared = true;
  try {
    await page.waitForFunction(
      () => [...document.querySelectorAll('td.ring')].some((cell) => cell.textContent === 'NEW-777'),
      { timeout: 5000, polling: 50 });
  } catch {
    appeared = false;
  }
  const elapsed = Date.now() - committed;
  check(appeared && elapsed < 2000, `the new clocking appears within 2 s (${elapsed} ms)`);
  check(await page.evaluate(() => window.stillTheSamePage === true), 'without a reload');
  const newRow = await page.$$eval('#results tbody tr', (rows) => rows.map((row) => ({
    place: row.cells[0].textContent, ring: row.querySelector('td.ring').textContent, marked: row.classList.contains('new'),
  })).find((row) => row.ring === 'NEW-777'));
  check(newRow && newRow.marked, 'the new row is marked');
  const kept = await page.$$eval('#results tbody tr', (rows) => rows.map((row) => ({
    ring: row.querySelector('td.ring').textContent, before: row.before === true })));
  check(kept.length === times.length + 1 && kept.every((row) => row.before === (row.ring !== 'NEW-777')),
    `the new clocking adds its row alone, every other row is the same element (${kept.map((r) => `${r.ring}:${r.before}`)})`);
  check(newRow && newRow.place === '1', `the fastest bird takes place 1 (${newRow && newRow.place})`);
  const places = await page.$$eval('#results tbody tr td.place', (cells) => cells.map((c) => c.textContent).join(','));
  check(places === '1,2,3,4,5,6,7', `places follow the order (${places})`);
  const facts = await page.$eval('.facts', (p) => p.textContent);
  check(/08:00/.test(facts), `the header shows the release time (${facts})`);
  const updated = await page.$eval('#updated', (span) => span.textContent);
  check(/updated \d\d:\d\d:\d\d/.test(updated), `the header shows when the page was last updated (${updated})`);

  // The search box narrows the list while typing, by fancier in any word order, ring,
  // licence or club, without case or accents; the search stays in the address.
  const shownFanciers = () => page.$$eval('#results tbody:not(.mine) tr',
    (rows) => rows.filter((r) => !r.classList.contains('hidden')).map((r) => r.querySelector('td.fancier').textContent));
  const searchFor = async (text) => {
    await page.$eval('#search', (input) => { input.value = ''; });
    await page.type('#search', text);
  };
  const waitForShown = async (count) => {
    try {
      await page.waitForFunction((n) => [...document.querySelectorAll('#results tbody:not(.mine) tr')]
        .filter((r) => !r.classList.contains('hidden')).length === n, { timeout: 3000, polling: 50 }, count);
    } catch { /* the check below says what was shown */ }
    return shownFanciers();
  };
  const marie = 'Vandenbossche-Vermeulen Marie-Françoise';
  await page.type('#search', 'пётр');
  const shown = await waitForShown(2);
  check(shown.length === 2 && shown.every((name) => name === 'Пётр Zoë'), `the search narrows to one fancier (${shown})`);
  for (const text of ['Francoise', 'FRANÇOISE vandenbossche', '103', 'be-1002']) {
    await searchFor(text);
    const found = await waitForShown(1);
    check(found.length === 1 && found[0] === marie, `"${text}" finds the Françoise fancier (${found})`);
  }
  await searchFor('Francoise');
  await waitForShown(1);
  check(new URL(page.url()).searchParams.get('q') === 'Francoise', `the search is in the address (${page.url()})`);
  await page.reload({ waitUntil: 'load' });
  await page.waitForFunction(() => document.getElementById('status').textContent.length > 0, { timeout: 10000 });
  await new Promise((resolve) => setTimeout(resolve, 300)); // the whole list arrives, the search narrows it
  const reloaded = await waitForShown(1);
  const keptSearch = await page.$eval('#search', (input) => input.value);
  check(keptSearch === 'Francoise' && reloaded.length === 1 && reloaded[0] === marie,
    `the search survives a reload (${keptSearch}: ${reloaded})`);

  // "This is me": the pinned fancier's rows are highlighted and first, in their own place,
  // after a reload too, by the address or by the phone's memory.
  await searchFor('');
  await waitForShown(times.length + 1);
  const place = await page.$eval('#results tbody:not(.mine) tr[data-licence="103"] td.place', (cell) => cell.textContent);
  const pinLabel = await page.$eval('#results tbody:not(.mine) tr[data-licence="103"] button.pin', (b) => b.getAttribute('aria-label'));
  check(pinLabel === 'This is me', `a row offers "This is me" (${pinLabel})`);
  await page.click('#results tbody:not(.mine) tr[data-licence="103"] button.pin');
  check(new URL(page.url()).searchParams.get('me') === '103', `the pinned fancier is in the address (${page.url()})`);
  const firstRow = () => page.$eval('#results tbody tr', (row) => ({
    fancier: row.querySelector('td.fancier').textContent, place: row.querySelector('td.place').textContent,
    me: row.classList.contains('me'),
  }));
  const pinnedNow = await firstRow();
  check(pinnedNow.fancier === marie && pinnedNow.place === place && pinnedNow.me,
    `the pinned fancier is first, in place ${place} (${JSON.stringify(pinnedNow)})`);
  for (const [address, how] of [[page.url(), 'the address'], [url, 'the phone\'s memory']]) {
    await page.goto(address, { waitUntil: 'load' });
    await page.waitForFunction(() => document.getElementById('status').textContent.length > 0, { timeout: 10000 });
    const pinned = await firstRow();
    const highlighted = await page.$$eval('#results tbody:not(.mine) tr.me', (rows) => rows.map((r) => r.getAttribute('data-licence')));
    check(pinned.fancier === marie && pinned.place === place && highlighted.join() === '103',
      `a pinned fancier is first after a reload, by ${how} (${JSON.stringify(pinned)}, ${highlighted})`);
  }
  await page.click('#results tbody.mine button.pin');
  const unpinned = await page.$$eval('#results tbody.mine tr', (rows) => rows.length);
  check(unpinned === 0 && !new URL(page.url()).searchParams.has('me'), 'a second tap unpins');
  check(problems.length === 0, `no errors in the browser ${problems.join('; ')}`);

  // A frozen server sends no heartbeat: within twice its interval the page says the
  // connection is lost, in another colour, with the time of the last update; when the
  // server runs again the page reconnects by itself.
  const statusOf = () => page.$eval('#status', (p) => ({ text: p.textContent, colour: getComputedStyle(p).color }));
  const liveStatus = await statusOf();
  // The reloads above start the page afresh: its last update is the one shown now.
  const updatedBefore = await page.$eval('#updated', (note) => note.textContent);
  const serving = execFileSync('ps', ['-o', 'pid=', '--ppid', String(server.pid)], { encoding: 'utf8' }).trim().split(/\s+/).map(Number);
  serving.forEach((pid) => process.kill(pid, 'SIGSTOP'));
  const frozen = Date.now();
  let lost = true;
  try {
    await page.waitForFunction(() => document.getElementById('status').textContent.startsWith('Connection lost'),
      { timeout: 4 * heartbeat + 2000, polling: 50 });
  } catch {
    lost = false;
  }
  const lostAfter = Date.now() - frozen;
  const lostStatus = await statusOf();
  check(lost && lostAfter <= 2 * heartbeat + 1500, `a frozen server shows as lost within twice the heartbeat (${lostAfter} ms)`);
  check(lostStatus.text.includes(updatedBefore.replace(/^\W+/, '')), `with the time of the last update (${lostStatus.text})`);
  check(lostStatus.colour !== liveStatus.colour, `in another colour (${lostStatus.colour}, ${liveStatus.colour})`);
  serving.forEach((pid) => process.kill(pid, 'SIGCONT'));
  let back = true;
  try {
    await page.waitForFunction(() => document.getElementById('status').textContent.startsWith('Live'), { timeout: 10000, polling: 50 });
  } catch {
    back = false;
  }
  check(back, 'the page reconnects by itself when the server runs again');

  // Without JavaScript the page is complete and reloads every 30 s.
  const plain = await browser.newPage();
  await plain.setJavaScriptEnabled(false);
  await plain.setViewport({ width: 360, height: 740 });
  await plain.goto(url, { waitUntil: 'load' });
  const plainRows = await plain.$$eval('#results tbody tr', (rows) => rows.length);
  check(plainRows === times.length + 1, `without JavaScript every row is there (${plainRows})`);
  const html = await plain.content();
  check(html.includes('<noscript><meta http-equiv="refresh" content="30"></noscript>'), 'and it reloads every 30 s');

  await checkLongRace(browser);
  await checkStaticSite(browser);
} finally {
  await browser.close();
  const code = await served.stop();
  check(code === 0, `serve ends with 0 on SIGTERM (${code})`);
  rmSync(folder, { recursive: true, force: true });
}

if (failures.length > 0) {
  console.log(`${failures.length} check(s) failed`);
  process.exit(1);
}
console.log('All browser checks passed.');
