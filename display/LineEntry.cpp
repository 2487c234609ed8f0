// Placeholder until the real implementation lands.
#include <stdexcept>
#include "display/Machine.h"
namespace ds {
std::string Machine::enterLine(const std::string&) { throw std::logic_error("enterLine"); }
}
