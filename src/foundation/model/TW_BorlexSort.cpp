#include "foundation/model/TW_BorlexSort.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/text/Ext_Strings.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace TWBorlexSortDetail {
int Sign(double d)
{
    return d < 0 ? -1 : (d > 0 ? 1 : 0);
}
} // namespace TWBorlexSortDetail

int CompareSortValues(const TWVariant& a, const TWVariant& b, bool ignoreCase)
{
    switch (a.Type()) {
    case TWVarType::Int32:
    case TWVarType::Double:
    case TWVarType::Byte:
    case TWVarType::Word16:
    case TWVarType::Word32:
        return TWBorlexSortDetail::Sign(a.ToDouble() - b.ToDouble());
    case TWVarType::String:
        if (ignoreCase)
            return TWBorlexSortDetail::Sign(Ext_CompareTextAZ(a.ToString(), b.ToString()));
        return TWBorlexSortDetail::Sign(a.ToString().compare(b.ToString()));
    default:
        throw EBorlexError::CreateStr(u"TW_OBJ: Variant Sort VarType undefined"_s);
    }
}

int SortValueFamily(const TWVariant& key)
{
    switch (key.Type()) {
    case TWVarType::Int32:
    case TWVarType::Byte:
    case TWVarType::Word16:
    case TWVarType::Word32:
        return 0;
    case TWVarType::Double:
        // Not a number would compare equal to every number.
        return std::isnan(key.ToDouble()) ? -1 : 0;
    case TWVarType::String:
        return 1;
    default:
        return -1;
    }
}

TW_BorlexSort::TW_BorlexSort(bool ignoreCase)
    : TBorlexSortedObjectCollection<TW_Borlex>(true, false), IgnoreCase(ignoreCase)
{
}

TWVariant TW_BorlexSort::KeyOf(const TW_Borlex* item) const
{
    return item->GetSortValue();
}

int TW_BorlexSort::Compare(const TWVariant& key1, const TWVariant& key2) const
{
    return CompareSortValues(key1, key2, IgnoreCase);
}

TW_BorlexSortByValue::TW_BorlexSortByValue(uint8_t propertyId, bool ignoreCase)
    : TBorlexSortedObjectCollection<TW_Borlex>(true, false), PropertyID(propertyId), IgnoreCase(ignoreCase)
{
}

TWVariant TW_BorlexSortByValue::KeyOf(const TW_Borlex* item) const
{
    return item->GetPropertyValue(PropertyID);
}

int TW_BorlexSortByValue::Compare(const TWVariant& key1, const TWVariant& key2) const
{
    return CompareSortValues(key1, key2, IgnoreCase);
}

TW_BorlexSortByID::TW_BorlexSortByID() : TBorlexSortedObjectCollection<TW_Borlex>(true, false) {}

TWVariant TW_BorlexSortByID::KeyOf(const TW_Borlex* item) const
{
    return TWVariant::FromInt32(item->SortID);
}

int TW_BorlexSortByID::Compare(const TWVariant& key1, const TWVariant& key2) const
{
    const int64_t a = key1.ToInt64();
    const int64_t b = key2.ToInt64();
    return a < b ? -1 : (a > b ? 1 : 0);
}

TW_ObjectSortByFIdent::TW_ObjectSortByFIdent() : TBorlexSortedObjectCollection<TW_Object>(true, false) {}

TWVariant TW_ObjectSortByFIdent::KeyOf(const TW_Object* item) const
{
    return TWVariant::FromByte(item->Ident());
}

int TW_ObjectSortByFIdent::Compare(const TWVariant& key1, const TWVariant& key2) const
{
    const int64_t a = key1.ToInt64();
    const int64_t b = key2.ToInt64();
    return a < b ? -1 : (a > b ? 1 : 0);
}
