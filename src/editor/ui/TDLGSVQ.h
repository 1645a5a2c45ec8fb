#pragma once

#include "gui/TBorlexDlgForm.h"

#include <QString>

#include <cstdint>

class QComboBox;
class QListWidget;
class QWidget;
class TBorlexButton;
class TWClass_BorlexObject;

// The preview of a layer-query classification for one layer of an object: the layer queries and
// their classifications, the result lines of the layer and its sub-layers, and the fill of the
// first classified layer. Previous and Next step through the layers.
class TDLGSVQ : public TBorlexDlgForm
{
public:
    TDLGSVQ(TWClass_BorlexObject& object, const QString& tableDescriptor, int32_t recordNumber,
            int32_t layerID, QWidget* parent = nullptr);

    int32_t RecordNumber() const { return FRecordNumber; }
    // Refills the result lines for the record shown.
    void UpdateView();

    QComboBox* CBQueries = nullptr;
    QComboBox* CBClassifications = nullptr;
    QListWidget* LBResult = nullptr;
    QWidget* PBFill = nullptr;
    TBorlexButton* ButtonPrevious = nullptr;
    TBorlexButton* ButtonNext = nullptr;
    TBorlexButton* ButtonClose = nullptr;
    TBorlexButton* ButtonToLayer = nullptr;

private:
    TWClass_BorlexObject& FObject;
    QString FTableDescriptor;
    int32_t FRecordNumber = 1;
    int32_t FLayerID = -1;
};

// True when closed with "To layer"; the record number (from 1) is then the one shown.
bool ExecuteLayerQueryPreviewDialog(TWClass_BorlexObject& object, const QString& tableDescriptor,
                                    int32_t& recordNumber, int32_t layerID, QWidget* parent = nullptr);
