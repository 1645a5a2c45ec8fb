#pragma once

#include "foundation/model/TW_Borlex.h"
#include "sections/section/TSectionTypes.h"

#include <QString>

#include <cstdint>

class TWClass_IDList;
class TWClass_SObjectFrame;
class TWClass_SectionObjectScenePositions;

// One location object of a cross section: its project and location, its coordinates as
// registered and as the section works with them, where it lies on the line, the scenes it shows
// with their offsets, and the graphic layer of its frame.
class TWClass_SectionObject : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SectionObject)

    enum : uint8_t
    {
        PropProjectID = 1,
        PropLocationID = 2,
        PropShortName = 3,
        PropLongName = 4,
        PropXCoord = 5,
        PropYCoord = 6,
        PropZCoordB = 7,
        PropZCoordE = 8,
        PropXCalcCoord = 9,
        PropYCalcCoord = 10,
        PropXIntersectCoord = 11,
        PropYIntersectCoord = 12,
        PropLineSection = 13,
        PropPositionType = 14,
        PropSceneIDs = 15,
        PropGraphicLayerID = 16,
        PropScenePositions = 17,
        PropEPSG = 18,
    };

    void InitProperties() override;
    void InitRuntimeFields() override;
    // The frame belongs to the graphic: it is forgotten, never freed.
    void DoneRuntimeFields() override;
    // The long name.
    QString GetUserClassName() const override { return LongName(); }
    // The distance along the line.
    TWVariant GetSortValue() const override { return TWVariant::FromDouble(StartDistance); }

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
    double ZCoordB() const { return GetPVReal(PropZCoordB); }
    void SetZCoordB(double value) { SetPVReal(PropZCoordB, value); }
    double ZCoordE() const { return GetPVReal(PropZCoordE); }
    void SetZCoordE(double value) { SetPVReal(PropZCoordE, value); }
    double XCalcCoord() const { return GetPVReal(PropXCalcCoord); }
    void SetXCalcCoord(double value) { SetPVReal(PropXCalcCoord, value); }
    double YCalcCoord() const { return GetPVReal(PropYCalcCoord); }
    void SetYCalcCoord(double value) { SetPVReal(PropYCalcCoord, value); }
    double XIntersectCoord() const { return GetPVReal(PropXIntersectCoord); }
    void SetXIntersectCoord(double value) { SetPVReal(PropXIntersectCoord, value); }
    double YIntersectCoord() const { return GetPVReal(PropYIntersectCoord); }
    void SetYIntersectCoord(double value) { SetPVReal(PropYIntersectCoord, value); }
    int16_t LineSection() const { return GetPVInt16(PropLineSection); }
    void SetLineSection(int16_t value) { SetPVInt16(PropLineSection, value); }
    TSectionPositionType PositionType() const;
    void SetPositionType(TSectionPositionType type)
    {
        SetPVByte(PropPositionType, static_cast<uint8_t>(type));
    }
    bool Positioned() const { return PositionType() != TSectionPositionType::spt_none; }
    TWClass_IDList* SceneIDs() const;
    int16_t GraphicLayerID() const { return GetPVInt16(PropGraphicLayerID); }
    void SetGraphicLayerID(int16_t value) { SetPVInt16(PropGraphicLayerID, value); }
    TWClass_SectionObjectScenePositions* ScenePositions() const;
    uint32_t EPSG() const { return GetPVWord32(PropEPSG); }
    void SetEPSG(uint32_t value) { SetPVWord32(PropEPSG, value); }

    // Positioned, with a frame that holds a loaded object.
    bool CanUsedForConstruction() const;
    // The straight distance between the calculated coordinates of both objects.
    double CalcDistanceBetween(const TWClass_SectionObject& other) const;

    // Position of the object and of its foot on the overview map of the objects tool.
    int32_t MapPapX = 0;
    int32_t MapPapY = 0;
    int32_t MapVIX = 0;
    int32_t MapVIY = 0;
    // Distance along the line times CoordFactor; -1 when not positioned. The sort value.
    double StartDistance = 0;
    double Elevation = 0;
    // Paper position of the ground level; extent of the elements' depths and its paper height.
    int32_t PapX = 0;
    int32_t PapY = 0;
    double MaxYWide = 0;
    int32_t PapYWide = 0;
    TSectionObjectHorPosition ObjectHorPosition = TSectionObjectHorPosition::sohp_left;
    // The object's frame on the page, not owned.
    TWClass_SObjectFrame* ObjectFrame = nullptr;
};
