#pragma once

// Accessible interfaces that a screen reader cannot take out of bounds. Qt 6.4's interface of a
// scroll area lists its viewport and each scroll bar only while that bar is visible, and its
// child(index) does not check the index; AT-SPI passes on any index that is not negative. A
// reader that counted the children just before the area or a bar hid then reads past the list,
// and the program dies. Scroll areas get the plain widget interface instead: its children are
// the area's child widgets (the viewport and the two bars' containers), whose number never
// changes, and its child(index) gives nothing for an index out of range.
//
// Installs the factory once; later calls do nothing. REQUIRES: the application object exists,
// and no scroll area has been asked for its interface yet (an interface once made is kept for
// its widget's life). Called at start-up, before the window is made.
void InstallAccessibleFactory();
