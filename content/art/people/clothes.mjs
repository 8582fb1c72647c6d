// Robes and what is worn over them or carried on the back, drawn about the neck; sleeves about the
// shoulder; legs about the hip.
import { ball, block, blossom, cord, darker, each, fine, lighter, line, mirrored, moved, oval, shape, small, tone, wash } from './pen.mjs';

export const ARM_LENGTH = 29;

const trunk = (hem, flare) => `M-12 0H12Q18 3 18 14L17 27L${flare} ${hem}Q0 ${hem + 5} ${-flare} ${hem}L-17 27L-18 14Q-18 3-12 0Z`;
const cloth = (colour, hem, flare) => shape(trunk(hem, flare), colour) +
  wash(shape(`M-16 8L-15.5 27L${1.5 - flare} ${hem - 1}L${9 - flare} ${hem + 0.5}Q-9 26-11 6Z`, darker(colour)), 0.55) +
  fine(line(`M-7 35L-9 ${hem - 4}M12 35L14 ${hem - 4}`, 0.7, darker(colour, 0.45)));
const hemBand = (colour, hem, flare) => line(`M${3 - flare} ${hem - 2.6}Q0 ${hem + 2} ${flare - 3} ${hem - 2.6}`, 2.4, colour);
const collar = ({ trim, skin }) => wash(shape('M-7 0H9L2 11Z', skin)) + cord('M-8 2L1 13', 2.4, trim) + cord('M10 2Q4 14-7 24', 2.4, trim);
const sash = ({ belt }, y = 25) => small(shape(`M5 ${y + 4}L2 ${y + 18}L7 ${y + 17}L8 ${y + 7}L11 ${y + 16}L15 ${y + 14}L9 ${y + 3}Z`, belt) +
  block(-18, y, 36, 6.5, belt) + ball(7, y + 3.2, 3, belt));
const sprays = (colour, y) => fine(each([[-12, y], [-3, y + 5], [15, y + 3]], ([x, at]) =>
  line(`M${x - 2.5} ${at}q0-3 3-2.5q2 1 0 2.5q-1 2 3 1.5`, 0.7, lighter(colour, 0.5))));

/** Each cut also says how its sleeves are made. */
export const cuts = {
  tunic: { sleeve: 'bound', draw: (look) => cloth(look.robe, 46, 22) + hemBand(look.trim, 46, 22) + line('M-2 31L-3 47', 1.2) + collar(look) + sash(look) },
  gown: { sleeve: 'wide', draw: (look) => cloth(look.robe, 56, 24) + hemBand(look.trim, 56, 24) + sprays(look.robe, 44) + collar(look) + sash(look) },
  skirt: { sleeve: 'wide', draw: (look) => cloth(look.robe, 40, 18) + collar(look) +
    shape('M-16 23H16Q20 40 27 56Q0 63-27 56Q-20 40-16 23Z', look.lower) + line('M-9 31L-14 56M0 31V58M10 34L15 56', 0.9, darker(look.lower, 0.35)) +
    hemBand(look.trim, 56, 27) + sprays(look.lower, 46) + sash(look, 21) },
  vest: { sleeve: 'bare', draw: (look) => cloth(look.robe, 44, 21) + small(shape('M-8 0H10L9 27H-6Z', look.skin)) +
    line('M-4 14Q0 16 1.5 12Q3 16 7 14', 0.9, darker(look.skin, 0.45)) + line('M-9.5 2L-7.5 25M11.5 2L10.5 25', 2, look.trim) + sash(look, 26) },
  armour: { sleeve: 'bound', draw: (look) => cloth(look.robe, 48, 23) + mirrored(small(shape('M3 30H18L22 45L5 47Z', look.trim)) + line('M5 36H18M6 41H19', 0.8)) +
    small(shape('M-14 6Q0 12 14 6L15 26H-15Z', look.trim) + ball(1, 17, 5.5, tone.gold) + block(-18, 25, 36, 6.5, look.belt) + block(-3, 24, 9, 8.5, tone.gold)) },
};

const hand = (skin) => ball(0, ARM_LENGTH, 5.6, skin) + fine(line(`M1.5 ${ARM_LENGTH + 1.5}v3M-1.5 ${ARM_LENGTH + 1.5}v3`, 0.6, darker(skin, 0.5)));

export const sleeves = {
  bound: ({ sleeve, trim, skin }) => hand(skin) + shape('M-5.5-1Q0-6 5.5-1Q9 10 6 19H-6Q-9 10-5.5-1Z', sleeve) +
    small(block(-6, 18, 12, 6.5, trim)) + fine(line('M-5 20L5 22.5M-3 11Q0 14 4 12', 0.6)),
  wide: ({ sleeve, trim, skin }) => hand(skin) + shape('M-5-1Q0-6 5-1L9 24Q-2 27-12 26Q-11 10-5-1Z', sleeve) +
    line('M-9.5 23.2Q-1 24 6.8 21.6', 2.6, trim) + fine(line('M-2 6L-5 18', 0.7, darker(sleeve, 0.45))),
  bare: ({ trim, skin }) => shape('M-6-1Q0-7 6-1Q9 8 5.5 14L5 25H-5L-5.5 14Q-9 8-6-1Z', skin) + ball(0, ARM_LENGTH, 6.4, skin) + small(block(-6, 18, 12, 6, trim)),
};

export const leg = ({ lower, shoes }) => block(-4.5, 8, 9, 13, tone.paper) + fine(line('M-4 14L4 16M-4 17L4 18.5', 0.6)) +
  shape('M-6.5-4H6.5Q8.5 7 5 12H-5Q-8.5 7-6.5-4Z', lower) + shape('M-5.5 19H4Q11 19.5 11 25H-5.5Z', shoes) + line('M-4 23.6H9.5', 1, tone.paper);

/** Worn over the robe, in the look's `accent` colour. */
export const layers = {
  apron: (colour) => small(shape('M-9 11H11L13 27L17 47Q0 51-15 47L-11 27Z', colour) + block(-5, 33, 13, 9, darker(colour, 0.12))) + line('M-9 11L-10 2M11 11L12 2M-17 28H17', 1.6),
  coat: (colour) => mirrored(shape('M10 0Q19 2 19 14L26 54L13 56Q9 28 10 0Z', colour) + line('M12 4Q11 28 14.5 53', 1.6, lighter(colour, 0.5))),
  jerkin: (colour) => mirrored(shape('M9 0Q19 2 18.5 14L20 35H7Q5 14 9 0Z', colour)),
  cassock: (colour) => small(shape('M9 0L18 5L24 52Q0 58-23 52L-18 28Q2 20 9 0Z', colour)) +
    line('M-18 38L19 30M-20 47L21 42M-5 24L-6 53M9 12L10 53', 0.9, tone.gold) + small(ball(11, 14, 3, tone.gold)),
  furCollar: () => shape('M-21 3Q-25 13-15 14Q-12 21-4 16L1 11L6 16Q14 21 17 14Q26 13 21 3Q0-5-21 3Z', tone.white),
  scarf: (colour) => shape('M-12 7Q-26 12-29 25L-20 24Q-17 15-7 11Z', colour) + shape('M-16 0H16Q18 10 1 14Q-18 10-16 0Z', colour),
  beads: () => small(each([[-12, 6], [14, 6], [-10, 12], [12, 12], [-5, 17], [7, 17], [1, 19]], ([x, y]) => ball(x, y, 3.4, tone.wood))),
  patches: (colour) => small(moved('rotate(-10)', block(-21, 32, 10, 9, colour, 0) + block(4, 14, 8, 8, tone.hemp, 0))) + line('M-15 33v4M-11 32.5v4', 0.8),
  satchel: (colour) => cord('M12 3L-13 33', 2.4, colour) + block(-23, 29, 18, 15, colour, 3) + line('M-22 34L-14 38L-6 34', 1.2),
  motley: (colour) => wash(each([[-11, 16], [12, 18], [-12, 39], [0, 41], [16, 40]], ([x, y]) => shape(`M${x} ${y - 6}l4.5 6l-4.5 6l-4.5-6Z`, colour))),
  pendant: () => line('M-10 31V38M-10 43V50', 1.4, tone.red) + small(ball(-10, 40, 3.8, tone.mint)),
  coins: () => small(each([[-11, 41], [0, 47], [14, 47], [-11, 17], [12, 17]], ([x, y]) => ball(x, y, 3.4, tone.gold) + wash(block(x - 1, y - 1, 2, 2, tone.ink, 0)))),
  badge: (colour) => small(block(-7, 10, 16, 13, colour, 1)) + line('M-3 19Q1 11 5 19M1 13V20', 1.1, tone.white),
  flask: () => small(ball(-16, 35, 4, tone.ochre) + ball(-17, 43, 6, tone.ochre)) + line('M-20 38H-13', 1.6, tone.red),
};

/** Carried behind the body, in the look's `accent` colour. */
export const loads = {
  cape: (colour) => shape('M-14 0H14Q27 24 28 56Q10 62-6 58Q-22 63-37 55Q-30 18-14 0Z', colour) + line('M-22 26L-28 54', 1, darker(colour, 0.5)),
  raincape: () => shape('M-14-2H14L33 30L27 29L30 46L-32 48L-28 32L-36 33Z', tone.straw) + line('M-22 16L-29 30M-23 34L-26 45M23 18L27 28', 0.9),
  sword: (colour) => moved('translate(-8 16) rotate(-48)', block(-4, -28, 8, 66, tone.darkWood) + cord('M0-46V-30', 3, colour) + cord('M-7-29H7', 2.5, tone.gold) + small(ball(0, -47, 3, tone.gold))),
  sack: (colour) => shape('M-10 2Q-34-12-46 8Q-54 34-30 38Q-10 38-10 2Z', colour) + small(block(-43, 14, 10, 9, lighter(colour), 0)) + line('M-18 6Q-28 4-34 8', 1),
  basket: () => each([-40, -31], (x) => small(oval(x, -4, 5, 10, tone.jade))) + blossom(-43, -10, 5, tone.white) +
    shape('M-46 2H-10V42H-40Z', tone.straw) + line('M-44 13H-12M-42 23H-12M-41 33H-12M-34 3L-32 41M-24 3V41', 0.9, tone.wood),
  case: (colour) => cord('M-43 42V-24', 2, tone.wood) + block(-45, -6, 32, 46, tone.wood) + line('M-44 9H-14M-44 24H-14') +
    small(each([2, 17, 32], (y) => ball(-33, y, 2, tone.gold)) + block(-49, -16, 28, 10, colour, 5)),
  yoke: (colour) => cord('M-50 6Q0-2 50 6', 2.6, tone.ochre) + mirrored(line('M44 6L34 38M44 6L54 38', 1) + small(ball(39, 35, 5, colour) + block(44, 28, 8, 12, tone.sky)) +
    shape('M32 38H56L53 56H35Z', tone.straw) + line('M34 44H54M35 50H53', 0.9, tone.wood)),
  pennant: (colour) => cord('M-14 30L-37-48', 2, tone.wood) + shape('M-37-47L-58-22L-29-19Z', colour) + wash(ball(-41, -29, 4, tone.paper)),
  streamer: (colour) => cord('M-14 12C-46-2-26 34-42 50M14 12C44 4 26 36 38 50', 3.5, colour),
};
