// The teaching aids' panel on the page: what the program (AidHandlers through
// PageAidControls) calls, and the user's input on the panel turned into queued messages
// through the page's queue (queue.js). The rules stay in the program, the saved picture's name
// too; the picture itself is the browser's download.
import qrcodegen from 'nayuki-qr-code-generator';

import { barKeys } from './controls.js';
import { element } from './elements.js';
import { refit } from './fit.js';
import { post, postAfterPicture } from './queue.js';
import { status } from './status.js';

const kRefreshMs = 150;
// A refresh queued this long ago and not yet handled is taken as lost (the queue drops
// messages while a message box is open).
const kRefreshLostMs = 1000;
const panel = element('AidsPanel');
const spokeBox = element('SpokeBox');
const canvases = new Map(['Curve', 'SlitDiagram', 'DopplerLegend', 'PitchDiagram'].map(
  (id) => [id, element(id).getContext('2d')]));
let refresh = 0;
let refreshQueuedAt = null;

// The worksheets lie beside the site's page; a copy of the page as one file has none.
const worksheets = element('Worksheets');
if (globalThis.sternwirbelCarriedFile === undefined) worksheets.href = 'lessons/index.html';
else worksheets.style.display = 'none';

// The lesson code box: Enter opens the code as "Öffnen" does; the program reads what is typed
// (typedLessonCode) when it handles the click.
const lessonCodeBox = element('LessonCodeBox');
lessonCodeBox.addEventListener('keydown', (event) => {
  if (event.key !== 'Enter') return;
  event.preventDefault();
  post({ kind: 'click', id: 'OpenLessonCode' });
});

// The QR code's modules in CSS pixels: large enough to read off a projected screen.
const kQrModulePixels = 8;
// The four modules of white that readers need around a QR code.
const kQrQuietModules = 4;
const qrBox = element('QrBox');
element('QrClose').addEventListener('click', () => qrBox.close());

function drawQrCode(canvas, text) {
  const code = qrcodegen.QrCode.encodeText(text, qrcodegen.QrCode.Ecc.MEDIUM);
  const modules = code.size + 2 * kQrQuietModules;
  canvas.width = canvas.height = modules * kQrModulePixels;
  const context = canvas.getContext('2d');
  context.fillStyle = '#fff';
  context.fillRect(0, 0, canvas.width, canvas.height);
  context.fillStyle = '#000';
  for (let y = 0; y < code.size; y++) {
    for (let x = 0; x < code.size; x++) {
      if (code.getModule(x, y))
        context.fillRect((x + kQrQuietModules) * kQrModulePixels, (y + kQrQuietModules) * kQrModulePixels, kQrModulePixels, kQrModulePixels);
    }
  }
}

// This page's own address, without its query, and the lesson's query after it.
function lessonLink(query) {
  return location.href.replace(/[?#].*$/, '') + '?' + query;
}

function postValue(id, value) {
  post({ kind: 'value', id, value });
}

// The box passes what it says; an empty box says its lowest value, as the desktop's box
// shows its lowest value as a dash. What that value means is the program's.
spokeBox.addEventListener('change', () => {
  const degrees = Math.trunc(spokeBox.valueAsNumber);
  postValue('SpokeBox', [Number.isFinite(degrees) ? degrees : Number(spokeBox.min)]);
});

element('SlitWidth').addEventListener('input', (event) => {
  postValue('SlitWidth', [Math.trunc(Number(event.currentTarget.value))]);
});
element('DataBox').addEventListener('change', (event) => {
  postValue('DataBox', [Math.trunc(Number(event.currentTarget.value))]);
});
// The spiral arms: the list's item and the wave's numbers, each as the control says it; the
// program keeps them within their ranges.
for (const id of ['ArmsBox', 'PatternSpeedBox', 'ForceShareBox', 'PitchBox']) {
  element(id).addEventListener('change', (event) => {
    const value = Math.trunc(Number(event.currentTarget.value));
    if (Number.isFinite(value)) postValue(id, [value]);
  });
}
// The radius of the arms' pitch diagram, in kpc as the box says it, to the program in tenths.
element('PitchRadiusBox').addEventListener('change', (event) => {
  const tenths = Math.round(Number(event.currentTarget.value) * 10);
  if (Number.isFinite(tenths)) postValue('PitchRadiusBox', [tenths]);
});

// The probe: a press or drag on the rotation curve, in the diagram's own pixels, or a bar's
// key while the diagram has the focus.
const curveNode = element('Curve');
function curvePress(event) {
  const box = curveNode.getBoundingClientRect();
  postValue('CurvePress', [Math.floor((event.clientX - box.left) * curveNode.width / box.width)]);
}
curveNode.addEventListener('pointerdown', (event) => {
  curveNode.setPointerCapture(event.pointerId);
  curvePress(event);
});
curveNode.addEventListener('pointermove', (event) => {
  if (curveNode.hasPointerCapture(event.pointerId)) curvePress(event);
});
curveNode.addEventListener('keydown', (event) => {
  const key = barKeys.get(event.key);
  if (key === undefined || event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
  event.preventDefault();
  postValue('CurveKey', [key]);
});

// A press in the drawing area with the panel open points the spoke there, in the area's own
// pixels whatever the page's scale.
element('PaintBox1').addEventListener('mousedown', (event) => {
  if (panel.classList.contains('hidden')) return;
  const box = event.currentTarget.getBoundingClientRect();
  const x = Math.floor((event.clientX - box.left) * event.currentTarget.width / box.width);
  const y = Math.floor((event.clientY - box.top) * event.currentTarget.height / box.height);
  postValue('PaintBox1', [x, y]);
});


function copyText(text) {
  if (navigator.clipboard && navigator.clipboard.writeText) {
    navigator.clipboard.writeText(text).catch(() => copyBySelection(text));
  } else {
    copyBySelection(text);
  }
}
function copyBySelection(text) {
  const area = document.createElement('textarea');
  area.value = text;
  document.body.appendChild(area);
  area.select();
  document.execCommand('copy');
  area.remove();
}

export const aids = {
  showPanel(shown) {
    panel.classList.toggle('hidden', !shown);
    element('AidsDock').classList.toggle('hidden', !shown);
    element('Form1').classList.toggle('aids-open', shown);
    refit();
    element('AidsSwitch').setAttribute('aria-pressed', String(shown));
    clearInterval(refresh);
    refreshQueuedAt = null;
    if (!shown) return;
    refresh = setInterval(() => {
      const now = performance.now();
      if (refreshQueuedAt !== null && now - refreshQueuedAt < kRefreshLostMs) return;
      refreshQueuedAt = now;
      postAfterPicture({ kind: 'value', id: 'AidsTick', value: [] });
    }, kRefreshMs);
  },
  showSpoke(degrees) {
    spokeBox.value = degrees <= Number(spokeBox.min) ? '' : String(degrees);
  },
  // The program passes the switch as a number 0 or 1.
  showProjector(on) {
    element('Projector').setAttribute('aria-pressed', String(Boolean(on)));
  },
  // The program passes its switches as numbers 0 and 1.
  showObserving(dopplerOn, slitOn, slitWidth, deprojectedOn) {
    const [doppler, slit, deprojected] = [dopplerOn, slitOn, deprojectedOn].map(Boolean);
    element('Doppler').setAttribute('aria-pressed', String(doppler));
    // What a switch shows keeps its room while it is off, so that nothing below it moves.
    element('DopplerLegend').classList.toggle('vacant', !doppler);
    element('Slit').setAttribute('aria-pressed', String(slit));
    element('SlitWidth').value = String(slitWidth);
    element('SlitWidth').disabled = !slit;
    element('Deproject').setAttribute('aria-pressed', String(deprojected));
    element('Deproject').disabled = !slit;
    element('SlitDiagram').classList.toggle('vacant', !slit);
    element('SlitTitle').classList.toggle('vacant', !slit);
  },
  showMystery(answering, solvable, text) {
    for (const id of ['AnswerDark', 'AnswerNoDark', 'AnswerRigid'])
      element(id).disabled = !answering;
    element('Solve').disabled = !solvable;
    element('MysteryText').textContent = text;
  },
  showDataSet(data) {
    element('DataBox').value = String(data);
  },
  // The spiral arms' settings; the wave's numbers can be changed in the density wave (2). The
  // resonance diagram's switch, beside the v(r) diagram, comes as a number 0 or 1.
  showArms(arms, patternSpeed, forcePercent, pitchDegrees, readout, resonances) {
    element('Resonances').setAttribute('aria-pressed', String(Boolean(resonances)));
    element('ArmsBox').value = String(arms);
    const numbers = [['PatternSpeedBox', patternSpeed], ['ForceShareBox', forcePercent],
      ['PitchBox', pitchDegrees]];
    for (const [id, value] of numbers) {
      element(id).value = String(value);
      element(id).disabled = arms !== 2;
    }
    element('ArmsReadout').textContent = readout;
  },
  setText(id, text) {
    if (id === 'LessonCodeExample') lessonCodeBox.placeholder = text;
    else if (id === 'ResonancesHint') element('Resonances').title = text;
    else if (id === 'DopplerLegendText') element('DopplerLegend').setAttribute('aria-label', text);
    else element(id).textContent = text;
    if (id === 'Probe') curveNode.setAttribute('aria-valuetext', text);
    if (id === 'Clock') refreshQueuedAt = null;
  },
  putDiagram(id, heap, address, width, height) {
    const bytes = new Uint8ClampedArray(heap.buffer, address, width * height * 4);
    canvases.get(id).putImageData(new ImageData(new Uint8ClampedArray(bytes), width, height), 0, 0);
  },
  // "Bild speichern": the drawing area exactly as shown, as a download under the name the
  // program offers.
  savePicture(fileName) {
    element('PaintBox1').toBlob((blob) => {
      const link = document.createElement('a');
      link.href = URL.createObjectURL(blob);
      link.download = fileName;
      link.click();
      setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    }, 'image/png');
  },
  // The link that opens this page with the lesson's parameters.
  copyLink(query) {
    const link = lessonLink(query);
    status.copiedLink = link;
    copyText(link);
  },
  typedLessonCode() {
    return lessonCodeBox.value;
  },
  // The lesson's link large: a QR code of it where the page has a web address; from the file
  // system a QR code would lead nowhere, so the note says why and the code and link stand alone.
  showQrCode(query, code) {
    const link = lessonLink(query);
    const web = location.protocol === 'http:' || location.protocol === 'https:';
    const picture = element('QrPicture');
    if (web) drawQrCode(picture, link);
    picture.classList.toggle('hidden', !web);
    picture.setAttribute('aria-label', link);
    element('QrNote').classList.toggle('hidden', web);
    element('QrCodeShown').classList.toggle('hidden', code === '');
    element('QrCodeText').textContent = code;
    element('QrLink').textContent = link;
    status.qrLink = web ? link : null;
    if (!qrBox.open) qrBox.showModal();
  },
};
