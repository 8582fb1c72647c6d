// The patriarch's temple: the shrine hall under a ginkgo, a terrace for the wine vats, and the fields below it.
import {
  BLOSSOM, DARK, GOLD, INDIGO, INK, PAPER, PINE, RED, STRAW, THIN, all, at, backdrop, dot, each, glow, line, pair, pole,
  scatter, shadow, shape, slab, times, wash,
} from './brush.mjs';
import {
  banner, barrel, basket, couplet, fence, jar, lantern, lattice, pillar, plaque, roof, sack, steps, stoneLamp, wall,
} from './masonry.mjs';
import {
  bamboo, band, birds, bush, chick, hen, litter, meadow, paving, pine, pond, road, rock, sky, steppingStone, tree, tuft,
} from './nature.mjs';

const GINKGO = '#e6bf52',
  OCHRE = '#e3b871';

const shrineHall = all(
  slab(-190, 440, 190, OCHRE),
  slab(-170, 190, 170, '#5a3a2c'),
  glow(0, -80, 88, '#ffc860', 0.06),
  wash(0.18, slab(-190, 440, 24, INK)),
  pair(
    at(160, -44, lattice(70, 96, '#f7e7b9', RED)),
    at(104, 0, pillar(190)),
    at(216, 0, pillar(190)),
    at(250, -190, lantern(), 0.9),
    shape('M0-170h93v56q-30-44-93-44z', GOLD, THIN),
  ),
  at(-104, -150, couplet('一拳开山门', 17, DARK)),
  at(104, -150, couplet('三碗敬祖师', 17, DARK)),
  slab(-290, 300, 50, RED),
  at(0, -188, roof(570, 66, '#5d6b60')),
  at(0, -282, roof(410, 60, '#5d6b60')),
  at(0, -200, plaque('祖师祠', 28)),
  slab(0, 490, 20, '#c4bfac'),
  at(0, 20, steps(200, 2)),
);

const scarecrow = all(
  shadow(22),
  pole('M0 0v-84M-36-62h72', PINE, 4),
  shape('M-26-70h52l-2 16l-9-2l3 28l-9-6l-9 7l-8-7l-10 6l3-28l-9 2z', INDIGO, THIN),
  dot(0, -84, 13, PAPER, THIN),
  line('M-6-83h2M4-83h2M-4-77q4 3 8 0'),
  shape('M-26-90l26-18l26 18z', STRAW, THIN),
);

const fallow =
  wash(
    0.45,
    shape('M-92-86h184l14 88h-212z', '#b39a68'),
    times(3, (i) => line(`M-78 ${-66 + i * 24}h156`, '#94784c', 6)),
  ) + scatter(7, 9, [-84, -70, 84, -4], () => tuft());

const terrace = all(
  sky(31, -470, '#e9e3c6'),
  at(-200, -700, birds()),
  band(-480, -250, '#aebf8c'),
  at(-330, -340, tree(GINKGO), 1.35),
  at(345, -340, pine(), 1.2),
  at(-470, -350, pine()),
  at(480, -350, bamboo()),
  paving(3, -270, 30, '#d5cdb4', 84, 50),
  at(0, -262, wall(-520, 520, 70, OCHRE, '#5d6b60')),
  at(0, -240, shrineHall),
  litter(5, 60, [-480, -240, -120, 20], GINKGO),
  pair(at(190, -160, stoneLamp())),
  at(-320, -196, jar(undefined, '酒')),
  at(-282, -184, jar('#6d7a72'), 0.8),
  at(300, -170, banner('松醪', INDIGO, 150)),
  at(-440, -60, jar()),
  at(-470, -30, jar(undefined, '酒')),
  at(440, -50, sack()),
  at(470, -24, barrel()),
);

const fields = all(
  meadow(32, 60, 870, '#b6c584'),
  paving(9, 30, 74, '#b0ab98', 60, 22),
  line('M-520 30H520M-520 74H520', INK, 3),
  road('M0 74V560Q0 700 120 880', 62, '#d9c594'),
  road('M-330 285H330', 26, '#d9c594'),
  line('M0 200V400', '#d9c594', 62),
  at(0, 28, steps(84, 4)),
  times(7, (i) => at(i % 2 ? 7 : -7, 120 + i * 62, steppingStone(), 0.7)),
  each(
    [[-185, 245], [185, 245], [-185, 450]],
    ([x, y]) => at(x, y, fallow),
  ),
  at(-340, 300, scarecrow),
  at(346, 300, barrel(), 0.9),
  at(-72, 500, hen('#c98a4c'), 0.9),
  at(-100, 506, chick()),
  at(76, 496, basket('#b9523a'), 0.8),
  at(-500, 560, fence(440)),
  at(66, 560, fence(440)),
  at(-450, 230, tree(BLOSSOM), 0.9),
  at(455, 200, bush()),
  at(450, 450, bamboo()),
  at(-450, 440, rock()),
  at(-220, 720, pond(150, 60)),
  at(300, 720, bush()),
  at(420, 830, tree(GINKGO)),
);

export const pictures = [backdrop('Place_Temple', terrace, fields)];
