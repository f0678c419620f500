// What tests wait for, since the page's look alone cannot tell them: the info page is shown
// (ready), frames put on the canvas (flushes), the program has ended (ended); idle while the
// program waits without limit for a message and none is queued, so that every message queued
// before has been handled and nothing more is drawn until the next one; heldWhileHidden while
// the program gets control back only once its hidden tab is shown again. The loader adds the
// build it chose (program), the aids the last link they copied (copiedLink).

export const status = { ready: false, flushes: 0, ended: false, idle: false, heldWhileHidden: false };
