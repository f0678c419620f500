// Where the controls are, in layout points: the desktop window's client coordinates
// (tests/system/tst_xvfb.cpp). The page scales the window's content (kContentBox) to fit its
// viewport; in the tests' default viewport, kClientSize, the scale is exactly 1 and the content
// starts at the page's (0, 0), so layout points are page points there. At any other viewport,
// pageMapping() in browser.mjs maps them.

export const kContentBox = { x: 0, y: 0, width: 1038, height: 713 };
export const kClientSize = { width: kContentBox.width, height: kContentBox.height };

// A layout point ({ x, y }) or rectangle ({ x, y, width, height }) in page coordinates (CSS
// pixels), for the content shown at `box`, its rectangle on the page.
export function layoutToPage(box, item) {
  const scale = box.width / kContentBox.width;
  const point = { x: box.x + (item.x - kContentBox.x) * scale, y: box.y + (item.y - kContentBox.y) * scale };
  if (item.width === undefined) return point;
  return { ...point, width: item.width * scale, height: item.height * scale };
}

// Centres of the controls, from the layout's nested positions.
export const at = {
  zurSimulation: { x: 527, y: 682 }, // Panel7 (8, 8) + Button9 (447, 656), 145 x 37
  galaxieErzeugen: { x: 772, y: 176 }, // Panel3 (616, 8) + Panel5 (48, 16) + Button1 (32, 140)
  mitDunklerMaterie: { x: 776, y: 268 }, // Panel3 + Panel2 (48, 208) + Button3 (32, 40)
  ohneDunklerMaterie: { x: 776, y: 308 }, // Panel3 + Panel2 + Button7 (32, 80)
  starreScheibe: { x: 776, y: 348 }, // Panel3 + Panel2 + Button8 (32, 120)
  inclinationBar: { x: 750, y: 418 }, // Panel3 + Panel4 (48, 376) + ScrollBar2 (15, 28), 153 x 12
  pauseWeiter: { x: 772, y: 522 }, // Panel3 + Panel6 (48, 439) + Button4/Button6 (32, 63)
  info: { x: 738, y: 563 }, // Panel3 + Panel6 + Button5 (39, 104), 70 x 25
  ende: { x: 814, y: 563 }, // Panel3 + Panel6 + Button2 (115, 104), 70 x 25
  speedBar: { x: 775, y: 482 }, // Panel3 + Panel6 + ScrollBar1 (15, 29), 193 x 12
};

// The drawing area: PaintBox1 in Panel1 at (8, 8).
export const kDrawingArea = { x: 8, y: 8, width: 600, height: 600 };

// Colours as a canvas reads them back, 0xRRGGBB.
export const kBlack = 0x000000;
export const kWhite = 0xffffff;
export const kGrey = 0x8c8c8c; // PenColor: axes and box glyphs

// Expected star counts shown in Edit2 for the positions of TrackBar2.
export const kExpectedCounts = ['4000', '5000', '6000', '7000', '8000', '9000', '10000', '11000'];
