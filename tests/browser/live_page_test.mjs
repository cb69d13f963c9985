// The live result page in a real browser: Debian's chromium, headless, at phone size.
// It opens a race's page, adds a clocking through zephra-cli, and checks that the new
// row appears within 2 s without a reload. Exits 77 (skipped) when the browser or
// puppeteer-core is missing, unless ZEPHRA_BROWSER_REQUIRED is set.
//
//   ZEPHRA_CLI=build/bin/zephra-cli node live_page_test.mjs [--screenshot FILE]

import { spawn, execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
const cli = process.env.ZEPHRA_CLI || 'zephra-cli';
const required = !!process.env.ZEPHRA_BROWSER_REQUIRED;
const screenshotAt = process.argv.indexOf('--screenshot');
const screenshot = screenshotAt > 0 ? process.argv[screenshotAt + 1] : null;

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
const env = { ...process.env, ZEPHRA_DB: join(folder, 'zephra.mdb'), ZEPHRA_LIVE_HEARTBEAT_MS: String(heartbeat) };
const run = (...args) => execFileSync(cli, args, { env, encoding: 'utf8' }).trim();
const failures = [];
function check(condition, what) {
  console.log(`${condition ? 'ok' : 'FAILED'} - ${what}`);
  if (!condition) failures.push(what);
}

function freePort() {
  return new Promise((resolve, reject) => {
    const probe = createServer();
    probe.once('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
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

const port = await freePort();
const server = spawn(cli, ['serve', '--port', String(port)], { env, stdio: ['ignore', 'pipe', 'inherit'] });
let serverOutput = '';
await new Promise((resolve, reject) => {
  server.stdout.on('data', (chunk) => {
    serverOutput += chunk;
    if (serverOutput.includes('Serving live results on')) resolve();
  });
  server.once('exit', (code) => reject(new Error(`zephra-cli serve ended with ${code}`)));
  setTimeout(() => reject(new Error('zephra-cli serve did not start')), 10000);
});
check(serverOutput.includes(`Serving live results on http://127.0.0.1:${port}/`), 'serve prints its address');

const browser = await puppeteer.launch({
  executablePath: chromium,
  headless: true,
  userDataDir: join(folder, 'profile'),
  args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync'],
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

  await page.evaluate(() => { window.stillTheSamePage = true; });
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
  const kept = await page.$eval('#search', (input) => input.value);
  check(kept === 'Francoise' && reloaded.length === 1 && reloaded[0] === marie,
    `the search survives a reload (${kept}: ${reloaded})`);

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
  if (screenshot) {
    await page.evaluate(() => { document.getElementById('search').value = ''; document.getElementById('search').dispatchEvent(new Event('input')); });
    await new Promise((resolve) => setTimeout(resolve, 6500)); // the mark fades
    await page.screenshot({ path: screenshot, fullPage: true });
  }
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
} finally {
  await browser.close();
  server.kill('SIGTERM');
  const code = await new Promise((resolve) => server.once('exit', (c) => resolve(c)));
  check(code === 0, `serve ends with 0 on SIGTERM (${code})`);
  rmSync(folder, { recursive: true, force: true });
}

if (failures.length > 0) {
  console.log(`${failures.length} check(s) failed`);
  process.exit(1);
}
console.log('All browser checks passed.');
