// The last talk's picture: the mid-autumn supper in the courtyard, with the plaque back over an open gate.
// Its middle 750 x 1334 is always seen; the talk's sheet covers the lowest 400.
import { at, circle, ellipse, flat, grain, inked, line, mirrored, palette, path, rect, repeat, soft } from '../../../tools/art/ink.mjs';
import { gourd, grandfatherHead, hen, person, stewardHead, youngMaster } from './cast.mjs';
import { farPine, gate, lantern, mountains, paving, pine, plaque, strew, wall, wash } from './scenery.mjs';

const { gold, paper, vermilion, wood, darkWood, white } = palette;
const [width, height] = [1000, 1700];

const moon = [soft(circle(0, 0, 120, '#fff1c2', { ...flat, opacity: 0.5 })), circle(0, 0, 86, '#fbeec4', flat),
  ellipse(-24, -18, 22, 14, '#efdcaa', { ...flat, opacity: 0.6 }), ellipse(30, 24, 16, 10, '#efdcaa', { ...flat, opacity: 0.5 })];

const stars = repeat(14, (index) =>
  circle(60 + ((index * 137) % 880), 80 + ((index * 71) % 360), index % 3 ? 2 : 3, white, { ...flat, opacity: 0.8 }));

/** A round table with its bowls, seen from a little above; the origin is at its middle. */
const table = [
  ellipse(0, 34, 92, 18, palette.ink, { ...flat, opacity: 0.2 }), rect(-8, 0, 16, 34, darkWood, 2),
  ellipse(0, 0, 96, 30, wood), ellipse(0, -4, 88, 24, '#b07a45', flat),
  [[-50, -6], [-18, -12], [18, -12], [50, -6], [0, 2]].map(([x, y], index) =>
    [ellipse(x, y, 14, 6, index === 4 ? vermilion : white, { strokeWidth: 2 }),
      ellipse(x, y - 3, 9, 4, index === 4 ? '#e9a04e' : '#f1d9a2', flat)]),
  circle(-70, -10, 7, gold, { strokeWidth: 2 }), circle(72, -8, 7, gold, { strokeWidth: 2 }),
];

/** A string of lanterns across the courtyard. */
const garland = [line('M0 0Q500 90 1000 0', darkWood, 3),
  [120, 300, 500, 700, 880].map((x) => at(x, 0.36 * x * (1 - x / 1000) * 0.25, lantern, 0.7))];

const grandfather = person({
  robe: '#8e8a80', head: grandfatherHead, arms: [[-26, -58, -34, -76], [26, -58, 30, -44]],
  held: at(-36, -70, gourd, 0.9, -20),
});
const steward = mirrored(person({ robe: '#8a6544', head: stewardHead, arms: [[-28, -54, -22, -40], [30, -54, 36, -40]] }));

const body = [
  wash(0, 0, width, 1000, '#24324a', '#6e6a7e'), stars, at(760, 250, moon),
  mountains(880, '#3d4b5e', '#6e6a7e', [[80, 300, 220], [420, 220, 240], [930, 320, 200]]),
  strew(farPine('#384a4a'), 36, [0, 860, width, 40], 5, 1.2),
  inked(at(120, 980, pine, 1.5), at(880, 980, mirrored(pine), 1.4)),
  paving(0, 1020, width, 680),
  inked(at(500, 1030, [wall(-440, 440), gate({ open: true }), at(0, -196, plaque)], 1.1)),
  rect(0, 820, width, 880, '#2a3048', 0, { ...flat, opacity: 0.35 }),
  at(0, 760, garland),
  path('M380 1040H620L780 1700H220Z', '#ffe9a8', { ...flat, opacity: 0.18 }),
  soft([[250, 1210], [750, 1230], [500, 1330]].map(([x, y]) => ellipse(x, y, 190, 90, '#ffcf6a', { ...flat, opacity: 0.3 }))),
  inked(at(250, 1210, table, 1.2), at(750, 1230, table, 1.2), at(500, 1330, table, 1.3)),
  at(330, 1160, grandfather, 1.05), at(500, 1200, youngMaster('glad', { arms: [[-26, -48, -2, -56], [26, -48, 6, -56]] }), 1.1),
  at(680, 1170, steward, 1.0), at(610, 1330, hen, 0.6),
  grain(0, 0, width, height),
];

export const pictures = [{ name: 'Scene_End', width, height, body }];
