#pragma once
// The standard descriptors at start-up. A program started with standard
// input, output or error closed would give that number to the first file it
// opens, and its messages would be written into a document.

namespace qz {

// Opens each of descriptors 0, 1 and 2 that is closed on /dev/null; false
// when one of them cannot be opened so.
bool openClosedStandardDescriptors();

// The start of a converter program: the heap grown a megabyte at a time, so
// that the buffers of a run take one request to the system, not one each;
// the standard descriptors opened (openClosedStandardDescriptors, whose
// answer it gives); and messages gathered in a large buffer of standard
// error's own and written in blocks (and whatever is left when the program
// ends), as a damaged document can draw a complaint from every byte. A
// stream given its buffer asks the system nothing (a stat and a terminal
// query) before its first write.
bool startConverter();

}  // namespace qz
