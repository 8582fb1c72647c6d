// Gathers every picture and figure below a content folder, and finds the faults among them.
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { basename, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { svgDocument } from './ink.mjs';

export const defaultContentFolder = fileURLToPath(new URL('../../content', import.meta.url));

const channels = ['x', 'y', 'rotation', 'scaleX', 'scaleY', 'opacity'];

function sourcesBelow(folder) {
  if (!existsSync(folder)) return [];
  return readdirSync(folder, { recursive: true }).sort().map((file) => join(folder, file));
}

function readSvg(source) {
  const svg = readFileSync(source, 'utf8');
  const root = svg.match(/<svg[^>]*>/)?.[0] ?? '';
  const attribute = (name) => root.match(new RegExp(`\\s${name}="([^"]*)"`))?.[1];
  return {
    name: basename(source, '.svg'), width: Number(attribute('width')), height: Number(attribute('height')),
    slice: attribute('data-slice'), svg,
  };
}

function sliceOf({ slice }) {
  return typeof slice === 'string' ? slice.trim().split(/\s+/).map(Number) : slice ?? [0, 0, 0, 0];
}

function* pictureFaults({ width, height, slice, svg }) {
  if (!(width > 0 && height > 0)) yield 'needs a width and a height';
  const [left, top, right, bottom] = slice;
  if (!(left + right < width && top + bottom < height)) yield 'needs four slice borders that leave a middle';
  if (/\bNaN|\bundefined\b|\[object /.test(svg)) yield 'is drawn with an undefined value';
}

function* figureFaults({ parts = [], skins = {}, clips = {} }, pictures) {
  const partNames = new Set(parts.map((part) => part.name));
  const usedSprites = [...parts.map((part) => part.sprite), ...Object.values(skins).flatMap(Object.values)];
  const usedParts = [
    ...parts.map((part) => part.parent).filter(Boolean),
    ...Object.values(skins).flatMap(Object.keys),
  ];
  if (partNames.size < parts.length) yield 'has two parts of one name';
  for (const { part, channel } of Object.values(clips).flatMap((clip) => clip.tracks ?? [])) {
    usedParts.push(part);
    if (!channels.includes(channel)) yield `names the unknown channel "${channel}"`;
  }
  for (const sprite of new Set(usedSprites)) {
    if (sprite && !pictures.has(sprite.toLowerCase())) yield `names the missing sprite "${sprite}"`;
  }
  for (const part of new Set(usedParts)) {
    if (!partNames.has(part)) yield `names the missing part "${part}"`;
  }
}

/** Returns {pictures, figures, faults}; the first two map lower-case names to entries that know their source. */
export async function loadCatalogue(contentFolder = defaultContentFolder) {
  const pictures = new Map();
  const figures = new Map();
  const faults = [];
  const add = (entries, entry) => {
    const key = entry.name?.toLowerCase();
    if (!key || /[\s/\\]/.test(key)) faults.push(`${entry.source}: "${entry.name}" cannot be a name`);
    else if (entries.has(key)) faults.push(`${entry.source}: "${entry.name}" is also in ${entries.get(key).source}`);
    else entries.set(key, entry);
  };
  const addPicture = (picture, source) => add(pictures, { ...picture, slice: sliceOf(picture), source });

  for (const source of ['art', 'figures'].flatMap((folder) => sourcesBelow(join(contentFolder, folder)))) {
    try {
      if (source.endsWith('.svg')) addPicture(readSvg(source), source);
      if (!source.endsWith('.mjs')) continue;
      const module = await import(pathToFileURL(source));
      for (const picture of module.pictures ?? []) addPicture({ ...picture, svg: svgDocument(picture) }, source);
      for (const figure of module.figures ?? []) add(figures, { ...figure, source });
    } catch (error) {
      faults.push(`${source}: ${error.message}`);
    }
  }

  const report = ({ source, name }, found) => faults.push(...[...found].map((fault) => `${source}: "${name}" ${fault}`));
  for (const picture of pictures.values()) report(picture, pictureFaults(picture));
  for (const figure of figures.values()) report(figure, figureFaults(figure, pictures));
  return { pictures, figures, faults };
}
