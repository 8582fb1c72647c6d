// The animated titles of announcements: a brushed banner, characters stamped on it one by one, and
// someone above it acting the news out. "start" brings it on and "idle" follows; a skin is a script.
import { at, circle, darker, flat, inked, lighter, line, outlinedText, path, repeat } from '../../../tools/art/ink.mjs';
import { men, postGirl, rivals, steward, townsfolk, women, youngMaster } from '../../art/people/cast.mjs';
import { dress } from '../../art/people/dress.mjs';
import { outlined, tone } from '../../art/people/pen.mjs';
import { clipOf } from '../people/motion.mjs';
import { movesOf } from '../people/moves.mjs';
import { PieceSheet, rig } from '../people/rig.mjs';

const SIZE = [600, 500];
const START = 1.167;
const IDLE = 2.8;
const ACTOR_ZOOM = 2;
const RAY_COUNT = 12;
const BANNER_Y = 72;
const STAGE_Y = 140;
const GLYPH = 112;
const SPARKS = [[-230, 200], [-170, 380], [-90, 460], [120, 450], [200, 350], [240, 210]];

/** An actor is [look, move, x?]; one right of the middle faces left. */
const titles = {
  UnlockFunction: { words: ['功能解锁', '功能解鎖'], colour: 'red', actors: [[steward, 'cheer']] },
  PKWin: { words: ['旗开得胜', '旗開得勝'], colour: 'red', actors: [[{ ...youngMaster, prop: 'flag' }, 'cheer']] },
  PKLose: { words: ['来日再战', '來日再戰'], colour: 'slate', gloomy: true, actors: [[{ ...youngMaster, face: ['dot', 'worried', 'frown'], marks: ['plaster'], prop: undefined }, 'rest']] },
  jinshengmanskeletondata: { words: ['拜入门下', '拜入門下'], colour: 'jade', actors: [[men[0], 'bow']] },
  jinshengwomanskeletondata: { words: ['拜入门下', '拜入門下'], colour: 'jade', actors: [[women[0], 'bow']] },
  LetterInbetweening: { words: ['见字如面', '見字如面'], colour: 'indigo', actors: [[{ ...youngMaster, prop: 'brush' }, 'write']] },
  LetterNewEnding: { words: ['又成佳话', '又成佳話'], colour: 'red', actors: [[townsfolk.Postman, 'cheer']] },
  DialogueMessenger: { words: ['江湖来信', '江湖來信'], colour: 'indigo', actors: [[postGirl, 'run']] },
  FarmlandSeeAd: { words: ['好雨催苗', '好雨催苗'], colour: 'jade', actors: [[townsfolk.Farmer, 'talk']] },
  LunvaleNiangPraySeeAd: { words: ['添香祈福', '添香祈福'], colour: 'plum', actors: [[townsfolk.ShrineKeeper, 'talk']] },
  ZhangMenBattleChoice: { words: ['掌门对决', '掌門對決'], colour: 'wine', actors: [[{ ...youngMaster, prop: undefined }, 'punch', -125], [rivals[0][1], 'kick', 125]] },
};

const drawn = new Map();
const picture = (name, width, height, body) => (drawn.set(name, { name, width, height, body }), name);
const sheet = new PieceSheet((markup) => outlined(markup, 2), ACTOR_ZOOM);

const BRUSH = 'M44 34Q160 12 300 18T548 16L530 32L584 30L552 52L590 62L556 76L578 98L540 100L556 122Q420 136 290 128T40 134L60 116L14 112L42 92L8 76L40 62L18 44Z';
const banner = (colour) => picture(`title_banner_${colour}`, 600, 148, inked(path(BRUSH, tone[colour], { strokeWidth: 4 }),
  line('M70 42Q190 24 310 30T510 30', lighter(tone[colour], 0.3), 4), line('M84 118Q200 110 300 115T516 112', darker(tone[colour]), 6)));
const glyph = (character) => picture(`title_glyph_${character.codePointAt(0).toString(16)}`, GLYPH, GLYPH,
  outlinedText(GLYPH / 2, GLYPH / 2, character, 92, '#fff0bd'));
const rays = picture('title_rays', 500, 500, '<radialGradient id="glow" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="245">' +
  '<stop stop-color="#fff3c4"/><stop offset="1" stop-color="#f3cd62" stop-opacity="0"/></radialGradient>' +
  at(250, 250, [circle(0, 0, 245, 'url(#glow)', { ...flat, opacity: 0.45 }),
    repeat(RAY_COUNT, (ray) => at(0, 0, path('M0 0L-32-245H32Z', 'url(#glow)', flat), 1, (ray * 360) / RAY_COUNT))]));
const spark = picture('title_spark', 44, 44, path('M22 3Q25 19 41 22Q25 25 22 41Q19 25 3 22Q19 19 22 3Z', tone.brightGold, { strokeWidth: 2 }));
const leaf = picture('title_leaf', 44, 44, [path('M6 36Q6 8 38 7Q38 36 6 36Z', tone.ochre, { strokeWidth: 2 }), line('M4 39L28 16', tone.ink, 1.5)]);

const centred = (name, sprite, x, y, more) => ({ name, sprite, x, y, pivot: [0.5, 0.5], ...more });
const track = (part, channel, ...keys) => ({ part, channel, keys });
const scaled = (part, ...keys) => [track(part, 'scaleX', ...keys), track(part, 'scaleY', ...keys)];

// Each layer of a title is {parts, start, idle}: its parts, and its tracks in the two clips.

const glowLayer = {
  parts: [centred('rays', rays, 0, 250)],
  start: scaled('rays', [0.1, 0], [0.55, 1.1], [0.8, 1]),
  idle: [{ ...track('rays', 'rotation', [0, 0], [IDLE, -360 / RAY_COUNT]), linear: true }],
};

const bannerLayer = (colour) => ({
  parts: [centred('banner', banner(colour), 0, BANNER_Y)],
  start: [track('banner', 'scaleX', [0, 0], [0.22, 1.06], [0.32, 1])],
  idle: [],
});

function glyphLayer(character, place, all) {
  const name = `glyph${place + 1}`;
  const falls = 0.3 + place * 0.14;
  const bobs = 0.3 + place * 0.18;
  return {
    parts: [centred(name, glyph(character), (place - (all.length - 1) / 2) * 104, BANNER_Y)],
    start: [track(name, 'opacity', [falls, 0], [falls + 0.08, 1]), ...scaled(name, [falls, 2.6], [falls + 0.16, 0.9], [falls + 0.26, 1])],
    idle: [track(name, 'y', [bobs, 0], [bobs + 0.25, 8], [bobs + 0.55, 0])],
  };
}

function sparkLayer([x, y], index) {
  const name = `spark${index + 1}`;
  const dims = 0.1 + ((index * 5) % SPARKS.length) * 0.3;
  return {
    parts: [centred(name, spark, x, y, { scale: index % 2 ? 0.7 : 1 })],
    start: [track(name, 'x', [0.4, -x], [0.85, 0]), track(name, 'y', [0.4, 250 - y], [0.85, 0]), ...scaled(name, [0.4, 0], [0.85, 1.3], [1.1, 1])],
    idle: scaled(name, [dims, 1], [dims + 0.4, 0.2], [dims + 0.8, 1.25], [dims + 1.1, 1]),
  };
}

function leafLayer([x, y], index) {
  const name = `leaf${index + 1}`;
  const [drops, lands] = [index * 0.16, index * 0.16 + 1.9];
  return {
    parts: [centred(name, leaf, x, y + 30, { opacity: 0 })],
    start: [],
    idle: [track(name, 'opacity', [drops, 0], [drops + 0.4, 1], [lands - 0.4, 1], [lands, 0]), track(name, 'rotation', [drops, -30], [lands, 110]),
      { ...track(name, 'y', [drops, 0], [lands, -110]), linear: true }, track(name, 'x', [drops, 20], [drops + 1, -24], [lands, 6])],
  };
}

/** A clip's tracks, repeated a whole number of times and stretched to fill a span. */
function looped({ length, tracks }, span) {
  const count = Math.max(1, Math.round(span / length));
  const timeOf = (lap, time) => Math.round(((lap + time / length) * span * 1000) / count) / 1000;
  return tracks.map((one) => ({ ...one, keys: Array.from({ length: count }, (_, lap) =>
    one.keys.filter(([time]) => time < length || lap === count - 1).map(([time, value]) => [timeOf(lap, time), value])).flat() }));
}

function actorLayer(owner, [look, move, x = 0]) {
  const person = dress(look);
  const own = (name) => `${owner}_${name}`;
  const enlarged = ({ part, channel, keys }) =>
    ({ part: own(part), channel, keys: keys.map(([time, value]) => [time, ['x', 'y'].includes(channel) ? value * ACTOR_ZOOM : value]) });
  const clip = clipOf(person, movesOf(person)[move]);
  const facing = x > 0 ? -1 : 1;
  return {
    parts: [centred(owner, undefined, x, STAGE_Y), ...rig(person, sheet.sprites(owner, person)).map((part) =>
      ({ ...part, name: own(part.name), parent: part.parent ? own(part.parent) : owner, x: part.x * ACTOR_ZOOM, y: part.y * ACTOR_ZOOM }))],
    start: [...looped(clip, START).map(enlarged), track(owner, 'scaleX', [0.15, 0], [0.4, 0.92 * facing], [0.55, facing]),
      track(owner, 'scaleY', [0.15, 0], [0.4, 1.14], [0.55, 1])],
    idle: [...looped(clip, IDLE).map(enlarged), track(owner, 'scaleX', [0, facing])],
  };
}

function title(name, { words: [simplified, traditional], colour, gloomy, actors }) {
  const layers = [
    ...(gloomy ? SPARKS.map(leafLayer) : [glowLayer, ...SPARKS.map(sparkLayer)]),
    bannerLayer(colour),
    ...actors.map((actor, index) => actorLayer(`${name}${index + 1}`, actor)),
    ...[...simplified].map(glyphLayer),
  ];
  const all = (field) => layers.flatMap((layer) => layer[field]);
  const script = (words) => Object.fromEntries([...words].map((character, place) => [`glyph${place + 1}`, glyph(character)]));
  return {
    name, size: SIZE, parts: all('parts'), skins: { jtbt: script(simplified), ftbt: script(traditional) },
    clips: { start: { length: START, tracks: all('start'), events: [] }, idle: { length: IDLE, tracks: all('idle'), events: [] } },
  };
}

export const figures = Object.entries(titles).map(([name, recipe]) => title(name, recipe));
export const pictures = [...drawn.values(), ...sheet.pictures];
