// Kungfu_<id>: a thread-bound book for every manual, its cover coloured by its stars.
import { darker, glyph, inked, lighter, line, palette, rect, shadow, text } from '../../../tools/art/ink.mjs';
import { rowsOf } from '../../../tools/art/tables.mjs';

const { paper, white, gold } = palette;
const covers = ['#94784e', palette.jade, palette.indigo, palette.plum, palette.vermilion];

/** The emblem on each cover, in the order of the ids. A manual beyond the list is known by its title alone. */
const emblems = [
  'horse-head', 'fist', 'axe-in-log', 'bo', 'foot-trip', 'bamboo', 'stone-wheel', 'raining', 'peaks', 'three-leaves',
  'sake-bottle', 'heron', 'saber-slash', 'curling-vines', 'spear-feather', 'snowflake-2', 'big-wave', 'high-kick', 'pine-tree', 'whirlwind',
];

function book({ ID, Name, Star }) {
  const cover = covers[Star - 1];
  const emblem = emblems[ID - 1];
  const step = Math.min(25, 104 / Name.length);
  return [
    shadow(66, 140, 54, 7),
    inked(
      rect(16, 12, 106, 128, paper, 4), rect(9, 6, 107, 128, cover, 4),
      line('M22 8V132M10 24H22M10 54H22M10 86H22M10 116H22', lighter(cover, 0.6), 2),
      rect(82, 13, 28, step * Name.length + 8, white, 2, { stroke: darker(cover), strokeWidth: 2 })),
    [...Name].map((character, index) => text(96, 17 + step * (index + 0.5), character, step - 2)),
    emblem && glyph(emblem, 52, 92, 52, Star >= 4 ? lighter(gold) : paper),
  ];
}

export const pictures = rowsOf('PropertyKungfu').map((row) => ({ name: `Kungfu_${row.ID}`, width: 130, height: 150, body: book(row) }));
