// Placeholder until the real implementation lands.
#include <stdexcept>
#include "display/Machine.h"
namespace ds {
// Each member here throws std::logic_error carrying its own name, so a call ends before any
// display state changes. The parameters are unnamed because nothing reads them, but the signatures
// must still match display/Machine.h or the definitions will not compile.
void Machine::setScreenMode(int) { throw std::logic_error("setScreenMode"); }
void Machine::setTextWidth(int) { throw std::logic_error("setTextWidth"); }
void Machine::setTextColours(std::optional<int>, std::optional<int>, std::optional<int>) { throw std::logic_error("setTextColours"); }
void Machine::clearScreen() { throw std::logic_error("clearScreen"); }
void Machine::functionKeyLineOff() { throw std::logic_error("functionKeyLineOff"); }
void Machine::setFunctionKeyString(int, const std::string&) { throw std::logic_error("setFunctionKeyString"); }
void Machine::positionCursor(std::optional<int>, std::optional<int>, std::optional<int>) { throw std::logic_error("positionCursor"); }
void Machine::writeColourSelect(int) { throw std::logic_error("writeColourSelect"); }
}
