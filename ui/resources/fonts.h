#pragma once

// Maps the window's typeface "MS Sans Serif", which Linux desktops lack, to an installed sans
// serif of similar proportions; pixel heights stay as the layout sets them.
void InstallFontSubstitutes();
