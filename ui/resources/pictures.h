#pragma once

#include <QIcon>
#include <QImage>

// The pictures the program carries. Each is drawn by code when first asked for, so the info
// picture's diagram and sketch come from the model's own laws.

// 600 x 600, every pixel black: the background of every composed frame.
QImage BackgroundPicture();

// 1030 x 630 on a white ground: the info page's explanation, with a sketch of the nested
// ellipses and a diagram of the two rotation curves.
QImage InfoPicture();

// size x size: a white two-armed spiral on a black square, with transparency outside it.
QImage IconPicture(int size);
// The same icon as scalable vector graphics, for desktops that draw it at any size.
QString IconSvg();
// The application's icon, drawn at 256 x 256 and the smaller sizes a desktop asks for.
QIcon ApplicationIcon();
