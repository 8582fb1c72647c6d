// The props and little stages of the special guests' games.
const ink = 'stroke="#3a2a22" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"';
const repeat = (count, draw) => Array.from({ length: count }, (_, i) => draw(i)).join('');

// A 628 x 324 window with a paved floor, `wall` behind it and `props` on it.
const stage = (wall, props) => `
  <clipPath id="frame"><rect x="2" y="2" width="624" height="320" rx="16"/></clipPath>
  <g clip-path="url(#frame)">
    ${wall}
    <rect y="210" width="628" height="114" fill="#dcc89c" ${ink}/>
    ${repeat(3, row => `<path d="M0 ${246 + row * 38}H628${repeat(7, i => `M${i * 96 + (row % 2) * 48} ${210 + row * 37}v36`)}" fill="none" stroke="#c3ad80" stroke-width="2"/>`)}
    <g ${ink}>${props}</g>
  </g>
  <rect x="2" y="2" width="624" height="320" rx="16" fill="none" ${ink}/>`;

const lantern = (x, y) => `<path d="M${x} ${y - 60}v90" /><ellipse cx="${x}" cy="${y}" rx="18" ry="22" fill="#c9503a"/>
  <path d="M${x - 9} ${y - 22}h18M${x - 9} ${y + 22}h18" stroke="#e0b14c" stroke-width="5"/>`;

const yard = stage(
  `<rect width="628" height="210" fill="#cfe0cf"/>
   <path d="M0 90Q90 10 180 80T380 60T628 90V210H0Z" fill="#a3c2b0"/>
   <g ${ink}><rect x="-4" y="104" width="640" height="106" fill="#f4e9d0"/><rect x="-4" y="86" width="640" height="24" fill="#56707a"/>
   ${repeat(26, i => `<circle cx="${i * 25}" cy="110" r="7" fill="#7d949c" stroke-width="2"/>`)}</g>`,
  `<rect x="470" y="70" width="130" height="146" fill="#b5432f"/><rect x="492" y="84" width="86" height="132" fill="#fbeec0"/>
   <path d="M446 74q26-8 34-44h110q8 36 34 44Z" fill="#56707a"/>${lantern(440, 130)}`);

const diceTable = stage(
  `<rect width="628" height="210" fill="#ecdcb4"/>${repeat(5, i => `<path d="M${i * 157} 0V210" stroke="#c9a872" stroke-width="10"/>`)}`,
  `${lantern(70, 60)}${lantern(558, 60)}
   <path d="M196 236v66h20v-66M412 236v66h20v-66" fill="#5c3a24"/>
   <path d="M190 168h248l24 60H166Z" fill="#4f8a6d"/><rect x="162" y="226" width="304" height="20" rx="5" fill="#8a5a36"/>`);

const sector = i => `<path d="M0 0V-252A252 252 0 0 1 178.2-178.2Z" transform="rotate(${i * 45})" fill="${i % 2 ? '#f4e9d0' : '#e8c982'}"/>`;
const wheel = `<g transform="translate(280 280)" ${ink}>
  <circle r="276" fill="#b5432f"/>${repeat(8, sector)}
  ${repeat(16, i => `<circle cy="-264" r="6" fill="#e0b14c" stroke-width="2" transform="rotate(${i * 22.5})"/>`)}
  <circle r="72" fill="#b5432f"/><circle r="52" fill="#f4e9d0"/>
  <path d="M0-52A52 52 0 0 1 0 52A26 26 0 0 1 0 0A26 26 0 0 0 0-52Z" fill="#3a2a22"/>
  <circle cy="-26" r="7" fill="#3a2a22"/><circle cy="26" r="8" fill="#f4e9d0" stroke="none"/></g>`;

const pin = `<g ${ink}><path d="M20 69L5 24a16 16 0 1 1 30 0Z" fill="#f3cd62"/><circle cx="20" cy="19" r="6" fill="#b5432f"/></g>`;

export const pictures = [
  { name: 'Game_Yard', width: 628, height: 324, body: yard },
  { name: 'Game_DiceTable', width: 628, height: 324, body: diceTable },
  { name: 'Game_Wheel', width: 560, height: 560, body: wheel },
  { name: 'Game_Pin', width: 40, height: 72, body: pin },
];
