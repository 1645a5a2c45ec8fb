/*
 * Shows the thumbnail of a graphic document in a property page, fitted to the room the page has.
 * SetupEdits fetches the image into FPicture, and ScaleImage makes the label's pixmap from it
 * after each setup and each resize. FPicture stays at full size, so repeated resizing loses no
 * quality.
 */
#include "graphicswindow/ui/thumbs/TWFRM_GraphicPreview.h"

#include "graphics/documents/document/TW_Graphic.h"
#include "gui/TBorlexPanel.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TWFRM_GraphicPreview::TWFRM_GraphicPreview(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(223, 215);
    QWidget* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    FThumbImage = new QLabel(panel);
    FThumbImage->setObjectName(u"ThumbImage"_s);
    FThumbImage->setAlignment(Qt::AlignCenter);
    FThumbImage->setMinimumSize(1, 1);
    // A label's size hint follows its pixmap; ignoring it keeps a large thumbnail from pushing the
    // page wider.
    FThumbImage->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    layout->addWidget(FThumbImage, 1);
}

void TWFRM_GraphicPreview::SetupEdits()
{
    const TSetupGuard guard(this);
    // An object of another class, or none, gives a null image, which empties the label.
    auto* graphic = dynamic_cast<TWClass_Graphic*>(GetPropertyClassObject());
    FPicture = graphic ? graphic->QView_ThumbNeeded() : QImage();
    ScaleImage();
}

void TWFRM_GraphicPreview::ShowGraphic(TWClass_Graphic* graphic)
{
    SetPropertyClassObject(graphic, nullptr);
    SetupEdits();
}

void TWFRM_GraphicPreview::resizeEvent(QResizeEvent* event)
{
    TW3PropertyFrame::resizeEvent(event);
    ScaleImage();
}

void TWFRM_GraphicPreview::ScaleImage()
{
    // SetDesignSize runs in the constructor before the label exists, so a resize at that point has
    // nothing to scale.
    if (!FThumbImage)
        return;
    if (FPicture.isNull()) {
        FThumbImage->setPixmap(QPixmap());
        return;
    }
    // The picture keeps its proportions inside the area it is given.
    const QSize area = FThumbImage->size().expandedTo(QSize(1, 1));
    const QPixmap picture = QPixmap::fromImage(FPicture);
    // Smaller pictures are not enlarged; 400 by 200 in an area of 200 by 200 becomes 200 by 100.
    FThumbImage->setPixmap(picture.size().width() <= area.width() && picture.size().height() <= area.height()
                               ? picture
                               : picture.scaled(area, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
