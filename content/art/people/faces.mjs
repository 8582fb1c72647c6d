// Faces, drawn about the middle of the head and turned a little to the right.
import { ball, cord, darker, each, fine, line, mirrored, moved, oval, shape, small, tone, wash } from './pen.mjs';

const AXIS = 2;
export const EYE_LEVEL = 6;
const both = (markup) => mirrored(markup, AXIS);

export const jaws = {
  round: 'M-29-4C-29-22-16-28 0-28S29-22 29-4C30 16 18 26 1 26S-30 16-29-4Z',
  slim: 'M-28-4C-28-22-16-28 0-28S28-22 28-4C29 13 16 26 2 27C-14 26-29 13-28-4Z',
  square: 'M-29-4C-29-22-16-28 0-28S29-22 29-4L29 13Q27 27 12 27H-9Q-27 27-29 13Z',
  plump: 'M-28-4C-28-22-16-28 0-28S28-22 28-4C39 18 22 28 1 28S-39 18-28-4Z',
};

const pupil = (rx, ry, y = 0) =>
  wash(oval(0, y, rx, ry, tone.black) + fine(oval(0, y + ry * 0.5, rx * 0.6, ry * 0.3, tone.wood)) +
       ball(rx * 0.3, y - ry * 0.4, rx * 0.36, tone.white));

/** One eye about its own centre; `out` is +1 or -1 towards the nearer ear. */
export const eyes = {
  dot: () => pupil(3, 4.1),
  bright: () => pupil(3.8, 4.8),
  lashes: (out) => pupil(3.4, 4.4) + line(`M${-3 * out}-3.4Q${out}-6 ${6 * out}-3.6`, 1.7),
  keen: (out) => pupil(3, 3.4, 0.8) + line(`M${-4.5 * out}-1L${5.5 * out}-3.6`, 2.1),
  sleepy: () => pupil(2.9, 2.6, 1.4) + line('M-5-.8H5', 2),
  smiling: () => line('M-4.5 2Q0-4 4.5 2', 2.2),
  shut: () => line('M-4.5 0Q0 4 4.5 0', 2),
  sly: (out) => line(`M${-4.5 * out} 1.5Q0-2.5 ${5 * out}-1.5`, 2.2) + wash(ball(1.2, 1.2, 1.8, tone.black)),
  glaring: () => small(ball(0, 0, 4.8, tone.white)) + wash(ball(0.8, 0, 2.2, tone.black)),
  owl: (out) => small(shape(`M${-5 * out} 2L${6 * out}-4Q${6 * out} 5 0 4.5Z`, '#f7d23e')) + wash(oval(0.5 * out, 1.2, 1.2, 2.4, tone.black)),
  wincing: (out) => line(`M${4 * out}-3.5L${-3.5 * out} 0L${4 * out} 3.5`, 2.2),
};

export const brows = {
  none: () => '',
  soft: (colour) => both(line('M9.5-3Q13-5.2 17-3.4', 1.3, darker(colour, 0.5))),
  level: (colour) => both(line('M9-3.4L17.5-3.8', 2.2, darker(colour, 0.4))),
  fierce: (colour) => both(small(shape('M7-1L20-8L20.5-3.5L8 .4Z', colour))),
  worried: (colour) => both(line('M8.5-5.5Q13-2.5 18-2', 1.9, darker(colour, 0.4))),
  bushy: (colour) => both(small(shape('M7-3Q12-9 19-5Q24-2 24 3Q17-3 7-1Z', colour))),
  flowing: (colour) => both(small(shape('M7-3Q15-10 24-3Q30 4 29 16Q24 0 7-1Z', colour))),
};

export const mouths = {
  smile: line('M-2 16Q2.5 20 7 16', 1.7),
  flat: line('M-1 17.5H6', 1.7),
  frown: line('M-2 19Q2.5 15 7 19', 1.7),
  smirk: line('M-2 17.5Q4 19.5 8.5 14.5', 1.7),
  grin: small(shape('M-5 14.5H10Q9 22 2.5 22T-5 14.5Z', tone.white)),
  laugh: small(shape('M-3.5 14.5H8.5Q8 22.5 2.5 22.5T-3.5 14.5Z', tone.wine)) + wash(oval(2.5, 20, 3, 1.6, tone.rose)),
  lips: wash(shape('M-1.5 17Q1 14.5 2.5 16Q4 14.5 6.5 17Q2.5 21.5-1.5 17Z', tone.red)),
  teeth: small(shape('M-.5 17H5.5V21.5H-.5Z', tone.white)) + line('M-4 15.5Q2.5 18.5 9 15.5M2.5 17V21', 1.3),
  shout: small(oval(2.5, 18.5, 5.5, 5, tone.wine)) + wash(oval(2.5, 21, 3.2, 1.8, tone.rose)),
};

const moustache = (colour) => both(small(shape('M2 12.5Q10 10 15 19Q7 19 2 15Z', colour)));
const strands = (d, colour) => fine(line(d, 0.7, darker(colour, 0.35)));

export const beards = {
  moustache,
  whiskers: (colour) => both(line('M5 13.5Q13 12 14 22Q14 27 17 28', 1.8, darker(colour, 0.3))),
  goatee: (colour) => small(shape('M-4 23Q2 21 9 23Q9 33 4 40Q-3 33-4 23Z', colour)) + moustache(colour) +
    strands('M1 25L3 34M5 25V32', colour),
  short: (colour) => shape('M-13 17Q2 25 17 17Q18 33 3 42Q-14 33-13 17Z', colour) + moustache(colour) +
    strands('M-6 25Q-5 32 0 36M3 25V37M11 25Q10 31 7 35', colour),
  long: (colour) => shape('M-15 15Q2 26 19 15Q22 38 6 54Q5 49 2 47L-1 51Q-18 36-15 15Z', colour) + moustache(colour) +
    strands('M-8 25Q-8 36-2 44M3 26V42M12 25Q13 36 8 45', colour),
  full: (colour) => shape('M-29 4Q-23 17-10 14Q2 9 14 14Q25 17 29 4L34 15L30 19L31 27L23 29L20 36L11 35L3 41L-5 35' +
    'L-15 37L-19 30L-28 28L-28 20L-33 15Z', colour) + wash(oval(2.5, 18, 8, 4.6, tone.tan)),
};

/** What tells one face from the next; drawn over the hair. */
export const marks = {
  scar: line('M20 8L14 19M14.5 11L20 14M13 15L18 17.5', 1.3, tone.red),
  stubble: wash(shape('M-23 15Q-10 20-6 13H11Q15 20 24 15Q18 26 1 26T-23 15Z', tone.black), 0.25),
  browScar: line('M18-12L11 1M12-8L18-5', 1.4, tone.red),
  streak: wash(shape('M3-30Q18-25 25-8Q14-15 3-30Z', tone.snow)),
  greyTemples: mirrored(wash(shape('M29.5 1Q33-10 28-19Q24-10 26-5Z', tone.snow))),
  eyepatch: line('M-29 10L20-21', 1.8) + oval(-9, 5, 6.5, 6, tone.black),
  spectacles: both(`<circle cx="13" cy="6" r="8" fill="#ffffff44" stroke-width="1.6"/>` + line('M2 5H5M21 5L27 2')),
  mole: wash(ball(13, 19, 1.5, tone.ink)),
  freckles: both(wash(each([[16, 13], [20, 12], [19, 16]], ([x, y]) => ball(x, y, 0.9, tone.wood)))),
  wrinkles: line('M-6-12Q2-14 10-12M-3-9Q2-10.5 7-9', 0.9, tone.wood) + both(line('M20 6L23 5M20 8.5L23 9.5', 0.9, tone.wood)),
  redNose: small(oval(3, 11, 4.4, 3.6, tone.rose)),
  clownNose: wash(shape('M-3 2Q2-1 7 2L9 13Q2 16-5 13Z', tone.white)) + wash(ball(2.5, 11, 2.6, tone.red)),
  plaster: small(moved('rotate(20 -19 14)', shape('M-24 10H-14V18H-24Z', tone.white))) + wash(ball(-19, 14, 2, tone.black)),
  petal: wash(shape('M2-10Q5.5-5 2-2Q-1.5-5 2-10Z', tone.red)),
  ordained: wash(each([[-5, -21], [2, -22], [9, -21], [-5, -15], [2, -16], [9, -15]], ([x, y]) => ball(x, y, 1.3, tone.wood))),
  soot: wash(oval(-17, 15, 6, 2.5, tone.charcoal) + oval(17, -9, 5, 2, tone.charcoal), 0.45),
  earrings: mirrored(small(ball(30, 16, 2.6, tone.gold))),
  sprig: cord('M7 17L22 13', 0.4, tone.moss) + small(shape('M21 13Q25 5 33 7Q30 14 21 13Z', tone.moss)),
  veil: small(shape('M-28 10Q2 15 28 10Q26 32 3 38Q-25 32-28 10Z', '#f4eef8')) + line('M-10 18L-7 30M14 18L11 30', 0.8, tone.grey),
  mask: shape('M-29 9Q2 14 29 9Q28 24 3 35Q-27 25-29 9Z', tone.night) + line('M-14 18Q2 24 17 18', 1, tone.slate),
};

export const cheeks = both(wash(oval(20, 14, 4.6, 2.8, tone.blush), 0.85));
export const nose = (skin) => fine(line('M3 9.5Q5 11.5 2.5 12.3', 0.9, darker(skin, 0.4)));
export const ears = (skin) => mirrored(oval(29, 6, 4.5, 6, skin) + fine(line('M31 3.5Q32.5 6 30.5 8.5', 0.8, darker(skin, 0.4))));

/** Both eyes about the eye level, so that scaling the piece blinks them. */
export const eyePair = (eye, patched) =>
  (patched ? '' : moved(`translate(${AXIS - 11})`, eye(-1))) + moved(`translate(${AXIS + 11})`, eye(1));
