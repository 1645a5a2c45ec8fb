/*
 * Stands in for the archive while it is installed and fills an image log's document list from the
 * prepared names and pictures. PrepareImageLogDocuments turns each picture into a document through
 * PreparePictureDocument, the same step that PictureDocument uses to build a single document
 * without a list.
 */
#include "TW_FakeLogDocuments.h"

#include "documents/TADCInfoRecords.h"
#include "documents/TW_DocumentItem.h"
#include "documents/TW_DocumentItems.h"
#include "foundation/graphics/TSJPGImage.h"
#include "foundation/graphics/TSMetafile.h"
#include "foundation/model/TW_Borlex.h"
#include "graphics/elements/base/TADCGraphicADCs.h"

TW_FakeLogDocuments::TW_FakeLogDocuments() : FPrevious(IBorlexLogDocuments::Install(this)) {}

TW_FakeLogDocuments::~TW_FakeLogDocuments()
{
    // Restores the hook found at construction, so nested fakes have to end in reverse order of
    // their creation.
    IBorlexLogDocuments::Install(FPrevious);
}

// Replaces the item's picture data and picture-log information; the item owns both afterwards.
void TW_FakeLogDocuments::PreparePictureDocument(TWClass_DocumentItem& item, const TPicture& picture)
{
    auto image = std::make_unique<TSJPGImage>();
    image->BitmapToImage(picture.Image);
    item.ADC_PRDATA = std::move(image);
    item.ADC_PicLogInfo = std::make_unique<TADCPicLogInfo>();
    // The reference stays valid because the item already holds the object it points to.
    TADCPicLogInfo& info = *item.ADC_PicLogInfo;
    info.DepthTop = picture.DepthTop;
    info.DepthBottom = picture.DepthBottom;
    info.PixTop = picture.PixTop;
    info.PixHeaderTop = picture.PixHeaderTop;
    info.PixHeaderBottom = picture.PixHeaderBottom;
}

std::unique_ptr<TWClass_DocumentItem> TW_FakeLogDocuments::PictureDocument(const TPicture& picture)
{
    auto item = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
    PreparePictureDocument(*item, picture);
    return item;
}

void TW_FakeLogDocuments::PrepareImageLogDocuments(const TWClass_GraphicElementar& /*element*/,
                                                   const QString& documentSource, TADCGraphicADCs& graphicADCs)
{
    Requested.append(documentSource);
    // An existing list is kept and added to, so preparing the same graphicADCs twice gives each
    // document twice.
    if (!graphicADCs.ADCList)
        graphicADCs.ADCList = TW_Borlex::CreateRoot<TWClass_DocumentItems>();
    for (const QString& name : Documents)
        graphicADCs.ADCList->AddDocumentName(name);
    // Pictures follow the bare names: with two names and one picture, an empty list ends up with
    // the picture as its third entry.
    for (const TPicture& picture : Pictures)
        PreparePictureDocument(*graphicADCs.ADCList->AddItem(), picture);
}
