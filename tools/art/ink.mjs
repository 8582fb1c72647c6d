// The shared brush box: palette, filters and small functions that return SVG markup.
// Every generated picture is drawn with a 3-unit round ink outline unless a shape says otherwise.
// A shape's last argument holds further SVG attributes, in camel case: {strokeWidth: 2, opacity: 0.5}.
import { createRequire } from 'node:module';

export const palette = {
  ink: '#3a2a22', paper: '#f4e9d0', card: '#e9d9b6', vermilion: '#b5432f', gold: '#e0b14c', jade: '#4f8a6d',
  indigo: '#3f5f7f', wood: '#8a5a36', darkWood: '#5c3a24', roof: '#56707a',
  lightWood: '#a8713f', straw: '#dcc58e', stone: '#9b9a8c', bronze: '#c9953a', brightGold: '#f3cd62',
  steel: '#d5dde0', skin: '#f7d9b8', blush: '#ee9f8a', hair: '#2c2420', plum: '#7d5a9b', amber: '#cf7430',
  sky: '#dfe6cf', white: '#fffaf0',
};

/** Spread into a shape's attributes to drop its outline. */
export const flat = { stroke: 'none' };

const filters = `
<filter id="ink" x="-15%" y="-15%" width="130%" height="130%">
<feTurbulence type="fractalNoise" baseFrequency=".035" numOctaves="2" seed="3"/>
<feDisplacementMap in="SourceGraphic" scale="3"/></filter>
<filter id="grain" x="0" y="0" width="100%" height="100%">
<feTurbulence type="fractalNoise" baseFrequency=".45" numOctaves="1"/>
<feColorMatrix values="0 0 0 0 .35 0 0 0 0 .24 0 0 0 0 .12 0 0 0 1 0"/>
<feComponentTransfer><feFuncA type="discrete" tableValues="0 0 0 .07 .07"/></feComponentTransfer>
<feComposite in2="SourceGraphic" operator="in"/></filter>
<filter id="soft" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="7"/></filter>`;

/** The whole SVG document of a generated picture. */
export function svgDocument({ width, height, body }) {
  return `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" ` +
    `viewBox="0 0 ${width} ${height}" width="${width}" height="${height}"><defs>${filters}</defs>` +
    `<g stroke="${palette.ink}" stroke-width="3" stroke-linejoin="round" stroke-linecap="round">${join(body)}</g></svg>`;
}

/** Joins markup given as a string or as nested arrays; false, null and undefined draw nothing. */
export const join = (...markup) => markup.flat(Infinity).filter(Boolean).join('');

function element(tag, attributes, content = '') {
  const written = Object.entries(attributes)
    .filter(([, value]) => value !== undefined)
    .map(([key, value]) => ` ${key.replace(/[A-Z]/g, (letter) => `-${letter.toLowerCase()}`)}="${value}"`);
  return `<${tag}${written.join('')}>${content}</${tag}>`;
}

// Shapes.
export const rect = (x, y, width, height, fill, rx = 0, more) => element('rect', { x, y, width, height, rx, fill, ...more });
export const ellipse = (cx, cy, rx, ry, fill, more) => element('ellipse', { cx, cy, rx, ry, fill, ...more });
export const circle = (cx, cy, r, fill, more) => element('circle', { cx, cy, r, fill, ...more });
export const path = (d, fill, more) => element('path', { d, fill, ...more });
export const polygon = (points, fill, more) => element('polygon', { points: points.flat().join(' '), fill, ...more });
/** An open stroke along path data. */
export const line = (d, stroke = palette.ink, strokeWidth = 3, more) => path(d, 'none', { stroke, strokeWidth, ...more });
/** A thick coloured stroke inside an ink outline: a pole, a branch, a rope. */
export const rod = (d, colour, width) => line(d, palette.ink, width + 6) + line(d, colour, width);
/** The soft shadow under whatever stands. */
export const shadow = (cx, cy, rx, ry = rx * 0.28) => ellipse(cx, cy, rx, ry, palette.ink, { ...flat, opacity: 0.2 });

// Groups.
export const group = (markup, more = {}) => element('g', more, join(markup));
/** Moves markup to (x, y), scaled and turned clockwise about its own origin. */
export const at = (x, y, markup, scale = 1, degrees = 0) =>
  group(markup, { transform: `translate(${x} ${y}) rotate(${degrees}) scale(${scale})` });
/** Flips markup left to right about the vertical line at x. */
export const mirrored = (markup, x = 0) => group(markup, { transform: `translate(${2 * x} 0) scale(-1 1)` });
/** Roughens outlines, as a brush would. */
export const inked = (...markup) => group(markup, { filter: 'url(#ink)' });
export const soft = (...markup) => group(markup, { filter: 'url(#soft)' });
/** Paper grain to lay over a rectangle. It has two tones only, so that large pictures still compress well. */
export const grain = (x, y, width, height) => rect(x, y, width, height, '#000', 0, { ...flat, filter: 'url(#grain)' });
/** The results of draw(0) to draw(count - 1), joined. */
export const repeat = (count, draw) => join(Array.from({ length: count }, (_, index) => draw(index)));

/** Calligraphed text whose middle is at (x, y). */
export function text(x, y, words, size, fill = palette.ink, more) {
  const baselineDrop = 0.36;
  return element('text', {
    x, y: y + size * baselineDrop, fontFamily: 'LXGW WenKai', fontWeight: 'bold', fontSize: size,
    textAnchor: 'middle', fill, stroke: 'none', ...more,
  }, String(words).replace(/&/g, '&amp;').replace(/</g, '&lt;'));
}

/** Text inside an outline, which reads on any ground. */
export const outlinedText = (x, y, words, size, fill, outline = palette.ink, strokeWidth = size / 7) =>
  text(x, y, words, size, outline, { stroke: outline, strokeWidth }) + text(x, y, words, size, fill);

const glyphSet = createRequire(import.meta.url)('@iconify-json/game-icons/icons.json');

/** A Game Icons glyph, `size` units square, whose middle is at (x, y). An outline is given in units. */
export function glyph(name, x, y, size, fill = palette.darkWood, outline = 0) {
  const icon = glyphSet.icons[glyphSet.aliases?.[name]?.parent ?? name];
  if (!icon) throw new Error(`unknown glyph "${name}"`);
  const scale = size / glyphSet.width;
  const shape = icon.body.replaceAll('currentColor', fill);
  const edge = outline > 0 && group(shape, { strokeWidth: (2 * outline) / scale });
  return at(x - size / 2, y - size / 2, [edge, group(shape, flat)], scale);
}

/** The colour that lies `share` of the way from one #rrggbb colour to another. */
export function mix(from, to, share) {
  const channel = (colour, index) => parseInt(colour.slice(1 + 2 * index, 3 + 2 * index), 16);
  const blend = (index) => Math.round(channel(from, index) * (1 - share) + channel(to, index) * share);
  return `#${[0, 1, 2].map((index) => blend(index).toString(16).padStart(2, '0')).join('')}`;
}
export const darker = (colour, share = 0.25) => mix(colour, palette.ink, share);
export const lighter = (colour, share = 0.25) => mix(colour, palette.white, share);

/** A repeatable source of numbers in [0, 1), so that scattered detail is the same in every build. */
export function seeded(seed) {
  let state = seed + 1;
  return () => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return ((state ^ (state >>> 15)) >>> 0) / 2 ** 32;
  };
}
