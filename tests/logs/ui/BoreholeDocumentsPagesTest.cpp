// The pages of a column of archive pictures: the detail of a picture wider than the column, off
// until the column has laid out a picture of 2,000 pixels from the fake archive and then typed or
// dragged within it; scaling to the widest picture or to the frame; the pixel margins stored in
// pairs; and the header strip.
#include "DataSeqPagesTestSupport.h"
#include "MessageDialogRecorder.h"
#include "PropertyFrameHost.h"
#include "TW_FakeLogDocuments.h"

#include "documents/TW_DocumentItem.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TBorlexLabel.h"
#include "logs/elements/TLogArchivePictures.h"
#include "logs/params/TW_LogBoreholeDocuments.h"
#include "logs/params/TW_LogBoreholeDocumentsHeader.h"
#include "logs/ui/TWFRM_LogBoreholeDocuments.h"
#include "shell/ui/WE_FrameClassRegistration.h"

#include <QAbstractButton>
#include <QSlider>

using namespace Qt::StringLiterals;
using namespace DataSeqPagesTestSupport;

namespace BoreholeDocumentsPagesTestDetail {

// The column lays out one page of a picture 2,000 pixels wide and 400 high in a column 200 wide.
int32_t LayOutWidePicture(TWClass_LogBoreholeDocuments& settings)
{
    // At 2,000 by 400 the picture is ten times as wide as the column and exactly as high as it, so
    // only the width leaves something to cut.
    QImage image(2000, 400, QImage::Format_RGB32);
    image.fill(Qt::gray);
    // This pointer owns the document and the picture list below gets only the raw pointer, so the
    // document has to live until PlacePage has returned.
    std::unique_ptr<TWClass_DocumentItem> document =
        TW_FakeLogDocuments::PictureDocument({image, 0.0, 10.0, 0, 0, 0});
    TLogArchivePictures pictures;
    pictures.SetDocuments({document.get()});
    // Besides returning the limit, the call writes it into the settings, which is why they are
    // passed as non-const; the first test checks both values.
    return pictures.PlacePage(settings, 1, 0.0, 10.0, QRect(0, 0, 200, 400)).MaxCutLeft;
}

// Qt also reports a widget as disabled when one of its parents is, so a false result does not tell
// whether the field itself or a group around it was closed.
bool Enabled(TLogTablePage* page, const char* name)
{
    return Named<QWidget>(page, name)->isEnabled();
}

} // namespace BoreholeDocumentsPagesTestDetail

using namespace BoreholeDocumentsPagesTestDetail;

TEST(BoreholeDocumentsPage, TheDetailWorksOnlyOnceTheColumnHasLaidOutAWidePicture)
{
    TMessageDialogRecorder messages;
    RegisterFrameClasses();
    auto documents = TW_Borlex::CreateRoot<TWClass_LogBoreholeDocuments>();
    TPropertyFrameHost host;
    auto* page = host.Bind<TWFRM_LogBoreholeDocuments>(documents.get());
    // The steps below build on each other: with no limit yet the detail is closed, and the layout
    // has to come before the refresh that opens it.
    ASSERT_EQ(documents->MaxCutLeft, 0);
    for (const char* name : {"lbl_CutLeft", "lbl_CutLeft2", "tbx_CutLeft"})
        EXPECT_FALSE(Enabled(page, name)) << name;
    EXPECT_FALSE(page->TrackCutLeft()->isEnabled());
    EXPECT_EQ(page->TrackCutLeft()->maximum(), 0);

    // The column shows 200 of the 2,000 pixels: the detail starts at most 1,800 from the left.
    ASSERT_EQ(LayOutWidePicture(*documents), 1800);
    EXPECT_EQ(documents->MaxCutLeft, 1800);
    // The test sends this refresh itself after the layout; the fields are checked as open only
    // after it.
    page->RefreshPropertyFrameData(TWFRM_LogBoreholeDocuments::RefreshPicturesLaidOut);
    EXPECT_TRUE(Enabled(page, "tbx_CutLeft"));
    EXPECT_TRUE(page->TrackCutLeft()->isEnabled());
    EXPECT_EQ(page->TrackCutLeft()->maximum(), 1800);
    // The page step is a tenth of the range, 1800 / 10 = 180, and the key press further down
    // relies on it.
    EXPECT_EQ(page->TrackCutLeft()->pageStep(), 180);
    EXPECT_TRUE(host.ChangeCodes().empty()) << "reading the range again reports nothing";

    TypeAndTab(Named<QWidget>(page, "tbx_CutLeft"), u"600"_s);
    EXPECT_EQ(documents->CutLeft(), 600);
    EXPECT_EQ(page->TrackCutLeft()->value(), 600);
    // 1900 lies above the limit of 1800, so the entry is refused as a whole, not cut down to 1800:
    // the 600 stays and one message is shown.
    TypeAndTab(Named<QWidget>(page, "tbx_CutLeft"), u"1900"_s);
    EXPECT_EQ(documents->CutLeft(), 600);
    EXPECT_EQ(messages.Requests.size(), 1u);
    // A page step of the track bar by key moves the detail by a tenth.
    page->TrackCutLeft()->setFocus();
    // Page Up adds one page step to the slider, 600 + 180 = 780, and the edit has to follow the
    // slider.
    QTest::keyClick(page->TrackCutLeft(), Qt::Key_PageUp);
    EXPECT_EQ(documents->CutLeft(), 780);
    EXPECT_EQ(Named<TBorlexSpinEdit>(page, "tbx_CutLeft")->Value(), 780);
    // One code comes from the accepted 600 and one from the key step; the refused 1900 and the
    // refresh add none.
    EXPECT_EQ(host.ChangeCodes(documents.get()), (std::vector<uint16_t>{201, 201}));
    // The page goes first, while the host and the settings it is bound to still exist; both are
    // locals that end after this line.
    delete page;
}

// The two boxes depend on each other: the width box opens the frame box, and a ticked frame box
// locks the width box and the alignment. The way back therefore starts with unticking the frame
// box.
TEST(BoreholeDocumentsPage, ScalingOnTheFrameNeedsTheWidthBoxAndFixesItAndTheAlignment)
{
    RegisterFrameClasses();
    auto documents = TW_Borlex::CreateRoot<TWClass_LogBoreholeDocuments>();
    TPropertyFrameHost host;
    auto* page = host.Bind<TWFRM_LogBoreholeDocuments>(documents.get());
    EXPECT_FALSE(Enabled(page, "cbx_AlignFull")) << "only with the widest picture";
    ClickBox(Named<QWidget>(page, "cbx_MaxWidthScale"));
    EXPECT_TRUE(documents->MaxWidthScale());
    ASSERT_TRUE(Enabled(page, "cbx_AlignFull"));
    ClickBox(Named<QWidget>(page, "cbx_AlignFull"));
    EXPECT_TRUE(documents->AlignFull());
    EXPECT_TRUE(documents->MaxWidthScale());
    EXPECT_TRUE(Named<QAbstractButton>(page, "cbx_MaxWidthScale")->isChecked());
    for (const char* name : {"cbx_MaxWidthScale", "rbt_AlignLeft", "rbt_AlignCenter", "rbt_AlignRight"})
        EXPECT_FALSE(Enabled(page, name)) << name;
    ClickBox(Named<QWidget>(page, "cbx_AlignFull"));
    EXPECT_FALSE(documents->AlignFull());
    // This click can only take effect because unticking the frame box has opened the alignment
    // again; right is stored as 2.
    ClickBox(Named<QWidget>(page, "rbt_AlignRight"));
    EXPECT_EQ(documents->Align(), 2);
    // Four clicks changed a setting, the two on the frame box included, and each reported 202.
    EXPECT_EQ(host.ChangeCodes(documents.get()), (std::vector<uint16_t>{202, 202, 202, 202}));
    // In this mode the page shows other values than the bound object holds: left appears checked
    // while the stored alignment stays 2.
    page->SetHelpCtrlClassMode(true);
    EXPECT_TRUE(Named<QAbstractButton>(page, "rbt_AlignLeft")->isChecked());
    EXPECT_EQ(documents->Align(), 2);
    delete page;
}

TEST(BoreholeDocumentsPage, ChangingOneMarginStoresBoth)
{
    RegisterFrameClasses();
    auto documents = TW_Borlex::CreateRoot<TWClass_LogBoreholeDocuments>();
    // A right margin other than zero, set before the page is bound, lets the test tell a margin
    // that was kept from one overwritten with zero.
    documents->SetPosRight(30);
    TPropertyFrameHost host;
    auto* page = host.Bind<TWFRM_LogBoreholeDocuments>(documents.get());
    EXPECT_FALSE(Enabled(page, "tbx_PosLeft"));
    ClickBox(Named<QWidget>(page, "cbx_DisplayStatic"));
    ASSERT_TRUE(Enabled(page, "tbx_PosLeft"));
    // The left margin typed: the right one goes in with it as its edit shows it.
    TypeAndTab(Named<QWidget>(page, "tbx_PosLeft"), u"120"_s);
    EXPECT_EQ(documents->PosLeft(), 120);
    EXPECT_EQ(documents->PosRight(), 30);
    // The same the other way round: 45 is typed on the right and the 120 on the left has to
    // survive.
    TypeAndTab(Named<QWidget>(page, "tbx_PosRight"), u"45"_s);
    EXPECT_EQ(documents->PosLeft(), 120);
    EXPECT_EQ(documents->PosRight(), 45);
    // Unticked: the margins stay and their fields are closed.
    ClickBox(Named<QWidget>(page, "cbx_DisplayStatic"));
    EXPECT_FALSE(Enabled(page, "tbx_PosRight"));
    EXPECT_EQ(documents->PosRight(), 45);
    // Ticking, the two typed margins and unticking give one code each, although each typed margin
    // stores a pair.
    EXPECT_EQ(host.ChangeCodes(documents.get()), (std::vector<uint16_t>{202, 202, 202, 202}));
    delete page;
}

TEST(BoreholeDocumentsHeaderPage, TheHeaderSwitchesEnableTheirFieldsAndThePixelsGoInPairs)
{
    RegisterFrameClasses();
    auto documents = TW_Borlex::CreateRoot<TWClass_LogBoreholeDocuments>();
    // The header is reached through the column's settings, so those have to outlive both this
    // pointer and the page.
    TWClass_LogBoreholeDocumentsHeader* header = documents->LogBoreholeDocumentsHeader();
    // Set before the page is bound, because the label is expected to show the 85 without any
    // refresh.
    header->Pixel = 85;
    TPropertyFrameHost host;
    auto* page = host.Bind<TWFRM_LogBoreholeDocumentsHeader>(header);
    EXPECT_EQ(Named<TBorlexLabel>(page, "lbl_Pixel")->text(),
              u"In the document management the pixel range is set to 85 pixel."_s);
    EXPECT_FALSE(Enabled(page, "cbx_RepeatHeader"));
    ClickBox(Named<QWidget>(page, "cbx_DrawHeader"));
    EXPECT_TRUE(header->DrawHeader());
    EXPECT_TRUE(Enabled(page, "cbx_UserSelection"));
    // The switches work in two stages: drawing the header opens the user selection, and only that
    // opens the pixel fields.
    EXPECT_FALSE(Enabled(page, "tbx_PosTop"));
    ClickBox(Named<QWidget>(page, "cbx_UserSelection"));
    ASSERT_TRUE(Enabled(page, "tbx_PosTop"));
    TypeAndTab(Named<QWidget>(page, "tbx_PosTop"), u"20"_s);
    // One more than the highest accepted value; the bottom stays at 0 and the 20 typed before is
    // not lost.
    TypeAndTab(Named<QWidget>(page, "tbx_PosBottom"), u"1000000"_s);
    EXPECT_EQ(header->PosTop(), 20);
    EXPECT_EQ(header->PosBottom(), 0) << "beyond 999,999 it is refused";
    // The header switch reports 201, the user selection and the accepted 20 report 202 each, and
    // the refused entry reports nothing.
    EXPECT_EQ(host.ChangeCodes(header), (std::vector<uint16_t>{201, 202, 202}));
    // The registry is asked with the object alone and the addresses are compared, so the lookup
    // has to return the very same class entry, which needs the registration at the top.
    EXPECT_EQ(FrameClassRegistry().FindClass(header, nullptr),
              &FrameClassOf<TWFRM_LogBoreholeDocumentsHeader>());
    delete page;
}
