#pragma once

#include "foundation/model/TW_Borlex.h"
#include "sections/siteplan/TSitePlanGeometry.h"

#include <QPoint>

class TWClass_SitePlanObject;

// The objects of a site plan, kept in descending order of their easting as read, with their
// extent in calculated coordinates.
class TWClass_SitePlanObjects : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SitePlanObjects)

    void InitProperties() override;
    void InitRuntimeFields() override;
    void CheckPropertyValues() override;
    // "Objects".
    QString GetUserClassName() const override;
    void TreeViewUI_CreateChildNodes() override {}

    TWClass_SitePlanObject* Object(qsizetype index) const;
    // Sorts the objects (descending easting) and works out their extent.
    void HandleObjectsChange();
    // The extent of the calculated coordinates, an axis without extent widened by 50 on each side;
    // false without objects (the extent then stays at +-1e27).
    bool CalcObjectsMinMax();
    // The first object with exactly that project and location; none.
    TWClass_SitePlanObject* ReturnBrg(const QString& projectID, int32_t locationID) const;
    // The first object whose preview point lies in the square of half-width w around the point
    // (right and bottom edges excluded); index receives its place.
    TWClass_SitePlanObject* FirstInRect(const QPoint& point, int32_t w, qsizetype& index) const;
    // Tests every object against the limits and prepares the label search of those in the plan.
    void CalcFinalPosition(const TSitePlanLimits& limits, double scale, double coordFactor, int32_t planX,
                           int32_t planY, bool southernHemisphere);
    void ChangeSitePlanPosition(int32_t offsetX, int32_t offsetY);

    TSitePlanLimits ObjectsExtent;
};
