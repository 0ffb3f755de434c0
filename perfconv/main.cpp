#include <iostream>

#include "perfconv.h"

int main(int argc, char** argv)
{
    return perfconv::run(std::vector<std::string>(argv, argv + argc), {std::cerr});
}
