/*
 * Selects the version rules that apply to a database and hands them out as filled-in copies.
 * GetObjectTypeVersionMessage filters by action type and then by CompareVersionStr, which splits
 * both texts with ParseVersion and compares major number before rest. Unreadable versions compare
 * as equal, so they let a rule through rather than suppress it. HasError then tells whether a
 * collection, such as the one that received the copies, holds an error.
 */
#include "schema/objecttypes/TW_ObjectTypeVersionOptionSets.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "schema/objecttypes/TW_ObjectTypeVersionOptionSet.h"

#include <limits>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_ObjectTypeVersionOptionSets, TW_Borlex)

namespace TWObjectTypeVersionOptionSetsDetail {

struct ParsedVersion
{
    int32_t Major = 0;
    double Rest = 0.0;
};

// "3.25" gives Major 3 and Rest 25, so 1.10 is higher than 1.9; a text without a dot, such as "3",
// is no version. The output is written only once both parts have been read, so a failure leaves it
// unchanged.
bool ParseVersion(const QString& text, ParsedVersion& version)
{
    const qsizetype dot = text.indexOf(u'.');
    if (dot < 0)
        return false;
    qint64 major = 0;
    // Read as 64 bits and checked against the 32-bit limits, so that the later cast to int32_t
    // cannot change the number.
    if (!Ext_TryStrToInt64(text.left(dot), major) || major < std::numeric_limits<int32_t>::min() ||
        major > std::numeric_limits<int32_t>::max())
        return false;
    // The rest is a number in the file form: "." is its only decimal separator.
    const QString rest = text.mid(dot + 1);
    if (rest.contains(u','))
        return false;
    double value = 0.0;
    if (!Ext_TryStrToFloat(rest, value))
        return false;
    version.Major = static_cast<int32_t>(major);
    version.Rest = value;
    return true;
}

} // namespace TWObjectTypeVersionOptionSetsDetail

void TWClass_ObjectTypeVersionOptionSets::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_ObjectTypeVersionOptionSet::StaticClass());
}

void TWClass_ObjectTypeVersionOptionSets::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.CollectionClass = &TWClass_ObjectTypeVersionOptionSet::StaticClass();
    options.MinItemCount = 0;
}

QString TWClass_ObjectTypeVersionOptionSets::GetUserClassName() const
{
    return LocalizedString(8760);
}

TWClass_ObjectTypeVersionOptionSet* TWClass_ObjectTypeVersionOptionSets::OptionSet(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_ObjectTypeVersionOptionSet::StaticClass())
               ? static_cast<TWClass_ObjectTypeVersionOptionSet*>(item)
               : nullptr;
}

bool TWClass_ObjectTypeVersionOptionSets::CheckVersionValid(const QString& version)
{
    TWObjectTypeVersionOptionSetsDetail::ParsedVersion parsed;
    return TWObjectTypeVersionOptionSetsDetail::ParseVersion(version, parsed);
}

TCompareVersion TWClass_ObjectTypeVersionOptionSets::CompareVersionStr(const QString& version1,
                                                                       const QString& version2)
{
    using namespace TWObjectTypeVersionOptionSetsDetail;
    ParsedVersion first;
    ParsedVersion second;
    if (!ParseVersion(version1, first) || !ParseVersion(version2, second))
        return cv_equal;
    // The rest counts only between equal majors: 2.1 is higher than 1.9 although its rest is
    // smaller.
    if (first.Major != second.Major)
        return first.Major < second.Major ? cv_lower : cv_higher;
    if (first.Rest < second.Rest)
        return cv_lower;
    return first.Rest > second.Rest ? cv_higher : cv_equal;
}

void TWClass_ObjectTypeVersionOptionSets::GetObjectTypeVersionMessage(
    const QString& dbVersion, const QString& sysVersion, TWClass_ObjectTypeVersionOptionSets& targetSets,
    uint8_t actionType, const QString& otLongName) const
{
    // Count() is read on each pass, so targetSets must be a collection other than this one;
    // otherwise the appended copies would be visited and copied in turn.
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_ObjectTypeVersionOptionSet* set = OptionSet(i);
        if (!set || set->ActionType() != actionType)
            continue;
        // ValidVersion is an inclusive upper limit: with "1.5", databases at 1.4 and 1.5 get the
        // message and one at 1.6 does not.
        if (!dbVersion.isEmpty() && CompareVersionStr(dbVersion, set->ValidVersion()) == cv_higher)
            continue;
        auto* copy =
            static_cast<TWClass_ObjectTypeVersionOptionSet*>(targetSets.AddClassCopyToCollection(set));
        // The texts of this call go onto the copy, which leaves the stored rule unchanged for the
        // next database.
        copy->SetOTLongName(otLongName);
        copy->SetDBVersionStr(dbVersion);
        copy->SetSysVersionStr(sysVersion);
    }
}

bool TWClass_ObjectTypeVersionOptionSets::HasError() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_ObjectTypeVersionOptionSet* set = OptionSet(i);
        if (set && set->ErrorType() == 0)
            return true;
    }
    return false;
}
