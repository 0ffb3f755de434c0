/*
 * Returns 2 if start-up fails, otherwise the status of perfconv::run.
 */
#include <iostream>

#include "io/descriptors.h"
#include "perfconv/perfconv.h"

int main(int argc, char** argv)
{
    if (!qz::startConverter())
        return 2;
    return perfconv::run(std::vector<std::string>(argv, argv + argc), {std::cerr});
}
