#pragma once

#include "convert/Images.h"

namespace ds {

// The rows above the status row.
inline constexpr int kDrawingRows = 192;

// Where an image goes on the page: its top-left corner and size in page pixels.
struct PagePlace {
    int x = 0, y = 0, width = 0, height = 0;
};

// Places an image of width x height pixels of the given shape on the first
// `rows` rows of the page: as large as fits with its shape kept, centred.
// A page picture (640 x 200, or 640 x 192 without the status row) goes on
// pixel for pixel, whatever `rows` says; with `stretch` any image fills the
// rows.
PagePlace fitOnPage(int width, int height, PixelShape shape, int rows, bool stretch);

}  // namespace ds
