// What people do, as key poses (see motion.mjs). Everyone faces right.
import { clipOf } from './motion.mjs';
import { restPose } from './rig.mjs';

const move = (length, poses, events) => ({ length, poses, events });
/** Two poses that alternate once. */
const sway = (length, first, second) => [[0, first], [length / 2, second]];
const blow = (time) => [[time, 'AttackSound'], [time, 'hit']];
const blink = (time) => [[time - 0.08, { blink: 1 }], [time, { blink: 0.1 }], [time + 0.1, { blink: 1 }]];
const inOrder = (...poses) => poses.flat().sort(([a], [b]) => a - b);
/** One rise and fall for each step. */
const bounce = (length, low, high) => [0, 1, 2, 3].map((beat) => [(length * beat) / 4, { y: beat % 2 ? high : low }]);

const guard = { x: 0, y: -2, lean: 0, head: 0, swing: 0, front: 62, back: 30, reach: 0, prop: -24, legFront: 16, legBack: -16, face: 'calm' };
const coiled = { ...guard, x: -6, y: -4, lean: 9, head: -5, swing: 4 };
const lunge = { ...guard, x: 13, y: -5, lean: -13, head: 9, swing: -14, back: -62, reach: 5, legFront: 34, legBack: -40, face: 'shout' };

/** A slow wind-up, a snap, a moment held, and back on guard. */
const strike = (windUp, impact, length = 0.8) => move(length,
  [[0, guard], [0.26, windUp], [0.35, impact], [0.52, impact], [0.76, guard]], blow(0.35));

const jab = { ...lunge, front: 104, prop: -80 };
const cross = { ...lunge, lean: -18, front: -10, reach: -6, back: 104 };
const highKick = { ...guard, x: 10, y: 7, lean: 22, head: -12, swing: 10, front: 116, back: -70, legFront: 100, legBack: -6, face: 'shout' };

const strikes = {
  punch: strike({ ...coiled, front: -24, back: 60 }, jab),
  kick: strike({ ...coiled, y: -7, lean: -8, legFront: -18, front: 24 }, highKick),
  palm: strike({ ...coiled, lean: 13, front: 8, back: -38, prop: 0 }, { ...lunge, front: 96, back: 92, prop: -10 }),
  slash: strike({ ...coiled, front: 128, reach: 6, back: -34, prop: -2 }, { ...lunge, front: 72, prop: -100 }),
  thrust: strike({ ...coiled, front: -8, back: -30, prop: -88 }, { ...lunge, front: 92, back: 62, prop: -76 }),
};

/** Jab, cross, kick: a form that bears repeating at a machine. */
const form = move(1.9, [
  [0, guard], [0.18, { ...coiled, front: -20 }], [0.27, jab], [0.4, jab], [0.58, { ...guard, back: -50 }], [0.68, cross], [0.82, cross],
  [1.1, { ...coiled, y: -7, legFront: -18, front: 24 }], [1.23, highKick], [1.42, highKick], [1.66, guard],
], [[0.27, 'hit'], [0.68, 'hit'], ...blow(1.23)]);

const sprawled = { x: -8, y: -8, tumble: 72, head: -10, front: 50, back: -8, legFront: 34, legBack: 18, prop: -150, face: 'wince' };
const seated = { y: -15, legFront: 84, legBack: 74, back: -26, face: 'doze' };

/** The moves that depend on how the front arm rests. */
export function movesOf(person) {
  const { front, back, prop } = restPose(person);
  const armed = Boolean(person.pieces.prop);
  const stride = armed ? 9 : 18;
  return {
    ...strikes,
    attack: strikes[person.style],
    train: form,
    idle: move(3.2, inOrder(blink(2.5), [0, 1, 2, 3].map((beat) => [beat * 0.8, beat % 2
      ? { breath: 2.2, front: front + 4, back: back - 5, head: beat === 1 ? 2 : -2, swing: -2, prop: prop - 2 }
      : { breath: 0, front, back, swing: 1, prop }]))),
    walk: move(0.72, inOrder(bounce(0.72, -1, 3), sway(0.72,
      { legFront: 30, legBack: -28, front: front - stride, back: -2, lean: -4, head: 3, swing: -6, prop: -6 },
      { legFront: -28, legBack: 30, front: front + stride, back: -40, lean: -2, head: -1, swing: -1, prop: -14 }))),
    run: move(0.44, inOrder(bounce(0.44, 8, 0), sway(0.44,
      { legFront: 58, legBack: -62, front: armed ? 50 : -24, back: 70, lean: -17, head: 11, swing: -20, prop: -20 },
      { legFront: -58, legBack: 56, front: 96, back: -72, lean: -14, head: 7, swing: -11, prop: -30 }))),
    jump: move(0.8, [
      [0, { lean: -15 }], [0.16, { y: -8, squash: 0.92, lean: -22, front: -30, back: -60, legFront: 40, legBack: -34 }],
      [0.32, { y: 24, squash: 1.04, lean: 4, front: 120, back: -110, legFront: 30, legBack: -50, swing: -8 }],
      [0.44, { ...highKick, y: 26, squash: 1, legBack: 30, swing: -22 }], [0.64, { ...highKick, y: 16, legBack: 20 }],
      [0.78, { ...guard, lean: -15 }]], [[0.44, 'hit']]),
    sweep: move(1.2, sway(1.2,
      { x: -2, lean: -3, head: -3, front: 46, reach: 3, back: 34, prop: -40, legFront: 10, legBack: -10, swing: 2 },
      { x: 3, lean: -8, head: 0, front: 76, reach: 6, back: 62, prop: 8, legFront: 6, legBack: -14, swing: -5 })),
    work: move(1, [
      [0, { front: 70, prop: -50, lean: -4, y: -1, head: 0, legFront: 12, legBack: -12 }], [0.45, { front: 124, prop: -6, lean: 7, y: 2, back: -40, head: 4 }],
      [0.58, { front: 56, prop: -88, lean: -14, y: -4, back: -14, head: -6 }], [0.74, { front: 60, prop: -82, lean: -12 }]], [[0.58, 'hit']]),
    write: move(1.4, [[0, { front: 78, prop: -140, lean: -6, head: -9, back: 24 }], [0.25, { front: 96, prop: -120 }], [0.45, { front: 70, prop: -146 }],
      [0.7, { front: 102, prop: -112, lean: -2, head: -2 }], [0.95, { front: 66, prop: -150 }], [1.15, { front: 90, prop: -128 }]]),
    rest: move(3.6, sway(3.6, { ...seated, breath: 0, head: -4, lean: 4 }, { ...seated, breath: 2, head: -13, lean: 1 })),
    talk: move(1.6, inOrder(blink(1.3), [
      [0.15, { face: 'shout' }], [0.3, { face: 'calm', back: -72, head: 4, lean: 2, breath: 2 }], [0.45, { face: 'shout' }],
      [0.6, { face: 'calm', back: -50, head: -3, breath: 0 }], [0.75, { face: 'shout' }], [0.9, { face: 'calm', back: -76, head: 3, breath: 2 }]])),
    bow: move(1.4, [[0.2, { face: 'doze' }], ...[0.4, 0.9].map((time) =>
      [time, { lean: -24, head: -12, x: -4, front: 62, back: 84, prop: -16, swing: 8 }]), [1.2, { face: 'calm' }]]),
    hurt: move(0.5, [
      [0.07, { x: -15, y: 3, lean: 20, head: 14, front: 84, back: -76, legFront: 34, swing: 12, prop: -30, face: 'wince' }],
      [0.24, { x: -12, y: -2, lean: 9, head: -8, legFront: 18 }], [0.42, { face: 'calm' }]]),
    fall: move(0.9, [
      [0.08, { x: -8, y: 4, tumble: 14, head: 14, front: 96, back: -90, face: 'wince' }], [0.26, { x: -10, y: 22, tumble: 46, legFront: 54, legBack: 30 }],
      [0.46, sprawled], [0.58, { ...sprawled, y: -2, tumble: 66, legFront: 56, legBack: 36 }], [0.72, sprawled], [0.9, sprawled]]),
    cheer: move(0.7, sway(0.7,
      { y: -3, squash: 0.96, front: 84, back: -84, legFront: 12, legBack: -12, head: -3, swing: 3, prop: -20, face: 'cheer' },
      { y: 18, squash: 1.03, front: 112, back: -114, legFront: 28, legBack: -30, head: 5, swing: -8, prop: -12 })),
  };
}

export const clipsOf = (person, moves = movesOf(person)) =>
  Object.fromEntries(Object.entries(moves).map(([name, made]) => [name, clipOf(person, made)]));
