// The preview page of a layout shows the picture the document gives: its stored thumbnail as it
// was stored, without drawing the document again.
#include "QVTestLayouts.h"

#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphicswindow/ui/thumbs/TWFRM_GraphicPreview.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GraphicPreviewPageDetail {

QImage Shown(const TWFRM_GraphicPreview& frame)
{
    return frame.ThumbImage()->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage AsShown(const QImage& picture, const QSize& size)
{
    const QPixmap pixmap = QPixmap::fromImage(picture);
    return (pixmap.size() == size ? pixmap : pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The frame shown at 300 x 260 pixels with the document; the picture it shows.
QImage ShownFor(TWFRM_GraphicPreview& frame, TWClass_Graphic& graphic)
{
    frame.resize(300, 260);
    frame.show();
    QApplication::processEvents();
    frame.ShowGraphic(&graphic);
    return Shown(frame);
}

} // namespace GraphicPreviewPageDetail

using namespace GraphicPreviewPageDetail;

TEST(GraphicPreviewPage, AStoredThumbnailIsShownAsStored)
{
    auto layout = QVTestLayouts::Layout(u"Thumb"_s);
    layout->QView_MakeStoredThumb();
    ASSERT_TRUE(layout->QView_HasStoredThumbNeeded());
    const QImage stored = layout->QView_ThumbNeeded().copy();
    // A black area drawn now would show in a fresh drawing, not in the stored picture.
    auto* rectangle = layout->GraphicObjects()->AddClassToCollection<TWClass_DrawRectangle>();
    rectangle->SetElementPosition(TWRect{0, 0, 20000, 20000});
    rectangle->GetSignOutLine()->SetSolidSingleColor(0);
    rectangle->SetExtention();
    TWFRM_GraphicPreview frame;
    const QImage shown = ShownFor(frame, *layout);
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown, AsShown(stored, shown.size()));
    frame.ShowGraphic(nullptr);
    EXPECT_TRUE(frame.ThumbImage()->pixmap().isNull());
}

TEST(GraphicPreviewPage, WithoutAStoredThumbnailTheDocumentDrawsOne)
{
    auto layout = QVTestLayouts::Layout(u"Drawn"_s);
    ASSERT_FALSE(layout->QView_HasStoredThumbNeeded());
    TWFRM_GraphicPreview frame;
    const QImage shown = ShownFor(frame, *layout);
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown, AsShown(layout->QView_ThumbNeeded(), shown.size()));
}
