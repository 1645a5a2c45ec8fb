/*
 * Sends text requests to an open graphics window and checks what they do to the document on its
 * active page. The fixture starts the main window, clicks its graphics button and keeps the window
 * it finds among the live method forms. Tests save a small document, load it, and then pass a
 * request by COM_OpenGraphicFile, by start parameters or by method number 2. The outcome is read
 * off the document: whether a rectangle named FrameName exists, how many elements there are, the
 * print resolution and the zoom. The last test asks for the window's offer to an archive, for
 * which its own archive hook must be installed first.
 */
#include "TBorlexWindowDriver.h"

#include "commands/TW_MethodHandler.h"
#include "foundation/model/TW_String.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphicswindow/hooks/IBorlexArchiveDocuments.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "gui/TBorlexMethodForm.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GraphicsWindowAutomationTestDetail {

// Frame() searches by this text, so it has to equal the name the window gives the rectangle it
// creates. With another spelling the tests that expect no frame would still pass.
const QString FrameName = u"system print frame"_s;

// The archive takes free graphics and layouts of every database.
class TAddingArchive : public IBorlexArchiveDocuments
{
public:
    // Install hands back the hook that was active before, and the destructor puts that one back.
    // Nested instances therefore have to end in the reverse order of their creation.
    TAddingArchive() { FPrevious = Install(this); }
    ~TAddingArchive() override { Install(FPrevious); }
    bool CanAddDocumentType(const QString& /*databaseName*/, const QString& /*type*/) const override { return true; }

private:
    IBorlexArchiveDocuments* FPrevious = nullptr;
};

class GraphicsWindowAutomation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Driver.Start();
        Files = Driver.Folder() + u"files/"_s;
        QDir().mkpath(Files);
        Driver.Click(Driver.Window(), u"TB_Graph"_s);
        Driver.Settle();
        // The cast passes over other method forms. Were several graphics windows alive, the last
        // one in the list would be kept.
        for (TBorlexMethodForm* form : TBorlexMethodForm::LiveForms())
            if (auto* window = dynamic_cast<TGRF_MAIN*>(form))
                Window = window;
        // A fatal failure in SetUp keeps the test body from running, so the tests use Window
        // without checking it again.
        ASSERT_NE(Window, nullptr) << "the graphics window opened";
    }

    // A one-rectangle document saved as a file and shown on the active page.
    void ShowDocument(const QString& name, bool layout)
    {
        auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
        graphic->SetIsLayout(layout);
        auto* element = graphic->GraphicObjects()->AddClassToCollection<TWClass_DrawRectangle>();
        element->SetElementPosition(400, 400, 1200, 800);
        element->Basic()->SetLayer(1);
        element->SetExtention();
        graphic->SetGRLPagesC();
        graphic->SaveToFile(Files + name);
        Window->LoadFile(Files + name, true, true, false);
    }

    // Fetched anew on each call, so that after a load or a new page the tests see the graphic of
    // the page that is active now.
    TWClass_Graphic& Document() const { return *Window->ActSurface()->Model().Graphic(); }
    TWClass_GraphicElementar* Frame() const
    {
        return Document().GraphicObjects()->FindByName(WLOT_DrawRectangle, FrameName);
    }

    TBorlexWindowDriver Driver;
    QString Files;
    TGRF_MAIN* Window = nullptr;
};

} // namespace GraphicsWindowAutomationTestDetail

using namespace GraphicsWindowAutomationTestDetail;

TEST_F(GraphicsWindowAutomation, ACutOutRequestFramesThePageAndZoomsToTheFrame)
{
    ShowDocument(u"section.WLO"_s, true);
    Window->ActSurface()->Model().ZoomToPage();
    const double pageZoom = Window->ActSurface()->Model().ZoomFactor();
    // The message starts with text so that the check below shows a successful request empties it.
    QString message = u"old"_s;
    // Lower-case section and key, odd capitals and blanks around the value still name the method.
    // No Resolution is given, and the document is expected to hold 1000 afterwards.
    ASSERT_TRUE(Window->COM_OpenGraphicFile(u"[method]\nname= zoomCROSSsection \nY1=0\nY2=0\n"_s, &message));
    EXPECT_TRUE(message.isEmpty());
    TWClass_GraphicElementar* frame = Frame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(Document().W4_SelectedElement, frame) << "the frame is the selection";
    EXPECT_EQ(Document().PrintFrameResolution, 1000);
    EXPECT_GE(Window->ActSurface()->Model().ZoomFactor(), pageZoom);
    // A second request reuses the frame.
    const int32_t count = Document().GraphicObjects()->Count();
    // The message argument is left out here. The count taken after the first request must stay the
    // same, while the resolution goes from 1000 to 200.
    ASSERT_TRUE(Window->COM_OpenGraphicFile(u"[Method]\nName=ZoomCrossSection\nResolution=200\n"_s));
    EXPECT_EQ(Document().GraphicObjects()->Count(), count);
    EXPECT_EQ(Document().PrintFrameResolution, 200);
}

TEST_F(GraphicsWindowAutomation, RequestsTheWindowCannotCarryOutAnswerFalseWithTheReasonAndChangeNothing)
{
    ShowDocument(u"plain.WLO"_s, true);
    const int32_t count = Document().GraphicObjects()->Count();
    struct TCase
    {
        QString Params;
        QString Message;
    };
    // The first three rows fail on the method: text 10948 carries the name asked for, or an empty
    // one when the [Method] section or the whole text is absent. The last two name a known method
    // with a resolution of 0 or 100000000, which is refused with text 4201.
    const std::vector<TCase> cases = {
        {u"[Method]\nName=ZoomIn\n"_s, LocalizedStringFmt(10948, {u"ZoomIn"_s})},
        {u"[Other]\nName=ZoomCrossSection\n"_s, LocalizedStringFmt(10948, {QString()})},
        {QString(), LocalizedStringFmt(10948, {QString()})},
        {u"[Method]\nName=ZoomCrossSection\nResolution=0\n"_s, LocalizedString(4201)},
        {u"[Method]\nName=ZoomCrossSection\nResolution=100000000\n"_s, LocalizedString(4201)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Params.toStdString());
        QString message;
        EXPECT_FALSE(Window->COM_OpenGraphicFile(c.Params, &message));
        EXPECT_EQ(message, c.Message);
        EXPECT_EQ(Frame(), nullptr);
        // Checked besides Frame(), since an element left behind under another name would only show
        // in the count.
        EXPECT_EQ(Document().GraphicObjects()->Count(), count);
    }
}

TEST_F(GraphicsWindowAutomation, StartParametersWithACutOutRequestReachTheShownPage)
{
    ShowDocument(u"started.WLO"_s, true);
    auto params = TW_Borlex::CreateRoot<TWClass_String>();
    params->SetStringValue(u"[Method]\nName=QuickViewLayout\n"_s);
    Window->AssignStartParams(params.get());
    EXPECT_EQ(Frame(), nullptr) << "another request is no cut-out";
    params->SetStringValue(u"[Method]\nName=ZoomCrossSection\n"_s);
    Window->AssignStartParams(params.get());
    EXPECT_NE(Frame(), nullptr);
}

TEST_F(GraphicsWindowAutomation, AutomationMethodTwoHandsItsCutOutRequestToTheOpenWindow)
{
    ShowDocument(u"linked.WLO"_s, true);
    // The main window starts the window's switch command with the parameters as its text.
    BorlexMethodHandler().InternalExecuteMethodParams(2, u"[Method]\nName=ZoomCrossSection\n"_s);
    Driver.Settle();
    EXPECT_NE(Frame(), nullptr);
    EXPECT_FALSE(Window->IsQuickViewMode());
}

TEST_F(GraphicsWindowAutomation, AFileGraphicIsOfferedToTheArchiveWithItsFileDate)
{
    TAddingArchive archive;
    ShowDocument(u"free.WGF"_s, false);
    TADCAddGraphic offer;
    ASSERT_TRUE(Window->ADCCanAddGrafik(u"Site"_s, offer));
    EXPECT_EQ(offer.AddType, grfad_grafik);
    ASSERT_NE(offer.GraphicData, nullptr);
    EXPECT_FALSE(offer.GraphicData->IsLayout());
    EXPECT_EQ(QFileInfo(offer.GraphicData->ClassFileName()).fileName(), u"free.WGF"_s);
    EXPECT_EQ(offer.ADCStoreDate, QFileInfo(Files + u"free.WGF"_s).lastModified());
    EXPECT_FALSE(offer.MustSaveIfLink);
    EXPECT_FALSE(offer.WasNewGraphic);

    // A new page's graphic has never been saved.
    Window->DoFileNew(true);
    // The same offer is passed again. Both flags were false after the first call, so true here
    // shows that the second call sets them anew.
    ASSERT_TRUE(Window->ADCCanAddGrafik(u"Site"_s, offer));
    EXPECT_TRUE(offer.WasNewGraphic);
    EXPECT_TRUE(offer.MustSaveIfLink);
}
