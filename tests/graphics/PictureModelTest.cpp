/*
 * Checks the picture element and its data source: loading files, preparing the picture object,
 * drawing, copying, failing input and the property tree. Loading stores the bytes and the type,
 * preparing builds an object from them, and drawing uses that object, so most tests follow this
 * order and look at the state between the steps. The fake graphic factory is not passed to
 * anything; a test that needs embedded graphics built just keeps one alive, and a test without one
 * shows what happens then. Drawing results are judged by the returned flag and by the pixels of a
 * small white image.
 */
#include "TW_FakeGraphicDocumentFactory.h"
#include "TW_FakeViewHandlers.h"

#include "documents/TW_DocumentItem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/TSJPGImage.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/model/TBorlexStream.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/pictures/TW_Picture.h"
#include "graphics/elements/pictures/TW_PictureDataSource.h"
#include "graphics/elements/pictures/TW_PictureDrawOptions.h"
#include "graphics/elements/pictures/TW_PictureEffectShadow.h"
#include "graphics/elements/pictures/TW_PictureEffectTransparency.h"
#include "graphics/elements/pictures/TW_PictureEffects.h"
#include "graphics/elements/pictures/TW_WLPortalLink.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace PictureModelTestDetail {

// For files that load. The directory macro has to be a string literal, because it is joined with
// the next literal at compile time.
QString Fixture(const QString& name)
{
    return QStringLiteral(BORLEX_FIXTURES_DIR "/pictures/") + name;
}

// For the damaged or misnamed files that the error tests expect to be refused.
QString Corpus(const QString& name)
{
    return QStringLiteral(BORLEX_FIXTURES_DIR "/picture_corpus/") + name;
}

// A copy of a fixture under another name, so that the extension can differ in case.
QString CopyAs(const QTemporaryDir& folder, const QString& fixture, const QString& name)
{
    const QString target = folder.filePath(name);
    // QFile::copy does not overwrite, so a target left under the same name would make the copy
    // fail.
    QFile::remove(target);
    EXPECT_TRUE(QFile::copy(fixture, target)) << fixture.toStdString();
    return target;
}

// A file that cannot be opened gives an empty array, just as an empty file does.
QByteArray FileBytes(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns 0 when the action throws nothing, so comparing with 2816 also proves that an error was
// raised. Exceptions of other types pass through to the test framework.
uint16_t ErrorNumberOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const EBorlexError& e) {
        return e.WDError();
    }
    return 0;
}

// Draws the picture into a white 200 x 100 image whose pixels are page units.
QImage DrawnPicture(TWClass_Picture& picture, bool* drawn = nullptr)
{
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    bool result = false;
    {
        // The device context ends with this block, before the painter it draws through is ended.
        TWO_DeviceContext dc(&painter);
        const TWO_System world = TWO_System::CreatePage(200, 100);
        TWL_DrawOptions options;
        // The picture gets 180 x 80 units with a white border of 10 around it; the pixel tests
        // rely on this position.
        result = picture.WorldDrawDC(world, dc, options, TWRect{10, 10, 190, 90});
    }
    painter.end();
    if (drawn)
        *drawn = result;
    return image;
}

// Stops at the first pixel that differs. The images are RGB32, whose pixels read back with alpha
// 255, so they can equal qRgb white. An image without pixels counts as white.
bool AllWhite(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

TEST(PictureModel, ANewPictureHasItsDefaults)
{
    auto picture = TW_Borlex::CreateRoot<TWClass_Picture>();
    const TWClass_PictureDataSource* source = picture->PictureDataSource();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->PictureType(), gpt_empty);
    EXPECT_EQ(source->PictureSubType(), gifmt_unknown);
    EXPECT_EQ(source->VarPictureSource(), gvps_file);
    EXPECT_EQ(source->PictureADCLink(), gpadcl_location);
    EXPECT_TRUE(source->ShowSingleDocOnEveryPage());
    EXPECT_FALSE(source->PrintIcon());
    // A new source has no data object at all, so callers have to expect null here until data has
    // been set or loaded.
    EXPECT_EQ(source->PictureData(), nullptr);
    EXPECT_FALSE(source->HasPRDATA());
    const TWClass_PictureDrawOptions* options = picture->PictureDrawOptions();
    ASSERT_NE(options, nullptr);
    EXPECT_FALSE(options->Transparent());
    EXPECT_TRUE(options->KeepAspect());
    EXPECT_FALSE(options->TransparentByColor());
    // With white as the default, switching on transparency by colour is enough to make white
    // transparent; the image tests rely on that.
    EXPECT_EQ(options->TransparentColor(), 0xFFFFFF);
    EXPECT_NE(options->BorlexObjectLineStyle(), nullptr);
    ASSERT_NE(picture->WLPortalLink(), nullptr);
    EXPECT_EQ(picture->WLPortalLink()->MFrameObjIndex(), 1);
    // Effects are not created along with the picture, unlike the data source and the draw options,
    // so a null check is needed before using them.
    EXPECT_EQ(picture->PictureEffects(), nullptr);
    EXPECT_EQ(picture->GetUserClassName(), u"Properties"_s);
}

TEST(PictureModel, EffectSettingsKeepTheirDefaultsAndTheUserSideOfAlpha)
{
    auto effects = TW_Borlex::CreateRoot<TWClass_PictureEffects>();
    ASSERT_NE(effects->EffectShadow(), nullptr);
    EXPECT_FALSE(effects->UseEffects());
    EXPECT_EQ(effects->EffectShadow()->XOffset(), 20);
    EXPECT_EQ(effects->EffectShadow()->YOffset(), 20);
    EXPECT_EQ(effects->EffectShadow()->Alpha(), 200);
    // The user's value is the complement to 255: 55 is stored as 255 - 55 = 200. That is also the
    // default, so only the next step, 0 stored as 255, shows that the setter changes anything.
    effects->EffectShadow()->SetGUIAlpha(55);
    EXPECT_EQ(effects->EffectShadow()->Alpha(), 200);
    effects->EffectShadow()->SetGUIAlpha(0);
    EXPECT_EQ(effects->EffectShadow()->Alpha(), 255);
    // The same complement holds here: the default 255 is 0 on the user's side, and 55 becomes 200.
    EXPECT_EQ(effects->EffectTransparency()->Transparency(), 255);
    effects->EffectTransparency()->SetGUITransparency(55);
    EXPECT_EQ(effects->EffectTransparency()->Transparency(), 200);
}

// One file to load: the fixture to copy, the name the copy gets, and the type and subtype expected
// from it. Fixture and name differ where the case of the extension or a wrong extension is tested.
struct TFileCase
{
    const char* Fixture;
    const char* Name;
    TGraphPictureType Type;
    uint8_t SubType;
};

TEST(PictureModel, AFileBecomesThePictureTypeItsExtensionNames)
{
    const TW_FakeGraphicDocumentFactory factory;
    // Both kinds of metafile share one type and have subtype 0; the raster formats share another
    // type and are told apart by the subtype.
    const TFileCase cases[] = {
        {"rect.emf", "Rect.Emf", gpt_wmf, 0},
        {"rect.wmf", "rect.WMF", gpt_wmf, 0},
        {"plain.wgf", "plain.wgf", gpt_borlex, gifmt_unknown},
        {"pattern.png", "pattern.png", gpt_mcm, gifmt_png},
        {"pattern.jpg", "pattern.jpg", gpt_mcm, gifmt_jpg},
        // The raster holder goes by the data, not by the name.
        {"pattern.png", "pattern.bmp", gpt_mcm, gifmt_png},
    };
    QTemporaryDir folder;
    for (const TFileCase& c : cases) {
        // Names the case in every failure message below, as the checks are the same for each file.
        SCOPED_TRACE(c.Name);
        auto source = TW_Borlex::CreateRoot<TWClass_PictureDataSource>();
        const QString file =
            CopyAs(folder, Fixture(QString::fromLatin1(c.Fixture)), QString::fromLatin1(c.Name));
        source->NewPictureFromFile(file);
        EXPECT_EQ(source->PictureType(), c.Type);
        EXPECT_EQ(source->PictureSubType(), c.SubType);
        // The next line goes through this pointer, so a null ends the test here.
        ASSERT_NE(source->PictureData(), nullptr);
        // The file is kept byte for byte, not encoded anew.
        EXPECT_EQ(source->PictureData()->Data(), FileBytes(file));
        // Loading leaves no prepared object behind; that is the work of PreparePictureClass.
        EXPECT_FALSE(source->HasPRDATA());
    }
}

TEST(PictureModel, PreparingTwiceBuildsThePictureObjectOnce)
{
    TW_FakeGraphicDocumentFactory factory;
    auto source = TW_Borlex::CreateRoot<TWClass_PictureDataSource>();
    source->NewPictureFromFile(Fixture(u"pattern.png"_s));
    source->PreparePictureClass();
    // The address is kept to prove that the second preparation returns the same object and not an
    // equal new one.
    const TSJPGImage* first = source->GetMCMImage();
    ASSERT_NE(first, nullptr);
    source->PreparePictureClass();
    EXPECT_EQ(source->GetMCMImage(), first);
    int32_t width = 0;
    int32_t height = 0;
    EXPECT_TRUE(source->GetImageSize(width, height));
    EXPECT_EQ(width, 40);
    EXPECT_EQ(height, 20);

    source->NewPictureFromFile(Fixture(u"plain.wgf"_s));
    // Loading another file drops the object of the previous picture at once, even before the next
    // preparation. Pointers taken from GetMCMImage must not be kept across a load.
    EXPECT_EQ(source->GetMCMImage(), nullptr);
    source->PreparePictureClass();
    source->PreparePictureClass();
    // Loading and two preparations together have built a single graphic document.
    EXPECT_EQ(factory.Built, 1);
    EXPECT_TRUE(source->IsBorlexGraphic());
    EXPECT_EQ(source->GetSaveFileExtention(), u".WGF"_s);
}

TEST(PictureModel, AMetafileHasNoImageSize)
{
    auto source = TW_Borlex::CreateRoot<TWClass_PictureDataSource>();
    source->NewPictureFromFile(Fixture(u"rect.emf"_s));
    source->PreparePictureClass();
    ASSERT_NE(source->CurrentMetafile(), nullptr);
    // Starting at -1 shows that a failed call still writes both values: they come back as 0, not
    // untouched.
    int32_t width = -1;
    int32_t height = -1;
    EXPECT_FALSE(source->GetImageSize(width, height));
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
    // The extension follows the picture type and not the loaded file, so an EMF is offered as .WMF
    // as well.
    EXPECT_EQ(source->GetSaveFileExtention(), u".WMF"_s);
}

TEST(PictureModel, BadFilesRaise2816AndLeaveThePictureAsItWas)
{
    auto source = TW_Borlex::CreateRoot<TWClass_PictureDataSource>();
    source->NewPictureFromFile(Fixture(u"pattern.png"_s));
    // The bytes of the good picture, compared after every failed load to show that nothing was
    // replaced halfway.
    const QByteArray before = source->PictureData()->Data();
    for (const QString& name :
         {u"truncated.png"_s, u"huge_header.png"_s, u"zero_byte.png"_s, u"wrong_extension.png"_s}) {
        SCOPED_TRACE(name.toStdString());
        QString message;
        try {
            source->NewPictureFromFile(Corpus(name));
            // Reached only when no error was raised. It records a failure without leaving the
            // loop, so the other files are still tried.
            ADD_FAILURE() << "loaded";
        } catch (const EBorlexError& e) {
            EXPECT_EQ(e.WDError(), 2816);
            message = e.Message();
        }
        // The message has to tell the user which file was refused.
        EXPECT_TRUE(message.contains(name)) << message.toStdString();
        EXPECT_EQ(source->PictureType(), gpt_mcm);
        EXPECT_EQ(source->PictureData()->Data(), before);
    }
    // The quiet graphic factory refuses an empty graphic file too.
    QTemporaryDir folder;
    // The empty PNG is copied under a graphic extension so that it takes the path for graphics
    // instead of the one for raster images.
    const QString empty = CopyAs(folder, Corpus(u"zero_byte.png"_s), u"empty.wgf"_s);
    EXPECT_EQ(ErrorNumberOf([&] { source->NewPictureFromFile(empty); }), 2816);
    EXPECT_EQ(source->PictureData()->Data(), before);
}

TEST(PictureModel, EmbeddedBytesThatDoNotDecodeKeepThePictureAsStored)
{
    auto source = TW_Borlex::CreateRoot<TWClass_PictureDataSource>();
    const QByteArray bytes = FileBytes(Corpus(u"huge_header.png"_s));
    // Sets data, type and subtype directly instead of loading a file, since NewPictureFromFile
    // would refuse these bytes. This is the state of a picture read from a stored document.
    source->PictureDataNeeded()->SetData(bytes);
    source->SetPictureType(gpt_mcm);
    source->SetPictureSubType(gifmt_png);
    EXPECT_EQ(ErrorNumberOf([&] { source->PreparePictureClass(); }), 2816);
    EXPECT_EQ(source->PictureType(), gpt_mcm);
    EXPECT_EQ(source->PictureData()->Data(), bytes);
    // The failed preparation leaves no half-built object that a later drawing could pick up.
    EXPECT_FALSE(source->HasPRDATA());
    // The next preparation fails the same way.
    EXPECT_EQ(ErrorNumberOf([&] { source->PreparePictureClass(); }), 2816);
}

TEST(PictureModel, WithoutTheGraphicFactoryAnEmbeddedGraphicKeepsItsBytesAndDrawsNothing)
{
    auto picture = TW_Borlex::CreateRoot<TWClass_Picture>();
    TWClass_PictureDataSource* source = picture->PictureDataSource();
    // No factory is alive in this test, yet loading and preparing raise no error.
    source->NewPictureFromFile(Fixture(u"self_embedding.wgf"_s));
    picture->PreparePicture();
    EXPECT_EQ(source->PictureType(), gpt_borlex);
    EXPECT_EQ(source->PictureData()->Data(), FileBytes(Fixture(u"self_embedding.wgf"_s)));
    // The type alone does not make it a usable graphic: with a factory the same type answers true
    // after preparing, here it stays false.
    EXPECT_FALSE(source->IsBorlexGraphic());
    // Set to the opposite of what is expected, so that false can only come from the drawing
    // itself.
    bool drawn = true;
    EXPECT_TRUE(AllWhite(DrawnPicture(*picture, &drawn)));
    EXPECT_FALSE(drawn);
}

TEST(PictureModel, AGraphicHoldingItselfStopsAtEightLevels)
{
    TW_FakeGraphicDocumentFactory factory;
    auto picture = TW_Borlex::CreateRoot<TWClass_Picture>();
    picture->PictureDataSource()->NewPictureFromFile(Fixture(u"self_embedding.wgf"_s));
    picture->PreparePicture();
    bool drawn = false;
    const QImage image = DrawnPicture(*picture, &drawn);
    EXPECT_TRUE(drawn);
    // The deepest level and the number of drawings are equal, so each level was drawn exactly once
    // before the limit ended the recursion.
    EXPECT_EQ(factory.DeepestDraw, TWClass_PictureDataSource::MaxEmbeddedGraphicDepth);
    EXPECT_EQ(factory.Drawn, TWClass_PictureDataSource::MaxEmbeddedGraphicDepth);
    // The depth is counted for the class, not for one picture. If it did not return to 0, later
    // drawings would start with fewer levels left.
    EXPECT_EQ(TWClass_PictureDataSource::EmbeddedGraphicDepth(), 0);
    // Pixel (15, 15) lies 5 units inside the top left corner of the picture rectangle.
    EXPECT_EQ(image.pixelColor(15, 15), factory.Fill);
}

TEST(PictureModel, ALayoutListPictureThatIsNotThereDrawsNothing)
{
    auto picture = TW_Borlex::CreateRoot<TWClass_Picture>();
    // The type and a name are all this picture has. Preparing it without a match for the name
    // raises no error; only the drawing reports false.
    picture->PictureDataSource()->SetPictureType(gpt_Layoutlist);
    picture->PictureDataSource()->SetDataSourceName(u"Logo"_s);
    picture->PreparePicture();
    bool drawn = true;
    EXPECT_TRUE(AllWhite(DrawnPicture(*picture, &drawn)));
    EXPECT_FALSE(drawn);
}

TEST(PictureModel, AnArchiveDocumentWithoutRenderingOrIconIsDoneWithoutDrawing)
{
    auto picture = TW_Borlex::CreateRoot<TWClass_Picture>();
    auto document = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
    picture->PictureDataSource()->SetPictureType(gpt_adc);
    // The source gets a bare pointer while the test keeps owning the document, so the document has
    // to live as long as it is set here.
    picture->PictureDataSource()->CurrentADCObject = document.get();
    bool drawn = false;
    EXPECT_TRUE(AllWhite(DrawnPicture(*picture, &drawn)));
    // True although the image stayed white: the result says that the picture was dealt with, not
    // that something became visible.
    EXPECT_TRUE(drawn);
    // Without a current document the archive picture draws nothing and says so.
    picture->PictureDataSource()->ClearADCObject();
    DrawnPicture(*picture, &drawn);
    EXPECT_FALSE(drawn);
}

TEST(PictureModel, ACopyNeverSharesThePictureObject)
{
    auto source = TW_Borlex::CreateRoot<TWClass_PictureDataSource>();
    source->NewPictureFromFile(Fixture(u"pattern.png"_s));
    source->PreparePictureClass();
    auto copy = TW_Borlex::CreateRoot<TWClass_PictureDataSource>();
    // Type and bytes are copied, the prepared object is not; the copy has to be prepared by itself
    // before it has one.
    copy->AssignClass(source.get());
    EXPECT_FALSE(copy->HasPRDATA());
    EXPECT_EQ(copy->PictureData()->Data(), source->PictureData()->Data());
    copy->ClearPicture();
    EXPECT_EQ(copy->PictureType(), gpt_empty);
    // After clearing, the data object is still there with size 0, whereas a new source has none.
    EXPECT_EQ(copy->PictureData()->Size(), 0);
}

TEST(PictureModel, ThePropertyTreeShowsWhatThePictureUses)
{
    TW_FakeTreeViewHandler handler;
    auto picture = TW_Borlex::CreateRoot<TWClass_Picture>();
    picture->TreeViewUI_AddRootClassTree(&handler);
    ASSERT_EQ(handler.Roots.size(), 1u);
    ASSERT_EQ(handler.Roots[0]->Children.size(), 2u);
    // Each node points to the model object it stands for, so comparing addresses shows which
    // object is at which place.
    EXPECT_EQ(handler.Roots[0]->Children[0]->Data, picture->PictureDataSource());
    EXPECT_EQ(handler.Roots[0]->Children[1]->Data, picture->PictureDrawOptions());
    EXPECT_TRUE(handler.Roots[0]->Children[1]->Children.empty());
    // Taken down and added again, so that the second tree is built with the changed picture
    // source.
    picture->TreeViewUI_RemoveClass();
    // Pictures drawn by their data object show the pen.
    picture->PictureDataSource()->SetVarPictureSource(gvps_classdata);
    picture->TreeViewUI_AddRootClassTree(&handler);
    ASSERT_EQ(handler.Roots[0]->Children.size(), 2u);
    ASSERT_EQ(handler.Roots[0]->Children[1]->Children.size(), 1u);
    EXPECT_EQ(handler.Roots[0]->Children[1]->Children[0]->Data,
              picture->PictureDrawOptions()->BorlexObjectLineStyle());
    picture->TreeViewUI_RemoveClass();

    auto effects = TW_Borlex::CreateRoot<TWClass_PictureEffects>();
    effects->TreeViewUI_AddRootClassTree(&handler);
    // Effects that are switched off show no children; switching them on brings all four.
    EXPECT_TRUE(handler.Roots.back()->Children.empty());
    effects->TreeViewUI_RemoveClass();
    effects->SetUseEffects(true);
    effects->TreeViewUI_AddRootClassTree(&handler);
    ASSERT_EQ(handler.Roots.back()->Children.size(), 4u);
    // In the order of their sort ids: transparency, colouring, shadow, vignette.
    EXPECT_EQ(handler.Roots.back()->Children[0]->Data, effects->EffectTransparency());
    EXPECT_EQ(handler.Roots.back()->Children[2]->Data, effects->EffectShadow());
    effects->TreeViewUI_RemoveClass();
}

} // namespace PictureModelTestDetail
