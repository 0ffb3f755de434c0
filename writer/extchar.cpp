// Extended PC characters: a character of the PC set written as a character
// of the font slot that the table gives, with the slot on for that character.

#include "writer/writer.h"

namespace qz {

void Writer::placeInFont(const extendedPCcharacter& e)
{
    pushFont(e.font);
    placeChar(e.ch);
    popFont();
}

}  // namespace qz
