#pragma once

#include "sections/section/TSectionTypes.h"

#include <QString>

#include <functional>
#include <vector>

class TWClass_Section;
class TWClass_SectionObject;
class TWClass_WQResult;

// The rules of the objects tool of a cross section, apart from its widgets: the candidates are
// added from query results, listed by name, shown with their coordinates and removed again.
class TSectionObjectsToolController
{
public:
    // The coordinates shown for the first selected object; all empty without one.
    struct TObjectInfo
    {
        QString X;
        QString Y;
        QString GroundLevel;
        QString EndDepth;
    };
    // Asked before a used object is removed, with its name; true removes it.
    using TConfirmRemove = std::function<bool(const QString& longName)>;
    // Told each object's name before it is added; false cancels the rest.
    using TProgress = std::function<bool(const QString& visName)>;

    void SetCurrentSection(TWClass_Section* section) { FSection = section; }
    TWClass_Section* CurrentSection() const { return FSection; }

    // Adds the result's objects in query order (those in the section already, or without
    // coordinates, are left out); true when at least one was added, and only then the map is
    // calculated again. A failure ends the run: the objects added before stay.
    bool AddResult(const TWClass_WQResult& result, const TProgress& progress = {});
    // The section's objects in list order (sorted by name).
    std::vector<TWClass_SectionObject*> ListedObjects() const;
    TObjectInfo ObjectInfo(const TWClass_SectionObject* object) const;
    // Removes the objects (in the given order); a used object only when confirmed. A vertex tied
    // to a removed object becomes free and stays on the line. True when a used object went, which
    // the section must take as a change.
    bool RemoveObjects(const std::vector<TWClass_SectionObject*>& objects, const TConfirmRemove& confirm);

    // The entries of the coordinate handling choice, in its order, with their text numbers.
    struct TCoordinateHandlingEntry
    {
        TCoordinateHandlingMode Mode;
        uint16_t Text;
    };
    static constexpr TCoordinateHandlingEntry CoordinateHandlingEntries[] = {
        {TCoordinateHandlingMode::chm_None, 1810},       {TCoordinateHandlingMode::chm_Meridian6, 10137},
        {TCoordinateHandlingMode::chm_Meridian9, 10138}, {TCoordinateHandlingMode::chm_Meridian12, 10139},
        {TCoordinateHandlingMode::chm_Meridian15, 10140}, {TCoordinateHandlingMode::chm_UseEPSG, 10141},
    };

    // Another way of handling the coordinates: the objects are transformed anew and the map
    // calculated again. An EPSG system has no hemisphere flag, so it is cleared. False when the
    // mode is the one set, or without a section.
    bool ChooseCoordinateHandling(TCoordinateHandlingMode mode);
    // The hemisphere flag; the map is calculated again, the section is not told of a change.
    void SetSouthernHemisphere(bool southern);
    // The factor of the object coordinates; the section rebuilds its dimensions.
    void SetCoordFactor(double factor);
    // The section's coordinate system; the objects are transformed into it.
    void SetEPSG(uint32_t code);

    // How often the map was calculated (for callers that repaint afterwards).
    int MapCalculations() const { return FMapCalculations; }

private:
    void RecalcMap();

    TWClass_Section* FSection = nullptr;
    int FMapCalculations = 0;
};
