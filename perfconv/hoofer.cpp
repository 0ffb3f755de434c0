// Header and footer section lines shared by both WordPerfect translators.

#include "perfconv/hoofer.h"

#include <string>

namespace perfconv {

char hooferLetter(bool footer) { return footer ? 'F' : 'H'; }

char pageDigit(int pageNum) { return static_cast<char>('0' + pageNum); }

void startHoofer(Perfconv& s, bool footer, char selector)
{
    s.w.startSection(qz::HEAD, std::string{'\\', hooferLetter(footer), selector});
}

void endHoofer(Perfconv& s)
{
    s.w.endGroup();
    s.w.markUsed(qz::HEAD);
}

}  // namespace perfconv
