// Whatever shows a grade or a realm: item cells and their frames, aptitude tags and words, realm frames.
import { at, circle, darker, flat, lighter, line, palette, path, rect, text } from '../../../tools/art/ink.mjs';

const { ink, gold, vermilion } = palette;
const thin = { strokeWidth: 2 };

/** Grades 1 to 6. */
export const gradeColours = ['#978969', '#4eaf59', '#5aaed0', '#9e64d8', '#f0553f', '#ffc83d'];

/** The outline of a rounded square, as path data. */
const roundedSquare = (inset, size, r) => {
  const side = size - 2 * (inset + r);
  const corner = (x, y) => `a${r} ${r} 0 0 1 ${x * r} ${y * r}`;
  return `M${inset + r} ${inset}h${side}${corner(1, 1)}v${side}${corner(-1, 1)}h${-side}${corner(-1, -1)}v${-side}${corner(1, -1)}Z`;
};
const hollowFrame = (size, inset, colour) =>
  path(roundedSquare(inset, size, 14) + roundedSquare(inset + 8, size, 7), colour, { fillRule: 'evenodd', strokeWidth: 2.5 });

const cell = (name, body) => ({ name, width: 120, height: 120, body });
const cellGround = (glow, strength) => [
  `<radialGradient id="glow"><stop offset=".2" stop-color="${glow}" stop-opacity="${strength}"/>
   <stop offset="1" stop-color="${glow}" stop-opacity="${strength / 6}"/></radialGradient>`,
  rect(3, 3, 114, 114, '#43332a', 14), rect(5, 5, 110, 110, 'url(#glow)', 12, flat),
];

const aptitudeTag = (colour) => [
  rect(2, 2, 52, 84, darker(colour, 0.3), 10), rect(7, 7, 42, 74, 'none', 6, { stroke: lighter(colour, 0.4), ...thin }),
];

const realmColours = ['#a8916b', palette.lightWood, '#b9c4c8', '#5c9a78', vermilion, gold];

/** Each realm adds to the corners of the one before. The middle is open, for the head. */
function realmFrame(colour, realm) {
  const trim = realm === 5 ? vermilion : gold;
  const corner = [
    realm >= 3 && path('M-61-34V-61H-34q2 10-8 11q-2 7-8 8q-1 10-11 8Z', trim, thin),
    realm >= 4 && line('M-26-58h10M-58-26v10', trim, 3),
    realm >= 1 && circle(-55, -55, realm >= 2 ? 6 : 4, realm >= 3 ? lighter(colour, 0.3) : trim, thin),
  ];
  return [hollowFrame(132, 4, colour), [0, 90, 180, 270].map((turn) => at(66, 66, corner, 1, turn))];
}

// A word is white so that it can be tinted; its shadow lies under it as an outline.
const words = { ding: '丁', bing: '丙', yi: '乙', jia: '甲', te: '特', shen: '神', dan: '单', shuang: '双', san: '三' };
const word = (name, character, colour, strokeWidth) =>
  ({ name, width: 72, height: 72, body: text(36, 36, character, 56, colour, { stroke: colour, strokeWidth }) });

export const pictures = [
  cell('ColorBg_Common', cellGround('#b89b68', 0.5)),
  ...gradeColours.flatMap((colour, index) => [
    cell(`ColorBg_${index + 1}`, cellGround(colour, 0.9)),
    { ...cell(`EquipmentPZ_${index + 1}`, hollowFrame(120, 2, colour)), slice: [24, 24, 24, 24] },
    { name: `PinZhi_${index + 1}`, width: 56, height: 88, body: aptitudeTag(colour), slice: [16, 16, 16, 16] },
  ]),
  ...realmColours.map((colour, realm) => ({ name: `JingJie_${realm}`, width: 132, height: 132, body: realmFrame(colour, realm) })),
  ...Object.entries(words).flatMap(([name, character]) => [
    word(`word_${name}`, character, '#ffffff', 2), word(`shadow_${name}`, character, ink, 9),
  ]),
];
