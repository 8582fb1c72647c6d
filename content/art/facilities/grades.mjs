// The five grades that every facility climbs through, and the ornament that they share.
import {
  FLAT, GOLD, INDIGO, PAPER, RED, STONE, THIN, all, at, dot, each, glow, line, pair, pole, shadow, shape, slab, standing, tone,
} from '../places/brush.mjs';

/** `body` is the thing's own material, `frame` what carries it, `trim` its fittings and `cloth` its hangings. */
export const grades = [
  {level: 1, body: '#c0925c', frame: '#96683f', trim: '#dcc58e', cloth: '#cdbb94'},
  {level: 2, body: '#bd4630', frame: '#8f3424', trim: '#3d2c28', cloth: PAPER},
  {level: 3, body: '#b8763a', frame: '#4c5348', trim: '#e3a458', cloth: INDIGO},
  {level: 4, body: '#74b896', frame: '#35685a', trim: '#dff2e0', cloth: '#f2f4e4'},
  {level: 5, body: '#f3c850', frame: '#b5372a', trim: '#fbe08a', cloth: '#c93f2e'},
];

export const tassel = (colour = RED) =>
  line('M0 0v8') + shape('M0 10l-5 17h10z', colour, 'stroke-width="1.5"') + dot(0, 10, 3.5, GOLD, 'stroke-width="1.5"');
export const jadeDisc = (radius = 9) => dot(0, 0, radius, '#a5dcb8', THIN) + dot(0, 0, radius / 3, '#35685a', 'stroke-width="1"');
export const cloudScroll = (fill) =>
  pair(shape('M0 0h20q10-2 8-10t-12-4q-2-10-16-10', fill, THIN), line('M20-6q-6 0-5-5', tone(fill, -0.4), 1.5));
const sparkle = () => shape('M0-10q1 9 8 10q-7 1-8 10q-1-9-8-10q7-1 8-10z', '#fffbe0', 'stroke="#d9a230" stroke-width="1.2"');

/** Two dragons facing a pearl. */
export const dragons = () =>
  all(
    pair(
      pole('M52-4q-4-18-14-8t-14-2', '#f3c850', 5),
      shape('M28-20l-14 1l-3 6l8 1l-6 4l14 1z', '#f3c850', THIN),
      line('M26-20l5-7M42-18l2-6M52-4l6-8', RED, 2.5),
    ),
    dot(0, -12, 7, '#e5533a', THIN),
  );

/** What tops a beam: nothing, then a knob, a cloud, a cloud with jade, dragons. */
export const crest = ({level, trim, body}) =>
  ['', dot(0, -5, 6, GOLD, THIN), cloudScroll(trim), cloudScroll(body) + at(0, -11, jadeDisc(8)), dragons()][level - 1];

/** Sets a thing on the ground, or from the third grade on an ever finer plinth. */
export function mounted({level, frame, body}, width, ...parts) {
  if (level < 3) return all(shadow(width * 0.52, 11), parts);
  const fill = [STONE, '#e3ebdc', frame][level - 3];
  return all(
    shadow(width * 0.55, 11),
    shape(`M${8 - width / 2} -20h${width - 16}l8 14h${-width}z`, tone(fill, 0.25), THIN),
    slab(-6, width, 11, fill, 2, THIN),
    level > 3 && each([-0.36, -0.18, 0, 0.18, 0.36], (share) => dot(share * width, -0.5, 2.6, body, FLAT)),
    at(0, -11, all(parts)),
  );
}

/** One picture of a facility. Jade gleams a little, and gold shines. */
export function graded(name, width, height, {level}, body) {
  const glints = [[0.38, 0.74], [-0.4, 0.5], [-0.3, 0.82], [0.42, 0.3]].slice(0, [0, 0, 0, 1, 4][level - 1]);
  return standing(
    name,
    width,
    height,
    all(
      level === 5 && glow(0, 14 - height / 2, Math.min(width, height) / 2 - 2),
      body,
      each(glints, ([x, y]) => at(x * width, 14 - y * height, sparkle())),
    ),
  );
}

/** The five pictures `prefix`_1 to `prefix`_5, each drawn by `draw(grade)`. */
export const family = (prefix, width, height, draw) =>
  grades.map((grade) => graded(`${prefix}_${grade.level}`, width, height, grade, draw(grade)));
