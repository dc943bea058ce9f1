// matrix.png: the win-rate matrix as a labelled heat map, drawn by the engine's offscreen
// software renderer (the same pixels on every machine) and saved as PNG.
#pragma once

#include <filesystem>
#include <string>

#include "lab/lab_records.h"

namespace parabola {

// False (with why) when the picture cannot be drawn or saved.
bool SaveLabHeatMap(const LabMatrix& matrix, const LabNames& names, const LabSettings& settings,
                    const std::filesystem::path& file, std::string* why);

}  // namespace parabola
