#pragma once

#include "foundation/model/TW_Borlex.h"
#include "sections/siteplan/TSitePlanGeometry.h"

#include <memory>

class TWClass_SiteplanCalculationOptions;

// The parameters of a site plan: its scale, map limits, position on the page, coordinate
// handling and label placement, and the final limits worked out from them.
class TWClass_SitePlanParams : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SitePlanParams)

    enum : uint8_t
    {
        PropMapScale = 1,
        PropMeridian = 2,
        PropRoundMapLimits = 3,
        PropRoundStep = 4,
        PropSouthernHemisphere = 5,
        PropCTPIgnoreLimits = 6,
        PropCTPIgnoreOverlapping = 7,
        PropCTPMaxTickLen = 8,
        PropCTPTickToSymbolCenter = 9,
        PropXPosition = 10,
        PropYPosition = 11,
        PropKonfigurePage = 12,
        PropKonfigureProjection = 13,
        PropCTPTextAlignToTick = 14,
        PropMinRP = 15,
        PropMaxRP = 16,
        PropMinHP = 17,
        PropMaxHP = 18,
        PropCoordFactor = 19,
        PropDefineMapSize = 20,
        PropMapSizeX = 21,
        PropMapSizeY = 22,
        PropAutoFrame = 23,
        PropMapScaleConstrains = 24,
        PropXCoordFieldName = 25,
        PropYCoordFieldName = 26,
    };

    TWClass_SitePlanParams();
    ~TWClass_SitePlanParams() override;

    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    // "Scale / Position".
    QString GetUserClassName() const override;
    void AfterComplete() override;
    int32_t ClassImageIndex() const override { return 185; }

    double MapScale() const { return GetPVReal(PropMapScale); }
    void SetMapScale(double value) { SetPVReal(PropMapScale, value); }
    double Meridian() const { return GetPVReal(PropMeridian); }
    void SetMeridian(double value) { SetPVReal(PropMeridian, value); }
    bool RoundMapLimits() const { return GetPVBoolean(PropRoundMapLimits); }
    void SetRoundMapLimits(bool value) { SetPVBoolean(PropRoundMapLimits, value); }
    double RoundStep() const { return GetPVReal(PropRoundStep); }
    void SetRoundStep(double value) { SetPVReal(PropRoundStep, value); }
    bool SouthernHemisphere() const { return GetPVBoolean(PropSouthernHemisphere); }
    void SetSouthernHemisphere(bool value) { SetPVBoolean(PropSouthernHemisphere, value); }
    bool CTPIgnoreLimits() const { return GetPVBoolean(PropCTPIgnoreLimits); }
    void SetCTPIgnoreLimits(bool value) { SetPVBoolean(PropCTPIgnoreLimits, value); }
    bool CTPIgnoreOverlapping() const { return GetPVBoolean(PropCTPIgnoreOverlapping); }
    void SetCTPIgnoreOverlapping(bool value) { SetPVBoolean(PropCTPIgnoreOverlapping, value); }
    uint16_t CTPMaxTickLen() const { return GetPVWord16(PropCTPMaxTickLen); }
    void SetCTPMaxTickLen(uint16_t value) { SetPVWord16(PropCTPMaxTickLen, value); }
    bool CTPTickToSymbolCenter() const { return GetPVBoolean(PropCTPTickToSymbolCenter); }
    void SetCTPTickToSymbolCenter(bool value) { SetPVBoolean(PropCTPTickToSymbolCenter, value); }
    int32_t XPosition() const { return GetPVInt32(PropXPosition); }
    void SetXPosition(int32_t value) { SetPVInt32(PropXPosition, value); }
    int32_t YPosition() const { return GetPVInt32(PropYPosition); }
    void SetYPosition(int32_t value) { SetPVInt32(PropYPosition, value); }
    bool KonfigurePage() const { return GetPVBoolean(PropKonfigurePage); }
    void SetKonfigurePage(bool value) { SetPVBoolean(PropKonfigurePage, value); }
    bool KonfigureProjection() const { return GetPVBoolean(PropKonfigureProjection); }
    void SetKonfigureProjection(bool value) { SetPVBoolean(PropKonfigureProjection, value); }
    bool CTPTextAlignToTick() const { return GetPVBoolean(PropCTPTextAlignToTick); }
    void SetCTPTextAlignToTick(bool value) { SetPVBoolean(PropCTPTextAlignToTick, value); }
    double MinRP() const { return GetPVReal(PropMinRP); }
    void SetMinRP(double value) { SetPVReal(PropMinRP, value); }
    double MaxRP() const { return GetPVReal(PropMaxRP); }
    void SetMaxRP(double value) { SetPVReal(PropMaxRP, value); }
    double MinHP() const { return GetPVReal(PropMinHP); }
    void SetMinHP(double value) { SetPVReal(PropMinHP, value); }
    double MaxHP() const { return GetPVReal(PropMaxHP); }
    void SetMaxHP(double value) { SetPVReal(PropMaxHP, value); }
    double CoordFactor() const { return GetPVReal(PropCoordFactor); }
    void SetCoordFactor(double value) { SetPVReal(PropCoordFactor, value); }
    bool DefineMapSize() const { return GetPVBoolean(PropDefineMapSize); }
    void SetDefineMapSize(bool value) { SetPVBoolean(PropDefineMapSize, value); }
    int32_t MapSizeX() const { return GetPVInt32(PropMapSizeX); }
    void SetMapSizeX(int32_t value) { SetPVInt32(PropMapSizeX, value); }
    int32_t MapSizeY() const { return GetPVInt32(PropMapSizeY); }
    void SetMapSizeY(int32_t value) { SetPVInt32(PropMapSizeY, value); }
    bool AutoFrame() const { return GetPVBoolean(PropAutoFrame); }
    void SetAutoFrame(bool value) { SetPVBoolean(PropAutoFrame, value); }
    QString MapScaleConstrains() const { return GetPVString(PropMapScaleConstrains); }
    void SetMapScaleConstrains(const QString& value) { SetPVString(PropMapScaleConstrains, value); }
    QString XCoordFieldName() const { return GetPVString(PropXCoordFieldName); }
    void SetXCoordFieldName(const QString& value) { SetPVString(PropXCoordFieldName, value); }
    QString YCoordFieldName() const { return GetPVString(PropYCoordFieldName); }
    void SetYCoordFieldName(const QString& value) { SetPVString(PropYCoordFieldName, value); }

    // The user's map limits.
    TSitePlanLimits UserLimits() const { return {MinRP(), MaxRP(), MinHP(), MaxHP()}; }
    void SetUserLimits(const TSitePlanLimits& limits);
    // The automatic scale of the rectangle.
    double CalculateMinScale(const TSitePlanLimits& limits) const;
    // Works out the final limits: fitted to whole grid cells (minGridStepCount cells across the
    // shorter side of a fixed map) with AutoFrame, else the user limits rounded outwards to
    // RoundStep. hasObjects centres the data in the fitted frame. True when the fit changed
    // the limits the quick view shows.
    bool CalcFinalLimits(int32_t minGridStepCount, bool hasObjects);
    // The final limits, widened to the aspect of a fixed map size.
    void CalcFinalFrame(int32_t minGridStepCount, bool hasObjects);
    // A scale chosen in the quick view: refused (false) for 0 or less; with a fixed map size
    // the limits are centred on the fitted ones.
    bool SetQVCMapScale(double value);
    // A start chosen in the quick view: the final rectangle keeps its size and moves there.
    void SetQVCMapStart(double minX, double minY);
    // The limits are fitted to grid cells.
    bool FitsToGridCells(int32_t minGridStepCount) const;
    TWClass_SiteplanCalculationOptions* CalculationOptions() const { return FCalculationOptions.get(); }
    void TreeViewUI_CreateChildNodes() override;

    TSitePlanLimits Final;
    TSitePlanLimits FitFinal;
    double FitStepWide = 0;
    bool FinalValuesFited = false;
    bool QVScaleSetting = false;
    bool QVStartSetting = false;

private:
    std::unique_ptr<TWClass_SiteplanCalculationOptions> FCalculationOptions;
};
