#include "graphicswindow/hooks/IBorlexArchiveDocuments.h"

namespace IBorlexArchiveDocumentsDetail {

IBorlexArchiveDocuments*& Installed()
{
    static IBorlexArchiveDocuments* installed = nullptr;
    return installed;
}

} // namespace IBorlexArchiveDocumentsDetail

IBorlexArchiveDocuments& IBorlexArchiveDocuments::Current()
{
    static IBorlexArchiveDocuments quiet;
    IBorlexArchiveDocuments* installed = IBorlexArchiveDocumentsDetail::Installed();
    return installed ? *installed : quiet;
}

IBorlexArchiveDocuments* IBorlexArchiveDocuments::Install(IBorlexArchiveDocuments* service)
{
    IBorlexArchiveDocuments* previous = IBorlexArchiveDocumentsDetail::Installed();
    IBorlexArchiveDocumentsDetail::Installed() = service;
    return previous;
}
