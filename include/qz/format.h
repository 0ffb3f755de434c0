#pragma once
// The document formats the converters read, one list for the library, the
// programs and the archive converter.

namespace qz {

enum class Format { wp42, wp50, wp6, ws };

}  // namespace qz
