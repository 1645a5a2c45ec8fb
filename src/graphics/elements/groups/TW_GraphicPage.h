#pragma once

#include "automation/links/TPageInformation.h"
#include "foundation/graphics/world/TWL_ValueTypes.h"
#include "foundation/model/TW_Borlex.h"

#include <QString>

class TWClass_PageParams;
class TWClass_PageViews;
class TWClass_ProjectionParams;
class TWClass_ProjectionUnits;

// The page of a graphic document: the paper, the mapping of page to world coordinates, the units
// coordinates are shown in and the editor's zoom history. Page units are tenths of a millimetre,
// origin at the top left, y downward.
class TWClass_GraphicPage : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GraphicPage)

    enum : uint8_t
    {
        PropPageParams = 1,
        PropProjectionParams = 2,
        PropPositionUnits = 3,
        PropSizeUnits = 4,
        PropDefaultUnitFactor = 5,
        PropDefaultUnitName = 6,
        PropPageViews = 7,
        PropActivePageView = 8,
    };

    void InitProperties() override;
    void AssignRuntime(const TW_Borlex* source) override;
    // An active view beyond the history is lowered to its last one.
    void CheckPropertyValues() override;

    TWClass_PageParams* GetPageParams() const;
    TWClass_ProjectionParams* GetProjectionParams() const;
    TWClass_ProjectionUnits* GetPositionUnits() const;
    TWClass_ProjectionUnits* GetSizeUnits() const;
    TWClass_PageViews* PageViews() const;
    // Page units per shown unit, and the unit's name, when no projection is used.
    double DefaultUnitFactor() const { return GetPVReal(PropDefaultUnitFactor); }
    QString DefaultUnitName() const { return GetPVString(PropDefaultUnitName); }
    uint8_t ActivePageView() const { return GetPVByte(PropActivePageView); }

    // Page and world coordinates. A projection whose scale is 0 cannot turn world coordinates
    // back: GetPX and GetPY then answer the reference point.
    double GetWX(int32_t px) const;
    double GetWY(int32_t py) const;
    int32_t GetPX(double wx) const;
    int32_t GetPY(double wy) const;
    bool ProjectionValid() const;

    // ": value unit" with two decimals: the page value in the default unit without projection;
    // with it the world value in the first of the units (largest first) that is smaller than it,
    // else the smallest unit.
    QString GetKoordTxt(int32_t pCoord, const TWClass_ProjectionUnits* unitDefs, double wCoord) const;
    // Status texts of the position point and of page positions and sizes; each starts with " ".
    QString GetPosXTxt() const;
    QString GetPosYTxt() const;
    QString GetWideXTxt() const;
    QString GetWideYTxt() const;
    QString GetPagePosXTxt(int32_t posX) const;
    QString GetPagePosYTxt(int32_t posY) const;
    QString GetPageSizeXTxt(int32_t sizeX) const;
    QString GetPageSizeYTxt(int32_t sizeY) const;

    // Zoom history: a new view drops the views after the active one and becomes the active one.
    void AddView(int32_t centerX, int32_t centerY, double zoom);
    bool GetViewPrev(int32_t& centerX, int32_t& centerY, double& zoom);
    bool GetViewNext(int32_t& centerX, int32_t& centerY, double& zoom);

    TPageInformation PageInformation;
    // The position point of the element being edited.
    TWL_ObjPKoord ObjPosPoint;

private:
    bool ViewAt(qsizetype index, int32_t& centerX, int32_t& centerY, double& zoom) const;
};
