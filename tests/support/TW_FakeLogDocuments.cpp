#include "TW_FakeLogDocuments.h"

#include "documents/TW_DocumentItems.h"
#include "foundation/model/TW_Borlex.h"
#include "graphics/elements/base/TADCGraphicADCs.h"

TW_FakeLogDocuments::TW_FakeLogDocuments() : FPrevious(IBorlexLogDocuments::Install(this)) {}

TW_FakeLogDocuments::~TW_FakeLogDocuments()
{
    IBorlexLogDocuments::Install(FPrevious);
}

void TW_FakeLogDocuments::PrepareImageLogDocuments(const TWClass_GraphicElementar& /*element*/,
                                                   const QString& documentSource, TADCGraphicADCs& graphicADCs)
{
    Requested.append(documentSource);
    if (!graphicADCs.ADCList)
        graphicADCs.ADCList = TW_Borlex::CreateRoot<TWClass_DocumentItems>();
    for (const QString& name : Documents)
        graphicADCs.ADCList->AddDocumentName(name);
}
