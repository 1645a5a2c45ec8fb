/*
 * Loads the templates into a configuration object of its own, has it edited in the modal property
 * dialog and writes it to the template file when the dialog is confirmed. AcceptWOMClass has to
 * pass first, because ExecuteModalOK uses the configuration and its system part without asking
 * again.
 */
#include "export/ui/xml/TFunc_EditXMLConfiguration.h"

#include "editor/ui/TDlg_TWProp.h"
#include "export/xml/TW_XMLTemplate.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/resources/LocalizedString.h"

#include <QDir>
#include <QFileInfo>

namespace TFunc_EditXMLConfigurationDetail {

constexpr uint16_t TextConfigureXML = 4883;
constexpr uint16_t TextViewXMLConfiguration = 4884;
constexpr uint16_t TextCannotCreateFolder = 2759;
// Confirm-abort and the fade of the dialog.
constexpr TPropertyEditOptions EditOptions = TPropertyEditOptions(trpop_ConfirmAbort | trpop_EffectDesign);

} // namespace TFunc_EditXMLConfigurationDetail

using namespace TFunc_EditXMLConfigurationDetail;

QString TFunc_EditXMLConfiguration::DialogCaption(bool systemEdit)
{
    return systemEdit ? LocalizedString(TextConfigureXML) : LocalizedStringColon(TextViewXMLConfiguration);
}

bool TFunc_EditXMLConfiguration::AcceptWOMClass()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    return WOMClass() != nullptr && config && config->ConfigSystem();
}

void TFunc_EditXMLConfiguration::ExecuteModalOK(bool& treeFocus)
{
    treeFocus = true;
    const TWClass_BorlexConfigSystem* system = BorlexConfig()->ConfigSystem();
    const QString fileName = system->XMLTemplateFile();
    // A template file that does not exist yet is no error: the dialog then starts with the newly
    // created configuration.
    auto configuration = TW_Borlex::CreateRoot<TWClass_XML_TemplateConfig>();
    if (QFileInfo(fileName).isFile())
        configuration->LoadBorlexClassFromFile(fileName, true);
    // On cancel the edited object is simply dropped with its owner; the file has not been touched.
    if (!ExecuteClassPropertiesDialog(configuration.get(), DialogCaption(system->SystemEdit()), nullptr,
                                      mapToGlobal(QPoint(0, 0)), ewpt_TopLeft, EditOptions, 800, 700, 400))
        return;
    // The folder may be missing before the first save. mkpath also succeeds for a folder that
    // exists, so the error means it could not be made.
    const QString folder = QFileInfo(fileName).absolutePath();
    if (!QDir().mkpath(folder))
        throw EBorlexError::CreateResFmt(TextCannotCreateFolder, {folder});
    // Written through a save file: a failed write leaves the old templates in place.
    configuration->SaveBorlexClassToFile(fileName);
}
