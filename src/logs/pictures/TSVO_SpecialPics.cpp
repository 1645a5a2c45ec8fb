/*
 * Constructs special pictures and orders them by their bottom LG, with a missing item counting as
 * 0.0. Each key belongs to the one family 0.
 */
#include "logs/pictures/TSVO_SpecialPics.h"

TSVO_SpecialPic::TSVO_SpecialPic(double hg, double lg) : HG(hg), LG(lg)
{
    InitConsistencyRefs(Konsistenz);
}

TWVariant TSVO_SpecialPics::KeyOf(const TSVO_SpecialPic* item) const
{
    return TWVariant(item ? item->LG : 0.0);
}

int TSVO_SpecialPics::Compare(const TWVariant& key1, const TWVariant& key2) const
{
    const double a = key1.ToDouble();
    const double b = key2.ToDouble();
    return a < b ? -1 : (a > b ? 1 : 0);
}

int TSVO_SpecialPics::KeyFamily(const TWVariant& /*key*/) const
{
    return 0;
}
