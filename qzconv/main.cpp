#include <unistd.h>

#include <iostream>
#include <thread>

#include "cli.h"
#include "run.h"

int main(int argc, char** argv)
{
    unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    qzconv::ParsedCommandLine parsed = qzconv::parseCommandLine(argc, argv, cores, std::cout, std::cerr);
    if (!parsed.config)
        return parsed.exitCode;
    const qzconv::Config& config = *parsed.config;
    if (config.fromStandardInput())
        return qzconv::runStandardStreams(config, STDIN_FILENO, STDOUT_FILENO, std::cerr);
    return qzconv::runArchive(config, std::cout, std::cerr);
}
