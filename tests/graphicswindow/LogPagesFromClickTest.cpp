// The borehole-log property pages from the click, through the real main window: the default log
// "BOREHOLE_LOG.WLO" opened in the graphics window from its File menu, its columns clicked on the
// drawing and their pages changed with the mouse and the keys; Undo from the Edit menu, Save As,
// close and open again.
#include "ModalDialogAnswers.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"
#include "TW_GuidePictures.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_FormatSettings.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/ui/dialogs/TDlgVarPictADC.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"
#include "graphicswindow/ui/TGRF_CommandsEdit.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/panel/TWGPropertyPanel.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "gui/TBorlexEditRefusal.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TFRM_DLG_Frame.h"
#include "gui/TW3PropertyFrame.h"
#include "logs/elements/TW_DrawDataSequence.h"
#include "logs/elements/TW_DrawDepthScale.h"
#include "logs/elements/TW_DrawGWater.h"
#include "logs/elements/TW_DrawLog.h"
#include "logs/elements/TW_DrawSamples.h"
#include "logs/elements/TW_DrawWell.h"
#include "logs/params/TW_DataSeqParam.h"
#include "logs/params/TW_DataSeqSerie.h"
#include "logs/params/TW_DataSeqSeries.h"
#include "logs/params/TW_DepthScale.h"
#include "logs/params/TW_DepthScaleAxis.h"
#include "logs/params/TW_GWater.h"
#include "logs/params/TW_GWaterSource.h"
#include "logs/params/TW_Log.h"
#include "logs/params/TW_LogDataSource.h"
#include "logs/params/TW_LogBoreholeDocuments.h"
#include "logs/params/TW_LogBoreholeDocumentsHeader.h"
#include "logs/params/TW_LogText.h"
#include "logs/params/TW_LogTextOptions.h"
#include "logs/params/TW_SampleDrawType.h"
#include "logs/params/TW_SampleGraphic.h"
#include "logs/params/TW_SampleGraphicOptions.h"
#include "logs/params/TW_SampleText.h"
#include "logs/params/TW_SampleTextMacro.h"
#include "logs/params/TW_Samples.h"
#include "logs/params/TW_Well.h"
#include "logs/params/TW_WellHorScale.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObjects.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace LogPagesFromClickTestDetail {

// The first element of the class in the document, inside groups too; none.
template <class T> T* FindElement(TWClass_Graphic& graphic)
{
    T* found = nullptr;
    TWClass_GraphicObjects::ForEachDeep(graphic.GraphicObjects(), [&found](TWClass_GraphicElementar& element) {
        if (!found)
            found = dynamic_cast<T*>(&element);
    });
    return found;
}

// What the object writes into a document.
QByteArray Stored(TW_Borlex& object)
{
    TBorlexStream stream;
    object.SaveBorlexClassToStream(stream);
    return stream.Data();
}

// The property page a control sits on (the innermost one: a sub-page's own object).
TW3PropertyFrame* PageOfControl(QWidget* control)
{
    for (QWidget* widget = control; widget; widget = widget->parentWidget())
        if (auto* frame = dynamic_cast<TW3PropertyFrame*>(widget))
            return frame;
    return nullptr;
}

class LogPagesFromClick : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Driver.Start();
        // Fields see their focus come and go as on a desktop (a refusal shows at the focused field).
        Driver.KeepMainWindowActive(true);
        Files = Driver.Folder() + u"files/"_s;
        QDir().mkpath(Files);
        Steps.Open();
        OpenLog(QDir(BorlexConfig()->ConfigSystem()->LayoutFolder()).filePath(u"BOREHOLE_LOG.WLO"_s));
    }

    // The log from the File menu; the log's columns lie on their own drawing layer, so Preferences >
    // All layers lets a click reach them.
    void OpenLog(const QString& file)
    {
        ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
        Steps.OpenFile(file);
        ASSERT_EQ(Steps.Surface().Model().GetGraphicFullFileName(), file);
        if (!Steps.Graphic().LAYER_AllEnabled())
            Steps.ChooseMenuCommand(TGRF_EditCommands::CmdOptLay);
        ASSERT_TRUE(Steps.Graphic().LAYER_AllEnabled());
    }

    template <class T> T& Element()
    {
        T* element = FindElement<T>(Steps.Graphic());
        if (!element)
            throw std::runtime_error("the log has no such column");
        return *element;
    }
    TWClass_MObjectFrame& Frame() { return Element<TWClass_MObjectFrame>(); }

    // A click on the element where it lies on the page (a double click while the panel is closed,
    // which opens it); the object frame is taken by its left border, its inside belongs to its
    // columns. Then a click on the page's node.
    void ShowPage(TWClass_GraphicElementar& element, const QString& caption)
    {
        TWRect at = element.ExtR;
        if (&element == &Frame())
            at = TWRect{at.Left, (at.Top + at.Bottom) / 2, at.Left, (at.Top + at.Bottom) / 2};
        if (!Steps.Window().Props_PageActive())
            Steps.DoubleClickAt(at);
        else
            Steps.ClickAt(at);
        ASSERT_EQ(Steps.Panel().PropertyObject(), &element) << caption.toStdString();
        ASSERT_NE(Steps.PickPage(caption), nullptr);
    }
    QAbstractButton* Button(const QString& name) { return qobject_cast<QAbstractButton*>(Steps.Control(name)); }
    // The button on the caption of the object's page that edits it in a dialog of its own; none.
    QAbstractButton* DialogButton(const TW_Borlex* object)
    {
        for (TW3PropertyFrame* frame : Steps.Frames())
            if (frame->GetPropertyClassObject() == object && frame->parentWidget())
                return frame->parentWidget()->findChild<QAbstractButton*>(u"PropExecAsDialogBt"_s,
                                                                          Qt::FindDirectChildrenOnly);
        return nullptr;
    }
    // The change codes the pages send reach the window through the panel's frame handler; they are
    // noted on the way.
    void NoteCodes()
    {
        TBorlexFrameHandler& handler = Steps.Panel().FrameHandler();
        handler.OnNotify = [this, next = handler.OnNotify](uint16_t notification, uint16_t code, TW_Borlex* sender) {
            if (notification == fnt_PropertyChange)
                Codes.push_back(code);
            next(notification, code, sender);
        };
    }
    // Whether the surface painted its page again since the key was taken.
    bool Repainted(qint64 keyBefore) { return Steps.Surface().PageImage().cacheKey() != keyBefore; }
    qint64 PageKey() { return Steps.Surface().PageImage().cacheKey(); }

    TBorlexWindowDriver Driver;
    TGraphicsWindowSteps Steps{Driver};
    QString Files;
    std::vector<uint16_t> Codes;
};

} // namespace LogPagesFromClickTestDetail

using namespace LogPagesFromClickTestDetail;

// A tick taken off on a column's page redraws the column; Edit > Undo brings the tick back, on the
// element and on its page.
TEST_F(LogPagesFromClick, ATickTakenOffRedrawsTheColumnAndUndoBringsItBack)
{
    struct Case
    {
        const char* Column;
        std::function<TWClass_GraphicElementar&()> Element;
        QString Page;
        QString Control;
        std::function<bool()> Stored;
    };
    const std::vector<Case> cases{
        {"layer column", [this]() -> TWClass_GraphicElementar& { return Element<TWClass_DrawLog>(); }, u"Text"_s,
         u"Depth"_s,
         [this] { return Element<TWClass_DrawLog>().LogParams()->LogText()->LogTextOptions()->DrawDepth(); }},
        {"sample column", [this]() -> TWClass_GraphicElementar& { return Element<TWClass_DrawSamples>(); },
         u"graphically"_s, LocalizedString(1207), [this] {
             return Element<TWClass_DrawSamples>()
                 .SampleParams()
                 ->SampleDrawType()
                 ->SampleGraphicOptions()
                 ->SampleGraphic()
                 ->DrawTicks();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Column);
        ShowPage(c.Element(), c.Page);
        auto* box = Button(c.Control);
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->isChecked());
        ASSERT_TRUE(c.Stored());
        const qint64 before = PageKey();
        Driver.Click(box);
        Driver.Settle();
        EXPECT_FALSE(c.Stored());
        EXPECT_TRUE(Repainted(before)) << "the column is drawn again";
        EXPECT_TRUE(Steps.Surface().Model().IsGraphicChanged());
        Steps.Undo();
        EXPECT_TRUE(c.Stored()) << "Undo brings the tick back";
        // Undo takes the document back to its stored step, where the columns' own layer is not
        // open to clicks yet.
        if (!Steps.Graphic().LAYER_AllEnabled())
            Steps.ChooseMenuCommand(TGRF_EditCommands::CmdOptLay);
        // The column's page shows the tick again.
        ShowPage(c.Element(), c.Page);
        ASSERT_NE(Button(c.Control), nullptr);
        EXPECT_TRUE(Button(c.Control)->isChecked());
    }
}

// Values typed key by key with a German decimal comma and left with Tab, a radio button clicked,
// and one value refused at its field: Save As, close, open again: the file holds them.
TEST_F(LogPagesFromClick, TypedValuesGoIntoTheSavedFileAndARefusedOneKeepsTheOld)
{
    TWFormatSettings german;
    german.DecimalSeparator = u',';
    german.ThousandSeparator = u'.';
    const TWFormatSettingsScope scope(german);

    // The depth scale's main division step: 2,5 m.
    ShowPage(Element<TWClass_DrawDepthScale>(), u"Axis range"_s);
    Driver.Click(Button(u"RBStep"_s));
    QWidget* step = Steps.Control(u"EDStep"_s);
    ASSERT_NE(step, nullptr);
    Steps.TypeAndLeave(step, u"2,5"_s);
    EXPECT_EQ(Steps.Graphic().W4_CountSelected, 1) << "Ctrl+A in the field selected its text, not the drawing";
    step = Steps.Control(u"EDStep"_s);
    EXPECT_DOUBLE_EQ(Element<TWClass_DrawDepthScale>().DrawParam()->Axis()->Step(), 2.5) << "never 25";
    // 20000 lies beyond the step's range: the message shows at the field, the old value stays.
    QString refusal;
    QRect shownAt;
    Driver.OnWindow(
        u"the refusal"_s, [](QWidget& window) { return qobject_cast<QMessageBox*>(&window) != nullptr; },
        [&](QWidget& window) {
            auto& box = static_cast<QMessageBox&>(window);
            refusal = box.text();
            shownAt = box.frameGeometry();
            Driver.Click(box.buttons().value(0));
        });
    const QPoint fieldBottom = step->mapToGlobal(QPoint(0, step->height()));
    Steps.TypeAndLeave(step, u"20000"_s);
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(refusal.simplified(), OutOfRangeMessage(0.001, 10000, 3).simplified());
    EXPECT_TRUE(shownAt.adjusted(-8, -8, 8, 8).contains(fieldBottom)) << "the message opens at the field";
    EXPECT_DOUBLE_EQ(Element<TWClass_DrawDepthScale>().DrawParam()->Axis()->Step(), 2.5);
    EXPECT_EQ(qobject_cast<QAbstractSpinBox*>(Steps.Control(u"EDStep"_s))->text(), u"2,5"_s)
        << "the field shows the old value";

    // The sample texts take the user's macro.
    ShowPage(Element<TWClass_DrawSamples>(), u"Text macro"_s);
    Driver.Click(Button(u"RBUser"_s));
    EXPECT_EQ(Element<TWClass_DrawSamples>().SampleParams()->SampleText()->SampleTextMacro()->TextType(), 1);

    // The well column gets a constant width of 15 mm.
    ShowPage(Element<TWClass_DrawWell>(), u"Horizontal scale"_s);
    if (!Button(u"CBConst"_s)->isChecked())
        Driver.Click(Button(u"CBConst"_s));
    Steps.TypeAndLeave(Steps.Control(u"REConstWide"_s), u"15"_s);
    EXPECT_EQ(Element<TWClass_DrawWell>().WellParams()->WellHorScale()->ConstantWide(), 150);

    const QString copy = Files + u"edited.WLO"_s;
    Steps.SaveAs(copy);
    ASSERT_TRUE(QFileInfo::exists(copy));
    EXPECT_FALSE(Steps.Surface().Model().IsGraphicChanged());
    ASSERT_TRUE(Steps.CloseWindow());

    Steps.Open();
    OpenLog(copy);
    EXPECT_DOUBLE_EQ(Element<TWClass_DrawDepthScale>().DrawParam()->Axis()->Step(), 2.5);
    EXPECT_EQ(Element<TWClass_DrawSamples>().SampleParams()->SampleText()->SampleTextMacro()->TextType(), 1);
    EXPECT_TRUE(Element<TWClass_DrawWell>().WellParams()->WellHorScale()->UseConstantWide());
    EXPECT_EQ(Element<TWClass_DrawWell>().WellParams()->WellHorScale()->ConstantWide(), 150);
    // And the pages show them again.
    ShowPage(Element<TWClass_DrawDepthScale>(), u"Axis range"_s);
    EXPECT_EQ(qobject_cast<QAbstractSpinBox*>(Steps.Control(u"EDStep"_s))->text(), u"2,500"_s);
    ShowPage(Element<TWClass_DrawWell>(), u"Horizontal scale"_s);
    EXPECT_EQ(qobject_cast<QAbstractSpinBox*>(Steps.Control(u"REConstWide"_s))->text(), u"15"_s);
}

// Ctrl+A in a page's field selects the field's text; the drawing keeps its selection and the panel
// its page (Ctrl+A on the drawing still selects every element).
TEST_F(LogPagesFromClick, CtrlAInAFieldSelectsItsTextNotTheDrawing)
{
    ShowPage(Element<TWClass_DrawDepthScale>(), u"Axis range"_s);
    auto* step = qobject_cast<QAbstractSpinBox*>(Steps.Control(u"EDStep"_s));
    ASSERT_NE(step, nullptr);
    step->setFocus();
    QTest::keyClick(step, Qt::Key_A, Qt::ControlModifier);
    Driver.Settle();
    EXPECT_TRUE(step->hasFocus());
    EXPECT_EQ(step->findChild<QLineEdit*>()->selectedText(), step->text());
    EXPECT_EQ(Steps.Graphic().W4_CountSelected, 1);
    EXPECT_EQ(Steps.Panel().PropertyObject(), &Element<TWClass_DrawDepthScale>());
    // A click on the drawing takes the keys there.
    Steps.ClickAt(Element<TWClass_DrawDepthScale>().ExtR);
    ASSERT_NE(QApplication::focusWidget(), step);
    QTest::keyClick(Steps.Surface().viewport(), Qt::Key_A, Qt::ControlModifier);
    Driver.Settle();
    EXPECT_GT(Steps.Graphic().W4_CountSelected, 1);
}

// Every page of the log's columns once, from a click on its column: the page's node, one control
// clicked, and the object the page edits changed.
TEST_F(LogPagesFromClick, EveryPageOfTheColumnsOpensFromAClickAndChangesItsObject)
{
    enum TColumn
    {
        Frame_,
        DepthScale,
        Layers,
        Groundwater,
        Samples,
        Well,
    };
    struct Row
    {
        TColumn Column;
        QString Page;
        QString Control;
    };
    const std::vector<Row> rows{
        {Frame_, u"Properties"_s, u"CBFitToPage"_s}, // the frame's scale
        {DepthScale, u"Axis range"_s, u"CBStartByNull"_s},
        {DepthScale, u"Text"_s, u"RBLeft"_s},
        {DepthScale, u"View"_s, u"RBRectangles"_s},
        {Layers, u"Data source"_s, u"RBQuery"_s},
        {Layers, u"Layer query"_s, u"RBQuery"_s}, // the node the query source brings
        {Layers, u"Main layers"_s, u"CBTransparent"_s},
        {Layers, u"Fill pattern mixer"_s, u"RBMerge"_s},
        {Layers, u"Fill calculation"_s, u"RBDiff"_s},
        {Layers, u"Interbedding / Components"_s, u"CBDrawSubLayers"_s},
        {Layers, u"Consistency"_s, u"CBDrawPlasticity"_s},
        {Layers, u"Show as line"_s, u"CBDrawLines"_s},
        {Layers, u"Show filters"_s, u"CBDrawFilters"_s},
        {Layers, u"Text"_s, u"CBOnlyBottom"_s},
        {Layers, u"Text macro"_s, u"RBCode"_s},
        // Last of the layer column: these two hide and rebuild its nodes.
        {Layers, u"Graphical log"_s, u"CBDrawLayers"_s},
        {Layers, u"Drawing type"_s, u"RBTable"_s},
        {Layers, u"tabular"_s, u"RBCircle"_s}, // the text surround of the tabular form
        {Groundwater, u"Data source"_s, u"EDIndex"_s},
        {Groundwater, u"Graphic properties"_s, u"CBTicks"_s},
        {Groundwater, u"Text"_s, u"CBDataExt"_s},
        {Samples, u"Data source"_s, u"RBEx"_s},
        {Samples, u"Drawing type"_s, u"CBAutoX"_s},
        {Samples, u"graphically"_s, u"CBDrawIntervall"_s},
        {Samples, u"Text"_s, u"CBOverlapp"_s},
        {Samples, u"Text macro"_s, u"RBDefault"_s},
        {Well, u"Horizontal scale"_s, u"CBCenter"_s},
        {Well, u"Data source"_s, u"EDIndex"_s},
        {Well, u"Graphic properties"_s, u"CBDrawBorehole"_s},
        {Well, u"Line types"_s, u"RBPixel"_s},
        {Well, u"Text"_s, u"CBDepthAbs"_s},
        {Well, u"Borehole"_s, u"RBUser"_s},
        {Well, u"Piezometers"_s, u"CBAutoRTDist"_s},
        {Well, u"Piezometer number 1"_s, u"CBDrawRT"_s},
    };
    const auto column = [this](TColumn which) -> TWClass_GraphicElementar& {
        switch (which) {
        case Frame_:
            return Frame();
        case DepthScale:
            return Element<TWClass_DrawDepthScale>();
        case Layers:
            return Element<TWClass_DrawLog>();
        case Groundwater:
            return Element<TWClass_DrawGWater>();
        case Samples:
            return Element<TWClass_DrawSamples>();
        case Well:
            break;
        }
        return Element<TWClass_DrawWell>();
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QString(row.Page + u" / "_s + row.Control).toStdString());
        ShowPage(column(row.Column), row.Page);
        QWidget* control = Steps.Control(row.Control);
        ASSERT_NE(control, nullptr);
        ASSERT_TRUE(control->isVisible() && control->isEnabled());
        TW3PropertyFrame* page = PageOfControl(control);
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->GetPropertyClassObject(), nullptr);
        const QByteArray before = Stored(*page->GetPropertyClassObject());
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            ASSERT_FALSE(button->autoExclusive() && button->isChecked()) << "a radio button already chosen changes nothing";
            Driver.Click(button);
        } else {
            Steps.TypeAndLeave(control, u"2"_s);
        }
        Driver.Settle();
        EXPECT_NE(Stored(*page->GetPropertyClassObject()), before) << "the click changed nothing";
    }
}

// The object number of a data source names the frame's object from 1, and the hint of the number
// and of its group says which object that is, once: the layer column's and the groundwater
// column's data source, and the parameter of a measured-curve series.
TEST_F(LogPagesFromClick, TheObjectNumberHintNamesTheFramesObjectCountedFromOne)
{
    const QString folder = BorlexConfig()->ConfigSystem()->LayoutFolder();
    struct Case
    {
        QString Name;
        QString Layout; // opened first when another layout is shown
        std::function<TW_Borlex*()> Object;
    };
    const Case cases[] = {
        {u"layers"_s, {}, [this] { return static_cast<TW_Borlex*>(Element<TWClass_DrawLog>().LogParams()->LogDataSource()); }},
        {u"groundwater"_s, {}, [this] { return static_cast<TW_Borlex*>(Element<TWClass_DrawGWater>().GWaterParams()->GWaterDataSource()); }},
        {u"curve"_s, u"BOREHOLE_LOG_CURVE.WLO"_s,
         [this] { return static_cast<TW_Borlex*>(Element<TWClass_DrawDataSequence>().Series()->Serie(0)->ParamDef()); }},
    };
    bool objectsAdded = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name.toStdString());
        if (!c.Layout.isEmpty()) {
            OpenLog(QDir(folder).filePath(c.Layout));
            objectsAdded = false;
        }
        if (!objectsAdded) {
            Frame().FrameElements()->Objects()->AddLocationObject(u"1"_s, u"B 1"_s);
            Frame().FrameElements()->Objects()->AddLocationObject(u"2"_s, u"B 2"_s);
            objectsAdded = true;
        }
        TW_Borlex* object = c.Object();
        ASSERT_NE(object, nullptr);
        auto* element = dynamic_cast<TWClass_GraphicElementar*>(object->GetParentGraphicElementar());
        ASSERT_NE(element, nullptr);
        if (!Steps.Window().Props_PageActive())
            Steps.ShowProperties(*element);
        else
            Steps.ClickAt(element->ExtR);
        ASSERT_EQ(Steps.Panel().PropertyObject(), element);
        ASSERT_NE(Steps.PickPageOf(object), nullptr);
        for (const QString& typed : {u"2"_s, u"1"_s}) {
            SCOPED_TRACE(typed.toStdString());
            QWidget* index = Steps.Control(u"EDIndex"_s);
            ASSERT_NE(index, nullptr);
            ASSERT_TRUE(index->isEnabled());
            Steps.TypeAndLeave(index, typed);
            for (const QString& name : {u"EDIndex"_s, u"GBMultiFrame"_s})
                EXPECT_EQ(Steps.Control(name)->toolTip().toStdString(), "Current: B " + typed.toStdString())
                    << name.toStdString();
        }
    }
}

// The layer column's documents source searches the archive from the click: the layout's object
// has no database here, so the chooser offers nothing, and cancelling it keeps the macro.
TEST_F(LogPagesFromClick, TheDocumentsSourceOpensTheArchiveSearchFromTheClick)
{
    ShowPage(Element<TWClass_DrawLog>(), u"Data source"_s);
    Steps.TypeAndLeave(Steps.Control(u"EDTable"_s), u"Documents [>DOC]"_s);
    EXPECT_EQ(Element<TWClass_DrawLog>().LogParams()->LogDataSource()->DataSource(), u">DOC"_s);
    // The tree is built anew for the documents source; its page shows the documents panel.
    ShowPage(Element<TWClass_DrawLog>(), u"Data source"_s);
    auto* search = qobject_cast<QAbstractButton*>(Steps.Control(u"BTADC"_s));
    ASSERT_NE(search, nullptr);
    EXPECT_TRUE(search->isVisible());
    ASSERT_TRUE(search->isEnabled());
    EXPECT_EQ(search->toolTip(), u"Search document"_s);
    EXPECT_FALSE(search->icon().isNull());
    bool seen = false;
    OnModal<TDlgVarPictADC>(
        [](TDlgVarPictADC& dialog) {
            EXPECT_EQ(dialog.windowTitle(), u"Search document"_s);
            EXPECT_EQ(dialog.ADCTreeView()->topLevelItemCount(), 0);
            EXPECT_FALSE(dialog.ButtonOK()->isEnabled());
            QTest::mouseClick(dialog.ButtonCancel(), Qt::LeftButton);
        },
        &seen);
    Driver.Click(search);
    Driver.Settle();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(Element<TWClass_DrawLog>().LogParams()->LogDataSource()->DocumentSource().isEmpty());
}

// A column of archive documents from the click: its picture settings with the detail controls off
// (no archive gives pictures to lay out), scaling to the frame, and the header strip.
TEST_F(LogPagesFromClick, TheDocumentColumnsPicturePagesOpenFromTheClick)
{
    ShowPage(Element<TWClass_DrawLog>(), u"Data source"_s);
    Steps.TypeAndLeave(Steps.Control(u"EDTable"_s), u"Documents [>DOC]"_s);
    auto* documents =
        dynamic_cast<TWClass_LogBoreholeDocuments*>(Element<TWClass_DrawLog>().LogParams()->LogBoreholeDocuments());
    ASSERT_NE(documents, nullptr);
    ShowPage(Element<TWClass_DrawLog>(), documents->GetUserClassName());
    EXPECT_EQ(documents->MaxCutLeft, 0);
    EXPECT_FALSE(Steps.Control(u"tbx_CutLeft"_s)->isEnabled());
    EXPECT_FALSE(Steps.Control(u"TrackCutLeft"_s)->isEnabled());
    EXPECT_FALSE(Steps.Control(u"cbx_AlignFull"_s)->isEnabled());
    Driver.Click(qobject_cast<QAbstractButton*>(Steps.Control(u"cbx_MaxWidthScale"_s)));
    Driver.Settle();
    ASSERT_TRUE(Steps.Control(u"cbx_AlignFull"_s)->isEnabled());
    Driver.Click(qobject_cast<QAbstractButton*>(Steps.Control(u"cbx_AlignFull"_s)));
    Driver.Settle();
    EXPECT_TRUE(documents->MaxWidthScale());
    EXPECT_TRUE(documents->AlignFull());
    EXPECT_FALSE(Steps.Control(u"rbt_AlignCenter"_s)->isEnabled());
    EXPECT_TRUE(Steps.Surface().Model().IsGraphicChanged());

    TWClass_LogBoreholeDocumentsHeader* header = documents->LogBoreholeDocumentsHeader();
    ShowPage(Element<TWClass_DrawLog>(), header->GetUserClassName());
    ASSERT_FALSE(header->DrawHeader());
    Driver.Click(qobject_cast<QAbstractButton*>(Steps.Control(u"cbx_DrawHeader"_s)));
    Driver.Settle();
    EXPECT_TRUE(header->DrawHeader());
    EXPECT_TRUE(Steps.Control(u"cbx_UserSelection"_s)->isEnabled());
}

// The pages of the archive pictures edited in a dialog of their own, from the hammer button on
// their captions: a cancelled dialog changes nothing and reports nothing; a confirmed one hands
// its values to the column, fills the page again and reports once, the pictures' page that the
// column lays its pictures out anew (202), the header's page that the column is drawn again (201);
// the saved file keeps the values.
TEST_F(LogPagesFromClick, TheDocumentPagesRunAsTheirOwnDialogAndReportTheirClosingCode)
{
    ShowPage(Element<TWClass_DrawLog>(), u"Data source"_s);
    Steps.TypeAndLeave(Steps.Control(u"EDTable"_s), u"Documents [>DOC]"_s);
    const auto documents = [this] {
        return dynamic_cast<TWClass_LogBoreholeDocuments*>(Element<TWClass_DrawLog>().LogParams()->LogBoreholeDocuments());
    };
    ASSERT_NE(documents(), nullptr);
    ShowPage(Element<TWClass_DrawLog>(), documents()->GetUserClassName());
    NoteCodes();
    QAbstractButton* button = DialogButton(documents());
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->toolTip().isEmpty());
    EXPECT_FALSE(button->icon().isNull());
    ASSERT_FALSE(documents()->DisplayStatic());

    // Cancelled: the tick given in the dialog is lost.
    bool shown = false;
    Driver.OnWindow<TFRM_DLG_Frame>([&](TFRM_DLG_Frame& dialog) {
        shown = true;
        Driver.Click(dialog, u"cbx_DisplayStatic"_s);
        Driver.Dismiss(dialog);
    });
    Driver.Click(button);
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    ASSERT_TRUE(shown);
    EXPECT_FALSE(documents()->DisplayStatic());
    EXPECT_TRUE(Codes.empty());

    // Confirmed: fixed margins, the left one typed key by key and left by Tab.
    Driver.OnWindow<TFRM_DLG_Frame>([&](TFRM_DLG_Frame& dialog) {
        auto* edited = dynamic_cast<TWClass_LogBoreholeDocuments*>(dialog.DlgFrame()->GetPropertyClassObject());
        EXPECT_TRUE(edited && edited != documents()) << "the dialog edits a copy";
        Driver.Click(dialog, u"cbx_DisplayStatic"_s);
        QWidget* left = TBorlexWindowDriver::Child(dialog, u"tbx_PosLeft"_s);
        ASSERT_TRUE(left->isEnabled());
        Driver.Type(left, u"40"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_FALSE(documents()->DisplayStatic()) << "the column keeps its values until OK";
        Driver.Click(dialog.BtOK());
    });
    Driver.Click(DialogButton(documents()));
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(documents()->DisplayStatic());
    EXPECT_EQ(documents()->PosLeft(), 40);
    EXPECT_EQ(Codes, (std::vector<uint16_t>{202}));
    EXPECT_TRUE(Button(u"cbx_DisplayStatic"_s)->isChecked()) << "the page is filled again";
    EXPECT_TRUE(Steps.Control(u"tbx_PosLeft"_s)->isEnabled());
    EXPECT_TRUE(Steps.Surface().Model().IsGraphicChanged());

    TWClass_LogBoreholeDocumentsHeader* header = documents()->LogBoreholeDocumentsHeader();
    ShowPage(Element<TWClass_DrawLog>(), header->GetUserClassName());
    Codes.clear();
    ASSERT_FALSE(header->DrawHeader());
    Driver.OnWindow<TFRM_DLG_Frame>([&](TFRM_DLG_Frame& dialog) {
        Driver.Click(dialog, u"cbx_DrawHeader"_s);
        Driver.Click(dialog.BtOK());
    });
    ASSERT_NE(DialogButton(header), nullptr);
    Driver.Click(DialogButton(header));
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(documents()->LogBoreholeDocumentsHeader()->DrawHeader());
    EXPECT_EQ(Codes, (std::vector<uint16_t>{201}));

    const QString copy = Files + u"documents-dialog.WLO"_s;
    Steps.SaveAs(copy);
    ASSERT_TRUE(Steps.CloseWindow());
    Steps.Open();
    OpenLog(copy);
    ASSERT_NE(documents(), nullptr);
    EXPECT_TRUE(documents()->DisplayStatic());
    EXPECT_EQ(documents()->PosLeft(), 40);
    EXPECT_TRUE(documents()->LogBoreholeDocumentsHeader()->DrawHeader());
}

// The window with the layer column's page open, for the guide.
TEST_F(LogPagesFromClick, PictureForTheGuide)
{
    ShowPage(Element<TWClass_DrawLog>(), u"Graphical log"_s);
    Driver.Settle();
    const QString file = SaveGuidePicture(u"log-column-pages.png"_s, Driver.Window());
    EXPECT_FALSE(QImage(file).isNull());
}

