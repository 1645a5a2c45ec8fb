#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TWClass_DictCodeTransformer;
class TWClass_DictCodeTransformers;
class TWClass_ObjectConvertOptions;
class TWClass_SvzCodeTransformer;

// How location objects of the listed object types are converted: the options of the
// layer-description conversion, the general field maps, the layer-description rules and one code
// transformer per destination table.
class TWClass_ObjectConversion : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ObjectConversion)

    enum : uint8_t
    {
        PropName = 1,
        PropObjectTypes = 2,
        PropObjectConvertOptions = 3,
        PropGenCodeTransformer = 4,
        PropSvzCodeTransformer = 5,
        PropDictTransformers = 6,
    };

    // The rule file a new conversion takes its layer-description rules from (configuration folder).
    static inline const QString RuleFileName = QStringLiteral("SVZ-SEP1-SEP3.trl");

    void InitProperties() override;
    // The name.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 97; }
    // The children the editor shows depend on the kind of the configuration being edited.
    void TreeViewUI_CreateChildNodes() override;

    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& name) { SetPVString(PropName, name); }
    // The source object-type codes, one a line.
    QString ObjectTypes() const { return GetPVString(PropObjectTypes); }
    void SetObjectTypes(const QString& types) { SetPVString(PropObjectTypes, types); }
    TWClass_ObjectConvertOptions* ObjectConvertOptions() const;
    TWClass_DictCodeTransformer* GenCodeTransformer() const;
    TWClass_SvzCodeTransformer* SvzCodeTransformer() const;
    TWClass_DictCodeTransformers* DictTransformers() const;

    // Whether a line of ObjectTypes is the code, ignoring case; a line is matched whole.
    bool HasObjectType(const QString& objectType) const;
    // With the rule file in the configuration folder: its rules and the default field maps.
    void Initialize();
    // The field maps of the master data into the SEP3 master-data table.
    void AddDefaultFieldMaps();
};
