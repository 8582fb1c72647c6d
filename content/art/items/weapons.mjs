// Blades and pole arms. Each is drawn upright and then laid along the cell's diagonal.
import { at, circle, darker, line, palette, path, rect, repeat } from '../../../tools/art/ink.mjs';

const { gold, vermilion, white } = palette;
const edge = { strokeWidth: 2.2 };

const slanted = (...markup) => at(0, 0, markup, 1, 45);
const hilt = (colour) => [rect(-4, 28, 8, 22, colour, 2, edge), line('M-3 35l6 2M-3 41l6 2', darker(colour), 1.5), circle(0, 52, 5, gold, edge)];

export const sword = (blade, grip, half = 7) => slanted(
  path(`M0-58L${half}-46V24H${-half}V-46Z`, blade, edge), line('M0-48V22', darker(blade, 0.3), 1.5), hilt(grip),
  path('M-16 19Q0 26 16 19Q14 31 0 32Q-14 31-16 19Z', gold, edge));

export const sabre = (blade, grip, belly) => slanted(
  path(`M-6 26Q-2-20-14-57Q${belly + 12}-34 7 26Z`, blade, edge), line(`M-4-42Q${belly / 2 + 4}-22 3 20`, white, 1.5), hilt(grip),
  rect(-13, 23, 26, 7, gold, 3, edge));

export const staff = (colour, band, bandsPerEnd) => slanted(
  rect(-5.5, -56, 11, 112, colour, 4, edge),
  repeat(bandsPerEnd, (index) => [-56 + index * 11, 48 - index * 11].map((y) => rect(-7.5, y, 15, 8, band, 2, edge))));

export const halberd = (blade) => slanted(
  rect(-3.5, -30, 7, 88, vermilion, 3, edge), rect(-14, -24, 28, 6, gold, 0, edge), path('M0-60L7-40L0-28L-7-40Z', blade, edge),
  path('M12-38Q36-22 12-4Q20-22 12-38ZM-12-38Q-36-22-12-4Q-20-22-12-38Z', blade, edge));

export const livingStaff = (leaf) => slanted(
  path('M-4 57Q-7 10-3-26Q-18-34-12-48Q0-60 12-48Q16-32 5-24Q2 10 4 57Z', '#c8925a', edge), line('M-3-38q0-9 7-5', palette.darkWood, 2),
  path('M5-20Q14-38 30-32Q24-14 5-20ZM-5-8Q-16-26-29-18Q-22-2-5-8Z', leaf, edge));
