#pragma once

#include "logs/hooks/IBorlexLogDocuments.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class TWClass_DocumentItem;

// The archive pictures of image logs in tests, installed for the fake's lifetime: every image log
// gets one bare document item per name in Documents, then one prepared picture document (raster
// picture and picture-log information) per entry of Pictures. The document sources asked for are
// kept in Requested.
class TW_FakeLogDocuments : public IBorlexLogDocuments
{
public:
    struct TPicture
    {
        QImage Image;
        double DepthTop = 0.0;
        double DepthBottom = 0.0;
        int32_t PixTop = 0;
        int32_t PixHeaderTop = 0;
        int32_t PixHeaderBottom = 0;
    };

    TW_FakeLogDocuments();
    ~TW_FakeLogDocuments() override;

    // A picture document as the archive prepares it.
    static std::unique_ptr<TWClass_DocumentItem> PictureDocument(const TPicture& picture);
    // Makes item such a document.
    static void PreparePictureDocument(TWClass_DocumentItem& item, const TPicture& picture);

    void PrepareImageLogDocuments(const TWClass_GraphicElementar& element, const QString& documentSource,
                                  TADCGraphicADCs& graphicADCs) override;

    QStringList Documents;
    std::vector<TPicture> Pictures;
    QStringList Requested;

private:
    IBorlexLogDocuments* FPrevious = nullptr;
};
