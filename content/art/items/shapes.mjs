// The ways in which an item is drawn, each about the origin and some 88 units across.
import {
  at, circle, darker, ellipse, flat, glyph, lighter, line, mirrored, palette, path, rect, rod, text,
} from '../../../tools/art/ink.mjs';

const { paper, vermilion, gold, white, ink } = palette;
const thin = { strokeWidth: 2 };

/** A glyph lit from above. Its ink outline lets it read on paper as well as in a dark cell. */
export const icon = (name, colour, size = 80) => [
  `<linearGradient id="lit" x2="0" y2="1"><stop stop-color="${lighter(colour, 0.55)}"/><stop offset="1" stop-color="${colour}"/></linearGradient>`,
  glyph(name, 0, 0, size, 'url(#lit)', 2),
];

/** Adds a small character at the top left, clear of a cell's count. */
export const tagged = (drawing, character, colour = vermilion) =>
  [at(5, 5, drawing, 0.9), circle(-27, -27, 18, colour, thin), text(-27, -27, character, 25, white)];

/** A wooden tally on a cord. */
export const tally = (character, colour) => at(0, 0, [
  line('M0-34q-10-12 0-11q10-1 0 11', gold, 3), path('M-26-22L0-37L26-22V40H-26Z', colour),
  path('M-20-18L0-30L20-18V34H-20Z', 'none', { stroke: lighter(gold), strokeWidth: 1.5 }), text(0, 6, character, 35, white),
], 1, 8);

export const shard = (character, colour) => [
  path('M-6-42L30-26L39 12L12 42L-30 30L-38-12Z', lighter(colour, 0.45)), path('M39 12L12 42L-30 30L0 0Z', darker(colour, 0.15), flat),
  path('M-4-30L22-19L28 9L9 30L-22 21L-27-9Z', colour, flat), path('M-6-42L30-26L39 12L12 42L-30 30L-38-12Z', 'none'),
  text(0, 0, character, 38, white),
];

export function robe(colour, trim, motif) {
  const sleeve = [path('M-14-36L-30-28L-45 10L-24 16L-16-6Z', colour), path('M-45 10L-24 16l2-7L-42 3Z', trim, thin)];
  return [
    sleeve, mirrored(sleeve), path('M-15-37H15L18-6L28 41Q0 46-28 41L-18-6Z', colour), path('M-9-37H9L0-24Z', darker(colour, 0.5), flat),
    line('M-11-36L1-21M11-36L-8-11', trim, 5), rect(-19, -10, 38, 8, trim, 2, thin), glyph(motif, 0, 20, 33, trim),
  ];
}

const pair = (one) => [at(9, -9, one, 0.88), at(-3, 7, one, 0.95)];

export const shoes = (colour, trim, motif) => pair([
  path('M-38-14Q-24-4-8-14Q14-4 28-4Q34-6 34-14Q48 0 36 20H-36Q-42 2-38-14Z', colour), line('M-35-9Q-24 0-8-9', trim, 3),
  rect(-39, 18, 77, 9, paper, 4, { strokeWidth: 2.5 }), glyph(motif, 4, 5, 22, trim),
]);

export const boots = (colour, trim, motif) => pair([
  path('M-32-30H4L2 4Q14 12 28 10Q34 8 35 2Q44 16 34 30H-30Q-34 16-29 6Z', colour), rect(-35, -36, 42, 10, trim, 3, { strokeWidth: 2.5 }),
  rect(-33, 28, 69, 8, paper, 4, { strokeWidth: 2.5 }), glyph(motif, -13, -4, 26, trim),
]);

export const wineJar = [
  path('M-15-26Q-40-14-35 12Q-32 34-18 42H18Q32 34 35 12Q40-14 15-26Z', '#b9773f'), line('M-26-6q-4 10-1 20', '#e8bb85', 3),
  path('M-15-28Q-22-44 0-43Q22-44 15-28L24-18Q0-24-24-18Z', '#d2543a'), line('M-15-28H15', gold, 3),
  path('M0-12L22 11L0 34L-22 11Z', paper, thin), text(0, 11, '酒', 23),
];

export const candiedHaws = at(0, 0, [
  rod('M0-48V50', palette.straw, 2),
  [20, 1, -18, -36].map((y) => circle(0, y, 12, '#e0452f') + ellipse(-4, y - 4, 3, 2, white, flat)),
], 1, 35);

export const tassel = [
  line('M0-28q-14-16 0-16t0 16', gold, 3), path('M-7 8H7L18 43Q0 47-18 43Z', '#e0543c'), line('M-4 16L-9 42M0 16V43M4 16L9 42', '#8f2c1e', 1.5),
  path('M0-32L18-14L0 4L-18-14Z', '#e0543c'), line('M-6-26L12-8M-12-20L6-2M6-26L-12-8M12-20L-6-2', '#8f2c1e', 1.5), rect(-9, 3, 18, 9, gold, 3, thin),
];

export const zither = at(0, 0, [
  path('M-50-11Q0-18 44-16Q52 0 44 16Q0 18-50 11Z', '#b5693a'), rect(32, -15, 6, 30, gold, 2, thin), rect(-44, -11, 5, 22, ink, 2, flat),
  line('M-42-7L34-10M-42-2L34-3M-42 2L34 3M-42 7L34 10', paper, 1.3),
], 0.98, -38);

export const goBoard = [
  rect(-38, -38, 76, 76, '#e0b878', 5), line('M-27-27H27V27H-27ZM-9-27V27M9-27V27M-27-9H27M-27 9H27', palette.wood, 1.5),
  [[-9, -9, ink], [9, -9, white], [9, 9, ink], [-27, 9, white], [-9, 27, white], [27, -27, ink]]
    .map(([x, y, colour]) => circle(x, y, 7.5, colour, { strokeWidth: 1.5 })),
];

export const cakes = [
  ellipse(0, 24, 43, 13, '#a8d4c4'),
  [[-17, 12], [17, 12], [0, -15]].map(([x, y]) => at(x, y, [
    rect(-16, -13, 32, 26, '#fbf0cc', 5, { strokeWidth: 2.5 }), line('M-12 4H12', gold, 4),
    [-7, 0, 7].map((dot) => circle(dot, dot ? -6 : -4, 1.8, '#e08a2c', flat)),
  ])),
];
