// Placeholder until the real implementation lands.
#include <stdexcept>
#include "display/NumberText.h"
namespace ds {
// These four throw std::logic_error with the function's name and never look at their arguments, so
// no value comes back.
std::string numberToText(double) { throw std::logic_error("numberToText"); }
double textToNumber(const std::string&) { throw std::logic_error("textToNumber"); }
int nearestInteger(double) { throw std::logic_error("nearestInteger"); }
std::string formatField(const std::string&, int) { throw std::logic_error("formatField"); }
}
