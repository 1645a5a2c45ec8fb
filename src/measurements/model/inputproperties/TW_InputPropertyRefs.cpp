/*
 * Resolves references to input properties by GUID and condenses the automatic-value options of
 * several references into one state per property. A reference stores just the GUID and its
 * options; the property is looked up on each call in the analysis configuration around the
 * reference, so a name shown is the current one. The list chooses its own title from its place in
 * the tree. CalculateAutomaticType writes its results to plain members of the list and its
 * references, where they stay unchanged until it is called again or someone assigns them.
 */
#include "measurements/model/inputproperties/TW_InputPropertyRefs.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "measurements/model/inputproperties/IBorlexAnalysisConfiguration.h"
#include "measurements/model/inputproperties/TW_InputProperties.h"
#include "measurements/model/inputproperties/TW_InputProperty.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_InputPropertyRef, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_InputPropertyRefs, TW_Borlex)

namespace TWInputPropertyRefsDetail {

// The places of a reference list in an analysis type, by class number.
constexpr uint16_t FoundationTypeEntryClass = 989;
constexpr uint16_t GroundBehaviourClass = 794;
constexpr uint16_t GroundModelClass = 623;
constexpr uint16_t NormClass = 796;
constexpr uint16_t AnalysisClass = 800;
// The foundation's own parameters within a foundation-type entry.
constexpr uint8_t FoundationPropertyRefsIdent = 2;

} // namespace TWInputPropertyRefsDetail

void TWClass_InputPropertyRef::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropGUID);
    InitProperty<TW_PropertyByte>(PropSeriesValueCheck);
    InitProperty<TW_PropertyByte>(PropAllowAutomaticValue);
    InitProperty<TW_PropertyByte>(PropAutomaticValueIsDefault);
}

QString TWClass_InputPropertyRef::GetUserClassName() const
{
    // The lookup can fail, for instance when the GUID matches no property, so the result is tested
    // before its name is read.
    const TWClass_InputProperty* property = GetInputProperty();
    return property ? property->MacroName() : QString();
}

TPropRefSeriesValueCheck TWClass_InputPropertyRef::SeriesValueCheck() const
{
    // The stored byte is checked before the cast: 4 is still prrsvch_decrease_equal, 5 and above
    // read as prrsvch_none. An enumerator added after the last one needs this bound raised, or its
    // value would be read as none.
    const uint8_t value = GetPVByte(PropSeriesValueCheck);
    return value <= static_cast<uint8_t>(TPropRefSeriesValueCheck::prrsvch_decrease_equal)
               ? static_cast<TPropRefSeriesValueCheck>(value)
               : TPropRefSeriesValueCheck::prrsvch_none;
}

TWClass_InputProperty* TWClass_InputPropertyRef::GetInputProperty() const
{
    const TWClass_InputProperties* properties = TBorlexContainingAnalysisConfiguration(this).InputProperties();
    return properties ? properties->FindPropertyByGUID(GUID()) : nullptr;
}

void TWClass_InputPropertyRef::GetTorvidParameters(TBorlexStringList& list) const
{
    const TWClass_InputProperties* properties = TBorlexContainingAnalysisConfiguration(this).InputProperties();
    // The null test sits in the loop condition, so outside a configuration nothing is added.
    // Entries are appended without clearing the list, and the objects are the configuration's own
    // properties, not copies.
    for (qsizetype i = 0; properties && i < properties->Count(); ++i) {
        // Empty slots are skipped, so a position in the list need not equal the position in the
        // configuration.
        if (TWClass_InputProperty* property = properties->Property(i))
            list.AddObject(property->GetUserClassName(), property);
    }
}

QString TWClass_InputPropertyRef::ParentUserClassName() const
{
    const TW_Borlex* refs = GetParentClass(TWClass_InputPropertyRefs::StaticClass());
    const TW_Borlex* owner = refs ? refs->ParentBorlex() : nullptr;
    return owner ? owner->GetUserClassName() : QString();
}

void TWClass_InputPropertyRefs::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_InputPropertyRef::StaticClass());
}

QString TWClass_InputPropertyRefs::GetUserClassName() const
{
    using namespace TWInputPropertyRefsDetail;
    // 0 means that no prefix applies. The first matching test wins, so the order counts: a list
    // that has both GroundBehaviourClass and NormClass as parents gets 5984, not 4974.
    uint16_t prefix = 0;
    const TW_Borlex* owner = ParentBorlex();
    // This test looks at the direct owner only. Within such an entry the list's own ident decides:
    // 2 gives 4938, any other 4353.
    if (owner && owner->IsClassType(FoundationTypeEntryClass))
        prefix = Ident() == FoundationPropertyRefsIdent ? 4938 : 4353;
    else if (HasAsParent(GroundBehaviourClass))
        prefix = 5984;
    else if (HasAsParent(GroundModelClass))
        prefix = 5065;
    else if (HasAsParent(NormClass) || HasAsParent(AnalysisClass))
        prefix = 4974;
    const QString text = LocalizedString(3772);
    return prefix == 0 ? text : LocalizedString(prefix) + u' ' + text;
}

void TWClass_InputPropertyRefs::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_InputPropertyRef::StaticClass();
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    // "Input parameter".
    options.HintRes = 2230;
}

TWClass_InputPropertyRef* TWClass_InputPropertyRefs::Ref(qsizetype index) const
{
    // An index out of range or an item of another class gives null, which both loops in
    // CalculateAutomaticType rely on to skip such items.
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    return item && item->InheritsFrom(TWClass_InputPropertyRef::StaticClass()) ? static_cast<TWClass_InputPropertyRef*>(item)
                                                                                 : nullptr;
}

// For each reference here, the whole summary list is searched for the same GUID. Only the
// summary's options count; the reference's own AllowAutomaticValue is not read. With three matches
// of which two allow it, total is 3 and with is 2, giving mixed; three of three give all.
void TWClass_InputPropertyRefs::CalculateAutomaticType(const TWClass_InputPropertyRefs& summary)
{
    // Reset first because the loop can only switch it on; otherwise a true from an earlier call
    // would remain.
    ShouldShowAutoCheckBox = false;
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_InputPropertyRef* ref = Ref(i);
        if (!ref)
            continue;
        int total = 0;
        int with = 0;
        for (qsizetype j = 0; j < summary.Count(); ++j) {
            const TWClass_InputPropertyRef* other = summary.Ref(j);
            if (!other || other->GUID() != ref->GUID())
                continue;
            // Several references to one property in the summary are counted separately, which is
            // what makes a mixed result possible.
            ++total;
            if (other->AllowAutomaticValue())
                ++with;
        }
        // Zero must be tested before the comparison with total. Without any match both counters
        // are 0, and the comparison would report all.
        if (with == 0)
            ref->CurrentAutomaticType = TPropAutomaticType::prautot_without;
        else if (with == total)
            ref->CurrentAutomaticType = TPropAutomaticType::prautot_all;
        else
            ref->CurrentAutomaticType = TPropAutomaticType::prautot_mixed;
        // One reference that is not without is enough to set the flag for the whole list.
        if (ref->CurrentAutomaticType != TPropAutomaticType::prautot_without)
            ShouldShowAutoCheckBox = true;
    }
}
