#pragma once

// Gives the page the key guide (kKeyGuide) in the program's language, each row with the
// browser's names of the keys it stands for, and binds the guide's command keys (Alt+L, F1):
// each presses its button (the aids switch, the panel's button of the guide) wherever the
// focus is.
void BindKeyGuide();
