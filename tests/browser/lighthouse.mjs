// Lighthouse (mobile, its default form factor and throttling) on the live page of a race of
// 3,000 clockings (ZEPHRA_LIGHTHOUSE_CLOCKINGS to try another size), in Debian's chromium. Passes with Performance at least 95 and
// Accessibility, Best Practices and SEO at 100; prints the scores, the metrics and every
// audit that cost points. One run: it takes about a minute.
//
//   ZEPHRA_CLI=build/bin/zephra-cli CHROME_PATH=/usr/bin/chromium node lighthouse.mjs

import { mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import * as chromeLauncher from 'chrome-launcher';
import lighthouse from 'lighthouse';
import { addLongRace, chromium, cliOf, startServer } from './live_fixture.mjs';

const cli = process.env.ZEPHRA_CLI || 'zephra-cli';
const wanted = { performance: 95, accessibility: 100, 'best-practices': 100, seo: 100 };

const folder = mkdtempSync(join(tmpdir(), 'zephra-lighthouse-'));
const database = join(folder, 'zephra.mdb');
const { env, run } = cliOf(cli, database);
run('init');
run('settings', 'set', '--club', 'C01');
const clockings = Number(process.env.ZEPHRA_LIGHTHOUSE_CLOCKINGS || 3000);
const { race } = addLongRace(run, database, { clockings });
const served = await startServer(cli, env);
let chrome = null;
let failed = false;
try {
  mkdirSync(join(folder, 'profile'));
  chrome = await chromeLauncher.launch({
    chromePath: chromium,
    userDataDir: join(folder, 'profile'),
    chromeFlags: ['--headless=new', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
  const url = `http://127.0.0.1:${served.port}/race/${race}`;
  const { lhr } = await lighthouse(url, { port: chrome.port, output: 'json', logLevel: 'error' });
  if (lhr.runtimeError) {
    console.log(`Lighthouse could not run: ${lhr.runtimeError.message}`);
    failed = true;
  }
  const metric = (id) => lhr.audits[id]?.displayValue ?? '?';
  console.log(`Lighthouse ${lhr.lighthouseVersion}, ${lhr.configSettings.formFactor}, ${url} (${clockings.toLocaleString('en')} clockings)`);
  console.log(`  First Contentful Paint ${metric('first-contentful-paint')}, Largest Contentful Paint ` +
    `${metric('largest-contentful-paint')}, Total Blocking Time ${metric('total-blocking-time')}, ` +
    `Cumulative Layout Shift ${metric('cumulative-layout-shift')}, Speed Index ${metric('speed-index')}, ` +
    `Time to Interactive ${metric('interactive')}, DOM ${metric('dom-size')}`);
  for (const [id, least] of Object.entries(wanted)) {
    const category = lhr.categories[id];
    const score = Math.round((category.score ?? 0) * 100);
    const pass = score >= least;
    failed ||= !pass;
    console.log(`${pass ? 'ok' : 'FAILED'} - ${category.title} ${score} (at least ${least})`);
    for (const ref of category.auditRefs) {
      const audit = lhr.audits[ref.id];
      if (ref.weight > 0 && audit.score !== null && audit.score < 1) {
        console.log(`    ${audit.title}: ${audit.displayValue ?? ''} (score ${audit.score})`);
      }
    }
  }
} finally {
  chrome?.kill();
  await served.stop();
  rmSync(folder, { recursive: true, force: true });
}
process.exit(failed ? 1 : 0);
