// The tiger hall, where disciples lodge and rangers rest: a warm room under a painted tiger.
import {
  BLOSSOM, CARD, FLAT, GOLD, INDIGO, INK, JADE, PAPER, RED, STONE, STRAW, THIN, WOOD, all, at, backdrop, dot, each, flip, line,
  oval, pair, pole, slab, times, turn,
} from './brush.mjs';
import {candle, chest, cup, curtain, cushion, floorLamp, scroll, table, teapot, tigerHead} from './furniture.mjs';
import {
  backWall, balustrade, barrel, basket, books, broom, couplet, jar, lantern, lattice, logs, pillar, plaque, potPlant, rug, sack,
  steps, washing,
} from './masonry.mjs';
import {band, bush, cat, hen, meadow, paving, pine, sky, smoke, tree} from './nature.mjs';

const WALL_FOOT = -200;

const strawHat =
  dot(0, 0, 26, STRAW) + dot(0, 0, 9, '#c4a55c', THIN) + times(4, (i) => turn(i * 45, line('M-24 0h13M11 0h13', '#ab8c48', 1.5)));
const hungSword = turn(-24, pole('M-44 0h64', INDIGO, 6) + pole('M22-9v18M24 0h18', GOLD, 3) + line('M44 0q4 10-4 22', RED, 4));
const shoes = (fill) => times(2, (i) => oval(i * 15, i * 2, 6, 12, fill, THIN) + oval(i * 15, i * 2 + 3, 3, 5, PAPER, FLAT));
const bedding = each([INDIGO, RED, JADE], (fill, i) => slab(-13 - i * 12, 62 - i * 4, 13, fill, 6, THIN));

const room = all(
  sky(21, -600, '#ece0c4'),
  at(-330, -580, pine()),
  at(340, -570, tree('#d9a24e')),
  at(190, -600, slab(-46, 34, 50, STONE) + at(0, -60, smoke())),
  paving(7, WALL_FOOT, 560, '#cdb591', 88, 76),
  backWall(WALL_FOOT, 310, '#eed9b2', '#7c3b28', '#6b5f5c'),
  at(0, -412, scroll(170, 168, at(0, 2, tigerHead(), 1.15), '#c9a36a')),
  at(0, -452, plaque('聚侠堂', 30)),
  at(-118, -410, couplet('白日练筋骨', 19)),
  at(118, -410, couplet('夜来听松涛', 19)),
  pair(
    at(272, -310, lattice(126, 112)),
    at(368, -490, flip(curtain(230, '#c9713f'))),
    at(164, WALL_FOOT + 4, pillar(296)),
    at(378, WALL_FOOT + 4, pillar(296)),
    at(205, -490, lantern(), 0.9),
  ),
  at(-446, -380, strawHat),
  at(446, -370, hungSword),
  at(0, 130, rug(270, 300, '#a8523a')),
  at(-96, 70, cushion(STRAW, 26)),
  at(96, 70, cushion(JADE, 26)),
  at(-40, 240, cat(), 1.1),
  at(70, 236, teapot()),
  at(98, 242, cup()),
  at(0, WALL_FOOT + 40, table(190, 52, '#7c3b28')),
  pair(at(70, WALL_FOOT - 18, candle())),
  at(0, WALL_FOOT - 16, basket('#e9973c'), 0.7),
  at(-300, 190, table(110, 30) + at(-20, -36, books(2)) + at(26, -36, cup())),
  at(-330, 216, cushion(INDIGO, 24)),
  at(296, 190, chest(WOOD) + at(0, -42, bedding)),
  at(342, 212, basket(PAPER), 0.9),
  at(-120, 505, shoes(INK)),
  at(112, 500, shoes(INDIGO)),
  at(152, 506, shoes(RED)),
  at(-346, 60, jar(undefined, '酒')),
  at(346, 56, potPlant()),
  at(-440, -110, chest(WOOD)),
  at(440, -120, sack()),
  at(470, -96, sack(STRAW)),
  at(-440, 180, floorLamp()),
  at(440, 200, logs()),
  at(-430, 430, barrel()),
  at(420, 440, broom()),
);

const backYard = all(
  meadow(22, 560, 870, '#c3c48a'),
  band(545, 572, STONE, ''),
  at(0, 550, pair(balustrade(100, 520, '#7c3b28'))),
  at(0, 556, steps(170, 3)),
  at(-400, 770, washing(250, [JADE, INDIGO, RED, CARD])),
  at(-100, 790, basket(PAPER)),
  at(170, 730, hen('#c98a4c')),
  at(330, 740, bush()),
  at(440, 840, tree(BLOSSOM)),
);

export const pictures = [backdrop('Place_TigerHall', room, backYard)];
