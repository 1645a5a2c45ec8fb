/*
 * Makes sure the standard conversion configuration exists, loads it, has it edited and saves it
 * back. AcceptWOMClass checks only the kind of node and keeps no state, so ExecuteModalOK finds
 * the file through the static members of the configuration class.
 */
#include "shell/ui/commands/TFunc_EditSep3ConvertConfig.h"

#include "editor/ui/TDlg_TWProp.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "import/conversion/TW_ObjectConvertConfig.h"
#include "import/ui/TDlgCbxLink.h"
#include "shell/objectmanager/TWOMSY_ObjectTypes.h"

#include <QFile>

#include <memory>

namespace TFuncEditSep3ConvertConfigDetail {

constexpr uint16_t TextConfigureSep3 = 6077;
constexpr uint16_t TextNoRuleLoaded = 6100;

} // namespace TFuncEditSep3ConvertConfigDetail

bool TFunc_EditSep3ConvertConfig::AcceptWOMClass()
{
    return dynamic_cast<TWOMSY_ObjectTypes*>(WOMClass()) != nullptr;
}

void TFunc_EditSep3ConvertConfig::ExecuteModalOK(bool& treeFocus)
{
    using namespace TFuncEditSep3ConvertConfigDetail;
    treeFocus = true;
    // A missing configuration is offered for download first; refused or failed, the command stops.
    const QString fileName = TWClass_ObjectConvertConfig::StandardFileName();
    // The tests run from left to right: an existing file skips both the offer and the download,
    // and the download starts only after the offer was accepted.
    if (!QFile::exists(fileName) &&
        (!OfferConversionConfigurationDownload(LocalizedString(TextConfigureSep3), fileName) ||
         !TWClass_ObjectConvertConfig::DownloadStandard()))
        return;
    const std::unique_ptr<TWClass_ObjectConvertConfig> config = TW_Borlex::CreateRoot<TWClass_ObjectConvertConfig>();
    try {
        config->LoadStandard();
    } catch (const std::exception& error) {
        // A failed load leaves the command with an error, before the dialog opens and before
        // anything is saved over the file.
        RaiseChainedErrorRes(error, 1, TextNoRuleLoaded);
    }
    // Follows the load, because a type read from the file would otherwise replace it.
    config->SetConversionType(TObjConvType::cotSep3);
    const TPropertyEditOptions options = TPropertyEditOptions(trpop_EffectDesign) | trpop_ConfirmAbort;
    if (!ExecuteClassPropertiesDialog(config.get(), LocalizedString(TextConfigureSep3), nullptr,
                                      mapToGlobal(QPoint(0, 0)), ewpt_TopLeft, options, 800, 600, 400))
        return;
    config->SaveStandard();
}
