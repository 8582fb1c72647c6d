// Reads from a MIDI file the one thing that a loop needs: how long it is.

const headerBytes = 8;
const metaEvent = 0xff;
const tempoEvent = 0x51;

/** The length in seconds of a piece in one tempo, rounded to whole beats because abc2midi pads every track a little. */
export function lengthOf(midi) {
  const ticksPerBeat = midi.readUInt16BE(12);
  let microsecondsPerBeat = 500000;
  let lastTick = 0;
  let at = headerBytes + midi.readUInt32BE(4);

  const readNumber = () => {
    let value = 0;
    do value = (value << 7) | (midi[at] & 0x7f);
    while (midi[at++] & 0x80);
    return value;
  };

  while (at < midi.length) {
    const trackEnd = at + headerBytes + midi.readUInt32BE(at + 4);
    let tick = 0;
    let status = 0;
    for (at += headerBytes; at < trackEnd; ) {
      tick += readNumber();
      if (midi[at] & 0x80) status = midi[at++];
      if (status === metaEvent) {
        const kind = midi[at++];
        const size = readNumber();
        if (kind === tempoEvent) microsecondsPerBeat = midi.readUIntBE(at, size);
        at += size;
      } else {
        const hasOneByte = (status & 0xe0) === 0xc0;  // A change of program or of channel pressure.
        at += hasOneByte ? 1 : 2;
      }
    }
    lastTick = Math.max(lastTick, tick);
  }
  return (Math.round(lastTick / ticksPerBeat) * microsecondsPerBeat) / 1e6;
}
