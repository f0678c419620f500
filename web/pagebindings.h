#pragma once

#include <string>

#include "handlers/formhandlers.h"

class BrowserHost;

// Binds the page's events to the handlers of the same names: a click on a button, a change of
// a bar's position made by the user; and gives the page the keys a focused bar answers and the
// bars' value texts for assistive technology. The host
// then runs them as it takes the events from the page's queue. The handlers outlive the host's use
// of them.
void BindPageEvents(BrowserHost& host, sternwirbel::FormHandlers& handlers);
// Runs the handler bound to a code BindPageEvents gave the page; nothing for any other code.
void RunPageEvent(sternwirbel::FormHandlers& handlers, int eventCode);

// The browser's names of the bar keys set in barKeys (a bit per BarKey, see BarKeyBit),
// parted by spaces, as the page's bars take them.
std::string PageBarKeyNames(unsigned barKeys);
