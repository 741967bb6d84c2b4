// The heroine's model for the big pictures of the menus.
#pragma once
#include "humanoid.h"

// Costume of the big menu pictures (tank top and cargo trousers).
constexpr int kPortraitCostume = 8;

// Draws costume `index` (0 = the dark-shades outfit) in a pose, as
// one whole figure. With `white` every part is flat white (the title flash).
void draw_heroine_picture(cairo_t* cr, int index, const Pose& pose, double facing, double scale, double ox,
                          double oy, bool white, double outline_w = 0.008);
