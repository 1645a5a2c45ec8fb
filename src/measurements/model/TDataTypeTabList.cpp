/*
 * Appends a bracketed first entry to a selection list, then the complex data types of a
 * description. The first entry is added before the null check, so a list without a description
 * still offers it; a text "None" would show as "(None)".
 */
#include "measurements/model/TDataTypeTabList.h"

#include "foundation/model/TW_Borlex.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "measurements/model/TW_MeasurementDescription.h"

void TabList_AddDataTypes(QStringList& list, const TWClass_MeasurementDescription* description,
                          uint16_t firstText, int32_t firstImage)
{
    TW_Borlex::TabList_AddListItem(list, u'(' + LocalizedString(firstText) + u')', firstImage);
    if (!description)
        return;
    TBorlexStringList types;
    description->GUI_BuildDataTypesList(QString(), types,
                                        TDataTypeListOption::datatlopt_ComplexDataTypes |
                                            TDataTypeListOption::datatlopt_AddImage);
    list.append(types.ToQStringList());
}
