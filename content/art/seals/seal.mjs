// A calligraphed character on a seal, 100 units across about the origin.
import { circle, inked, palette, rect, text } from '../../../tools/art/ink.mjs';

const { paper } = palette;
const brokenRing = { stroke: paper, strokeWidth: 2, strokeDasharray: '58 8' };
const carved = (character, size) => text(0, 0, character, size, paper, { stroke: paper, strokeWidth: 0.8 });

export const roundSeal = (character, colour) =>
  inked(circle(0, 0, 50, colour), circle(0, 0, 42, 'none', brokenRing)) + carved(character, 58);

export const squareSeal = (character, colour) =>
  inked(rect(-47, -47, 94, 94, colour, 14), rect(-39, -39, 78, 78, 'none', 8, brokenRing)) + carved(character, 62);

/** The colours of outer strength, inner strength and agility, wherever they are shown. */
export const statColours = { wai: palette.vermilion, nei: palette.indigo, qing: palette.jade };

/**
 * Returns a function that gives each name one of its characters, never the same one twice.
 * A character in `favoured` goes before the others; one in `shunned` comes only when nothing else is left.
 */
export function characterPicker(favoured, shunned = '') {
  const taken = new Set();
  return (name) => {
    const unshunned = [...name].filter((character) => !taken.has(character) && !shunned.includes(character));
    const free = unshunned.length > 0 ? unshunned : [...name].filter((character) => !taken.has(character));
    const character = free.find((candidate) => favoured.includes(candidate)) ?? free[0];
    if (!character) throw new Error(`every character of ${name} is already on another seal`);
    taken.add(character);
    return character;
  };
}
