#include "TW_FakeLogDocuments.h"

#include "documents/TADCInfoRecords.h"
#include "documents/TW_DocumentItem.h"
#include "foundation/graphics/TSJPGImage.h"
#include "foundation/graphics/TSMetafile.h"

TW_FakeLogDocuments::TW_FakeLogDocuments()
{
    FPrevious = Install(this);
}

TW_FakeLogDocuments::~TW_FakeLogDocuments()
{
    Install(FPrevious);
}

std::unique_ptr<TWClass_DocumentItem> TW_FakeLogDocuments::PictureDocument(const TPicture& picture)
{
    auto item = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
    auto image = std::make_unique<TSJPGImage>();
    image->BitmapToImage(picture.Image);
    item->ADC_PRDATA = std::move(image);
    item->ADC_PicLogInfo = std::make_unique<TADCPicLogInfo>();
    TADCPicLogInfo& info = *item->ADC_PicLogInfo;
    info.DepthTop = picture.DepthTop;
    info.DepthBottom = picture.DepthBottom;
    info.PixTop = picture.PixTop;
    info.PixHeaderTop = picture.PixHeaderTop;
    info.PixHeaderBottom = picture.PixHeaderBottom;
    return item;
}

IBorlexLogDocuments::TDocuments TW_FakeLogDocuments::PictureLogDocuments(TWClass_Database* /*database*/,
                                                                         const QString& invid,
                                                                         const QString& sourceName)
{
    ++Requests;
    AskedInvid = invid;
    AskedSource = sourceName;
    TDocuments documents;
    for (const TPicture& picture : Pictures)
        documents.push_back(PictureDocument(picture));
    return documents;
}
