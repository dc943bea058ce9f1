// A contact sheet: frames of one size shrunk into a grid of cells on one picture, saved as
// PNG. Shrinking averages the pixels a cell pixel covers, so thin lines stay visible.
#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"

namespace engine {

class ContactSheet {
  public:
    // Frames of frameWidth x frameHeight, each shrunk by `scale` (0 < scale <= 1), laid out
    // `columns` to a row with a gap between cells.
    ContactSheet(int frameWidth, int frameHeight, float scale, int columns, int gap = 8);

    // Adds a frame (RGBA rows from the top, frameWidth * frameHeight entries); a frame of
    // another size is skipped and returns false.
    bool Add(const std::vector<Color>& pixels);
    int count() const { return int(cells_.size()); }
    int width() const;
    int height() const;
    // The whole sheet as RGBA rows from the top, on a dark background.
    std::vector<Color> Pixels() const;
    bool SavePng(const std::string& path) const;

  private:
    int frameW_, frameH_, cellW_, cellH_, columns_, gap_;
    std::vector<std::vector<Color>> cells_;
};

}  // namespace engine
