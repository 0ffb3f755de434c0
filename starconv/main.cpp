/*
 * Passes the arguments to run, whose status becomes the exit code.
 */
#include <iostream>

#include "starconv.h"

int main(int argc, char** argv)
{
    return starconv::run(std::vector<std::string>(argv, argv + argc), {std::cerr, std::cout});
}
