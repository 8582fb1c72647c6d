// Renders every score of content/audio to OUTPUT/name.ogg, through a cache that all of a user's checkouts share.
//
//   node tools/audio/build.mjs OUTPUT
//
// A score named BGM_* is a loop, any other an effect. A line "% softer: 6" puts it 6 dB below the common level.
import { execFile } from 'node:child_process';
import { createHash } from 'node:crypto';
import { copyFileSync, existsSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, renameSync, rmSync, writeFileSync } from 'node:fs';
import { homedir } from 'node:os';
import { basename, dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';

import { channels, closeLoop, level, sampleRate, trim } from './master.mjs';
import { lengthOf } from './midi.mjs';

const toolFolder = dirname(fileURLToPath(import.meta.url));
const scoreFolder = join(toolFolder, '..', '..', 'content', 'audio');
const cacheFolder = join(process.env.XDG_CACHE_HOME || join(homedir(), '.cache'), 'wuguan', 'audio');
const soundFont = '/usr/share/sounds/sf2/TimGM6mb.sf2';
const shortestLoopSeconds = 45;

const run = (program, ...options) => promisify(execFile)(program, options.flat().map(String));
const filesOf = (folder, extension) =>
  readdirSync(folder).filter((name) => name.endsWith(extension)).sort().map((name) => join(folder, name));
const toolSources = filesOf(toolFolder, '.mjs').map((file) => readFileSync(file, 'utf8')).join('');

/** Renders a score inside a scratch folder, and returns the Ogg file. */
async function render(score, scratch) {
  const [midi, played, mastered, ogg] = ['score.mid', 'played.raw', 'mastered.raw', 'clip.ogg'].map((name) => join(scratch, name));
  const isLoop = basename(score).startsWith('BGM_');

  // abc2midi reports a short bar or a wrong note and then succeeds all the same.
  const { stdout } = await run('abc2midi', score, '-o', midi);
  const complaints = stdout.match(/^(Error|Warning).*/gm);
  if (complaints) throw new Error(complaints.join('\n'));

  await run('fluidsynth', '-niq', ['--chorus', 0], ['--reverb', isLoop ? 1 : 0], ['--sample-rate', sampleRate],
    ['--audio-file-type', 'raw'], ['--audio-file-format', 'float'], ['--fast-render', played], soundFont, midi);
  const samples = new Float32Array(new Uint8Array(readFileSync(played)).buffer);

  const seconds = lengthOf(readFileSync(midi));
  if (isLoop && seconds < shortestLoopSeconds) throw new Error(`a loop of ${seconds} seconds is too short`);
  const softerBy = Number(readFileSync(score, 'utf8').match(/^% softer: (\d+)/m)?.[1] ?? 0);
  writeFileSync(mastered, level(isLoop ? closeLoop(samples, seconds) : trim(samples), softerBy));

  // A fixed serial number makes the same score give the same bytes.
  await run('oggenc', '--quiet', '--raw', ['--raw-chan', channels], ['--raw-rate', sampleRate], ['--quality', 4],
    ['--serial', 1], ['--output', ogg], mastered);
  return ogg;
}

async function renderCached(score) {
  const hash = createHash('sha1').update(toolSources).update(basename(score)).update(readFileSync(score)).digest('hex');
  const file = join(cacheFolder, `${hash}.ogg`);
  if (existsSync(file)) return file;
  // Another build may be looking for the same clip, and must never find half of it.
  const scratch = mkdtempSync(join(cacheFolder, 'draft-'));
  try {
    renameSync(await render(score, scratch), file);
  } finally {
    rmSync(scratch, { recursive: true, force: true });
  }
  return file;
}

const output = process.argv[2];
if (!output) {
  console.error('usage: node tools/audio/build.mjs OUTPUT');
  process.exit(2);
}
mkdirSync(cacheFolder, { recursive: true });
mkdirSync(output, { recursive: true });
for (const stale of filesOf(output, '.ogg')) rmSync(stale);

await Promise.all(filesOf(scoreFolder, '.abc').map(async (score) => {
  try {
    copyFileSync(await renderCached(score), join(output, `${basename(score, '.abc').toLowerCase()}.ogg`));
  } catch (error) {
    console.error(`${score}: ${error.message}`);
    process.exitCode = 1;
  }
}));
