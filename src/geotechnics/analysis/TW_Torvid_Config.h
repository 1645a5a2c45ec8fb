#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_Dictionary;
class TWClass_InputProperties;
class TWClass_Torvid_FoundationClasses;
class TWClass_Torvid_UnitConfig;

// The configuration of the geotechnical analyses: the input properties every analysis input is
// built from, the units and unit systems, the ground-type and ground-behaviour code lists, the
// foundation classes and the configured analysis types.
class TWClass_Torvid_Config : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Torvid_Config)

    enum : uint8_t
    {
        PropInputProperties = 1,
        PropTorvid_Analyses = 3,
        PropDictionaryGroundType = 4,
        PropTorvid_FoundationClasses = 5,
        PropTorvid_UnitConfig = 6,
        PropConfigFileVersion = 7,
        PropDictionaryGroundBehaviour = 8,
    };

    void InitProperties() override;
    // "Geotechnical calculations".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 70; }
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;

    TWClass_InputProperties* InputProperties() const;
    // The configured analysis types.
    TW_Borlex* Torvid_Analyses() const;
    TWClass_Dictionary* DictionaryGroundType() const;
    TWClass_Dictionary* DictionaryGroundBehaviour() const;
    TWClass_Torvid_FoundationClasses* Torvid_FoundationClasses() const;
    TWClass_Torvid_UnitConfig* Torvid_UnitConfig() const;
    QString ConfigFileVersion() const { return GetPVString(PropConfigFileVersion); }
    void SetConfigFileVersion(const QString& value) { SetPVString(PropConfigFileVersion, value); }
};
