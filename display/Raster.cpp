// Placeholder until the real implementation lands.
#include <stdexcept>
#include "display/Raster.h"
namespace ds {
// Each function here throws std::logic_error with its own name. The parameters are unnamed, so no
// argument is looked at and the display state stays as it was.
void setPixel(DisplayState&, int, int, int) { throw std::logic_error("setPixel"); }
void resetPixel(DisplayState&, int, int, int) { throw std::logic_error("resetPixel"); }
// Throws as well, so a caller gets no colour back, not even a default.
int readPixel(const DisplayState&, int, int) { throw std::logic_error("readPixel"); }
void drawLine(DisplayState&, int, int, int, int, int) { throw std::logic_error("drawLine"); }
void drawBox(DisplayState&, int, int, int, int, int) { throw std::logic_error("drawBox"); }
void fillBox(DisplayState&, int, int, int, int, int) { throw std::logic_error("fillBox"); }
void drawCircle(DisplayState&, int, int, int, int, std::optional<double>, std::optional<double>, std::optional<double>) { throw std::logic_error("drawCircle"); }
void floodFill(DisplayState&, int, int, int, int) { throw std::logic_error("floodFill"); }
}
