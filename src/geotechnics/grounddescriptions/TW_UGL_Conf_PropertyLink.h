#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_UGL_Conf_Property;

// A property that belongs to a ground type: the GUID of a property of the same standard, and
// whether it is required and shown in main layers and in sub-layers.
class TWClass_UGL_Conf_PropertyLink : public TW_Borlex
{
    BORLEX_CLASS(TWClass_UGL_Conf_PropertyLink)

    enum : uint8_t
    {
        PropGUID = 1,
        PropMainRequired = 2,
        PropSubRequired = 3,
        PropMainVisible = 4,
        PropSubVisible = 5,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 110; }

    uint16_t GUID() const { return GetPVWord16(PropGUID); }
    void SetGUID(uint16_t value) { SetPVWord16(PropGUID, value); }
    bool MainRequired() const { return GetPVBoolean(PropMainRequired); }
    void SetMainRequired(bool value) { SetPVBoolean(PropMainRequired, value); }
    bool SubRequired() const { return GetPVBoolean(PropSubRequired); }
    void SetSubRequired(bool value) { SetPVBoolean(PropSubRequired, value); }
    bool MainVisible() const { return GetPVBoolean(PropMainVisible); }
    void SetMainVisible(bool value) { SetPVBoolean(PropMainVisible, value); }
    bool SubVisible() const { return GetPVBoolean(PropSubVisible); }
    void SetSubVisible(bool value) { SetPVBoolean(PropSubVisible, value); }

    // The property of the enclosing standard with the link's GUID; none without.
    TWClass_UGL_Conf_Property* UGL_Conf_Property() const;
    // The field name in the ground type's own table structure: the GUID as decimal text.
    QString StructureFieldName() const { return QString::number(GUID()); }
};

class TWClass_UGL_Conf_PropertyLinks : public TW_Borlex
{
    BORLEX_CLASS(TWClass_UGL_Conf_PropertyLinks)

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 132; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_UGL_Conf_PropertyLink* Item(qsizetype index) const;
    TWClass_UGL_Conf_PropertyLink* FindByGUID(uint16_t guid) const;
    void GetGUIDList(QStringList& list) const;
};
