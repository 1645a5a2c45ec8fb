#include "querymodel/TW_WQResultObject.h"

#include "foundation/model/TW_Property.h"
#include "foundation/text/Ext_Numbers.h"

#include <algorithm>

BORLEX_CLASS_IMPL(TWClass_WQResultObject, TW_Borlex)

void TWClass_WQResultObject::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(1);
    InitProperty<TW_PropertyString>(2);
    InitProperty<TW_PropertyString>(3);
}

void TWClass_WQResultObject::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    ExtendedInfo.clear();
    KeepSequence = false;
    FoundBy = nullptr;
}

void TWClass_WQResultObject::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    if (const auto* other = dynamic_cast<const TWClass_WQResultObject*>(source))
        ExtendedInfo = other->ExtendedInfo;
}

TWVariant TWClass_WQResultObject::GetSortValue() const
{
    return TWVariant(VisName());
}

int32_t TWClass_WQResultObject::LocationID() const
{
    return LocationIDOf(ObjectIdent());
}

int32_t TWClass_WQResultObject::LocationIDOf(const QString& ident)
{
    // Four digits, as every object's ident has them, are read as they stand.
    const QStringView part = QStringView(ident).mid(6, 4);
    if (part.size() == 4 &&
        std::all_of(part.begin(), part.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return (part[0].unicode() - u'0') * 1000 + (part[1].unicode() - u'0') * 100 +
               (part[2].unicode() - u'0') * 10 + (part[3].unicode() - u'0');
    const QString digits = part.toString();
    qint64 value = 0;
    if (!Ext_TryStrToInt64(digits, value))
        Ext_RaiseNotAnInteger(digits);
    return static_cast<int32_t>(value);
}
