#include "shell/ui/commands/TDataTypeFunctions.h"

#include "commands/TW_MessageDialogs.h"
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TW_ProjectList.h"
#include "editor/ui/TDlg_TWProp.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"
#include "gui/Ext_FileDialogs.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MesValueExtensions.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "shell/objectmanager/TWOMDB_Database.h"
#include "shell/objectmanager/TWOMSY_DataType.h"
#include "shell/objectmanager/TWOMSY_DataTypes.h"
#include "shell/objectmanager/TWOMSY_System.h"
#include "shell/ui/frames/TDlg_CompareClasses.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace TDataTypeFunctionsDetail {

std::unique_ptr<TWClass_MeasurementDescription>
DescriptionCopy(const TWClass_MeasurementDescription& description)
{
    return std::unique_ptr<TWClass_MeasurementDescription>(
        static_cast<TWClass_MeasurementDescription*>(description.CreateCopy().release()));
}

// Every open database takes over the system's changed translations and options.
void TellDatabasesSystemDescriptionChanged()
{
    TWClass_BorlexApplication* application = BorlexApplication();
    TWClass_Databases* databases = application ? application->Databases() : nullptr;
    for (qsizetype i = 0; databases && i < databases->Count(); ++i) {
        if (TPJO_Database* database = databases->Item(i) ? databases->Item(i)->WDODatabase() : nullptr)
            database->MEASUREMENTS_SystemMeasurementDescriptionChanged();
    }
}

} // namespace TDataTypeFunctionsDetail

// ---- Edit a data type of the system --------------------------------------------------------------

bool TFunc_EditMeasurementDatatype::AcceptWOMClass()
{
    if (const auto* node = dynamic_cast<TWOMSY_DataType*>(WOMClass())) {
        m_DatTypDesc = node->DataTypeDesc;
        return !m_DatTypDesc.isEmpty();
    }
    m_DatTypDesc.clear();
    return dynamic_cast<TWOMSY_DataTypes*>(WOMClass()) != nullptr;
}

void TFunc_EditMeasurementDatatype::ExecuteModalOK(bool& treeFocus)
{
    using namespace TDataTypeFunctionsDetail;
    treeFocus = false;
    TWClass_MeasurementDescription* system = SystemMeasurementDescription();
    if (!system)
        return;
    const auto copy = DescriptionCopy(*system);
    TWClass_MeasurementDataType* dataType = nullptr;
    if (!m_DatTypDesc.isEmpty())
        dataType = copy->DATATYPE_ROOT_FindDataType(m_DatTypDesc);
    else
        dataType = copy->DataTypes()->AddClassToCollection<TWClass_MeasurementDataType>();
    if (!dataType)
        return;
    // Without the right to edit the system configuration the data type is shown, not edited.
    TPropertyEditOptions options =
        TPropertyEditOptions(trpop_RemoveTopPanel) | trpop_ConfirmAbort | trpop_EffectDesign;
    if (!TWOMSY_System::EditMode())
        options |= tprop_ShowDisabled;
    if (!ExecuteClassPropertiesDialog(dataType, LocalizedString(6438), nullptr, mapToGlobal(QPoint(0, 0)),
                                      ewpt_TopLeft, options, 1050, 700, 300))
        return;
    if (!TWOMSY_System::EditMode())
        return;
    copy->DESCRIPTION_SaveToFolder(BorlexConfig()->ConfigSystem()->SyslibFolder());
    const QString descriptor = dataType->Descriptor();
    system->AssignClass(copy.get());
    if (auto* node = dynamic_cast<TWOMSY_DataType*>(WOMClass())) {
        node->DataTypeDesc = descriptor;
        node->TreeViewUI_RefreshNodeName();
    } else if (auto* folder = dynamic_cast<TWOM_Elementar*>(WOMClass())) {
        folder->Refresh(false, false);
    }
    TellDatabasesSystemDescriptionChanged();
}

// ---- Data-type manager of a database -------------------------------------------------------------

bool TFunc_DBDataTypeManager::AcceptWOMClass()
{
    const auto* node = dynamic_cast<TWOMDB_Database*>(WOMClass());
    TPJO_Database* database = node ? node->PPJO_Database() : nullptr;
    if (!database || !database->MEASUREMENTS_Description())
        return false;
    // A database without the program's tables holds no project either.
    auto projects = TW_Borlex::CreateRoot<TWClass_ProjectList>();
    if (!database->EmptyDatabase())
        database->PRJMAN_ReadProjectList(*projects, true, true);
    if (projects->Count() == 0) {
        MessageBoxRes(7625, 6208, mtInformation);
        return false;
    }
    return true;
}

void TFunc_DBDataTypeManager::ExecuteModalOK(bool& treeFocus)
{
    treeFocus = false;
    const auto* node = dynamic_cast<TWOMDB_Database*>(WOMClass());
    TPJO_Database* database = node ? node->PPJO_Database() : nullptr;
    TWClass_MeasurementDescription* description = database ? database->MEASUREMENTS_Description() : nullptr;
    if (!description)
        return;
    description->ParentDatabase = database->OwnerDatabase();
    description->DESCRIPTION_COMPLEX_ResetValueCount();
    description->DESCRIPTION_ROOT_ResetRecordCount();
    description->DataTypes()->SortUpByValue(TWClass_MeasurementDataType::PropDisplayNameCLDefault, true);
    // The frames ask once before they change a system parameter of the database.
    ExtReg_WriteInteger(u"ChildWindows\\DATATYPEMANAGER"_s, QString(), u"ConfirmSysConfig"_s, 1);
    const TPropertyEditOptions options =
        TPropertyEditOptions(trpop_RemoveTopPanel) | trpop_EditWithoutBackup | trpop_EffectDesign;
    ExecuteClassPropertiesDialog(description->DataTypes(), LocalizedString(6208), nullptr,
                                 mapToGlobal(QPoint(0, 0)), ewpt_TopLeft, options, 1100, 800, 300);
}

// ---- Comparison with a folder --------------------------------------------------------------------

bool TFunc_CompareDataTypesSys::AcceptWOMClass()
{
    return dynamic_cast<TWOMSY_DataTypes*>(WOMClass()) != nullptr && SystemMeasurementDescription();
}

void TFunc_CompareDataTypesSys::ExecuteModalOK(bool& treeFocus)
{
    using namespace TDataTypeFunctionsDetail;
    treeFocus = false;
    TWClass_MeasurementDescription* system = SystemMeasurementDescription();
    QString folder;
    if (!system || !SelectFolderDialogSimple(LocalizedString(8309), folder, u"CompareDatyTypeSyslib"_s))
        return;
    auto other = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    other->DESCRIPTION_LoadFromFolder(folder);
    other->DataTypes()->FIXInvalidFieldDefGroup();
    other->DESCRIPTION_DeleteSystemDataTypes();
    other->DESCRIPTION_PrepareSystemLocalizeStrings(SystemObjectTypeDefinitions());
    const auto own = DescriptionCopy(*system);
    own->DESCRIPTION_DeleteSystemDataTypes();

    if (!CompareClassesDialog(own.get(), other.get(), LocalizedString(8312), LocalizedString(8313),
                              LocalizedStringFmt(8311, {TWVariant(folder)}) + u' ' + LocalizedString(5515),
                              LocalizedString(8314), LocalizedStringFmt(8315, {TWVariant(folder)}), 8083))
        return;
    // The installed configuration takes the transferred entries; the running one keeps the built-in
    // data type, which the comparison left out.
    own->DESCRIPTION_SaveToFolder(BorlexConfig()->ConfigSystem()->SyslibFolder());
    own->DESCRIPTION_AddSystemDataTypes();
    system->AssignClass(own.get());
    if (auto* node = dynamic_cast<TWOM_Elementar*>(WOMClass()))
        node->Refresh(false, false);
    TellDatabasesSystemDescriptionChanged();
}

// ---- Measured-value extensions -------------------------------------------------------------------

bool TFunc_EditMesvalExtension::AcceptWOMClass()
{
    return dynamic_cast<TWOMSY_DataTypes*>(WOMClass()) != nullptr;
}

void TFunc_EditMesvalExtension::ExecuteModalOK(bool& treeFocus)
{
    treeFocus = true;
    TWClass_MesValueExtensions* extensions = nullptr;
    try {
        extensions = InitMesValueExtensions(false);
    } catch (const std::exception& error) {
        ApplicationShowException(error);
        return;
    }
    if (!extensions)
        return;
    const TPropertyEditOptions options = TPropertyEditOptions(trpop_RemoveTopPanel) | trpop_EffectDesign;
    if (!ExecuteClassPropertiesDialog(extensions, LocalizedString(7887), nullptr, mapToGlobal(QPoint(0, 0)),
                                      ewpt_TopLeft, options, 800, 600, 400))
        return;
    try {
        extensions->SaveStandard(BorlexConfig()->ConfigSystem()->SyslibFolder());
    } catch (const std::exception& error) {
        ApplicationShowException(error);
    }
}
