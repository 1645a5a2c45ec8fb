/*
 * Holds the rights as a collection of TWClass_UserRight items and answers questions about them by
 * scanning from the front, so the first match wins. Since the rights of all users stand before the
 * user's own, a general right takes precedence over a personal one of the same kind. The hidden
 * projects are runtime state beside the collection, filled by CheckProjectHidden and searched by
 * IsHiddenProject.
 */
#include "schema/objecttypes/TW_UserRights.h"

#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "schema/objecttypes/TW_UserRight.h"

#include <algorithm>

BORLEX_CLASS_IMPL(TWClass_UserRights, TW_Borlex)

void TWClass_UserRights::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_UserRight::StaticClass());
}

void TWClass_UserRights::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    FHiddenProjects.clear();
    DatabaseHasUserConfigEntries = false;
}

TWClass_UserRight* TWClass_UserRights::Right(qsizetype index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return dynamic_cast<TWClass_UserRight*>(At(index));
}

TWClass_UserRight* TWClass_UserRights::AddRight(int32_t kind, const QString& selector, const QString& value)
{
    auto* right = AddClassToCollection<TWClass_UserRight>();
    right->SetRightKind(kind);
    right->SetValue(value);
    right->SetSelector(selector);
    return right;
}

// Compares text, not numbers, and ignores the type: 12 matches the value "12" but not "012".
bool TWClass_UserRights::HasRightVal(int32_t value) const
{
    const QString text = QString::number(value);
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_UserRight* right = Right(i);
        if (right && right->Value() == text)
            return true;
    }
    return false;
}

QString TWClass_UserRights::GetValByTyp(int32_t type) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_UserRight* right = Right(i);
        if (right && right->RightKind() == type)
            return right->Value();
    }
    return QString();
}

int32_t TWClass_UserRights::CheckProjectOptions(const QString& projectID, int32_t loadedOptions) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_UserRight* right = Right(i);
        if (!right || right->RightKind() != 7)
            continue;
        const QString value = right->Value();
        // Splits at the first "=": "P1=32" gives the id "P1" and the options 32. The id is
        // compared with regard to case.
        const qsizetype equals = value.indexOf(u'=');
        if (equals < 0 || value.left(equals) != projectID)
            continue;
        qint64 options = 0;
        // An unreadable or out-of-range number ends the search; later rights for the same project
        // are not tried.
        if (!Ext_TryStrToInt64(value.mid(equals + 1), options) || options < INT32_MIN || options > INT32_MAX)
            return loadedOptions;
        return static_cast<int32_t>(options);
    }
    return loadedOptions;
}

bool TWClass_UserRights::CheckProjectHidden(const QString& projectID, int32_t options)
{
    // Bit 5 is 32, so options 33 hide the project and options 31 do not.
    if ((options & (1 << 5)) == 0)
        return false;
    // The binary search relies on the list being sorted; inserting at the found position keeps it
    // so and leaves out duplicates.
    const auto it = std::lower_bound(FHiddenProjects.begin(), FHiddenProjects.end(), projectID);
    if (it == FHiddenProjects.end() || *it != projectID)
        FHiddenProjects.insert(it, projectID);
    return true;
}

bool TWClass_UserRights::IsHiddenProject(const QString& projectID) const
{
    // A linear scan, because the list is sorted with regard to case and a binary search could miss
    // an id that differs only in case.
    return std::any_of(FHiddenProjects.cbegin(), FHiddenProjects.cend(),
                       [&](const QString& hidden) { return Ext_SameTextAZ(hidden, projectID); });
}
