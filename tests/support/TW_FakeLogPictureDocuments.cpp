/*
 * Serves prepared pictures as the documents of image logs while it is installed, and logs the
 * document source of each request. The list gets picture documents only, one per entry of Pictures
 * and in that order. PictureDocument builds the same kind of document on its own, for a caller
 * that needs no list.
 */
#include "TW_FakeLogPictureDocuments.h"

#include "documents/TADCInfoRecords.h"
#include "documents/TW_DocumentItem.h"
#include "documents/TW_DocumentItems.h"
#include "foundation/graphics/TSJPGImage.h"
#include "foundation/graphics/TSMetafile.h"
#include "graphics/elements/base/TADCGraphicADCs.h"

TW_FakeLogPictureDocuments::TW_FakeLogPictureDocuments() : FPrevious(IBorlexLogDocuments::Install(this)) {}

TW_FakeLogPictureDocuments::~TW_FakeLogPictureDocuments()
{
    // Puts back the hook that was active before, which must still exist at this point.
    IBorlexLogDocuments::Install(FPrevious);
}

void TW_FakeLogPictureDocuments::PreparePictureDocument(TWClass_DocumentItem& item, const TPicture& picture)
{
    // The picture is converted first and then moved into the item, which becomes its owner;
    // anything the item held there before is replaced.
    auto image = std::make_unique<TSJPGImage>();
    image->BitmapToImage(picture.Image);
    item.ADC_PRDATA = std::move(image);
    item.ADC_PicLogInfo = std::make_unique<TADCPicLogInfo>();
    // Depths and pixel rows are copied as given, without any check that top lies above bottom.
    TADCPicLogInfo& info = *item.ADC_PicLogInfo;
    info.DepthTop = picture.DepthTop;
    info.DepthBottom = picture.DepthBottom;
    info.PixTop = picture.PixTop;
    info.PixHeaderTop = picture.PixHeaderTop;
    info.PixHeaderBottom = picture.PixHeaderBottom;
}

// The caller owns the returned item, which belongs to no document list.
std::unique_ptr<TWClass_DocumentItem> TW_FakeLogPictureDocuments::PictureDocument(const TPicture& picture)
{
    auto item = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
    PreparePictureDocument(*item, picture);
    return item;
}

void TW_FakeLogPictureDocuments::PrepareImageLogDocuments(const TWClass_GraphicElementar& /*element*/,
                                                          const QString& documentSource,
                                                          TADCGraphicADCs& graphicADCs)
{
    Requested.append(documentSource);
    // A list is created only if none exists; otherwise the pictures are appended behind the
    // documents already there.
    if (!graphicADCs.ADCList)
        graphicADCs.ADCList = TW_Borlex::CreateRoot<TWClass_DocumentItems>();
    for (const TPicture& picture : Pictures)
        PreparePictureDocument(*graphicADCs.ADCList->AddItem(), picture);
}
