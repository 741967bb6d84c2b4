// What the game reads from the resource tree, for the tests: every path of
// the three tables, and how each image sheet is laid out.
#pragma once
#include <string>
#include <vector>

extern const std::vector<std::string> kTexturePaths; // 73, in id order
extern const std::vector<std::string> kSoundPaths;   // 40, in id order
extern const std::vector<std::string> kSongPaths;    // 2

// A cell of a sheet in fractions of the image (u right, v down).
struct Cell {
    double u0, v0, u1, v1;
    bool filled; // the cell must hold some art (false: must stay empty)
};

enum class Blend { Normal, Additive, Opaque };

struct Sheet {
    std::string path;
    Blend blend;
    std::vector<Cell> cells;
};

std::vector<Sheet> sheet_layouts();
std::string tree_root();
