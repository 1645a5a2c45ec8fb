#include "logdata/TSVO_GWaterPics.h"

TSVO_GWaterPic::TSVO_GWaterPic(double lg, uint8_t gwType, const QString& gwTypeText, const QString& txt,
                               const QString& txt2, int32_t sNumb, int32_t gwColor)
    : LG(lg), GWType(gwType), GWTypeText(gwTypeText), Txt(txt), Txt2(txt2), SNumb(sNumb), GWColor(gwColor)
{
}
