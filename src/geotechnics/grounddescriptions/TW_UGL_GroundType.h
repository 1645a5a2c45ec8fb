#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>
#include <memory>

class TWClass_Record;
class TWClass_TableStructure;
class TWClass_UGL_Conf_GroundType;
class TWClass_UGL_Properties;

// One described ground type of a layer: the configured ground type and its property values.
class TWClass_UGL_GroundType : public TW_Borlex
{
    BORLEX_CLASS(TWClass_UGL_GroundType)

    enum : uint8_t
    {
        PropGroundTypeGUID = 1,
        PropUGL_Properties = 2,
        PropUGL_GroudTypeGUID = 3,
    };

    void InitProperties() override;
    void CheckPropertyValues() override;
    QString GetUserClassName() const override;

    uint16_t GroundTypeGUID() const { return GetPVWord16(PropGroundTypeGUID); }
    void SetGroundTypeGUID(uint16_t value) { SetPVWord16(PropGroundTypeGUID, value); }
    QString UGL_GroudTypeGUID() const { return GetPVString(PropUGL_GroudTypeGUID); }
    TWClass_UGL_Properties* UGL_Properties() const;
    void RefreshGUIDs();

    // The configured ground type in the borehole's standard; none without.
    TWClass_UGL_Conf_GroundType* ConfGroundType() const;
    TWClass_UGL_Conf_GroundType* ConfGroundType(uint16_t guid) const;
    // With deleteNotNeeded the values the new ground type does not link go; then every link of it
    // without a value gets an empty one.
    void PrepareNeededProperties(uint16_t newGroundTypeGUID, bool deleteNotNeeded);
    // True when switching would drop filled values; their names, each + "\r\n", go to names.
    bool CheckLooseProperties(uint16_t newGroundTypeGUID, QString& names) const;
    // "U" + tab + the ground type GUID: the class-node restriction of its codes.
    QString UGLClassData() const { return QStringLiteral("U\t") + QString::number(GroundTypeGUID()); }
    // Whether the ground type lies in a sub-layer.
    bool InSubLayer() const;

    // The ground type's own table structure and a run-time record of its values; both none without
    // configured ground type. The caller owns them.
    void CreateStructureAndRuntimeRecord(std::unique_ptr<TWClass_TableStructure>& structure,
                                         std::unique_ptr<TWClass_Record>& record) const;
    std::unique_ptr<TWClass_Record> CreateRuntimeStructureRecord(const TWClass_TableStructure& structure) const;
    void FromRuntimeStructureRecord(const TWClass_TableStructure& structure, const TWClass_Record& record);

    QString FRuntimeClassNameDescription;
};

class TWClass_UGL_GroundTypes : public TW_Borlex
{
    BORLEX_CLASS(TWClass_UGL_GroundTypes)

    void InitProperties() override;
    QString GetUserClassName() const override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    TWClass_UGL_GroundType* Item(qsizetype index) const;
};
