#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// The counters of a conversion run over the layers of one or many objects, and the lists the
// passes of one layer share. A layer counts once in LayerCnt and then in succLayerCnt or
// ErrLayerCnt; a sub-layer likewise in SubLayerCnt and succSubLayerCnt or ErrSubLayerCnt.
class TLayerStatistic
{
public:
    int32_t LayerCnt = 0;
    int32_t SubLayerCnt = 0;
    int32_t succLayerCnt = 0;
    int32_t succSubLayerCnt = 0;
    int32_t ErrLayerCnt = 0;
    int32_t ErrSubLayerCnt = 0;
    // The error number of the main layer being converted; 0 for none.
    int32_t HSErrCode = 0;
    QStringList SubSchichtError;
    QStringList PetCodes;
    QString MainRock;
    int32_t PethHCount = 0;
    int32_t ObjectCount = 0;
    double PrjStart = 0;

    // The counters of a run to 0; the lists of the current layer and MainRock stay.
    void Reset();
    bool HasHauptError() const { return HSErrCode != 0; }
};
