// Pictures with Chinese lettering get a twin in traditional characters, named NAME.tn, which the game shows in
// place of the original when it speaks traditional Chinese. Lettering that reads the same in both scripts makes
// no twin.
import { execFileSync } from 'node:child_process';

export const traditionalSuffix = '.tn';

const textElement = /(<text\b[^>]*>)([^<]*)(<\/text>)/g;
const chinese = /[\u3400-\u9fff]/;

const letteringOf = (svg) => [...svg.matchAll(textElement)].map((match) => match[2]).filter((words) => chinese.test(words));

// A word lettered a character at a time, as a title down a book's spine, is converted as one word, since
// a character's traditional form may depend on its neighbours (扎马步 is 紮馬步, though 扎 alone stays 扎).
const spelledOut = (lettering) => lettering.length > 1 && lettering.every((words) => [...words].length === 1);

/** Returns the twins of the pictures, converting their lettering with `convert` (a list of texts to a list). */
export function traditionalTwins(pictures, convert) {
  const lettered = [...pictures.values()].filter((picture) => letteringOf(picture.svg).length > 0);
  const words = lettered.map((picture) => letteringOf(picture.svg)).filter(spelledOut).map((lettering) => lettering.join(''));
  const texts = [...new Set([...lettered.flatMap((picture) => letteringOf(picture.svg)), ...words])];
  const converted = convert(texts);
  if (converted.length !== texts.length) throw new Error('the converter lost some lettering');
  const traditional = new Map(texts.map((text, index) => [text, converted[index]]));
  return lettered.flatMap((picture) => {
    const lettering = letteringOf(picture.svg);
    const whole = spelledOut(lettering) ? [...traditional.get(lettering.join(''))] : [];
    let next = 0;
    const svg = picture.svg.replace(textElement, (element, open, text, close) => {
      if (!chinese.test(text)) return element;
      const own = whole.length === lettering.length ? whole[next] : traditional.get(text);
      next += 1;
      return own === undefined ? element : open + own + close;
    });
    return svg === picture.svg ? [] : [{ ...picture, name: picture.name + traditionalSuffix, svg }];
  });
}

/** A converter that runs a program once for all the texts, one a line on its input and its output. */
export const programConverter = (program, args) => (texts) => {
  if (texts.some((words) => words.includes('\n'))) throw new Error('lettering cannot span lines');
  const output = execFileSync(program, args, { input: texts.join('\n') + '\n', encoding: 'utf8' });
  return output.split('\n').slice(0, texts.length);
};
