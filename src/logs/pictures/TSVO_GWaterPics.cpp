/*
 * Stores the values of one groundwater picture and supplies the key and comparison that order a
 * collection of them by LG.
 */
#include "logs/pictures/TSVO_GWaterPics.h"

TSVO_GWaterPic::TSVO_GWaterPic(double lg, uint8_t gwType, const QString& gwTypeText, const QString& txt,
                               const QString& txt2, int32_t sNumb, int32_t gwColor)
    : LG(lg), GWType(gwType), GWTypeText(gwTypeText), Txt(txt), Txt2(txt2), SNumb(sNumb), GWColor(gwColor)
{
}

TWVariant TSVO_GWaterPics::KeyOf(const TSVO_GWaterPic* item) const
{
    // A missing item gets the key 0.0, so asking for its key does not fail.
    return TWVariant(item ? item->LG : 0.0);
}

int TSVO_GWaterPics::Compare(const TWVariant& key1, const TWVariant& key2) const
{
    const double a = key1.ToDouble();
    const double b = key2.ToDouble();
    return a < b ? -1 : (a > b ? 1 : 0);
}

int TSVO_GWaterPics::KeyFamily(const TWVariant& /*key*/) const
{
    return 0;
}
