#pragma once

#include "logs/hooks/IBorlexLogDocuments.h"

// The archive pictures of an image log, read from the document archive of the frame's database:
// the documents of the object's location and those the document source names (field macros of
// the object's general data, one name per line: a folder path "\\Folder\...", "%ADC_ID=n" or a
// document name), raster pictures only, with their borehole-image descriptions (a picture whose
// depths are equal or that has no description is left out), prepared for display, empty ones
// removed and turned as the descriptions say.
class TLogArchiveDocuments : public IBorlexLogDocuments
{
public:
    void PrepareImageLogDocuments(const TWClass_GraphicElementar& element, const QString& documentSource,
                                  TADCGraphicADCs& graphicADCs) override;

    static void Install();
    static void Remove();
};
