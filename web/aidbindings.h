#pragma once

#include "handlers/aidhandlers.h"
#include "handlers/formhandlers.h"

class BrowserHost;

// Binds the page's teaching-aid events to AidHandlers beside the window's own events
// (BindPageEvents): the switch and the panel's buttons, the spoke's direction box, a click on
// the drawing area, the panel's refresh and the start of a lesson given in the link. Replaces
// the host's dispatcher with one that runs both. Everything outlives the host's use of it.
void BindAidEvents(BrowserHost& host, sternwirbel::FormHandlers& handlers,
                   sternwirbel::AidHandlers& aids);

// Reads the lesson in the page's link (its query) and puts it on the controls; when it has a
// start, queues the start so that the message loop runs it.
void OpenPageLesson(sternwirbel::AidHandlers& aids);
