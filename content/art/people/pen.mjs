// The strokes that people are drawn with. Outlines inherit their width, so that a portrait can
// draw the same piece larger with a finer line.
import { palette } from '../../../tools/art/ink.mjs';

export { darker, lighter } from '../../../tools/art/ink.mjs';

/** The shared palette, with dyes for cloth and shades of hair and skin. */
export const tone = {
  ...palette, red: palette.vermilion, slate: palette.roof, black: palette.hair, fair: palette.skin,
  charcoal: '#4a4548', grey: '#b9b4ab', snow: '#f1eee6', chestnut: '#6b4129', rose: '#d9776a', pink: '#eeb0b0',
  wine: '#7c2f3a', ochre: '#c58f3a', orange: '#d97c36', moss: '#7d8c4a', teal: '#3f8585', sky: '#8fb8cc',
  mint: '#a5cbb0', night: '#333d57', hemp: '#c9b48a', iron: '#737b80', pale: '#fbe8d6', tan: '#e6b686', brown: '#c9925f',
};

/** An outlined shape. */
export const shape = (d, fill) => `<path d="${d}" fill="${fill}"/>`;
export const oval = (x, y, rx, ry, fill) => `<ellipse cx="${x}" cy="${y}" rx="${rx}" ry="${ry}" fill="${fill}"/>`;
export const ball = (x, y, r, fill) => oval(x, y, r, r, fill);
export const block = (x, y, width, height, fill, round = 2) =>
  `<rect x="${x}" y="${y}" width="${width}" height="${height}" rx="${round}" fill="${fill}"/>`;

/** Colour without an outline. */
export const wash = (markup, opacity = 1) => `<g stroke="none" opacity="${opacity}">${markup}</g>`;
/** Small things take a thinner outline. */
export const small = (markup) => `<g stroke-width="1.4">${markup}</g>`;
export const line = (d, width = 1.4, colour = tone.ink) =>
  `<path d="${d}" fill="none" stroke="${colour}" stroke-width="${width}"/>`;
/** A thick outlined line: a staff, a strap, a ribbon. */
export const cord = (d, width, colour) => line(d, width + 3.2) + line(d, width, colour);

export const moved = (transform, markup) => `<g transform="${transform}">${markup}</g>`;
export const mirrored = (markup, axis = 0) => markup + moved(`translate(${2 * axis}) scale(-1 1)`, markup);
export const each = (items, draw) => items.map(draw).join('');
export const blossom = (x, y, r, colour) => small(
  each([0, 72, 144, 216, 288], (turn) => moved(`translate(${x} ${y}) rotate(${turn})`, ball(0, -r * 0.6, r * 0.48, colour))) +
  ball(x, y, r * 0.3, tone.gold));

/** Detail that only portraits show; `coarse` takes it out again for the small figures. */
export const fine = (markup) => `<!--fine-->${markup}<!--end-->`;
export const coarse = (markup) => markup.replace(/<!--fine-->.*?<!--end-->/gs, '');

export const outlined = (markup, width) =>
  `<g stroke="${tone.ink}" stroke-width="${width}" stroke-linejoin="round" stroke-linecap="round">${markup}</g>`;

/** Looks a wardrobe entry up, so that a misspelt name fails the build instead of undressing someone. */
export function pick(shelf, name) {
  if (!(name in shelf)) throw new Error(`the wardrobe has no "${name}" among: ${Object.keys(shelf).join(', ')}`);
  return shelf[name];
}
