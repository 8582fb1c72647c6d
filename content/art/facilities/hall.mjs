// The hall's other facilities: three paid visits, three ornaments and the treasure bowl.
import {
  BLOSSOM, CLAY, DARK, FLAT, GOLD, INDIGO, INK, JADE, PAPER, PINE, RED, STONE, STRAW, THIN, WATER, all, at, column, dot, each,
  line, oval, pair, pole, rect, shape, slab, times, tone, turn, word,
} from '../places/brush.mjs';
import {cup, landscape, table, teapot} from '../places/furniture.mjs';
import {flame, roof, steam} from '../places/masonry.mjs';
import {lotus, pad, pine} from '../places/nature.mjs';
import {crest, family, jadeDisc, mounted, tassel} from './grades.mjs';

function teaStall(grade) {
  const {level, body, frame, trim, cloth} = grade;
  const awning = times(5, (i) =>
    shape(`M${-50 + i * 20} -128h20L${-39 + i * 26} -106q-13 14-26 0z`, i % 2 ? (level === 3 ? PAPER : body) : cloth, THIN),
  );
  return mounted(
    grade,
    138,
    level > 2
      ? pair(pole('M56-4v-104', frame, 4)) + (level === 5 ? at(0, -104, roof(146, 22, body)) : awning)
      : pole('M50-4v-118M52-116H14', frame, 3),
    at(
      level > 2 ? 36 : 30,
      level > 2 ? -98 : -113,
      shape('M-15 0h30v38l-15-7l-15 7z', level === 2 ? body : PAPER, THIN) + word(0, 16, '茶', 22, level === 2 ? PAPER : INK),
      level > 2 ? 0.85 : 1,
    ),
    table(112, 34, level === 1 || level === 2 ? body : frame, level === 1 ? frame : level === 2 ? trim : body),
    level > 3 && slab(-28, 44, 24, cloth, 2, THIN) + at(0, -16, jadeDisc(7)),
    level === 5 && at(-26, -38, slab(-12, 28, 12, body, 3, THIN) + at(0, -1, flame(), 0.3)),
    at(-26, level === 5 ? -48 : -38, teapot([CLAY, '#3d2c28', trim, body, body][level - 1]), 1.2),
    times(Math.min(3, level + 1), (i) => at(8 + i * 16, -37, cup(level > 3 ? body : PAPER), level === 1 ? 1.25 : 1)),
  );
}

function medicineChest(grade) {
  const {level, body, frame, trim} = grade,
    rows = [1, 3, 3, 4, 4][level - 1],
    columns = level < 3 ? 3 : 4,
    width = columns * 22 + 12,
    height = rows * 21 + (level === 1 ? 36 : 16);
  const gourd = dot(0, -11, 11, '#dd9f4c', THIN) + dot(0, -27, 7, '#dd9f4c', THIN) + line('M-6-21h12M0-34v-5', RED, 3);
  const mortar = pole('M2-14l10-16', trim, 3) + shape('M-15-18q0 14 8 18h14q8-4 8-18z', level > 3 ? '#a5dcb8' : STONE, THIN);
  return mounted(
    grade,
    136,
    at(
      -10,
      0,
      all(
        slab(-height, width, height, level < 3 ? body : frame, 4),
        slab(-height - 5, width + 10, 8, level === 1 ? frame : level === 2 ? trim : body),
        times(rows * columns, (i) =>
          at(
            ((i % columns) - (columns - 1) / 2) * 22,
            -28 - ((i / columns) | 0) * 21,
            slab(0, 19, 18, tone(body, 0.15), 1, 'stroke-width="1.5"') +
              dot(0, 9, 2.6, level === 2 ? GOLD : level === 5 ? frame : trim, 'stroke-width="1"'),
          ),
        ),
        level > 2 && at(0, -height - 5, crest(grade), 0.85),
        level < 3 && at(22, -height - 5, gourd, 0.8),
        at(
          0,
          level === 1 ? -44 : level === 2 ? -height - 14 : -height / 2 - 4,
          dot(level === 2 ? -14 : 0, 0, 14, PAPER, THIN) + word(level === 2 ? -14 : 0, 0, '药', 20, RED),
        ),
      ),
    ),
    at(52, 2, level > 2 ? mortar : gourd),
    level > 3 && at(44, -98, tassel()),
  );
}

function bath(grade) {
  const {level, body, frame, trim, cloth} = grade,
    half = 44 + level * 4,
    depth = level > 3 ? 40 : 50;
  return mounted(
    grade,
    138,
    level > 1 &&
      pair(pole(`M${half - 14} -40v-76`, frame, 4)) +
        pole(`M${8 - half} -110H${half - 8}`, level > 3 ? body : frame, 4) +
        rect(-34, -114, 26, 42, cloth, 3, THIN) +
        line('M-32-82h22', level === 5 ? GOLD : RED) +
        (level > 2 ? at(0, -114, crest(grade), 0.7) : ''),
    shape(`M${-half} ${-depth}L${8 - half} -6Q0 10 ${half - 8} -6L${half} ${-depth}z`, body),
    level < 4
      ? times(5, (i) => line(`M${((i - 2) * half) / 2.8} ${10 - depth}L${((i - 2) * half) / 3.2} -2`, tone(body, -0.25))) +
          line(`M${4 - half} -30Q0-12 ${half - 4} -30M${8 - half} -14Q0 2 ${half - 8} -14`, trim, 4)
      : each([-2, 2, -1, 1, 0], (i) =>
          at(i * 21, 1 - Math.abs(i) * 2.5, turn(i * 9, shape('M0 0q-22-10 0-30q22 20 0 30z', trim, THIN))),
        ),
    oval(0, -depth, half, 16, tone(body, 0.25)),
    oval(0, -depth, half - 8, 10, level === 3 ? '#9db873' : WATER, THIN),
    at(16, -depth - 6, steam()),
    level === 1
      ? shape('M-38-58h20v34h-20z', PAPER, THIN) + pole('M26-54l22-26', PINE, 3)
      : times(level, (i) => oval(-26 + i * 13, -depth + (i % 2 ? 3 : -2), 4, 2.4, BLOSSOM, FLAT)),
    level === 5 && at(-22, -depth, lotus(), 0.8),
  );
}

function drum(grade) {
  const {level, body, frame, trim} = grade,
    radius = 32 + level * 3,
    centre = -44 - radius;
  return mounted(
    grade,
    112,
    pair(pole(`M-36-3L30 ${centre + 20}`, frame, 7)),
    pole('M-30-14h60', level > 3 ? body : frame, 4),
    at(
      0,
      centre,
      all(
        level > 2 && at(0, 4 - radius, crest(grade)),
        dot(0, 0, radius, level === 3 ? '#8f3424' : body),
        dot(0, 0, radius - 10, level === 1 ? '#dcc79c' : '#f6e8c4', THIN),
        level > 1 &&
          times(16, (i) =>
            turn(i * 22.5, dot(0, 5 - radius, level > 2 ? 2.8 : 1.8, level === 5 ? RED : level === 2 ? GOLD : trim, FLAT)),
          ),
        level === 1
          ? rect(-2, -12, 15, 14, '#b39a6c', 1, 'stroke-width="1.5" stroke-dasharray="3 3"')
          : times(3, (i) =>
              turn(
                i * 120,
                shape('M0 0q-14-4-8-16q10-10 26 4q-14-6-18 12z', level === 4 ? JADE : level === 3 ? INDIGO : RED, FLAT),
              ),
            ),
        level > 3 && pair(at(radius + 2, 6, tassel())),
      ),
    ),
    pole('M42-2l8-40', PINE, 3),
    dot(51, -45, 6, level === 1 ? STRAW : RED, THIN),
  );
}

function pottedPine(grade) {
  const {level, body, frame, trim} = grade,
    width = 46 + level * 7;
  const pads = [[4, -58], [-26, -40], [30, -36], [-16, -76], [22, -84]].slice(0, level);
  return mounted(
    grade,
    96,
    level > 1 && pair(rect(width / 2 - 12, -14, 8, 15, frame)) + slab(-18, width + 6, 7, frame),
    at(
      0,
      level > 1 ? -18 : 0,
      all(
        at(
          0,
          -20,
          each(pads, ([x, y]) => pole(`M0 0q${-14} -16 -2 -28Q${x * 0.3} ${y + 6} ${x} ${y}`, '#74492c', 3 + level)) +
            each([...pads].reverse(), ([x, y], i) => at(x, y + 3, pad(i % 2 ? '#5d9877' : JADE), 0.52)),
        ),
        shape(`M${8 - width / 2} 0l-8-22h${width}l-8 22z`, level === 1 ? CLAY : body),
        slab(-26, width + 6, 7, level === 1 ? CLAY : trim, 3, THIN),
        level > 2 && line('M-16-8q4-8 8 0t8 0t8 0t8 0', frame),
        level === 5 && at(-34, -60, tassel(), 0.8) + at(36, -56, tassel(), 0.8),
      ),
    ),
  );
}

function screen(grade) {
  const {level, body, frame, trim} = grade,
    height = 86 + level * 6,
    middle = -14 - height / 2;
  const face = [
    times(9, (i) => line(`M${-36 + i * 9} -38v76M-38 ${-36 + i * 9}h76`, '#b99c58', 1.5)) + word(0, 0, '武', 44, DARK),
    word(0, 0, '武', 56, body),
    dot(0, 0, 34, INDIGO, THIN) + word(0, 0, '武', 50, '#f0c070'),
    at(0, 6, landscape(), 0.95),
    at(-8, 46, pine(), 0.4) + column(29, -34, '松风', 17, frame),
  ][level - 1];
  return mounted(
    grade,
    124,
    level > 3 && pair(shape(`M46 ${-8 - height}l17 10v${height - 6}l-17-8z`, level === 5 ? frame : trim, THIN)),
    pair(shape('M26 0q0-14 12-18q12 4 12 18z', frame)),
    slab(-14 - height, 96, height, level === 1 ? frame : body, 4),
    slab(-7 - height, 82, height - 14, [STRAW, PAPER, PAPER, '#eef4e4', '#fbe9ae'][level - 1], 2, THIN),
    at(0, middle, face),
    at(0, -14 - height, crest(grade), 0.85),
  );
}

function treasureBowl(grade) {
  const {level, body, frame, trim} = grade,
    half = 40 + level * 3;
  const coin = dot(0, 0, 10, GOLD, THIN) + rect(-3, -3, 6, 6, '#7a5520', 0, FLAT);
  const ingot =
    shape('M-20-12q8 4 11 2q9-14 18 0q3 2 11-2q-4 20-20 20t-20-20z', '#f8d566', THIN) + line('M-9-9q9 5 18 0', '#b98528');
  const heap = [[0, -88], [-13, -74], [13, -74], [-32, -60], [32, -60], [0, -64], [-17, -56], [17, -56]].slice([5, 3, 1, 0, 0][level - 1]);
  return mounted(
    grade,
    116,
    level > 1 && pair(pole('M26-16l8 13', level === 2 ? trim : body, 7)),
    at(
      0,
      level > 1 ? 0 : 10,
      all(
        level === 5 && pair(pole('M24-64l12-34M32-86l14-6M34-92l-6-14', '#e5604a', 4)),
        level > 2 && pair(pole(`M${half - 4} -46q18-4 10 14q-4 6-14 6`, trim, 3)),
        oval(0, -54, half, 10, tone(body, -0.35)),
        each(heap, ([x, y], i) => at(x, y, level > 2 && i % 3 === 0 ? ingot : coin)),
        level === 5 && at(0, -104, ingot, 1.25),
        shape(`M${-half} -52q2 42 ${half} 42t${half} -42z`, body),
        slab(-56, half * 2 + 10, 10, level === 1 ? frame : trim, 5),
        line(`M${12 - half} -40q2 10 10 17`, tone(body, 0.45), 3),
        shape('M0-46l17 17l-17 17l-17-17z', level === 2 ? GOLD : RED, THIN),
        word(0, -29, '财', 18, level === 2 ? INK : '#fbe6ac'),
      ),
    ),
  );
}

export const pictures = [
  family('S_1_7_1', 160, 170, teaStall),
  family('S_1_8_1', 160, 170, medicineChest),
  family('S_1_9_1', 160, 170, bath),
  family('S_1_10_1', 130, 190, drum),
  family('S_1_11_1', 130, 190, pottedPine),
  family('S_1_12_1', 140, 190, screen),
  family('S_1_13_1', 140, 170, treasureBowl),
].flat();
