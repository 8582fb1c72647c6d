// Runs the art build on small content folders.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

const tools = new URL('../../tools/art/', import.meta.url);

/** Returns the output folder, and a function that builds content made of one module. */
function workshop(context) {
  const folder = mkdtempSync(join(tmpdir(), 'art-'));
  context.after(() => rmSync(folder, { recursive: true }));
  mkdirSync(join(folder, 'art'));
  const out = join(folder, 'out');
  const build = (source, ...converter) => {
    writeFileSync(join(folder, 'art', 'sample.mjs'), `import { glyph } from '${new URL('ink.mjs', tools)}';
      const picture = (name, more) => ({ name, width: 40, height: 20, body: '', ...more }); ${source}`);
    return spawnSync(process.execPath, [fileURLToPath(new URL('build.mjs', tools)), out, folder, ...converter],
      { encoding: 'utf8', env: { ...process.env, XDG_CACHE_HOME: folder } });
  };
  return { out, build };
}

test('writes lower-case sprites with their index, and removes stale ones', (context) => {
  const { out, build } = workshop(context);
  assert.equal(build(`export const pictures = [picture('Old')];`).status, 0);
  assert.equal(build(`export const pictures = [picture('Card', { slice: [1, 2, 3, 4] })];`).status, 0);
  assert.deepEqual(readdirSync(join(out, 'sprites')).sort(), ['card.png', 'index.tsv']);
  assert.equal(readFileSync(join(out, 'sprites/index.tsv'), 'utf8'), 'card\t40\t20\t1\t2\t3\t4\n');
  const pngWidthOffset = 16;
  assert.equal(readFileSync(join(out, 'sprites/card.png')).readUInt32BE(pngWidthOffset), 60);
});

test('draws a traditional twin of a picture whose lettering changes, and of no other', (context) => {
  const { out, build } = workshop(context);
  const converter = [process.execPath, '-e', `process.stdin.on('data', (lines) =>
    process.stdout.write(String(lines).replaceAll('马', '馬')))`];
  const source = `import { text } from '${new URL('ink.mjs', tools)}';
    export const pictures = [picture('Horse', { body: text(20, 10, '马步', 16) }),
      picture('Dot', { body: text(20, 10, '日月', 16) }), picture('Blank')];`;
  assert.equal(build(source, ...converter).status, 0);
  assert.deepEqual(readdirSync(join(out, 'sprites')).sort(),
    ['blank.png', 'dot.png', 'horse.png', 'horse.tn.png', 'index.tsv']);
  assert.notDeepEqual(readFileSync(join(out, 'sprites/horse.tn.png')), readFileSync(join(out, 'sprites/horse.png')));
  assert.match(readFileSync(join(out, 'sprites/index.tsv'), 'utf8'), /^horse\.tn\t40\t20\t/m);

  const failing = [process.execPath, '-e', 'process.exit(3)'];
  assert.equal(build(source, ...failing).status, 1);
});

test('fails on a fault, naming it and its file', (context) => {
  const { build } = workshop(context);
  const cases = [
    [`export const pictures = [picture('Card'), picture('card')];`, /"card" is also in/],
    [`glyph('no-such-thing', 0, 0, 8);`, /unknown glyph "no-such-thing"/],
    [`export const pictures = [picture('card', { body: '<g>' })];`, /"card"/],
    [`export const figures = [{ name: 'hen', parts: [{ name: 'body', sprite: 'egg' }] }];`, /missing sprite "egg"/],
    [`export const figures = [{ name: 'hen', clips: { peck: { tracks: [{ part: 'beak', channel: 'y' }] } } }];`, /missing part "beak"/],
  ];
  for (const [source, complaint] of cases) {
    const { status, stderr } = build(source);
    assert.equal(status, 1, source);
    assert.match(stderr, complaint);
    assert.match(stderr, /sample\.mjs/);
  }
});

test('converts a word lettered a character at a time as one word', async () => {
  const { traditionalTwins } = await import(new URL('lettering.mjs', tools));
  // Like the real converter, it knows the phrase but keeps the lone character.
  const convert = (texts) => texts.map((words) => (words === '扎马步' ? '紮馬步' : words.replaceAll('马', '馬')));
  const spelled = ['扎', '马', '步'].map((character) => `<text x="0">${character}</text>`).join('');
  const pictures = new Map([['cover', { name: 'cover', svg: spelled }], ['seal', { name: 'seal', svg: '<text>扎</text>' }]]);
  const twins = traditionalTwins(pictures, convert);
  assert.deepEqual(twins.map((twin) => twin.name), ['cover.tn']);
  assert.equal(twins[0].svg, ['紮', '馬', '步'].map((character) => `<text x="0">${character}</text>`).join(''));
});
