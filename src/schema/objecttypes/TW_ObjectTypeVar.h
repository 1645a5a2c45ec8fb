#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/resources/TResourceLanguage.h"
#include "schema/objecttypes/TTableTypeSet.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <span>

class TWClass_LocalizeStrings;

// What a field macro computes when its value is one of the fixed system macros.
enum TLocVarCalcMacroType : uint8_t
{
    cmt_macro = 0,
    cmt_autocharid = 1,
    cmt_dbusername = 2,
    cmt_now = 3,
    cmt_clear = 4,
    cmt_WUserName = 5,
};

// A variable type with the caption the variable editor shows for it (German, not translated).
struct TObjectTypeVarTypeCaption
{
    int32_t VarType;
    const char16_t* Caption;
};

// One variable of an object type: a named value of a numbered kind (a calculated parameter, a
// standard text of a drawing in one language, a field macro, a grid field order, an SQL order ...).
//
// The standard texts (types 5 to 11 and 14) are kept per language. Files of earlier versions knew
// the language only inside the type, so the stored type carries the language in its high byte
// beside VarLanguage; in memory VarType is always the plain type and VarLanguage the language.
class TWClass_ObjectTypeVar : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ObjectTypeVar)

    enum : uint8_t
    {
        PropDescriptor = 1,
        PropDisplayNameCLDefault = 2,
        PropVarType = 3,
        PropVarValue = 4,
        PropDisplayName_LocalizeStrings = 5,
        PropVarLanguage = 6,
    };

    // Unpacks the stored type after creation and after every load.
    void InitProperties() override;
    // The type in its stored form while it is written, and back afterwards.
    void BeforeTGStore() override;
    void AfterTGStore() override;
    QString GetUserClassName() const override { return DisplayNameCLDefault(); }
    int32_t HiddenResourceLanguage() const override { return ResourceLanguage(); }
    QString ObjectPathCollectionItemIdentifier() const override { return Descriptor(); }

    QString Descriptor() const { return GetPVString(PropDescriptor); }
    void SetDescriptor(const QString& descriptor) { SetPVString(PropDescriptor, descriptor); }
    QString DisplayNameCLDefault() const { return GetPVString(PropDisplayNameCLDefault); }
    void SetDisplayNameCLDefault(const QString& name) { SetPVString(PropDisplayNameCLDefault, name); }
    int32_t VarType() const { return GetPVInt32(PropVarType); }
    void SetVarType(int32_t type) { SetPVInt32(PropVarType, type); }
    QString VarValue() const { return GetPVString(PropVarValue); }
    void SetVarValue(const QString& value) { SetPVString(PropVarValue, value); }
    TWClass_LocalizeStrings* DisplayName_LocalizeStrings() const;
    // 0 for the object type's standard language, otherwise a translation type.
    int16_t VarLanguage() const { return GetPVInt16(PropVarLanguage); }
    void SetVarLanguage(int16_t language) { SetPVInt16(PropVarLanguage, language); }

    // The language of the object type the variable belongs to.
    TResourceLanguage ResourceLanguage() const;
    // The display name in the data-input / user-interface language, DisplayNameCLDefault where
    // there is no translation.
    QString DisplayNameIPLocalized() const;
    QString DisplayNameUILocalized() const;
    // UI display name + " [%" + Descriptor + "]".
    QString ParameterListName() const;
    TLocVarCalcMacroType GetCalcMacroType() const;
    // VarValue as an integer; 0 when it is none (so "46a" counts as 0).
    int32_t VarValueAsInteger() const;

    // Replaces the set by the table types of the tables the macros of VarValue name ("$TABLE.FIELD$"). The
    // caller's look-up answers the table type of an (extended) table descriptor, 0 when it knows none; types
    // outside 1 to 255 are left out.
    void GetTabSetForObjectTypeVar(const std::function<int32_t(const QString&)>& tableTypeByDescriptorExt,
                                   TTableTypeSet& tableTypes) const;

    // True for the variable types whose value is a standard text in one language.
    static bool IsLanguageVarType(int32_t varType);
    // The variable types the editor offers, in its order. Type 26 has no caption: only the
    // run-time portal variable uses it.
    static std::span<const TObjectTypeVarTypeCaption> VarTypeCaptions();

private:
    void UnpackLanguage();
};
