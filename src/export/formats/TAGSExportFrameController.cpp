/*
 * Takes the choices of the AGS export page and stores them straight in the export method it was
 * created for. Attach() builds the list of description types and has to run before their indexes
 * mean anything. BeforeRun() then checks the input, asks for the target and leaves it in the
 * method together with the description type, or sets the cancel flag.
 */
#include "export/formats/TAGSExportFrameController.h"

#include "database/model/TW_Database.h"
#include "export/formats/TW_PublicationMethodExportAGS.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/grounddescriptions/TUGLConfigs.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_DescriptionType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"

using namespace Qt::StringLiterals;

namespace TAGSExportFrameControllerDetail {

constexpr uint16_t TextFirstBoreholeLog = 2665;

} // namespace TAGSExportFrameControllerDetail

TAGSExportFrameController::TAGSExportFrameController(TWClass_PublicationMethodExportAGS& method)
    : FMethod(method)
{
}

void TAGSExportFrameController::Attach()
{
    using namespace TAGSExportFrameControllerDetail;
    // FItems and FTypes run in parallel: the same index gives a caption and its type. Entry 0 has
    // a null type, so index 0 exists even without a configuration.
    FItems = {LocalizedString(TextFirstBoreholeLog)};
    FTypes = {nullptr};
    const TWClass_ObjectTypeDefinitions* definitions =
        FMethod.Database ? FMethod.Database->ObjectTypeDefinitions() : nullptr;
    FStructureDescriptor =
        definitions ? definitions->GetObjectGroundDescriptionStructureDescriptor() : QString();
    const TUGLConfigs* configs = TUGLConfigs::Current();
    const TWClass_UGL_Conf* configuration =
        configs && !FStructureDescriptor.isEmpty() ? configs->FindUGL(FStructureDescriptor) : nullptr;
    if (configuration) {
        configuration->ForEachDescriptionType([this](const TWClass_UGL_Conf_DescriptionType& type) {
            const QString fullName = type.DescriptionTypeFullName();
            FItems.append(fullName.isEmpty() ? type.DescriptionTypeName() : fullName);
            // Only the address is kept. It is good as long as the configuration keeps that type,
            // so Attach() has to run again after a reload.
            FTypes.push_back(&type);
        });
    }
    // An index stored earlier may not fit this list: three types make four items, so index 4 falls
    // back to 0.
    if (FMethod.DescriptionItemIndex < 0 || FMethod.DescriptionItemIndex >= FItems.size())
        FMethod.DescriptionItemIndex = 0;
}

const TWClass_UGL_Conf_DescriptionType* TAGSExportFrameController::DescriptionTypeOf(int index) const
{
    return index >= 0 && size_t(index) < FTypes.size() ? FTypes[size_t(index)] : nullptr;
}

void TAGSExportFrameController::ConfigFileChanged(const QString& fileName)
{
    FMethod.UsedConfigFile = fileName;
}

void TAGSExportFrameController::VersionChosen(bool version4)
{
    FMethod.UseVersion4 = version4;
}

void TAGSExportFrameController::SingleFilesChosen(bool singleFiles)
{
    FMethod.UseSingleFiles = singleFiles;
}

void TAGSExportFrameController::DescriptionChosen(int index)
{
    FMethod.DescriptionItemIndex = index;
}

bool TAGSExportFrameController::GridShown() const
{
    return FMethod.UseVersion4;
}

QString TAGSExportFrameController::DescriptionTypeDesc() const
{
    const TWClass_UGL_Conf_DescriptionType* type = DescriptionTypeOf(FMethod.DescriptionItemIndex);
    return type ? FStructureDescriptor + u':' + type->DescriptionTypeDataSourceMacro() : FStructureDescriptor;
}

bool TAGSExportFrameController::BeforeRun(const TBeforeRunUI& ui)
{
    FMethod.Cancel = false;
    FMethod.ExportFileName.clear();
    if (FMethod.UseVersion4) {
        // This check must come before the posting below, or a refused value would be written.
        if (ui.FocusInvalidPendingCell && ui.FocusInvalidPendingCell()) {
            FMethod.Cancel = true;
            return false;
        }
        if (ui.PostPendingEdit)
            ui.PostPendingEdit();
    }
    // Written before the target dialog, so the file is remembered even if the user cancels there,
    // but not after a refused cell.
    ExtReg_WriteString(u"ChildWindows\\"_s, u"AGSExport"_s, u"LastUsedConfig"_s, FMethod.UsedConfigFile);
    QString target;
    const bool chosen = FMethod.UseSingleFiles ? (ui.ChooseFolder && ui.ChooseFolder(target))
                                               : (ui.ChooseFile && ui.ChooseFile(target));
    // A dialog callback that is not set counts as cancelled.
    if (!chosen) {
        FMethod.Cancel = true;
        return false;
    }
    FMethod.ExportFileName = target;
    FMethod.DescriptionTypeDesc = DescriptionTypeDesc();
    return true;
}
