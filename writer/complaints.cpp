/*
 * Ends the tally of omitted complaints; written_ is kept, so a used-up limit stays used up.
 */
#include "writer/complaints.h"

namespace qz {

void ComplaintLimit::close(std::ostream& err)
{
    if (omitted_ > 0)
        err << '\n' << omitted_ << " more complaints not shown";
    omitted_ = 0;
}

}  // namespace qz
