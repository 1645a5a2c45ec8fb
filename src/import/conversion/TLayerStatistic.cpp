#include "import/conversion/TLayerStatistic.h"

void TLayerStatistic::Reset()
{
    LayerCnt = 0;
    SubLayerCnt = 0;
    succLayerCnt = 0;
    succSubLayerCnt = 0;
    ErrLayerCnt = 0;
    ErrSubLayerCnt = 0;
    HSErrCode = 0;
    ObjectCount = 0;
    PrjStart = 0;
}
