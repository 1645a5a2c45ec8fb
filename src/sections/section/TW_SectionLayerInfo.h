#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TWClass_SignOutLine;

// The name, fill and outline a ground-level layer takes when its boundary is imported into a
// section.
class TWClass_SectionLayerInfo : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SectionLayerInfo)

    enum : uint8_t
    {
        PropSectionLayername = 1,
        PropSignOutLine = 2,
    };

    void InitProperties() override;
    QString GetUserClassName() const override { return SectionLayername(); }
    // An empty name is stored as "untitled".
    void SetUserClassName(const QString& name) override;
    int32_t ClassImageIndex() const override { return 151; }

    QString SectionLayername() const { return GetPVString(PropSectionLayername); }
    void SetSectionLayername(const QString& name) { SetPVString(PropSectionLayername, name); }
    TWClass_SignOutLine* SignOutLine() const;
};
