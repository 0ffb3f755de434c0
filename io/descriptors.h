#pragma once
// The standard descriptors at start-up. A program started with standard
// input, output or error closed would give that number to the first file it
// opens, and its messages would be written into a document.

namespace qz {

// Opens each of descriptors 0, 1 and 2 that is closed on /dev/null; false
// when one of them cannot be opened so.
bool openClosedStandardDescriptors();

}  // namespace qz
