/*
 * Keeps a set of input values in step with their definitions and turns the set into table fields,
 * records, formula text and XML. PrepareFromConfig is the centre: it sorts out unused values,
 * assigns or adds the others, and then sorts, marks and checks dependencies. The dependency check
 * reuses the table export by writing the set into a work table and testing the expressions on its
 * record. A collection holds several such sets as sections, and asks its parent, if that
 * implements the sections interface, for caption and editability.
 */
#include "measurements/model/inputproperties/TW_InputPropertiesValues.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/resources/LocalizedString.h"
#include "measurements/model/inputproperties/TW_InputProperties.h"
#include "measurements/model/inputproperties/TW_InputProperty.h"
#include "measurements/model/inputproperties/TW_InputPropertyValue.h"
#include "foundation/xml/TBorlexXmlDocument.h"
#include "measurements/model/inputproperties/TW_InputPropertyDependencies.h"
#include "measurements/model/inputproperties/TW_InputPropertyNumeric.h"
#include "measurements/model/inputproperties/TW_InputPropertyRefs.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/BorlexSelections.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <vector>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_InputPropertiesValues, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_InputPropertiesValuesCollection, TW_Borlex)

namespace TWInputPropertiesValuesDetail {

// The sort position of a hidden value: behind every used one.
constexpr int32_t HiddenSortID = 9999;
// The graphic document: its values are laid out one below the other.
constexpr uint16_t GraphicDocumentClass = 135;
// The length of the text fields of lists, ranges and texts, and of a unit.
constexpr int32_t TextFieldLength = 254;
// Length of the companion text field that AddToStructure creates for the unit of a numeric value.
constexpr int32_t UnitFieldLength = 60;

// The value's part of the name of a section.
QString SectionEntry(const TWClass_InputPropertyValue& value)
{
    const TWClass_InputProperty* definition = value.PropertyDefinitions();
    // The plain result is the starting point; the switch replaces it for variations that have no
    // single value to show.
    QString shown = value.ResultValue();
    switch (value.VariationType()) {
    case TInputPropertyVariationType::ipnt_list:
        shown = QStringLiteral("values");
        break;
    case TInputPropertyVariationType::ipnt_increment:
        shown = QStringLiteral("range");
        break;
    case TInputPropertyVariationType::ipnt_novalue:
        shown = QStringLiteral("noValue");
        break;
    case TInputPropertyVariationType::ipnt_auto:
        shown = QStringLiteral("auto");
        break;
    default:
        break;
    }
    // Without a definition there is no description to put in front, and the plain result is used
    // even for lists and ranges.
    if (!definition)
        return QStringLiteral(" = ") + value.ResultValue();
    // A definition described as "Width" gives "Width = 2.5" for a single value of 2.5 and "Width =
    // range" for an increment.
    return definition->Description() + QStringLiteral(" = ") + shown;
}

} // namespace TWInputPropertiesValuesDetail

void TWClass_InputPropertiesValues::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_InputPropertyValue::StaticClass());
}

void TWClass_InputPropertiesValues::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_InputPropertyValue::StaticClass();
    options.CollectionFrameOption =
        TCollectionFrameOption::tcfb_allbuttons | TCollectionFrameOption::tcfb_hideworkbutton;
    // "Double-click on an entry to edit properties".
    options.HintRes = 3256;
    // A set may be empty, whereas the collection of sets below asks for at least one item.
    options.MinItemCount = 0;
}

QString TWClass_InputPropertiesValues::GetUserClassName() const
{
    const TW_Borlex* parent = ParentBorlex();
    // Only a set inside a collection is named after its contents; one that stands alone, or has no
    // parent, gets the general name. A section with two values reads like "Width = 2.5, Depth =
    // values", and an empty section has an empty name.
    if (!parent || !parent->InheritsFrom(TWClass_InputPropertiesValuesCollection::StaticClass()))
        return LocalizedString(2235);
    QStringList entries;
    for (qsizetype i = 0; i < Count(); ++i)
        if (const TWClass_InputPropertyValue* value = Value(i))
            entries.append(TWInputPropertiesValuesDetail::SectionEntry(*value));
    return entries.join(QStringLiteral(", "));
}

void TWClass_InputPropertiesValues::AfterAddCollectionItem()
{
    TW_Borlex::AfterAddCollectionItem();
    TW_Borlex* parent = ParentBorlex();
    // The class check comes before the static cast, because a set may also have a parent of
    // another kind. The owner is told only after the base class has finished its own work on the
    // added item.
    if (parent && parent->InheritsFrom(TWClass_InputPropertiesValuesCollection::StaticClass())) {
        if (IInputValueSectionsOwner* owner = static_cast<TWClass_InputPropertiesValuesCollection*>(parent)->SectionsOwner())
            owner->SectionSetAdded();
    }
}

TWClass_InputPropertyValue* TWClass_InputPropertiesValues::Value(qsizetype index) const
{
    // The range is tested before the item is fetched, and the class before the cast. Loops over
    // the set therefore have to expect null even for a position below Count.
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    return item && item->InheritsFrom(TWClass_InputPropertyValue::StaticClass())
               ? static_cast<TWClass_InputPropertyValue*>(item)
               : nullptr;
}

TWClass_InputPropertyValue* TWClass_InputPropertiesValues::GetPropertyValueByGUID(const QString& guid) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_InputPropertyValue* value = Value(i);
        // GUIDs match regardless of case, and the first match in the current order is returned.
        if (value && value->PropertyGUID().compare(guid, Qt::CaseInsensitive) == 0)
            return value;
    }
    return nullptr;
}

TWClass_InputPropertyValue* TWClass_InputPropertiesValues::AddProperty(const TWClass_InputProperty& property,
                                                                       qsizetype position,
                                                                       const QString& unitSystemGUID,
                                                                       bool automaticIsDefault)
{
    // The value joins the collection first, so the collection holds it and the returned pointer is
    // only for further setup. The default variation is applied here and not when PrepareFromConfig
    // updates an existing value.
    auto* value = AddClassToCollection<TWClass_InputPropertyValue>();
    value->AssignInputPropertyDefinitions(property, position, unitSystemGUID);
    value->AssignInputPropertyDefaultVariation(property);
    value->SetAutomaticValue(automaticIsDefault);
    return value;
}

void TWClass_InputPropertiesValues::PrepareFromConfig(const TWClass_InputProperties* definitions,
                                                      uint8_t options)
{
    // No references means that all definitions count, and the empty GUID means that no particular
    // unit system is asked for.
    PrepareFromConfig(definitions, nullptr, options, QString());
}

void TWClass_InputPropertiesValues::PrepareFromConfig(const TWClass_InputProperties* definitions,
                                                      const TWClass_InputPropertyRefs* references,
                                                      uint8_t options, const QString& unitSystemGUID)
{
    using namespace TWInputPropertiesValuesDetail;
    // Reads the references without a null test, so it may be called only when references were
    // given; the condition below tests that first.
    const auto referenced = [references](const QString& guid) {
        for (qsizetype i = 0; i < references->Count(); ++i) {
            const TWClass_InputPropertyRef* reference = references->Ref(i);
            if (reference && reference->GUID().compare(guid, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    };
    // Unused values are collected first and handled afterwards, since freeing an item inside the
    // index loop would shift the positions still to be visited.
    std::vector<TW_Borlex*> unused;
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_InputPropertyValue* value = Value(i);
        if (!value)
            continue;
        // Clears the effect of an earlier call, so that a value hidden then shows again once it is
        // in use.
        value->Visible = true;
        // A value is unused when there are no definitions at all, when references are given and
        // none names it, or when its definition is gone. The order matters: definitions is tested
        // for null before it is used.
        if (!definitions || (references && !referenced(value->PropertyGUID())) ||
            !definitions->FindPropertyByGUID(value->PropertyGUID()))
            unused.push_back(value);
    }
    for (TW_Borlex* value : unused) {
        // Removal takes precedence when both options are set. With neither option the unused
        // values stay in the set and remain visible.
        if (options & tipvpo_RemoveNotUsed) {
            FreeCollectionItem(value);
        } else if (options & tipvpo_UnvisibleNotUsed) {
            // The cast needs no class check, as the list was filled from Value.
            auto* hidden = static_cast<TWClass_InputPropertyValue*>(value);
            hidden->Visible = false;
            hidden->InputPropertySortID = HiddenSortID;
        }
    }
    // Without definitions there is nothing to assign, and the sorting and marking at the end are
    // skipped too.
    if (!definitions)
        return;
    if (references) {
        for (qsizetype i = 0; i < references->Count(); ++i) {
            const TWClass_InputPropertyRef* reference = references->Ref(i);
            // The position is that of the definition, not of the reference. If the first reference
            // names the third definition, its value gets position 2.
            const qsizetype position = reference ? definitions->IndexOfGUID(reference->GUID()) : -1;
            const TWClass_InputProperty* property = position >= 0 ? definitions->Property(position) : nullptr;
            // A null reference, or one whose GUID has no definition, is passed over without adding
            // a value.
            if (!property)
                continue;
            TWClass_InputPropertyValue* value = GetPropertyValueByGUID(property->PropertyGUID());
            // The reference's automatic default applies only to a newly added value; an existing
            // one does not receive it here.
            if (value)
                value->AssignInputPropertyDefinitions(*property, position, unitSystemGUID);
            else
                value = AddProperty(*property, position, unitSystemGUID, reference->AutomaticValueIsDefault());
            // These settings belong to the reference rather than the definition, so they are set
            // for new and existing values alike.
            value->SeriesValueCheck = reference->SeriesValueCheck();
            value->CurrentAutomaticType = reference->CurrentAutomaticType;
            value->ShowAutomaticType = references->ShouldShowAutoCheckBox;
        }
    } else if (options & tipvpo_PrepareExisting) {
        // Updates the values already present and adds none. This option has an effect only when no
        // references are given, because the references branch is tested first.
        for (qsizetype i = 0; i < Count(); ++i) {
            TWClass_InputPropertyValue* value = Value(i);
            const qsizetype position = value ? definitions->IndexOfGUID(value->PropertyGUID()) : -1;
            if (position >= 0 && definitions->Property(position))
                value->AssignInputPropertyDefinitions(*definitions->Property(position), position, unitSystemGUID);
        }
    } else {
        // With neither references nor the option, each definition ends up with a value: an
        // existing one is updated and a missing one is added.
        for (qsizetype i = 0; i < definitions->Count(); ++i) {
            const TWClass_InputProperty* property = definitions->Property(i);
            if (!property)
                continue;
            TWClass_InputPropertyValue* value = GetPropertyValueByGUID(property->PropertyGUID());
            if (value)
                value->AssignInputPropertyDefinitions(*property, i, unitSystemGUID);
            else
                value = AddProperty(*property, i, unitSystemGUID, false);
            // There is no reference to supply these settings, so they return to neutral and
            // nothing from an earlier call with references remains.
            value->SeriesValueCheck = TPropRefSeriesValueCheck::prrsvch_none;
            value->CurrentAutomaticType = TPropAutomaticType::prautot_without;
            value->ShowAutomaticType = false;
        }
    }
    // These steps come last because they work on the finished set, after values were removed,
    // added and given their definitions.
    SortUp(false);
    MarkProfilesAndGroups();
    CheckDependencies();
}

void TWClass_InputPropertiesValues::MarkProfilesAndGroups() const
{
    // The method is const because the list itself does not change, yet it writes flags into the
    // values, which Value hands out as modifiable.
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TWClass_InputPropertyValue* value = Value(i)) {
            value->ProfileValue = value->IsProfileValue();
            value->ParameterGroupMember = value->IsParameterGroupValue();
        }
    }
}

void TWClass_InputPropertiesValues::CheckDependencies()
{
    // Building a table is costly compared with this test, so sets without usable dependencies
    // leave at once.
    if (!HasUseFullDependencies())
        return;
    // The expressions are selections on table records, so the whole set is written as one record
    // of a work table. The fields must exist before the record is filled, since AddToRecord looks
    // them up by name.
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    TWClass_FieldDefs* fields = table->TableStructure()->FieldDefs();
    // No prefix is used, so the expressions can name the fields without one.
    AddToStructure(*fields, QString(), QString());
    TWClass_Record* record = table->AppendRecord();
    AddToRecord(*record, *fields, QString());
    // Clears the previous outcome, so that a value whose condition no longer holds appears again.
    ResetDependenceUnvisible();
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_InputPropertyValue* value = Value(i);
        if (!value || !value->HasUseFullDependencies())
            continue;
        // A true HasUseFullDependencies is taken to mean that both the definition and its
        // dependencies exist; neither pointer is tested here.
        const TWClass_InputPropertyDependencies* dependencies = value->PropertyDefinitions()->Dependencies();
        for (qsizetype j = 0; j < dependencies->Count(); ++j) {
            const TWClass_InputPropertyDependence* dependence = dependencies->Dependence(j);
            // A matching expression hides the value together with its sub-values, and one match is
            // enough. The record is not rebuilt in between, so hiding one value does not change
            // the data that later expressions are tested on.
            if (dependence && RecordMatchesSelection(dependence->Expression(), record, fields)) {
                value->DependenceUnvisible = true;
                value->SetSubValuesDependenceUnvisible();
                break;
            }
        }
    }
}

QString TWClass_InputPropertiesValues::ReplaceFormelParams(const QString& formula) const
{
    QString text = formula;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_InputPropertyValue* value = Value(i);
        const TWClass_InputProperty* definition = value ? value->PropertyDefinitions() : nullptr;
        // A name stands between dollar signs in the formula, in any case: with the name B and the
        // result 2.5, "$b$*2" becomes "2.5*2". Values without a name are skipped, as they would
        // otherwise replace "$$". Unknown names stay in the text.
        if (definition && !definition->MacroName().isEmpty())
            text.replace(u'$' + definition->MacroName() + u'$', value->ResultValue(), Qt::CaseInsensitive);
    }
    return text;
}

void TWClass_InputPropertiesValues::TorvidXML(_xmlNode* parent) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_InputPropertyValue* value = Value(i);
        // Relies on DependenceUnvisible from the last CheckDependencies; the check is not repeated
        // here, so it has to have run after the latest change of a value.
        if (value && value->HasVisibleReference() && !value->DependenceUnvisible)
            value->TorvidXML(parent);
    }
}

void TWClass_InputPropertiesValues::AddToStructure(TWClass_FieldDefs& fields, const QString& fieldPrefix,
                                                   const QString& longNamePrefix) const
{
    using namespace TWInputPropertiesValuesDetail;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_InputPropertyValue* value = Value(i);
        QString name;
        // CanAddToStructure also fills in the field name, so it must run before the search for an
        // existing field. When two values lead to the same name, the first defines the field and
        // the second adds nothing.
        if (!value || !value->CanAddToStructure(fieldPrefix, name) || fields.FindFieldDef(name))
            continue;
        const TWClass_InputProperty* definition = value->PropertyDefinitions();
        const QString longName = longNamePrefix + definition->Description();
        switch (definition->PropertyType()) {
        case TInputPropertyType::iptp_numeric: {
            const TInputPropertyVariationType variation = value->VariationType();
            // A list or range holds more than one number and cannot go into a double field, so it
            // becomes text. The field type thus depends on the current variation, and the
            // structure has to be built again when the variation changes.
            if (variation == TInputPropertyVariationType::ipnt_list ||
                variation == TInputPropertyVariationType::ipnt_increment) {
                fields.AddTextFieldDef(name, TextFieldLength, longName);
            } else {
                TWClass_FieldDef* field = fields.AddDoubleFieldDef(name, longName);
                // Unit and number format come from the definition's own field; without one the new
                // field keeps its defaults.
                if (const TWClass_FieldDef* source = definition->FieldDef()) {
                    field->SetField_Unit(source->Field_Unit());
                    field->SetField_Fmt(source->Field_Fmt());
                }
            }
            const TWClass_InputPropertyNumeric* main = definition->NumericDefinitions();
            // Only a numeric definition with a unit GUID gets this extra field: a value named B
            // then has the fields B and B_UNIT.
            if (main && !main->PropertyUnitGUID().isEmpty())
                fields.AddTextFieldDef(name + QStringLiteral("_UNIT"), UnitFieldLength,
                                       longName + u' ' + LocalizedString(6317));
            break;
        }
        case TInputPropertyType::iptp_text:
        case TInputPropertyType::iptp_filename:
            fields.AddTextFieldDef(name, TextFieldLength, longName);
            break;
        // Dates get no field, so AddToRecord finds no column for them and passes them over.
        case TInputPropertyType::iptp_date:
            break;
        }
    }
}

void TWClass_InputPropertiesValues::AddToRecord(TWClass_Record& record, const TWClass_FieldDefs& fields,
                                                const QString& fieldPrefix) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_InputPropertyValue* value = Value(i);
        QString name;
        qsizetype index = -1;
        // Columns are found by name, not by position, so the table may hold other fields as well.
        // The prefix must be the one used in AddToStructure, or no column is found and the value
        // is left out.
        if (!value || !value->CanAddToStructure(fieldPrefix, name) || !fields.FindFieldIndex(name, index))
            continue;
        record.SetValue(index, value->ResultValue());
        qsizetype unitIndex = -1;
        // The unit column exists only for some numeric values, so it is looked up rather than
        // assumed. A definition without a field writes an empty unit.
        if (fields.FindFieldIndex(name + QStringLiteral("_UNIT"), unitIndex)) {
            const TWClass_FieldDef* source = value->PropertyDefinitions()->FieldDef();
            record.SetValue(unitIndex, source ? source->Field_Unit() : QString());
        }
    }
}

bool TWClass_InputPropertiesValues::HorizontalInputProperties() const
{
    // False for a set at any depth below a graphic document, whose values are stacked vertically.
    return !HasAsParent(TWInputPropertiesValuesDetail::GraphicDocumentClass);
}

void TWClass_InputPropertiesValues::DisableShowUseInAnalysisName()
{
    // Acts only on the values present at the time of the call; one added later does not get this
    // setting from here. The same holds for the next two methods.
    for (qsizetype i = 0; i < Count(); ++i)
        if (TWClass_InputPropertyValue* value = Value(i))
            value->ShowUseInAnalysisName = false;
}

void TWClass_InputPropertiesValues::DisableShowVariations()
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (TWClass_InputPropertyValue* value = Value(i))
            value->ShowVariations = false;
}

void TWClass_InputPropertiesValues::DisableAllowEdit()
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (TWClass_InputPropertyValue* value = Value(i))
            value->AllowEdit = false;
}

void TWClass_InputPropertiesValues::ResetDependenceUnvisible()
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (TWClass_InputPropertyValue* value = Value(i))
            value->DependenceUnvisible = false;
}

int TWClass_InputPropertiesValues::VariationCount() const
{
    // Refreshes the profile and group flags first, so that the values are counted with their
    // current state.
    MarkProfilesAndGroups();
    int count = 1;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_InputPropertyValue* value = Value(i);
        // The counts multiply, as each variation of one value is combined with each of the others:
        // 3 and 4 variations give 12. Values without a visible reference are left out, and an
        // empty set counts as 1.
        if (value && value->HasVisibleReference())
            count *= value->VariationCount();
    }
    return count;
}

void TWClass_InputPropertiesValues::SetupUnitSystem(const QString& unitSystemGUID)
{
    // An empty GUID is passed on to the values here, unlike in the conversion below, which stops
    // on it.
    for (qsizetype i = 0; i < Count(); ++i)
        if (TWClass_InputPropertyValue* value = Value(i))
            value->SetupUnitSystem(unitSystemGUID);
}

void TWClass_InputPropertiesValues::UNITS_GRAPHIC_UnitSystemConvert(const QString& unitSystemGUID)
{
    // Without a target system there is nothing to convert to, so the values stay as they are.
    if (unitSystemGUID.isEmpty())
        return;
    for (qsizetype i = 0; i < Count(); ++i)
        if (TWClass_InputPropertyValue* value = Value(i))
            value->UNITS_GRAPHIC_UnitSystemConvert(unitSystemGUID);
}

bool TWClass_InputPropertiesValues::HasUseFullDependencies() const
{
    // One value is enough; CheckDependencies uses this to decide whether its work table is needed.
    for (qsizetype i = 0; i < Count(); ++i)
        if (const TWClass_InputPropertyValue* value = Value(i); value && value->HasUseFullDependencies())
            return true;
    return false;
}

void TWClass_InputPropertiesValuesCollection::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_InputPropertiesValues::StaticClass());
}

void TWClass_InputPropertiesValuesCollection::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_InputPropertiesValues::StaticClass();
    const IInputValueSectionsOwner* owner = SectionsOwner();
    // The buttons appear only when an owner exists and allows editing; a collection without an
    // owner is treated as not editable. Multiple selection is off in both cases.
    options.CollectionFrameOption =
        (owner && owner->SectionsEditable() ? TCollectionFrameOption::tcfb_hideworkbutton
                                            : TCollectionFrameOption::tcfb_hidebuttons) |
        TCollectionFrameOption::tcfb_DisableMultiSelect;
    // At least one section is required, even when the owner allows editing.
    options.MinItemCount = 1;
}

QString TWClass_InputPropertiesValuesCollection::GetUserClassName() const
{
    const IInputValueSectionsOwner* owner = SectionsOwner();
    const QString caption = owner ? owner->SectionsCaption() : QString();
    // The general caption covers both a missing owner and an owner that returns an empty text.
    return caption.isEmpty() ? LocalizedString(1042) : caption;
}

void TWClass_InputPropertiesValuesCollection::GetClipboardInfo(const TW_MetaClass* clipboardClass,
                                                               TTW_ClipboardInfo& info) const
{
    TW_Borlex::GetClipboardInfo(clipboardClass, info);
    // The flag is added to what the base class has set, so the base call has to come first.
    info.ClipboardInfo |= TClipInsertOption::tclpo_AddNewElement;
    if (SectionsOwner())
        info.ItemClassName = LocalizedString(3769);
}

IInputValueSectionsOwner* TWClass_InputPropertiesValuesCollection::SectionsOwner() const
{
    // The owner is an interface that the parent may or may not implement, hence the dynamic cast.
    // It gives null for a missing or unsuitable parent, so callers must test the result. Nothing
    // is stored, so a change of parent takes effect at once.
    return dynamic_cast<IInputValueSectionsOwner*>(ParentBorlex());
}

TWClass_InputPropertiesValues* TWClass_InputPropertiesValuesCollection::Set(qsizetype index) const
{
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    return item && item->InheritsFrom(TWClass_InputPropertiesValues::StaticClass())
               ? static_cast<TWClass_InputPropertiesValues*>(item)
               : nullptr;
}

void TWClass_InputPropertiesValuesCollection::AddToTable(TWClass_Table& table, const QString& fieldPrefix) const
{
    const TWClass_FieldDefs* fields = table.TableStructure()->FieldDefs();
    // The fields must already be in the table, built with the same prefix; none are created here.
    for (qsizetype i = 0; fields && i < Count(); ++i) {
        const TWClass_InputPropertiesValues* set = Set(i);
        // The record is appended before the set is tested, so each position gives a row even when
        // its set is null, and rows keep the order of the sets.
        TWClass_Record* record = table.AppendRecord();
        if (set && record)
            set->AddToRecord(*record, *fields, fieldPrefix);
    }
}

int TWClass_InputPropertiesValuesCollection::VariationCount() const
{
    int count = 1;
    for (qsizetype i = 0; i < Count(); ++i)
        if (const TWClass_InputPropertiesValues* set = Set(i))
            count *= set->VariationCount();
    return count;
}
