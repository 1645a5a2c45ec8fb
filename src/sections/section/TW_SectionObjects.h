#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QPoint>
#include <QString>

#include <cstdint>

class TWClass_SectionObject;

// The location objects of a cross section. Every search runs in list order; the first match wins.
class TWClass_SectionObjects : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SectionObjects)

    void InitProperties() override;
    void AfterComplete() override;
    // "Objects".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 126; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    void TreeViewUI_CreateChildNodes() override {}

    TWClass_SectionObject* Object(qsizetype index) const;

    // The extent of the calculated coordinates, a range of zero width widened by 50 on both sides;
    // false for an empty list (the minima then 1e27, the maxima -1e27).
    bool CalcMinMax(double& minR, double& minH, double& maxR, double& maxH) const;
    // The first object whose overview-map point lies in the square of half width w around the
    // point (the left and top edges in, the right and bottom out).
    TWClass_SectionObject* FirstInRect(const QPoint& mapPoint, int32_t w) const;
    TWClass_SectionObject* ReturnBrg(const QString& projectID, int32_t locationID) const;
    // The first object closer than 0.009 in both directions to the world point.
    TWClass_SectionObject* FirstOnPnt(double rx, double ry) const;
    // The number of positioned objects.
    qsizetype SchnittBrgC() const;
    void ResetSceneIDs();
    void AddSceneID(uint32_t sceneID);
    // The id leaves every object's scene ids, with its scene position.
    void DeleteSceneID(uint32_t sceneID);
    // A constructible object whose object type holds a table structure with table-class data.
    bool HasObjectsWithTableClassData() const;
    bool HasProjectedObjects() const;
    TWClass_SectionObject* FindSectionObjectByLayer(int32_t layerID) const;
    bool IsLayerOfSection(int32_t layerID) const { return FindSectionObjectByLayer(layerID) != nullptr; }
    // The nearest positioned object before / after the index.
    TWClass_SectionObject* FindPreviousObjectInSection(qsizetype currentIndex) const;
    TWClass_SectionObject* FindNextObjectInSection(qsizetype currentIndex) const;
    // PapX of the first and of the last positioned object; both 0 without one.
    void GetObjectsStartEnd(int32_t& papXStart, int32_t& papXEnd) const;
};
