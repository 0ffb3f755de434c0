#include "wp5fixture.h"

#include "wp50/trans5.h"

namespace wp5test {

void Wp5Rig::run()
{
    for (int16_t ch = s.nextchar(); ch != 0; ch = s.nextchar())
        perfconv::translate5(s, ch);
}

}  // namespace wp5test
