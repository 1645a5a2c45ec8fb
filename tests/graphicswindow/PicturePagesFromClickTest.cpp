// A picture of a layout from the click: its double click opens its pages, "Load image..." loads a
// PNG, "Layout list" asks before the image goes and No keeps it; the drawing options make it
// transparent; the saved layout holds the image and the option. A variable picture's source page:
// documents with their symbol, the archive dialog without a database, the object graphic that
// leaves no raster options; the saved layout holds the choice.
#include "ModalDialogAnswers.h"
#include "QVTestLayouts.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"

#include "foundation/model/TBorlexStream.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_GraphicLayers.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/documents/ui/TWFRM_PictureDataSource.h"
#include "graphics/documents/ui/TWFRM_VarPicture.h"
#include "graphics/documents/ui/dialogs/TDlgVarPictADC.h"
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
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexRadioButton.h"
#include "logs/elements/TW_DrawVarPicture.h"

#include <QTreeWidget>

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

// A layout of the name with one element of the class at the place on "Layer 1", saved in the
// driver's folder under the file name; the file's path.
template <class TElement>
QString SavedLayoutWith(const TBorlexWindowDriver& driver, const QString& name, const QString& fileName,
                        const TWRect& place)
{
    auto layout = QVTestLayouts::Layout(name);
    TWClass_Layers* layers = layout->Layers();
    if (!layers->FindLayer(u"Layer 1"_s))
        layers->AddNewLayer(u"Layer 1"_s);
    layout->GraphicLayers()->SetActLayer(layers->FindLayer(u"Layer 1"_s)->Number());
    auto* element = layout->GraphicObjects()->AddClassToCollection<TElement>();
    element->SetElementPosition(place);
    element->Basic()->SetLayer(layout->ActLayer());
    element->SetExtention();
    const QString file = driver.Folder() + fileName;
    layout->SaveToFile(file);
    return file;
}

// Opens the layout file in the graphics window, double-clicks the element at the place and picks
// its "Data source" page.
void OpenSourcePage(TBorlexWindowDriver& driver, TGraphicsWindowSteps& steps, const QString& file,
                    const TWRect& place)
{
    steps.Open();
    steps.OpenFile(file);
    steps.DoubleClickAt(place);
    ASSERT_TRUE(steps.Window().Props_PageActive());
    ASSERT_NE(steps.PickPage(u"Data source"_s), nullptr);
    driver.Settle();
}

} // namespace PicturePagesFromClickDetail

using namespace PicturePagesFromClickDetail;

TEST(PicturePagesFromClick, ALoadedImageStaysWhenTheListIsDeclinedAndIsSavedTransparent)
{
    TBorlexWindowDriver driver;
    driver.Start();
    TGraphicsWindowSteps steps(driver);
    const TWRect place{400, 800, 1400, 1600};
    const QString file = SavedLayoutWith<TWClass_DrawPicture>(driver, u"Plan"_s, u"plan.WLO"_s, place);
    const QString png = driver.Folder() + u"core.png"_s;
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(png, "PNG"));

    ASSERT_NO_FATAL_FAILURE(OpenSourcePage(driver, steps, file, place));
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

TEST(PicturePagesFromClick, AVariablePicturesSourceIsChosenOnItsOwnPageAndSaved)
{
    TBorlexWindowDriver driver;
    driver.Start();
    TGraphicsWindowSteps steps(driver);
    const TWRect place{400, 800, 1400, 1600};
    const QString file = SavedLayoutWith<TWClass_DrawVarPicture>(driver, u"Documents"_s, u"documents.WLO"_s, place);

    ASSERT_NO_FATAL_FAILURE(OpenSourcePage(driver, steps, file, place));
    auto* page = ShownPage<TWFRM_VarPicture>(steps);
    ASSERT_NE(page, nullptr) << "the variable picture's source page";
    EXPECT_EQ(ShownPage<TWFRM_PictureDataSource>(steps), nullptr);
    const auto source = [&steps] {
        return dynamic_cast<const TWClass_DrawVarPicture*>(steps.Graphic().GraphicObjects()->ElementAt(0))
            ->PictureDataSource();
    };

    QTest::mouseClick(page->RBADC(), Qt::LeftButton, {}, QPoint(6, page->RBADC()->height() / 2));
    driver.Settle();
    EXPECT_EQ(source()->VarPictureSource(), gvps_adc);
    ASSERT_TRUE(page->CBPrintIcon()->isEnabled());
    QTest::mouseClick(page->CBPrintIcon(), Qt::LeftButton, {}, QPoint(6, page->CBPrintIcon()->height() / 2));
    driver.Settle();
    EXPECT_TRUE(source()->PrintIcon());

    // The layout has no database: the archive dialog shows nothing to choose and is cancelled.
    bool seen = false;
    OnModal<TDlgVarPictADC>(
        [](TDlgVarPictADC& dialog) {
            EXPECT_EQ(dialog.ADCTreeView()->topLevelItemCount(), 0);
            EXPECT_FALSE(dialog.ButtonOK()->isEnabled());
            QTest::mouseClick(dialog.ButtonCancel(), Qt::LeftButton);
        },
        &seen);
    QTest::mouseClick(page->BTADC(), Qt::LeftButton);
    driver.Settle();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(source()->PictureSourceMacro().isEmpty());

    // The object's own graphic: the drawing options have no raster choice then.
    QTest::mouseClick(page->RBClass(), Qt::LeftButton, {}, QPoint(6, page->RBClass()->height() / 2));
    driver.Settle();
    EXPECT_EQ(source()->VarPictureSource(), gvps_classdata);
    EXPECT_FALSE(page->EDMacro()->isEnabled());
    ASSERT_NE(steps.PickPage(u"Presentation options"_s), nullptr);
    driver.Settle();
    auto* options = ShownPage<TWFRM_PictureDrawOptions>(steps);
    ASSERT_NE(options, nullptr);
    EXPECT_FALSE(options->GBRastOpt()->isEnabled());

    const QString saved = driver.Folder() + u"variable.WLO"_s;
    steps.SaveAs(saved);
    auto reread = TW_Borlex::CreateRoot<TWClass_Graphic>();
    reread->LoadFromFileExt(saved, nullptr);
    const auto* stored = dynamic_cast<const TWClass_DrawVarPicture*>(reread->GraphicObjects()->ElementAt(0));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->PictureDataSource()->VarPictureSource(), gvps_classdata);
    EXPECT_TRUE(stored->PictureDataSource()->PrintIcon());
    driver.Stop();
}
