// Placeholder until the real implementation lands.
#include <stdexcept>
#include "display/Machine.h"
namespace ds {
void Machine::beep() { throw std::logic_error("beep"); }
void Machine::tone(int, int) { throw std::logic_error("tone"); }
void Machine::delayMs(double) { throw std::logic_error("delayMs"); }
}
