// Roofs, walls, houses and the things that people leave about them, shared by the places.
import {
  CARD, CLAY, DARK, FIRE, FLAT, GOLD, INK, JADE, LEAF, PAPER, PINE, RED, ROOF, STONE, STRAW, THIN, WATER, WOOD, all, at, column,
  dot, each, faint, glow, line, oval, pair, pole, rect, shadow, shape, slab, times, tone, wash, word,
} from './brush.mjs';
import {band} from './nature.mjs';

/** A tiled roof with swept eaves; its eave lies on y = 0. */
export function roof(width, height, fill = ROOF, ridgeFill = tone(fill, -0.25)) {
  const half = width / 2,
    top = half - height * 0.85,
    ribs = Math.round(width / 22);
  return all(
    shape(
      `M${-top} ${-height}H${top}Q${top + height * 0.2} ${-height * 0.3} ${half} ${-height * 0.28}Q${half - 6} 0 ${half - height * 0.5} 0H${height * 0.5 - half}Q${6 - half} 0 ${-half} ${-height * 0.28}Q${-top - height * 0.2} ${-height * 0.3} ${-top} ${-height}z`,
      fill,
    ),
    times(ribs, (i) => {
      const share = (2 * i) / (ribs - 1) - 1,
        foot = share * (half - height * 0.42);
      return (
        line(`M${share * (top - 5)} ${3 - height}Q${share * top} ${-height * 0.4} ${foot} -3`, tone(fill, -0.25)) +
        dot(foot, -1, Math.min(4.5, height / 8), tone(fill, 0.3), 'stroke-width="1.5"')
      );
    }),
    pole(`M${-top - 10} ${-height - 10}q3 10 14 10H${top - 4}q11 0 14-10`, ridgeFill, Math.min(7, height / 7)),
  );
}

export const thatch = (width, height) =>
  all(
    shape(
      `M${height * 0.6 - width / 2} ${-height}H${width / 2 - height * 0.6}L${width / 2} 0${'q-10 10-20 0'.repeat(width / 20)}z`,
      STRAW,
    ),
    times(width / 20 - 2, (i) =>
      line(
        `M${(i * 20 + 30 - width / 2) * 0.8} ${10 - height + (i % 2) * 12}l${(i - width / 40 + 1.5) * 1.2} ${height * 0.5}`,
        '#ab8c48',
      ),
    ),
  );

/** A plastered wall with a tiled cap, standing on y = 0. */
export const wall = (left, right, height, fill = PAPER, cap = ROOF) =>
  all(
    rect(left, -height, right - left, height, fill, 0),
    wash(0.12, rect(left, -height, right - left, 12, INK)),
    rect(left, -18, right - left, 18, STONE, 0),
    times(((right - left) / 46) | 0, (i) => line(`M${left + 30 + i * 46} -17v16`, '#7f7d70', 1.5)),
    rect(left, -height - 22, right - left, 22, cap, 0),
    times(
      ((right - left) / 20) | 0,
      (i) =>
        line(`M${left + 10 + i * 20} ${-height - 19}v16`, tone(cap, -0.25)) +
        dot(left + 10 + i * 20, -height, 5, tone(cap, 0.3), THIN),
    ),
  );

export const lattice = (width, height, fill = '#f7e7b9', frame = WOOD) =>
  all(
    slab(-height, width, height, fill),
    times(((width / 14) | 0) - 1, (i) => line(`M${((i + 1) * width) / ((width / 14) | 0) - width / 2} ${-height}V0`, frame)),
    times(((height / 16) | 0) - 1, (i) => line(`M${-width / 2} ${(-(i + 1) * height) / ((height / 16) | 0)}h${width}`, frame)),
    slab(-height, width, height, 'none'),
  );
export const roundWindow = (radius, fill = '#9db89a') =>
  dot(0, 0, radius, fill) +
  each([-0.4, 0, 0.4], (share) => {
    const reach = radius * Math.sqrt(1 - share * share);
    return line(`M${share * radius} ${-reach}V${reach}M${-reach} ${share * radius}H${reach}`, DARK);
  });
export const pillar = (height, fill = RED, width = 22) =>
  all(
    slab(-height, width, height, fill),
    wash(0.18, rect(width / 6, -height, width / 3, height, INK)),
    slab(-12, width + 12, 14, STONE, 5),
  );
export const plaque = (text, size = 28, width = text.length * size + 30) =>
  all(
    slab(-size * 0.8, width, size * 1.6, '#33261f', 4),
    slab(5 - size * 0.8, width - 10, size * 1.6 - 10, 'none', 2, `stroke="${GOLD}" ${THIN}`),
    text && word(0, 0, text, size, GOLD),
  );
export const couplet = (text, size = 18, fill = RED, ink = '#fbe6ac') =>
  slab(0, size + 10, text.length * size * 1.08 + 12, fill, 2, THIN) + column(0, size / 2 + 7, text, size, ink);
export const steps = (width, count, fill = '#c4bfac') =>
  times(count, (i) => slab(i * 13, width + i * 18, 13, tone(fill, -0.04 * i), 2, THIN));
export const doors = (width, height, fill = RED) =>
  pair(
    rect(0, -height, width / 2, height, fill),
    dot(9, -height * 0.45, 5, GOLD, THIN),
    times(6, (i) => dot(width * (0.2 + (i % 2) * 0.16), -height * [0.82, 0.66, 0.2][i >> 1], 2.2, GOLD, FLAT)),
  );

export const house = (width, height, {tiles = ROOF, plaster = PAPER, door = WOOD} = {}) =>
  all(
    shadow(width * 0.6, 14),
    slab(-height, width, height, plaster),
    slab(-14, width, 14, STONE),
    wash(0.14, slab(-height, width, 16, INK)),
    pair(rect(width / 2 - 10, -height, 10, height, WOOD), at(width * 0.3, -height * 0.32, lattice(width * 0.18, height * 0.38))),
    doors(width * 0.28, height * 0.72, door),
    at(0, -height, roof(width + 56, 34 + width * 0.12, tiles)),
  );

/** Hangs from the origin. */
export const lantern = (fill = '#d4553a') =>
  all(
    glow(0, 32, 36),
    line('M0 0v14M0 52v14', DARK),
    oval(0, 32, 18, 19, fill),
    oval(0, 32, 8, 19, 'none', `stroke="${tone(fill, -0.3)}" stroke-width="1.5"`),
    slab(10, 16, 6, GOLD, 1, THIN),
    slab(48, 16, 6, GOLD, 1, THIN),
    line('M0 60v10', RED, 5),
  );
export const stoneLamp = () =>
  all(
    shadow(24),
    slab(-10, 38, 11, STONE),
    slab(-44, 14, 34, STONE),
    slab(-50, 34, 8, STONE),
    glow(0, -61, 30),
    slab(-72, 24, 22, '#fbdc84'),
    shape('M-26-70q18-6 26-20q8 14 26 20z', '#8d8c80'),
    dot(0, -92, 4, STONE, THIN),
  );
export const banner = (text, fill = RED, height = 170, ink = PAPER) =>
  all(
    shadow(16),
    pole(`M0 0V${-height}M-4 ${12 - height}h50`, WOOD, 4),
    dot(0, -height - 3, 5, GOLD, THIN),
    shape(`M8 ${14 - height}h36v${text.length * 27 + 26}l-18-11l-18 11z`, fill),
    column(26, 33 - height, text, 25, ink),
  );
export const fence = (length, fill = PINE) =>
  all(
    pole(`M0-30H${length}M0-13H${length}`, fill, 3),
    times(((length / 34) | 0) + 1, (i) =>
      rect((i * length) / ((length / 34) | 0) - 4, -44 + (i % 2) * 4, 9, 46 - (i % 2) * 4, fill, 4, THIN),
    ),
  );
export const balustrade = (left, right, fill = RED) =>
  all(
    pole(`M${left} -36H${right}M${left} -10H${right}`, fill, 4),
    times(((right - left) / 20) | 0, (i) => line(`M${left + 10 + i * 20} -32v18`, tone(fill, -0.2), 4)),
    times((((right - left) / 120) | 0) + 1, (i) =>
      at(left + (i * (right - left)) / (((right - left) / 120) | 0), 0, slab(-46, 12, 48, fill) + dot(0, -50, 6, GOLD, THIN)),
    ),
  );

/** The back wall of a room seen from within, under its eaves. */
export const backWall = (foot, height, plaster, timber, tiles = ROOF) =>
  all(
    band(foot - height, foot, plaster),
    band(foot - 40, foot, tone(timber, 0.12), ''),
    times(20, (i) => rect(-494 + i * 50, foot - 32, 38, 24, 'none', 2, `stroke="${tone(timber, -0.2)}" ${THIN}`)),
    wash(0.14, band(foot - height, foot - height + 36, INK), band(foot, foot + 16, INK)),
    band(foot - height, foot - height + 20, timber, ''),
    at(0, foot - height, roof(1180, 96, tiles)),
  );

export const jar = (fill = CLAY, label = '') =>
  all(
    shadow(24),
    shape('M-14 0q-22-28 2-44v-6h24v6q24 16 2 44z', fill),
    line('M-14-32q-4 8-2 14', tone(fill, 0.35), 3),
    slab(-55, 30, 9, label ? RED : tone(fill, -0.25), 4, THIN),
    label && shape('M0-38l14 15l-14 15l-14-15z', RED, 'stroke-width="1.5"') + word(0, -23, label, 15, PAPER),
  );
export const barrel = () =>
  all(shadow(26), shape('M-19 0l-4-40h46l-4 40z', PINE), line('M-22-28h44M-20-10h40', DARK, 3), oval(0, -40, 23, 7, WATER));
export const crate = (fill = PINE) =>
  all(
    shadow(32),
    slab(-42, 52, 42, fill),
    line('M-20-36l40 30M20-36l-40 30', tone(fill, -0.3), 3),
    slab(-36, 40, 30, 'none', 0, THIN),
  );
export const sack = (fill = CARD) =>
  all(shadow(24), shape('M-20 0q-8-26 13-40l-6-10h26l-6 10q21 14 13 40z', fill), line('M-8-39h16', RED, 4));
export const logs = () =>
  all(
    shadow(46),
    each(
      [[-27, -10], [-9, -10], [9, -10], [27, -10], [-18, -26], [0, -26], [18, -26], [-9, -42], [9, -42]],
      ([x, y]) => dot(x, y, 10, '#d9b77e', THIN) + dot(x, y, 4, 'none', `stroke="${WOOD}" stroke-width="1.5"`),
    ),
  );
export const bench = (width = 80, fill = WOOD) =>
  all(shadow(width * 0.55, 8), pair(pole(`M${width / 2 - 14} -20l5 19`, fill, 4)), slab(-28, width, 10, tone(fill, 0.2), 3));
export const broom = () =>
  pole('M14-84L2-26', PINE, 3) + shape('M-2-30l10 2l8 28l-32-3z', STRAW, THIN) + line('M0-22l-6 18M5-20v18', '#ab8c48', 1.5);
export const potPlant = (fill = LEAF, bloom = '') =>
  all(
    shadow(20),
    each(
      [[-11, -30], [11, -31], [0, -42]],
      ([x, y]) => dot(x, y, 13, fill, THIN) + (bloom && dot(x, y - 2, 5, bloom, 'stroke-width="1.5"')),
    ),
    shape('M-12 0l-5-22h34l-5 22z', CLAY, THIN),
  );
export const basket = (fill) =>
  all(
    shadow(24),
    times(4, (i) => dot(-15 + i * 10, -24 - (i % 3 ? 5 : 0), 8, fill, THIN)),
    shape('M-17 0l-7-22h48l-7 22z', STRAW, THIN),
    line('M-21-14h42M-19-7h38', '#ab8c48', 1.5),
  );
export const wheel = (radius, fill = WOOD) =>
  all(
    times(4, (i) =>
      line(
        `M${Math.cos((i * Math.PI) / 4) * radius} ${Math.sin((i * Math.PI) / 4) * radius}L${-Math.cos((i * Math.PI) / 4) * radius} ${-Math.sin((i * Math.PI) / 4) * radius}`,
        DARK,
        3,
      ),
    ),
    pole(`M${-radius} 0a${radius} ${radius} 0 1 1 0 .1`, fill, 4),
    dot(0, 0, 5, GOLD, THIN),
  );
export const well = () =>
  all(
    shadow(56),
    pair(rect(36, -104, 9, 80, WOOD)),
    shape('M-42-38v32q42 18 84 0v-32z', STONE),
    oval(0, -38, 42, 13, '#c4bfac'),
    oval(0, -38, 30, 8, '#41626a', THIN),
    line('M-42-20q42 16 84 0M-16-25v11M18-14v14', '#7f7d70'),
    slab(-88, 76, 9, PINE),
    line('M0-80v18'),
    slab(-64, 18, 15, PINE, 2, THIN),
    at(0, -102, roof(124, 28)),
  );
export const flame = () =>
  shape('M0 0q-20-4-12-24q4 6 7 4q-3-12 7-22q0 12 9 19q9 19-11 23z', FIRE, THIN) +
  shape('M0-2q-9-4 0-18q9 14 0 18z', '#fde28a', FLAT);
export const steam = () => faint(0.85, line('M-7 0q-7-8 0-15t0-15M7-3q-7-8 0-15t0-15', '#fffaf0', 3.5));
export const books = (count, colours = [JADE, RED, '#3f5f7f']) =>
  times(
    count,
    (i) =>
      rect(-18 + (i % 2) * 3, -9 * (i + 1), 34, 9, colours[i % colours.length], 1, THIN) +
      line(`M${-8 + (i % 2) * 3} ${-9 * i - 4.5}h21`, PAPER, 3),
  );
export const rug = (width, height, fill, border = GOLD) =>
  all(
    slab(-height / 2, width, height, fill, 8),
    slab(10 - height / 2, width - 20, height - 20, 'none', 4, `stroke="${border}" ${THIN}`),
    each([-1, 1], (side) =>
      pair(line(`M${width / 2 - 20} ${side * (height / 2 - 44)}v${side * 24}h-24v${-side * 13}h12`, border)),
    ),
  );
export const washing = (length, colours) =>
  all(
    each([0, length], (x) => at(x, 0, shadow(12) + pole('M0 0v-104', PINE, 4))),
    line(`M0-96q${length / 2} 14 ${length} 0`),
    each(colours, (fill, i) =>
      at(
        ((i + 0.5) * length) / colours.length,
        -91,
        shape('M-12 0l-14 14l7 8l6-6v34h26v-34l6 6l7-8l-14-14z', fill, THIN) + line('M-7 0l9 14l5-14M-13 28h26', PAPER, 2.5),
      ),
    ),
  );
