#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_FieldDefs;
class TWClass_InputProperties;
class TWClass_InputPropertyRefs;
class TWClass_Record;
class TWClass_Table;
struct _xmlNode;
class TWClass_InputProperty;
class TWClass_InputPropertyValue;

// How a value set is aligned with its definitions.
enum TIpvPrepareOption : uint8_t
{
    tipvpo_RemoveNotUsed = 1,    // values without a definition are removed
    tipvpo_UnvisibleNotUsed = 2, // values without a definition are hidden and sort last
    tipvpo_PrepareExisting = 4,  // existing values are bound again, none is added
};

// An object that keeps value sets for its sections in a collection (a foundation): it names the
// list, tells whether its sections are edited, and prepares a set added to the list.
class IInputValueSectionsOwner
{
public:
    virtual ~IInputValueSectionsOwner() = default;
    // The sections may be added and deleted (a generator); otherwise the list only shows them.
    virtual bool SectionsEditable() const = 0;
    // The caption of the list; empty where the owner has none.
    virtual QString SectionsCaption() const = 0;
    virtual void SectionSetAdded() = 0;
};

// The input values one object holds, sorted by the position of their definitions.
class TWClass_InputPropertiesValues : public TW_Borlex
{
    BORLEX_CLASS(TWClass_InputPropertiesValues)

    void InitProperties() override;
    // A set added to the sections of a foundation gets its values from the foundation.
    void AfterAddCollectionItem() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Input parameters".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 132; }
    int32_t GetHelpClassID(int /*referenceType*/) const override { return 6734; }

    TWClass_InputPropertyValue* Value(qsizetype index) const;
    TWClass_InputPropertyValue* GetPropertyValueByGUID(const QString& guid) const;
    // Appends a value bound to the property at its position in its list, in the unit of the unit
    // system, automatic when asked.
    TWClass_InputPropertyValue* AddProperty(const TWClass_InputProperty& property, qsizetype position,
                                            const QString& unitSystemGUID = QString(),
                                            bool automaticIsDefault = false);
    // Aligns the values with the definitions (options: TIpvPrepareOption bits): without definitions
    // every value counts as not used; with references only the referenced properties are used.
    // Unused values are removed or hidden; every used property gets its value (with
    // tipvpo_PrepareExisting and no references only existing ones are bound again); then the values
    // are sorted by the position of their definitions and the dependencies are applied.
    void PrepareFromConfig(const TWClass_InputProperties* definitions, uint8_t options);
    void PrepareFromConfig(const TWClass_InputProperties* definitions, const TWClass_InputPropertyRefs* references,
                           uint8_t options, const QString& unitSystemGUID);
    // Hides every value whose dependence condition holds on a record of the shown values, with its
    // profile value and group members.
    void CheckDependencies();
    // The formula with every "$" + short name + "$" (case ignored) of a bound value replaced by
    // the value's result.
    QString ReplaceFormelParams(const QString& formula) const;
    // The kernel parameter of every shown value not hidden by a dependence, in set order.
    void TorvidXML(_xmlNode* parent) const;
    // A field "%" + prefix + short name per shown value: a double field with the unit and format
    // of the definition, text of 254 for a list or range and for texts, and for a numeric
    // property with a unit a second text field "_UNIT" of 60.
    void AddToStructure(TWClass_FieldDefs& fields, const QString& fieldPrefix, const QString& longNamePrefix) const;
    // The fields of the structure get each value's result and unit.
    void AddToRecord(TWClass_Record& record, const TWClass_FieldDefs& fields, const QString& fieldPrefix) const;
    // The editor lays the inputs out side by side, except in a graphic document.
    bool HorizontalInputProperties() const;
    void DisableShowUseInAnalysisName();
    void DisableShowVariations();
    void DisableAllowEdit();
    void ResetDependenceUnvisible();
    // The product of the variations of the shown values; 1 for an empty set. Depth profiles and
    // group members count once.
    int VariationCount() const;
    void SetupUnitSystem(const QString& unitSystemGUID);
    void UNITS_GRAPHIC_UnitSystemConvert(const QString& unitSystemGUID);
    bool HasUseFullDependencies() const;
    // The run-time marks of profile values and group members follow the definitions.
    void MarkProfilesAndGroups() const;
};

// The input-value sets of the sections of a foundation.
class TWClass_InputPropertiesValuesCollection : public TW_Borlex
{
    BORLEX_CLASS(TWClass_InputPropertiesValuesCollection)

    void InitProperties() override;
    // At least one set, one at a time; the sections of a generator can be added and deleted.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // The owner's name of its sections, else "untitled".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 132; }
    // A new element may be added; inside an owner of sections an item is a "Section".
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;

    TWClass_InputPropertiesValues* Set(qsizetype index) const;
    // The object whose sections the sets are; none.
    IInputValueSectionsOwner* SectionsOwner() const;
    // One record per set, filled by the set.
    void AddToTable(TWClass_Table& table, const QString& fieldPrefix) const;
    // The product of the sets' variations.
    int VariationCount() const;
};
