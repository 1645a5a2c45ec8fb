/*
 * Keeps one location of a site plan: its names and coordinates as properties, and its page
 * position and drawn elements as runtime fields. Data flows from the location object through
 * RefreshDataFromLocation into the calculated coordinates, which CheckObjectInFinalPlan then turns
 * into a page position, so the refresh has to come first.
 */
#include "sections/siteplan/TW_SitePlanObject.h"

#include "foundation/model/TW_Property.h"
#include "foundation/util/TW_GaussKrueger.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "objects/TW_BorlexObject.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_SitePlanObject, TW_Borlex)

TWClass_SitePlanObject::TWClass_SitePlanObject() = default;
// Defined here, where the full TWClass_BorlexObject is included, because a unique_ptr needs the
// complete type to delete its object.
TWClass_SitePlanObject::~TWClass_SitePlanObject() = default;

void TWClass_SitePlanObject::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropProjectID);
    InitProperty<TW_PropertyInt16>(PropLocationID);
    InitProperty<TW_PropertyString>(PropShortName);
    InitProperty<TW_PropertyString>(PropLongName);
    InitProperty<TW_PropertyReal>(PropXCoord);
    InitProperty<TW_PropertyReal>(PropYCoord);
    InitProperty<TW_PropertyReal>(PropXCalcCoord);
    InitProperty<TW_PropertyReal>(PropYCalcCoord);
}

void TWClass_SitePlanObject::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    GraphicObjects.clear();
    SymbolOffsets.clear();
    IsInFinalPlan = false;
    TextPosCalculated = false;
    HasRemovedGraphicElements = false;
    SymbolDimension = SymbolRect = TextRect = TWRect();
    CurrentTextW = CurrentTextH = 0;
    FinalPapX = FinalPapY = MapPapX = MapPapY = 0;
}

void TWClass_SitePlanObject::DoneRuntimeFields()
{
    // The list holds plain pointers, so clearing it forgets the elements without deleting them.
    // The location object, in contrast, is owned and is freed by the reset.
    GraphicObjects.clear();
    SymbolOffsets.clear();
    FBorlexObject.reset();
    TW_Borlex::DoneRuntimeFields();
}

void TWClass_SitePlanObject::SetBorlexObject(std::unique_ptr<TWClass_BorlexObject> object)
{
    FBorlexObject = std::move(object);
}

void TWClass_SitePlanObject::RefreshDataFromLocation(double meridian, const QString& xField, const QString& yField)
{
    TWClass_BorlexObject* location = FBorlexObject.get();
    // Without a location object the names and coordinates held so far stay as they are.
    if (!location)
        return;
    SetShortName(location->GENDATA_GetShortName());
    SetLongName(location->GENDATA_GetLongName());
    SetXCoord(location->GENDATA_GetFieldContentReal(xField));
    SetYCoord(location->GENDATA_GetFieldContentReal(yField));
    // A meridian of 0 means no conversion: the calculated coordinates are then equal to the raw
    // ones. The raw pair is kept in both cases, so a later change of meridian starts from it
    // again.
    if (meridian != 0) {
        double r = 0;
        double h = 0;
        GaussKruegerToMeridian(XCoord(), YCoord(), meridian, r, h);
        SetXCalcCoord(r);
        SetYCalcCoord(h);
    } else {
        SetXCalcCoord(XCoord());
        SetYCalcCoord(YCoord());
    }
}

bool TWClass_SitePlanObject::CheckObjectInFinalPlan(const TSitePlanLimits& limits, double scale, double coordFactor,
                                                    int32_t planX, int32_t planY, bool southernHemisphere)
{
    // The page position is written to FinalPapX and FinalPapY, and the result is also kept in
    // IsInFinalPlan for later steps.
    IsInFinalPlan = SitePlanGeometry::PagePosition(XCalcCoord(), YCalcCoord(), limits, scale, coordFactor, planX,
                                                   planY, southernHemisphere, FinalPapX, FinalPapY);
    return IsInFinalPlan;
}

void TWClass_SitePlanObject::ChangeSitePlanPosition(int32_t offsetX, int32_t offsetY)
{
    // Shifts the elements already drawn by the offset and skips empty entries. The stored page
    // position is not touched here.
    for (TWClass_GraphicElementar* element : GraphicObjects)
        if (element)
            element->MoveBy(offsetX, offsetY);
}
