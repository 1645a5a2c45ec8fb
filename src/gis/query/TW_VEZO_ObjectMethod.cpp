/*
 * Keeps a constant table of methods and resolves a stored method id against it. An object stores
 * only the id; its text, icon, tag and cursor are looked up through Info() on each call, so a
 * changed id takes effect at once.
 */
#include "gis/query/TW_VEZO_ObjectMethod.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_VEZO_ObjectMethod, TW_Borlex)

namespace TWVEZOObjectMethodDetail {

// Values follow the member order of TVEZOObjectMethodInfo: the first row has MethodID 18,
// TextNumber 5818 and SmallIcon 269. Only the row with id 2 sets the last flag,
// OnCrossSectionLayers.
constexpr TVEZOObjectMethodInfo Methods[] = {
    {18, 5818, 269, 1095, 3431, true, false}, {1, 2314, 97, 1089, 3432, true, false},
    {2, 2315, 59, 1090, 3434, true, true},    {3, 6210, 98, 1091, 3433, true, false},
    {8, 2843, 157, 1127, 3438, true, false},
};

} // namespace TWVEZOObjectMethodDetail

const TVEZOObjectMethodInfo* VEZOObjectMethodTable(qsizetype& count)
{
    count = static_cast<qsizetype>(std::size(TWVEZOObjectMethodDetail::Methods));
    return TWVEZOObjectMethodDetail::Methods;
}

void TWClass_VEZO_ObjectMethod::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropMethodID))
        SetMethodID(18);
}

void TWClass_VEZO_ObjectMethod::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 7826;
}

// Searches linearly by id, since the ids are neither sorted nor contiguous. The pointer refers to
// the static table and must not be freed.
const TVEZOObjectMethodInfo* TWClass_VEZO_ObjectMethod::Info() const
{
    qsizetype count = 0;
    const TVEZOObjectMethodInfo* table = VEZOObjectMethodTable(count);
    for (qsizetype i = 0; i < count; ++i) {
        if (table[i].MethodID == MethodID())
            return &table[i];
    }
    return nullptr;
}

QString TWClass_VEZO_ObjectMethod::GetUserClassName() const
{
    const TVEZOObjectMethodInfo* info = Info();
    return info ? LocalizedString(info->TextNumber) : QString();
}

int32_t TWClass_VEZO_ObjectMethod::SmallMethodIcon() const
{
    const TVEZOObjectMethodInfo* info = Info();
    return info ? info->SmallIcon : -1;
}

int32_t TWClass_VEZO_ObjectMethod::Tag() const
{
    const TVEZOObjectMethodInfo* info = Info();
    return info ? info->Tag : -1;
}

int32_t TWClass_VEZO_ObjectMethod::CursorID() const
{
    const TVEZOObjectMethodInfo* info = Info();
    return info ? info->CursorID : -1;
}
