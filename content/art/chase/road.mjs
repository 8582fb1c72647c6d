// The chase's landscape. The two ends of every long picture match, so that it can follow itself.
import { at, circle, flat, group, inked, line, palette, path, polygon, rect, repeat, seeded } from '../../../tools/art/ink.mjs';
import { banner, fence, house, well } from '../places/masonry.mjs';
import { bamboo, birds, bush, cloud, fir, flower, pebble, pine, rock, tree, tuft } from '../places/nature.mjs';

const LONG = 2920;
const GRASS = '#bcc78e';

function range(seed, height, foot, tallest, peaks, fill) {
  const next = seeded(seed);
  const step = LONG / peaks;
  const humps = repeat(peaks, (i) => {
    const top = foot - tallest * (0.55 + 0.45 * next());
    const x = i * step;
    return `C${x + step * 0.25} ${foot} ${x + step * 0.3} ${top} ${x + step / 2} ${top}S${x + step * 0.75} ${foot} ${x + step} ${foot}`;
  });
  return path(`M0 ${height}V${foot}${humps}h2V${height}Z`, fill, flat);
}

function strew(seed, count, top, bottom, draw) {
  const next = seeded(seed);
  return repeat(count, (i) => at(30 + (690 * (i + next())) / count, top + (bottom - top) * next(), draw(i), 1.4));
}

const wayside = [
  [150, pine()], [330, bush()], [520, house(200, 100)], [700, banner('酒')], [900, tree('#eaa9b0')], [1090, bamboo()],
  [1190, bamboo()], [1390, fir()], [1490, fir()], [1680, well()], [1900, house(220, 110)], [2110, fence(140)],
  [2330, tree('#8fb36a')], [2540, pine()], [2760, bush()],
];

const burst = (outer, inner) =>
  Array.from({ length: 20 }, (_, i) => {
    const radius = i % 2 ? inner : outer * (i % 4 ? 0.8 : 1);
    return [100 + radius * Math.cos((i * Math.PI) / 10), 100 + radius * Math.sin((i * Math.PI) / 10)];
  });

export const pictures = [
  {
    name: 'Chase_Mountains', width: LONG + 2, height: 520,
    body: [
      repeat(7, (i) => at(200 + i * 410, 70 + (i % 3) * 45, cloud())),
      range(3, 520, 380, 270, 7, '#bccdbb'),
      range(8, 520, 450, 200, 9, '#9db8a5'),
      repeat(4, (i) => at(420 + i * 690, 150, birds())),
    ],
  },
  {
    name: 'Chase_Wayside', width: LONG + 2, height: 360,
    body: [range(5, 360, 320, 70, 6, '#a9bd85'), wayside.map(([x, thing]) => at(x, 328, inked(thing)))],
  },
  {
    name: 'Chase_Road', width: 752, height: 1000,
    body: [
      rect(0, 10, 752, 990, GRASS, 0, flat),
      path('M0 170Q188 150 375 170T752 170V470Q563 490 375 470T0 470Z', '#e2d2aa', flat),
      line('M0 170Q188 150 375 170T752 170M0 470Q188 450 375 470T752 470', '#b9a878', 4),
      line('M40 260h170M330 250h120M520 345h190M130 400h150M380 420h90', '#cdbb8e', 5),
      strew(2, 7, 200, 440, pebble),
      strew(4, 12, 520, 980, () => tuft()),
      strew(6, 8, 520, 620, (i) => flower(i % 2 ? palette.white : palette.blush)),
      strew(9, 6, 50, 140, () => tuft()),
    ],
  },
  { name: 'Chase_Grass', width: 130, height: 100, body: [at(65, 84, inked(bush()))] },
  { name: 'Chase_Stone', width: 130, height: 100, body: [at(65, 80, inked(rock()))] },
  {
    name: 'Chase_Sun', width: 160, height: 160,
    body: [group(circle(80, 80, 78, palette.brightGold, flat), { opacity: 0.3 }), circle(80, 80, 54, '#e58b5c', flat)],
  },
  {
    name: 'Chase_Hit', width: 200, height: 200,
    body: [inked(polygon(burst(94, 46), palette.brightGold)), polygon(burst(56, 28), palette.white, flat)],
  },
];
