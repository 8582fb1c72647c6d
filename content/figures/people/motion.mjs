// Turns key poses into tracks for the rig. A pose may set:
//   x, y, tumble            the hip           lean, head, swing    the torso, the head, and hair and cape
//   front, back             the arms, in degrees from hanging; positive is forwards
//   legFront, legBack       likewise          reach                how far the front shoulder is thrown
//   prop                    the prop's angle from upright, whatever the arm does
//   breath, squash, blink   chest rise, and the height of the body and the eyes
//   face                    calm, shout, wince, joy, cheer or doze, held until the next
// A value glides between the keys that name it, and starts and ends at rest unless the first key names it.
import { sample } from '../../../tools/art/still.mjs';
import { restPose } from './rig.mjs';

const FACE_CHANGE = 0.01;
const faces = { calm: ['eyes'], shout: ['eyes', 'shout'], wince: ['wince', 'shout'], joy: ['joy'], cheer: ['joy', 'shout'], doze: ['doze'] };

/** The [part, channel, share] that each value moves. */
const drives = {
  x: [['hip', 'x'], ['shadow', 'x']], y: [['hip', 'y']], tumble: [['hip', 'rotation']], squash: [['root', 'scaleY']],
  lean: [['torso', 'rotation'], ['spine', 'rotation']], head: [['head', 'rotation'], ['nape', 'rotation']],
  swing: [['tail', 'rotation', 1.2], ['load', 'rotation', 0.7]], blink: [['eyes', 'scaleY']],
  breath: [['torso', 'y', 0.6], ['spine', 'y', 0.8], ['head', 'y', 0.4]], reach: [['armFront', 'x']],
  front: [['armFront', 'rotation']], back: [['armBack', 'rotation']],
  legFront: [['legFront', 'rotation']], legBack: [['legBack', 'rotation']],
};

const rounded = (value) => Math.round(value * 1000) / 1000;

function keysOf(value, length, poses, rest) {
  const keys = poses.filter(([, pose]) => value in pose).map(([time, pose]) => [time, pose[value]]);
  if (keys.length === 0) return [[0, rest]];
  if (keys[0][0] > 0) keys.unshift([0, rest]);
  if (keys.at(-1)[0] < length) keys.push([length, keys[0][1]]);
  return keys;
}

function faceTracks(poses) {
  const changes = poses.filter(([, pose]) => pose.face);
  if (changes.length === 0) return [];
  return ['eyes', 'wince', 'joy', 'doze', 'shout'].map((part) => {
    const shown = (face) => Number(faces[face].includes(part));
    const keys = [[0, shown(changes[0][0] === 0 ? changes[0][1].face : 'calm')]];
    for (const [time, { face }] of changes) {
      if (shown(face) !== keys.at(-1)[1]) keys.push([rounded(time - FACE_CHANGE), keys.at(-1)[1]], [time, shown(face)]);
    }
    return { part, channel: 'opacity', keys };
  });
}

export function poseTracks(person, length, poses) {
  const rest = restPose(person);
  // The rig already stands at rest, and tracks add to it.
  const keysFor = (value) => (value in rest
    ? keysOf(value, length, poses, rest[value]).map(([time, angle]) => [time, angle - rest[value]])
    : keysOf(value, length, poses, ['squash', 'blink'].includes(value) ? 1 : 0));
  const tracks = Object.entries(drives).flatMap(([value, targets]) => targets.map(([part, channel, share = 1]) =>
    ({ part, channel, keys: keysFor(value).map(([time, amount]) => [rounded(time), rounded(amount * share)]) })));

  // The prop hangs on the arm, so the arm's swing is taken out of it.
  const [arm, prop] = [{ keys: keysFor('front') }, { keys: keysFor('prop') }];
  const times = [...new Set([...arm.keys, ...prop.keys].map(([time]) => time))].sort((a, b) => a - b);
  tracks.push({ part: 'prop', channel: 'rotation', keys: times.map((time) => [rounded(time), rounded(sample(prop, time) - sample(arm, time))]) });

  const moves = ({ channel, keys }) => keys.some(([, value]) => value !== (channel.startsWith('scale') ? 1 : 0));
  return [...tracks.filter(moves), ...faceTracks(poses)];
}

/** Makes a clip of {length, poses, events?}. */
export const clipOf = (person, { length, poses, events = [] }) => ({ length, tracks: poseTracks(person, length, poses), events });
