// The program's Emscripten module, which sternwirbel.js completes with the program's exports
// (Module._PagePositionAfterKey, ...) once it loads: no console output of its own; an abort
// shows as a run-time error.

export const programModule = {
  print() {},
  printErr(text) { console.error(text); },
};
