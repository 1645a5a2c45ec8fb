#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>
#include <memory>

class TWClass_Dictionary;
class TWClass_DictionaryRegistration;
class TWClass_InputProperties;
class TWClass_InputPropertiesValues;
class TWClass_Torvid_Analyses;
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
    // The foundation template is made with the configuration.
    void InitRuntimeFields() override;
    // The code lists describe themselves as the ground types and ground behaviours.
    void CheckPropertyValues() override;
    // "Geotechnical calculations".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 70; }
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;

    TWClass_InputProperties* InputProperties() const;
    // The configured analysis types.
    TWClass_Torvid_Analyses* Torvid_Analyses() const;
    TWClass_Dictionary* DictionaryGroundType() const;
    TWClass_Dictionary* DictionaryGroundBehaviour() const;
    TWClass_Torvid_FoundationClasses* Torvid_FoundationClasses() const;
    TWClass_Torvid_UnitConfig* Torvid_UnitConfig() const;
    QString ConfigFileVersion() const { return GetPVString(PropConfigFileVersion); }
    void SetConfigFileVersion(const QString& value) { SetPVString(PropConfigFileVersion, value); }

    // The file always carries its header "BORLEX-TORVIDCONFIG" 3.0, also after a file without one
    // was refused.
    TSTMIdf GetStmIdf(int16_t& oldStreamClassId) const override;
    // A stream without the header is refused with 4356, another type with 1633, a newer version
    // with 1627; a version below 3 holds 8-bit texts.
    void LoadBorlexClassFromStream(TBorlexStream& stream) override;
    // Reads the file when it is there (a missing file leaves the configuration empty) and takes the
    // unit system of that name (without regard to case) as the default one; errors pass on.
    void LoadConfigFile(const QString& fileName, const QString& defaultUnitSystemName);
    // Saved atomically, with the header.
    void SaveConfigFile(const QString& fileName);
    // The unit and format of the field of every numeric property.
    void PrepareUnitFieldDef();
    // The code lists "$GEGTYPE" and "$GEGBEHA" of the registry become copies of the
    // configuration's, replacing loaded ones.
    void PrepareDictionaries(TWClass_DictionaryRegistration& registration) const;

    // Prepares the value set of a result object: the configured properties, existing values bound
    // again and unused ones hidden; nothing of it can be edited, varied or named in the analysis.
    void PrepareResultInputPropertiesValues(TWClass_InputPropertiesValues& values) const;

    // The template every new foundation copies; lives and dies with the configuration.
    TW_Borlex* FoundationTemplate() const { return FFoundationTemplate.get(); }

    // The unit system new foundations, ground masses and analysis runs take.
    QString DefaultUnitSystemGUID;

private:
    std::unique_ptr<TW_Borlex> FFoundationTemplate;
};
