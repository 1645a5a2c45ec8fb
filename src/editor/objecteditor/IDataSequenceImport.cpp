#include "editor/objecteditor/IDataSequenceImport.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/text/TW_Variant.h"

namespace IDataSequenceImportDetail {

constexpr uint16_t TextFilterNotInstalled = 3354;

IDataSequenceImport*& Installed()
{
    static IDataSequenceImport* installed = nullptr;
    return installed;
}

} // namespace IDataSequenceImportDetail

void IDataSequenceImport::Import(TWClass_BorlexObject& /*object*/, const TDataSequenceImportRequest& request)
{
    throw EBorlexError::CreateResFmt(IDataSequenceImportDetail::TextFilterNotInstalled,
                                     {TWVariant(request.FilterDescriptor)});
}

IDataSequenceImport& IDataSequenceImport::Current()
{
    static IDataSequenceImport quiet;
    IDataSequenceImport* installed = IDataSequenceImportDetail::Installed();
    return installed ? *installed : quiet;
}

IDataSequenceImport* IDataSequenceImport::Install(IDataSequenceImport* import)
{
    IDataSequenceImport* previous = IDataSequenceImportDetail::Installed();
    IDataSequenceImportDetail::Installed() = import;
    return previous;
}
