// The README's pictures of the live page: a phone (390x844, light and dark) and a TV
// (1920x1080), on a race of 3,000 clockings with a pinned fancier and a bird just landed,
// in headless chromium. Run by scripts/docs-screenshots.
//
//   ZEPHRA_CLI=build/bin/zephra-cli node screenshots.mjs OUTPUT_FOLDER

import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import puppeteer from 'puppeteer-core';
import { addLongRace, chromium, chromiumArgs, cliOf, startServer } from './live_fixture.mjs';

const cli = process.env.ZEPHRA_CLI || 'zephra-cli';
const output = resolve(process.argv[2] || '.');
const folder = mkdtempSync(join(tmpdir(), 'zephra-screenshots-'));
const database = join(folder, 'zephra.mdb');
const { env, run } = cliOf(cli, database);
run('init');
run('settings', 'set', '--club', 'C01');
const { race, fanciers } = addLongRace(run, database, { clockings: 3000 });
const served = await startServer(cli, env);
const browser = await puppeteer.launch({ executablePath: chromium, headless: true, args: chromiumArgs,
  userDataDir: join(folder, 'profile') });
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
try {
  const url = `http://127.0.0.1:${served.port}/race/${race}`;
  const open = async (address, viewport, scheme) => {
    const page = await browser.newPage();
    await page.setViewport(viewport);
    await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
    await page.goto(address, { waitUntil: 'load' });
    await page.waitForFunction(() => document.getElementById('status').textContent.startsWith('Live'), { timeout: 20000 });
    return page;
  };
  const phone = { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
  // A member of licence 9007 has pinned their loft; one of their birds is about to land.
  const pages = [
    await open(`${url}?me=9007`, phone, 'light'),
    await open(`${url}?me=9007`, phone, 'dark'),
    await open(`${url}?tv=1`, { width: 1920, height: 1080 }, 'light'),
  ];
  run('clocking', 'add', race, '--fancier', String(fanciers[7]), '--ring', 'BE-3141592', '--time', '115830', '--category', '5');
  for (const page of pages) {
    await page.waitForFunction(() => [...document.querySelectorAll('#results td.ring')].some((c) => c.textContent === 'BE-3141592'),
      { timeout: 20000, polling: 100 });
  }
  await sleep(1200); // the new row's mark has faded in
  await pages[2].waitForFunction(() => document.getElementById('list-caption').textContent === document.body.getAttribute('data-top-text'),
    { timeout: 15000, polling: 200 });
  await pages[0].screenshot({ path: join(output, 'live-phone-light.png') });
  await pages[1].screenshot({ path: join(output, 'live-phone-dark.png') });
  await pages[2].screenshot({ path: join(output, 'live-tv.png') });
  console.log(`Wrote live-phone-light.png, live-phone-dark.png and live-tv.png to ${output}`);
} finally {
  await browser.close();
  await served.stop();
  rmSync(folder, { recursive: true, force: true });
}
