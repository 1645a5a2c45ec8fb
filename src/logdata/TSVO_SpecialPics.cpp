/*
 * Gives a special sign its range and sets up its consistency references.
 */
#include "logdata/TSVO_SpecialPics.h"

TSVO_SpecialPic::TSVO_SpecialPic(double hg, double lg) : HG(hg), LG(lg)
{
    InitConsistencyRefs(Konsistenz);
}
