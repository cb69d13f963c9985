// What the browser test, the Lighthouse run and the screenshots share: a database with
// races made through zephra-cli, a long race filled in one statement, a free port, the
// live server started and stopped, and Debian's chromium found.

import { spawn, execFileSync } from 'node:child_process';
import { createServer } from 'node:net';

export const chromium = process.env.CHROMIUM || process.env.CHROME_PATH || '/usr/bin/chromium';

export const chromiumArgs = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];

// The zephra-cli of one database; run(...args) gives its output, trimmed.
export function cliOf(cli, database, extraEnv = {}) {
  const env = { ...process.env, ZEPHRA_DB: database, ...extraEnv };
  return { env, run: (...args) => execFileSync(cli, args, { env, encoding: 'utf8' }).trim() };
}

// Names for the fanciers of a long race, so that a screenshot reads like a club's result.
const surnames = ['Peeters', 'Janssens', 'Maes', 'Jacobs', 'Mertens', 'Willems', 'Claes', 'Goossens', 'Wouters',
  'De Smet', 'Dubois', 'Lambert', 'Dupont', 'Vermeulen', 'Van Damme', 'Hermans', 'Michiels', 'Desmet', 'Lemmens',
  'Aerts', 'Vandenbossche', 'Martens', 'Leclercq', 'Renard'];
const firstNames = ['Jan', 'Marie', 'Luc', 'Françoise', 'Pieter', 'Anne', 'Marc', 'Sofie', 'Jozef', 'Els', 'Dirk',
  'Hélène', 'Koen', 'Chloé'];

// A race of `clockings` clockings at 08:00 on 12/05/26 over `fanciers` fanciers, in the
// database's next race. The fanciers and the first clocking go through zephra-cli (so
// every field is as the program stores it); the other clockings are copies of the first
// with their own fancier, ring, distance, flying time and velocity, made by one SQL
// statement with bound parameters, for speed.
export function addLongRace(run, database, { clockings = 3000, fanciers = 60, name = 'Orléans' } = {}) {
  const racepoint = run('racepoint', 'add', name);
  const race = run('race', 'add', '--racepoint', racepoint, '--basketing', '100526', '--date', '120526', '--time', '0800');
  const ids = [];
  for (let f = 0; f < fanciers; f++) {
    const fancierName = `${surnames[f % surnames.length]} ${firstNames[(f * 7) % firstNames.length]}`;
    const id = run('fancier', 'add', '--licence', String(9000 + f), '--name', fancierName,
      '--club', `C${String(1 + (f % 12)).padStart(2, '0')}`);
    run('distance', 'set', id, racepoint, String(300000 + f * 1379));
    ids.push(Number(id));
  }
  run('clocking', 'add', race, '--fancier', String(ids[0]), '--ring', 'BE-2000000', '--time', '120000', '--category', '5');
  // Flying times from 4 h to 6 h, spread over the fanciers, the clock's three times alike;
  // velocity in metres a minute times 1000, as stored. Adding a clocking computes the race
  // again from these times.
  const fill = [
    `.parameter set $race ${Number(race)}`,
    `.parameter set $last ${clockings - 1}`,
    `.parameter set $first ${ids[0]}`,
    `.parameter set $fanciers ${fanciers}`,
    'BEGIN;',
    'WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < $last),',
    '  m AS (SELECT i, i % $fanciers AS f, 14400 + (i * 7919) % 7200 AS flown FROM n)',
    'INSERT INTO Clocks (KlokID, vlucht, Liefhebber, ring, el_code, club, province, kategorie, duivin, afstand,',
    '  ldatum, Lossing, rdatum, regeling, adatum, aftrek, klok, cdatum, "const", neutral, neutre, snelheid, wuur)',
    'SELECT c.KlokID, c.vlucht, $first + m.f, printf(\'BE-%07d\', 2000000 + m.i), c.el_code,',
    '  printf(\'C%02d\', 1 + m.f % 12), c.province, CASE WHEN m.i % 3 = 0 THEN \'3\' ELSE \'5\' END,',
    '  c.duivin, 300000 + m.f * 1379, c.ldatum, c.Lossing, c.rdatum, c.regeling, c.adatum,',
    '  printf(\'%02d%02d%02d\', 8 + m.flown / 3600, m.flown % 3600 / 60, m.flown % 60),',
    '  printf(\'%02d%02d%02d\', 8 + m.flown / 3600, m.flown % 3600 / 60, m.flown % 60), c.cdatum,',
    '  printf(\'%02d%02d%02d\', 8 + m.flown / 3600, m.flown % 3600 / 60, m.flown % 60),',
    '  c.neutral, c.neutre, (300000 + m.f * 1379) * 1000.0 / (m.flown / 60.0),',
    '  printf(\'%02d%02d%02d\', m.flown / 3600, m.flown % 3600 / 60, m.flown % 60)',
    'FROM m, Clocks c WHERE c.vlucht = $race;',
    'COMMIT;',
  ].join('\n');
  execFileSync('sqlite3', ['-bail', database], { input: fill });
  return { race, fanciers: ids };
}

export function freePort() {
  return new Promise((resolve, reject) => {
    const probe = createServer();
    probe.once('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// `zephra-cli serve` on a free port, once it says it serves; stop() ends it with SIGTERM
// and gives its exit code.
export async function startServer(cli, env) {
  const port = await freePort();
  const server = spawn(cli, ['serve', '--port', String(port)], { env, stdio: ['ignore', 'pipe', 'inherit'] });
  let output = '';
  await new Promise((resolve, reject) => {
    server.stdout.on('data', (chunk) => {
      output += chunk;
      if (output.includes('Serving live results on')) resolve();
    });
    server.once('exit', (code) => reject(new Error(`zephra-cli serve ended with ${code}`)));
    setTimeout(() => reject(new Error('zephra-cli serve did not start')), 10000);
  });
  const stop = async () => {
    server.kill('SIGTERM');
    return new Promise((resolve) => server.once('exit', (code) => resolve(code)));
  };
  return { port, server, output, stop };
}

// Installed in a page before its script runs: times every "results" event of the live
// stream, its handler and the style and layout it causes, and notes when a watched ring
// is first on screen (after the frame that follows the event).
function eventMeter() {
  const meter = { events: [], seen: {}, watching: null };
  window.zephraMeter = meter;
  const add = EventSource.prototype.addEventListener;
  EventSource.prototype.addEventListener = function (type, listener, options) {
    if (type !== 'results') return add.call(this, type, listener, options);
    return add.call(this, type, function (event) {
      const start = performance.now();
      listener.call(this, event);
      const script = performance.now() - start;
      void document.body.offsetHeight;
      const work = performance.now() - start;
      const ring = meter.watching;
      requestAnimationFrame(() => setTimeout(() => {
        const shown = !!ring && [...document.querySelectorAll('#results td.ring')].some((cell) => cell.textContent === ring);
        meter.events.push({ work, script, bytes: event.data.length });
        if (shown) {
          meter.seen[ring] = Date.now();
          meter.watching = null;
        }
      }, 0));
    }, options);
  };
}

export async function installEventMeter(page) {
  await page.evaluateOnNewDocument(eventMeter);
}

export function percentile(values, p) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted.length ? sorted[Math.min(sorted.length - 1, Math.ceil((p / 100) * sorted.length) - 1)] : NaN;
}

// Adds `count` clockings one after another through zephra-cli to a page's race, each a
// bird landing near the top, and measures from each commit to the row on screen, and
// the main-thread work of each event. The page must have the event meter installed.
export async function measureAdds(page, run, race, fancier, count, prefix = 'FAST') {
  const delays = [];
  const before = await page.evaluate(() => window.zephraMeter.events.length);
  for (let k = 0; k < count; k++) {
    const ring = `${prefix}-${k}`;
    await page.evaluate((r) => { window.zephraMeter.watching = r; }, ring);
    const seconds = 11 * 3600 + 50 * 60 + k * 7;
    const time = [seconds / 3600, (seconds % 3600) / 60, seconds % 60].map((v) => String(Math.floor(v)).padStart(2, '0')).join('');
    run('clocking', 'add', race, '--fancier', String(fancier), '--ring', ring, '--time', time, '--category', '5');
    const committed = Date.now();
    try {
      await page.waitForFunction((r) => !!window.zephraMeter.seen[r], { timeout: 15000, polling: 100 }, ring);
      delays.push((await page.evaluate((r) => window.zephraMeter.seen[r], ring)) - committed);
    } catch {
      delays.push(Infinity);
    }
    await new Promise((resolve) => setTimeout(resolve, 250));
  }
  const events = (await page.evaluate(() => window.zephraMeter.events)).slice(before);
  const work = events.map((e) => e.work);
  return {
    delays,
    p50: percentile(delays, 50),
    p95: percentile(delays, 95),
    workP50: percentile(work, 50),
    workP95: percentile(work, 95),
    workMax: Math.max(...work),
    scriptP50: percentile(events.map((e) => e.script), 50),
    scriptP95: percentile(events.map((e) => e.script), 95),
    bytesP50: percentile(events.map((e) => e.bytes), 50),
    events: events.length,
  };
}
