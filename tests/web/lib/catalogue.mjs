// The program's texts as the catalogue holds them (data/translations/sternwirbel_*.ts),
// read without the program: the German source texts and each other language's translations,
// by message id.

import fs from 'node:fs';

const kFolder = new URL('../../../data/translations/', import.meta.url);
const kEntities = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" };

function unescaped(text) {
  return text.replace(/&(\w+);/g, (whole, name) => kEntities[name] ?? whole);
}

function read(file) {
  const xml = fs.readFileSync(new URL(file, kFolder), 'utf8');
  const texts = {};
  for (const [, id, body] of xml.matchAll(/<message id="(\w+)">([\s\S]*?)<\/message>/g)) {
    const translation = body.match(/<translation[^>]*>([\s\S]*?)<\/translation>/);
    const source = body.match(/<source>([\s\S]*?)<\/source>/);
    texts[id] = unescaped((translation ?? source)[1]);
  }
  return texts;
}

// { de: { Generate: 'Galaxie erzeugen', ... }, en: { Generate: ..., ... }, ... }
export function catalogue() {
  const languages = {};
  for (const file of fs.readdirSync(kFolder)) {
    const match = file.match(/^sternwirbel_(\w+)\.ts$/);
    if (match) languages[match[1]] = read(file);
  }
  return languages;
}
