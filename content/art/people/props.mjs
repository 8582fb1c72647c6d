// Things held in the hand, drawn upright about the grip. `style` names the attack that suits each.
import { ball, block, cord, each, fine, line, moved, oval, shape, small, tone, wash } from './pen.mjs';

const pole = (colour, top = -66, foot = 36) => cord(`M0 ${top}V${foot}`, 3.2, colour);
const tassel = (x, y) => small(shape(`M${x} ${y}q-6 8-4 14h7q2-7-3-14Z`, tone.red));
const hilt = (colour) => cord('M0-6V9', 3, colour) + cord('M-7-8H7', 2.6, tone.gold);
const abacus = (frame) => block(-2, -22, 30, 23, frame) + wash(block(1, -19, 24, 17, tone.paper, 0)) +
  each([5, 10.5, 16, 21.5], (x, column) => line(`M${x}-19V-2`, 0.6) + wash(each([-17, -10 + column % 2 * 2, -5], (y) => oval(x, y, 2.3, 1.5, tone.red)))) + line('M1-14H25', 1);
const swung = (draw) => ({ style: 'slash', draw });
const thrust = (draw) => ({ style: 'thrust', draw });
const carried = (draw) => ({ style: 'palm', draw });

export const props = {
  sword: swung(tassel(0, 10) + shape('M-3.5-8V-52L0-60L3.5-52V-8Z', tone.steel) + line('M0-11V-51', 0.7, tone.iron) + hilt(tone.darkWood)),
  sabre: swung(tassel(0, 10) + shape('M-4-8Q-3-34-8-58Q10-52 11-40Q9-22 4-8Z', tone.steel) + line('M0-12Q3-30 0-48', 0.8, tone.iron) + hilt(tone.red)),
  woodenSword: swung(shape('M-4-8V-52Q0-60 4-52V-8Z', tone.straw) + line('M0-14V-30M1-36V-48', 0.7, tone.wood) + cord('M0-6V9M-7-8H7', 2.8, tone.wood)),
  longSword: swung(shape('M-3-8V-68L0-78L3-68V-8Z', '#e4f3f8') + line('M0-11V-66', 0.7, tone.sky) + cord('M0-6V14M-7-8H7', 2.8, tone.white)),
  scabbard: swung(block(-4.5, -36, 9, 66, tone.black, 3) + small(each([-36, -14, 24], (y) => block(-5, y, 10, 6, tone.gold, 1))) + tassel(6, -10)),
  duster: swung(pole(tone.ochre, -20, 10) + small(each([-44, -36, -28, -20, -13], (y, row) => each([-38, 38, 0], (turn) =>
    moved(`translate(0 ${y}) rotate(${turn})`, shape('M0 0Q-6-8 0-15Q6-8 0 0Z', row % 2 ? tone.wine : tone.orange)))))),
  bow: thrust(line('M-11-42V38', 0.9) + cord('M-12-44Q-11-36-2-28Q7-16 0-2Q7 12-2 24Q-11 32-12 40', 2.6, tone.wood)),
  oar: thrust(pole(tone.wood, -44) + shape('M-2-38L-8-48V-78Q0-82 8-78V-48L2-38Z', tone.straw) + line('M-7-70H7', 2.4, tone.indigo)),
  weight: swung(cord('M-7 8V-2H11V8', 3, tone.iron) + block(-13, 7, 30, 20, tone.grey, 3) + line('M-7 13H11V21H-7Z', 0.9, tone.iron)),
  gavel: carried(block(-6, -14, 25, 11, tone.darkWood) + line('M-2-10H15', 1.2, tone.gold)),
  notes: carried(small(each([-14, 14, 42], (turn) => moved(`rotate(${turn})`, block(-6, -28, 13, 26, tone.white, 0) + line('M-2-24V-12M2-24V-17', 0.9) + wash(ball(3, -12, 2, tone.red)))))),
  firecrackers: carried(cord('M-2 6L20-36', 1.6, tone.ochre) + line('M20-36V10', 1) + small(each([-30, -22, -14, -6, 2], (y, row) => moved(`translate(20 ${y}) rotate(${row % 2 ? 24 : -24})`, block(-7, -2.5, 14, 5, tone.red, 1)))) + wash(ball(20, 12, 3, tone.gold))),
  diceCup: carried(shape('M-6-4L-2-27H13L17-4Z', tone.black) + line('M-3-10H14', 2, tone.gold) + small(moved('rotate(20 24 -30)', block(18, -36, 12, 12, tone.white) + wash(ball(24, -30, 2.4, tone.red))))),
  zither: carried(moved('rotate(8)', block(0, -46, 17, 76, tone.darkWood, 6) + line('M5-41V25M8.5-41V25M12-41V25', 0.7, tone.paper) + line('M2-36H15M2 20H15', 2, tone.gold) + tassel(16, 24))),
  rock: carried(shape('M-6-8L-7-26L5-37L22-33L29-17L21-3Z', tone.grey) + line('M5-36L9-22L27-17M9-22L-4-10', 1, tone.iron)),
  axe: swung(pole(tone.darkWood, -52, 16) + shape('M-5-47H4Q12-48 18-57Q30-39 18-22Q12-33 4-34H-5Z', tone.steel)),
  hammer: swung(pole(tone.wood, -34, 12) + block(-13, -48, 28, 18, tone.iron, 3) + line('M-9-44H10', 1.4, tone.steel)),
  pickaxe: swung(pole(tone.wood, -48, 16) + shape('M-20-36Q0-60 27-35Q2-46-20-36Z', tone.iron)),
  dagger: swung(shape('M-3-8Q-3-24 3-33Q7-20 3-8Z', tone.steel) + hilt(tone.black)),
  fan: swung(moved('rotate(24)', shape('M0 0L-21-23Q0-42 21-23Z', tone.white) + line('M0 0L-11-29M0 0V-32M0 0L11-29', 0.7, tone.wood) + line('M-15-23Q-7-31-2-25Q5-32 14-23', 2, tone.jade))),
  whisk: swung(pole(tone.darkWood, -30, 9) + shape('M0-30C4-52 28-44 25-18Q24-6 28 2Q12-6 13-24Q11-36 0-30Z', tone.white) + line('M10-38Q21-34 19-12', 0.7, tone.grey)),
  brush: swung(pole(tone.ochre, -22, 12) + small(shape('M-3-22Q-7-30 0-42Q7-30 3-22Z', tone.white) + shape('M-3.5-32L0-42L3.5-32Z', tone.black))),
  ladle: swung(pole(tone.wood, -32, 10) + oval(1, -39, 10, 9, tone.iron) + line('M-4-41Q0-45 5-43', 1.2, tone.steel)),
  pipe: swung(cord('M0 6L8-30', 2, tone.darkWood) + small(block(6, -37, 10, 7, tone.gold)) + line('M13-41q-5-5 1-9t0-9', 1.6, tone.grey)),
  staff: thrust(pole(tone.wood) + line('M0-65V-55M0 25V35', 3.4, tone.gold)),
  spear: thrust(pole(tone.darkWood, -58) + small(shape('M0-60Q-10-54-8-43L0-47L8-43Q10-54 0-60Z', tone.red)) + shape('M0-80L5-66L0-58L-5-66Z', tone.steel)),
  broom: thrust(pole(tone.ochre, -48, 14) + shape('M-4 12H4Q13 24 15 38L8 36L4 39L-1 36L-6 39L-9 36L-15 38Q-13 24-4 12Z', tone.straw) +
    line('M-2 18L-7 34M2 18L6 34', 0.8, tone.wood) + line('M-5 16H5', 2.2, tone.red)),
  hoe: thrust(pole(tone.wood, -54) + shape('M-3-56H14L22-38L12-36L8-49H-3Z', tone.iron)),
  flag: thrust(pole(tone.wood, -76) + shape('M2-74L32-58L2-40Z', tone.red) + small(ball(12, -57, 4.5, tone.gold))),
  gourd: carried(small(block(1, -21, 5, 6, tone.wood)) + ball(3.5, -9, 7, tone.ochre) + ball(5, 8, 11.5, tone.ochre) + line('M-2-3H10Q16-2 17 4', 2, tone.red) + fine(line('M10 3Q14 8 11 14', 1.2, tone.paper))),
  abacus: carried(abacus(tone.darkWood)),
  goldAbacus: carried(abacus(tone.gold)),
  letter: carried(moved('rotate(14)', block(-3, -29, 18, 28, tone.white, 1) + wash(block(3, -25, 6, 19, tone.red, 0)))),
  lantern: carried(cord('M-3 4L19-24', 1.8, tone.wood) + wash(ball(19, -2, 15, tone.gold), 0.3) + line('M19-24V-12') + tassel(19, 7) + oval(19, -2, 10, 11, tone.orange) + line('M19-12Q12-2 19 8Q26-2 19-12', 0.8)),
  purse: carried(shape('M0 2L-3-7H11L8 2Q20 10 15 21Q4 26-7 21Q-12 10 0 2Z', tone.red) + small(ball(4, 14, 4.5, tone.gold))),
  gift: carried(block(-6, -22, 26, 19, tone.red) + line('M7-21V-4M-5-13H19', 2.4, tone.gold) + cord('M7-23q-10-9-8 0h16q2-9-8 0', 1, tone.gold)),
  bowl: carried(shape('M-7-14H19Q18-2 6-2T-7-14Z', tone.white) + line('M-3-10H15', 1.6, tone.indigo) + line('M3-19q-3-4 0-8M10-19q-3-4 0-8', 1.2, tone.grey)),
  gong: carried(line('M0 0L8 6') + ball(9, 17, 13, tone.gold) + small(ball(9, 17, 5, tone.ochre))),
  drum: carried(pole(tone.wood, -16, 8) + line('M-7-24L-13-31M11-24L18-18', 1) + small(ball(-13, -31, 2, tone.red) + ball(18, -18, 2, tone.red)) + ball(2, -24, 10, tone.red) + small(ball(2, -24, 6.5, tone.paper))),
  pinwheel: carried(pole(tone.wood, -32, 8) + small(each([tone.red, tone.gold, tone.jade, tone.sky], (colour, blade) =>
    moved(`translate(2 -36) rotate(${blade * 90 + 20})`, shape('M0 0V-18L10-8Z', colour))) + ball(2, -36, 2, tone.paper))),
};
