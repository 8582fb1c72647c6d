// Small pictures that screens swap by name: chests, dice, letters, soil, arrows, pips and a guest's boons.
import {
  at, circle, darker, ellipse, flat, glyph, inked, line, palette, path, rect, shadow, soft, text,
} from '../../../tools/art/ink.mjs';
import { yuanbao } from '../ui/money.mjs';

const { ink, paper, white, vermilion, gold, brightGold, jade, indigo, amber, darkWood, stone } = palette;
const thin = { strokeWidth: 2 };

/** A square picture whose body is drawn about its middle. */
const token = (name, size, body) => ({ name, width: size, height: size, body: at(size / 2, size / 2, body) });

const chestBox = [
  rect(-42, 0, 84, 38, vermilion, 4), rect(-32, 0, 9, 38, gold, 0, thin), rect(23, 0, 9, 38, gold, 0, thin),
];
const clasp = [circle(0, 5, 10, gold, thin), line('M0 2v7', ink, 3)];
const shutChest = [
  shadow(0, 39, 48, 8), chestBox, path('M-44 2V-10q0-22 22-22H22q22 0 22 22V2Z', '#c9543c'),
  path('M-32 2V-30l9-2V2ZM32 2V-30l-9-2V2Z', gold, thin), clasp,
];
const raisedLid = [shadow(0, 39, 48, 8), path('M-40 0L-46-34q0-8 10-8H36q10 0 10 8L40 0Z', vermilion), path('M-33-4L-37-33H37L33-4Z', darkWood, thin)];
const openChest = [raisedLid, path('M-42 0l6-10H36l6 10Z', '#2f2622'), chestBox, clasp];

const glow = soft(circle(0, 0, 44, '#ffd86a', { ...flat, opacity: 0.7 }));
const ingots = (scale, ...places) => places.map(([x, y]) => at(x, y, yuanbao, scale));

// The premium shop's tiers 2 to 6.
const hoards = [
  [shadow(0, 36, 46, 8), ingots(0.95, [-18, 2], [16, 18])],
  [shadow(0, 38, 52, 8), ingots(0.85, [0, -6], [-26, 20], [26, 20])],
  [shadow(0, 44, 52, 8), ingots(0.62, [0, -26], [-18, -6], [18, -6], [-35, 14], [35, 14], [0, 14]), path('M-56 26H56L46 42H-46Z', vermilion)],
  [glow, shadow(0, 48, 44, 8), ingots(0.66, [0, -36], [-20, -22], [20, -22]), path('M-30-10Q-62 46-24 48H24Q62 46 30-10Z', vermilion),
    rect(-36, -15, 72, 11, gold, 5), circle(0, 22, 17, gold, thin), text(0, 22, '福', 23, darkWood)],
  [glow, at(0, 4, [raisedLid, ingots(0.6, [0, -30], [-15, -18], [15, -18], [-25, -6], [25, -6], [0, -6]), chestBox, clasp], 1.1),
    ingots(0.55, [-43, 43], [43, 43])],
];

const pips = [
  [[0, 0]], [[-1, -1], [1, 1]], [[-1, -1], [0, 0], [1, 1]], [[-1, -1], [1, -1], [-1, 1], [1, 1]],
  [[-1, -1], [1, -1], [0, 0], [-1, 1], [1, 1]], [[-1, -1], [1, -1], [-1, 0], [1, 0], [-1, 1], [1, 1]],
];
const die = (face) => inked(rect(-48, -44, 96, 96, '#d9c9a4', 18), rect(-48, -50, 96, 94, white, 18), at(0, -3, face));
// The one and the four are red, as on every Chinese die.
const dieFace = (spots) => spots.map(([x, y]) =>
  circle(x * 22, y * 24, spots.length === 1 ? 17 : 9, [1, 4].includes(spots.length) ? vermilion : ink, flat));

const envelope = (sheet, band, mark) => inked(
  rect(-36, -52, 72, 104, sheet, 4), rect(-16, -40, 32, 76, 'none', 2, { stroke: band, strokeWidth: 3 }), mark);

const clods = (colour) => [[-26, -24, 7], [20, -30, 5], [28, 14, 8], [-18, 22, 5], [0, -2, 4]]
  .map(([x, y, size]) => ellipse(x, y, size, size * 0.7, colour, { stroke: darker(colour), strokeWidth: 1.5 }));
const soil = (colour, ...marks) => inked(rect(-52, -48, 104, 100, darker(colour), 12), rect(-52, -52, 104, 96, colour, 12), marks);

const arrow = (colour) => path('M0-20L18 2H8V20H-8V2H-18Z', colour);
const star = (colour) => path('M0-20L6.5-7L20-5L10 5L12.5 19L0 12L-12.5 19L-10 5L-20-5L-6.5-7Z', colour, { strokeWidth: 2.5 });
const boon = (icon, colour) => [circle(0, 0, 25, colour), glyph(icon, 0, 0, 34, paper)];

export const pictures = [
  token('Img_Treasure', 104, inked(shutChest)), token('Img_TreasureOpen', 104, inked(openChest)),
  ...hoards.map((hoard, index) => token(`Ingot_${index + 2}`, 128, hoard)),
  token('TouZi0', 112, die(text(0, 0, '?', 68, stone))),
  ...pips.map((spots, index) => token(`TouZi${index + 1}`, 112, die(dieFace(spots)))),
  token('Img_Letter0', 116, envelope('#c4bcaa', '#8d8577', text(0, -2, '?', 40, '#777063'))),
  token('Img_Letter1', 116, envelope(white, vermilion, [text(0, -18, '信', 25), line('M0 2V26', ink, 2.5, { strokeDasharray: '6 6' }), circle(24, 38, 8, vermilion, thin)])),
  token('img_soil', 112, soil('#a97c4e', clods('#c39a68'))),
  token('img_soilfound', 112, soil('#c9a05a', line('M-6-50l8 22l-14 16l16 14l-6 18l12 22M-12-12l-26 4M4 2l30-8', darkWood, 3),
    [[-28, 20], [26, -28]].map(([x, y]) => at(x, y, path('M0-13Q2-2 13 0Q2 2 0 13Q-2 2-13 0Q-2-2 0-13Z', '#fff0b0', { strokeWidth: 1.5 }))))),
  token('arrow_up', 48, arrow('#5fae7c')), token('arrow_down', 48, at(0, 0, arrow('#d2543a'), 1, 180)),
  token('Img_Star1', 48, star(brightGold)), token('Img_Star2', 48, star('#f0553f')),
  token('circle_grid', 24, circle(0, 0, 9, '#b3a88f', thin)), token('circle_yellow', 24, circle(0, 0, 9, brightGold, thin)),
  token('NormalGuestBuff_1', 56, boon('cycle', amber)), token('NormalGuestBuff_2', 56, boon('kimono', jade)),
  token('NormalGuestBuff_3', 56, boon('wingfoot', indigo)),
];
