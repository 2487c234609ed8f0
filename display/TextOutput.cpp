// Placeholder until the real implementation lands.
#include <stdexcept>
#include "display/Machine.h"
namespace ds {
// These four throw std::logic_error with their own name, whatever text, number or character is
// passed, and nothing reaches the display.
void Machine::printText(const std::string&) { throw std::logic_error("printText"); }
void Machine::printNumber(double) { throw std::logic_error("printNumber"); }
void Machine::printFormatted(const std::string&, int) { throw std::logic_error("printFormatted"); }
void Machine::writeChar(std::uint8_t) { throw std::logic_error("writeChar"); }
}
