#pragma once

#include <QString>

class TWClass_GraphicElementar;
struct TADCGraphicADCs;

// The archive pictures an image log shows: the documents of the element's object (its location and
// the documents its document source names), reduced to raster pictures with their borehole-image
// descriptions and turned as those say. The document archive installs its implementation at
// start-up; until it does there are no documents, and an image log reports that it found no
// displayable images.
class IBorlexLogDocuments
{
public:
    IBorlexLogDocuments() = default;
    virtual ~IBorlexLogDocuments() = default;
    IBorlexLogDocuments(const IBorlexLogDocuments&) = delete;
    IBorlexLogDocuments& operator=(const IBorlexLogDocuments&) = delete;

    // Fills graphicADCs (already cleared) for the element; nothing by default.
    virtual void PrepareImageLogDocuments(const TWClass_GraphicElementar& element, const QString& documentSource,
                                          TADCGraphicADCs& graphicADCs);

    static IBorlexLogDocuments& Current();
    // Returns the hook it replaces; none restores the default.
    static IBorlexLogDocuments* Install(IBorlexLogDocuments* hook);
};
