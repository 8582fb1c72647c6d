// The map on which the disciples travel. Each region's landmark stands where WorldPanel.qml puts its name.
const ink = 'stroke="#3a2a22" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"';
const at = (x, y, body, scale = 1) => `<g transform="translate(${x} ${y}) scale(${scale})">${body}</g>`;
const scatter = (spots, body) => spots.map(([x, y, scale]) => at(x, y, body, scale)).join('');

const peak = (fill, cap = '') => `<path d="M-70 0Q-30-50-8-118Q0-128 9-118Q34-50 70 0Z" fill="${fill}"/>${cap}`;
const snow = '<path d="M-22-80Q-14-100-8-118Q0-128 9-118Q15-100 24-80L12-70L2-84L-10-68Z" fill="#fff"/>';
const pine = '<path d="M0 0v-14"/><path d="M-16-12L0-54L16-12Z" fill="#4f8a6d" stroke-width="2.5"/>';
const blossom = '<path d="M0 0v-22" stroke-width="5"/><path d="M-22-24q-12-20 8-24q12-18 28 0q20 4 8 24Z" fill="#f2b8c0" stroke-width="2.5"/>';
const reed = '<path d="M0 0q-2-20-10-34M0 0v-42M0 0q4-18 12-30" fill="none" stroke="#7a7a3a"/><ellipse cy="-44" rx="4" ry="9" fill="#f4e9d0" stroke-width="2"/>';
const dune = '<path d="M-70 0Q-20-52 10-40Q40-30 70 0Z" fill="#e6c27a"/>';
const house = wall => `<rect x="-24" y="-28" width="48" height="28" fill="${wall}"/><path d="M-7 0v-16h14v16" fill="#5c3a24" stroke-width="2"/>
  <path d="M-36-26q12-4 16-20h40q4 16 16 20Z" fill="#56707a"/>`;
const tower = at(0, 0, house('#b5432f')) + at(0, -40, house('#b5432f'), 0.8) + at(0, -73, house('#b5432f'), 0.6);
const boat = '<path d="M-40-12h80q-12 18-40 18t-40-18Z" fill="#8a5a36"/><path d="M0-12v-58l30 48H0" fill="#f4e9d0"/>';
const well = '<rect x="-16" y="-18" width="32" height="18" fill="#9b9a8c"/><path d="M-14-18v-22h28v22M0-40v12" fill="none"/>';
const wall = `<path d="M-120 0v-44${'h12v-10h12v10'.repeat(10)}v44Z" fill="#b9b2a0"/><path d="M-16 0v-18a16 16 0 0 1 32 0v18Z" fill="#5c3a24"/>`;

const regions = [
  at(270, 190, at(-80, -6, peak('#aebfca', snow), 0.8) + at(76, -4, peak('#aebfca', snow), 0.9) + at(0, 0, peak('#c5d3da', snow), 1.3)),
  at(590, 220, at(-40, 0, peak('#9aa7b8'), 1.25) + at(60, 0, peak('#b0b9c6'), 0.9) + at(10, 0, tower, 1.1)),
  at(170, 480, at(-46, -22, dune) + at(50, -14, dune, 0.9) + at(-10, 0, house('#ecd9a8'), 1.1) + at(66, 0, well)),
  at(430, 560, at(-50, -10, peak('#7fae94'), 1.1) + at(44, -6, peak('#9cc2a6'), 1.35) + scatter([[-90, 0, 1], [-62, 2, 1.2], [84, 2, 1.1]], pine) + at(0, 0, house('#b5432f'), 1.25)),
  at(680, 700, at(24, -44, boat, 1.1) + scatter([[-84, -2, 1], [-62, -8, 1.2], [-40, 0, 1], [96, 0, 1.1]], reed)),
  at(220, 850, at(-30, -24, peak('#b7cf9a'), 0.85) + at(50, -20, peak('#a9c48c'), 0.7) + scatter([[-84, 0, 1.1], [70, 0, 1.2], [-40, 2, 1]], blossom) + at(14, 0, house('#f4e9d0'))),
  at(520, 940, at(-70, -44, house('#f4e9d0')) + at(70, -44, house('#f4e9d0')) + at(0, -44, tower) + wall),
];

const river = 'M860 430Q760 520 720 640T760 860Q780 1020 640 1160';
const body = `<rect width="860" height="1140" fill="#efe0b8" stroke="none"/>
  <g opacity=".55" stroke="none"><ellipse cx="250" cy="150" rx="260" ry="170" fill="#e6eef0"/><ellipse cx="120" cy="480" rx="210" ry="160" fill="#ecc983"/>
  <ellipse cx="470" cy="540" rx="200" ry="190" fill="#bcd6ac"/><ellipse cx="210" cy="880" rx="220" ry="170" fill="#d3e2ac"/></g>
  <path d="${river}" fill="none" stroke="#3a2a22" stroke-width="92"/><path d="${river}" fill="none" stroke="#9cc4c8" stroke-width="86"/>
  <path d="${river}" fill="none" stroke="#e4f1ee" stroke-width="3" stroke-dasharray="26 44"/>
  <path d="M430 560Q300 560 170 480Q150 300 270 190Q430 300 590 220Q600 420 430 560Q560 600 640 700Q640 850 520 940Q360 980 220 850Q300 680 430 560"
        fill="none" stroke="#8a5a36" stroke-width="4" stroke-dasharray="4 12" stroke-linecap="round"/>
  <g ${ink}>${scatter([[60, 300, 1], [90, 320, 0.8], [770, 120, 1], [800, 150, 1.1], [740, 330, 0.9], [440, 110, 0.9], [60, 700, 1], [90, 730, 0.8], [90, 1060, 1.1], [130, 1085, 0.9], [410, 790, 0.9], [330, 1090, 1]], pine)}
  ${regions.join('')}</g>`;

export const pictures = [{ name: 'World_Map', width: 860, height: 1140, body }];
