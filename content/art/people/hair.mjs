// Hair and hats, drawn about the middle of the head.
import { ball, block, blossom, cord, darker, each, fine, lighter, line, mirrored, moved, oval, shape, small, tone, wash } from './pen.mjs';

const SCALP = 'M-30 5C-36-22-18-32 0-32S36-22 30 5';
const sheen = (colour) => line('M-21-19Q-16-26-7-27', 1.8, lighter(colour, 0.22)) +
  fine(line('M10-27Q19-25 24-17M-26-11L-24-15', 0.8, lighter(colour, 0.25)));
const scalp = (hairline) => (colour) => shape(SCALP + hairline + 'Z', colour) + sheen(colour);

export const fringes = {
  swept: scalp('Q27-5 24-9Q12-11 6-21Q-5-9-24-8Q-27-4-30 5'),
  parted: scalp('Q25-14 2-20Q-23-14-30 5'),
  bangs: scalp('L25-8L15-8L13-14L11-8H-5L-7-14L-9-8H-24'),
  combed: scalp('L25-6Q25-19 10-19L2-16L-6-19Q-24-19-25-6'),
  spiky: scalp('L25-9L20-7L15-16L8-8L3-17L-5-8L-10-16L-18-7L-24-10'),
  locks: (colour) => mirrored(shape('M30-4Q35 16 27 29Q27 12 23-6Z', colour)) + scalp('Q22-9 5-20Q-14-8-26-4')(colour),
  cropped: scalp('L26-12L18-15L14-13L8-17L2-14L-5-17L-11-14L-17-16L-26-11'),
  balding: (colour) => mirrored(shape('M29 3Q37-8 25-20Q21-8 29 3Z', colour)),
  tuft: (colour) => shape('M-9-27Q2-33 12-27Q12-16 2-12Q-9-16-9-27Z', colour),
  bald: () => line('M-18-17Q-14-23-7-24', 2.2, tone.white),
};

const knot = (x, y, r, colour) => ball(x, y, r, colour) +
  fine(line(`M${x - r * 0.55} ${y}Q${x - r * 0.4} ${y - r * 0.6} ${x + r * 0.2} ${y - r * 0.6}`, 0.9, lighter(colour, 0.3)));
const mane = (colour) => shape('M-30-8Q-40 22-35 50L-27 45L-20 52H22Q36 40 30-8Z', colour);
const band = (colour) => small(block(-8, -36, 16, 6, colour));

/** `crown` sits behind the head and moves with it; `tail` hangs behind the body and swings. */
export const hairdos = {
  none: () => ({}),
  topknot: (hair, ribbon) => ({ crown: knot(0, -41, 10, hair) + band(ribbon) }),
  ribboned: (hair, ribbon) => ({ crown: knot(0, -41, 10, hair) + band(ribbon),
    tail: shape('M-6-36Q-24-44-34-34T-52-28L-46-22Q-38-21-32-28T-6-33Z', ribbon) + shape('M-6-35Q-34-32-36-16T-46 2L-38 4Q-31-2-30-14Z', ribbon) }),
  pinned: (hair, ribbon) => ({ crown: cord('M-18-39L19-44', 2, tone.gold) + knot(0, -41, 9, hair) + band(ribbon) }),
  buns: (hair, ribbon) => ({ crown: mirrored(cord('M30-23Q39-18 37-7', 2, ribbon) + knot(23, -29, 11, hair) + line('M14-31Q24-27 28-19', 4, ribbon)) }),
  loops: (hair, ribbon) => ({ crown: mirrored(cord('M6-30C2-58 34-54 16-27', 5, hair) + small(ball(13, -32, 3.5, ribbon))) }),
  highBun: (hair, ribbon) => ({ crown: cord('M-22-45L26-35', 1.8, tone.gold) + line('M26-35V-25', 1) + small(ball(27, -24, 2.5, ribbon)) +
    oval(0, -37, 17, 10, hair) + knot(-2, -48, 9, hair) }),
  lowBun: (hair, ribbon) => ({ crown: cord('M-44 2L-24 24', 1.8, ribbon) + knot(-30, 13, 11, hair) }),
  ponytail: (hair, ribbon) => ({ crown: knot(-9, -36, 8, hair) + line('M-17-31L-2-35', 4, ribbon),
    tail: shape('M-8-40C-30-58-50-34-45-8Q-43 10-50 24Q-28 16-27-12Z', hair) + fine(line('M-24-42Q-42-32-39 2', 0.9, lighter(hair, 0.3))) }),
  braid: (hair, ribbon) => ({ tail: each([[-31, 12], [-34, 22], [-35, 31]], ([x, y]) => oval(x, y, 6, 6.5, hair)) +
    shape('M-35 38Q-44 46-36 53Q-28 46-35 38Z', hair) + small(ball(-35, 38, 3.2, ribbon)) }),
  long: (hair, ribbon) => ({ crown: knot(0, -37, 9, hair) + line('M-7-33H7', 3, ribbon),
    tail: mane(hair) }),
  loose: (hair) => ({ tail: mane(hair) }),
  wild: (hair) => ({ crown: shape('M-30 16L-42 8L-35 0L-44-12L-34-17L-37-32L-23-32L-19-45L-7-37L3-48L10-37L24-43L25-30L38-28' +
    'L34-16L42-7L34 0L38 11L28 15Z', hair) }),
};

const brim = (colour) => shape('M-50-12Q-22-28 0-51Q22-28 50-12Q0-3-50-12Z', colour) +
  line('M0-49L-27-10M0-49L-8-8M0-49L11-8M0-49L29-10', 0.9, darker(colour, 0.35)) +
  fine(line('M-30-23Q0-17 30-23M-15-36Q0-33 15-36', 0.7, darker(colour, 0.35))) + small(ball(0, -51, 3, darker(colour)));
const DOME = 'M-31-11C-32-44 32-44 31-11Q0-19-31-11Z';
const ties = (colour) => shape('M-30-12Q-44-22-49-12Q-40-8-30-12Q-44-4-43 6Q-33 1-30-12Z', colour);

export const hats = {
  straw: brim,
  headband: (colour) => ties(colour) + shape('M-31-9Q0-19 31-9L29-17Q0-27-29-17Z', colour),
  kerchief: (colour) => ties(colour) + shape('M-32-5C-38-44 36-44 31-10Q0-27-32-5Z', colour) +
    wash(each([[-18, -23], [-5, -30], [9, -26], [21, -22]], ([x, y]) => ball(x, y, 1.8, tone.white))),
  wrap: (colour) => ties(colour) + oval(-2, -38, 12, 9, colour) + shape(DOME, colour) + line('M-27-20Q-4-20 16-33M0-17Q16-20 25-26', 1, darker(colour, 0.4)),
  skullcap: (colour) => small(ball(0, -39, 4, tone.red)) + shape(DOME, colour) + line('M-29-18Q0-26 29-18', 2.5, tone.gold) + small(block(-2, -24, 8, 7, tone.jade)),
  scholar: (colour) => cord('M-22-24Q-42-14-39 14', 3, colour) + shape('M-28-14L-22-46L4-52L25-44L28-14Q0-21-28-14Z', colour) +
    line('M4-51V-27M-26-22Q0-29 26-22', 1, lighter(colour)) + small(block(-1, -26, 9, 6, tone.mint)),
  official: (colour) => mirrored(oval(39, -24, 12.5, 5, colour)) + block(-17, -52, 34, 28, colour, 12) + shape(DOME, colour) + small(ball(2, -24, 3.5, tone.jade)),
  runner: (colour) => cord('M18-34Q30-46 27-62', 3, tone.red) + shape('M-28-13L-20-48H20L28-13Q0-20-28-13Z', colour) + line('M-25-20Q0-27 25-20', 3.5, tone.red),
  felt: (colour) => shape('M-22-22Q-20-46 0-46T22-22Z', colour) + shape('M-45-15Q-24-29 0-27T45-15Q0-7-45-15Z', colour) +
    small(shape('M0-52Q-13-48-12-37L-5-41L0-36L5-41L12-37Q13-48 0-52Z', tone.red)),
  fur: (colour) => shape('M-25-22Q-20-48 0-49Q20-48 25-22Z', colour) + mirrored(block(27, -16, 10, 28, tone.paper, 5)) +
    shape('M-34-11Q-40-24-28-27Q-22-33-13-29Q0-36 13-29Q22-33 28-27Q40-24 34-11Q0-18-34-11Z', tone.paper),
  hood: (colour) => `<path fill-rule="evenodd" fill="${colour}" d="M-6-46C24-42 38-20 37 8Q35 30 2 33Q-35 30-37 8C-39-14-30-28-20-34L-24-44Z` +
    `M2-16Q-24-10-25 8Q-22 26 2 26T26 8Q25-10 2-16Z"/>` + line('M-27-12Q-16-24 2-25Q18-22 28-11', 1.2, lighter(colour)),
  coronet: (colour) => cord('M-20-38H21', 2, colour) + shape('M-10-30L-13-47L-5-44L0-54L5-44L13-47L10-30Z', colour) + small(ball(0, -38, 3, tone.red)),
  taoist: (colour) => shape('M-27-15L-19-44H19L27-15Q0-22-27-15Z', colour) + small(ball(1, -31, 7, tone.white)) +
    wash(shape('M1-38A7 7 0 0 1 1-24A3.5 3.5 0 0 1 1-31A3.5 3.5 0 0 0 1-38Z', tone.black)),
  jester: (colour) => shape('M-29-13Q-20-46-34-50Q10-62 29-13Q0-21-29-13Z', colour) + small(ball(-36, -48, 5, tone.gold)) + line('M-24-20L-16-28L-8-22L0-30L8-22L15-28L23-19', 2.5, tone.gold),
  plumes: (colour) => mirrored(cord('M6-34Q16-70 40-62Q50-56 50-40', 2, tone.ochre)) + shape('M-24-18L-20-36L-9-31L0-43L9-31L20-36L24-18Q0-25-24-18Z', colour) +
    small(each([-20, 0, 20], (x) => ball(x, x ? -37 : -44, 4, tone.red))),
  lamp: (colour) => ties(colour) + shape(DOME, colour) + wash(ball(4, -43, 12, tone.gold), 0.35) + small(block(0, -36, 8, 14, tone.paper) + shape('M4-50Q11-39 4-37Q-3-39 4-50Z', tone.orange)),
  feather: (colour) => moved('translate(19 -22) rotate(32)', shape('M0 0Q-12-20 0-40Q12-20 0 0Z', tone.white) + line('M0 2V-32', 1, colour)) + small(ball(19, -22, 3.5, colour)),
  crooked: (colour) => moved('rotate(-16) translate(0 -4)', small(ball(0, -38, 3.5, tone.hemp)) + shape('M-24-17C-24-42 24-42 24-17Q0-23-24-17Z', colour) + small(block(4, -32, 8, 7, tone.hemp, 0))),
  flower: (colour) => small(shape('M24-20Q38-20 39-10Q27-9 24-20Z', tone.jade)) + blossom(23, -22, 9, colour),
};
