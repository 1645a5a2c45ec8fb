/*
 * Exercises the layer preview of a graphic: the small page that preparing builds, the template
 * read from a folder, and the initialisation, macro and change calls that reach the column inside
 * the frame. The fixture registers its own column class before a graphic is created, so the
 * prepared frame holds a column the tests know, and the fake log columns record what that column
 * is asked as lines of text. The tests prepare a graphic, initialise it with a borehole and the
 * folder to search, and then compare the recorded lines with the state left in the frame. Changing
 * needs both steps done first, because it works on the object that the initialisation puts into
 * the frame.
 */
#include "ObjectTestSupport.h"
#include "TW_FakeSections.h"

#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/resources/LocalizedString.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_SObjectFrame.h"
#include "graphics/documents/document/TW_SObjectFrameParams.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "logdata/TW_ScaleParams.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "objects/TW_BorlexObject.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LayerPreviewTestDetail {

// A layer column of these tests: a plain element of the log kind, registered under the layer
// column's class number so that the preview makes it.
class TTestLogColumn : public TWClass_GraphicElementar
{
    BORLEX_CLASS(TTestLogColumn)

    void CheckPropertyValues() override
    {
        // The base check runs first, so the ident set after it is the one that stays.
        TWClass_GraphicElementar::CheckPropertyValues();
        Basic()->SetIdent(WLOT_DrawLog);
    }
};

class LayerPreview : public ::testing::Test
{
protected:
    // The scope is in force before the body registers a class; the classes are entered into the
    // same registry object afterwards.
    LayerPreview() : Scope(Registry)
    {
        Registry.RegisterBorlexClass(TTestLogColumn::StaticClass(), 178);
        RegisterBorlexClasses(Registry);
        RegisterGISClasses(Registry);
    }

    // Looks through the top-level elements only and gives the first frame, or null when there is
    // none. The graphic keeps the ownership, so the pointer must not be used after the graphic is
    // gone.
    static TWClass_SObjectFrame* Frame(const TWClass_Graphic& graphic)
    {
        const TWClass_GraphicObjects* objects = graphic.GraphicObjects();
        for (qsizetype i = 0; i < objects->Count(); ++i)
            if (auto* frame = dynamic_cast<TWClass_SObjectFrame*>(objects->ElementAt(i)))
                return frame;
        return nullptr;
    }

    // "LayerPreview.wlo" (a name in other letter case): a frame with the columns "OTHER" and
    // "bhlayer".
    void WriteTemplate()
    {
        auto layout = TW_Borlex::CreateRoot<TWClass_Graphic>();
        // Marked as a layout before it is saved, since a template is read as a layout file.
        layout->SetIsLayout(true);
        auto* frame = layout->GraphicObjects()->AddClassToCollection<TWClass_SObjectFrame>();
        frame->SetElementPosition(0, 0, 200, 200);
        // The wanted column comes second and in small letters. Asking for "BHLAYER" therefore
        // finds it only by comparing names without regard to case, and taking simply the first
        // column would show up as "OTHER".
        for (const QString& name : {u"OTHER"_s, u"bhlayer"_s}) {
            auto* column = frame->Children()->AddClassToCollection<TTestLogColumn>();
            column->SetElementPosition(15, 0, 200, 200);
            column->Basic()->SetElementName(name);
        }
        layout->SaveToFile(Folder.filePath(u"LayerPreview.wlo"_s));
    }

    // Declared before the scope that is built from it: members are constructed in this order and
    // destroyed in reverse, so the scope ends while its registry still exists.
    TW_ClassRegistry Registry;
    TW_ClassRegistryScope Scope;
    QTemporaryDir Folder;
    TW_FakeLogColumns Logs;
};

BORLEX_CLASS_IMPL(TTestLogColumn, TWClass_GraphicElementar)

} // namespace LayerPreviewTestDetail

using namespace LayerPreviewTestDetail;

TEST_F(LayerPreview, PreparingMakesTheSmallPageWithItsBackgroundAndFrame)
{
    // The graphic starts with a 10 by 10 rectangle of its own. After preparing there are exactly
    // two elements and the first has the background's measures, which shows that earlier content
    // is removed and not added to.
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->GraphicObjects()->AddClassToCollection<TWClass_DrawRectangle>()->SetElementPosition(0, 0, 10,
                                                                                                 10);
    graphic->LayerPreview_Prepare();
    EXPECT_EQ(graphic->GetPageSizeX(), 200);
    EXPECT_EQ(graphic->GetPageSizeY(), 202);
    const TWClass_GraphicObjects* objects = graphic->GraphicObjects();
    ASSERT_EQ(objects->Count(), 2);
    auto* background = dynamic_cast<TWClass_DrawRectangle*>(objects->ElementAt(0));
    ASSERT_NE(background, nullptr);
    const TWClass_GraphicBasic* basic = background->Basic();
    EXPECT_EQ((TWRect{basic->XPos(), basic->YPos(), basic->XWide(), basic->YWide()}),
              (TWRect{0, -5, 200, 206}));
    EXPECT_EQ(basic->AnchorType(), at_Center);
    EXPECT_EQ(background->GetSignOutLine()->OutLine()->Style(), 0);
    EXPECT_EQ(background->GetSignOutLine()->OutLine()->Color(), 0xFFFFFE);

    TWClass_SObjectFrame* frame = Frame(*graphic);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Basic()->XWide(), 200);
    EXPECT_EQ(frame->Basic()->YWide(), 200);
    EXPECT_EQ(frame->Basic()->AnchorType(), at_Center);
    ASSERT_EQ(frame->ChildCount(), 1);
    const TWClass_GraphicBasic* column = frame->ChildAt(0)->Basic();
    EXPECT_EQ(column->Ident(), WLOT_DrawLog);
    EXPECT_EQ((TWRect{column->XPos(), column->YPos(), column->XWide(), column->YWide()}),
              (TWRect{15, 0, 200, 200}));
}

TEST_F(LayerPreview, AMissingTemplateIsSaidPlainlyAndThePreviewGoesOn)
{
    QString message;
    EXPECT_EQ(TWClass_Graphic::LayerPreview_LoadTemplate(Folder.path(), message), nullptr);
    EXPECT_EQ(message, LocalizedStringFmt(10790, {TWVariant(u"LAYERPREVIEW.WLO"_s)}));
    EXPECT_TRUE(message.contains(u"LAYERPREVIEW.WLO"_s));
    // An empty folder name ends the same way as a folder without the file: no template and no
    // exception.
    EXPECT_EQ(TWClass_Graphic::LayerPreview_LoadTemplate(QString(), message), nullptr);
    EXPECT_FALSE(message.isEmpty());

    // A file of that name that is no layout: no template, the reason below the message.
    QFile broken(Folder.filePath(u"LAYERPREVIEW.WLO"_s));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("no layout at all");
    broken.close();
    EXPECT_EQ(TWClass_Graphic::LayerPreview_LoadTemplate(Folder.path(), message), nullptr);
    EXPECT_TRUE(message.startsWith(LocalizedStringFmt(10790, {TWVariant(u"LAYERPREVIEW.WLO"_s)}) + u'\n'))
        << message.toStdString();

    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->LayerPreview_Prepare();
    const std::unique_ptr<TWClass_BorlexObject> borehole = TestBorehole();
    // The folder still holds the broken file here. The initialisation does not throw for it; it
    // notes the message on the graphic's exception stack and carries on with the prepared column.
    graphic->LayerPreview_Init(*borehole, u"BHLAYER"_s, 7, Folder.path());
    // The "-" stands where the name of a template column would be; with a usable template the same
    // call records "bhlayer" there. The 7 is the number handed to the initialisation.
    EXPECT_EQ(Logs.Calls, QStringList{u"Init BOREHOLE BHLAYER - 7"_s});
    ASSERT_FALSE(graphic->ExceptionStack.isEmpty());
    EXPECT_TRUE(graphic->ExceptionStack.first().startsWith(
        LocalizedStringFmt(10790, {TWVariant(u"LAYERPREVIEW.WLO"_s)})));
    // The borehole reaches the frame even though no template could be read.
    EXPECT_NE(Frame(*graphic)->DATA_FirstObject(), nullptr);
}

TEST_F(LayerPreview, TheTemplateColumnOfTheDrawTableAndARuntimeObjectAreTaken)
{
    WriteTemplate();
    QString message;
    std::unique_ptr<TWClass_Graphic> loaded =
        TWClass_Graphic::LayerPreview_LoadTemplate(Folder.path(), message);
    ASSERT_NE(loaded, nullptr) << message.toStdString();
    EXPECT_TRUE(message.isEmpty());

    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->LayerPreview_Prepare();
    const std::unique_ptr<TWClass_BorlexObject> borehole = TestBorehole();
    // The initialisation reads the template again from the folder by itself; the copy loaded above
    // only serves the direct checks.
    graphic->LayerPreview_Init(*borehole, u"BHLAYER"_s, 7, Folder.path());
    EXPECT_EQ(Logs.Calls, QStringList{u"Init BOREHOLE BHLAYER bhlayer 7"_s});
    EXPECT_TRUE(graphic->ExceptionStack.isEmpty()) << graphic->ExceptionStack.join(u'\n').toStdString();
    TWClass_SObjectFrame* frame = Frame(*graphic);
    ASSERT_NE(frame, nullptr);
    // The frame ends with a fixed scale of 100 and a data connection, whatever the size of the
    // borehole.
    EXPECT_FALSE(frame->INFO_GetScaleParams()->AutoScale());
    EXPECT_EQ(frame->INFO_GetScaleParams()->Scale(), 100u);
    EXPECT_EQ(frame->FrameParams()->ConnectionType(), WLSCon_Data);
    const TWClass_LoadedBorlexObject* first = frame->DATA_FirstObject();
    ASSERT_NE(first, nullptr);
    // The frame holds an object of its own with the same ids, not the caller's, so the test keeps
    // the ownership of its borehole.
    ASSERT_NE(first->LoadedObject(), borehole.get());
    EXPECT_EQ(first->LoadedObject()->ProjectID(), u"PRJ001"_s);
    EXPECT_EQ(first->LoadedObject()->ObjectID(), 42);
    EXPECT_EQ(first->LoadedObject()->ObjectDescriptor(), u"BOREHOLE"_s);

    // A second initialisation replaces the object, never adds one.
    graphic->LayerPreview_Init(*borehole, u"OTHER"_s, 2, Folder.path());
    EXPECT_EQ(Logs.Calls.last(), u"Init BOREHOLE OTHER OTHER 2"_s);
    EXPECT_EQ(frame->DATA_ObjectCount(), 1);
}

TEST_F(LayerPreview, TheMacroAndTheChangeGoThroughTheFramesColumn)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    // Before preparing there is no frame and no column to ask, so the macro is empty; afterwards
    // the number 3 appears inside the text the column gives.
    EXPECT_EQ(graphic->LayerPreview_GetMacro(3), QString());
    graphic->LayerPreview_Prepare();
    EXPECT_EQ(graphic->LayerPreview_GetMacro(3), u"%LAYER_TEXT(3)"_s);

    // Without the frame's object there is nothing to change.
    graphic->LayerPreview_Change(nullptr, u"BHLAYER"_s, 4, 5, nullptr, u"BHLAYER"_s);
    EXPECT_FALSE(Logs.Calls.contains(u"Change BHLAYER 2 5 BHLAYER"_s));

    const std::unique_ptr<TWClass_BorlexObject> borehole = TestBorehole();
    graphic->LayerPreview_Init(*borehole, u"BHLAYER"_s, 7, Folder.path());
    graphic->LayerPreview_Change(borehole.get(), u"BHLAYER"_s, 4, 5, nullptr, u"BHLAYER"_s);
    EXPECT_EQ(Logs.Calls.last(), u"Change BHLAYER 2 5 BHLAYER"_s);
    // Of the two numbers passed, 4 arrives as the translation, while 5 is part of the recorded
    // line.
    EXPECT_EQ(Logs.Translation, 4);
    // The running mark is set only for the length of the change: seen as true from inside the
    // column's call and false again once it returns.
    EXPECT_TRUE(Logs.RunningDuringChange);
    EXPECT_FALSE(TWClass_Graphic::LayerPreviewRunning());

    // The mark is static and so shared by all graphics. It has to be cleared on the way out of an
    // exception too, or later graphics would still see a preview running.
    Logs.ThrowOnChange = true;
    EXPECT_ANY_THROW(graphic->LayerPreview_Change(borehole.get(), u"BHLAYER"_s, 4, 5, nullptr, u"BHLAYER"_s));
    EXPECT_FALSE(TWClass_Graphic::LayerPreviewRunning());
}
