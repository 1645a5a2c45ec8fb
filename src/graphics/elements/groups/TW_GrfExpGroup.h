#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/util/TW_Geometry.h"

#include <QString>

#include <cstdint>

class TGrfDxfStream;
class TWClass_Font;
class TWClass_GraphicSign;
class TWClass_GrfExpBaseInfo;
class TWClass_GrfExpElements;
class TWClass_GrfExpHatch;
class TWClass_GrfExpOutLine;
class TWClass_GrfExpPoints;
class TWClass_GrfExpText;
class TWClass_Line;
class TWClass_PolyPoints;

// The export group of one element: the items it was drawn as and the groups of its sub-elements,
// in drawing order, so that the groups of an export mirror the elements. The builders append an
// item with a copy of the pen, fill or font it was drawn with; all coordinates are page units.
class TWClass_GrfExpGroup : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GrfExpGroup)

    enum : uint8_t
    {
        PropGrfExpBaseInfo = 1,
        PropElements = 2,
    };

    void InitProperties() override;

    TWClass_GrfExpBaseInfo* GrfExpBaseInfo() const;
    TWClass_GrfExpElements* Elements() const;
    // The block name the DXF writer gave the group (not stored).
    QString DXFBlockName;

    // The group's extent, layer and name.
    void SetBaseInfo(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t layer, const QString& name);
    // A subgroup appended to the elements.
    TWClass_GrfExpGroup* AddGroup();

    TWClass_GrfExpOutLine* AddLine(const TWClass_Line* lineDefs, uint8_t layer, int32_t x1, int32_t y1,
                                   int32_t x2, int32_t y2);
    TWClass_GrfExpOutLine* AddRectangle(const TWClass_Line* lineDefs, uint8_t layer, int32_t x1, int32_t y1,
                                        int32_t x2, int32_t y2);
    TWClass_GrfExpHatch* AddRectangleHatch(const TWClass_GraphicSign* signDefs, uint8_t layer, int32_t x1,
                                           int32_t y1, int32_t x2, int32_t y2);
    TWClass_GrfExpHatch* AddRectangleHatch(const TWClass_GraphicSign* signDefs, uint8_t layer,
                                           const TWRect& rect);
    // A triangle with its apex at (x, y): orient 1 opens upward by b with half base a, any other
    // to the left by b with half base a.
    TWClass_GrfExpOutLine* AddDreieck(const TWClass_Line* lineDefs, uint8_t layer, int32_t x, int32_t y,
                                      int32_t a, int32_t b, int orient);
    TWClass_GrfExpHatch* AddDreieckHatch(const TWClass_GraphicSign* signDefs, uint8_t layer, int32_t x,
                                         int32_t y, int32_t a, int32_t b, int orient);
    // The right triangle (x, y), (x + a, y - b), (x, y - b).
    TWClass_GrfExpOutLine* AddHalfDreieck(const TWClass_Line* lineDefs, uint8_t layer, int32_t x, int32_t y,
                                          int32_t a, int32_t b);
    TWClass_GrfExpHatch* AddHalfDreieckHatch(const TWClass_GraphicSign* signDefs, uint8_t layer, int32_t x,
                                             int32_t y, int32_t a, int32_t b);
    TWClass_GrfExpOutLine* AddPolyline(const TWClass_Line* lineDefs, uint8_t layer,
                                       const TWClass_PolyPoints& polyPoints, bool closed);
    // Nothing for fewer than three points.
    TWClass_GrfExpHatch* AddPolylineHatch(const TWClass_GraphicSign* signDefs, uint8_t layer,
                                          const TWClass_PolyPoints& polyPoints);
    TWClass_GrfExpOutLine* AddEllipse(const TWClass_Line* lineDefs, uint8_t layer, int32_t x1, int32_t y1,
                                      int32_t x2, int32_t y2);
    TWClass_GrfExpOutLine* AddArc(const TWClass_Line* lineDefs, uint8_t layer, int32_t x1, int32_t y1,
                                  int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4, int32_t y4);
    TWClass_GrfExpOutLine* AddCircle(const TWClass_Line* lineDefs, uint8_t layer, int32_t x, int32_t y,
                                     int32_t r);
    TWClass_GrfExpText* AddText(const TWClass_Font* fontDefs, uint8_t layer, int32_t x, int32_t y,
                                const QString& theText);

    // The corner coordinates appended to a point list.
    static void AddRectangleConture(TWClass_GrfExpPoints& destPoints, int32_t x1, int32_t y1, int32_t x2,
                                    int32_t y2);
    static void AddDreieckConture(TWClass_GrfExpPoints& destPoints, int32_t x, int32_t y, int32_t a,
                                  int32_t b, int orient);
    static void AddHalfDreieckConture(TWClass_GrfExpPoints& destPoints, int32_t x, int32_t y, int32_t a,
                                      int32_t b);

    // The reference of the group's block inside its parent block.
    void DXF_Write(const QString& layerName, TGrfDxfStream& f, uint32_t& handle) const;
    // Whether the group or one below it holds an export item.
    bool HasExportItems() const;

private:
    TWClass_GrfExpOutLine* NewOutLine(const TWClass_Line* lineDefs, uint8_t layer);
    TWClass_GrfExpHatch* NewHatch(const TWClass_GraphicSign* signDefs, uint8_t layer);
};
