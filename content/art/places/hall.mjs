// The main hall: the lane down from the town, the gate, and the yard with its training floor.
import {
  BLOSSOM, DARK, FLAT, GOLD, INDIGO, INK, RED, STONE, THIN, all, at, backdrop, dot, each, faint, flip, oval, pair, rect,
  scatter, shape, slab, standing, wash, word,
} from './brush.mjs';
import {
  balustrade, barrel, basket, bench, broom, house, jar, lantern, logs, pillar, plaque, potPlant, roof, roundWindow, steps,
  stoneLamp, wall,
} from './masonry.mjs';
import {
  bamboo, band, birds, boards, bush, cat, chick, hen, litter, meadow, paving, pebble, pine, pond, rock, sky, tree, tuft,
} from './nature.mjs';

const WALL_FOOT = -205;

const gate = all(
  pair(wall(96, 520, 62), at(310, -40, roundWindow(15))),
  at(-215, -74, cat(), 0.8),
  pair(
    shape('M86-128l-24 8v112l24 8z', '#96331f'),
    dot(69, -62, 4, GOLD, THIN),
    at(96, 0, pillar(134)),
    shape('M85-128h-30q6 14 30 20z', INDIGO, THIN),
    at(132, -140, lantern(), 0.85),
  ),
  slab(-146, 226, 20, INDIGO),
  at(0, -144, roof(310, 56)),
  at(0, -150, plaque('', 27, 156)),
);

const lane = all(
  sky(3, -560),
  at(120, -740, birds()),
  faint(
    0.75,
    each(
      [[-150, 0.42], [-60, 0.34], [200, 0.4], [290, 0.32]],
      ([x, scale]) => at(x, -562, house(170, 90), scale),
    ),
  ),
  meadow(5, -566, WALL_FOOT),
  shape(
    'M-540-562H540v32H170Q300-470 290-390q-6 44-30 62Q400-338 540-330V-200H-540V-326Q-200-342 60-326Q190-346 180-400Q160-470-30-530H-540z',
    '#e2d2aa',
    'stroke="#c6b78c"',
  ),
  scatter(6, 5, [190, -450, 260, -350], pebble),
  at(-440, -470, pine()),
  at(440, -480, pine(), 1.1),
  at(-40, -470, bush(), 0.6),
  at(-195, -385, tree(BLOSSOM), 0.75),
  at(-315, -350, pine(), 0.95),
  at(-190, -338, bench(70), 0.8),
  at(-250, -342, rock(), 0.45),
  at(355, -365, bamboo(), 0.7),
  at(450, -345, bush()),
  at(-440, -345, rock()),
);

const floor = all(
  wash(0.18, slab(-20, 716, 380, INK, 10)),
  slab(332, 700, 18, DARK),
  boards(2, -350, -32, 700, 370, '#d6b07a'),
  pair(each([-32, 316], (y) => rect(328, y, 22, 22, '#a5763f', 2, THIN) + dot(339, y + 11, 3, GOLD, FLAT))),
  faint(
    0.3,
    oval(0, 153, 170, 128, 'none', `stroke="${RED}" stroke-width="10"`),
    oval(0, 153, 154, 113, 'none', `stroke="${RED}"`),
    word(0, 150, '武', 168, RED),
  ),
);

const yard = all(
  paving(1, WALL_FOOT, 870, '#dccca6'),
  wash(0.12, band(WALL_FOOT, WALL_FOOT + 18, INK)),
  at(0, WALL_FOOT, steps(170, 2)),
  scatter(8, 26, [-490, -170, 490, 600], () => tuft()),
  floor,
  litter(3, 22, [-480, -180, 480, 600], '#d9a0a0'),
  at(-440, -10, bamboo(), 0.85),
  at(462, -4, pine(), 0.85),
  pair(at(430, 130, stoneLamp())),
  at(-440, 250, barrel()),
  at(-405, 275, broom()),
  at(440, 270, logs()),
  at(-440, 450, potPlant(undefined, BLOSSOM)),
  at(425, 440, jar()),
  at(465, 460, jar('#6d7a72')),
  at(-150, 548, hen()),
  at(-118, 556, chick()),
  at(-176, 558, flip(chick())),
  at(135, 556, basket('#e9c55a'), 0.8),
  meadow(9, 610, 870),
  band(600, 614, STONE, ''),
  at(0, 606, pair(balustrade(110, 520))),
  at(0, 600, steps(180, 3)),
  at(-230, 750, pond(140, 58)),
  at(230, 760, bush()),
  at(330, 790, rock()),
  at(-440, 830, bush()),
  at(450, 860, tree(BLOSSOM)),
);

export const pictures = [
  backdrop('Place_Hall', lane, yard, at(0, WALL_FOOT, gate)),
  standing('Place_HallGate', 1000, 240, gate, 10),
];
