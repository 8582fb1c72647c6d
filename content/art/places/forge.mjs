// The forge mountain: cliffs stuck with old swords, a mine, and a smithy's terrace.
import {
  DARK, FIRE, FLAT, GOLD, INDIGO, INK, IRON, JADE, PAPER, PINE, RED, STEEL, STONE, THIN, WOOD, all, at, backdrop, centred,
  column, dice, dot, each, glow, line, oval, pair, pole, rect, scatter, shadow, shape, slab, standing, times, tone, turn, wash,
} from './brush.mjs';
import {barrel, basket, crate, fence, flame, lantern, logs, roof, sack, thatch, wheel} from './masonry.mjs';
import {band, birds, bush, fir, pebble, pine, pond, road, rock, sky, smoke, steppingStone, tuft} from './nature.mjs';

const CLIFF = '#9a9488',
  GROUND = '#c9b896';

/** A sword stuck point first in the ground. */
const sword = (grip = RED) =>
  all(
    shape('M-6 0v-62h12v62z', STEEL, THIN),
    line('M0-60V-2', '#98a4a6', 1.5),
    slab(-88, 7, 22, grip, 2, THIN),
    slab(-68, 28, 7, GOLD, 3, THIN),
    dot(0, -90, 5, GOLD, THIN),
  );
const crystal = (fill) =>
  each(
    [[-13, -24, 0.7], [14, 26, 0.75], [0, 0, 1]],
    ([x, lean, scale]) =>
      at(x, 0, turn(lean, shape('M-8 0v-24l8-12l8 12v24z', fill, THIN) + line('M-2-24v18', tone(fill, 0.6))), scale),
  );
const ore = () =>
  each(
    [
      [-26, 0, IRON],
      [24, 0, '#b9793f'],
      [0, 2, '#7fa9b5'],
      [-12, -16, GOLD],
      [13, -17, IRON],
    ],
    ([x, y, fill]) => at(x, y, shape('M-15 0l2-14l12-7l14 7l2 14z', fill, THIN) + line('M-6-12l6-3', tone(fill, 0.5))),
  );
const pickaxe = () => pole('M0 30V-26', PINE, 5) + shape('M-34-14q34-34 68 0q-34-16-68 0z', STEEL);
const hammer = () => pole('M0 30V-14', PINE, 5) + slab(-32, 44, 24, IRON, 4) + line('M-14-25h20', '#9a9ca4', 3);

function crag(seed, width, height, fill) {
  const roll = dice(seed),
    half = width / 2;
  return all(
    shape(
      `M${-half} 0l${width * 0.06} ${-height * 0.55}l${width * 0.12} ${-height * 0.1}l${width * 0.08} ${-height * 0.3}L${width * 0.1} ${-height}l${width * 0.18} ${height * 0.14}l${width * 0.06} ${height * 0.3}l${width * 0.11} ${height * 0.1}L${half} 0z`,
      fill,
    ),
    wash(
      0.13,
      shape(
        `M${width * 0.1} ${-height}l${width * 0.18} ${height * 0.14}l${width * 0.06} ${height * 0.3}l${width * 0.11} ${height * 0.1}L${half} 0H${width * 0.2}l${-width * 0.06} ${-height * 0.5}z`,
        INK,
      ),
    ),
    times(9, () =>
      line(`M${roll(-0.3, 0.25) * width} ${roll(-0.7, -0.2) * height}l${roll(-8, 8)} 26l12 8v18`, tone(fill, -0.22)),
    ),
  );
}

const track = all(
  times(9, (i) => line(`M${-196 + i * 3} ${-160 + i * 17}h54`, DARK, 6)),
  pole('M-186-170l26 156M-152-170l26 156', '#8b8d92', 2),
);

const mountain = all(
  sky(51, -520, '#efdcbc'),
  band(-470, -150, '#98b3a0'),
  dot(250, -700, 48, '#eeb070', FLAT),
  at(-160, -720, birds()),
  at(-420, -170, crag(1, 380, 500, tone(CLIFF, 0.2))),
  at(420, -170, crag(2, 380, 530, tone(CLIFF, 0.2))),
  at(20, -520, sword(), 2.1),
  at(0, -170, crag(3, 460, 400, tone(CLIFF, 0.1))),
  at(-250, -170, crag(4, 380, 270, CLIFF)),
  at(290, -170, crag(5, 380, 250, CLIFF)),
  at(-300, -420, pine(), 0.6),
  at(320, -405, fir(), 0.7),
  column(8, -440, '铸剑山', 46, '#a53a28'),
  shape('M-520-176q260-18 520-4t520-6V870H-520z', GROUND),
  scatter(2, 16, [-500, -120, 500, 840], () => oval(0, 0, 80, 18, tone(GROUND, -0.06), FLAT)),
  road('M0 880V470Q-20 300 0 160T10-182', 80, '#dccdab'),
  scatter(3, 60, [-500, -150, 500, 850], (i) => (i % 2 ? pebble() : tuft('#8f9460'))),
  track,
  times(9, (i) => at(i % 2 ? 8 : -10, 90 + i * 74, steppingStone(), 0.8)),
  at(-128, 0, all(shadow(46), at(0, -44, ore(), 0.85), shape('M-34-12l-7-36h82l-7 36z', IRON), pair(at(20, -10, wheel(9))))),
  at(-330, -70, crystal('#7fc4c0')),
  at(-290, -20, rock(), 0.7),
  at(70, -160, crystal('#b596d6'), 0.8),
  at(330, -10, crate()),
  at(280, 6, basket(IRON)),
  each(
    [
      [70, 20, -12, RED],
      [104, 34, 6, INDIGO],
      [138, 18, 18, JADE],
    ],
    ([x, y, lean, grip]) => at(x, y, shadow(14) + turn(lean, sword(grip)), 0.75),
  ),
  at(-320, 470, logs()),
  at(-230, 480, basket('#3b3634')),
  at(240, 462, pond(96, 32)),
  at(-450, 60, fir()),
  at(455, 120, pine()),
  at(-455, 330, rock()),
  at(450, 380, fir()),
  at(-500, 590, fence(420, WOOD)),
  at(80, 590, fence(420, WOOD)),
  at(-300, 760, fir()),
  at(-420, 820, fir(), 1.2),
  at(-170, 720, rock()),
  at(260, 740, bush(JADE)),
  at(400, 830, pine()),
);

const furnace = all(
  glow(0, -70, 124, '#ffb050', 0.07),
  shadow(110, 16),
  at(6, -236, smoke(), 0.7),
  slab(-226, 56, 60, '#8a5a48'),
  slab(-234, 70, 13, IRON),
  shape('M-88-14q-8-130 52-164h72q60 34 52 164z', '#b06a4a'),
  times(5, (i) =>
    line(
      `M${-80 + i * i * 2} ${-42 - i * 27}h${160 - i * i * 4}` +
        times(4, (j) => `M${-54 + j * 32 + (i % 2) * 14} ${-42 - i * 27}v26`),
      '#84472f',
    ),
  ),
  slab(-16, 196, 18, STONE),
  shape('M-44-16v-44a44 44 0 0 1 88 0v44z', IRON),
  shape('M-33-16v-42a33 33 0 0 1 66 0v42z', '#c9482a'),
  pair(at(16, -18, flame(), 0.9)),
  at(0, -17, flame(), 1.55),
  dot(0, -138, 21, GOLD),
  column(0, -138, '铸', 27, INK),
  at(104, 2, slab(-38, 42, 38, WOOD) + pole('M0-38v-16M-10-54h20', PINE, 3)),
);
const smithy = all(
  shadow(116, 16),
  slab(-160, 190, 110, '#6b5140'),
  pair(rect(92, -166, 12, 166, WOOD)),
  times(4, (i) => at(-62 + i * 41, -68, sword([RED, INDIGO, JADE, DARK][i]), 0.8)),
  at(0, -162, roof(250, 46, '#6b5f5c')),
  shape('M-34 2l4-32h60l4 32z', PINE),
  shape('M-28-30l10-14v-8q-34-2-46-22h116v14q-24 2-30 16l8 14z', IRON),
  line('M-44-68h84', '#a5a8b0', 3),
  glow(0, -80, 36, '#ffb050'),
  slab(-83, 62, 8, FIRE, 3, THIN),
  at(66, -26, turn(20, hammer()), 0.8),
  at(-76, 4, barrel(), 0.85),
  line('M-16-92l-8-12M2-94v-14M18-92l9-11', '#fde28a', 3),
);
const mineMouth = all(
  shape('M-118 0l10-84l40-58l70-24l74 26l34 60l8 80z', tone(CLIFF, -0.12)),
  shape('M-56 0v-104h112v104z', '#261d1c'),
  glow(0, -36, 36, '#7fc4c0', 0.05),
  at(10, -18, crystal('#4f8f92'), 0.7),
  pair(rect(50, -112, 17, 114, WOOD), pole('M52-84l-22-22', WOOD, 5)),
  slab(-124, 158, 20, PINE),
  at(-84, -116, lantern(GOLD), 0.7),
  at(0, -134, turn(35, pickaxe()) + turn(-35, pickaxe()), 0.6),
  at(92, 0, crystal('#e6b85a'), 0.9),
);
const oreShed = all(
  shadow(112, 15),
  slab(-116, 176, 104, '#7a5c42'),
  times(7, (i) => line(`M${-66 + i * 22} -114v100`, DARK)),
  pair(rect(82, -120, 12, 120, WOOD)),
  at(0, -112, thatch(240, 56)),
  at(-36, -4, ore(), 1.3),
  at(52, -2, crate() + at(0, -42, crystal('#7fc4c0'), 0.8)),
  at(4, 4, sack(), 0.7),
);
const bubble = (tool) =>
  all(
    shape('M-10 30l10 16l10-16z', PAPER),
    dot(0, -4, 38, PAPER),
    dot(0, -4, 32, 'none', `stroke="${GOLD}" ${THIN}`),
    at(0, -3, turn(35, tool), 0.75),
  );

export const pictures = [
  backdrop('Place_Forge', mountain),
  standing('Landmark_Furnace', 270, 320, furnace, 18),
  standing('Landmark_Anvil', 270, 245, smithy, 18),
  standing('Landmark_MineMouth', 250, 185, mineMouth, 8),
  standing('Landmark_OreShed', 260, 195, oreShed, 18),
  centred('Landmark_AnvilBubble', 90, 100, bubble(hammer())),
  centred('Landmark_DigBubble', 90, 100, bubble(pickaxe())),
];
