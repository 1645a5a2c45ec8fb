#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/util/TW_Geometry.h"
#include "sections/siteplan/TSitePlanGeometry.h"

#include <QPoint>

#include <map>
#include <memory>
#include <vector>

class TWClass_BorlexObject;
class TWClass_GraphicElementar;

// One location object placed on a site plan: its project and location number, the names and
// coordinates copied from it, and while the plan works with it the loaded object, the elements
// made for it and its page rectangles.
class TWClass_SitePlanObject : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SitePlanObject)

    enum : uint8_t
    {
        PropProjectID = 1,
        PropLocationID = 2,
        PropShortName = 3,
        PropLongName = 4,
        PropXCoord = 5,
        PropYCoord = 6,
        PropXCalcCoord = 7,
        PropYCalcCoord = 8,
    };

    void InitProperties() override;

    QString ProjectID() const { return GetPVString(PropProjectID); }
    void SetProjectID(const QString& value) { SetPVString(PropProjectID, value); }
    int16_t LocationID() const { return GetPVInt16(PropLocationID); }
    void SetLocationID(int16_t value) { SetPVInt16(PropLocationID, value); }
    QString ShortName() const { return GetPVString(PropShortName); }
    void SetShortName(const QString& value) { SetPVString(PropShortName, value); }
    QString LongName() const { return GetPVString(PropLongName); }
    void SetLongName(const QString& value) { SetPVString(PropLongName, value); }
    double XCoord() const { return GetPVReal(PropXCoord); }
    void SetXCoord(double value) { SetPVReal(PropXCoord, value); }
    double YCoord() const { return GetPVReal(PropYCoord); }
    void SetYCoord(double value) { SetPVReal(PropYCoord, value); }
    double XCalcCoord() const { return GetPVReal(PropXCalcCoord); }
    void SetXCalcCoord(double value) { SetPVReal(PropXCalcCoord, value); }
    double YCalcCoord() const { return GetPVReal(PropYCalcCoord); }
    void SetYCalcCoord(double value) { SetPVReal(PropYCalcCoord, value); }

    TWClass_SitePlanObject();
    ~TWClass_SitePlanObject() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    QString GetUserClassName() const override { return LongName(); }
    TWVariant GetSortValue() const override { return TWVariant::FromDouble(XCoord()); }

    // Copies names and coordinates from the loaded location object (nothing without one), the
    // calculated coordinates converted into the strip of the meridian unless it is 0.
    void RefreshDataFromLocation(double meridian, const QString& xField, const QString& yField);
    // Tests the object against the final limits and works out its page position; a position that
    // cannot be computed takes it out of the plan.
    bool CheckObjectInFinalPlan(const TSitePlanLimits& limits, double scale, double coordFactor, int32_t planX,
                                int32_t planY, bool southernHemisphere);
    // The loaded location object; none before loading. The object owns it.
    TWClass_BorlexObject* BorlexObject() const { return FBorlexObject.get(); }
    void SetBorlexObject(std::unique_ptr<TWClass_BorlexObject> object);
    // Moves every element made for the object.
    void ChangeSitePlanPosition(int32_t offsetX, int32_t offsetY);

    // The graphic elements made for the object (not owned).
    std::vector<TWClass_GraphicElementar*> GraphicObjects;
    // The scene offsets of the object's symbol elements.
    std::map<const TWClass_GraphicElementar*, QPoint> SymbolOffsets;
    bool IsInFinalPlan = false;
    bool TextPosCalculated = false;
    bool HasRemovedGraphicElements = false;
    TWRect SymbolDimension;
    TWRect SymbolRect;
    TWRect TextRect;
    int32_t CurrentTextW = 0;
    int32_t CurrentTextH = 0;
    int32_t FinalPapX = 0;
    int32_t FinalPapY = 0;
    int32_t MapPapX = 0;
    int32_t MapPapY = 0;

private:
    std::unique_ptr<TWClass_BorlexObject> FBorlexObject;
};
