#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class TADCPictureLogPages;
class TWClass_DocumentItems;

// The documents a picture element shows: the owner keys of their set in the graphic's document
// cache, the documents its source names select (copies), the ids it names that belong to other
// owners, and why nothing could be shown.
struct TADCGraphicADCs
{
    TADCGraphicADCs();
    ~TADCGraphicADCs();
    TADCGraphicADCs(const TADCGraphicADCs&) = delete;
    TADCGraphicADCs& operator=(const TADCGraphicADCs&) = delete;

    QString ActProblem;
    uint16_t ActProblemMsgID = 0;
    QString LastLoadedFile;
    QString ADCObjectsPRJID;
    QString ADCObjectsINVID;
    std::unique_ptr<TWClass_DocumentItems> ADCList;
    QStringList ForeignADCIDs;
    // The page images of a picture log cut from the documents.
    std::unique_ptr<TADCPictureLogPages> PictureLogPages;

    // Empties the texts and the ids, frees the documents and the picture-log pages; the picture
    // log's header stays.
    void Clear();
    // Frees the picture-log pages and their header.
    void ClearPictureLogPages();
    // Leaves only the documents of a raster picture type.
    void KeepImagesOnly();
    // Removes the documents whose prepared content is no raster picture or one without pixels.
    void RemoveEmptyPictures();
    // Turns each prepared raster picture by the angle of its picture-log information.
    void RotateImages();
};
