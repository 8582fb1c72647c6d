// Seals for the fixed sets: skill effects, elements, the three strengths, ladder buffs, results and a ranger's state.
import { at, circle, inked, lighter, palette, path, repeat, text } from '../../../tools/art/ink.mjs';
import { roundSeal, squareSeal, statColours } from './seal.mjs';

const { vermilion, gold, jade, indigo, amber, plum, paper } = palette;
const { wai, nei, qing } = statColours;
const luck = '#b98a2a';

const sealPicture = (name, size, seal) => ({ name, width: size, height: size, body: at(size / 2, size / 2, seal, size / 110) });

/** [name, character, colour] of the three strengths. */
const strengths = [['wai', '外', wai], ['nei', '内', nei], ['qing', '轻', qing]];

/** [character, shape, colour] in the order of the effect codes. Gains are round; what takes from the opponent is square. */
export const effectLooks = [
  ['力', roundSeal, wai], ['元', roundSeal, nei], ['疾', roundSeal, qing], ['吉', roundSeal, luck], ['劫', squareSeal, amber],
  ['擒', squareSeal, wai], ['吸', squareSeal, nei], ['掠', squareSeal, qing],
  ['化', roundSeal, plum], ['散', roundSeal, plum], ['沉', roundSeal, plum],
  ['破', squareSeal, wai], ['封', squareSeal, nei], ['困', squareSeal, qing], ['厄', squareSeal, luck],
];
const effects = effectLooks.map(([character, shape, colour]) => shape(character, colour));

/** [character, colour] in the order of the element ids. */
export const elements = [['金', '#c2962e'], ['木', jade], ['土', '#96683e'], ['水', '#3f74a3'], ['火', '#cb4a2e']];

const petals = repeat(12, (index) => at(0, 0, path('M-13-44Q0-66 13-44Z', gold), 1, index * 30));
const victory = (character) => inked(at(0, 0, petals, 0.95), circle(0, 0, 43, vermilion), circle(0, 0, 37, 'none', { stroke: lighter(gold), strokeWidth: 2 })) +
  text(0, 0, character, 52, paper, { stroke: paper, strokeWidth: 1 });
const defeat = (character) => at(0, 0, squareSeal(character, '#6f6a62'), 0.86, -8);

export const pictures = [
  ...effects.map((seal, index) => sealPicture(`Skill_${index + 1}`, 110, seal)),
  ...elements.map(([character, colour], index) => sealPicture(`WuXing_${index + 1}`, 64, roundSeal(character, colour))),
  ...strengths.map(([name, character, colour]) => sealPicture(`img_${name}`, 64, squareSeal(character, colour))),
  // A ladder buff by what it raises; the fourth gives points at the start.
  ...[...strengths, ['score', '先', amber]].map(([name, character, colour]) =>
    sealPicture(`LadderBuff_${name}`, 110, roundSeal(character, colour))),
  sealPicture('img_win', 140, victory('胜')), sealPicture('img_lose', 140, defeat('败')),
  sealPicture('img_working', 72, squareSeal('勤', jade)), sealPicture('img_resting', 72, squareSeal('歇', indigo)),
];
