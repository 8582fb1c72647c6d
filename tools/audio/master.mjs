// Cuts and levels rendered sound. Samples are interleaved stereo floats throughout.

export const sampleRate = 44100;
export const channels = 2;

/** Every clip's loudest moment is brought to this level, so that no effect shouts over the music. */
const targetDecibels = -19;
const momentSeconds = 0.2;
const highestPeak = 0.8;
/** An effect starts and ends where it passes this share of its own peak. */
const audibleShare = 0.015;
const fadeSeconds = 0.06;

const samplesIn = (seconds) => Math.round(seconds * sampleRate) * channels;
const frameStart = (index) => index - (index % channels);
const peakOf = (samples) => samples.reduce((peak, sample) => Math.max(peak, Math.abs(sample)), 0);

/** The root mean square of the loudest moment. */
function loudnessOf(samples) {
  const width = samplesIn(momentSeconds);
  let energy = 0;
  let most = 0;
  for (let i = 0; i < samples.length; i++) {
    energy += samples[i] ** 2 - (i >= width ? samples[i - width] ** 2 : 0);
    most = Math.max(most, energy);
  }
  return Math.sqrt(most / width);
}

/** Cuts a loop to its length. What rings on past the end is laid over the start, so the join cannot be heard. */
export function closeLoop(samples, seconds) {
  const loop = new Float32Array(samplesIn(seconds));
  samples.forEach((sample, i) => (loop[i % loop.length] += sample));
  return loop;
}

/** Drops the silence around an effect and fades its end. */
export function trim(samples) {
  const floor = peakOf(samples) * audibleShare;
  const audible = (sample) => Math.abs(sample) >= floor;
  const clip = samples.slice(frameStart(samples.findIndex(audible)), frameStart(samples.findLastIndex(audible)));
  const fade = Math.min(samplesIn(fadeSeconds), clip.length / 2);
  return clip.map((sample, i) => sample * Math.min(1, (clip.length - i) / fade));
}

/** Brings a clip to the common level, less `softerBy` decibels, as 16-bit samples. */
export function level(samples, softerBy) {
  const loudness = loudnessOf(samples);
  if (!(loudness > 1e-5)) throw new Error('the score is silent');
  const gain = Math.min(10 ** ((targetDecibels - softerBy) / 20) / loudness, highestPeak / peakOf(samples));
  return Int16Array.from(samples, (sample) => Math.round(sample * gain * 32767));
}
