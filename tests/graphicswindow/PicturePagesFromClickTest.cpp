// A picture of a layout from the click: its double click opens its pages, "Load image..." loads a
// PNG, "Layout list" asks before the image goes and No keeps it; the drawing options make it
// transparent; the saved layout holds the image and the option.
#include "QVTestLayouts.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"

#include "foundation/model/TBorlexStream.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_GraphicLayers.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/documents/ui/TWFRM_PictureDataSource.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_Layer.h"
#include "graphics/elements/pictures/TW_DrawPicture.h"
#include "graphics/elements/pictures/TW_Picture.h"
#include "graphics/elements/pictures/TW_PictureDataSource.h"
#include "graphics/elements/pictures/TW_PictureDrawOptions.h"
#include "graphics/elements/pictures/ui/TWFRM_PictureDrawOptions.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexRadioButton.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace PicturePagesFromClickDetail {

template <class T> T* ShownPage(TGraphicsWindowSteps& steps)
{
    for (TW3PropertyFrame* frame : steps.Frames())
        if (auto* page = dynamic_cast<T*>(frame))
            return page;
    return nullptr;
}

const TWClass_DrawPicture* FirstPicture(const TWClass_Graphic& graphic)
{
    return dynamic_cast<const TWClass_DrawPicture*>(graphic.GraphicObjects()->ElementAt(0));
}

} // namespace PicturePagesFromClickDetail

using namespace PicturePagesFromClickDetail;

TEST(PicturePagesFromClick, ALoadedImageStaysWhenTheListIsDeclinedAndIsSavedTransparent)
{
    TBorlexWindowDriver driver;
    driver.Start();
    TGraphicsWindowSteps steps(driver);
    auto layout = QVTestLayouts::Layout(u"Plan"_s);
    TWClass_Layers* layers = layout->Layers();
    if (!layers->FindLayer(u"Layer 1"_s))
        layers->AddNewLayer(u"Layer 1"_s);
    layout->GraphicLayers()->SetActLayer(layers->FindLayer(u"Layer 1"_s)->Number());
    const TWRect place{400, 800, 1400, 1600};
    auto* element = layout->GraphicObjects()->AddClassToCollection<TWClass_DrawPicture>();
    element->SetElementPosition(place);
    element->Basic()->SetLayer(layout->ActLayer());
    element->SetExtention();
    const QString file = driver.Folder() + u"plan.WLO"_s;
    layout->SaveToFile(file);
    const QString png = driver.Folder() + u"core.png"_s;
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(png, "PNG"));

    steps.Open();
    steps.OpenFile(file);
    steps.DoubleClickAt(place);
    ASSERT_TRUE(steps.Window().Props_PageActive());
    ASSERT_NE(steps.PickPage(u"Data source"_s), nullptr);
    driver.Settle();
    auto* source = ShownPage<TWFRM_PictureDataSource>(steps);
    ASSERT_NE(source, nullptr) << "the picture's source page";

    driver.OnFileDialog(png);
    QTest::mouseClick(source->BtLoad(), Qt::LeftButton);
    driver.Settle();
    const TWClass_PictureDataSource* loaded = FirstPicture(steps.Graphic())->Picture()->PictureDataSource();
    const TGraphPictureType type = loaded->PictureType();
    ASSERT_NE(type, gpt_empty) << "the PNG is loaded";
    EXPECT_TRUE(source->BtDelete()->isEnabled());

    // "Layout list" asks; No keeps the image and the file choice.
    QString question;
    driver.OnMessageBox([&question](const QString& text) { question = text; }, u"No"_s);
    QTest::mouseClick(source->RBLayoutList(), Qt::LeftButton, {}, QPoint(6, source->RBLayoutList()->height() / 2));
    driver.Settle();
    EXPECT_TRUE(question.startsWith(u"The current image will be deleted?"_s)) << question.toStdString();
    EXPECT_TRUE(source->RBFile()->isChecked());
    EXPECT_EQ(loaded->PictureType(), type);

    // The drawing options: transparent.
    ASSERT_NE(steps.PickPage(u"Presentation options"_s), nullptr);
    driver.Settle();
    auto* options = ShownPage<TWFRM_PictureDrawOptions>(steps);
    ASSERT_NE(options, nullptr) << "the picture's drawing page";
    QTest::mouseClick(options->RBTransp(), Qt::LeftButton, {}, QPoint(6, options->RBTransp()->height() / 2));
    driver.Settle();
    EXPECT_TRUE(FirstPicture(steps.Graphic())->Picture()->PictureDrawOptions()->Transparent());

    // Saved and read back.
    const QString saved = driver.Folder() + u"picture.WLO"_s;
    steps.SaveAs(saved);
    auto reread = TW_Borlex::CreateRoot<TWClass_Graphic>();
    reread->LoadFromFileExt(saved, nullptr);
    const TWClass_DrawPicture* stored = FirstPicture(*reread);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->Picture()->PictureDataSource()->PictureType(), type);
    ASSERT_NE(stored->Picture()->PictureDataSource()->PictureData(), nullptr);
    EXPECT_GT(stored->Picture()->PictureDataSource()->PictureData()->Size(), 0);
    EXPECT_TRUE(stored->Picture()->PictureDrawOptions()->Transparent());
    driver.Stop();
}
