#pragma once

#include "graphics/elements/base/TW_GraphicElementar.h"

#include <QString>

#include <cstdint>

class TWClass_BorlexObject;
class TWClass_BorlexTree;
class TWClass_SectionObjectInfo;

// The distance ruler of a cross section: a framed band with a caption and one text per object
// (by default the distance to the next object), drawn through plain elements of the graphic.
class TWClass_DrawSectionObjectInfo : public TWClass_GraphicElementar
{
    BORLEX_CLASS(TWClass_DrawSectionObjectInfo)

    enum : uint8_t
    {
        PropSectionObjectInfo = 2,
    };

    void InitProperties() override;
    void InitRuntimeFields() override;
    void CheckPropertyValues() override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    // "Distance ruler".
    QString GetObjName() const override;
    QString GetUserClassName() const override { return GetObjName(); }
    int32_t ClassImageIndex() const override { return 407; }
    bool GetMinElWide(int32_t aUserWide, int32_t& objXWide, int32_t& objYBeg, int32_t& objYEnd) override;
    bool DRAW_UseDrawElements() const override;
    void DRAW_GetElementList(TW_Borlex* elementList, const TWO_System& world, uint8_t layer) override;

    // The macro editor of the ruler's text offers the head fields of the object's type and its
    // calculated variables, the ruler's distances among them; without an object only the hint.
    bool BuildParameterTree(TW_Borlex* source, uint8_t propId, QString& infoHint,
                            TWClass_BorlexTree* tree) override;

    TWClass_SectionObjectInfo* SectionObjectInfo() const;

    // The ruler's distances ("Distance", "ObjectDistance") are run-time variables of the object
    // types: definitions read without them get them, so that their macros are known.
    static void CheckRulerVariables(TWClass_BorlexObject& object);

    // The height of the last measured text line (page units).
    int32_t FLastTextHeight = 0;
};
