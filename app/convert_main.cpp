/*
 * Hands the arguments after the program name to the converter and returns its status.
 */
#include <iostream>
#include <string>
#include <vector>

#include "convert/ConvertCommand.h"

int main(int argc, char** argv) {
    return ds::convertCommand(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
