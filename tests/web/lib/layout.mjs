// Where the controls are, in layout points: the desktop window's client coordinates
// (tests/system/tst_xvfb.cpp). The page scales the window's content (kContentBox) to fit its
// viewport; in the tests' default viewport, kClientSize, the scale is exactly 1 and the content
// starts at the page's (0, 0), so layout points are page points there. At any other viewport,
// pageMapping() in browser.mjs maps them.
//
// The places are the window's layout (handlers/windowlayout.h), as tools/web.sh writes it
// beside the built site (STERNWIRBEL_SITE): windowlayout.json, one row per control with its
// place in the window ("window").

import fs from 'node:fs';
import path from 'node:path';

function readLayout() {
  const site = process.env.STERNWIRBEL_SITE;
  if (!site) throw new Error('STERNWIRBEL_SITE names the built site (build-web/site)');
  const file = path.join(path.resolve(site), '..', 'windowlayout.json');
  return new Map(JSON.parse(fs.readFileSync(file, 'utf8')).map((row) => [row.name, row]));
}
const kLayout = readLayout();

// The control's rectangle in the window's client area.
function place(name) {
  const row = kLayout.get(name);
  if (!row) throw new Error(`no control ${name} in the window's layout`);
  return row.window;
}

// The control's centre, on whole layout points.
function centre(name) {
  const { x, y, width, height } = place(name);
  return { x: x + Math.floor(width / 2), y: y + Math.floor(height / 2) };
}

// The content the page scales: the window's controls, which the info page covers.
const kInfoPage = place('Panel7');
export const kContentBox = { x: 0, y: 0, width: kInfoPage.x + kInfoPage.width, height: kInfoPage.y + kInfoPage.height };
export const kClientSize = { width: kContentBox.width, height: kContentBox.height };

// A layout point ({ x, y }) or rectangle ({ x, y, width, height }) in page coordinates (CSS
// pixels), for the content shown at `box`, its rectangle on the page.
export function layoutToPage(box, item) {
  const scale = box.width / kContentBox.width;
  const point = { x: box.x + (item.x - kContentBox.x) * scale, y: box.y + (item.y - kContentBox.y) * scale };
  if (item.width === undefined) return point;
  return { ...point, width: item.width * scale, height: item.height * scale };
}

// Points on the controls: their centres, and on the inclination bar a point of its track right
// of the thumb at position 0.
export const at = {
  zurSimulation: centre('Button9'),
  galaxieErzeugen: centre('Button1'),
  mitDunklerMaterie: centre('Button3'),
  ohneDunklerMaterie: centre('Button7'),
  starreScheibe: centre('Button8'),
  inclinationBar: { x: place('ScrollBar2').x + 71, y: centre('ScrollBar2').y },
  pauseWeiter: centre('Button4'), // Button6 lies at the same place
  info: centre('Button5'),
  ende: centre('Button2'),
  speedBar: centre('ScrollBar1'),
};

// The drawing area.
export const kDrawingArea = place('PaintBox1');

// Colours as a canvas reads them back, 0xRRGGBB.
export const kBlack = 0x000000;
export const kWhite = 0xffffff;
export const kGrey = 0x8c8c8c; // PenColor: axes and box glyphs

// Expected star counts shown in Edit2 for the positions of TrackBar2.
export const kExpectedCounts = ['4000', '5000', '6000', '7000', '8000', '9000', '10000', '11000'];
