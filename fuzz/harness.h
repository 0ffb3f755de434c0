#pragma once
// What every fuzz target shares: a private directory for the documents it
// converts, whole-file helpers, and the checks that a finished conversion
// left a whole document behind.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace qzfuzz {

// A directory of this process's own, made on first use (in /dev/shm where
// there is one) and removed when the process ends.
const std::string& scratchDir();

void writeFile(const std::string& path, std::string_view bytes);
std::string readFile(const std::string& path);

// The input as text.
std::string_view asText(const uint8_t* data, size_t size);

// What a program's run may end with.
struct Program {
    std::string_view firstLine;  // the output document's first line, with its CR LF
    // The fatal errors a document can cause (the texts after " error: ").
    std::initializer_list<std::string_view> fatalErrors;
};

const Program& perfconv();
const Program& starconv();

struct Outcome {
    int status;
    std::string_view output;
    std::string_view err;
};

// Stops the process (so the fuzzer records the input) when a conversion
// ended with a status it may not have (1 only when usageAllowed), with a
// fatal error that no document may cause, with a fatal error that left
// output behind, or when a finished conversion's output lacks its first line
// or its closing "\=" line, or holds a line end that is not CR LF or a 0x00
// byte.
void expectSane(const Program& program, const Outcome& o, bool usageAllowed);

}  // namespace qzfuzz
