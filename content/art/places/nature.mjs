// Sky, hills, ground, trees and animals, shared by the places.
import {
  BLOSSOM, DARK, FLAT, GOLD, INK, JADE, LEAF, PAPER, RED, STONE, THIN, WATER, all, at, dice, dot, each, faint, flip, group,
  line, oval, pole, rect, scatter, shadow, shape, times, tone, turn, wash,
} from './brush.mjs';

/** Colour across the whole cell between two heights. */
export const band = (top, bottom, fill, more = FLAT) => rect(-520, top, 1040, bottom - top, fill, 0, more);

export function ridge(seed, base, height, fill, peaks = 5) {
  const roll = dice(seed),
    step = 1200 / peaks;
  let d = `M-600 ${base + 60}V${base - height / 3}`;
  for (let x = -600; x < 600; x += step) {
    const top = base - height * roll(0.55, 1),
      foot = base - height * roll(0.05, 0.35);
    d += `S${x + step * 0.3} ${top} ${x + step * 0.5} ${top}S${x + step * 0.8} ${foot} ${x + step} ${foot}`;
  }
  return shape(`${d}V${base + 60}z`, fill, FLAT);
}

export const cloud = (fill = '#fbf6e6') =>
  shape('M-80 0q-14-22 14-24q4-24 34-18q22-24 48 0q32-6 34 18q34 0 30 24z', fill, `${FLAT} opacity=".85"`);

export const sky = (seed, horizon, colour = '#dfe6cf') =>
  all(
    band(-870, horizon + 40, colour),
    at(-260, horizon - 200, cloud()),
    at(300, horizon - 230, cloud(), 0.7),
    ridge(seed, horizon, 210, '#b9cdb9', 4),
    ridge(seed + 1, horizon, 110, '#98b3a0'),
  );

/** Staggered flagstones or bricks between two heights, no two quite the same colour. */
export function paving(seed, top, bottom, fill, width = 104, height = 58) {
  const roll = dice(seed),
    rows = Math.round((bottom - top) / height),
    step = (bottom - top) / rows;
  return (
    band(top, bottom, tone(fill, -0.15)) +
    times(rows, (row) =>
      times(Math.ceil(1100 / width) + 1, (i) =>
        rect(
          -560 + (i - (row % 2) / 2) * width,
          top + row * step,
          width,
          step,
          tone(fill, roll(-0.035, 0.07)),
          6,
          `stroke="${tone(fill, -0.15)}" stroke-width="2.5"`,
        ),
      ),
    )
  );
}

export function boards(seed, x, y, width, height, fill, step = 32) {
  const roll = dice(seed),
    rows = Math.round(height / step),
    pitch = height / rows,
    seam = tone(fill, -0.2);
  return all(
    times(rows, (i) => [
      rect(x, y + i * pitch, width, pitch, tone(fill, roll(-0.04, 0.06)), 0, `stroke="${seam}" stroke-width="1.5"`),
      times(2, () => line(`M${x + roll(20, width - 20)} ${y + i * pitch}v${pitch}`, seam, 1.5)),
    ]),
    rect(x, y, width, height, 'none'),
  );
}

export const road = (d, width, fill = '#e2d2aa') =>
  group('stroke-linecap="butt"', line(d, tone(fill, -0.13), width + 7), line(d, fill, width));
export const tuft = (colour = '#7c9a58') => line('M-4 0q-2-8-8-12M0 0v-17M4 0q2-8 8-11', colour, 2.5);
export const flower = (colour) => line('M0 0v-11', '#6c8c4c') + dot(0, -13, 4.5, colour, FLAT) + dot(0, -13, 1.6, GOLD, FLAT);
export const pebble = () => oval(0, 0, 7, 4, '#bdb59c', 'stroke="#948b74" stroke-width="1.5"');
export const steppingStone = () =>
  oval(0, 3, 30, 14, '#a39c86', FLAT) + oval(0, 0, 30, 14, '#d3ccb5', 'stroke="#8d856f" stroke-width="2"');
export const litter = (seed, count, box, colour) =>
  scatter(seed, count, box, (i) => turn(i * 67, oval(0, 0, 6, 3, colour, FLAT)));

export const meadow = (seed, top, bottom, fill = '#bcc78e') =>
  all(
    band(top, bottom, fill),
    scatter(seed, ((bottom - top) / 60) | 0, [-500, top + 30, 500, bottom - 20], () =>
      oval(0, 0, 80, 18, tone(fill, -0.05), FLAT),
    ),
    scatter(seed + 1, ((bottom - top) / 11) | 0, [-500, top + 20, 500, bottom], (i) =>
      i % 5 ? tuft(tone(fill, -0.25)) : flower(i % 2 ? PAPER : BLOSSOM),
    ),
  );

export const rock = (fill = STONE) =>
  all(
    shadow(46),
    shape('M-42 0l4-26l20-20l28 3l24 17l8 26q-42 9-84 0z', fill),
    wash(0.16, shape('M10-43l24 17l8 26q-20 5-36 4l10-22z', INK)),
    line('M-20-30l10 8l-3 12', tone(fill, -0.35)),
  );

const crown = (fill) =>
  shape('M-52 0q-14-20 10-27q6-22 34-18q22-12 38 8q30 0 24 24q6 14-16 15q-44 8-90-2z', fill) +
  line('M-30-20q8-10 18-6M8-28q12-4 18 6', tone(fill, 0.3), 3);
export const bush = (fill = LEAF) => shadow(54, 11) + crown(fill);

export const pad = (fill) =>
  shape('M-56 0q2-20 28-22q12-16 34-10q20-2 26 12q24 4 24 20q-56 12-112 0z', fill) +
  line('M-30-6l-5-7M-24-7v-9M-18-6l5-7M16-10l-5-7M22-11v-9M28-10l5-7', tone(fill, -0.3), 1.5);
export const pine = () =>
  all(
    shadow(46),
    pole('M2-84q-24-6-44-26M-2-120q26 0 46-16', DARK, 6),
    shape('M-13 0q12-40 2-74t10-96h10q-12 56-2 92t4 78z', '#74492c'),
    at(-48, -104, pad(JADE), 0.85),
    at(50, -130, pad('#5d9877'), 0.8),
    at(2, -166, pad(JADE)),
  );
export const fir = (fill = '#477a62') =>
  all(
    shadow(32),
    rect(-5, -22, 10, 22, DARK),
    each(
      [[-18, 40], [-48, 32], [-76, 23]],
      ([y, w]) => shape(`M${-w} ${y}q${w} 12 ${2 * w} 0q${-w * 0.7}-22 ${-w}-52q${-w * 0.3} 30 ${-w} 52z`, fill),
    ),
  );

export const tree = (fill) =>
  all(
    shadow(56),
    shape('M-14 0q8-40 2-64l-26-34l8-6l28 28l22-34l9 6l-19 44q-4 30 6 60z', '#74492c'),
    at(-42, -86, crown(tone(fill, -0.08))),
    at(44, -92, crown(tone(fill, -0.04))),
    at(0, -122, crown(fill), 1.25),
    scatter(4, 14, [-66, -150, 66, -98], () => dot(0, 0, 3.5, tone(fill, 0.5), FLAT)),
  );

const spray = () => each([-35, 5, 45], (angle) => turn(angle, shape('M0 0q18-9 40 0q-20 7-40 0z', LEAF, 'stroke-width="1.5"')));
export const bamboo = () =>
  all(
    shadow(40),
    each(
      [[-22, 170, -5], [20, 150, 6], [0, 205, 0]],
      ([x, height, lean]) =>
        at(
          x,
          0,
          turn(
            lean,
            all(
              rect(-5, -height, 10, height, '#8db56c', 4, THIN),
              times(4, (i) => line(`M-6 ${(-height * (i + 1)) / 5}h12`)),
              at(0, -height + 8, spray()),
              at(0, -height * 0.8, flip(spray())),
              at(0, -height * 0.58, x < 0 ? flip(spray()) : spray()),
            ),
          ),
        ),
    ),
  );

export const koi = (fill) => shape('M-16 0q14-11 26-2l10-6l-2 8l3 7l-11-4q-14 8-26-3z', fill, 'stroke-width="1.5"');
export const lotus = () =>
  oval(0, 0, 19, 8, LEAF, THIN) +
  shape('M0-2q-14-2-13-14q7 1 9 5q0-8 4-12q4 4 4 12q2-4 9-5q1 12-13 14z', BLOSSOM, 'stroke-width="1.5"');
export const pond = (rx, ry) =>
  all(
    oval(0, 0, rx, ry, WATER),
    wash(0.25, oval(0, 6, rx * 0.75, ry * 0.6, '#d5ece4')),
    times(20, (i) =>
      oval(
        Math.cos((i * Math.PI) / 10) * rx,
        Math.sin((i * Math.PI) / 10) * ry,
        15 + ((i * 7) % 8),
        10,
        tone(STONE, (i % 3) * 0.13),
        THIN,
      ),
    ),
    at(-rx * 0.35, 8, koi('#e8793c')),
    at(rx * 0.15, ry * 0.42, flip(koi(PAPER)), 0.8),
    at(rx * 0.45, -ry * 0.1, lotus()),
    oval(-rx * 0.1, -ry * 0.4, 15, 6, LEAF, THIN),
  );

export const hen = (fill = PAPER) =>
  all(
    shadow(17),
    line('M-3 0v-9M5 0v-9'),
    shape('M12-38q2-9 5-3q5-5 4 4z', RED, 'stroke-width="1.5"'),
    shape('M-20-32q8 8 18 7q6 0 8-8q8-8 15 0q2 26-19 26q-20 0-22-25z', fill, THIN),
    shape('M21-33l7 3l-7 3z', GOLD, 'stroke-width="1.5"'),
    dot(15, -31, 1.5, INK, FLAT),
    line('M-8-19q8 8 15-1', INK, 1.5),
  );
export const chick = () => dot(0, -7, 7, '#f4d469', THIN) + dot(3, -9, 1.2, INK, FLAT) + line('M7-7h3', RED);
export const cat = (fill = '#e2a45c') =>
  all(
    oval(0, -12, 26, 13, fill, THIN),
    pole('M22-8q8 12-18 8', fill, 4),
    shape('M-34-14l-1-16l9 6h7l8-6l1 16q-2 12-12 12t-12-12z', fill, THIN),
    line('M-30-13q3 2 5 0M-20-13q3 2 5 0M2-24l-2 8M11-23l-2 8', INK, 1.5),
  );
export const birds = () => faint(0.55, line('M0 0q8-8 14 0q6-8 14 0M40-18q6-6 11 0q5-6 11 0M46 14q5-5 9 0q4-5 9 0'));
export const smoke = () =>
  wash(
    0.6,
    each(
      [[0, 0, 8], [7, -18, 11], [-2, -40, 14], [12, -66, 17]],
      ([x, y, r]) => dot(x, y, r, '#fbf6e6'),
    ),
  );
