#pragma once

#include <QString>

// The info page as HTML for the browser's page: the heading, the rule and the three columns
// as text, and the two sketches as inline SVG drawings with a title and a description, each
// placed where the window's picture has it (resources/infolayout.h), in pixels of a
// 1030 x 630 box that the page provides. Needs a QGuiApplication with the window's font
// substitutes (for the sketches' text metrics).
QString InfoPageHtml();

// The same parts as plain text in the same order, a paragraph a line (the sketches by their
// title and description), for a screen reader on the window's info picture.
QString InfoPageText();
