/*
 * Hands run the arguments after the program name and returns its result.
 */
#include <iostream>
#include <string>
#include <vector>

#include "qzview/program.h"

int main(int argc, char** argv)
{
    return qzview::run(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc), std::cout, std::cerr);
}
