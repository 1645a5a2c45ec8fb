/*
 * Loads the conversion rules of the selected object type, has them edited and writes them back to
 * the same file. Both steps use the one path from RulesFileName, which combines the configuration
 * folder with the type's descriptor. ExecuteModalOK reads the node again instead of relying on
 * state kept by AcceptWOMClass.
 */
#include "shell/ui/commands/TFunc_EditObjConvertConfig.h"

#include "editor/ui/TDlg_TWProp.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/Ext_FileNames.h"
#include "import/conversion/TW_ObjectConvertConfig.h"
#include "shell/objectmanager/TWOMSY_ObjectType.h"

#include <QFile>

#include <memory>

using namespace Qt::StringLiterals;

namespace TFuncEditObjConvertConfigDetail {

constexpr uint16_t TextConvertObject = 6110;
constexpr uint16_t TextNoRuleLoaded = 6100;

} // namespace TFuncEditObjConvertConfigDetail

bool TFunc_EditObjConvertConfig::AcceptWOMClass()
{
    const auto* node = dynamic_cast<TWOMSY_ObjectType*>(WOMClass());
    // The configuration is tested here because RulesFileName dereferences it without a check of
    // its own.
    return node && !node->ObjectTypeDesc.isEmpty() && BorlexConfig() && BorlexConfig()->ConfigSystem();
}

QString TFunc_EditObjConvertConfig::RulesFileName(const QString& objectTypeDescriptor)
{
    // The descriptor comes from an installed definition: it must not lead out of the folder.
    QString folder = BorlexConfig()->ConfigSystem()->ConfigFolder();
    // Trailing slashes are cut one by one, so "conf//" becomes "conf" and the join starts from a
    // folder name without a separator at its end.
    while (folder.endsWith(u'/'))
        folder.chop(1);
    return Ext_SafeJoinFileName(folder, objectTypeDescriptor + u".CNV"_s);
}

void TFunc_EditObjConvertConfig::ExecuteModalOK(bool& treeFocus)
{
    using namespace TFuncEditObjConvertConfigDetail;
    treeFocus = true;
    const auto* node = dynamic_cast<TWOMSY_ObjectType*>(WOMClass());
    if (!node)
        return;
    const QString fileName = RulesFileName(node->ObjectTypeDesc);
    const std::unique_ptr<TWClass_ObjectConvertConfig> config = TW_Borlex::CreateRoot<TWClass_ObjectConvertConfig>();
    // Without a file the configuration stays as created, and the save on OK writes the file for
    // the first time.
    if (QFile::exists(fileName)) {
        try {
            config->LoadBorlexClassFromFile(fileName, true);
        } catch (const std::exception& error) {
            // An unreadable file ends the command with an error, so the save below can't replace
            // it with an empty configuration.
            RaiseChainedErrorRes(error, 1, TextNoRuleLoaded);
        }
    }
    // Set after the load, so that it prevails over a conversion type read from the file.
    config->SetConversionType(TObjConvType::cotOther);
    const TPropertyEditOptions options = TPropertyEditOptions(trpop_EffectDesign) | trpop_ConfirmAbort;
    if (!ExecuteClassPropertiesDialog(config.get(), LocalizedString(TextConvertObject), nullptr,
                                      mapToGlobal(QPoint(0, 0)), ewpt_TopLeft, options, 800, 600, 400))
        return;
    config->SaveBorlexClassToFile(fileName);
}
