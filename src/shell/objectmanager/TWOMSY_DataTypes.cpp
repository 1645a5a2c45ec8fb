/*
 * Lists the measurement data types that the user may work with, one child node each. Opening the
 * node collects display texts, sorts them and turns each back into a code, which is the one thing
 * a child receives. Without a system description no children are made, and outside edit mode no
 * commands are added.
 */
#include "shell/objectmanager/TWOMSY_DataTypes.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "shell/objectmanager/TWOMSY_DataType.h"
#include "shell/objectmanager/TWOMSY_System.h"

BORLEX_CLASS_IMPL(TWOMSY_DataTypes, TWOM_Elementar)

QString TWOMSY_DataTypes::GetUserClassName() const
{
    return LocalizedString(7065);
}

void TWOMSY_DataTypes::TreeViewUI_AddChildsOnExpand()
{
    const TWClass_MeasurementDescription* description = SystemMeasurementDescription();
    const TWClass_MeasurementDataTypes* dataTypes = description ? description->DataTypes() : nullptr;
    if (!dataTypes)
        return;
    TBorlexStringList names;
    for (qsizetype i = 0; i < dataTypes->Count(); ++i) {
        const TWClass_MeasurementDataType* dataType = dataTypes->DataType(i);
        // System data types are left out unless they may be changed.
        if (dataType && (!dataType->Option_System() || dataType->CanChangeSystemDT()))
            names.Add(dataType->DisplayNameUIWithDescriptor());
    }
    // Sorting has to come before the loop below, because the nodes are created in list order.
    names.Sort();
    for (int i = 0; i < names.Count(); ++i) {
        auto* node = AddClassToCollection<TWOMSY_DataType>();
        // The sorted list holds texts only, so the code is read back from the last brackets:
        // "Water level [m] [WL]" yields "WL", not "m".
        node->DataTypeDesc = Ext_LastBracketContent(names[i], u'[', u']');
    }
    TreeViewUI_AddChildNodes();
}

void TWOMSY_DataTypes::GetMethodList()
{
    if (!TWOMSY_System::EditMode())
        return;
    AddIconMethod(CWT_MesvalExtension, MI_MesMethod, 7887);
    AddIconMethod(CWT_MeasurementDataType, MI_DatTypMan, 7814);
    AddIconMethod(CWT_ImportDT, MI_DataTypeImport, 8332);
    AddIconMethod(CWT_ExportDT, MI_DataTypeExport, 8330);
    AddIconMethod(CWT_DeleteDTs, MI_DatTypDelete, 8755);
    AddIconMethod(CWT_CompareDataTypesSys, MI_CompareDataTypesSys, 8312);
}
