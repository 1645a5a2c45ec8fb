#pragma once

#include "foundation/model/TW_Borlex.h"
#include "queries/layerqueries/SV_QTC.h"

// The depth interval a layer packet sequence has to start in, lie in or end in.
class TWClass_SVQ_FolgeDepth : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SVQ_FolgeDepth)

    enum : uint8_t
    {
        PropTiefenCheck = 1,
        PropTiefeMin = 2,
        PropTiefeMax = 3,
        PropTiefenBereich = 4,
    };

    void InitProperties() override;
    // A stored choice outside its range becomes the default.
    void CheckPropertyValues() override;
    // "Depth interval".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 251; }
    // With the interval set, its lower end may not lie above its upper end.
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;

    bool TiefenCheck() const { return GetPVBoolean(PropTiefenCheck); }
    void SetTiefenCheck(bool value) { SetPVBoolean(PropTiefenCheck, value); }
    double TiefeMin() const { return GetPVReal(PropTiefeMin); }
    void SetTiefeMin(double value) { SetPVReal(PropTiefeMin, value); }
    double TiefeMax() const { return GetPVReal(PropTiefeMax); }
    void SetTiefeMax(double value) { SetPVReal(PropTiefeMax, value); }
    TSVQ_FolgenTiefe TiefenBereich() const;
    void SetTiefenBereich(TSVQ_FolgenTiefe value) { SetPVByte(PropTiefenBereich, static_cast<uint8_t>(value)); }
};
