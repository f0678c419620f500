// Loads the program: sternwirbel-simd.js where the engine has WebAssembly's 128-bit vectors,
// sternwirbel.js where it has none. Where the browser has no WebAssembly, or the program does
// not load or start (its script missing or broken, its module refused, an abort before the
// info page), the window gives way to a notice of the page's, so nobody faces a blank page.
import { programModule } from './module.js';
import { status } from './status.js';

// The smallest module that uses a 128-bit vector: one function returning i32x4.splat(0).
// An engine without the vectors refuses it, as it would refuse the vector build.
const kVectorProbe = new Uint8Array([
  0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00, // header
  0x01, 0x05, 0x01, 0x60, 0x00, 0x01, 0x7b, // type: () -> v128
  0x03, 0x02, 0x01, 0x00, // one function of that type
  0x0a, 0x08, 0x01, 0x06, 0x00, 0x41, 0x00, 0xfd, 0x11, 0x0b, // i32.const 0, i32x4.splat, end
]);

function showNotice(id) {
  const form = document.getElementById('Form1');
  if (form) form.classList.add('hidden');
  document.getElementById(id).classList.remove('hidden');
}
function failedToLoad() {
  if (!status.ready) showNotice('loadFailed');
}

// The program, or where the browser has no WebAssembly, the notice that says so. Called once
// the page's side of the program's calls is in place (program.js).
export function loadProgram() {
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.validate !== 'function') {
    showNotice('noWebAssembly');
    return;
  }

  let vectors = false;
  try {
    vectors = WebAssembly.validate(kVectorProbe);
  } catch (error) {
    vectors = false;
  }
  const program = vectors ? 'sternwirbel-simd.js' : 'sternwirbel.js';
  status.program = program;

  // An abort before the info page: a module the engine refused, or a fault at start.
  programModule.onAbort = failedToLoad;

  // A script that does not parse or throws as it runs reports to the window, not to its
  // element, and before the element's load event (from the file system the report may come
  // without the script's name); a script that ran to its end has given the module its run().
  // A page that carries its files inside itself (the single file) gives the address to load a
  // carried script from; the site loads it by its name.
  const script = document.createElement('script');
  const carried = globalThis.sternwirbelCarriedFile;
  script.src = typeof carried === 'function' ? carried(program) : program;
  let broken = false;
  const noteError = (event) => {
    if (event.filename === script.src) broken = true;
  };
  window.addEventListener('error', noteError);
  script.addEventListener('load', () => {
    window.removeEventListener('error', noteError);
    if (broken || typeof programModule.run !== 'function') failedToLoad();
  });
  script.addEventListener('error', () => {
    window.removeEventListener('error', noteError);
    failedToLoad();
  });
  document.body.appendChild(script);
}
