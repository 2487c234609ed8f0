// Placeholder until the real implementation lands.
#include <stdexcept>
#include "display/Machine.h"
namespace ds {
// Each of these four throws std::logic_error naming the call, so no key is read and no mode
// changes.
KeyString Machine::pollKey() { throw std::logic_error("pollKey"); }
KeyString Machine::waitForKey() { throw std::logic_error("waitForKey"); }
std::string Machine::readChar() { throw std::logic_error("readChar"); }
void Machine::setKeyboardModes() { throw std::logic_error("setKeyboardModes"); }
}
