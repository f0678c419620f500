// The page's script, bundled from this module into one classic script (tools/web.sh). Each
// module sets up its part of the page as it is imported, in this order: the texts first, so
// that everything shown afterwards is in the chosen language; the window's fit before anything
// that measures it; the window's controls before the panels that share their keys; then the
// program's side of the calls, and last the program itself.
import './language.js';
import './fit.js';
import './controls.js';
import './taborder.js';
import './canvas.js';
import './clock.js';
import './ended.js';
import './aids.js';
import './keyguide.js';
import './fullscreen.js';
import './program.js';
import { loadProgram } from './loader.js';

loadProgram();
