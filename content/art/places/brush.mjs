// The strokes that places and facilities are drawn with. A thing is drawn about its own foot, y downwards, and set
// down with `at`.
import {grain, inked, join, mix, palette, repeat, seeded, text} from '../../../tools/art/ink.mjs';

export const {ink: INK, paper: PAPER, card: CARD, vermilion: RED, gold: GOLD, jade: JADE} = palette;
export const {indigo: INDIGO, wood: WOOD, darkWood: DARK, roof: ROOF} = palette;
export const PINE = '#b98a56',
  STONE = '#a5a394',
  STRAW = '#dcc07a',
  LEAF = '#6f9f5c',
  WATER = '#8fbcbc';
export const STEEL = '#d5dcdc',
  IRON = '#55565c',
  CLAY = '#96603f',
  FIRE = '#f08a3c',
  BLOSSOM = '#eeaaa6';
export const FLAT = 'stroke="none"',
  THIN = 'stroke-width="2"';

const round = (value) => +value.toFixed(1);
export const all = join,
  times = repeat;
export const each = (list, draw) => all(list.map(draw));
export const group = (attributes, ...parts) => `<g ${attributes}>${all(parts)}</g>`;
export const at = (x, y, body, scale = 1) => group(`transform="translate(${round(x)} ${round(y)}) scale(${scale})"`, body);
export const turn = (degrees, body) => group(`transform="rotate(${degrees})"`, body);
export const flip = (body) => group('transform="scale(-1 1)"', body);
export const pair = (...parts) => all(parts, flip(all(parts)));
export const faint = (opacity, ...parts) => group(`opacity="${opacity}"`, parts);
export const wash = (opacity, ...parts) => group(`opacity="${opacity}" ${FLAT}`, parts);

export const rect = (x, y, width, height, fill, radius = 2, more = '') =>
  `<rect x="${round(x)}" y="${round(y)}" width="${round(width)}" height="${round(height)}" rx="${radius}" fill="${fill}" ${more}/>`;
/** A rectangle centred on x = 0. */
export const slab = (y, width, height, fill, radius, more) => rect(-width / 2, y, width, height, fill, radius, more);
export const oval = (x, y, rx, ry, fill, more = '') =>
  `<ellipse cx="${round(x)}" cy="${round(y)}" rx="${round(rx)}" ry="${round(ry)}" fill="${fill}" ${more}/>`;
export const dot = (x, y, radius, fill, more) => oval(x, y, radius, radius, fill, more);
export const shape = (d, fill, more = '') => `<path d="${d}" fill="${fill}" ${more}/>`;
export const line = (d, colour = INK, width = 2) => shape(d, 'none', `stroke="${colour}" stroke-width="${width}"`);
/** A thick coloured line inside an ink outline. */
export const pole = (d, colour, width = 6) => line(d, INK, width + 5) + line(d, colour, width);
export const shadow = (rx, ry = rx / 4) => wash(0.18, oval(0, 0, rx, ry, INK));

/** Characters centred on (x, y); `column` writes them downwards. */
export const word = text;
export const column = (x, y, words, size, fill) =>
  each([...words], (glyph, i) => word(x, y + i * size * 1.08, glyph, size, fill));

/** `colour` darkened (below 0) or lightened (above 0) by that share. */
export const tone = (colour, share) => mix(colour, share < 0 ? '#1c1008' : palette.white, Math.abs(share));

/** A repeatable source of numbers between two bounds, so that a picture is the same in every build. */
export function dice(seed) {
  const next = seeded(seed);
  return (low = 0, high = 1) => low + next() * (high - low);
}

export function scatter(seed, count, [left, top, right, bottom], draw) {
  const roll = dice(seed);
  return times(count, (i) => at(roll(left, right), roll(top, bottom), draw(i), round(roll(0.7, 1.2))));
}

export const glow = (x, y, radius, colour = '#ffd970', strength = 0.09) =>
  times(6, (i) => wash(strength, dot(x, y, radius * (1 - i * 0.11), colour)));

/** A picture whose drawing has its origin at the bottom centre, `lift` units above the edge. */
export const standing = (name, width, height, body, lift = 14) => ({
  name,
  width,
  height,
  body: inked(rect(0, 0, width, height, 'none', 0, FLAT), at(width / 2, height - lift, body)),
});
export const centred = (name, width, height, body) => standing(name, width, height, body, height / 2);

/** A whole scene cell, drawn about its centre, with paper grain over it. */
export function backdrop(name, ...parts) {
  const picture = centred(name, 1000, 1700, all(parts));
  return {...picture, body: picture.body + grain(0, 0, 1000, 1700)};
}
