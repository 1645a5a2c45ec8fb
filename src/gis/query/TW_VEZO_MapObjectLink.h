#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QStringList>

#include <memory>

class TWClass_TableStructure;
class TWClass_WLConditionLinks;

// What a map element of a layout knows of the layers of its last drawing; the map element
// implements it, so that the links below it can offer the names.
class IVEZOMapLayerNames
{
public:
    virtual ~IVEZOMapLayerNames() = default;
    virtual QStringList MapLayerNames() const = 0;
};

// The portal links of one map layer of a layout's map element.
class TWClass_VEZO_MapObjectLink : public TW_Borlex
{
    BORLEX_CLASS(TWClass_VEZO_MapObjectLink)

    enum : uint8_t
    {
        PropConnectionLayer = 1,
        PropWLConditionLinks = 2,
    };

    TWClass_VEZO_MapObjectLink();
    ~TWClass_VEZO_MapObjectLink() override;

    void InitProperties() override;
    void AssignRuntime(const TW_Borlex* source) override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 249; }

    // The display name of the map layer the link belongs to.
    QString ConnectionLayer() const { return GetPVString(PropConnectionLayer); }
    void SetConnectionLayer(const QString& name) { SetPVString(PropConnectionLayer, name); }
    TWClass_WLConditionLinks* WLConditionLinks() const;

    // A copy of the table structure of the linked layer's last load; none before.
    const TWClass_TableStructure* SourceLayerTabStruct() const { return FSourceLayerTabStruct.get(); }
    void SetSourceLayerTabStruct(const TWClass_TableStructure* structure);

    // The layer names the map element above knows from its last drawing; empty without one.
    void GetMapLayerNames(QStringList& list) const;

private:
    std::unique_ptr<TWClass_TableStructure> FSourceLayerTabStruct;
};
