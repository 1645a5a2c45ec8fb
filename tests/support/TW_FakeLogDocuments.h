#pragma once

#include "logs/hooks/IBorlexLogDocuments.h"

#include <QImage>
#include <QString>

#include <vector>

// The document archive of tests for borehole logs, installed for the fake's lifetime: every object
// has the picture documents described in Pictures (a prepared raster picture with its picture-log
// information), made anew for each request. The object and source asked for are kept.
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

    // A picture document as the archive would prepare it.
    static std::unique_ptr<TWClass_DocumentItem> PictureDocument(const TPicture& picture);

    TDocuments PictureLogDocuments(TWClass_Database* database, const QString& invid,
                                   const QString& sourceName) override;

    std::vector<TPicture> Pictures;
    QString AskedInvid;
    QString AskedSource;
    int Requests = 0;

private:
    IBorlexLogDocuments* FPrevious = nullptr;
};
