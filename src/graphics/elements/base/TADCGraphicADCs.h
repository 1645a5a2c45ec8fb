#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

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
};
