// The web page (build-web/) in headless Chromium with touch emulation on a tablet-sized screen: the
// download and the start-up times, the main menu against the headless runner's picture of the same
// moment, taps through the card tablet into a play scene and into find-the-same, the mouse, several
// fingers, the browser's back, a hidden page, a turned screen, sound unlocked by the first touch and
// the preferences in IndexedDB, with no error in the page's console.
// Run by scripts/web --test (tests/web/run), which says where the page, the runner and Chromium are.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { chromium } from 'playwright-core';

import { comparePictures } from './pictures.mjs';
import { serve } from './serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const top = resolve(here, '../..');
const pageDir = resolve(process.env.VROOM_WEB_PAGE ?? join(top, 'build-web'));
const runner = resolve(process.env.VROOM_RUNNER ?? join(top, 'build-release/vroom'));
const dataDir = resolve(process.env.VROOM_DATA ?? join(top, 'build-release/data'));
const chromiumPath = process.env.VROOM_CHROMIUM ?? 'chromium';
const W = 1024, H = 768;  // a tablet, in landscape
const EVENTS = '/events.jsonl';
const pageArgs = ['--events', EVENTS, '--lang', 'English'];

let server, browser, baseUrl;
const scratch = mkdtempSync(join(tmpdir(), 'vroom-web-'));
const report = {};

before(async () => {
  server = await serve(pageDir);
  baseUrl = `http://127.0.0.1:${server.address().port}/`;
  browser = await chromium.launch({
    executablePath: chromiumPath,
    headless: true,
    // No GPU here: WebGL through SwiftShader. No background traffic (this machine has no network).
    args: ['--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic'],
  });
});

after(async () => {
  await browser?.close();
  server?.close();
  rmSync(scratch, { recursive: true, force: true });
  if (Object.keys(report).length) console.log('web: ' + Object.entries(report).map(([k, v]) => `${k}=${v}`).join(' '));
});

// A tablet page with touch, watching the console; the game started with pageArgs.
async function openGame() {
  const context = await browser.newContext({
    viewport: { width: W, height: H }, deviceScaleFactor: 1, hasTouch: true, isMobile: true,
  });
  const page = await context.newPage();
  const problems = [];
  page.on('console', (m) => { if (m.type() === 'error') problems.push(m.text()); });
  page.on('pageerror', (e) => problems.push(String(e)));
  await page.goto(baseUrl + '?' + pageArgs.map((a) => 'arg=' + encodeURIComponent(a)).join('&'));
  await page.waitForFunction(() => window.Module && Module.firstFrameMs > 0, null, { timeout: 60000 });
  return { context, page, problems };
}

const events = (page) => page.evaluate((path) => {
  try {
    return Module.FS.readFile(path, { encoding: 'utf8' });
  } catch (e) {
    return '';
  }
}, EVENTS).then((text) => text.split('\n').filter(Boolean).map((l) => JSON.parse(l)));

async function waitForEvent(page, match, what, timeout = 20000) {
  const end = Date.now() + timeout;
  for (;;) {
    const found = (await events(page)).find(match);
    if (found) return found;
    if (Date.now() > end) throw new Error('no ' + what + ' within ' + timeout + ' ms');
    await page.waitForTimeout(50);
  }
}
const sceneLoaded = (name) => (e) => e.ev === 'scene' && e.action === 'loaded' && e.name === name;
const clickAfter = (frame) => (e) => e.ev === 'audio' && e.clip === 'Sounds/FX/click' && e.f > frame;

// The object tree now, as --dump writes it.
async function dump(page) {
  const text = await page.evaluate(() => {
    if (!Module.ccall('vroom_dump_tree', 'number', ['string'], ['/dump.json'])) return '';
    return Module.FS.readFile('/dump.json', { encoding: 'utf8' });
  });
  assert.ok(text, 'the page wrote no dump');
  return JSON.parse(text);
}
const realtime = (page) => page.evaluate(() => Module.ccall('vroom_realtime', 'number', [], []));
const lastFrame = async (page) => (await dump(page)).frame;
let pageDpi = 96;

// The page's point (CSS pixels from the top left) at the middle of an object's rectangle.
function middle(d, test) {
  const o = d.objects.find((x) => x.active && test(x));
  if (!o) return null;
  const [x, y] = o.rect ? [(o.rect[0] + o.rect[2]) / 2, (o.rect[1] + o.rect[3]) / 2] : o.screen;
  return { x, y: d.screen[1] - y };
}
const named = (name) => (o) => o.name === name;

async function waitForObject(page, test, what, timeout = 15000) {
  const end = Date.now() + timeout;
  let last = null;
  for (;;) {
    const p = middle(await dump(page), test);
    // Still: the same place twice in a row (cards fly in).
    if (p && last && Math.abs(p.x - last.x) < 1 && Math.abs(p.y - last.y) < 1) return p;
    last = p;
    if (Date.now() > end) throw new Error('no ' + what + ' standing still within ' + timeout + ' ms');
    await page.waitForTimeout(150);
  }
}

function runnerPictures(frames) {
  // The density the page reports (SDL's 96 dpi in a browser), since sizes in millimetres follow it.
  const args = ['--headless', '--lang', 'English', '--size', `${W}x${H}`, '--dpi', String(pageDpi), '--data', dataDir,
                '--prefs', join(scratch, 'prefs.json'), '--frames', String(Math.max(...frames) + 1)];
  for (const f of frames) args.push('--screenshot', `${f}:${join(scratch, `menu-${f}.png`)}`);
  const r = spawnSync(runner, args, { encoding: 'utf8' });
  assert.equal(r.status, 0, r.stderr);
  return frames.map((f) => ({ frame: f, png: readFileSync(join(scratch, `menu-${f}.png`)) }));
}

test('the page downloads at most 15 MB', () => {
  const size = ['vroom.wasm', 'vroom.js', 'vroom.data', 'index.html']
    .reduce((sum, f) => sum + statSync(join(pageDir, f)).size, 0);
  report.download_mib = (size / 1048576).toFixed(2);
  assert.ok(size <= 15 * 1048576, `${size} bytes`);
});

test('start-up, the card tablet, a play scene, several fingers, the back key and a hidden page', async () => {
  const { context, page, problems } = await openGame();
  try {
    report.first_frame_ms = Math.round(await page.evaluate(() => Module.firstFrameMs));
    await waitForEvent(page, sceneLoaded('0_MainMenu'), 'main menu');
    // Headless Chromium may start sound without a touch; after one it must be running.
    assert.equal((await page.evaluate(() => Module.soundStates())).length, 1, 'one audio context');

    // Interactive: the first tap on the cards button that the game answers with its click.
    const cards = middle(await dump(page), named('CardsButton'));
    assert.ok(cards, 'a cards button on the main menu');
    let tapped = null;
    for (let i = 0; i < 100 && !tapped; ++i) {
      const frame = await lastFrame(page);
      const at = await page.evaluate(() => performance.now());
      await page.touchscreen.tap(cards.x, cards.y);
      await page.waitForTimeout(100);
      if ((await events(page)).some(clickAfter(frame))) tapped = at;
    }
    assert.ok(tapped, 'the cards button answered a tap');
    report.menu_ms = Math.round(tapped);
    await page.waitForFunction(() => Module.soundStates().every((s) => s === 'running'));

    // The IndexedDB copy of the preference file (saved at start-up) is there.
    const stored = await page.evaluate(() => new Promise((ok) => {
      const open = indexedDB.open('/libsdl');
      open.onerror = () => ok([]);
      open.onsuccess = () => {
        const keys = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').getAllKeys();
        keys.onsuccess = () => ok(keys.result);
        keys.onerror = () => ok([]);
      };
    }));
    assert.ok(stored.includes('/libsdl/vroom/prefs.json'), 'stored: ' + stored.join(', '));

    // Into the fire truck's play scene from its card.
    const truck = await waitForObject(page, (o) => o.name === 'Card_Fire_Truck' && o.components.includes('CardData'),
      'fire truck card');
    const before = await lastFrame(page);
    await page.touchscreen.tap(truck.x, truck.y);
    await waitForEvent(page, (e) => clickAfter(before)(e), 'click on the card');
    await waitForEvent(page, sceneLoaded('Play_Town'), 'Play_Town');
    await waitForObject(page, (o) => o.name === 'Fire_Truck(Clone)' && o.components.includes('Animal'), 'fire truck');

    // Two fingers at once arrive as fingers 0 and 1.
    const cdp = await context.newCDPSession(page);
    const fingers = await lastFrame(page);
    await cdp.send('Input.dispatchTouchEvent', {
      type: 'touchStart', touchPoints: [{ x: 300, y: 500, id: 1 }, { x: 700, y: 500, id: 2 }],
    });
    await page.waitForTimeout(100);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    const down = (id) => (e) => e.ev === 'input' && e.action === 'down' && e.id === id && e.f > fingers;
    await waitForEvent(page, down(0), 'finger 0');
    await waitForEvent(page, down(1), 'finger 1');

    // The browser's back is the device's back key.
    const backFrom = await lastFrame(page);
    await page.goBack({ waitUntil: 'commit', timeout: 5000 }).catch(() => {});
    await waitForEvent(page, (e) => e.ev === 'input' && e.action === 'back' && e.f > backFrom, 'back key');
    assert.ok(page.url().startsWith(baseUrl), 'still on the page');

    // A hidden page pauses at once (no frame comes while hidden) and resumes when shown.
    const setHidden = (hidden) => page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { value: h, configurable: true });
      Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    await setHidden(true);
    await waitForEvent(page, (e) => e.ev === 'app' && e.action === 'pause', 'pause');
    await setHidden(false);
    await waitForEvent(page, (e) => e.ev === 'app' && e.action === 'resume', 'resume');

    // A turned tablet: the game takes the page's new shape.
    await page.setViewportSize({ width: H, height: W });
    await page.waitForTimeout(500);
    assert.deepEqual((await dump(page)).screen, [H, W]);
    await page.setViewportSize({ width: W, height: H });
    await page.waitForTimeout(500);
    assert.deepEqual((await dump(page)).screen, [W, H]);

    const errors = (await events(page)).filter((e) => e.ev === 'log' && e.level === 'error');
    assert.deepEqual(errors, []);
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
});

test('the main menu looks as the runner draws it, and the mouse opens find-the-same', async () => {
  const { context, page, problems } = await openGame();
  try {
    await waitForEvent(page, sceneLoaded('0_MainMenu'), 'main menu');
    while ((await realtime(page)) < 4.5) await page.waitForTimeout(100);
    pageDpi = (await dump(page)).dpi;
    const t0 = await realtime(page);
    const shot = await page.screenshot({ clip: { x: 0, y: 0, width: W, height: H } });
    const t1 = await realtime(page);
    writeFileSync(join(scratch, 'page.png'), shot);
    // The runner's pictures of the moments the screenshot may have caught (60 frames a second).
    const frames = [];
    for (let f = Math.floor(t0 * 60) - 4; f <= Math.ceil(t1 * 60) + 4; ++f) frames.push(f);
    const pictures = runnerPictures(frames);
    const checker = await context.newPage();
    const scores = [];
    for (const p of pictures) scores.push({ frame: p.frame, ...(await comparePictures(checker, shot, p.png)) });
    await checker.close();
    scores.sort((a, b) => a.differing - b.differing);
    const best = scores[0];
    report.menu_picture_differing = (best.differing * 100).toFixed(2) + '%';
    if (process.env.VROOM_WEB_KEEP) {
      writeFileSync(join(process.env.VROOM_WEB_KEEP, 'page.png'), shot);
      writeFileSync(join(process.env.VROOM_WEB_KEEP, 'runner.png'), pictures.find((p) => p.frame === best.frame).png);
    }
    // Anti-aliased edges and the sub-frame phase of what moves may differ; the art may not.
    assert.ok(best.differing < 0.01, `best runner frame ${best.frame}: ${(best.differing * 100).toFixed(2)} % of pixels differ`);

    // The mouse opens find-the-same: its table deals eight cards.
    const button = middle(await dump(page), named('FindSameButton'));
    assert.ok(button, 'a find-the-same button');
    const frame = await lastFrame(page);
    await page.mouse.click(button.x, button.y);
    await waitForEvent(page, clickAfter(frame), 'click on find-the-same');
    for (let i = 0; i < 8; ++i)
      await waitForObject(page, (o) => o.path.endsWith('FindSameScreen/Table/Cards/card' + i), 'card' + i);

    const errors = (await events(page)).filter((e) => e.ev === 'log' && e.level === 'error');
    assert.deepEqual(errors, []);
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
});
