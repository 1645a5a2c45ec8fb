#pragma once

#include "graphics/elements/groups/TW_GrfExpElement.h"

class TWClass_Font;

// A text of the export: its anchor point, its font and the text of one line.
class TWClass_GrfExpText : public TWClass_GrfExpElement
{
    BORLEX_CLASS(TWClass_GrfExpText)

    enum : uint8_t
    {
        PropFont = 2,
        PropText = 3,
    };

    void InitProperties() override;

    TWClass_Font* Font() const;
    QString Text() const { return GetPVString(PropText); }
    void SetText(const QString& text) { SetPVString(PropText, text); }

    QString DXF_PropName() const override { return QStringLiteral("MTEXT"); }
    QString DXF_EntityName() const override { return QStringLiteral("AcDbMText"); }
    uint32_t DXF_GetColor() const override;
    // Nothing for an empty text.
    void DXF_Write(const QString& layerName, const TWO_System& world, uint32_t& handle,
                   TGrfDxfStream& f) const override;
};
