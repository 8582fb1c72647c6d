// Turns SVG into PNG with rsvg-convert, through a cache that all of a user's checkouts share.
import { execFile, execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { existsSync, mkdirSync, renameSync, rmSync } from 'node:fs';
import { availableParallelism, homedir } from 'node:os';
import { join } from 'node:path';

const cacheFolder = join(process.env.XDG_CACHE_HOME || join(homedir(), '.cache'), 'wuguan', 'art');
const rendererVersion = execFileSync('rsvg-convert', ['--version']);
const largeArea = 700 * 700;

/** Pixels per design unit. Backdrops have fewer, to keep the bundle and the game's memory small. */
const densityOf = ({ width, height }) => (width * height > largeArea ? 1 : 1.5);

/** Renders one SVG document to a PNG file of the given size in pixels. */
export function rasterize(svg, width, height, file) {
  return new Promise((resolve, reject) => {
    const options = ['--unlimited', '--width', Math.round(width), '--height', Math.round(height), '--output', file].map(String);
    const child = execFile('rsvg-convert', options, (error, _, complaint) =>
      error ? reject(new Error(complaint.trim() || error.message)) : resolve());
    child.stdin.on('error', () => {});  // A renderer that stops reading says why through its exit status.
    child.stdin.end(svg);
  });
}

let draftCount = 0;

async function renderCached(picture) {
  const density = densityOf(picture);
  const hash = createHash('sha1').update(rendererVersion).update(`${density}`).update(picture.svg).digest('hex');
  const file = join(cacheFolder, `${hash}.png`);
  if (existsSync(file)) return file;
  // Another build may be looking for the same picture, and must never find half of it.
  const draft = `${file}.${process.pid}.${draftCount++}`;
  try {
    await rasterize(picture.svg, picture.width * density, picture.height * density, draft);
    renameSync(draft, file);
  } catch (error) {
    rmSync(draft, { force: true });
    throw new Error(`${picture.source}: "${picture.name}": ${error.message}`);
  }
  return file;
}

/** Renders pictures on all cores, and returns a map from each picture to its PNG file in the cache. */
export async function renderAll(pictures) {
  mkdirSync(cacheFolder, { recursive: true });
  const files = new Map();
  const queue = pictures.values();
  const work = async () => {
    for (const picture of queue) files.set(picture, await renderCached(picture));
  };
  await Promise.all(Array.from({ length: availableParallelism() }, work));
  return files;
}
