#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_FieldDef;
class TWClass_InputProperties;
class TWClass_InputPropertyNumeric;
class TWClass_InputPropertyNumerics;
class TWClass_InputPropertyString;
class TWClass_InputPropertyFileName;
class TWClass_InputPropertyDependencies;

// The kind of an input property.
enum class TInputPropertyType : uint8_t
{
    iptp_numeric = 0,
    iptp_text = 1,
    iptp_date = 2,
    iptp_filename = 3,
};

// The definition of one typed parameter a user enters: its names, kind and definitions by kind.
class TWClass_InputProperty : public TW_Borlex
{
    BORLEX_CLASS(TWClass_InputProperty)

    enum : uint8_t
    {
        PropPropertyGUID = 1,
        PropMacroName = 2,
        PropDescription = 3,
        PropPropertyType = 4,
        PropNumericDefinitions = 5,
        PropStringDefinitions = 6,
        PropXMLName = 7,
        PropFileNameDefinitions = 8,
        PropNumericsDefinitions = 9,
        PropEditParameterGroup = 10,
        PropParameterGroupParams = 11,
        PropParameterGroupName = 12,
        PropDependencies = 13,
        PropHint = 14,
        PropFieldDef = 15,
    };

    void InitProperties() override;
    // The short name, or "not defined".
    QString GetUserClassName() const override;
    int32_t GetHelpClassID(int /*referenceType*/) const override { return 6714; }
    int32_t ClassImageIndex() const override { return 110; }
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    // A new item of a list is a property of its own.
    void AfterAddCollectionItem() override;
    // By kind: a numeric property shows its further numeric definitions (the main one first) and
    // its field definition, a text property its text definition, a file name its file-name
    // definition; every kind then its dependencies.
    void TreeViewUI_CreateChildNodes() override;

    QString PropertyGUID() const { return GetPVString(PropPropertyGUID); }
    // The code list of the text definition follows the GUID and the description.
    void SetPropertyGUID(const QString& value);
    QString MacroName() const { return GetPVString(PropMacroName); }
    void SetMacroName(const QString& value) { SetPVString(PropMacroName, value); }
    QString Description() const { return GetPVString(PropDescription); }
    void SetDescription(const QString& value);
    TInputPropertyType PropertyType() const;
    void SetPropertyType(TInputPropertyType value)
    {
        SetPVByte(PropPropertyType, static_cast<uint8_t>(value));
    }
    QString XMLName() const { return GetPVString(PropXMLName); }
    void SetXMLName(const QString& value) { SetPVString(PropXMLName, value); }
    bool EditParameterGroup() const { return GetPVBoolean(PropEditParameterGroup); }
    void SetEditParameterGroup(bool value) { SetPVBoolean(PropEditParameterGroup, value); }
    QString ParameterGroupParams() const { return GetPVString(PropParameterGroupParams); }
    void SetParameterGroupParams(const QString& value) { SetPVString(PropParameterGroupParams, value); }
    QString ParameterGroupName() const { return GetPVString(PropParameterGroupName); }
    void SetParameterGroupName(const QString& value) { SetPVString(PropParameterGroupName, value); }
    QString Hint() const { return GetPVString(PropHint); }
    void SetHint(const QString& value) { SetPVString(PropHint, value); }
    TWClass_InputPropertyNumeric* NumericDefinitions() const;
    TWClass_InputPropertyNumerics* NumericsDefinitions() const;
    TWClass_FieldDef* FieldDef() const;
    TWClass_InputPropertyString* StringDefinitions() const;
    TWClass_InputPropertyFileName* FileNameDefinitions() const;
    TWClass_InputPropertyDependencies* Dependencies() const;

    // A numeric property edited as a depth profile.
    bool ProfileInput() const;
    // A numeric property whose main definition names a unit.
    bool HasNumericUnit() const;
    // The numeric definition for the unit: the main one when its unit GUID equals the given one
    // (without regard to case; two empty texts are equal), else the first further one that has
    // it, else the main one.
    TWClass_InputPropertyNumeric* TorvidNumericDef(const QString& unitGUID) const;
    // The unit GUID of the definition that serves the unit system: the main one when it lists the
    // system, else the first further one that does, else the main one's.
    QString FindUnitGUID(const QString& unitSystemGUID) const;
    // Makes the property a text property chosen from its enumeration (one value; a list too when
    // allowed).
    void PrepareStringEnumInput(bool allowList);
    // For a property with a numeric unit: the field definition gets the unit's symbol, the type
    // double and the format "20." followed by the main definition's decimals.
    void InitializeFieldDefUnit();

    // The list the property belongs to; none.
    TWClass_InputProperties* PropertyList() const;
    // Copies of every other property of the same list, in list order, appended to the collection.
    void GetPossibleParameterGroupParams(TW_Borlex& collection) const;
    // Copies of the properties of the same list whose GUIDs ParameterGroupParams lists, in the
    // order of that text; GUIDs without a property are skipped.
    void GetCurrentParameterGroupParams(TW_Borlex& collection) const;
    // ParameterGroupParams becomes the GUIDs of the collection's properties joined with ",".
    void SetCurrentParameterGroupParams(const TW_Borlex& collection);
    // The short names of the current group members joined with ",".
    QString GetCurrentParameterGroupParamsNames() const;
};
