// Placeholder until the real implementation lands.
#include <stdexcept>
#include "display/ImageArray.h"
namespace ds {
// Throws std::logic_error with its own name whatever it is given, so the array is left unwritten.
void captureImage(const DisplayState&, int, int, int, int, std::span<std::uint16_t>) { throw std::logic_error("captureImage"); }
void stampImage(DisplayState&, int, int, std::span<const std::uint16_t>, StampAction) { throw std::logic_error("stampImage"); }
}
