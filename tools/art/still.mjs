// Draws one instant of a figure as SVG markup, by the same rules as the game.

/** A track's value at a time. */
export function sample({ keys, linear }, time) {
  const next = keys.findIndex(([at]) => at > time);
  if (next <= 0) return keys.at(next)[1];
  const [[start, from], [end, to]] = [keys[next - 1], keys[next]];
  const share = (time - start) / (end - start);
  return from + (to - from) * (linear ? share : share * share * (3 - 2 * share));
}

/** The figure with its feet at the origin. `pictureOf` gives {width, height, body} for a sprite name. */
export function still({ parts, skins = {} }, { tracks = [], time = 0, skin }, pictureOf) {
  const channel = (part, name, otherwise) => {
    const track = tracks.find((candidate) => candidate.part === part.name && candidate.channel === name);
    return track ? sample(track, time) : otherwise;
  };
  const placed = (part) => {
    if (!part) return { transform: '', opacity: 1 };
    const parent = placed(parts.find(({ name }) => name === part.parent));
    const { x = 0, y = 0, rotation = 0, scale = 1, opacity = 1 } = part;
    return {
      transform: `${parent.transform} translate(${x + channel(part, 'x', 0)} ${-y - channel(part, 'y', 0)})` +
        ` rotate(${-rotation - channel(part, 'rotation', 0)})` +
        ` scale(${scale * channel(part, 'scaleX', 1)} ${scale * channel(part, 'scaleY', 1)})`,
      opacity: parent.opacity * channel(part, 'opacity', opacity),
    };
  };
  return parts.map((part) => {
    const sprite = skins[skin]?.[part.name] ?? part.sprite;
    const { transform, opacity } = placed(part);
    if (!sprite || opacity === 0) return '';
    const { width, height, body } = pictureOf(sprite);
    const [across, up] = part.pivot;
    return `<g opacity="${opacity}" transform="${transform} translate(${-across * width} ${(up - 1) * height})">${body}</g>`;
  }).join('');
}
