#include "logs/hooks/IBorlexLogDocuments.h"

#include "documents/TW_DocumentItem.h"

namespace IBorlexLogDocumentsDetail {

IBorlexLogDocuments*& Installed()
{
    static IBorlexLogDocuments* hook = nullptr;
    return hook;
}

} // namespace IBorlexLogDocumentsDetail

IBorlexLogDocuments::TDocuments IBorlexLogDocuments::PictureLogDocuments(TWClass_Database* /*database*/,
                                                                         const QString& /*invid*/,
                                                                         const QString& /*sourceName*/)
{
    return {};
}

IBorlexLogDocuments& IBorlexLogDocuments::Current()
{
    static IBorlexLogDocuments quiet;
    IBorlexLogDocuments* hook = IBorlexLogDocumentsDetail::Installed();
    return hook ? *hook : quiet;
}

IBorlexLogDocuments* IBorlexLogDocuments::Install(IBorlexLogDocuments* hook)
{
    IBorlexLogDocuments* previous = IBorlexLogDocumentsDetail::Installed();
    IBorlexLogDocumentsDetail::Installed() = hook;
    return previous;
}
