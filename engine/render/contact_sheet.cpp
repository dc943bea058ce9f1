/*
 * Shrinks equally sized frames into cells and arranges them in a grid on one picture. The
 * constructor fixes the frame size, the cell size and the grid, and Add reduces each accepted
 * frame at once, so only the small cells are kept. The sheet's size is worked out from the number
 * of cells held, so it can grow with each Add. Pixels composes the picture afresh on each call,
 * and SavePng copies that result into an SDL surface to write it.
 */
#include "engine/render/contact_sheet.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/log.h"

namespace engine {

// Out-of-range arguments are clamped, so sizes and columns are at least 1 and the gap is not
// negative. A 1280x720 frame at scale 0.25 gives 320x180 cells. The cell sizes read frameW_ and
// frameH_, so those two must stay declared before them in the class.
ContactSheet::ContactSheet(int frameWidth, int frameHeight, float scale, int columns, int gap)
    : frameW_(std::max(1, frameWidth)),
      frameH_(std::max(1, frameHeight)),
      cellW_(std::max(1, int(std::lround(frameW_ * std::clamp(scale, 0.01f, 1.0f))))),
      cellH_(std::max(1, int(std::lround(frameH_ * std::clamp(scale, 0.01f, 1.0f))))),
      columns_(std::max(1, columns)),
      gap_(std::max(0, gap)) {}

bool ContactSheet::Add(const std::vector<Color>& pixels) {
    if (pixels.size() != size_t(frameW_) * size_t(frameH_)) return false;
    std::vector<Color> cell(size_t(cellW_) * size_t(cellH_));
    for (int cy = 0; cy < cellH_; ++cy) {
        // Integer division splits the frame into adjoining bands: 10 rows into 3 cell rows gives
        // 0-3, 3-6 and 6-10, end exclusive. The max keeps at least one source row in a band, so n
        // below cannot be zero.
        const int y0 = cy * frameH_ / cellH_, y1 = std::max(y0 + 1, (cy + 1) * frameH_ / cellH_);
        for (int cx = 0; cx < cellW_; ++cx) {
            const int x0 = cx * frameW_ / cellW_,
                      x1 = std::max(x0 + 1, (cx + 1) * frameW_ / cellW_);
            uint32_t r = 0, g = 0, b = 0, n = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    const Color& p = pixels[size_t(y) * size_t(frameW_) + size_t(x)];
                    r += p.r;
                    g += p.g;
                    b += p.b;
                    ++n;
                }
            // The source alpha is ignored and the cell is stored opaque.
            cell[size_t(cy) * size_t(cellW_) + size_t(cx)] = {uint8_t(r / n), uint8_t(g / n),
                                                              uint8_t(b / n), 255};
        }
    }
    cells_.push_back(std::move(cell));
    return true;
}

int ContactSheet::width() const {
    // A sheet with fewer frames than columns is only as wide as its frames, and an empty one still
    // has room for one cell. Five 320-wide cells in 4 columns with gap 8 give 8 + 4 * 328 = 1320.
    const int cols = std::min(columns_, std::max(1, count()));
    return gap_ + cols * (cellW_ + gap_);
}

int ContactSheet::height() const {
    // Rounds up, so 5 frames in 4 columns take (5 + 3) / 4 = 2 rows.
    const int rows = std::max(1, (count() + columns_ - 1) / columns_);
    return gap_ + rows * (cellH_ + gap_);
}

std::vector<Color> ContactSheet::Pixels() const {
    const int w = width(), h = height();
    // This colour stays visible in the gaps and in the unfilled cells of the last row.
    std::vector<Color> sheet(size_t(w) * size_t(h), Color{24, 26, 32, 255});
    for (int i = 0; i < count(); ++i) {
        const int left = gap_ + (i % columns_) * (cellW_ + gap_);
        const int top = gap_ + (i / columns_) * (cellH_ + gap_);
        for (int y = 0; y < cellH_; ++y)
            std::copy_n(cells_[size_t(i)].begin() + ptrdiff_t(y) * cellW_, cellW_,
                        sheet.begin() + ptrdiff_t(top + y) * w + left);
    }
    return sheet;
}

bool ContactSheet::SavePng(const std::string& path) const {
    std::vector<Color> pixels = Pixels();
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width(), height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(std::string("cannot make the contact sheet: ") + SDL_GetError());
        return false;
    }
    // Copied row by row because the surface's pitch may be larger than width * 4.
    for (int y = 0; y < height(); ++y)
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + ptrdiff_t(y) * surface->pitch,
                    pixels.data() + ptrdiff_t(y) * width(), size_t(width()) * 4);
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Log::Error("cannot save the contact sheet " + path + ": " + SDL_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine
