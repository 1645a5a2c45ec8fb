#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// Which object of a multi-object frame (from 1) and which data-source query an element uses:
// "->UTQREP" is the object manager's query, a name beginning "-> " a frame query.
class TWClass_GraphicObjectLink : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GraphicObjectLink)

    enum : uint8_t
    {
        PropMFrameObjIndex = 1,
        PropQueryName = 2,
    };

    // The query name of the object manager's query.
    static constexpr char16_t ObjectManagerQuery[] = u"->UTQREP";

    void InitProperties() override;
    // "Data source".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 25; }
    int32_t ClassChangeMsg() const override { return 203; }
    // The graphic element the link belongs to.
    TW_Borlex* GetFrameInfoHandler() override;

    uint16_t MFrameObjIndex() const { return GetPVWord16(PropMFrameObjIndex); }
    void SetMFrameObjIndex(uint16_t value) { SetPVWord16(PropMFrameObjIndex, value); }
    QString QueryName() const { return GetPVString(PropQueryName); }
    void SetQueryName(const QString& value) { SetPVString(PropQueryName, value); }
};
