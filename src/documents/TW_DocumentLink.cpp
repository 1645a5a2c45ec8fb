/*
 * Sets up the properties of a link owner or link row and derives a number from a fixed stretch of
 * its owner id.
 */
#include "documents/TW_DocumentLink.h"

#include "foundation/model/TW_Property.h"
#include "foundation/text/Ext_Numbers.h"

BORLEX_CLASS_IMPL(TWClass_DocumentLink, TW_Borlex)

void TWClass_DocumentLink::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyInt32>(PropADC_ID);
    InitProperty<TW_PropertyString>(PropADC_PRJID);
    InitProperty<TW_PropertyString>(PropADC_INVID);
    InitProperty<TW_PropertyString>(PropADC_NAME);
    if (InitProperty<TW_PropertyByte>(PropADC_READONLY))
        SetADC_READONLY(false);
}

int32_t TWClass_DocumentLink::ObjectID() const
{
    // mid counts from 0, so the owner id "P000010042ABC" gives "0042" and thus 42. Text that is no
    // number, or a negative value, ends as 0.
    qint64 value = 0;
    if (!Ext_TryStrToInt64(ADC_INVID().mid(6, 4), value) || value < 0 || value > INT32_MAX)
        return 0;
    return static_cast<int32_t>(value);
}
