#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_FieldDefs;
class TWClass_UGL_Conf_DefaultMacros;
class TWClass_UGL_Conf_DescriptionTypes;
class TWClass_UGL_Conf_ExtendedTransStyleSheets;
class TWClass_UGL_Conf_GroundTypes;
class TWClass_UGL_Conf_Properties;
class TWClass_UGL_Conf_Samples;
class TWClass_UGL_Conf_TransStyleSheets;

// A description standard: its properties, ground types, stylesheets, described sample types,
// description types and default text macros.
class TWClass_UGL_Conf_Standard : public TW_Borlex
{
    BORLEX_CLASS(TWClass_UGL_Conf_Standard)

    enum : uint8_t
    {
        PropGUID = 1,
        PropName = 2,
        PropProperties = 3,
        PropGroundTypes = 4,
        PropInterbeddedDictionary = 5,
        PropTransStyleSheets = 6,
        PropSamples = 7,
        PropExtendedTransStyleSheets = 8,
        PropUnitSymbolDictionary = 9,
        PropDescriptionTypes = 10,
        PropClassLanguage = 11,
        PropDefaultMacros = 12,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 169; }

    uint16_t GUID() const { return GetPVWord16(PropGUID); }
    void SetGUID(uint16_t value) { SetPVWord16(PropGUID, value); }
    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    QString InterbeddedDictionary() const { return GetPVString(PropInterbeddedDictionary); }
    void SetInterbeddedDictionary(const QString& value) { SetPVString(PropInterbeddedDictionary, value); }
    QString UnitSymbolDictionary() const { return GetPVString(PropUnitSymbolDictionary); }
    void SetUnitSymbolDictionary(const QString& value) { SetPVString(PropUnitSymbolDictionary, value); }
    int32_t ClassLanguage() const { return GetPVInt32(PropClassLanguage); }
    void SetClassLanguage(int32_t value) { SetPVInt32(PropClassLanguage, value); }

    TWClass_UGL_Conf_Properties* UGL_Conf_Properties() const;
    TWClass_UGL_Conf_GroundTypes* UGL_Conf_GroundTypes() const;
    TWClass_UGL_Conf_TransStyleSheets* UGL_Conf_TransStyleSheets() const;
    TWClass_UGL_Conf_Samples* UGL_Conf_Samples() const;
    TWClass_UGL_Conf_ExtendedTransStyleSheets* UGL_Conf_ExtendedTransStyleSheets() const;
    TWClass_UGL_Conf_DescriptionTypes* UGL_Conf_DescriptionTypes() const;
    TWClass_UGL_Conf_DefaultMacros* UGL_Conf_DefaultMacros() const;

    // "Default [$GEOLDESC$]", then per extended set its name and macro in brackets.
    void GetTranslationStyleNames(QStringList& list) const;
    // Per extended set "-}   " + name + " [" + macro + "]".
    void AddSpecialTranslationStyleFieldNames(QStringList& list) const;
    // One text field of 254 characters per property, named UGL_<standard>_<property>.
    void AddPropertiesToFieldDefs(TWClass_FieldDefs& fieldDefs) const;
    // One text field per extended set whose macro is not a field yet, in group "%UGLStyleSheet".
    void AddSpecialTranslationStyleFields(TWClass_FieldDefs& fieldDefs) const;
    // The extended set of the style macro (upper case); none for the default style.
    TWClass_UGL_Conf_TransStyleSheets* FindSpecialTranslationStyle(const QString& style) const;
};

class TWClass_UGL_Conf_Standards : public TW_Borlex
{
    BORLEX_CLASS(TWClass_UGL_Conf_Standards)

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 168; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_UGL_Conf_Standard* Item(qsizetype index) const;
    TWClass_UGL_Conf_Standard* FindByGUID(uint16_t guid) const;
    void AddItemNames(QStringList& list) const;
    void AddItemDescriptionTypes(QStringList& list, bool withDescriptor) const;
};
