// The fullscreen button beside the language switch: the whole page in fullscreen and back,
// through the Fullscreen API, or WebKit's prefixed form of it where the standard one is missing
// (Safari on an iPad). Where the browser has neither, the button stays hidden. The browser's own
// way out (Esc) works as ever; the button's pressed state follows the browser's change events,
// whoever makes the change. The window's fit follows the new viewport by its resize (fit.js).
import { language } from './language.js';

const button = document.getElementById('FullScreen');
const root = document.documentElement;
const standard = typeof root.requestFullscreen === 'function';
const prefixed = !standard && typeof root.webkitRequestFullscreen === 'function';

const fullscreenElement = () => (standard ? document.fullscreenElement : document.webkitFullscreenElement);
function toggle() {
  if (fullscreenElement()) {
    if (standard) document.exitFullscreen().catch(() => {});
    else document.webkitExitFullscreen();
  } else if (standard) {
    // Refused (no user gesture, a frame without permission): the page stays as it is.
    root.requestFullscreen().catch(() => {});
  } else {
    root.webkitRequestFullscreen();
  }
}
function showState() {
  button.setAttribute('aria-pressed', String(Boolean(fullscreenElement())));
}

if (standard || prefixed) {
  // Its caption comes with the page's texts (data-text); the tooltip from the same table.
  if (language.text) button.title = language.text('FullScreenHint');
  button.addEventListener('click', toggle);
  document.addEventListener(standard ? 'fullscreenchange' : 'webkitfullscreenchange', showState);
  showState();
  button.classList.remove('hidden');
}
