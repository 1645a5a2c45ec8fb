#pragma once

#include "gui/TBorlexDlgForm.h"

#include <QRectF>
#include <QString>
#include <QWidget>

#include <cstdint>

class TBorlexButton;
class TWClass_BorlexObject;

// The row of the DIN 4022 sheet that one layer fills: its frame, the field lines and the labels
// a) to i), drawn in world units (x 300 to 2000, y 925 to 1300, y downwards) onto the client area
// less a margin, without keeping the aspect ratio; then the shown layer as the sheet draws it.
class TDin4022RowBox : public QWidget
{
public:
    explicit TDin4022RowBox(QWidget* parent = nullptr);
    // The layer drawn into the row; none without object.
    void SetLayer(TWClass_BorlexObject* object, const QString& tableDescriptor, int32_t layerNumber,
                  int32_t translation);

    static constexpr int Margin = 5;
    static const QRectF WorldWindow;
    // The pixel point of the world point on this box.
    QPointF MapWorld(double x, double y) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TWClass_BorlexObject* FObject = nullptr;
    QString FTableDescriptor;
    int32_t FLayerNumber = 0;
    int32_t FTranslation = 0;
};

// The DIN 4022 preview of the layer page: one layer of the table in the empty sheet row, with
// previous and next layer and the way back to the editor at the shown layer.
class TDlgDin4022 : public TBorlexDlgForm
{
public:
    TDlgDin4022(TWClass_BorlexObject& object, const QString& tableDescriptor, int32_t recordNumber,
                int32_t translation, QWidget* parent = nullptr);

    int32_t GetHelpID() const override { return 337; }

    int32_t RecordNumber() const { return FRecordNumber; }
    int32_t LayerCount() const { return FLayerCount; }
    int32_t Translation() const { return FTranslation; }
    TDin4022RowBox* RowBox() const { return FRowBox; }
    TBorlexButton* ButtonPrevious() const { return FButtonPrevious; }
    TBorlexButton* ButtonNext() const { return FButtonNext; }
    TBorlexButton* ButtonToLayer() const { return FButtonToLayer; }
    TBorlexButton* ButtonClose() const { return FButtonClose; }

private:
    void MoveBy(int32_t step);
    void SetControlStatus();

    TWClass_BorlexObject& FObject;
    QString FTableDescriptor;
    int32_t FRecordNumber = 1;
    int32_t FTranslation = 1;
    int32_t FLayerCount = 0;
    TDin4022RowBox* FRowBox = nullptr;
    TBorlexButton* FButtonPrevious = nullptr;
    TBorlexButton* FButtonNext = nullptr;
    TBorlexButton* FButtonToLayer = nullptr;
    TBorlexButton* FButtonClose = nullptr;
    TBorlexButton* FButtonHelp = nullptr;
};

// Shows the preview centred on its parent; true with the shown layer's number when the user went
// to that layer.
bool ShowDin4022PreviewDialog(QWidget* parent, TWClass_BorlexObject& object, const QString& tableDescriptor,
                              int32_t& recordNumber, int32_t& translation);
