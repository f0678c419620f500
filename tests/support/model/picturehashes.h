#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/base/raster.h"

// Fingerprints of the program's pictures, made the way the window makes them, so that two
// builds of the model (the desktop's and the browser's) can be compared pixel for pixel
// without moving pictures between them.

// FNV-1a, 64 bits, over the pixels row by row, each as the bytes R, G, B, A (A = 255): the
// order of a canvas's ImageData, so a page computes the same value from what it shows.
std::uint64_t PictureHash(const sternwirbel::Raster& picture);

struct PictureRequest {
  std::uint64_t seed = 1;
  int densityPosition = 4;           // TrackBar2, 1..8
  int sharpnessPosition = 26;        // TrackBar1, 20..30
  int speed = 40;                    // ScrollBar1, 0..200
  int inclinationDegrees = 80;       // ScrollBar2 after generation, 0..80, for the still view
  std::vector<std::int64_t> frames;  // frame numbers, 1-based, ascending
  bool vectorUnit = true;            // frame path's and wave's UseVectorUnit: four at a time
};

struct NamedHash {
  // "generated", "inclined <degrees>", "dark <n>", "nodark <n>", "rigid <n>", "wave <n>",
  // "halves differential", "halves rigid"
  std::string name;
  std::uint64_t hash;
};

// Seeds the random source, generates a galaxy as "Galaxie erzeugen" does (the area repainted
// black, the axes, every star), redraws the still galaxy at the inclination and back at 0,
// then runs each animation from its start, as its button does, up to the last requested
// frame, and "mit Dunkler Materie" once more with the aids shown and the density wave chosen
// (its step, too, four stars at a time if vectorUnit allows). Each picture is the drawing area
// as shown at that moment. Last, two pictures of stars at exact half-pixel offsets, drawn by
// the frame path (how it rounds halves).
// REQUIRES: 1 <= densityPosition <= 8.
std::vector<NamedHash> PictureHashes(const PictureRequest& request);
