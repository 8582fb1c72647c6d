// Indoor things, shared by the library, the tiger hall and the facilities.
import {
  CARD, DARK, FLAT, GOLD, INDIGO, INK, JADE, PAPER, RED, STRAW, THIN, WOOD, all, at, dice, dot, each, glow, line, oval, pair,
  pole, rect, shadow, shape, slab, times, tone, wash,
} from './brush.mjs';
import {flame, steam} from './masonry.mjs';

/** A table whose top lies `height` above its feet. */
export const table = (width, height, fill = WOOD, trim = tone(fill, -0.2)) =>
  all(
    shadow(width * 0.56, 11),
    pair(rect(width / 2 - 18, 8 - height, 10, height - 8, fill)),
    slab(6 - height, width - 16, 13, trim, 2, THIN),
    shape(`M${10 - width / 2} ${-height - 16}h${width - 20}l10 18v6h${-width}v-6z`, tone(fill, 0.2)),
    line(`M${-width / 2} ${2 - height}h${width}`),
  );
export const stool = (fill = WOOD) =>
  all(shadow(18), shape('M-12 0q-8-13 0-26h24q8 13 0 26z', fill), oval(0, -26, 13, 5, tone(fill, 0.3), THIN));
export const cushion = (fill = STRAW, radius = 34) =>
  all(
    oval(0, -5, radius, radius * 0.4, tone(fill, -0.15)),
    oval(0, -11, radius, radius * 0.4, fill),
    oval(0, -11, radius * 0.55, radius * 0.2, 'none', `stroke="${tone(fill, -0.3)}" ${THIN}`),
  );

function shelfRow(roll, width, height) {
  let row = '';
  for (let x = -width / 2 + 2; x < width / 2 - 26;) {
    if (roll() < 0.22) {
      row += each(
        [[7, -6], [19, -6], [13, -17]],
        ([dx, y]) => dot(x + dx, y, 6, PAPER, 'stroke-width="1.5"') + dot(x + dx, y, 1.8, WOOD, FLAT),
      );
      x += 28;
      continue;
    }
    const fill = [INDIGO, JADE, RED, CARD, '#7b93a8'][roll(0, 5) | 0],
      tall = height * roll(0.62, 0.85);
    row += times(
      2,
      (i) =>
        rect(x + i * 10, -tall, 10, tall, fill, 1, 'stroke-width="1.5"') + line(`M${x + i * 10 + 5} ${5 - tall}v7`, PAPER, 2.5),
    );
    x += roll(20, 24);
  }
  return row;
}

export function bookcase(seed, width, rows, fill = WOOD, pitch = 44) {
  const roll = dice(seed),
    height = rows * pitch + 14;
  return all(
    slab(-height, width, height, fill),
    times(rows, (i) =>
      at(
        0,
        -12 - i * pitch,
        slab(7 - pitch, width - 16, pitch - 7, tone(DARK, -0.25), 0, THIN) + shelfRow(roll, width - 16, pitch - 7),
      ),
    ),
  );
}

/** A hanging scroll, from its top centre; `picture` is drawn about the middle of the paper. */
export const scroll = (width, height, picture, mount = '#a9b89c') =>
  all(
    line(`M-16 0l16-12l16 12`),
    slab(0, width, height, mount, 0),
    slab(12, width - 14, height - 24, '#f8efd8', 0, 'stroke-width="1"'),
    at(0, height / 2, picture),
    slab(-3, width + 8, 6, DARK, 3, THIN),
    slab(height - 3, width + 14, 8, DARK, 4, THIN),
  );
export const landscape = () =>
  all(
    dot(20, -26, 8, '#dd7a5c', FLAT),
    wash(0.55, shape('M-40 24q12-60 26-44t18 22q12-26 20-10t16 32z', '#7f9f90')),
    wash(0.8, shape('M-40 32q20-34 34-16t46 16z', JADE)),
  );
export const tigerHead = () =>
  all(
    pair(dot(36, -36, 15, '#e59a3e'), dot(36, -36, 7, PAPER, FLAT)),
    shape('M0-44q48 0 52 40l8 12l-10 4l4 12q-20 24-54 24t-54-24l4-12l-10-4l8-12q4-40 52-40z', '#e59a3e'),
    oval(0, 25, 27, 19, PAPER, THIN),
    line('M-11-35h22M-8-27h16M-13-18h26M0-35v17', INK, 3.5),
    shape('M-8 8h16l-8 10z', RED, THIN),
    pair(
      shape('M12-2q10-14 24-8q-4 14-24 8z', '#fbe58c', THIN),
      dot(23, -5, 3.5, INK, FLAT),
      shape('M52 0l-17 7l19 3M50 20l-16 1l13 7M44-24l-14 5l17 2', INK, FLAT),
      line('M0 18q2 13 16 9'),
      shape('M7 29l4 10l4-11z', '#ffffff', 'stroke-width="1.5"'),
    ),
  );

export const teapot = (fill = '#8a4b36') =>
  all(
    pole('M10-9l10-9', fill, 2),
    line('M-11-16q-12 4-1 11', INK, 3),
    oval(0, -10, 13, 10, fill, THIN),
    dot(0, -21, 3, fill, THIN),
    at(21, -22, steam(), 0.55),
  );
export const cup = (fill = PAPER) => shape('M-4 0l-3-9h14l-3 9z', fill, 'stroke-width="1.5"');
export const candle = (stand = DARK) =>
  all(
    glow(0, -36, 20),
    slab(-28, 7, 20, RED, 1, THIN),
    shape('M-8 0l5-5l-5-4h16l-5 4l5 5z', stand, THIN),
    at(0, -29, flame(), 0.33),
  );
export const floorLamp = (fill = DARK) =>
  all(
    shadow(22),
    glow(0, -104, 48),
    pole('M-15 0L0-14L15 0M0-14V-84', fill, 4),
    shape('M-14-84l-5-40h38l-5 40z', '#fbe3a0'),
    slab(-129, 44, 6, fill, 2, THIN),
    line('M-5-86l-2-36M5-86l2-36', '#d9a94e', 1.5),
  );
export const openBook = () =>
  pair(shape('M0 0q10-5 24-1l-3-15q-12-4-21 1z', PAPER, THIN), line('M6-12v7M11-13v7M16-13v7', INK, 1));
export const inkSet = () =>
  all(oval(-12, -3, 10, 5, '#33333a', THIN), line('M8-18l-4-16M13-18l4-18', WOOD, 3), rect(3, -20, 15, 19, '#9bb3b5', 3, THIN));
export const vase = (fill = '#e8eef0', pattern = INDIGO) =>
  all(
    shadow(20),
    shape('M-10 0q-20-34 3-50q2-10-5-18h24q-7 8-5 18q23 16 3 50z', fill),
    line('M-15-30q8-8 15 0t15 0M-12-12h24M-6-55h12', pattern, 3),
  );
export const scrollTub = () =>
  all(
    each([-12, -3, 7, 14], (x, i) => pole(`M${x * 0.6} -30L${x * 1.3} ${-62 - (i % 2) * 12}`, PAPER, 5)),
    shadow(26),
    shape('M-16 0q-12-18-6-38h44q6 20-6 38z', '#dfe8ea'),
    line('M-21-20q10-9 21 0t21 0', INDIGO, 3),
  );
export const chest = (fill = RED, metal = GOLD) =>
  all(
    shadow(40),
    slab(-42, 68, 42, fill, 5),
    line('M-34-28h68'),
    pair(rect(20, -42, 7, 42, metal, 0, THIN)),
    dot(0, -26, 6, metal, THIN),
  );
export const curtain = (height, fill) =>
  all(
    shape(`M0 0h74q-8 ${height * 0.45} -56 ${height * 0.62}l12 ${height * 0.38}H0z`, fill),
    line(`M24 4q0 ${height * 0.3} -14 ${height * 0.55}M48 4q-4 ${height * 0.32} -34 ${height * 0.56}`, tone(fill, -0.25)),
    rect(-2, height * 0.6, 24, 7, GOLD, 3, THIN),
  );
