#include <malloc.h>
#include <unistd.h>

#include <iostream>
#include <thread>

#include "qzconv/cli.h"
#include "qzconv/run.h"

int main(int argc, char** argv)
{
    // Each conversion takes and gives back buffers of some tens of KB; were
    // the threads' heaps trimmed after each, every trim would stop all the
    // run's threads to flush their address translations.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    qzconv::ParsedCommandLine parsed = qzconv::parseCommandLine(argc, argv, cores, std::cout, std::cerr);
    if (!parsed.config)
        return parsed.exitCode;
    const qzconv::Config& config = *parsed.config;
    if (config.fromStandardInput())
        return qzconv::runStandardStreams(config, STDIN_FILENO, STDOUT_FILENO, std::cerr);
    return qzconv::runArchive(config, std::cout, std::cerr);
}
