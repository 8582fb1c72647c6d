// The ring on which every fight is held, and the marks of the fighting screens.
import {
  DARK, FLAT, GOLD, INDIGO, INK, JADE, PAPER, RED, STONE, THIN, WOOD, all, at, backdrop, centred, dot, faint, line, oval, pair, pole,
  shape, slab, times, tone, turn, word,
} from '../places/brush.mjs';
import {banner, house, lantern, wall} from '../places/masonry.mjs';
import {birds, paving, pine, sky} from '../places/nature.mjs';
import {glyph} from '../../../tools/art/ink.mjs';

const ROBES = [INDIGO, JADE, WOOD, '#7d5a9b', '#cf7430', STONE, RED];
const onlooker = (i) =>
  all(
    shape('M-19 0q0-34 19-34t19 34z', tone(ROBES[(i * 3) % ROBES.length], 0.2), THIN),
    dot(0, -44, 14, '#f7d9b8', THIN),
    i % 4 === 1
      ? shape('M-24-48l24-18l24 18z', '#dcc58e', THIN)
      : shape('M-14-45a14 14 0 0 1 28 0q-14-9-28 0z', '#2c2420', THIN) + dot(0, -61, 5, '#2c2420', FLAT),
    pair(dot(5, -42, 1.5, INK, FLAT)),
  );

const post = all(slab(-78, 16, 80, RED), dot(0, -84, 11, GOLD));

const ring = all(
  pair(at(335, -268, post)),
  pole('M-335-330Q0-306 335-330', '#dcc58e', 4),
  shape('M-345-272H345L410-98H-410z', '#b98a56'),
  times(5, (i) => line(`M${-356 - i * 11} ${-243 + i * 29}H${356 + i * 11}`, '#9c7044')),
  oval(0, -168, 250, 58, RED),
  oval(0, -168, 232, 49, 'none', `stroke="${GOLD}"`),
  faint(0.6, `<g transform="translate(0 -168) scale(1.5 .7)">${word(0, 0, '武', 96, GOLD)}</g>`),
  slab(-98, 820, 56, DARK),
  times(8, (i) => shape(`M${-408 + i * 102}-96q51 58 102 0z`, RED, THIN)),
  times(9, (i) => dot(-408 + i * 102, -92, 8, GOLD, THIN)),
);

const arena = all(
  sky(71, -400),
  at(170, -500, birds()),
  pair(at(250, -385, house(210, 70)), at(440, -350, pine())),
  paving(72, -340, 870, '#cfc3a3'),
  at(0, -320, wall(-520, 520, 70)),
  faint(0.8, times(25, (i) => at(-480 + i * 40, -272 - (i % 2) * 12, onlooker(i), 0.85))),
  pair(at(350, -490, lantern())),
  at(-440, -200, banner('以武会友')),
  at(420, -200, banner('点到为止', INDIGO)),
  ring,
);

const perfect = (name, words, scale) =>
  centred(name, 84 * scale, 34 * scale, at(0, 0, slab(-15, 80, 30, GOLD, 12, THIN) + word(0, 0, words, 22, INK), scale));

const wheel = all(
  dot(0, 0, 160, 'none', `stroke="${WOOD}" stroke-width="6"`),
  times(5, (i) => turn(36 + i * 72, shape('M-14-177l32 17l-32 17l7-17z', RED))),
  dot(0, 0, 70, PAPER),
  word(0, 0, '克', 84, RED),
);

export const pictures = [
  backdrop('Place_Arena', arena),
  centred('Battle_Versus', 140, 140, dot(0, 0, 58, RED) + dot(0, 0, 50, 'none', `stroke="${GOLD}"`) + glyph('crossed-swords', 0, 0, 74, PAPER, 2)),
  perfect('Battle_Perfect', '妙×1.5', 1),
  perfect('Duel_Perfect', '妙手×2', 2),
  {name: 'Battle_ElementWheel', width: 420, height: 410, body: at(210, 214, wheel)},
  centred('Formation_Platform', 132, 72, all(shape('M-60-14v24a60 22 0 0 0 120 0v-24z', tone(STONE, -0.1)), oval(0, -14, 60, 19, '#e3dcc4'), oval(0, -14, 46, 13, 'none', `stroke="${GOLD}"`))),
];
