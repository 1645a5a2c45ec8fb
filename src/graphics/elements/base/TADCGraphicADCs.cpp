#include "graphics/elements/base/TADCGraphicADCs.h"

#include "documents/TADCInfoRecords.h"
#include "documents/TW_DocumentItem.h"
#include "documents/TW_DocumentItems.h"
#include "foundation/graphics/TSJPGImage.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/util/W3_TC.h"
#include "graphics/elements/base/TADCPictureLogPages.h"

#include <functional>

namespace TADCGraphicADCsDetail {

// Frees every document the test picks, keeping the order of the others.
void RemoveDocuments(TWClass_DocumentItems& list,
                     const std::function<bool(const TWClass_DocumentItem&)>& remove)
{
    for (qsizetype i = list.Count() - 1; i >= 0; --i)
        if (const TWClass_DocumentItem* item = list.Item(i); item && remove(*item))
            list.FreeCollectionItem(item);
}

} // namespace TADCGraphicADCsDetail

TADCGraphicADCs::TADCGraphicADCs()
    : ADCList(TW_Borlex::CreateRoot<TWClass_DocumentItems>()),
      PictureLogPages(std::make_unique<TADCPictureLogPages>())
{
}

TADCGraphicADCs::~TADCGraphicADCs() = default;

void TADCGraphicADCs::Clear()
{
    ActProblem.clear();
    ActProblemMsgID = 0;
    LastLoadedFile.clear();
    ADCObjectsPRJID.clear();
    ADCObjectsINVID.clear();
    TADCGraphicADCsDetail::RemoveDocuments(*ADCList, [](const TWClass_DocumentItem&) { return true; });
    ForeignADCIDs.clear();
    PictureLogPages->FreeAll();
}

void TADCGraphicADCs::ClearPictureLogPages()
{
    PictureLogPages->Clear();
}

void TADCGraphicADCs::KeepImagesOnly()
{
    TADCGraphicADCsDetail::RemoveDocuments(*ADCList, [](const TWClass_DocumentItem& item) {
        TBorlexImageFormat format;
        return !GetRasterImageType(item.ADC_TYPE(), format);
    });
}

void TADCGraphicADCs::RemoveEmptyPictures()
{
    TADCGraphicADCsDetail::RemoveDocuments(*ADCList, [](const TWClass_DocumentItem& item) {
        const TSJPGImage* picture = item.PreparedPicture();
        return !picture || picture->Width() <= 0 || picture->Height() <= 0;
    });
}

void TADCGraphicADCs::RotateImages()
{
    for (qsizetype i = 0; i < ADCList->Count(); ++i) {
        const TWClass_DocumentItem* item = ADCList->Item(i);
        TSJPGImage* picture = item ? item->PreparedPicture() : nullptr;
        if (picture && item->ADC_PicLogInfo && item->ADC_PicLogInfo->Angle != 0)
            picture->RotateImage(item->ADC_PicLogInfo->Angle);
    }
}
