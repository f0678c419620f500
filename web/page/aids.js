// The teaching aids' panel on the page: what the program (AidHandlers through
// PageAidControls) calls, and the user's input on the panel turned into queued messages
// through the page's queue (queue.js). The rules stay in the program, the saved picture's name
// too; the picture itself is the browser's download.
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
const canvases = new Map(['Curve', 'SlitDiagram', 'DopplerLegend'].map(
  (id) => [id, element(id).getContext('2d')]));
let refresh = 0;
let refreshQueuedAt = null;

// The worksheets lie beside the site's page; a copy of the page as one file has none.
const worksheets = element('Worksheets');
if (globalThis.sternwirbelCarriedFile === undefined) worksheets.href = 'lessons/index.html';
else worksheets.style.display = 'none';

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
  showProjector(on) {
    element('Projector').setAttribute('aria-pressed', String(on));
  },
  // The program passes its switches as numbers 0 and 1.
  showObserving(dopplerOn, slitOn, slitWidth, deprojectedOn) {
    const [doppler, slit, deprojected] = [dopplerOn, slitOn, deprojectedOn].map(Boolean);
    element('Doppler').setAttribute('aria-pressed', String(doppler));
    element('DopplerLegend').classList.toggle('hidden', !doppler);
    element('Slit').setAttribute('aria-pressed', String(slit));
    element('SlitWidth').value = String(slitWidth);
    element('SlitWidth').disabled = !slit;
    element('Deproject').setAttribute('aria-pressed', String(deprojected));
    element('Deproject').disabled = !slit;
    element('SlitDiagram').classList.toggle('hidden', !slit);
    element('SlitTitle').classList.toggle('hidden', !slit);
  },
  showMystery(answering, text) {
    for (const id of ['AnswerDark', 'AnswerNoDark', 'AnswerRigid', 'Solve'])
      element(id).disabled = !answering;
    element('MysteryText').textContent = text;
  },
  showDataSet(data) {
    element('DataBox').value = String(data);
  },
  setText(id, text) {
    if (id === 'DopplerLegendText') element('DopplerLegend').setAttribute('aria-label', text);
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
    const link = location.href.replace(/[?#].*$/, '') + '?' + query;
    status.copiedLink = link;
    copyText(link);
  },
};
