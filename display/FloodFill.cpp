// Placeholder until the real implementation lands.
#include <stdexcept>
#include "display/Raster.h"
namespace ds {
void floodFill(DisplayState&, int, int, int, int) { throw std::logic_error("floodFill"); }
}
