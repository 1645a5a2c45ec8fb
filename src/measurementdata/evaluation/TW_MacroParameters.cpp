/*
 * Keeps an ordered list of macro parameters and answers questions about it: which parameter has a
 * given name, name with record condition, or token, and which states, types, formats and detection
 * limits occur. Searches by name go through the index in FLookup, built on first use and checked
 * against the list's size before it is used again; the other questions walk the list. The index
 * stores list positions, so it is stale once the list changes. TWClass_MacroParser uses the class
 * for the parameters of one macro and for the distinct references over its macros.
 */
#include "measurementdata/evaluation/TW_MacroParameters.h"

#include "foundation/config/TBorlexIniDocument.h"
#include "foundation/model/TCollectionOptions.h"
#include "measurementdata/evaluation/TW_MacroParameter.h"
#include "schema/fields/TW_FieldDef.h"

#include <limits>

BORLEX_CLASS_IMPL(TWClass_MacroParameters, TW_Borlex)

namespace TWMacroParametersDetail {

bool IsTextParameter(const TWClass_MacroParameter& parameter)
{
    // A parameter without a field definition does not count as text, so RemoveParametersByState
    // removes it even with ignoreTextParams.
    const TWClass_FieldDef* fieldDef = parameter.ParameterDef();
    return fieldDef && fieldDef->IsTextMemo();
}

// A value below the detection limit that is not calculated through a B format.
bool IsPlainDetectionLimit(const TWClass_MacroParameter& parameter)
{
    return parameter.ParameterState() == mpast_RecordValue && parameter.BelowDetectionLimit() &&
           parameter.ParameterFormat() != mpfmt_CalcDetectionLimit;
}

// Names equal ignoring case (as the comparisons of the parameters take them) share their key.
QString NameKey(const QString& name)
{
    return TBorlexIniDocument::NameKey(name);
}

} // namespace TWMacroParametersDetail

void TWClass_MacroParameters::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_MacroParameter::StaticClass());
}

void TWClass_MacroParameters::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_MacroParameter::StaticClass();
}

TWClass_MacroParameter* TWClass_MacroParameters::Parameter(qsizetype index) const
{
    // The range and class tests turn a position that no longer fits into null, which is why the
    // loops below test the result before they use it.
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    return item && item->InheritsFrom(TWClass_MacroParameter::StaticClass())
               ? static_cast<TWClass_MacroParameter*>(item)
               : nullptr;
}

TWClass_MacroParameter* TWClass_MacroParameters::AddParameter()
{
    return AddClassToCollection<TWClass_MacroParameter>();
}

QString TWClass_MacroParameters::SameParameterKey(const TWClass_MacroParameter& parameter)
{
    using namespace TWMacroParametersDetail;
    // The zero character keeps the two parts apart: without it, name AB with condition C and name
    // A with condition BC would share one key.
    return NameKey(parameter.Parameter()) + QChar(0) + NameKey(parameter.RecordCondition());
}

const TWClass_MacroParameters::TLookup& TWClass_MacroParameters::Lookup() const
{
    using namespace TWMacroParametersDetail;
    // The size is the one sign of change tested here. A change that leaves the count as it was,
    // such as a new name for a parameter, has to go through ForgetLookup, or the old keys stay in
    // use.
    if (FLookup && FLookup->Count == Count())
        return *FLookup;
    FLookup = std::make_unique<TLookup>();
    FLookup->Count = Count();
    // Positions are added in rising order, so the first match under a key is also the first in the
    // list. The returned reference ends with the next rebuild or ForgetLookup.
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TWClass_MacroParameter* item = Parameter(i)) {
            FLookup->ByName[NameKey(item->Parameter())].push_back(i);
            FLookup->ByNameAndCondition[SameParameterKey(*item)].push_back(i);
        }
    }
    return *FLookup;
}

TWClass_MacroParameter* TWClass_MacroParameters::FindMacroParameter(const QString& parameter) const
{
    const TLookup& lookup = Lookup();
    const auto found = lookup.ByName.constFind(TWMacroParametersDetail::NameKey(parameter));
    if (found == lookup.ByName.constEnd())
        return nullptr;
    for (const qsizetype index : *found) {
        TWClass_MacroParameter* item = Parameter(index);
        // The key narrows the candidates and this comparison decides, so a name that shares the
        // key without being equal for Qt is passed over.
        if (item && item->Parameter().compare(parameter, Qt::CaseInsensitive) == 0)
            return item;
    }
    return nullptr;
}

TWClass_MacroParameter*
TWClass_MacroParameters::FindMacroParameter(const TWClass_MacroParameter& parameter) const
{
    TWClass_MacroParameter* first = nullptr;
    ForEachSameMacroParameter(parameter, [&first](TWClass_MacroParameter& item) {
        if (!first)
            first = &item;
    });
    return first;
}

void TWClass_MacroParameters::ForEachSameMacroParameter(
    const TWClass_MacroParameter& parameter, const std::function<void(TWClass_MacroParameter&)>& visit) const
{
    const TLookup& lookup = Lookup();
    const auto found = lookup.ByNameAndCondition.constFind(SameParameterKey(parameter));
    if (found == lookup.ByNameAndCondition.constEnd())
        return;
    // A copy: the visit may change the list, which drops the look-up.
    const std::vector<qsizetype> indexes = *found;
    for (const qsizetype index : indexes) {
        // The position is read again because an earlier visit may have changed the list: a
        // position past the end gives null, and IsSameMacroParameter rejects a different item that
        // has moved there.
        TWClass_MacroParameter* item = Parameter(index);
        if (item && item->IsSameMacroParameter(parameter))
            visit(*item);
    }
}

TWClass_MacroParameter* TWClass_MacroParameters::FindParameterRelation(const QString& token) const
{
    // Walks the list, as the token is not part of the look-up keys. Case matters here, unlike in
    // the search by name.
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_MacroParameter* item = Parameter(i);
        if (item && item->ParameterRelation() == token)
            return item;
    }
    return nullptr;
}

bool TWClass_MacroParameters::HasParametersState(TMacroParameterState state) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_MacroParameter* item = Parameter(i);
        if (item && item->ParameterState() == state)
            return true;
    }
    return false;
}

bool TWClass_MacroParameters::HasParametersType(TMacroParameterType type) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_MacroParameter* item = Parameter(i);
        if (item && item->ParameterType() == type)
            return true;
    }
    return false;
}

bool TWClass_MacroParameters::HasParametersFormat(TMacroParameterFormat format) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_MacroParameter* item = Parameter(i);
        if (item && item->ParameterFormat() == format)
            return true;
    }
    return false;
}

void TWClass_MacroParameters::RemoveParametersByState(TMacroParameterState state, bool ignoreTextParams)
{
    // Runs from the end because AtFree moves up the items behind i: going forward, removing item 2
    // would bring item 3 to place 2 and the loop would skip it.
    for (qsizetype i = Count() - 1; i >= 0; --i) {
        const TWClass_MacroParameter* item = Parameter(i);
        if (item && item->ParameterState() == state &&
            !(ignoreTextParams && TWMacroParametersDetail::IsTextParameter(*item)))
            AtFree(i);
    }
}

void TWClass_MacroParameters::RemoveParametersByType(TMacroParameterType type)
{
    for (qsizetype i = Count() - 1; i >= 0; --i) {
        const TWClass_MacroParameter* item = Parameter(i);
        if (item && item->ParameterType() == type)
            AtFree(i);
    }
}

void TWClass_MacroParameters::FormatValues()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TWClass_MacroParameter* item = Parameter(i))
            item->FormatValue();
    }
}

bool TWClass_MacroParameters::HasOnlyDetectionLimits() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_MacroParameter* item = Parameter(i);
        // Parameters in another state are passed over. Values of -0.5 and -0.2 below the limit
        // give true; a measured 1.3 beside them gives false, and so does a limit with the format
        // mpfmt_CalcDetectionLimit.
        if (item && item->ParameterState() == mpast_RecordValue &&
            !TWMacroParametersDetail::IsPlainDetectionLimit(*item))
            return false;
    }
    return true;
}

double TWClass_MacroParameters::GetMinBelowDetectionValue() const
{
    // Starting at 0 works because the values looked for are negative: -0.5 and -0.2 give -0.5, and
    // no match leaves 0.
    double result = 0.0;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_MacroParameter* item = Parameter(i);
        if (item && TWMacroParametersDetail::IsPlainDetectionLimit(*item) &&
            item->BelowDetectionValue() < result)
            result = item->BelowDetectionValue();
    }
    return result;
}

double TWClass_MacroParameters::GetMaxBelowDetectionValue() const
{
    // Starts at the lowest double, since a start at 0 would beat the negative values: -0.5 and
    // -0.2 give -0.2. The flag found tells a real result from the start value, so that no match
    // gives 0.
    double result = -std::numeric_limits<double>::max();
    bool found = false;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_MacroParameter* item = Parameter(i);
        if (item && TWMacroParametersDetail::IsPlainDetectionLimit(*item) &&
            item->BelowDetectionValue() > result) {
            result = item->BelowDetectionValue();
            found = true;
        }
    }
    return found ? result : 0.0;
}

bool TWClass_MacroParameters::HasTextParameter() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_MacroParameter* item = Parameter(i);
        if (item && TWMacroParametersDetail::IsTextParameter(*item))
            return true;
    }
    return false;
}
