// Placeholder until the real implementation lands.
#include <stdexcept>
#include "display/Raster.h"
namespace ds {
void drawCircle(DisplayState&, int, int, int, int, std::optional<double>, std::optional<double>, std::optional<double>) { throw std::logic_error("drawCircle"); }
}
