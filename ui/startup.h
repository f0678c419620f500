#pragma once

class QApplication;

// Everything set on the application before the main window is made: name, version, icon,
// fonts and the visual style (an error box when the style is missing; start-up goes on).
void PrepareApplication(QApplication& application);
