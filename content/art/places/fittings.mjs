// What lies between, over and about the places: separators, the lock, signs, coins and garbage.
import {
  CLAY, DARK, FLAT, GOLD, INK, JADE, PAPER, THIN, all, at, centred, dot, each, faint, flip, glow, line, oval, pair, pole, rect,
  shadow, shape, slab, standing, times, wash,
} from './brush.mjs';
import {inkSet, openBook, table} from './furniture.mjs';
import {books} from './masonry.mjs';
import {cloud} from './nature.mjs';

/** The tiled top of the wall between two places, seen from above. */
const separator = all(
  rect(0, -10, 75, 1720, '#56707a', 0),
  times(
    85,
    (i) => line(`M4 ${i * 20}h67`, '#41565e') + each([5, 70], (x) => dot(x, i * 20 + 10, 4.5, '#8a9da2', 'stroke-width="1.5"')),
  ),
  rect(30, -10, 15, 1720, '#3f5259', 0),
  line('M35 0v1700', '#6f878f'),
);

const mist = all(
  rect(0, 0, 1000, 1700, '#2b2630', 0, `${FLAT} opacity=".62"`),
  faint(
    0.16,
    times(14, (i) => at(130 + ((i * 370) % 800), 150 + i * 115, cloud(), 1.6 + (i % 3) * 0.5)),
  ),
);
const padlock = all(
  pair(
    times(
      5,
      (i) =>
        oval(66 + i * 21, -6 - i * i * 1.4, 14, i % 2 ? 4 : 9, 'none', `stroke="${INK}" stroke-width="9"`) +
        oval(66 + i * 21, -6 - i * i * 1.4, 14, i % 2 ? 4 : 9, 'none', 'stroke="#a9adb2" stroke-width="4"'),
    ),
  ),
  pole('M-32-16v-20a32 32 0 0 1 64 0v20', '#b9bcc0', 10),
  shape('M-58-20h116q12 40-14 70q-44 22-88 0q-26-30-14-70z', GOLD),
  line('M-46-8h92q6 28-10 50q-36 16-72 0q-16-22-10-50z', '#a87a26'),
  shape('M-6 34l3-16a9 9 0 1 1 6 0l3 16z', INK),
);

const coin = () =>
  dot(0, 0, 13, GOLD, 'stroke-width="2.5"') +
  rect(-4, -4, 8, 8, '#7a5520', 0, 'stroke-width="1.5"') +
  line('M-9-3q1-5 6-6', '#fbe9a8');
const coins = (spots) => glow(0, -20, 36) + shadow(30) + each(spots, ([x, y]) => at(x, y, coin()));

const paperBall = () =>
  shape('M-13 0l-4-12l8-11l14-1l10 10l-2 13z', PAPER, THIN) + line('M-8-14l8 4l5-8M0-10l-2 8', '#a89a7c', 1.5);
const rind = () =>
  shape('M-26-20q26 12 52-4q-4 26-28 24t-24-20z', JADE, THIN) +
  shape('M-21-18q22 9 42-4q-6 15-22 15t-20-11z', '#e2705c', FLAT) +
  each([-8, 2, 10], (x) => dot(x, -12, 1.3, INK, FLAT));
const brokenJar = () =>
  shape('M-14 0q-14-14-8-32l10 9l7-12l8 14l12-8q8 16-3 29z', CLAY, THIN) +
  shape('M18 3l5-13l11 10z', CLAY, THIN) +
  line('M-4-22l3 9l-5 7', INK, 1.5);
const garbage = (body) =>
  all(wash(0.25, oval(0, -1, 34, 9, '#6b5a38')), body, faint(0.6, line('M-8-38q-5-5 0-10t0-8M8-38q-5-5 0-10', '#6f7d4a', 2.5)));

export const pictures = [
  {name: 'Place_Separator', width: 75, height: 1700, body: separator},
  {name: 'Place_Lock', width: 1000, height: 1700, body: mist},
  centred('Place_Padlock', 350, 160, padlock),
  {
    ...centred(
      'Place_Sign',
      170,
      56,
      all(slab(-24, 162, 48, DARK, 10), slab(-18, 150, 36, 'none', 6, `stroke="${GOLD}" stroke-width="1.5"`)),
    ),
    slice: [20, 20, 20, 20],
  },
  centred(
    'Place_EmptySlot',
    120,
    48,
    faint(0.3, oval(0, 0, 54, 18, '#fff6dc', `stroke="${DARK}" stroke-dasharray="9 9"`)),
  ),
  standing(
    'Money_Pile',
    80,
    76,
    coins([[0, -30], [-15, -12], [15, -12]]),
  ),
  standing(
    'Money_Heap',
    90,
    86,
    coins([[0, -48], [-12, -30], [12, -30], [-24, -11], [24, -11], [0, -10]]),
  ),
  centred('Money_Coin', 32, 32, coin()),
  standing('Garbage1', 80, 72, garbage(at(-14, 0, paperBall()) + at(14, 2, flip(paperBall()), 0.85))),
  standing('Garbage2', 80, 72, garbage(rind())),
  standing('Garbage3', 80, 72, garbage(brokenJar())),
  standing(
    'CopyBook_Table',
    130,
    95,
    all(table(112, 34), at(-6, -38, openBook()), at(36, -40, inkSet(), 0.8), at(-40, -40, books(2), 0.6)),
  ),
  standing('CopyBook_Book', 60, 28, openBook(), 5),
];
