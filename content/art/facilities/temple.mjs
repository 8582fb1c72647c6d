// The temple's facilities: four wine vats, three plots, the spring and the founder's shrine.
import {
  CLAY, FLAT, GOLD, INK, LEAF, PAPER, PINE, RED, STONE, STRAW, THIN, WATER, all, at, centred, column, dot, each, line, oval,
  pair, pole, rect, shape, slab, standing, times, tone, turn, word,
} from '../places/brush.mjs';
import {candle} from '../places/furniture.mjs';
import {barrel, fence, lantern, roof, steam} from '../places/masonry.mjs';
import {bamboo, lotus, pebble, rock, tuft} from '../places/nature.mjs';
import {crest, family, graded, grades, jadeDisc, mounted, tassel} from './grades.mjs';

const PLOT_WIDTH = 250,
  PLOT_HEIGHT = 190;

const vat = (season, label) => (grade) => {
  const {level, body, trim} = grade,
    glaze = level === 1 ? CLAY : body,
    half = 38 + level * 2;
  return mounted(
    grade,
    116,
    level > 2 && pair(pole(`M${half - 6} -68q20 4 8 24`, trim, 4)),
    shape(`M-26 0C${-half - 10} -24 ${-half - 12} -70 -28-82h56C${half + 12} -70 ${half + 10} -24 26 0z`, glaze),
    line(`M${10 - half} -60q-5 14 0 28`, tone(glaze, 0.45), 4),
    level > 1 && line('M-30-10q30 8 60 0M-36-72q36 8 72 0', trim, 4),
    level === 1
      ? slab(-90, 70, 10, PINE, 4) + slab(-97, 20, 7, PINE, 3, THIN)
      : shape(
          'M-38-78l8-12q4-16 30-16t30 16l8 12l-16-3l-10 6l-12-5l-12 5l-10-6z',
          level === 2 ? STRAW : level === 4 ? trim : grade.cloth,
        ) + line('M-29-89h58', level === 5 ? GOLD : RED, 4),
    level > 2 && at(0, -105, crest(grade), 0.75),
    shape('M0-68l26 26l-26 26l-26-26z', label, THIN),
    word(0, -42, season, 27, INK),
    level > 3 && pair(at(half + 8, -46, tassel())),
  );
};

const leaves = (height) =>
  line(`M0 0v${-height}`, '#5c7f3e', 4) +
  pair(shape(`M0 ${-height * 0.25}q10-20 22-12q-12 0-22 12z`, LEAF, 'stroke-width="1.5"'));
const sprout = () => leaves(16) + dot(0, -17, 3.5, '#9cc472', 'stroke-width="1.5"');
const sorghum = ({level}) =>
  leaves(46) +
  each(
    [[0, -66], [-5, -57], [5, -57], [-4, -48], [4, -48]],
    ([x, y]) => dot(x, y, 5.5, level === 5 ? '#e8862e' : '#b5432f', 'stroke-width="1.5"'),
  );
const maize = () =>
  leaves(62) +
  line('M0-62l-5-8M0-62l5-8', '#c9a040') +
  at(
    2,
    -24,
    turn(
      20,
      oval(0, -15, 7.5, 16, '#f6cf4e', 'stroke-width="1.5"') +
        line('M-2-27v22M3-26v20', '#c99a2c', 1) +
        shape('M0 2q-12-6-9-18q8 6 9 12q2-8 9-12q3 12-9 18z', '#8db56c', 'stroke-width="1.5"'),
    ),
  );
const chrysanthemum = ({level}, i) =>
  leaves(32) +
  at(
    0,
    -38,
    times(10, (petal) =>
      turn(
        petal * 36,
        oval(0, -9, 3.8, 6.5, ['#f6cf4e', '#fff6e0', '#e8a0b8'][level === 5 ? 0 : i % Math.min(level, 3)], 'stroke-width="1"'),
      ),
    ) + dot(0, 0, 5, '#dd8a2c', 'stroke-width="1"'),
  );

/** A bed of soil, ever better edged, with rows of `plant`. */
function plot(grade, plant) {
  const {level, body, frame, trim} = grade,
    edge = ['', '', STONE, body, body][level - 1],
    across = [3, 4, 5, 5, 6][level - 1],
    outline = 'M-96-100h192l16 96h-224z';
  return all(
    level > 1 && at(-98, -96, fence(196, [PINE, '#b9b56c', PINE, frame, frame][level - 1]), 1),
    level === 5 && at(0, -138, crest(grade)),
    shape(outline, '#946a44'),
    level === 4 && line('M-90-93h180l13 82h-206z', WATER, 9),
    edge && pole(outline, edge, 6),
    level === 3 && times(8, (i) => line(`M${-92 + i * 26} -8v8`)),
    level > 3 &&
      pair(
        each(
          [[96, -100], [112, -4]],
          ([x, y]) => rect(x - 6, y - 20, 12, 24, frame, 2, THIN) + dot(x, y - 24, 7, trim, THIN),
        ),
      ),
    times(
      3,
      (row) =>
        line(`M${-76 - row * 5} ${-72 + row * 26}h${152 + row * 10}`, '#74502f', 8) +
        times(across, (i) =>
          at(
            ((i - (across - 1) / 2) * (150 + row * 14)) / across + (row % 2) * 8 - 3,
            -72 + row * 26,
            plant(grade, i + row),
            0.8 + level * 0.04,
          ),
        ),
    ),
    level === 1 && at(-100, -2, tuft()) + at(98, -40, tuft()) + at(70, -4, pebble()),
  );
}

function spring(grade, full) {
  const {level, body, frame, trim} = grade,
    rx = 62 + level * 8,
    ry = 24 + level * 3,
    rim = [STONE, STONE, '#8d8c80', body, body][level - 1];
  const toad = all(
    pair(oval(24, -8, 13, 9, body)),
    oval(0, -20, 29, 21, body),
    pair(dot(14, -40, 9, body), dot(14, -40, 3.5, RED, FLAT)),
    oval(0, -18, 13, 7, '#8c3a22', THIN),
  );
  const source = [
    '',
    at(-62, -58, bamboo(), 0.44) + pole('M-52-60v-34', '#b9b56c', 4) + pole('M-66-104L-2-90', '#a5c274', 9),
    slab(-132, 70, 70, STONE, 8) +
      at(0, -132, crest(grade)) +
      dot(0, -98, 19, trim) +
      pair(dot(7, -105, 2.5, INK, FLAT)) +
      oval(0, -91, 8, 6, INK),
    at(-88, -60, fence(176, trim)) + slab(-134, 58, 70, body, 8) + at(0, -134, crest(grade)) + at(0, -96, jadeDisc(16)),
    at(-92, -62, fence(184, frame)) + slab(-78, 76, 14, frame) + at(0, -72, toad, 1.3),
  ][level - 1];
  return all(
    level < 3 && at(26, -56, rock(), 1.25) + at(-24, -54, rock('#b5b3a4'), level === 1 ? 1.1 : 0.6),
    source,
    level > 2 && oval(0, -30, rx + 8, ry + 4, tone(rim, -0.18)) + oval(0, -40, rx + 8, ry + 4, rim),
    oval(0, -38, rx - 3, ry - 4, full ? WATER : '#8d8672'),
    !full && oval(0, -34, rx * 0.35, ry * 0.3, WATER, FLAT),
    level < 3 &&
      times(11, (i) =>
        oval(Math.cos(i * 0.42 - 0.5) * rx, -38 + Math.sin(i * 0.42 - 0.5) * ry, 14, 10, tone(STONE, (i % 3) * 0.13), THIN),
      ),
    full
      ? line('M0-90v52', '#c9ecec', 8) +
          oval(0, -36, 22, 7, 'none', 'stroke="#f0fafa" stroke-width="2.5"') +
          (level > 2 ? at(-50, -34, lotus(), 0.85) : '') +
          at(rx - 10, 2, barrel(), 0.75)
      : each([-80, -64, -48], (y) => oval(0, y, 2.5, 4, '#c9ecec', 'stroke-width="1"')),
  );
}

function shrine(grade) {
  const {level, body, frame, trim, cloth} = grade;
  const tablet = all(
    shape('M-20 0v-66q20-20 40 0V0z', level === 1 ? body : '#33261f'),
    column(0, -48, '祖师', 23, level === 1 ? INK : GOLD),
    slab(-8, 56, 9, frame),
  );
  const founder = all(
    dot(0, -82, 31, level === 3 ? frame : trim, THIN),
    shape('M-44 0q-4-20 16-24q-2-34 28-40q30 6 28 40q20 4 16 24z', body),
    line('M-14-60L8-30M-26-24q26 14 52 0', tone(body, -0.4)),
    oval(0, -22, 10, 6, tone(body, 0.3), THIN),
    dot(0, -103, 8, body),
    dot(0, -80, 19, tone(body, 0.25)),
    shape('M-12-72q12 4 24 0q-2 22-12 30q-10-8-12-30z', tone(body, 0.65), THIN),
    pair(line('M4-81q4 3 8 0'), line('M4-87q10-4 14 6', tone(body, 0.75), 3)),
  );
  const peaches =
    each([-7, 7, 0], (x) => dot(x, x ? -9 : -19, 7, '#f0a088', 'stroke-width="1.5"')) + oval(0, -2, 16, 4, PAPER, THIN);
  return mounted(
    grade,
    170,
    level > 1 &&
      slab(-160, 116, 116, level === 2 ? '#5a2a20' : tone(frame, -0.2)) +
        pair(rect(52, -160, 10, 116, level === 2 ? body : frame)) +
        at(0, -158, roof(160, 26, level === 2 ? frame : body)),
    at(0, -50, level < 3 ? tablet : founder, level < 3 ? 1.1 : 0.92),
    slab(-44, 136, 44, level === 1 ? frame : level === 2 ? body : frame),
    slab(-52, 152, 10, body),
    slab(-42, 62, 36, cloth, 2, THIN),
    word(0, -24, '福', 26, level === 3 || level === 5 ? '#fbe08a' : RED),
    pair(at(level > 1 ? 66 : 56, -52, candle(trim))),
    level > 1 && pair(at(42, -50, peaches, 0.75)),
    level > 3 && pair(at(76, -158, lantern(), 0.5)),
  );
}

/** Levels 4 and 5 of a plot have a picture of their own in the build menu: the harvest, which reads better when small. */
const harvest = (grade, plant) =>
  mounted(
    grade,
    124,
    times(5, (i) => at((i - 2) * 12, -34, turn((i - 2) * 15, plant(grade, i)), 1.3)),
    shape('M-36 0l-14-46h100l-14 46z', grade.body),
    slab(-52, 108, 10, grade.trim, 5),
    at(0, -22, jadeDisc(11)),
  );

const field = (name, grade, body) => graded(name, PLOT_WIDTH, PLOT_HEIGHT, grade, body);
const plots = grades.flatMap((grade) => {
  const stage = `${grade.level}_${grade.level}`;
  return [
    field(`S_4_5_${stage}_P`, grade, plot(grade, sprout)),
    field(`S_4_8_${stage}`, grade, spring(grade, true)),
    field(`S_4_8_${stage}_P`, grade, spring(grade, false)),
    [sorghum, maize, chrysanthemum].map((plant, i) => [
      field(`S_4_${i + 5}_${stage}`, grade, plot(grade, plant)),
      grade.level > 3 ? graded(`S_4_${i + 5}_${stage}_B`, 176, 176, grade, harvest(grade, plant)) : [],
    ]),
  ];
});

export const pictures = [
  [
    ['春', '#b5dc9c'],
    ['夏', '#f4a494'],
    ['秋', '#fbe9a0'],
    ['冬', '#cfe4f2'],
  ].map(([season, label], i) => family(`S_4_1_${i + 1}`, 140, 160, vat(season, label))),
  plots,
  family('S_4_9_1', 190, 235, shrine),
  standing(
    'Vat_Brewing',
    70,
    70,
    at(0, 0, steam(), 1.3) +
      each(
        [[-22, -8, 6], [22, -20, 5], [-18, -36, 4], [20, -44, 3]],
        ([x, y, radius]) => dot(x, y, radius, '#fff6dc', 'stroke-width="1.5"'),
      ),
    6,
  ),
  centred(
    'Plot_Ripe',
    80,
    90,
    all(
      shape('M-10 26l10 15l10-15z', PAPER),
      dot(0, -4, 34, PAPER),
      dot(0, -4, 28, 'none', `stroke="${GOLD}" ${THIN}`),
      word(0, -4, '收', 36, RED),
    ),
  ),
].flat(Infinity);
