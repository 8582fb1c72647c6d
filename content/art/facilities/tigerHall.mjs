// The tiger hall's facilities.
import {
  CLAY, DARK, FLAT, GOLD, INDIGO, INK, IRON, JADE, LEAF, PAPER, RED, STEEL, STRAW, THIN, all, at, dot, each, glow, line, oval,
  pair, pole, rect, shape, slab, times, tone, turn, word,
} from '../places/brush.mjs';
import {cup, curtain, stool, table} from '../places/furniture.mjs';
import {bench, flame, lantern, roof, steam} from '../places/masonry.mjs';
import {crest, family, jadeDisc, mounted} from './grades.mjs';

function bed(grade) {
  const {level, body, frame, trim, cloth} = grade,
    canopy = level > 2,
    quilt = ['#8a9aa6', INDIGO, '#c9713f', JADE, cloth][level - 1];
  return mounted(
    grade,
    206,
    canopy && slab(-156, 176, 100, tone(level === 4 ? body : cloth, 0.45)),
    level > 1 &&
      slab(-100, 176, 44, body, 8) + times(3, (i) => rect(-78 + i * 54, -92, 48, 24, level === 2 ? frame : trim, 6, THIN)),
    pair(rect(72, -20, 13, 21, frame)),
    shape('M-84-66h168l8 32h-184z', level === 1 ? STRAW : PAPER),
    slab(-35, 188, 18, body),
    level > 2 && line('M-70-26h140', trim, 3),
    rect(-76, -70, 34, 24, level === 4 ? '#a5dcb8' : level === 1 ? frame : tone(quilt, 0.3), 9, THIN),
    shape('M-30-70h108l10 38v8H-34z', quilt),
    shape('M-30-70h16l-2 46h-18z', PAPER, THIN),
    level === 1
      ? rect(30, -56, 20, 16, cloth, 1, 'stroke-width="1.5" stroke-dasharray="3 3"')
      : times(6, (i) => dot(6 + (i % 3) * 28 + (i > 2) * 8, i > 2 ? -38 : -56, 4, level === 2 ? PAPER : GOLD, FLAT)),
    canopy && pair(at(-88, -156, curtain(140, level === 4 ? trim : cloth), 0.8), rect(85, -160, 9, 144, frame)),
    canopy &&
      (level === 5
        ? at(0, -152, roof(224, 30, body)) + at(0, -184, crest(grade)) + pair(at(102, -154, lantern(), 0.5))
        : slab(-166, 198, 14, body) + at(0, -166, crest(grade))),
  );
}

function diningTable(grade) {
  const {level, body, frame, trim, cloth} = grade,
    plate = (food) => oval(0, 0, 18, 7, PAPER, THIN) + food;
  const buns = plate(each([-8, 8, 0], (x) => dot(x, x ? -5 : -11, 7, '#fffaf0', 'stroke-width="1.5"')));
  const fish = plate(shape('M-14-3q10-10 20-2l8-5v11l-8-4q-10 7-20 0z', '#e08a4c', 'stroke-width="1.5"'));
  const greens = plate(each([-7, 0, 7], (x) => oval(x, -4, 6, 4, LEAF, 'stroke-width="1"')));
  const hotPot =
    shape('M-12 0l4-8q-14-4-14-16h44q0 12-14 16l4 8z', level === 5 ? body : '#d9964a', THIN) +
    oval(0, -24, 22, 6, '#c9482a', THIN) +
    shape('M-7-24l3-20h8l3 20z', '#d9964a', THIN) +
    at(0, -46, steam(), 0.7);
  const top =
    level > 3
      ? shape('M-74-54v28q74 26 148 0v-28z', cloth) +
        line('M-72-32q72 24 144 0', body, 4) +
        oval(0, -54, 76, 24, body) +
        oval(0, -54, 64, 18, 'none', `stroke="${trim}" ${THIN}`)
      : table(136, 46, body, level === 1 ? frame : trim);
  return mounted(
    grade,
    210,
    level > 3 &&
      pair(
        at(
          44,
          -66,
          slab(-50, 42, 56, frame, 10) +
            at(0, -32, level === 4 ? jadeDisc(10) : dot(0, 0, 13, body, THIN) + word(0, 0, '福', 18, frame)),
        ),
      ),
    level > 3 && pair(rect(36, -24, 11, 24, frame)),
    top,
    at(-40, -52, buns),
    level > 1 && at(42, -52, fish),
    level > 2 ? at(0, -54, hotPot) : at(6, -50, cup(), 1.5),
    level > 3 && at(-12, -40, greens, 0.8) + at(22, -37, cup(trim), 1.2),
    level === 1 ? at(0, 8, bench(110, body)) : pair(at(86, 2, stool(level === 2 ? body : frame), 1.1)),
  );
}

function brazier(grade) {
  const {level, body, frame, trim} = grade,
    metal = [CLAY, IRON, body, frame, body][level - 1],
    half = 34 + level * 3;
  const kirin = all(
    pair(pole('M7-12l8-14l8-2M12-20l-2-10', trim, 2), dot(15, 0, 7, '#d9822c', THIN)),
    dot(0, 0, 15, body, THIN),
    oval(0, 7, 9, 6, trim, THIN),
    pair(dot(6, -4, 2.2, INK, FLAT)),
  );
  return mounted(
    grade,
    124,
    glow(0, -62, 62, '#ffb050'),
    level === 2 && pair(rect(36, -44, 9, 45, body)) + slab(-16, 80, 8, body),
    level > 2 && pair(pole('M26-26q16 8 8 20', metal, 8), oval(37, -3, 10, 5, trim, THIN)),
    at(
      0,
      level > 1 ? -18 : 0,
      all(
        level > 2 && pair(pole(`M${half - 4} -24q18 0 12-20`, trim, 4)),
        shape(`M${-half} -32q2 32 ${half} 32t${half} -32z`, metal),
        oval(0, -32, half, 10, '#8c3a22'),
        pair(at(16, -30, flame(), 0.6)),
        at(0, -28, flame(), 0.8 + level * 0.08),
        level === 3 && line('M-22-8v-8h10v5M-5-6v-10h10v6M12-8v-8h10v5', trim, 2.5),
        level > 3 &&
          each([1, 0.62, 0.22], (share) =>
            pole(`M${-half * share} -28C${-half * share} -104 ${half * share} -104 ${half * share} -28`, body, 2.5),
          ) +
            pole(`M${6 - half} -56q${half - 6} 10 ${2 * half - 12} 0`, body, 2.5) +
            at(0, -94, level === 5 ? kirin : jadeDisc(10)),
        level > 3 && line('M-26-12q26 12 52 0', level === 5 ? frame : trim, 4),
      ),
    ),
  );
}

function armourStand(grade) {
  const {level, body, frame, trim, cloth} = grade,
    stand = pole('M0-4v-150M-46-120h92', frame, 6) + slab(-12, 64, 13, frame, 5);
  if (level === 1) {
    const straw = (y, half) =>
      shape(`M${-half * 0.5} ${y - 50}h${half}L${half} ${y}${`l${-half / 6} -7l${-half / 6} 7`.repeat(6)}z`, '#b99558') +
      times(5, (i) => line(`M${((i - 2) * half) / 6} ${y - 42}L${((i - 2) * half) / 3.2} ${y - 12}`, '#86673a'));
    return mounted(grade, 110, stand, straw(-36, 42), straw(-76, 52), shape('M-44-136l44-32l44 32q-44 12-88 0z', STRAW));
  }
  const scales = (y, count) => times(count, (i) => line(`M${(i - count / 2) * 11} ${y}q5.5 10 11 0`, tone(body, -0.4), 1.5));
  return mounted(
    grade,
    130,
    level === 5 &&
      pair(
        each(
          [[26, -14], [44, 8]],
          ([x, y]) => at(x, y - 150, turn(x * 0.5, pole('M0 40V-32', DARK, 1.5) + shape('M1-32l22 12l-22 16z', cloth, THIN))),
        ),
      ),
    level > 3 && shape('M-40-122h80l16 102q-56 12-112 0z', level === 4 ? frame : cloth),
    stand,
    pair(shape('M2-72h26l12 42H4z', body)),
    scales(-60, 5),
    scales(-46, 6),
    shape('M-30-128h60l-4 58h-52z', body),
    level > 2 && scales(-116, 4) + scales(-104, 4) + scales(-92, 4),
    pair(shape('M22-130q30-2 32 32l-24 2z', body), line('M32-102l19-2', trim, 4)),
    slab(-78, 60, 11, trim, 4, THIN),
    level > 2 && dot(0, -104, 11, level === 5 ? STEEL : trim, THIN),
    level > 3 && at(0, -72, jadeDisc(9)),
    shape('M-26-130l4-22q2-22 22-24q20 2 22 24l4 22l-14-4v-16h-24v16z', body),
    slab(-157, 46, 7, trim, 3, THIN),
    shape(`M0-176q-10-${6 + level * 3} 4-${8 + level * 4}q16 6 14 22q-8-10-18 ${level * 4 - 14}z`, RED, THIN),
  );
}

function tigerStatue(grade) {
  const {level, body, frame} = grade,
    coat = [body, '#e59a3e', '#7f9478', '#f0f4e8', body][level - 1],
    stripe = [frame, INK, '#44543f', '#74b896', '#a5561e'][level - 1],
    lying = level === 1;
  const head = all(
    pair(dot(22, -22, 10, coat), dot(22, -22, 4, stripe, FLAT)),
    shape('M0-27q30 0 32 24l5 8l-6 2l2 8q-12 15-33 15t-33-15l2-8l-6-2l5-8q2-24 32-24z', coat),
    oval(0, 14, 17, 12, tone(coat, 0.55), THIN),
    line('M-7-21h14M-5-16h10M-8-11h16M0-21v10', stripe, 2.5),
    shape('M-5 4h10l-5 7z', INK, FLAT),
    level > 2 && oval(0, 20, 9, 8, '#a53a28', THIN),
    pair(
      lying
        ? line('M8-3q6 5 13 0')
        : shape('M7-2q7-9 16-6q-3 10-16 6z', level > 3 ? '#f6c53a' : PAPER, THIN) + dot(14, -4, 2.2, INK, FLAT),
      line('M31 2l-9 3M29 13h-8', stripe, 3),
      level > 2 ? shape('M3 14l3 8l3-7z', '#ffffff', 'stroke-width="1"') : line('M0 11q2 8 10 5'),
    ),
  );
  const paw = (x) => oval(x, -6, 15, 8, coat) + line(`M${x - 5} -6v6M${x + 2} -6v6`, INK, 1.5);
  const stripes = (x, y) => times(3, (i) => line(`M${x + i * 13} ${y + i * 6}q-7 8-3 18`, stripe, 4));
  const figure = lying
    ? all(
        pole('M52-12q26-4 14-32', coat, 7),
        oval(10, -25, 52, 25, coat),
        stripes(14, -46),
        paw(-52),
        paw(-18),
        at(-32, -38, head, 0.9),
      )
    : all(
        pole('M44-12q34-4 22-40q-6-18 8-28', coat, 8),
        line('M64-28l9 3M61-50l9-3', stripe, 4),
        shape('M-42-84q24-22 48 0q46 26 46 62q0 22-26 22h-60z', coat),
        stripes(8, -74),
        oval(-22, -52, 14, 26, tone(coat, 0.55), FLAT),
        line('M14-6q-8-32 22-34', INK, 3),
        paw(22),
        each([-46, -18], (x) => rect(x, -54, 19, 50, coat, 8) + line(`M${x + 2} -36h9M${x + 2} -25h9`, stripe, 3) + paw(x + 7)),
        level > 3 && shape('M-50-80q28 22 56 0l-6 20q-22 14-44 0z', RED, THIN) + dot(-22, -52, 7, GOLD, THIN),
        at(-22, -102, head),
      );
  return mounted(
    grade,
    176,
    slab(-18, 146, 19, frame, 4),
    level > 1 && line('M-60-9h120', GOLD, 3),
    at(0, -17, figure, 0.85 + level * 0.05),
  );
}

export const pictures = [
  family('S_3_1_1', 240, 245, bed),
  family('S_3_2_1', 236, 170, diningTable),
  family('S_3_3_1', 150, 180, brazier),
  family('S_3_3_2', 170, 240, armourStand),
  family('S_3_5_1', 210, 210, tigerStatue),
].flat();
