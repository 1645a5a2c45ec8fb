// The pages of a fixed picture: its source (a loaded file, removed and saved again, or a picture
// of the layout list, switched to only after the question) and how it is drawn (opaque,
// transparent, transparent in one colour, its proportions, scaled to the page by the window).
#include "ButtonHintCheck.h"
#include "MessageDialogRecorder.h"
#include "ModalDialogAnswers.h"
#include "PropertyFrameHost.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/ui/TWFRM_PictureDataSource.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/pictures/TW_DrawPicture.h"
#include "graphics/elements/pictures/TW_Picture.h"
#include "graphics/elements/pictures/TW_PictureDataSource.h"
#include "graphics/elements/pictures/TW_PictureDrawOptions.h"
#include "graphics/elements/pictures/ui/TWFRM_PictureDrawOptions.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexRadioButton.h"
#include "shell/ui/WE_FrameClassRegistration.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace PicturePagesDetail {

void ClickBox(QAbstractButton* box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    QApplication::processEvents();
}

// A layout with one picture element, and a PNG and a text file in a folder of its own.
struct TPictureLayout
{
    TPictureLayout()
    {
        RegisterFrameClasses();
        CreateBorlexImages();
        Element = Graphic->GraphicObjects()->AddClassToCollection<TWClass_DrawPicture>();
        Png = QDir(Folder.path()).filePath(u"core.png"_s);
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        image.save(Png, "PNG");
        Text = QDir(Folder.path()).filePath(u"notes.png"_s);
        QFile text(Text);
        if (text.open(QIODevice::WriteOnly))
            text.write("not a picture");
    }
    ~TPictureLayout() { FreeBorlexImages(); }
    TWClass_PictureDataSource* Source() const { return Element->Picture()->PictureDataSource(); }
    TWClass_PictureDrawOptions* Options() const { return Element->Picture()->PictureDrawOptions(); }

    QTemporaryDir Folder;
    std::unique_ptr<TWClass_Graphic> Graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    TWClass_DrawPicture* Element = nullptr;
    QString Png;
    QString Text;
};

} // namespace PicturePagesDetail

using namespace PicturePagesDetail;

TEST(PicturePages, APictureIsLoadedRemovedAndSavedAndALayoutOutsideAListOffersNoListPictures)
{
    TPictureLayout layout;
    ASSERT_NE(layout.Source(), nullptr);
    EXPECT_EQ(FrameClassRegistry().FindClass(layout.Source(), nullptr), &FrameClassOf<TWFRM_PictureDataSource>());
    TPropertyFrameHost host;
    auto* page = host.Bind<TWFRM_PictureDataSource>(layout.Source());
    EXPECT_TRUE(page->RBFile()->isChecked());
    EXPECT_TRUE(page->BtLoad()->isEnabled());
    EXPECT_FALSE(page->BtDelete()->isEnabled());
    EXPECT_FALSE(page->BTSave()->isEnabled());
    EXPECT_FALSE(page->CBLLImages()->isEnabled());
    EXPECT_TRUE(host.ChangeCodes().empty());

    bool asked1 = false;
    AnswerFileDialog(layout.Png, &asked1);
    QTest::mouseClick(page->BtLoad(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(asked1);
    EXPECT_NE(layout.Source()->PictureType(), gpt_empty);
    ASSERT_NE(layout.Source()->PictureData(), nullptr);
    EXPECT_GT(layout.Source()->PictureData()->Size(), 0);
    EXPECT_TRUE(page->BtDelete()->isEnabled());
    EXPECT_TRUE(page->BTSave()->isEnabled());
    EXPECT_EQ(host.ChangeCodes(layout.Source()), (std::vector<uint16_t>{202}));

    // Saved again: the same bytes, read back as the same picture.
    const QString copy = QDir(layout.Folder.path()).filePath(u"copy.png"_s);
    bool asked2 = false;
    AnswerFileDialog(copy, &asked2);
    QTest::mouseClick(page->BTSave(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(asked2);
    QImage saved(copy);
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), QSize(8, 6));
    EXPECT_EQ(saved.pixelColor(3, 3), QColor(Qt::darkCyan));

    // A file that is no picture: the data source's message, the picture stays.
    const QByteArray before = layout.Source()->SaveToBytes();
    host.Notes.clear();
    bool asked3 = false;
    AnswerFileDialog(layout.Text, &asked3);
    EXPECT_THROW(page->LoadPicture(), EBorlexError);
    EXPECT_TRUE(asked3);
    EXPECT_EQ(layout.Source()->SaveToBytes(), before);
    EXPECT_TRUE(host.ChangeCodes().empty());

    // Removed.
    QTest::mouseClick(page->BtDelete(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(layout.Source()->PictureType(), gpt_empty);
    EXPECT_FALSE(page->BtDelete()->isEnabled());
    EXPECT_FALSE(page->BTSave()->isEnabled());
    EXPECT_EQ(host.ChangeCodes(layout.Source()), (std::vector<uint16_t>{202}));

    // The layout list: outside a list it has no pictures to offer.
    ClickBox(page->RBLayoutList());
    EXPECT_EQ(layout.Source()->PictureType(), gpt_Layoutlist);
    EXPECT_EQ(page->CBLLImages()->count(), 0);
    EXPECT_TRUE(page->CBLLImages()->isEnabled());
    EXPECT_FALSE(page->BtLoad()->isEnabled());
    EXPECT_TRUE(ButtonsThatSayNothing(host.Window).isEmpty());
    delete page;
}

TEST(PicturePages, ALoadedPictureGoesToTheLayoutListOnlyAfterYesAndBackToFileItIsEmpty)
{
    TPictureLayout layout;
    layout.Source()->NewPictureFromFile(layout.Png);
    const TGraphPictureType loaded = layout.Source()->PictureType();
    ASSERT_NE(loaded, gpt_empty);
    TPropertyFrameHost host;
    auto* page = host.Bind<TWFRM_PictureDataSource>(layout.Source());
    TMessageDialogRecorder dialogs(mrNo);
    ClickBox(page->RBLayoutList());
    ASSERT_EQ(dialogs.Texts().size(), 1);
    EXPECT_EQ(dialogs.Texts().front(), u"The current image will be deleted? Do you want to proceed?"_s);
    EXPECT_TRUE(page->RBFile()->isChecked()) << "No keeps the file";
    EXPECT_EQ(layout.Source()->PictureType(), loaded);
    EXPECT_TRUE(host.ChangeCodes().empty());
    // "File" once more keeps the picture.
    ClickBox(page->RBFile());
    EXPECT_EQ(layout.Source()->PictureType(), loaded);
    EXPECT_TRUE(host.ChangeCodes().empty());

    dialogs.Answers = {mrYes};
    ClickBox(page->RBLayoutList());
    EXPECT_EQ(layout.Source()->PictureType(), gpt_Layoutlist);
    EXPECT_EQ(host.ChangeCodes(layout.Source()), (std::vector<uint16_t>{202}));
    host.Notes.clear();
    ClickBox(page->RBFile());
    EXPECT_EQ(layout.Source()->PictureType(), gpt_empty);
    EXPECT_FALSE(page->BtDelete()->isEnabled());
    EXPECT_FALSE(page->BTSave()->isEnabled());
    EXPECT_EQ(host.ChangeCodes(layout.Source()), (std::vector<uint16_t>{202}));
    delete page;
}

TEST(PicturePages, TheDrawOptionsAreStoredWithTheirCodesAndTheObjectGraphicHasNoRasterOptions)
{
    TPictureLayout layout;
    ASSERT_NE(layout.Options(), nullptr);
    EXPECT_EQ(FrameClassRegistry().FindClass(layout.Options(), nullptr), &FrameClassOf<TWFRM_PictureDrawOptions>());
    TPropertyFrameHost host;
    auto* page = host.Bind<TWFRM_PictureDrawOptions>(layout.Options());
    EXPECT_TRUE(page->RBOpaque()->isChecked());
    EXPECT_TRUE(page->CBKeep()->isChecked()) << "proportions are kept from the start";
    EXPECT_TRUE(page->BTPage()->isEnabled()) << "the options of a picture element";
    EXPECT_TRUE(page->GBRastOpt()->isEnabled());
    EXPECT_TRUE(host.ChangeCodes().empty());

    ClickBox(page->RBTransp());
    EXPECT_TRUE(layout.Options()->Transparent());
    EXPECT_FALSE(layout.Options()->TransparentByColor());
    ClickBox(page->RBTC());
    EXPECT_FALSE(layout.Options()->Transparent());
    EXPECT_TRUE(layout.Options()->TransparentByColor());
    ClickBox(page->CBKeep());
    EXPECT_FALSE(layout.Options()->KeepAspect());
    QTest::mouseClick(page->BTPage(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(host.ChangeCodes(layout.Options()), (std::vector<uint16_t>{201, 201, 201, 214}));

    // A picture drawn from the object's own graphic takes no raster options.
    layout.Source()->SetVarPictureSource(gvps_classdata);
    page->RunSetupEdits();
    EXPECT_FALSE(page->GBRastOpt()->isEnabled());
    delete page;
}
