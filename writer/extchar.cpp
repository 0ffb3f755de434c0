// Extended PC characters: a character of the PC set written as a character
// of the font slot that the table gives, with the slot on for that character.

#include "writer/writer.h"

namespace qz {

namespace {
constexpr uint8_t extendedCharCode = 0xE1;
}

void Writer::placeInFont(const extendedPCcharacter& e)
{
    pushFont(e.font);
    placeChar(e.ch);
    popFont();
}

void Writer::doExtendedChar()
{
    uint8_t code = static_cast<uint8_t>(host.nextchar());
    setPosition();
    placeInFont(extendedPCchar(code));
    if (static_cast<uint8_t>(host.nextchar()) != extendedCharCode)
        host.errorMsg("bad extended-character specification", rowNum_, pageNum_);
}

// A character of a run is placed where the text stands, without padding;
// it starts the line all the same, so that it is written.
void Writer::ws_doExtendedChar(int ch)
{
    placeInFont(extendedPCchar(static_cast<uint8_t>(ch & 0xFF)));
    curGroup->NewLine = 0;
}

}  // namespace qz
