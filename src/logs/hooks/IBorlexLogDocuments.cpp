#include "logs/hooks/IBorlexLogDocuments.h"

namespace IBorlexLogDocumentsDetail {

IBorlexLogDocuments*& Installed()
{
    static IBorlexLogDocuments* hook = nullptr;
    return hook;
}

} // namespace IBorlexLogDocumentsDetail

void IBorlexLogDocuments::PrepareImageLogDocuments(const TWClass_GraphicElementar& /*element*/,
                                                   const QString& /*documentSource*/,
                                                   TADCGraphicADCs& /*graphicADCs*/)
{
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
