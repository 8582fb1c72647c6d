// Property_<id>: a picture for every row of the item table.
import { at, palette } from '../../../tools/art/ink.mjs';
import { rowsOf } from '../../../tools/art/tables.mjs';
import { elements } from '../seals/marks.mjs';
import { characterPicker, squareSeal } from '../seals/seal.mjs';
import { copper, reputation, yuanbao } from '../ui/money.mjs';
import {
  boots, cakes, candiedHaws, goBoard, icon, robe, shard, shoes, tagged, tally, tassel, wineJar, zither,
} from './shapes.mjs';
import { halberd, livingStaff, sabre, staff, sword } from './weapons.mjs';

const { paper, vermilion, indigo, plum, ink } = palette;
// Brighter than the palette, because items lie in dark cells.
const [gold, bronze, steel, iron, timber] = ['#f0c04e', '#d59a52', '#bccdd6', '#8f979e', '#c8925a'];
const [red, orange, green, teal, blue, violet, pink] = ['#e8664c', '#ee9440', '#7fbf7a', '#6cc0ae', '#6fa8dc', '#b48ae0', '#f09aa8'];
const night = '#55506a';

/** Gives consecutive ids to a list of drawings. */
const from = (firstId, list) => Object.fromEntries(list.map((drawing, index) => [firstId + index, drawing]));

const drawings = {
  ...from(1, [
    at(0, 0, copper, 1.4), at(0, 0, yuanbao, 1.45), tagged(icon('sun', gold), '日'), tagged(icon('calendar', blue), '周', indigo),
    icon('punch-blast', orange), icon('bubbling-bowl', violet), tally('捕', vermilion), tally('心', '#c9707e'),
    tally('擂', indigo), tally('新', palette.jade), icon('scroll-quill', paper),
    ...elements.map(([character, colour]) => shard(character, colour)),
    icon('flying-flag', red), icon('meditation', green), at(0, 0, reputation, 1.4), icon('mining', steel),
  ]),
  // Ores and fuel.
  ...from(1001, [
    icon('powder', '#d9c08a'), icon('rock', '#8a8580'), icon('stone-pile', steel), icon('metal-bar', '#7fb596'),
    icon('gold-bar', '#dfe5e8'), icon('crystal-growth', '#8fd0ee'), icon('wire-coil', '#cfd6ee'), icon('gold-nuggets', gold),
    icon('crystal-cluster', '#f2d98a'), icon('stone-block', blue), icon('anvil-impact', violet), icon('fire-gem', red),
    icon('ore', teal), icon('stone-sphere', '#8c82ad'), icon('burning-meteor', orange), icon('wood-pile', '#b0a296'),
  ]),
  // Weapons, garments and footwear, each in the order of the suits.
  ...from(1101, [
    sword(teal, indigo, 4.5), staff('#e2cb9a', iron, 1), icon('sai', orange), sabre(steel, palette.jade, 16), sword('#ffe08a', vermilion, 8),
    icon('mailed-fist', bronze), sword('#f4f8f4', paper, 6), sword(blue, indigo, 10), sabre(violet, night, 4),
    staff('#b5533c', gold, 4), halberd(steel), icon('handheld-fan', blue), livingStaff(green), zither, icon('flying-shuriken', gold),
  ]),
  ...from(1116, [
    robe(teal, paper, 'bowen-knot'), robe('#d9953f', paper, 'prayer-beads'), robe('#cf4f38', gold, 'two-coins'),
    robe('#4f8a6d', paper, 'pine-tree'), robe('#cfe6d2', '#4f8a6d', 'lotus'), icon('scale-mail', bronze),
    robe('#f2f0e6', '#d9a632', 'sun'), icon('lamellar', red), robe(night, '#b8b0d8', 'bat'), robe('#b08a5a', paper, 'yin-yang'),
    icon('chest-armor', steel), robe('#3f5f9f', '#f2ecc8', 'stars-stack'), robe('#8faa55', paper, 'herbs-bundle'),
    robe('#8cc4e4', '#3f5f7f', 'big-wave'), robe('#c9b4e8', '#fff6d0', 'moon'),
  ]),
  ...from(1131, [
    shoes(teal, paper, 'bowen-knot'), shoes('#d9953f', paper, 'prayer-beads'), shoes('#cf4f38', gold, 'two-coins'),
    boots('#4f8a6d', paper, 'pine-tree'), shoes('#cfe6d2', '#4f8a6d', 'lotus'), boots(orange, ink, 'tiger-head'),
    shoes(blue, paper, 'fluffy-cloud'), boots('#3f74a3', paper, 'big-wave'), shoes('#f2f0e6', night, 'feather'),
    shoes('#b08a5a', paper, 'yin-yang'), boots('#7d9a45', paper, 'three-leaves'), boots(plum, paper, 'vortex'),
    shoes(pink, paper, 'lotus-flower'), shoes(iron, paper, 'peaks'), boots(gold, vermilion, 'feathered-wing'),
  ]),
  // Goods.
  ...from(1501, [
    icon('basket', timber), icon('powder-bag', '#cfe2e4'), icon('rolled-cloth', blue), icon('brick-pile', '#9aa562'),
    icon('herbs-bundle', green), icon('porcelain-vase', teal), icon('animal-hide', bronze), icon('spinning-ribbons', pink),
    icon('chest', timber), icon('locked-chest', steel),
  ]),
  // Ingredients and wine. The six grades of each share the picture of the first.
  3001: icon('wheat', red), 3007: icon('corn', gold), 3013: icon('daisy', '#f4d35e'), 3019: icon('water-drop', blue), 3025: wineJar,
  // Gifts.
  ...from(5001, [
    icon('handheld-fan', pink), goBoard, icon('crystal-ball', '#a8e8d8'), icon('asteroid', iron),
    icon('round-potion', gold), icon('gladius', timber), icon('swap-bag', pink), icon('flute', '#e0f0e0'),
    icon('teapot-leaves', green), icon('sake-bottle', red), cakes, candiedHaws,
    icon('gem-pendant', teal), icon('secret-book', blue), icon('newspaper', paper), icon('chicken-leg', orange),
    icon('umbrella', red), icon('butterfly', violet), tassel, icon('jeweled-chalice', teal),
    icon('wrapped-sweet', bronze), icon('fire-bowl', gold),
  ]),
};

/** A part of a toy beast shows the beast, tagged with the last character of the part's name. */
const beasts = {
  木鸢: icon('paper-crane', timber), 竹马: icon('horse-head', '#a9c46a'), 石狮: icon('lion', '#bdb8a6'), 铁牛: icon('bison', iron),
  铜雀: icon('sparrow', bronze), 瓷虎: icon('tiger-head', '#bcd8ee'), 漆鹿: icon('deer', red), 银鲤: icon('circling-fish', '#dfe5e8'),
  玉蟾: icon('frog', teal), 金龟: icon('turtle', gold),
};

const cardColours = { grey: '#85795f', green: '#4f8a6d', blue: '#3f74a3', purple: plum, orange: '#cf6430', gold: '#c2962e' };
const cardCharacter = characterPicker('卷六白狼川荒月魂形拳翔猿雀御雪江心锦捧兽变莲邪蛇雨我虚怒化逐');

const isInsightCard = (id) => id >= 4000 && id <= 4999;
const isHigherGrade = (id) => id >= 3001 && id <= 3030 && (id - 3001) % 6 > 0;

function draw({ ID, Name, Color }) {
  if (drawings[ID]) return drawings[ID];
  if (isInsightCard(ID)) return at(0, 0, squareSeal(cardCharacter(Name), cardColours[Color] ?? vermilion), 0.82);
  const beast = beasts[Name.slice(0, -1)];
  if (beast) return tagged(beast, Name.at(-1));
  throw new Error(`item ${ID} (${Name}) has no drawing`);
}

export const pictures = rowsOf('PropertyProperty').filter(({ ID }) => !isHigherGrade(ID)).map((row) =>
  ({ name: `Property_${row.ID}`, width: 96, height: 96, body: at(48, 48, draw(row)) }));
