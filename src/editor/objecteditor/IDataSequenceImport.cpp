/*
 * Sends calls of Current and Install to one shared hook and supplies the Import that applies when
 * no override replaces it, which only raises an error.
 */
#include "editor/objecteditor/IDataSequenceImport.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/hooks/TBorlexHook.h"
#include "foundation/text/TW_Variant.h"

namespace IDataSequenceImportDetail {

constexpr uint16_t TextFilterNotInstalled = 3354;

// Constant initialisation makes the hook usable before any dynamic initialiser runs, including the
// registration below.
constinit TBorlexHook<IDataSequenceImport> Hook(u"IDataSequenceImport");
const TBorlexHookRegistration HookRegistered(Hook);

} // namespace IDataSequenceImportDetail

void IDataSequenceImport::Import(TWClass_BorlexObject& /*object*/, const TDataSequenceImportRequest& request)
{
    // Raised before the object is touched, so its sequences stay as they are.
    throw EBorlexError::CreateResFmt(IDataSequenceImportDetail::TextFilterNotInstalled,
                                     {TWVariant(request.FilterDescriptor)});
}

IDataSequenceImport& IDataSequenceImport::Current()
{
    return IDataSequenceImportDetail::Hook.Current();
}

IDataSequenceImport* IDataSequenceImport::Install(IDataSequenceImport* import)
{
    return IDataSequenceImportDetail::Hook.Install(import);
}
