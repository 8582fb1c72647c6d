// The marks of money and standing. Each is drawn about the origin, some 60 units across.
import { at, circle, ellipse, glyph, lighter, line, palette, path, rect, text } from '../../../tools/art/ink.mjs';

const { gold, brightGold, bronze, vermilion, indigo, paper } = palette;

export const copper = [
  circle(0, 0, 27, gold), circle(0, 0, 21, 'none', { stroke: bronze, strokeWidth: 2 }),
  rect(-8, -8, 16, 16, '#8a6a2c', 1, { strokeWidth: 2.5 }), line('M-17-8q3-7 10-9', lighter(gold, 0.7), 2.5),
];

export const yuanbao = [
  ellipse(0, -4, 22, 8, bronze), ellipse(0, -6, 14, 14, brightGold),
  path('M-29-12Q-14 3 0 3T29-12Q28 21 0 21T-29-12Z', gold),
  line('M-19 4q4 8 12 10M-7-11q2-4 6-4', lighter(gold, 0.75), 2.5),
];

export const reputation = [
  circle(0, 0, 27, indigo), circle(0, 0, 22, 'none', { stroke: gold, strokeWidth: 2 }), text(0, 0, '望', 32, paper),
];

const power = [circle(0, 0, 27, vermilion), glyph('crossed-swords', 0, 0, 38, paper)];

export const pictures = Object.entries({ copper, yuanbao, reputation, power }).map(([name, mark]) => ({
  name: `icon_${name}`, width: 64, height: 64, body: at(32, 32, mark),
}));
