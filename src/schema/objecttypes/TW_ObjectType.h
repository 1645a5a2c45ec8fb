#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/resources/TResourceLanguage.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class TWClass_BorlexConfigInputCategories;
class TWClass_DataSequenceTypesHolder;
class TWClass_InputMasksRef;
class TWClass_LocalizeStrings;
class TWClass_ObjectTypeInputCategories;
class TWClass_ObjectTypes;
class TWClass_ObjectTypeVars;
class TWClass_ObjectTypeVersionOptionSets;
class TWClass_StringList;

// A kind of location object (borehole log, well, sounding, document description ...), named by
// its code, the Descriptor. It lists the tables its objects consist of (the structures live in the
// object-type definitions, so object types may share tables) and carries its variables, input
// categories, version options, further dictionaries and linked object types.
class TWClass_ObjectType : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ObjectType)

    TWClass_ObjectType();
    ~TWClass_ObjectType() override;

    enum : uint8_t
    {
        PropDescriptor = 1,
        PropDisplayNameCLDefault = 2,
        PropOptions = 3,
        PropTableNames = 4,
        PropObjectTypeVars = 5,
        PropDisplayName_LocalizeStrings = 6,
        // 7 is no longer used; what a file holds under it is dropped.
        PropInputCategories = 8,
        PropObjectTypeDictionaries = 9,
        PropLinkedObjectTypes = 10,
        PropVersionStr = 11,
        PropObjectTypeVersionOptionSets = 12,
    };

    // Bits of Options.
    enum TObjectTypeOption : uint8_t
    {
        otopt_SystemObjectType = 0,
        otopt_SEPCompatible = 1,
        otopt_CanCreate = 2,
        otopt_NeedLink = 3,
        otopt_CanCreateMesProgramms = 4,
        otopt_GraphicAttribute = 5,
        otopt_DynamicUnits = 6,
        otopt_DocumentDescription = 7,
    };

    // A new object type has the version "1.0.0"; a loaded one keeps its stored version.
    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    QString GetUserClassName() const override { return DisplayNameCLDefault(); }
    int32_t ClassImageIndex() const override { return 171; }
    // The translation type of the object type's master table in the parent definitions; -1
    // without parent definitions.
    int32_t GetLanguageID() const override;
    int32_t HiddenResourceLanguage() const override { return ResourceLanguage(); }
    QString ObjectPathCollectionItemIdentifier() const override { return Descriptor(); }
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    TWVariant GetSortValue() const override { return TWVariant(GetUserClassName()); }
    // Below the definitions holder of the object manager: the translations, the variables, the
    // table names and the mask reference, then the input categories and the version options with
    // their own children. Elsewhere no child nodes.
    void TreeViewUI_CreateChildNodes() override;

    QString Descriptor() const { return GetPVString(PropDescriptor); }
    void SetDescriptor(const QString& descriptor) { SetPVString(PropDescriptor, descriptor); }
    QString DisplayNameCLDefault() const { return GetPVString(PropDisplayNameCLDefault); }
    void SetDisplayNameCLDefault(const QString& name) { SetPVString(PropDisplayNameCLDefault, name); }
    uint32_t Options() const { return GetPVWord32(PropOptions); }
    void SetOptions(uint32_t options) { SetPVWord32(PropOptions, options); }
    // Descriptors of the object type's table structures, in order.
    TWClass_StringList* TableNames() const;
    TWClass_ObjectTypeVars* ObjectTypeVars() const;
    TWClass_LocalizeStrings* DisplayName_LocalizeStrings() const;
    TWClass_ObjectTypeInputCategories* InputCategories() const;
    // Dictionaries the object type needs beyond those its fields name.
    TWClass_StringList* ObjectTypeDictionaries() const;
    // Descriptors of the object types this one links into.
    TWClass_StringList* LinkedObjectTypes() const;
    QString VersionStr() const { return GetPVString(PropVersionStr); }
    void SetVersionStr(const QString& version) { SetPVString(PropVersionStr, version); }
    TWClass_ObjectTypeVersionOptionSets* ObjectTypeVersionOptionSets() const;

    // --- Run-time fields ---
    // The project whose stored defaults were last applied to the field defaults.
    QString LastLoadedDefaultsID;
    // The object type's dictionaries and sign libraries are loaded.
    bool DICSIGNLoaded() const { return FDICSIGNLoaded; }
    void SetDICSIGNLoaded(bool loaded) { FDICSIGNLoaded = loaded; }
    // The code of the input category in force; empty for none.
    const QString& CurrentInputCategory() const { return FCurrentInputCategory; }
    void SetCurrentInputCategory(const QString& code) { FCurrentInputCategory = code; }
    // The category in force was fixed by the main INI file.
    bool SystemInputCategory() const { return FSystemInputCategory; }
    void SetSystemInputCategory(bool fixed) { FSystemInputCategory = fixed; }
    TWClass_InputMasksRef* InputMasksRef() const { return FInputMasksRef.get(); }
    TWClass_DataSequenceTypesHolder* DataSequenceTypesHolder() const
    {
        return FDataSequenceTypesHolder.get();
    }

    // The language of the object type's texts.
    TResourceLanguage ResourceLanguage() const;
    // The display name in the data-input / user-interface language, DisplayNameCLDefault where
    // there is no translation.
    QString DisplayNameIPLocalized() const;
    QString DisplayNameUILocalized() const;
    // The name of the category whose code is exactly CurrentInputCategory; empty when none.
    QString CurrentInputCategoryName() const;

    // --- Options ---
    bool CanCreate() const { return GetItemOption(PropOptions, otopt_CanCreate); }
    bool CanCreateMesProgramms() const { return GetItemOption(PropOptions, otopt_CanCreateMesProgramms); }
    bool IsGraphicAttribute() const { return GetItemOption(PropOptions, otopt_GraphicAttribute); }
    bool HasDynamicUnits() const { return GetItemOption(PropOptions, otopt_DynamicUnits); }
    bool IsDocumentDescription() const { return GetItemOption(PropOptions, otopt_DocumentDescription); }
    // Graphic-attribute sets and document descriptions are object types of the schema, but no
    // kinds of location object.
    bool IsObjectType() const { return !IsGraphicAttribute() && !IsDocumentDescription(); }
    // Clears the list, then adds the captions of the eight option bits in bit order.
    static void GetOptionList(QStringList& list);

    // The calculated variables every object type offers to formulas, macros, layouts and
    // queries. They exist only in memory: the definitions remove them before every save.
    void AddRuntimeObjectTypeVars();
    void DeleteRuntimeObjectTypeVars();

    void LoadDataSequenceTypes();

    // Appends, depth first, the descriptors of every object type reachable through
    // LinkedObjectTypes that objectTypes holds and the list does not hold yet.
    void GetLinkedObjectTypesRecursive(const TWClass_ObjectTypes* objectTypes, QStringList& list) const;
    // The same within the object types of the parent definitions; nothing without them.
    void GetLinkedObjectTypesRecursive(QStringList& list) const;

    // VersionStr is lower than the version text.
    bool VersionIsLower(const QString& version) const;

    // Chooses the input category in force: the one the main INI file names (when the object type
    // has it), else the user's choice in the registry section "InputCategories" (when the object
    // type has it), else none. Object types without categories are left alone.
    void InitalizeInputCategory(const TWClass_BorlexConfigInputCategories* configInputCategories);

private:
    bool FDICSIGNLoaded = false;
    QString FCurrentInputCategory;
    bool FSystemInputCategory = false;
    std::unique_ptr<TWClass_InputMasksRef> FInputMasksRef;
    std::unique_ptr<TWClass_DataSequenceTypesHolder> FDataSequenceTypesHolder;
};
