// The hall's six training machines. A guest stands to the left of each.
import {
  DARK, FLAT, GOLD, INDIGO, INK, PAPER, PINE, RED, STEEL, STONE, STRAW, THIN, all, at, dot, each, line, oval, pair, pole, rect,
  shape, slab, times, tone, turn, wash, word,
} from '../places/brush.mjs';
import {crest, family, jadeDisc, mounted, tassel} from './grades.mjs';

function dummy(grade) {
  const {level, body, frame, trim} = grade,
    arm = level === 3 ? trim : level === 5 ? body : frame;
  return mounted(
    grade,
    104,
    slab(-16, 66, 17, level < 3 ? STONE : frame, 5),
    pole('M-12-52l-24 8v22', arm, 7),
    each(
      [[-50, -108, 42], [10, -108, 42], [-44, -78, 36]],
      ([x, y, width]) => rect(x, y, width, 11, arm, 5),
    ),
    level > 2 &&
      each(
        [[-50, -102], [52, -102], [-44, -72]],
        ([x, y]) => dot(x, y, 7, level === 5 ? RED : trim, THIN),
      ),
    slab(-142, 36, 130, body, 13),
    wash(0.16, rect(7, -134, 9, 118, INK, 4)),
    line('M-10-112v22', tone(body, 0.4), 3),
    slab(-60, 40, 9, trim, 3, THIN),
    level === 1 ? line('M-4-130q6 6 0 14M2-40v14', frame) : slab(-130, 40, 12, level === 5 ? RED : trim, 3, THIN),
    level > 1 && shape('M20-126l20-8l-5 12l8 10z', level === 5 ? RED : GOLD, THIN),
    level > 2 && slab(-32, 40, 8, trim, 3, THIN),
    level === 4 && at(0, -86, jadeDisc(11)),
    level === 5 &&
      dot(0, -86, 14, RED, THIN) + word(0, -86, '武', 19, trim) + shape('M-14-140l-4-17l11 7l7-12l7 12l11-7l-4 17z', body, THIN),
  );
}

function sandbag(grade) {
  const {level, body, frame, trim, cloth} = grade;
  return mounted(
    grade,
    132,
    pair(
      rect(44, -136, 11, 134, frame),
      rect(36, -9, 27, 10, frame),
      pole('M44-112l-16-18', frame, 4),
      level > 2 && rect(42, -60, 15, 9, trim, 2, THIN),
    ),
    slab(-142, 128, 13, level < 3 ? frame : body, 4),
    at(0, -142, crest(grade)),
    level < 3
      ? line('M0-129v14l-12 10M0-115l12 10', DARK, 3)
      : times(3, (i) => oval(0, -125 + i * 8, 4, 5, 'none', `stroke="${tone(trim, -0.25)}"`)),
    shape('M-14-106h28q10 4 10 16v46q0 14-24 14t-24-14v-46q0-12 10-16z', cloth),
    wash(0.13, rect(11, -98, 11, 62, INK, 5)),
    level === 1
      ? rect(-14, -66, 16, 15, '#a08a62', 1, 'stroke-width="1.5" stroke-dasharray="3 3"') + line('M-22-92h44', DARK)
      : line('M-22-92h44M-22-44h44', body, 5) + word(0, -68, '力', 28, level === 4 ? frame : level === 3 ? trim : body),
    level > 3 && pair(at(62, -130, tassel())),
    level === 4 && at(0, -22, jadeDisc(8)),
    level === 5 && at(0, -34, tassel(GOLD), 0.8),
  );
}

function posts(grade) {
  const {level, body, frame, trim} = grade,
    side = level === 5 ? frame : body;
  const post = ([x, y, rise]) => {
    const height = rise * (0.9 + level * 0.07);
    return at(
      x,
      y,
      all(
        shape(`M-13 ${-height}V0q13 8 26 0V${-height}z`, side),
        wash(0.15, rect(5, -height, 7, height, INK)),
        level > 1
          ? line(`M-11 ${13 - height}q11 6 22 0${level > 2 ? 'M-11-9q11 6 22 0' : ''}`, level === 3 ? frame : trim, 4)
          : line(`M-5 ${14 - height}v16`, frame),
        oval(0, -height, 13, 6, ['#ead2a0', '#e98b6c', trim, trim, body][level - 1], THIN),
        level > 3 &&
          times(5, (i) => dot(Math.sin(i * 1.257) * 4.5, -height / 2 + 2 - Math.cos(i * 1.257) * 4.5, 2.8, trim, FLAT)),
      ),
    );
  };
  return mounted(
    grade,
    132,
    level > 3 && at(0, -118, pole('M0 0v-42', frame, 2) + shape('M2-42l32 10l-32 12z', level === 5 ? body : RED, THIN)),
    each(
      [[0, -16, 90], [-44, -10, 66], [44, -10, 74], [-21, 0, 42], [22, 0, 32]],
      post,
    ),
  );
}

function stoneLocks(grade) {
  const {level, body, frame, trim} = grade,
    stone = [STONE, '#8f928c', '#7b8088', '#2f5c50', body][level - 1],
    grip = [STONE, body, trim, trim, frame][level - 1];
  const lion =
    times(9, (i) => dot(Math.sin(i * 0.7) * 12, Math.cos(i * 0.7) * 12, 5, '#d9822c', 'stroke-width="1"')) +
    dot(0, 0, 10, trim, THIN) +
    line('M-4-3v1M4-3v1M-4 4q4 3 8 0');
  const lock = (mark) =>
    all(
      slab(-56, 48, 9, grip, 4),
      shape('M-30 0v-54q0-8 12-8v26h36v-26q12 0 12 8V0z', stone),
      wash(0.15, rect(19, -56, 10, 55, INK)),
      level === 5 ? at(0, -18, lion, 0.9) : word(0, -18, mark, 22, level === 1 ? '#6b695e' : level === 2 ? PAPER : trim),
      level === 3 && pair(dot(31, -34, 7, 'none', `stroke="${trim}"`)),
    );
  return mounted(
    grade,
    132,
    level > 1 &&
      pair(rect(40, -112, 9, 104, frame), rect(46, -130, 16, 42, stone, 7)) +
        slab(-113, 92, 8, grip, 3, THIN) +
        (level > 2 ? at(0, -114, crest(grade), 0.8) : ''),
    level === 1 && at(4, -32, lock('石'), 0.85),
    at(-26, -2, lock('百'), 1.05),
    at(36, 2, lock('斤'), 0.75),
  );
}

function weaponRack(grade) {
  const {level, body, frame, trim} = grade,
    blade = level === 5 ? trim : STEEL;
  const heads = [
    shape('M0-28l8 18l-8 10l-8-10z', blade, THIN) + shape('M0 0l-8 13h16z', RED, 'stroke-width="1.5"'),
    shape('M-3 6v-36q20 10 14 36z', blade, THIN),
    pole('M-9-20v14q9 8 18 0v-14M0 0v-26', blade, 2),
    shape('M0-22l4 10h-8zM2-10q8 0 12-8q8 14 0 26q-4-8-12-8z', blade, THIN),
    slab(-18, 9, 18, GOLD, 3, THIN),
  ];
  const count = [3, 3, 4, 5, 5][level - 1];
  return mounted(
    grade,
    134,
    times(count, (i) =>
      at(
        (i - (count - 1) / 2) * (count === 3 ? 30 : 90 / count + 1),
        -112 - (i % 2) * 12 - level * 2,
        pole(`M0 0V${98 + (i % 2) * 12 + level * 2}`, level === 1 ? PINE : DARK, 3) + (level === 1 && i ? '' : heads[i]),
      ),
    ),
    slab(-78, 116, 11, body),
    slab(-24, 116, 12, body),
    pair(
      rect(50, -90, 12, 90, level === 2 ? body : frame),
      dot(56, -93, 7, level === 2 ? GOLD : trim, THIN),
      level > 2 && rect(47, -12, 18, 12, trim, 2, THIN),
      level === 5 && pole('M50-20q20-8 6-18t4-20t-6-14', body, 3),
    ),
    level > 2 && at(0, -28, crest(grade), 0.85),
    level === 4 && pair(at(28, -72, jadeDisc(7))),
  );
}

function target(grade) {
  const {level, body, frame, trim} = grade,
    radius = 38 + level * 3;
  const rings = [
    [STRAW, '#c8a85c', RED],
    [PAPER, body, trim],
    [INDIGO, PAPER, trim],
    [body, trim, frame],
    [body, frame, trim],
  ][level - 1];
  const arrow = (x, y, angle) =>
    at(
      x,
      y,
      turn(
        angle,
        pole('M0 0h-40', PINE, 1.5) + shape('M-32 0l-8-7h-9l5 7l-5 7h9z', level > 2 ? RED : PAPER, 'stroke-width="1.5"'),
      ),
    );
  const crow =
    shape('M-12 2q6-2 8-8l-6-7q12 0 14 7q4-6 8-2l4 2l-5 2q-2 10-12 9z', INK, FLAT) + line('M-3 4l-1 6M1 4v7M4 3l2 6', INK, 1.5);
  return mounted(
    grade,
    116,
    pair(pole('M14-70L38-3', frame, 7)),
    pole('M-28-26h56', frame, 4),
    at(
      0,
      -88,
      all(
        level === 5 && times(14, (i) => turn((i * 360) / 14, shape(`M-9 ${2 - radius}l9-16l9 16z`, '#ee8438', THIN))),
        (level === 3 || level === 4) && at(0, 3 - radius, crest(grade)),
        dot(0, 0, radius, rings[0]),
        level === 1
          ? times(12, (i) => turn(i * 30, line('M0-30v-14', '#ab8c48')))
          : dot(0, 0, radius - 4, 'none', `stroke="${level === 2 ? body : trim}" stroke-width="4"`),
        dot(0, 0, radius * 0.64, rings[1], THIN),
        dot(0, 0, radius * 0.34, rings[2], THIN),
        level === 5 && crow,
        level === 4 && times(12, (i) => turn(i * 30, dot(0, -38, 2.2, trim, FLAT))),
        arrow(-8, -16, 22),
        level > 1 && arrow(-12, 18, -14),
      ),
    ),
    level > 2 && pair(at(radius - 2, -62, tassel())),
  );
}

export const pictures = [dummy, sandbag, posts, stoneLocks, weaponRack, target].flatMap((draw, i) =>
  family(`S_1_1_${i + 1}`, 156, 200, draw),
);
