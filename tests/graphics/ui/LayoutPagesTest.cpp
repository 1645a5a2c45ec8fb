/*
 * Drives the property pages of a layout with simulated keys and mouse clicks and checks what a
 * page leaves in the model, which change codes it reports and which messages it shows. A test
 * builds a model object, hands it to a TPropertyFrameHost, gets the page back from ShownFrame or
 * OpenedPage, edits it through helpers such as Type and Press, and reads the codes with CodesOf.
 * The codes gather in host.Notes until a test clears them, so a second step sees the first one's
 * codes unless the list is emptied in between. A modal dialog holds up the action that opens it,
 * so its handler has to be queued with WhenShown beforehand. Where a model object is created after
 * the host, the test ends by setting the property object to null, so that the page lets go of it
 * first.
 */
#include "ButtonHintCheck.h"
#include "MessageDialogRecorder.h"
#include "PropertyFrameHost.h"
#include "PropertyFrameTestSupport.h"
#include "TW_FakeGraphic.h"
#include "../TTestGroupChild.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/formats/TBorlexRTF.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/TW_FormatSettings.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_GraphicLayers.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/documents/quickview/TW_GraphicQVConfig.h"
#include "graphics/documents/quickview/TW_QVC_MFrameStartElevation.h"
#include "graphics/documents/document/TW_MultiSelectedObjects.h"
#include "graphics/documents/document/TW_SObjectFrame.h"
#include "graphics/documents/ui/TWFRM_ComplexGroupPos.h"
#include "graphics/documents/ui/TWFRM_ElementarBasic.h"
#include "graphics/documents/ui/TWFRM_GraphicDocument.h"
#include "graphics/documents/ui/TWFRM_GroupElements.h"
#include "graphics/documents/ui/TWFRM_GraphicExtConfig.h"
#include "graphics/documents/ui/TWFRM_GraphicLayout.h"
#include "graphics/documents/ui/TWFRM_MObjectFrameParams.h"
#include "graphics/documents/ui/TWFRM_SObjectFrame.h"
#include "graphics/documents/document/TW_SObjectFrameParams.h"
#include "database/schema/TW_ProjectParams.h"
#include "graphics/documents/document/TW_MObjectFrameParams.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"
#include "graphics/elements/text/TW_DrawText.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "graphics/elements/text/ui/TWFRM_RTFSimpleText.h"
#include "graphics/elements/text/ui/TWFRM_RTFVarTextMacro.h"
#include "logs/elements/TW_DrawVarText.h"
#include "graphicswindow/ui/thumbs/TWFRM_GraphicPreview.h"
#include "graphicswindow/ui/thumbs/TWL_GraphicPaintBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"
#include "graphics/documents/ui/TWFRM_GraphicLayoutOverviewConfig.h"
#include "graphics/documents/ui/TWFRM_GraphicSelector.h"
#include "graphics/documents/ui/TWFRM_MObjectFrameElevation.h"
#include "graphics/documents/ui/TWFRM_QVC_MFrameStartElevation.h"
#include "graphics/documents/ui/TWFRM_PageParams.h"
#include "graphics/documents/ui/TWFRM_UserClassName.h"
#include "graphics/documents/ui/TWFRM_LayoutList.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "foundation/config/TW_Registry.h"
#include "graphics/documents/ui/TWFRM_GraphicUnitSystems.h"
#include "graphics/documents/document/TW_GraphicUnitSystems.h"
#include "schema/units/TW_UnitSystem.h"
#include "schema/units/TW_UnitSystems.h"
#include "schema/units/TW_UnitSystemsHolder.h"
#include "graphics/elements/symbols/TW_NamedSymbol.h"
#include "graphics/documents/ui/dialogs/TWRF_EditReal.h"
#include "graphics/documents/document/TW_MObjectFrameElevation.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "logs/params/TW_GraphicObjectLink.h"
#include "logs/ui/TWFRM_MObjectFrameLink.h"
#include "graphics/documents/ui/dialogs/TFRM_Dlg_String.h"
#include "graphics/documents/ui/dialogs/TWRF_PageSizes.h"
#include "graphics/documents/ui/dialogs/TFRM_Dlg_Number.h"
#include "dictionaries/model/TW_DictionaryRegistrationItem.h"
#include "dictionaries/model/TW_DictionaryRegistrationItems.h"
#include "gui/TDlgSelDesc.h"
#include "querymodel/TW_Selector.h"
#include "queries/ui/TWFRM_Selector.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_EditMakro.h"
#include "graphics/elements/portal/TW_GraphicLayoutOverviewConfig.h"
#include "logs/params/TW_LegendMacro.h"
#include "logs/ui/TWFRM_LegendMacro.h"
#include "logs/ui/TWFRM_LegendMacroAsText.h"
#include "graphics/elements/portal/TW_GraphicExtConfig.h"
#include "foundation/model/TW_StringList.h"
#include "graphics/documents/ui/TWFRM_LayerDialogs.h"
#include "graphics/documents/ui/TWFRM_Layers.h"
#include "graphics/documents/ui/TWFRM_Legend.h"
#include "graphics/documents/ui/TWFRM_PaperSize.h"
#include "graphics/elements/TW_PaperSize.h"
#include "graphics/elements/TW_PaperSizes.h"
#include "graphics/elements/base/TWL_OType.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_Layer.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "graphics/elements/groups/ui/TWFRM_BasicRectPos.h"
#include "graphics/elements/groups/ui/TWRF_BasicRectPos.h"
#include "graphics/elements/legends/TW_LegendItemStructure.h"
#include "graphics/elements/legends/TW_LegendOptions.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TFRM_Dlg_StringDropDown.h"
#include "gui/TWFRM_BasicRTF.h"
#include "shell/ui/WE_FrameClassRegistration.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <typeinfo>

using namespace Qt::StringLiterals;

namespace LayoutPagesTestDetail {

// The program's image lists (the buttons' pictures) for the lifetime of the object.
class TImages
{
public:
    // Tests that need the pictures declare this object ahead of the host. The lists then exist
    // when a page builds its buttons, and because locals are destroyed in reverse order they are
    // freed only after the host and its widgets have gone.
    TImages() { CreateBorlexImages(); }
    ~TImages() { FreeBorlexImages(); }
    // Creation and release of the lists are paired with one object. A copy would run
    // FreeBorlexImages a second time from its own destructor, so copying is ruled out.
    TImages(const TImages&) = delete;
    TImages& operator=(const TImages&) = delete;
};

// A German user: decimal comma.
TWFormatSettings GermanSettings()
{
    // Starts from the default settings and overrides the two separators alone. With them "29,7"
    // reads as 29.7, which the page size and elevation tests rely on when they type numbers.
    TWFormatSettings settings;
    settings.DecimalSeparator = u',';
    settings.ThousandSeparator = u'.';
    return settings;
}

// Holds the format scope as a member, so the German separators end with this object. Pages write
// their numbers into the fields while loading; a test that checks such a text has to create this
// object before it opens the page, as the legend test does when it expects "5,0" straight after
// opening.
class TGermanLocale
{
public:
    TGermanLocale() : FScope(GermanSettings()) {}

private:
    TWFormatSettingsScope FScope;
};

// Runs the handler on the modal dialog of the class once it shows.
// (The dialog is looked for again until it shows: the click that opens it may run other events
// first.)
template <class T> void WhenShown(std::function<void(T&)> handler, int tries = 200)
{
    // The first look is queued with no delay and runs as soon as an event loop does, usually the
    // loop of the dialog itself. Later looks wait 10 ms each: tries counts from 200 down to 0, so
    // the search gives up after about 200 x 10 ms = 2 seconds. The lambda copies the handler, so
    // the caller's temporary may be gone by then.
    QTimer::singleShot(tries == 200 ? 0 : 10, [handler, tries] {
        // The cast gives null when there is no modal window and also when another class of dialog
        // is in front. Both count as "not shown yet" and lead to another try, so a different
        // dialog is left alone.
        auto* dialog = dynamic_cast<T*>(QApplication::activeModalWidget());
        if (!dialog && tries > 0) {
            WhenShown<T>(handler, tries - 1);
            return;
        }
        // A fatal assertion inside the lambda leaves the lambda alone; the test function goes on.
        // The flags that handlers set therefore keep their starting values, which is why a test
        // starts them at the value its later check would reject, such as stayedOpen = false.
        ASSERT_NE(dialog, nullptr);
        // The handler runs inside the dialog's own event loop, while the click that opened it is
        // still waiting. It has to close the dialog itself, with OK, Return, Escape or a reject.
        // Locals captured by reference are still alive at this point because the test has not
        // moved on.
        handler(*dialog);
    });
}

// The whole text replaced key by key, as a user types it; Tab leaves the field.
void Type(QWidget* edit, const QString& text)
{
    // Qt gives the keyboard focus only to a widget of the active window, so the window is
    // activated before setFocus(). Pages that react to a field being entered depend on this focus
    // change as much as on the keys.
    QApplication::setActiveWindow(edit->window());
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    // Ctrl+A has selected the old text, so the first typed key replaces it. An empty text sends no
    // key at all, hence the Backspace that removes the selection. Tests that paste call this with
    // an empty string first and press Ctrl+V afterwards.
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, text);
}

// A check box or radio button pressed from the keyboard, as a user tabbing through the page does
// (the space bar).
void Press(QAbstractButton* button)
{
    // The space bar goes through the button's own key handling and toggles it as a real press
    // does, so the page's click handlers run. Setting the checked state from code could skip a
    // handler that listens to clicks.
    QApplication::setActiveWindow(button->window());
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
}

// Types into the inner editor of a spin edit and then leaves it with Tab. The legend tests expect
// one code or one message for a whole value, so "2,4" must be judged when the field is left and
// not after the keys "2" and "2,". The events are drained at the end so that queued notifications
// have arrived when the caller looks.
void TypeAndLeave(TBorlexSpinEdit* edit, const QString& text)
{
    Type(edit->Editor(), text);
    QTest::keyClick(edit->Editor(), Qt::Key_Tab);
    QApplication::processEvents();
}

// The texts of the message boxes as a user reads them (the box wraps long lines).
QStringList Shown(const TMessageDialogRecorder& dialogs)
{
    // simplified() turns line breaks and runs of blanks into single blanks and cuts the ends. A
    // text wrapped over several lines thus compares equal to the unwrapped one, provided the
    // expected text went through Plain in the same way.
    QStringList texts;
    for (const QString& text : dialogs.Texts())
        texts.append(text.simplified());
    return texts;
}

// The counterpart of Shown for expected texts. Resource strings may hold line breaks of their own,
// so both sides of a comparison need the same flattening.
QString Plain(const QString& text)
{
    return text.simplified();
}

// The change codes reported so far (the host hears them queued).
std::vector<uint16_t> CodesOf(const TPropertyFrameHost& host)
{
    // The event queue is drained first, since a code still waiting in it would be missed. The
    // notes are read and not removed: calling this twice gives the same codes again until
    // host.Notes is cleared. Notifications other than property changes are skipped.
    QApplication::processEvents();
    std::vector<uint16_t> codes;
    for (const auto& [notification, param, sender] : host.Notes)
        if (notification == fnt_PropertyChange)
            codes.push_back(param);
    return codes;
}

// Shows the object in the host and returns the first page of class TFrame, or null after recording
// a failure. Notes made while opening are thrown away here; OpenedPage is the stricter helper that
// demands there are none. A function that returns a value cannot use ASSERT, so callers check the
// pointer with ASSERT_NE themselves.
template <class TFrame> TFrame* ShownFrame(TPropertyFrameHost& host, TW_Borlex* object)
{
    RegisterFrameClasses();
    host.Handler.SetPropertyObject(object);
    QApplication::processEvents();
    host.Notes.clear();
    // The page of an object may show the pages of some of its parts below its own.
    TFrame* frame = nullptr;
    // host.Frame(i) gives null behind the last page, which ends the search. The loop also stops at
    // the first hit, so with several pages of the class the topmost one is returned.
    for (size_t i = 0; !frame && host.Frame(i); ++i)
        frame = dynamic_cast<TFrame*>(host.Frame(i));
    // A document selects the node of one of its parts first: the user clicks the document's own.
    if (!frame && host.Tree->topLevelItemCount() > 0) {
        host.Click(host.Tree->topLevelItem(0));
        QApplication::processEvents();
        // The click has opened another page, and whatever that reported belongs to the opening and
        // not to the edit under test. The notes are therefore emptied a second time before the
        // search is repeated.
        host.Notes.clear();
        for (size_t i = 0; !frame && host.Frame(i); ++i)
            frame = dynamic_cast<TFrame*>(host.Frame(i));
    }
    EXPECT_NE(frame, nullptr);
    return frame;
}

// A layout with the layers "Layer 1" (current), "road" and "Street"; five rectangles on "road" and
// one on "Layer 1".
struct TLayeredLayout
{
    // The layers are remembered by number and not by pointer. A test that deletes "road" can then
    // still ask ByNumber(Road) and expect null, where a kept pointer would refer to a layer that
    // is gone.
    std::unique_ptr<TWClass_Graphic> Graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    uint8_t Road = 0;
    uint8_t First = 0;

    TLayeredLayout()
    {
        TWClass_Layers* layers = Graphic->Layers();
        // A new layout may already bring a "Layer 1" along. It is added only when the lookup finds
        // none, so the name stands in the list once in both situations and First refers to the
        // right layer.
        if (!layers->FindLayer(u"Layer 1"_s))
            layers->AddNewLayer(u"Layer 1"_s);
        First = layers->FindLayer(u"Layer 1"_s)->Number();
        Road = layers->AddNewLayer(u"road"_s)->Number();
        layers->AddNewLayer(u"Street"_s);
        // Makes "Layer 1" the current layer, whatever adding the other two has done. The tests
        // that try to hide or delete the current layer, and the one that checks ActLayer(), build
        // on this.
        Graphic->GraphicLayers()->SetActLayer(First);
        // The order fixes the element indexes other tests use: 0 to 4 lie on "road" and 5 on
        // "Layer 1". Element(0) and Element(5) are therefore a pair on two different layers.
        // TElementPagesLayout appends its own elements behind these six.
        for (int i = 0; i < 5; ++i)
            Rectangle(Road);
        Rectangle(First);
    }
    void Rectangle(uint8_t layer)
    {
        // The collection creates the rectangle and keeps it; the pointer is only borrowed for
        // setting it up. The layer is written explicitly so that the element does not depend on
        // which layer is current.
        auto* element = Graphic->GraphicObjects()->AddClassToCollection<TWClass_DrawRectangle>();
        element->SetElementPosition(0, 0, 100, 50);
        element->Basic()->SetLayer(layer);
    }
    qsizetype ElementsOn(uint8_t layer) const
    {
        // Counts by going through the collection instead of reading the number shown on the page,
        // so a deletion can be checked against the model. Empty places in the collection are
        // passed over.
        qsizetype count = 0;
        const TWClass_GraphicObjects* objects = Graphic->GraphicObjects();
        for (qsizetype i = 0; i < objects->Count(); ++i)
            if (objects->ElementAt(i) && objects->ElementAt(i)->Basic()->Layer() == layer)
                ++count;
        return count;
    }
};

// Reads the names from top to bottom as displayed, so a test can check the sorting with it and
// also use indexOf() on the result as a row number.
QStringList RowNames(const TWFRM_Layers& frame)
{
    QStringList names;
    for (int row = 0; row < frame.LayerList()->topLevelItemCount(); ++row)
        names.append(frame.LayerList()->topLevelItem(row)->text(TWFRM_Layers::ColName));
    return names;
}

// Selects a layer by clicking its row, after dropping the earlier selection. With no row of that
// name the selection simply stays empty and the buttons that need one are expected to be off.
void SelectRow(TWFRM_Layers& frame, const QString& name)
{
    QTreeWidget* list = frame.LayerList();
    list->clearSelection();
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        if (list->topLevelItem(row)->text(TWFRM_Layers::ColName) == name) {
            // An item view takes its mouse events on the viewport, and visualItemRect() is given
            // in the viewport's coordinates, so the two fit together. The click lands to the right
            // of the row's centre, away from the check box at its left edge; hitting that box
            // would switch the layer's visibility instead of only selecting the row.
            const QRect at = list->visualItemRect(list->topLevelItem(row));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at.center() + QPoint(20, 0));
        }
    QApplication::processEvents();
}

} // namespace LayoutPagesTestDetail

using namespace LayoutPagesTestDetail;

// ---- Layers -------------------------------------------------------------------------------------

TEST(LayoutPagesLayers, ANameThatDiffersOnlyInLetterCaseIsRefusedAndAnotherNameIsTaken)
{
    TLayeredLayout layout;
    const TImages images;
    TPropertyFrameHost host;
    auto* frame = ShownFrame<TWFRM_Layers>(host, layout.Graphic->GraphicLayers());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(ButtonsThatSayNothing(host.Window).isEmpty())
        << ButtonsThatSayNothing(host.Window).join(u", "_s).toStdString();
    SelectRow(*frame, u"road"_s);
    ASSERT_TRUE(frame->SBRename()->isEnabled());
    TMessageDialogRecorder dialogs;
    // Starts as false and is set inside the handler. A dialog that closed on Return, or one that
    // never appeared, leaves it false and the check below fails.
    bool stayedOpen = false;
    // Queued before the click on Rename because that click returns only once the dialog has been
    // closed. Inside, Return tries to accept "Road", the visibility is read while the dialog can
    // still be open, and Escape then leaves it without a change.
    WhenShown<TWRF_LayerProperties>([&stayedOpen](TWRF_LayerProperties& dialog) {
        EXPECT_TRUE(ButtonsThatSayNothing(dialog).isEmpty());
        Type(dialog.EDName(), u"Road"_s);
        QTest::keyClick(dialog.EDName(), Qt::Key_Return);
        stayedOpen = dialog.isVisible();
        QTest::keyClick(dialog.EDName(), Qt::Key_Escape);
    });
    QTest::mouseClick(frame->SBRename(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(stayedOpen);
    // Exactly one message is expected. "Road" is refused although the layer being renamed is the
    // very one called "road", so a change of letter case alone does not count as a new name.
    EXPECT_EQ(Shown(dialogs), QStringList{Plain(LocalizedString(1090))});
    EXPECT_EQ(layout.Graphic->Layers()->ByNumber(layout.Road)->Name(), u"road"_s);
    EXPECT_TRUE(CodesOf(host).empty());

    // A new name, the printer switched off: written on OK, code 272.
    WhenShown<TWRF_LayerProperties>([](TWRF_LayerProperties& dialog) {
        Type(dialog.EDName(), u"Track"_s);
        // The layer stores the opposite of the box: unticking "printer" makes NoPrinter() true.
        // The screen setting is left alone in the dialog and must come out unchanged. Return is
        // sent to the name field again, since the press has moved the focus to the box.
        Press(dialog.CBPrinter());
        QTest::keyClick(dialog.EDName(), Qt::Key_Return);
    });
    SelectRow(*frame, u"road"_s);
    QTest::mouseClick(frame->SBRename(), Qt::LeftButton);
    QApplication::processEvents();
    const TWClass_Layer* road = layout.Graphic->Layers()->ByNumber(layout.Road);
    EXPECT_EQ(road->Name(), u"Track"_s);
    EXPECT_TRUE(road->NoPrinter());
    EXPECT_FALSE(road->NoScreen());
    // The name and the printer setting changed together, yet one code is expected. The dialog's
    // values are written in one go on OK and reported once.
    EXPECT_EQ(CodesOf(host), std::vector<uint16_t>{272});
    EXPECT_TRUE(RowNames(*frame).contains(u"Track"_s));
}

TEST(LayoutPagesLayers, AnEmptyNameIsRefusedAndANewLayerGetsTheFirstFreeNumber)
{
    TLayeredLayout layout;
    TPropertyFrameHost host;
    auto* frame = ShownFrame<TWFRM_Layers>(host, layout.Graphic->GraphicLayers());
    ASSERT_NE(frame, nullptr);
    TMessageDialogRecorder dialogs;
    WhenShown<TWRF_LayerProperties>([](TWRF_LayerProperties& dialog) {
        // The dialog for a new layer opens with a suggested name from the resources, so accepting
        // it at once would be possible. The test replaces it.
        EXPECT_EQ(dialog.EDName()->text(), LocalizedString(1084));
        // Three blanks count as an empty name: Return brings the message and the dialog stays. The
        // second Return goes to that same dialog with "Rivers" and is accepted, which is why only
        // one message and one new layer are expected.
        Type(dialog.EDName(), u"   "_s);
        QTest::keyClick(dialog.EDName(), Qt::Key_Return);
        Type(dialog.EDName(), u"Rivers"_s);
        QTest::keyClick(dialog.EDName(), Qt::Key_Return);
    });
    // Taken after the handler is queued but before the click, so no dialog has run yet. The count
    // may grow by exactly one, although Return was pressed twice.
    const qsizetype before = layout.Graphic->Layers()->Count();
    QTest::mouseClick(frame->SBAdd(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(Shown(dialogs), QStringList{Plain(LocalizedString(1643))});
    ASSERT_EQ(layout.Graphic->Layers()->Count(), before + 1);
    const TWClass_Layer* added = layout.Graphic->Layers()->FindLayer(u"Rivers"_s);
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(added->Visible());
    EXPECT_EQ(CodesOf(host), std::vector<uint16_t>{270});
    // The page selects the new layer's row by itself. A following click on Rename or Delete would
    // then act on the layer just added.
    ASSERT_EQ(frame->LayerList()->selectedItems().size(), 1);
    EXPECT_EQ(frame->LayerList()->selectedItems().front()->text(0), u"Rivers"_s);
}

TEST(LayoutPagesLayers, ALayerWithElementsIsDeletedOnlyTogetherWithThem)
{
    TLayeredLayout layout;
    TPropertyFrameHost host;
    auto* frame = ShownFrame<TWFRM_Layers>(host, layout.Graphic->GraphicLayers());
    ASSERT_NE(frame, nullptr);
    // The row shows the number of elements on its layer, here the five rectangles of
    // TLayeredLayout. The same 5 turns up again in the second question below.
    SelectRow(*frame, u"road"_s);
    EXPECT_EQ(frame->LayerList()->selectedItems().front()->text(TWFRM_Layers::ColObjects), u"5"_s);

    // Yes to the deletion, no to the elements: the layer stays with its elements.
    {
        TMessageDialogRecorder dialogs;
        // The answers are used up in order: Yes to the question about the layer, No to the one
        // about its elements. The inner block ends this recorder before the next one is created,
        // so the texts of the two attempts do not mix.
        dialogs.Answers = {mrYes, mrNo};
        QTest::mouseClick(frame->SBDelete(), Qt::LeftButton);
        QApplication::processEvents();
        // Both questions must have been asked, in this order, and the second names the layer and
        // its five elements. Declining the second has to undo the consent given to the first,
        // since a layer cannot go while its elements stay.
        EXPECT_EQ(Shown(dialogs),
                  (QStringList{LocalizedString(3109), Plain(LocalizedStringFmt(1607, {u"road"_s, 5}))}));
        EXPECT_NE(layout.Graphic->Layers()->ByNumber(layout.Road), nullptr);
        EXPECT_EQ(layout.ElementsOn(layout.Road), 5);
        EXPECT_TRUE(CodesOf(host).empty());
    }
    // Yes to both: the layer and its five elements go, the other element stays.
    TMessageDialogRecorder dialogs(mrYes);
    SelectRow(*frame, u"road"_s);
    QTest::mouseClick(frame->SBDelete(), Qt::LeftButton);
    QApplication::processEvents();
    // The recorder now answers Yes to whatever is asked, so both questions pass and the deletion
    // goes through.
    EXPECT_EQ(dialogs.Texts().size(), 2);
    // Looked up by the number kept in the layout. The lookup must give null and no element may
    // still carry that number, while the rectangle on "Layer 1" is untouched: 5 becomes 0 and 1
    // stays 1.
    EXPECT_EQ(layout.Graphic->Layers()->ByNumber(layout.Road), nullptr);
    EXPECT_EQ(layout.ElementsOn(layout.Road), 0);
    EXPECT_EQ(layout.ElementsOn(layout.First), 1);
    EXPECT_EQ(CodesOf(host), std::vector<uint16_t>{271});
    EXPECT_FALSE(RowNames(*frame).contains(u"road"_s));
}

TEST(LayoutPagesLayers, TheCurrentLayerCanNeitherBeHiddenNorDeleted)
{
    TLayeredLayout layout;
    TPropertyFrameHost host;
    auto* frame = ShownFrame<TWFRM_Layers>(host, layout.Graphic->GraphicLayers());
    ASSERT_NE(frame, nullptr);
    // Yes is the prepared answer for everything. The current layer stays all the same, which shows
    // that the page gives a notice here and does not ask a question that could be confirmed.
    TMessageDialogRecorder dialogs(mrYes);
    const qsizetype row = RowNames(*frame).indexOf(u"Layer 1"_s);
    ASSERT_GE(row, 0);
    QTreeWidgetItem* item = frame->LayerList()->topLevelItem(int(row));
    // Setting the check state from code raises the tree's change signal just as a click on the box
    // does. The page refuses, shows its message and puts the tick back, so the item is read again
    // below.
    item->setCheckState(TWFRM_Layers::ColName, Qt::Unchecked);
    QApplication::processEvents();
    EXPECT_EQ(Shown(dialogs), QStringList{Plain(LocalizedString(3111))});
    EXPECT_EQ(item->checkState(TWFRM_Layers::ColName), Qt::Checked);
    EXPECT_TRUE(layout.Graphic->Layers()->ByNumber(layout.First)->Visible());
    SelectRow(*frame, u"Layer 1"_s);
    // "Make current" is off because the layer already is. Delete is not greyed in the same way;
    // its click is answered with a message, hence the look at the last recorded text.
    EXPECT_FALSE(frame->SBActLayer()->isEnabled());
    QTest::mouseClick(frame->SBDelete(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(Shown(dialogs).back(), Plain(LocalizedString(3108)));
    EXPECT_NE(layout.Graphic->Layers()->ByNumber(layout.First), nullptr);
    EXPECT_TRUE(CodesOf(host).empty());

    // Another layer is hidden; hidden, it cannot become the current one.
    const qsizetype street = RowNames(*frame).indexOf(u"Street"_s);
    frame->LayerList()->topLevelItem(int(street))->setCheckState(TWFRM_Layers::ColName, Qt::Unchecked);
    QApplication::processEvents();
    EXPECT_FALSE(layout.Graphic->Layers()->FindLayer(u"Street"_s)->Visible());
    // Hiding "Street" reports 271, the same code that deleting a layer reports. The refused
    // attempts before it have left no code, so this is the only entry.
    EXPECT_EQ(CodesOf(host), std::vector<uint16_t>{271});
    SelectRow(*frame, u"Street"_s);
    // The click is accepted but answered with a message, because a hidden layer may not become the
    // current one. ActLayer() must still be "Layer 1".
    QTest::mouseClick(frame->SBActLayer(), Qt::LeftButton);
    EXPECT_EQ(Shown(dialogs).back(), Plain(LocalizedString(1093)));
    EXPECT_EQ(layout.Graphic->GraphicLayers()->ActLayer(), layout.First);
}

TEST(LayoutPagesLayers, SnippetLayersComeLastAndAreNeverOffered)
{
    TLayeredLayout layout;
    TWClass_Layers* layers = layout.Graphic->Layers();
    // The two protected layers are added in the order of their names, a before b, so that the
    // reversed order expected on the page can only come from their kind.
    layers->AddNewLayer(u"a snippet"_s)->SetEmbeddedLayoutLayer(true);
    layers->AddNewLayer(u"b section"_s)->SetSectionObjectLayer(true);
    layers->FindLayer(u"Street"_s)->SetVisible(false);
    TPropertyFrameHost host;
    auto* frame = ShownFrame<TWFRM_Layers>(host, layout.Graphic->GraphicLayers());
    ASSERT_NE(frame, nullptr);
    // Ordinary layers come first, ordered so that capitals precede small letters: L, then S, then
    // r. The section layer follows and the embedded layout's layer stands last, although "a
    // snippet" would sort before "b section" by name. The hidden "Street" keeps its normal place.
    EXPECT_EQ(RowNames(*frame),
              (QStringList{u"Layer 1"_s, u"Street"_s, u"road"_s, u"b section"_s, u"a snippet"_s}));
    // Protected layers: not deleted, not renamed; a snippet layer is not moved either.
    SelectRow(*frame, u"a snippet"_s);
    EXPECT_FALSE(frame->SBDelete()->isEnabled());
    EXPECT_FALSE(frame->SBRename()->isEnabled());
    EXPECT_FALSE(frame->SBForward()->isEnabled());
    EXPECT_TRUE(frame->SBZoom()->isEnabled());
    QTest::mouseClick(frame->SBZoom(), Qt::LeftButton);
    // Zooming leaves the layer's number in ZoomToLayer and reports 267. The page itself moves no
    // view; the receiver of the code is expected to read the number.
    EXPECT_EQ(layout.Graphic->GraphicLayers()->ZoomToLayer, layers->FindLayer(u"a snippet"_s)->Number());
    EXPECT_EQ(CodesOf(host), std::vector<uint16_t>{267});

    // The choice of a layer for elements lists the invisible one and leaves out the protected ones.
    QStringList offered;
    WhenShown<TWRF_SelectLayer>([&offered](TWRF_SelectLayer& dialog) {
        for (int i = 0; i < dialog.LayerList()->count(); ++i)
            offered.append(dialog.LayerList()->item(i)->text());
        const QList<QListWidgetItem*> street = dialog.LayerList()->findItems(u"Street"_s, Qt::MatchExactly);
        ASSERT_EQ(street.size(), 1);
        dialog.LayerList()->setCurrentItem(street.front());
        QTest::keyClick(dialog.LayerList(), Qt::Key_Return);
    });
    // The number goes in as the present layer and comes out as the chosen one. It starts at "road"
    // and the handler picks "Street", so the last check fails if the dialog leaves the argument
    // alone.
    uint8_t number = layout.Road;
    EXPECT_TRUE(SelectLayerDialog(layout.Graphic.get(), number, QPoint(10, 10), 200));
    EXPECT_EQ(offered, (QStringList{u"Layer 1"_s, u"Street"_s, u"road"_s}));
    EXPECT_EQ(number, layers->FindLayer(u"Street"_s)->Number());
}

TEST(LayoutPagesLayers, AnOverlongPastedNameStopsAtItsLimit)
{
    TLayeredLayout layout;
    TPropertyFrameHost host;
    auto* frame = ShownFrame<TWFRM_Layers>(host, layout.Graphic->GraphicLayers());
    ASSERT_NE(frame, nullptr);
    // A paste puts 100000 characters into the field at once instead of key by key. The stored name
    // must be cut to MaxNameLength and still be accepted by Return, so the lookup uses a name of
    // exactly that length.
    QApplication::clipboard()->setText(QString(100000, u'x'));
    WhenShown<TWRF_LayerProperties>([](TWRF_LayerProperties& dialog) {
        Type(dialog.EDName(), QString());
        QTest::keyClick(dialog.EDName(), Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(dialog.EDName(), Qt::Key_Return);
    });
    SelectRow(*frame, u"Street"_s);
    QTest::mouseClick(frame->SBRename(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(layout.Graphic->Layers()->FindLayer(QString(TWRF_LayerProperties::MaxNameLength, u'x')) != nullptr,
              true);
}

// ---- Position ------------------------------------------------------------------------------------

namespace LayoutPagesTestDetail {

// An element of the kind in a graphic with its page; its position object.
TWClass_GraphicBasic* PlacedElement(std::unique_ptr<TW_Borlex>& holder, uint16_t kind)
{
    // The graphic is moved into the caller's holder, which keeps the element alive; the returned
    // position object is valid as long as the holder is. Moving the unique_ptr does not move the
    // graphic, so the element pointer taken before stays good. The corners 100, 200, 300, 400 are
    // hundredths of what the page shows: 100 appears as 1.00.
    auto graphic = TW_FakeGraphic::Create();
    TTestGroupChild* element = graphic->Add(TTestGroupChild::Create(kind, u"e"_s, 100, 200, 300, 400));
    holder = std::move(graphic);
    return element->Basic();
}

TWFRM_BasicRectPos* PositionFrame(TPropertyFrameHost& host, TWClass_GraphicBasic* basic)
{
    return ShownFrame<TWFRM_BasicRectPos>(host, basic);
}

} // namespace LayoutPagesTestDetail

TEST(LayoutPagesPosition, ACircleHidesY2AndItsRadiusNeedsBothScalings)
{
    std::unique_ptr<TW_Borlex> holder;
    TWClass_GraphicBasic* basic = PlacedElement(holder, WLOT_DrawCircle);
    auto* element = static_cast<TWClass_GraphicElementar*>(basic->ParentBorlex());
    TPropertyFrameHost host;
    TWFRM_BasicRectPos* frame = PositionFrame(host, basic);
    ASSERT_NE(frame, nullptr);
    // A circle needs a centre and a radius only. The fourth field disappears and the third one's
    // label changes to the text for the radius.
    EXPECT_FALSE(frame->PositionEdit(4)->isVisibleTo(frame));
    EXPECT_EQ(frame->Label(3)->text(), LocalizedStringColon(1246));
    // Each row gives the vertical holding flag and whether the radius may then be edited. One
    // radius stands for width and height alike, so holding just one of the two directions is
    // enough to lock it.
    const struct
    {
        bool FixVertically;
        bool RadiusEnabled;
    } cases[] = {{false, true}, {true, false}};
    for (const auto& c : cases) {
        element->SetFixedVertical(c.FixVertically);
        // Starts as true, the opposite of what is expected, so a dialog that never opened is
        // noticed. The values are read inside the handler because the dialog and its fields are
        // gone after Escape.
        bool visible = true;
        bool enabled = false;
        WhenShown<TWRF_BasicRectPos>([&visible, &enabled](TWRF_BasicRectPos& dialog) {
            visible = dialog.Edit(4)->isVisible();
            enabled = dialog.Edit(3)->isEnabled();
            QTest::keyClick(dialog.Edit(1)->Editor(), Qt::Key_Escape);
        });
        frame->EditPosition(1);
        QApplication::processEvents();
        EXPECT_FALSE(visible);
        EXPECT_EQ(enabled, c.RadiusEnabled) << c.FixVertically;
    }
}

TEST(LayoutPagesPosition, NotFixedOnAPartlyFixedElementClearsBothAndReports253)
{
    std::unique_ptr<TW_Borlex> holder;
    TWClass_GraphicBasic* basic = PlacedElement(holder, WLOT_DrawRectangle);
    auto* element = static_cast<TWClass_GraphicElementar*>(basic->ParentBorlex());
    element->SetFixedVertical(true);
    TPropertyFrameHost host;
    TWFRM_BasicRectPos* frame = PositionFrame(host, basic);
    ASSERT_NE(frame, nullptr);
    // Only the vertical direction was held before opening, and the page shows that state with
    // button 2.
    EXPECT_TRUE(frame->FixButton(2)->isChecked());
    // "Not fixed" has to clear both flags even though just one was set. It is one action for the
    // user and is reported once with 253.
    Press(frame->FixButton(0));
    QApplication::processEvents();
    EXPECT_FALSE(element->FixedVertical());
    EXPECT_FALSE(element->FixedHorizontal());
    EXPECT_EQ(CodesOf(host), std::vector<uint16_t>{253});
}

TEST(LayoutPagesPosition, WithTopAndBottomAnchoredLeftGives11AndAgainNone)
{
    std::unique_ptr<TW_Borlex> holder;
    TWClass_GraphicBasic* basic = PlacedElement(holder, WLOT_DrawRectangle);
    TPropertyFrameHost host;
    TWFRM_BasicRectPos* frame = PositionFrame(host, basic);
    ASSERT_NE(frame, nullptr);
    // An anchor change resets the origin whatever it was.
    basic->SetCoordinateOrigin(4);
    // The left anchor joins the ones the element already has, which gives the value 11. The origin
    // was set to 4 behind the page's back just before, so finding OriginNone here proves that the
    // anchor click reset it.
    QTest::mouseClick(frame->AnchorButton(at_Left), Qt::LeftButton);
    EXPECT_EQ(basic->CoordinateOrigin(), TWClass_GraphicBasic::OriginNone);
    EXPECT_EQ(basic->Anchors(), 11);
    EXPECT_EQ(CodesOf(host), std::vector<uint16_t>{254});
    // With these anchors the first three alignment buttons can be used and the other three cannot.
    // The choice of buttons follows the anchors and is refreshed by the click itself, without
    // reopening the page.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(frame->AlignButton(i)->isEnabled()) << i;
    for (int i = 3; i < 6; ++i)
        EXPECT_FALSE(frame->AlignButton(i)->isEnabled()) << i;
    // The alignment button works as a switch: the first click stores 11 as the origin, the second
    // takes it back to OriginNone. The button's checked state has to follow both times.
    QTest::mouseClick(frame->AlignButton(0), Qt::LeftButton);
    EXPECT_EQ(basic->CoordinateOrigin(), 11);
    EXPECT_TRUE(frame->AlignButton(0)->isChecked());
    QTest::mouseClick(frame->AlignButton(0), Qt::LeftButton);
    EXPECT_EQ(basic->CoordinateOrigin(), TWClass_GraphicBasic::OriginNone);
    EXPECT_FALSE(frame->AlignButton(0)->isChecked());
    // Alignment clicks report nothing.
    EXPECT_EQ(CodesOf(host), std::vector<uint16_t>{254});
}

TEST(LayoutPagesPosition, AnEmptyY2BlocksOKAndUnchangedValuesReportNothing)
{
    const TGermanLocale german;
    std::unique_ptr<TW_Borlex> holder;
    TWClass_GraphicBasic* basic = PlacedElement(holder, WLOT_DrawRectangle);
    auto* graphic = static_cast<TW_FakeGraphic*>(holder.get());
    TPropertyFrameHost host;
    TWFRM_BasicRectPos* frame = PositionFrame(host, basic);
    ASSERT_NE(frame, nullptr);
    // The written bytes serve as a fingerprint of the whole position object. A changed coordinate,
    // flag or anchor would show up here even if no single getter were checked.
    const QByteArray before = basic->SaveToBytes();
    bool stayedOpen = false;
    WhenShown<TWRF_BasicRectPos>([&stayedOpen](TWRF_BasicRectPos& dialog) {
        // An emptied number field is neither 0 nor "unchanged". Return must leave the dialog open;
        // Escape then drops the edit, and the page's Y2 stays at 400.
        Type(dialog.Edit(4)->Editor(), QString());
        QTest::keyClick(dialog.Edit(4)->Editor(), Qt::Key_Return);
        stayedOpen = dialog.isVisible();
        QTest::keyClick(dialog.Edit(4)->Editor(), Qt::Key_Escape);
    });
    frame->EditPosition(4);
    QApplication::processEvents();
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(graphic->Page()->ObjPosPoint.ObjPointY2, 400);
    // Other codes are tolerated here; only 250 must not appear, since no position has changed.
    for (uint16_t code : CodesOf(host))
        EXPECT_NE(code, 250);
    EXPECT_EQ(basic->SaveToBytes(), before);

    // Confirmed without a change: false, the frame shows the same values.
    host.Notes.clear();
    int32_t x1 = 100, y1 = 200, x2 = 300, y2 = 400;
    WhenShown<TWRF_BasicRectPos>([](TWRF_BasicRectPos& dialog) { QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton); });
    // Calls the dialog directly with the element's present corners and presses OK at once. The
    // function returns false when the values come out as they went in. Mind the order of the
    // arguments: the corners are passed as y2, x2, y1, x1.
    EXPECT_FALSE(EditRectPositionDialog(frame, graphic->Page(), static_cast<TWClass_GraphicElementar*>(basic->ParentBorlex()),
                                        QPoint(10, 10), 1, y2, x2, y1, x1));
    // The stored 100 is shown divided by 100 with two decimals. The text is built with the same
    // formatting function as on the page, so the check does not depend on the machine's decimal
    // separator.
    EXPECT_EQ(frame->PositionEdit(1)->text(), Ext_FloatToStrFixed(1.0, 2));
}

// ---- Document ------------------------------------------------------------------------------------

TEST(LayoutPagesDocument, ADescriptionReports295AndACommentOnly293)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->SetDescription(u"Site"_s);
    const TImages images;
    TPropertyFrameHost host;
    auto* frame = ShownFrame<TWFRM_Graphic>(host, graphic.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(ButtonsThatSayNothing(host.Window).isEmpty())
        << ButtonsThatSayNothing(host.Window).join(u", "_s).toStdString();
    EXPECT_EQ(frame->EDDescription()->text(), u"Site"_s);
    EXPECT_TRUE(frame->LBNoPreview()->isVisibleTo(frame));
    // The two blanks at the end are typed but not stored, so the description becomes "Harbour".
    // The page reports while the user types, so the number of codes is left open and only their
    // value is checked.
    Type(frame->EDDescription(), u"Harbour  "_s);
    QApplication::processEvents();
    EXPECT_EQ(graphic->Description(), u"Harbour"_s);
    std::vector<uint16_t> codes = CodesOf(host);
    ASSERT_FALSE(codes.empty());
    for (uint16_t code : codes)
        EXPECT_EQ(code, 295);
    host.Notes.clear();
    // A comment is kept as typed, unlike the description: the leading blank and the trailing one
    // both survive. The Return key in the memo becomes a carriage return and a line feed in the
    // stored text.
    Type(frame->MMComment(), u" two"_s);
    QTest::keyClick(frame->MMComment(), Qt::Key_Return);
    QTest::keyClicks(frame->MMComment(), u"lines "_s);
    QApplication::processEvents();
    ASSERT_NE(graphic->QVConfig(), nullptr);
    EXPECT_EQ(graphic->QVConfig()->Comments(), u" two\r\nlines "_s);
    codes = CodesOf(host);
    ASSERT_FALSE(codes.empty());
    for (uint16_t code : codes)
        EXPECT_EQ(code, 293);
}

// ---- Paper formats -------------------------------------------------------------------------------

namespace LayoutPagesTestDetail {

// A document's page parameters on A4 offering A4 and A3, plus a format only the document knows.
std::unique_ptr<TWClass_PageParams> A4Page()
{
    // PaperSize() is the paper in use and PaperSizes() the list of formats on offer; both have to
    // be filled for the pages to agree. Sizes are given in centimetres, 21.0 x 29.7 for A4.
    // "Banner" is known neither to the built-in formats nor to the system list, which makes the
    // page offer to add it.
    auto params = TW_Borlex::CreateRoot<TWClass_PageParams>();
    params->PaperSize()->SetName(u"A4"_s);
    params->PaperSize()->SetWidth(21.0);
    params->PaperSize()->SetHeight(29.7);
    params->PaperSizes()->AddPaperSize(u"A4"_s, 21.0, 29.7);
    params->PaperSizes()->AddPaperSize(u"A3"_s, 29.7, 42.0);
    params->PaperSizes()->AddPaperSize(u"Banner"_s, 20.0, 150.0);
    return params;
}

// Looks for the exact text in the first column and returns null when the format has no row. The
// pointer belongs to the tree and is good only while the page keeps that row.
QTreeWidgetItem* RowOf(const TWFRM_Graphic_PaperSizes& frame, const QString& name)
{
    const QList<QTreeWidgetItem*> found = frame.SizeList()->findItems(name, Qt::MatchExactly, 0);
    return found.isEmpty() ? nullptr : found.front();
}

// Gives the stored list in its own order, so a comparison checks the sequence and not just which
// formats are in it.
QStringList Names(const TWClass_PaperSizes& sizes)
{
    QStringList names;
    for (qsizetype i = 0; i < sizes.PaperSizeCount(); ++i)
        names.append(sizes.PaperSize(i)->Name());
    return names;
}

} // namespace LayoutPagesTestDetail

TEST(LayoutPagesPaper, TheCurrentFormatCannotBeUncheckedAndTheListKeepsTheTickedOnesInOrder)
{
    auto params = A4Page();
    // Taken before the page is opened and compared twice, once after opening and once after a
    // refused edit. Both must leave the parameters byte for byte as they were.
    const QByteArray before = params->SaveToBytes();
    const TImages images;
    TPropertyFrameHost host;
    RegisterFrameClasses();
    // The page class is looked up from the object alone. This guards the registration: with
    // another class registered for the list, the user would get a different page even if this one
    // still worked.
    EXPECT_EQ(FrameClassRegistry().FindClass(params->PaperSizes(), nullptr),
              &FrameClassOf<TWFRM_Graphic_PaperSizes>());
    auto* frame = ShownFrame<TWFRM_Graphic_PaperSizes>(host, params->PaperSizes());
    ASSERT_NE(frame, nullptr);
    // Opening writes nothing, not even into the document's own paper.
    EXPECT_EQ(params->SaveToBytes(), before);
    QTreeWidgetItem* a4 = RowOf(*frame, u"A4"_s);
    QTreeWidgetItem* a3 = RowOf(*frame, u"A3"_s);
    QTreeWidgetItem* banner = RowOf(*frame, u"Banner"_s);
    ASSERT_TRUE(a4 && a3 && banner);
    // No German settings are active here, so the width shows a decimal point and two decimals. The
    // row of the paper in use is ticked and disabled, which keeps the user from removing it by
    // mouse or keyboard.
    EXPECT_EQ(a4->text(1), u"21.00"_s);
    EXPECT_EQ(a4->checkState(0), Qt::Checked);
    EXPECT_FALSE(a4->flags() & Qt::ItemIsEnabled);
    EXPECT_TRUE(frame->PNBottom()->isVisibleTo(frame));
    // A5 is no format of this document, but the page lists the built-in formats too and leaves the
    // ones not on offer unticked.
    EXPECT_EQ(RowOf(*frame, u"A5"_s)->checkState(0), Qt::Unchecked);

    // The disabled row is unticked from code, past the lock that stops the user. The page must put
    // the tick back and store nothing, so the rule does not hang on the row being disabled.
    a4->setCheckState(0, Qt::Unchecked);
    QApplication::processEvents();
    EXPECT_EQ(a4->checkState(0), Qt::Checked);
    EXPECT_TRUE(CodesOf(host).empty());
    EXPECT_EQ(params->SaveToBytes(), before);

    a3->setCheckState(0, Qt::Unchecked);
    RowOf(*frame, u"A5"_s)->setCheckState(0, Qt::Checked);
    QApplication::processEvents();
    // A3 has gone and A5 has come in. A5 was ticked last but stands before "Banner", so the list
    // is written in the order of the rows and not in the order of the clicks. The two edits report
    // 293 each.
    EXPECT_EQ(Names(*params->PaperSizes()), (QStringList{u"A4"_s, u"A5"_s, u"Banner"_s}));
    EXPECT_EQ(CodesOf(host), (std::vector<uint16_t>{293, 293}));

    // The orientation switch is written and reports nothing.
    host.Notes.clear();
    ASSERT_TRUE(params->QVC_AllowOrientationChange());
    EXPECT_TRUE(frame->CBOrientation()->isChecked());
    // The quick view's permission to turn the page is stored directly in the page parameters. It
    // is not part of the list of formats and brings no code.
    Press(frame->CBOrientation());
    EXPECT_FALSE(params->QVC_AllowOrientationChange());
    EXPECT_TRUE(CodesOf(host).empty());
}

TEST(LayoutPagesPaper, AddingTheDocumentsFormatsGoesThroughTheSystemListOnce)
{
    auto params = A4Page();
    auto user = TW_Borlex::CreateRoot<TWClass_PaperSizes>();
    int stores = 0;
    bool refuse = false;
    // The two hooks stand in for the system's list of formats: the first hands out the list, the
    // second stores into it. Both capture locals of this test by reference, so the former hooks
    // have to be put back before the test ends.
    const TGraphicPaperSizesHooks old = SetGraphicPaperSizesHooks(
        {[&user]() -> const TWClass_PaperSizes* { return user.get(); },
         [&](const TWClass_PaperSizes& sizes) {
             // Thrown before the counter goes up and before anything is copied, so a refused store
             // leaves no half-finished list behind.
             if (refuse)
                 throw EBorlexError::CreateRes(1639);
             ++stores;
             // Only formats marked IsGraphicOnly are taken over, that is those the document knows
             // and the system does not. The copy loses the mark, because from then on the format
             // belongs to the system list; left set, it would still count as unknown.
             for (qsizetype i = 0; i < sizes.PaperSizeCount(); ++i)
                 if (sizes.PaperSize(i)->IsGraphicOnly)
                     static_cast<TWClass_PaperSize*>(user->AddClassCopyToCollection(sizes.PaperSize(i)))
                         ->IsGraphicOnly = false;
         }});
    const TImages images;
    TPropertyFrameHost host;
    auto* frame = ShownFrame<TWFRM_Graphic_PaperSizes>(host, params->PaperSizes());
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->PNBottom()->isVisibleTo(frame));
    {
        // A store that fails (its message is the application's) changes nothing.
        refuse = true;
        // The failure must not look like a success: the list stays empty and the panel with the
        // button stays visible, so the user can try again.
        QTest::mouseClick(frame->BTAdd(), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(user->PaperSizeCount(), 0);
        EXPECT_TRUE(frame->PNBottom()->isVisibleTo(frame));
        refuse = false;
    }
    QTest::mouseClick(frame->BTAdd(), Qt::LeftButton);
    QApplication::processEvents();
    // One click means one store. "Banner" is then in the system list, there is nothing left to add
    // and the panel disappears. The format itself remains ticked in the document.
    EXPECT_EQ(stores, 1);
    EXPECT_EQ(Names(*user), QStringList{u"Banner"_s});
    EXPECT_FALSE(frame->PNBottom()->isVisibleTo(frame));
    EXPECT_EQ(RowOf(*frame, u"Banner"_s)->checkState(0), Qt::Checked);
    SetGraphicPaperSizesHooks(old);
}

// ---- Legend --------------------------------------------------------------------------------------

TEST(LayoutPagesLegend, LengthsAreStoredInTenthsOfAMillimetreAndBadValuesAreRefused)
{
    const TGermanLocale german;
    auto options = TW_Borlex::CreateRoot<TWClass_LegendOptions>();
    TPropertyFrameHost host;
    auto* frame = ShownFrame<TWFRM_LegendOptions>(host, options.get());
    ASSERT_NE(frame, nullptr);
    // The default spacing is shown with a decimal comma because the German settings were active
    // before the page loaded.
    EXPECT_EQ(frame->SESpaceX()->Text(), u"5,0"_s);
    // 2,4 mm is stored as 24, the length times ten. The code arrives once for the whole entry.
    TypeAndLeave(frame->SESpaceX(), u"2,4"_s);
    EXPECT_EQ(options->ElementSpaceX(), 24);
    EXPECT_EQ(CodesOf(host), std::vector<uint16_t>{202});

    const QByteArray before = options->SaveToBytes();
    // All six entries have to be refused. 1e400 is beyond the range of a double and NaN is no
    // length at all; -1 is negative; 2,36 mm would be 23.6 tenths and cannot be stored as a whole
    // number. 9,9 and 500,1 are well-formed numbers that their fields still do not accept.
    const struct
    {
        TBorlexSpinEdit* Edit;
        QString Typed;
    } cases[] = {{frame->SEFixedWidth(), u"9,9"_s},  {frame->SEBorderX(), u"500,1"_s},
                 {frame->SESpaceY(), u"1e400"_s},   {frame->SESpaceY(), u"NaN"_s},
                 {frame->SEBorderY(), u"-1"_s},     {frame->SEBorderY(), u"2,36"_s}};
    for (const auto& c : cases) {
        // A recorder of its own for each entry lets the count of one message apply to that entry
        // alone. The bytes are compared with the state after the accepted 2,4, so an entry that
        // slipped through would also be noticed in the rounds after it.
        TMessageDialogRecorder dialogs;
        host.Notes.clear();
        TypeAndLeave(c.Edit, c.Typed);
        EXPECT_EQ(dialogs.Texts().size(), 1) << c.Typed.toStdString();
        EXPECT_EQ(options->SaveToBytes(), before) << c.Typed.toStdString();
        EXPECT_TRUE(CodesOf(host).empty()) << c.Typed.toStdString();
    }
    // The alignment and the width switch.
    host.Notes.clear();
    // Two separate controls, so two codes, unlike a dialog that writes several values and reports
    // once.
    Press(frame->RBAlign(2));
    Press(frame->CBFixedWidth());
    EXPECT_EQ(options->Align(), 2);
    EXPECT_TRUE(options->UseFixedWidth());
    EXPECT_EQ(CodesOf(host), (std::vector<uint16_t>{202, 202}));
}

TEST(LayoutPagesLegend, TheObjectFrameIsShownByNameAndStoredByItsKey)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    auto* legend = graphic->GraphicObjects()->AddClassToCollection<TTestGroupChild>();
    auto* log = graphic->GraphicObjects()->AddClassToCollection<TTestGroupChild>();
    log->Basic()->SetIdent(WLOT_DrawLog);
    log->Basic()->SetElementName(u"Log B1"_s);
    // The options are created with the legend as their parent and then handed over to it with
    // Insert. The raw pointer is taken before the move, since the unique_ptr is empty afterwards.
    // The parent matters: through it the page reaches the other elements of the layout.
    auto options = TW_Borlex::CreateChild<TWClass_LegendOptions>(legend);
    options->SetSourceElementName(u"%OBJECTFRAMELEGEND"_s);
    TWClass_LegendOptions* placed = options.get();
    legend->Insert(std::move(options));
    const TImages images;
    TPropertyFrameHost host;
    auto* frame = ShownFrame<TWFRM_LegendOptions>(host, placed);
    ASSERT_NE(frame, nullptr);
    // The stored key is never shown as such. The field displays a readable text from the resources
    // in its place, and the dialog below lists that same text as its first entry.
    EXPECT_EQ(frame->EDSource()->text(), LocalizedString(1032));

    QStringList offered;
    WhenShown<TFRM_Dlg_StringDropDown>([&offered](TFRM_Dlg_StringDropDown& dialog) {
        for (int i = 0; i < dialog.ComboBox()->count(); ++i)
            offered.append(dialog.ComboBox()->itemText(i));
        // Entry 0 stands for the object frame and entry 1 for the log. An element is stored by its
        // name, here "Log B1". The legend's own element is not on offer, as the full comparison of
        // the list shows.
        dialog.ComboBox()->setCurrentIndex(1);
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    });
    frame->ChooseSource();
    QApplication::processEvents();
    EXPECT_EQ(offered, (QStringList{LocalizedString(1032), u"Log B1"_s}));
    EXPECT_EQ(placed->SourceElementName(), u"Log B1"_s);
    EXPECT_EQ(CodesOf(host), std::vector<uint16_t>{202});

    WhenShown<TFRM_Dlg_StringDropDown>([](TFRM_Dlg_StringDropDown& dialog) {
        dialog.ComboBox()->setCurrentIndex(0);
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    });
    frame->ChooseSource();
    QApplication::processEvents();
    // Choosing the first entry has to write the key back and not the displayed text. The text
    // depends on the user's language, so storing it would break the link in a layout opened under
    // another one.
    EXPECT_EQ(placed->SourceElementName(), QString::fromUtf16(TWClass_LegendOptions::ObjectFrameLegend));
    EXPECT_EQ(frame->EDSource()->text(), LocalizedString(1032));
}

TEST(LayoutPagesLegend, DecliningTheBreakUpReportsNothing)
{
    auto options = TW_Borlex::CreateRoot<TWClass_LegendOptions>();
    TPropertyFrameHost host;
    auto* frame = ShownFrame<TWFRM_LegendOptions>(host, options.get());
    ASSERT_NE(frame, nullptr);
    TMessageDialogRecorder dialogs(mrNo);
    QTest::mouseClick(frame->BTBreakUp(), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(dialogs.Texts().size(), 1);
    // The question begins with the resource text and may go on after it, so only the start is
    // compared.
    EXPECT_TRUE(Shown(dialogs).front().startsWith(Plain(LocalizedString(2696))));
    EXPECT_TRUE(CodesOf(host).empty());
    // The same recorder is switched from No to Yes. Since the first click left no code, the single
    // 266 must come from the second.
    dialogs.Answer = mrYes;
    QTest::mouseClick(frame->BTBreakUp(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(CodesOf(host), std::vector<uint16_t>{266});
}

TEST(LayoutPagesLegend, AnEntryPlacesItsTextByButtonOrLabel)
{
    auto structure = TW_Borlex::CreateRoot<TWClass_LegendItemStructure>();
    // The four buttons stand for the values 0 to 3. With 7 stored none of them may be checked, and
    // opening the page must not push the value into that range.
    structure->SetTextAlign(7);
    TPropertyFrameHost host;
    auto* frame = ShownFrame<TWFRM_LegendItemStructure>(host, structure.get());
    ASSERT_NE(frame, nullptr);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(frame->RBPosition(i)->isChecked()) << i;
    // A click on the label counts like a click on its button, which makes the target larger. The
    // value is written at once, without leaving a field.
    QTest::mouseClick(frame->LBPosition(3), Qt::LeftButton);
    EXPECT_EQ(structure->TextAlign(), 3);
    Press(frame->RBPosition(0));
    EXPECT_EQ(structure->TextAlign(), 0);
    EXPECT_FALSE(frame->RBPosition(3)->isChecked());
    // 12.25 mm is no whole number of tenths: refused, the width stays.
    const auto width = structure->SymbolWidth();
    {
        TMessageDialogRecorder messages;
        // Typed with a decimal point, as no German settings are active. 12.25 mm would be 122.5
        // tenths; it is refused with a message and not rounded. 12.3 mm gives 123.
        TypeAndLeave(frame->SEWidth(), u"12.25"_s);
        EXPECT_EQ(messages.Texts().size(), 1);
    }
    EXPECT_EQ(structure->SymbolWidth(), width);
    TypeAndLeave(frame->SEWidth(), u"12.3"_s);
    EXPECT_EQ(structure->SymbolWidth(), 123);
    // Three edits were accepted: the label, the button and the second width. The refused width in
    // between adds no code.
    EXPECT_EQ(CodesOf(host), (std::vector<uint16_t>{202, 202, 202}));
}

// ---- Extensions ----------------------------------------------------------------------------------

TEST(LayoutPagesExtensions, EachSwitchReportsItsCodeAndTheParametersAreStoredTrimmed)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    auto* config = graphic->ChildAs<TWClass_GraphicExtConfig>(TWClass_Graphic::PropGraphicExtConfig);
    ASSERT_NE(config, nullptr);
    TPropertyFrameHost host;
    RegisterFrameClasses();
    EXPECT_EQ(FrameClassRegistry().FindClass(config, nullptr), &FrameClassOf<TWFRM_GraphicExtConfig>());
    // Builds the page directly on the object, without going through the host's tree. It has no
    // receiver for its codes yet; that is connected further down with SetPropertyClassObject.
    TPropertyFrameOn<TWFRM_GraphicExtConfig> page(config);
    EXPECT_TRUE(page.Frame->CBSnippets()->isVisibleTo(page.Frame));
    // Each row pairs a box with a way to read its stored value and with the code it reports. The
    // value is given as a function because it has to be read twice, before and after the press.
    const struct
    {
        TBorlexCheckBox* Box;
        std::function<bool()> Stored;
        uint16_t Code;
    } cases[] = {{page.Frame->CBPortal(), [config] { return config->EnablePortalFunctions(); }, 292},
                 {page.Frame->CBOverview(), [config] { return config->LayoutOverviewConfiguration(); }, 293},
                 {page.Frame->CBSnippets(), [config] { return config->EnableEmbeddedLayouts(); }, 301}};
    for (const auto& c : cases) {
        const bool before = c.Stored();
        std::vector<uint16_t> codes;
        // Loads the page again from the object and connects it to the host's handler, so that its
        // codes arrive in host.Notes. Clearing afterwards removes whatever the loading may have
        // queued there so far.
        page.Frame->SetPropertyClassObject(config, &host.Handler);
        host.Notes.clear();
        Press(c.Box);
        EXPECT_NE(c.Stored(), before) << c.Code;
        EXPECT_EQ(CodesOf(host), std::vector<uint16_t>{c.Code});
    }
    host.Notes.clear();
    // The blanks before the first line and after the last one are dropped and each typed line
    // becomes one string of the list. Both lines have the form name=value, but the page stores
    // them as plain text.
    Type(page.Frame->MMParameters(), u"  SpecialFunction=X"_s);
    QTest::keyClick(page.Frame->MMParameters(), Qt::Key_Return);
    QTest::keyClicks(page.Frame->MMParameters(), u"Mode=2  "_s);
    const auto* list = dynamic_cast<const TWClass_StringList*>(config->GraphicExtParameters());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(list->GetString(0), u"SpecialFunction=X"_s);
    EXPECT_EQ(list->GetString(1), u"Mode=2"_s);
    for (uint16_t code : CodesOf(host))
        EXPECT_EQ(code, 293);
}

// ---- Element pages: name, layer, drawing order, members, frame position ------------------------

namespace LayoutPagesTestDetail {

// The layered layout with a group of two members ("a", "b") and a single-object frame.
struct TElementPagesLayout : TLayeredLayout
{
    // The pointers are borrowed: the graphic owns these elements. They give tests direct access
    // without having to know positions in the collection, which continue after the six rectangles
    // with 6 for the group up to 9 for the macro text.
    TWClass_GraphicGroup* Group = nullptr;
    TWClass_SObjectFrame* ObjectFrame = nullptr;
    TWClass_DrawText* Text = nullptr;
    TWClass_DrawVarText* VarText = nullptr;

    TElementPagesLayout()
    {
        Group = Graphic->GraphicObjects()->AddClassToCollection<TWClass_GraphicGroup>();
        Group->SetElementPosition(0, 0, 500, 500);
        Group->Basic()->SetLayer(First);
        // The members are placed in the group and not in the layout's own collection, so they do
        // not shift the indexes there. Group->Add takes ownership of the new rectangle and returns
        // the pointer that is used to set it up.
        for (const QString& name : {u"a"_s, u"b"_s}) {
            auto* member = Group->Add(TW_Borlex::CreateRoot<TWClass_DrawRectangle>());
            member->SetElementPosition(10, 10, 100, 100);
            member->Basic()->SetElementName(name);
            member->Basic()->SetLayer(First);
        }
        ObjectFrame = Graphic->GraphicObjects()->AddClassToCollection<TWClass_SObjectFrame>();
        ObjectFrame->SetElementPosition(100, 100, 1000, 1000);
        ObjectFrame->Basic()->SetLayer(First);
        Text = Graphic->GraphicObjects()->AddClassToCollection<TWClass_DrawText>();
        Text->SetElementPosition(0, 2000, 800, 2300);
        Text->Basic()->SetLayer(First);
        Text->TextParams()->SetText(u"Bohrung"_s);
        VarText = Graphic->GraphicObjects()->AddClassToCollection<TWClass_DrawVarText>();
        VarText->SetElementPosition(0, 2500, 800, 2800);
        VarText->Basic()->SetLayer(First);
        VarText->TextParams()->SetText(u"$NAME$"_s);
    }
    TWClass_GraphicElementar* Element(qsizetype index) const { return Graphic->GraphicObjects()->ElementAt(index); }
};

// The page of the class for the object, opened as the property panel opens it: opening reports
// nothing and writes nothing into the layout.
template <class TFrame> TFrame* OpenedPage(TPropertyFrameHost& host, TW_Borlex* object, TW_Borlex& layout)
{
    // Notes from earlier steps are flushed and cleared before the object is shown, so that
    // whatever is found afterwards stems from this opening. The object to be compared may be the
    // whole layout, a part of it or the shown object itself; it only has to contain everything the
    // page could write.
    RegisterFrameClasses();
    QApplication::processEvents();
    host.Notes.clear();
    const QByteArray before = layout.SaveToBytes();
    host.Handler.SetPropertyObject(object);
    QApplication::processEvents();
    TFrame* frame = nullptr;
    for (size_t i = 0; !frame && host.Frame(i); ++i)
        frame = dynamic_cast<TFrame*>(host.Frame(i));
    // An element selects the node of one of its parts first: the user clicks the element's own.
    if (!frame && host.Tree->topLevelItemCount() > 0) {
        host.Click(host.Tree->topLevelItem(0));
        QApplication::processEvents();
        for (size_t i = 0; !frame && host.Frame(i); ++i)
            frame = dynamic_cast<TFrame*>(host.Frame(i));
    }
    // Recorded without stopping, as this function returns a value; the callers stop on null. The
    // two checks after it hold for each page opened this way: no code was sent and the written
    // bytes are equal, so merely looking at a page cannot mark a layout as changed.
    EXPECT_NE(frame, nullptr);
    EXPECT_TRUE(CodesOf(host).empty());
    EXPECT_EQ(layout.SaveToBytes(), before);
    host.Notes.clear();
    return frame;
}

void ClickRow(TBorlexListView* list, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Uses the centre of the row, because the rows of these lists are clicked for selection only.
    // The events are drained so that the buttons have followed the new selection when the caller
    // presses one.
    const QRect at = list->visualItemRect(list->topLevelItem(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, at.center());
    QApplication::processEvents();
}

// An empty place gives an empty name instead of being left out, so the positions in the result
// agree with the indexes in the collection.
QStringList ElementNames(const TWClass_GraphicObjects& objects)
{
    QStringList names;
    for (qsizetype i = 0; i < objects.Count(); ++i)
        names.append(objects.ElementAt(i) ? objects.ElementAt(i)->Basic()->ElementName() : QString());
    return names;
}

// One edit on one page: the page opened for the object, the edit a user makes, what the layout then
// holds and the codes the page reports.
struct TElementPageCase
{
    // Becomes part of the test's name, so it has to be unique in the table and may hold only
    // letters, digits and underscores.
    const char* Name;
    std::function<TW3PropertyFrame*(TPropertyFrameHost&, TElementPagesLayout&)> Open;
    std::function<void(TW3PropertyFrame&, TElementPagesLayout&)> Edit;
    // May be null where the page only reports a code and leaves the work to its receiver, as for
    // the drawing order or the lock. The test then checks the code alone.
    std::function<bool(const TElementPagesLayout&)> Stored;
    std::vector<uint16_t> Codes;
};

template <class TFrame> std::function<TW3PropertyFrame*(TPropertyFrameHost&, TElementPagesLayout&)>
Opens(std::function<TW_Borlex*(TElementPagesLayout&)> object)
{
    // Wraps the choice of the object into the opener a table row needs. The table is built before
    // any layout exists, so the row can only carry a function; it is asked for its object once the
    // test has created the layout.
    return [object](TPropertyFrameHost& host, TElementPagesLayout& layout) -> TW3PropertyFrame* {
        return OpenedPage<TFrame>(host, object(layout), *layout.Graphic);
    };
}

// A name typed key by key reports at every key; the page's codes are all alike.
std::vector<uint16_t> Distinct(std::vector<uint16_t> codes)
{
    // std::unique joins equal neighbours only. {208, 208, 208} becomes {208}, but {202, 203, 202}
    // stays as it is, so a foreign code between the repeated ones is still noticed.
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    return codes;
}

// One row per edit. Every row gets a new layout, so the rows do not build on each other and may
// stand in any order. The lambdas capture nothing and reach the page and the layout through their
// parameters.
const TElementPageCase ElementPageCases[] = {
    {"NameTrimmedAtTheRight",
     Opens<TWFRM_ElementarBasic>([](TElementPagesLayout& l) { return l.Element(0); }),
     [](TW3PropertyFrame& frame, TElementPagesLayout&) {
         Type(static_cast<TWFRM_ElementarBasic&>(frame).EDName(), u"Pump 2  "_s);
     },
     [](const TElementPagesLayout& l) { return l.Element(0)->Basic()->ElementName() == u"Pump 2"_s; },
     {208}},
    {"GroupNameOnTheGroupsPage",
     Opens<TWFRM_ElementarBasic>([](TElementPagesLayout& l) { return l.Group; }),
     [](TW3PropertyFrame& frame, TElementPagesLayout&) {
         Type(static_cast<TWFRM_ElementarBasic&>(frame).EDName(), u"Legend block"_s);
     },
     [](const TElementPagesLayout& l) { return l.Group->Basic()->ElementName() == u"Legend block"_s; },
     {208}},
    {"AnotherLayerChosen",
     Opens<TWFRM_ElementarBasic>([](TElementPagesLayout& l) { return l.Element(0); }),
     [](TW3PropertyFrame& frame, TElementPagesLayout&) {
         WhenShown<TWRF_SelectLayer>([](TWRF_SelectLayer& dialog) {
             const QList<QListWidgetItem*> street = dialog.LayerList()->findItems(u"Street"_s, Qt::MatchExactly);
             ASSERT_EQ(street.size(), 1);
             dialog.LayerList()->setCurrentItem(street.front());
             QTest::keyClick(dialog.LayerList(), Qt::Key_Return);
         });
         QTest::mouseClick(static_cast<TWFRM_ElementarBasic&>(frame).SubFrameLayer()->BTChange(), Qt::LeftButton);
         QApplication::processEvents();
     },
     [](const TElementPagesLayout& l) {
         // Choosing a layer leaves the element where it is. The page puts the wanted number into
         // ChgLayer and reports 274, and the check therefore looks at the request and not at the
         // element's own layer.
         return l.Graphic->Layers()->ChgLayer == l.Graphic->Layers()->FindLayer(u"Street"_s)->Number();
     },
     {274}},
    {"BroughtToTheFront",
     Opens<TWFRM_ElementarBasic>([](TElementPagesLayout& l) { return l.Element(0); }),
     [](TW3PropertyFrame& frame, TElementPagesLayout&) {
         // Element 0 is the first in the collection. The page only reports the wish for a new
         // drawing order; the collection is not rearranged here and there is nothing stored to
         // compare.
         QTest::mouseClick(static_cast<TWFRM_ElementarBasic&>(frame).SubFrameZReihe()->SBToFront(), Qt::LeftButton);
     },
     nullptr, {256}},
    {"SentToTheBack",
     Opens<TWFRM_ElementarBasic>([](TElementPagesLayout& l) { return l.Element(0); }),
     [](TW3PropertyFrame& frame, TElementPagesLayout&) {
         QTest::mouseClick(static_cast<TWFRM_ElementarBasic&>(frame).SubFrameZReihe()->SBToBack(), Qt::LeftButton);
     },
     nullptr, {257}},
    {"DocumentMemberMovedUp",
     Opens<TWFRM_GroupElements>([](TElementPagesLayout& l) { return l.Graphic->GraphicObjects(); }),
     [](TW3PropertyFrame& frame, TElementPagesLayout& l) {
         auto& page = static_cast<TWFRM_GroupElements&>(frame);
         // The element gets its name only after the page was opened, because naming it before
         // would not be part of the edit. Row 1 is element 1, so after one step up the name has to
         // be found at index 0.
         l.Element(1)->Basic()->SetElementName(u"second"_s);
         ClickRow(page.ElementList(), 1);
         QTest::mouseClick(page.SBUp(), Qt::LeftButton);
     },
     [](const TElementPagesLayout& l) { return l.Element(0)->Basic()->ElementName() == u"second"_s; },
     {291}},
    {"GroupMemberMovedDown",
     Opens<TWFRM_GroupElements>([](TElementPagesLayout& l) { return l.Group->Children(); }),
     [](TW3PropertyFrame& frame, TElementPagesLayout&) {
         auto& page = static_cast<TWFRM_GroupElements&>(frame);
         // The first of the two members moves down, which swaps "a" and "b". A group reports 201
         // for this, while the same move in the document's own collection reports 291.
         ClickRow(page.ElementList(), 0);
         QTest::mouseClick(page.SBDown(), Qt::LeftButton);
     },
     [](const TElementPagesLayout& l) { return ElementNames(*l.Group->Children()) == QStringList{u"b"_s, u"a"_s}; },
     {201}},
    {"GroupMemberDeleted",
     Opens<TWFRM_GroupElements>([](TElementPagesLayout& l) { return l.Group->Children(); }),
     [](TW3PropertyFrame& frame, TElementPagesLayout&) {
         auto& page = static_cast<TWFRM_GroupElements&>(frame);
         ClickRow(page.ElementList(), 1);
         // The recorder has to exist before the click, as the question is asked during it. The
         // second row is "b", so only "a" may be left.
         TMessageDialogRecorder dialogs(mrYes);
         QTest::mouseClick(page.SBDelete(), Qt::LeftButton);
         EXPECT_EQ(dialogs.Texts(), QStringList{LocalizedString(1519) + u'?'});
     },
     [](const TElementPagesLayout& l) { return ElementNames(*l.Group->Children()) == QStringList{u"a"_s}; },
     {294}},
    {"ObjectFrameLocked",
     Opens<TWFRM_ComplexGroupPos>([](TElementPagesLayout& l) { return l.ObjectFrame->Basic(); }),
     [](TW3PropertyFrame& frame, TElementPagesLayout&) {
         QTest::mouseClick(static_cast<TWFRM_ComplexGroupPos&>(frame).SubFrameGrp()->SBLock(), Qt::LeftButton);
     },
     nullptr, {264}},
    {"TextLinesStoredWithOneLineEnd",
     Opens<TWFRM_RTFSimpleText>([](TElementPagesLayout& l) { return l.Text->TextParams(); }),
     [](TW3PropertyFrame& frame, TElementPagesLayout&) {
         TBorlexMemo* memo = static_cast<TWFRM_RTFSimpleText&>(frame).TextMemo();
         // The typed text is two lines with blanks at the end and a final empty line. Stored are
         // the lines joined by a single carriage return, without the trailing blanks and without
         // the last line break. A document comment, by contrast, keeps its blanks and gets two
         // characters per line end.
         Type(memo, u"Bohrung 1"_s);
         QTest::keyClick(memo, Qt::Key_Return);
         QTest::keyClicks(memo, u"Teufe 5  "_s);
         QTest::keyClick(memo, Qt::Key_Return);
     },
     [](const TElementPagesLayout& l) { return l.Text->TextParams()->Text() == u"Bohrung 1\rTeufe 5"_s; },
     {202}},
    {"TextWrapWidthTypedWithDecimalComma",
     Opens<TWFRM_RTFSimpleText>([](TElementPagesLayout& l) { return l.Text->TextParams(); }),
     [](TW3PropertyFrame& frame, TElementPagesLayout&) {
         const TGermanLocale german;
         auto& page = static_cast<TWFRM_RTFSimpleText&>(frame);
         // The wrapping is switched on before its width is typed, the order in which a user would
         // go.
         Press(page.CBWordBreak());
         TypeAndLeave(page.EdBreakBy(), u"2,5"_s);
     },
     [](const TElementPagesLayout& l) {
         const TWClass_TextParams* params = l.Text->TextParams();
         // 2,5 is stored as 250, the value times one hundred. The switch shows in two places, the
         // text parameters and bit 8 of the element's style, and the two have to agree.
         return params->WordBreak() && params->WordBreakBy() == 250 && (l.Text->Basic()->Style() & 8) != 0;
     },
     {202}},
    {"TextMacroTakenFromTheEditor",
     Opens<TWFRM_RTFVarTextMacro>([](TElementPagesLayout& l) { return l.VarText->TextParams(); }),
     [](TW3PropertyFrame& frame, TElementPagesLayout&) {
         WhenShown<TWFRM_DLG_EditMakro>([](TWFRM_DLG_EditMakro& dialog) {
             EXPECT_EQ(dialog.windowTitle(), LocalizedString(1941));
             // The editor must open with the text as it stands. Its own line break is a line feed,
             // which the page turns into the carriage return used in stored texts.
             EXPECT_EQ(dialog.Memo()->toPlainText(), u"$NAME$"_s);
             dialog.Memo()->setPlainText(u"$NAME$\n$DEPTH$ m"_s);
             QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
         });
         QTest::mouseClick(static_cast<TWFRM_RTFVarTextMacro&>(frame).BTCreate(), Qt::LeftButton);
         QApplication::processEvents();
     },
     [](const TElementPagesLayout& l) { return l.VarText->TextParams()->Text() == u"$NAME$\r$DEPTH$ m"_s; },
     {202}},
    {"TextMacroOfferedAsQuickSetting",
     Opens<TWFRM_RTFVarTextMacro>([](TElementPagesLayout& l) { return l.VarText->TextParams(); }),
     [](TW3PropertyFrame& frame, TElementPagesLayout&) {
         Press(static_cast<TWFRM_RTFVarTextMacro&>(frame).CBAllowQV());
     },
     [](const TElementPagesLayout& l) { return l.VarText->TextParams()->AllowQuickConfig(); },
     {293}},
    {"ObjectFrameUnlocked",
     Opens<TWFRM_ComplexGroupPos>([](TElementPagesLayout& l) { return l.ObjectFrame->Basic(); }),
     [](TW3PropertyFrame& frame, TElementPagesLayout&) {
         QTest::mouseClick(static_cast<TWFRM_ComplexGroupPos&>(frame).SubFrameGrp()->SBUnlock(), Qt::LeftButton);
     },
     nullptr, {265}},
};

// An empty fixture, needed only to bind the table to the test. The state lives in locals of the
// test body, so their order of creation and destruction is visible there.
class LayoutPagesElementEdits : public testing::TestWithParam<TElementPageCase>
{
};

} // namespace LayoutPagesTestDetail

TEST_P(LayoutPagesElementEdits, OpeningReportsNothingAndTheEditIsStoredWithItsCode)
{
    const TElementPageCase& c = GetParam();
    TElementPagesLayout layout;
    const TImages images;
    TPropertyFrameHost host;
    // A good part of the test happens in this call: the opener runs OpenedPage, which already
    // checks that no code was sent and no byte has changed.
    TW3PropertyFrame* frame = c.Open(host, layout);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(ButtonsThatSayNothing(host.Window).isEmpty())
        << ButtonsThatSayNothing(host.Window).join(u", "_s).toStdString();
    c.Edit(*frame, layout);
    QApplication::processEvents();
    if (c.Stored)
        EXPECT_TRUE(c.Stored(layout));
    // The repeats are folded because a field that reports at each key sends as many codes as
    // letters were typed. The length of the test text then has no influence on the result.
    EXPECT_EQ(Distinct(CodesOf(host)), c.Codes);
}

INSTANTIATE_TEST_SUITE_P(EveryPage, LayoutPagesElementEdits, testing::ValuesIn(ElementPageCases),
                         [](const testing::TestParamInfo<TElementPageCase>& info) {
                             return std::string(info.param.Name);
                         });

TEST(LayoutPagesElements, ANameOthersLinkToIsExplainedAndKept)
{
    TElementPagesLayout layout;
    auto* log = layout.Group->Add(TTestGroupChild::Create(WLOT_DrawLog, u"Log B1"_s, 0, 0, 100, 100));
    auto* legend = layout.Group->Add(TTestGroupChild::Create(WLOT_DrawGraphicLegend, u"Legend"_s, 0, 0, 100, 100));
    // The link is written in small letters while the log is called "Log B1". It must still be
    // recognised, so names are compared without regard to letter case when the page looks for
    // elements that refer to this one.
    legend->LinkTo = u"log b1"_s;
    TPropertyFrameHost host;
    // (The test elements are no classes of the program: the layout is not written; their
    // positions are.)
    auto* frame = OpenedPage<TWFRM_ElementarBasic>(host, log, *log->Basic());
    ASSERT_NE(frame, nullptr);
    // Renaming the log would leave the legend pointing to a name that no longer exists. The field
    // is therefore read-only, and a key typed into it brings the explanation instead of a change.
    EXPECT_TRUE(frame->EDName()->isReadOnly());
    TMessageDialogRecorder dialogs;
    QApplication::setActiveWindow(frame->window());
    frame->EDName()->setFocus();
    QTest::keyClicks(frame->EDName(), u"x"_s);
    QApplication::processEvents();
    ASSERT_EQ(dialogs.Texts().size(), 1);
    // The message names the elements that hold the link, here only the legend, set off by empty
    // lines. Both sides are flattened, so those empty lines count as single blanks.
    EXPECT_EQ(Shown(dialogs).front().toStdString(), Plain(LocalizedStringFmt(3455, {u"\n\nLegend\n\n"_s})).toStdString());
    EXPECT_EQ(dialogs.Captions().front(), LocalizedString(3117));
    EXPECT_EQ(log->Basic()->ElementName(), u"Log B1"_s);
    EXPECT_TRUE(CodesOf(host).empty());

    // The legend itself is linked by nothing: its name is free.
    auto* legendPage = OpenedPage<TWFRM_ElementarBasic>(host, legend, *legend->Basic());
    ASSERT_NE(legendPage, nullptr);
    EXPECT_FALSE(legendPage->EDName()->isReadOnly());
}

TEST(LayoutPagesElements, AnOverlongPastedNameStopsAtItsLimit)
{
    TElementPagesLayout layout;
    TPropertyFrameHost host;
    auto* frame = OpenedPage<TWFRM_ElementarBasic>(host, layout.Element(0), *layout.Graphic);
    ASSERT_NE(frame, nullptr);
    QApplication::clipboard()->setText(QString(100000, u'x'));
    Type(frame->EDName(), QString());
    QTest::keyClick(frame->EDName(), Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
    // The paste is stored as soon as it is made, without Return or a change of focus, and it must
    // already be cut to the page's limit.
    EXPECT_EQ(layout.Element(0)->Basic()->ElementName(), QString(TWFRM_ElementarBasic::MaxNameLength, u'x'));
}

TEST(LayoutPagesElements, KeepingTheLayerReportsNothingAndASelectionOnTwoLayersTakesAnyChoice)
{
    TElementPagesLayout layout;
    TPropertyFrameHost host;
    auto* frame = OpenedPage<TWFRM_ElementarBasic>(host, layout.Element(0), *layout.Graphic);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->SubFrameLayer()->LBLayerName()->text(), u"road"_s);
    WhenShown<TWRF_SelectLayer>([](TWRF_SelectLayer& dialog) {
        const QList<QListWidgetItem*> road = dialog.LayerList()->findItems(u"road"_s, Qt::MatchExactly);
        ASSERT_EQ(road.size(), 1);
        dialog.LayerList()->setCurrentItem(road.front());
        QTest::keyClick(dialog.LayerList(), Qt::Key_Return);
    });
    QTest::mouseClick(frame->SubFrameLayer()->BTChange(), Qt::LeftButton);
    QApplication::processEvents();
    // The element lies on "road" and "road" is chosen again. ChgLayer keeps its starting value 0
    // and no code is sent, so nothing is asked of the receiver.
    EXPECT_EQ(layout.Graphic->Layers()->ChgLayer, 0);
    EXPECT_TRUE(CodesOf(host).empty());

    // Two elements on different layers: whatever is chosen moves them.
    TWClass_MultiSelectedObjects* selection = layout.Graphic->W4_MultiSelected();
    ASSERT_NE(selection, nullptr);
    // Element 0 is on "road" and element 5 on "Layer 1", which makes the selection mixed. The list
    // holds plain pointers to elements that the layout owns.
    selection->SelectedObjects() = {layout.Element(0), layout.Element(5)};
    TPropertyFrameOn<TWFRM_OtherLayer> page(selection);
    int32_t number = 0;
    // The call returns the text for the label and sets number on the way. -1 says that the
    // selection has no common layer, so no real layer number can equal it and any choice counts as
    // a change.
    EXPECT_EQ(page.Frame->LBLayerName()->text(), selection->GetMultiSelectedLayerName(number));
    EXPECT_EQ(number, -1);
    page.Frame->SetPropertyClassObject(selection, &host.Handler);
    WhenShown<TWRF_SelectLayer>([](TWRF_SelectLayer& dialog) {
        const QList<QListWidgetItem*> road = dialog.LayerList()->findItems(u"road"_s, Qt::MatchExactly);
        ASSERT_EQ(road.size(), 1);
        dialog.LayerList()->setCurrentItem(road.front());
        QTest::keyClick(dialog.LayerList(), Qt::Key_Return);
    });
    QTest::mouseClick(page.Frame->BTChange(), Qt::LeftButton);
    QApplication::processEvents();
    // "road" is requested although one of the two elements already lies there, because the other
    // one still has to move. The label shows the chosen name at once.
    EXPECT_EQ(layout.Graphic->Layers()->ChgLayer, layout.Road);
    EXPECT_EQ(page.Frame->LBLayerName()->text(), u"road"_s);
    EXPECT_EQ(CodesOf(host), std::vector<uint16_t>{274});
    // The selection belongs to the layout and would otherwise still hold pointers to elements
    // while the layout is being taken apart.
    selection->SelectedObjects().clear();
}

TEST(LayoutPagesElements, MemberButtonsFollowTheSelectionAndADeclinedDeletionKeepsAll)
{
    TElementPagesLayout layout;
    TPropertyFrameHost host;
    auto* frame = OpenedPage<TWFRM_GroupElements>(host, layout.Group->Children(), *layout.Graphic);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->ElementList()->topLevelItemCount(), 2);
    EXPECT_EQ(frame->LBHint()->text(), LocalizedString(3287));
    // With nothing selected none of the three buttons has a target. One selected row is enough to
    // enable all of them, including "up" on the first row, whose click then has no effect.
    for (TBorlexSpeedButton* button : {frame->SBUp(), frame->SBDown(), frame->SBDelete()})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    ClickRow(frame->ElementList(), 0);
    for (TBorlexSpeedButton* button : {frame->SBUp(), frame->SBDown(), frame->SBDelete()})
        EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();

    // The first cannot go further up: nothing moves, nothing is reported.
    QTest::mouseClick(frame->SBUp(), Qt::LeftButton);
    EXPECT_EQ(ElementNames(*layout.Group->Children()), (QStringList{u"a"_s, u"b"_s}));
    {
        TMessageDialogRecorder dialogs(mrNo);
        QTest::mouseClick(frame->SBDelete(), Qt::LeftButton);
        EXPECT_EQ(dialogs.Captions(), QStringList{LocalizedString(1732)});
    }
    EXPECT_EQ(layout.Group->ChildCount(), 2);
    EXPECT_TRUE(CodesOf(host).empty());

    // With one member left, moving makes no sense; deleting still does.
    {
        TMessageDialogRecorder dialogs(mrYes);
        // Row 0 is still selected after the refused move and the declined deletion, so this
        // removes "a" and keeps "b".
        QTest::mouseClick(frame->SBDelete(), Qt::LeftButton);
    }
    ASSERT_EQ(layout.Group->ChildCount(), 1);
    // The remaining row is selected explicitly. The buttons for moving must be off for lack of a
    // second member and not for lack of a selection, which the enabled Delete button confirms.
    ClickRow(frame->ElementList(), 0);
    EXPECT_FALSE(frame->SBUp()->isEnabled());
    EXPECT_FALSE(frame->SBDown()->isEnabled());
    EXPECT_TRUE(frame->SBDelete()->isEnabled());
}

TEST(LayoutPagesElements, HelpPicturesShowTheirSamples)
{
    TElementPagesLayout layout;
    TPropertyFrameHost host;
    auto* members = OpenedPage<TWFRM_GroupElements>(host, layout.Group->Children(), *layout.Graphic);
    ASSERT_NE(members, nullptr);
    members->SetHelpCtrlClassMode(true);
    QStringList shown;
    for (int i = 0; i < members->ElementList()->topLevelItemCount(); ++i)
        shown.append(members->ElementList()->topLevelItem(i)->text(0));
    // In this mode the page fills its list with sample texts from the resources: three rows
    // although the group has two members. The samples are display only.
    EXPECT_EQ(shown, (QStringList{LocalizedString(1064), LocalizedString(1214), LocalizedString(1004)}));
    auto* element = OpenedPage<TWFRM_ElementarBasic>(host, layout.Element(0), *layout.Graphic);
    ASSERT_NE(element, nullptr);
    element->SetHelpCtrlClassMode(true);
    EXPECT_EQ(element->SubFrameLayer()->LBLayerName()->text(), LocalizedString(1079));
    EXPECT_TRUE(CodesOf(host).empty());
    // The frame position page shows no axis lengths.
    auto* position = OpenedPage<TWFRM_ComplexGroupPos>(host, layout.ObjectFrame->Basic(), *layout.Graphic);
    ASSERT_NE(position, nullptr);
    EXPECT_FALSE(position->SubFramePos()->PNAxis()->isVisibleTo(position));
    // The lower part has to start below the upper one without overlapping it. With the upper part
    // at y = 0 and 100 high, y must be greater than 99, so 100 is the first value allowed.
    EXPECT_GT(position->SubFrameGrp()->y(), position->SubFramePos()->y() + position->SubFramePos()->height() - 1);
}

// ---- Overview condition and legend label ---------------------------------------------------------

TEST(LayoutPagesOverview, TheConditionIsStoredTrimmedAndTheEditorsTextReplacesIt)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    auto* ext = graphic->ChildAs<TWClass_GraphicExtConfig>(TWClass_Graphic::PropGraphicExtConfig);
    ASSERT_NE(ext, nullptr);
    // The configuration is reached through the layout's extensions and stays owned by them, so the
    // written bytes of the layout cover it when the page is opened.
    auto* config = dynamic_cast<TWClass_GraphicLayoutOverviewConfig*>(ext->LayoutOverviewConfig());
    ASSERT_NE(config, nullptr);
    config->SetObjectCondition(u"$DEPTH$ > 5"_s);
    RegisterFrameClasses();
    EXPECT_EQ(FrameClassRegistry().FindClass(config, nullptr), &FrameClassOf<TWFRM_GraphicLayoutOverviewConfig>());
    const TImages images;
    TPropertyFrameHost host;
    auto* frame = OpenedPage<TWFRM_GraphicLayoutOverviewConfig>(host, config, *graphic);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(ButtonsThatSayNothing(host.Window).isEmpty())
        << ButtonsThatSayNothing(host.Window).join(u", "_s).toStdString();
    EXPECT_EQ(frame->MMCondition()->toPlainText(), u"$DEPTH$ > 5"_s);
    Type(frame->MMCondition(), u"  $DEPTH$ > 10"_s);
    QTest::keyClick(frame->MMCondition(), Qt::Key_Return);
    QTest::keyClicks(frame->MMCondition(), u"AND $NAME$ = 'B1'  "_s);
    // Blanks are removed at the start and at the end of the whole text, while the line break
    // inside is kept as a carriage return and line feed.
    EXPECT_EQ(config->ObjectCondition(), u"$DEPTH$ > 10\r\nAND $NAME$ = 'B1'"_s);
    EXPECT_EQ(Distinct(CodesOf(host)), std::vector<uint16_t>{293});

    host.Notes.clear();
    WhenShown<TWFRM_DLG_EditMakro>([](TWFRM_DLG_EditMakro& dialog) {
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(1941));
        // The editor's text replaces the condition completely; nothing of the two lines typed
        // before may be left.
        dialog.Memo()->setPlainText(u"$KIND$ = 'BH'"_s);
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    });
    QTest::mouseClick(frame->BTBuild(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(config->ObjectCondition(), u"$KIND$ = 'BH'"_s);
    EXPECT_EQ(Distinct(CodesOf(host)), std::vector<uint16_t>{293});

    // Cancelled: nothing changes.
    host.Notes.clear();
    WhenShown<TWFRM_DLG_EditMakro>([](TWFRM_DLG_EditMakro& dialog) {
        dialog.Memo()->setPlainText(u"other"_s);
        // The text is changed before Cancel is pressed. A page that took over the editor's content
        // without asking how it was closed would store "other".
        QTest::mouseClick(dialog.ButtonCancel(), Qt::LeftButton);
    });
    QTest::mouseClick(frame->BTBuild(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(config->ObjectCondition(), u"$KIND$ = 'BH'"_s);
    EXPECT_TRUE(CodesOf(host).empty());
}

TEST(LayoutPagesLegend, TheLabelMacroChangesOnlyInTheEditor)
{
    auto macro = TW_Borlex::CreateRoot<TWClass_LegendMacro>();
    macro->SetMacro(u"$NAME$"_s);
    RegisterFrameClasses();
    // This page is the default one for a label macro. The one for plain text, tested further down,
    // has to be requested by its own class.
    EXPECT_EQ(FrameClassRegistry().FindClass(macro.get(), nullptr), &FrameClassOf<TWFRM_LegendMacro>());
    const TImages images;
    TPropertyFrameHost host;
    auto* frame = OpenedPage<TWFRM_LegendMacro>(host, macro.get(), *macro);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(ButtonsThatSayNothing(host.Window).isEmpty())
        << ButtonsThatSayNothing(host.Window).join(u", "_s).toStdString();
    EXPECT_EQ(frame->EDLegend()->text(), u"$NAME$"_s);

    // Entering the field opens the editor; a cancelled editor changes nothing.
    bool opened = false;
    WhenShown<TWFRM_DLG_EditMakro>([&opened](TWFRM_DLG_EditMakro& dialog) {
        opened = true;
        dialog.Memo()->setPlainText(u"ignored"_s);
        QTest::keyClick(dialog.Memo(), Qt::Key_Escape);
    });
    // The field is no place to type in: once it gets the focus, the editor opens. The keys sent
    // afterwards must not end up in the field, which has to show the unchanged macro when the
    // editor was left with Escape.
    QApplication::setActiveWindow(frame->window());
    frame->EDLegend()->setFocus();
    QTest::keyClicks(frame->EDLegend(), u"typed"_s);
    QApplication::processEvents();
    EXPECT_TRUE(opened);
    EXPECT_EQ(macro->Macro(), u"$NAME$"_s);
    EXPECT_EQ(frame->EDLegend()->text(), u"$NAME$"_s);
    EXPECT_TRUE(CodesOf(host).empty());

    // Confirmed from the button: shown, stored, 203.
    WhenShown<TWFRM_DLG_EditMakro>([](TWFRM_DLG_EditMakro& dialog) {
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(3597));
        dialog.Memo()->setPlainText(u"$LOCREGHD.LONGNAME$ (m)"_s);
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    });
    // The small button inside the field is an action and no widget, so it is triggered and not
    // clicked. It leads to the same editor as entering the field.
    frame->EDLegend()->Button()->trigger();
    QApplication::processEvents();
    EXPECT_EQ(macro->Macro(), u"$LOCREGHD.LONGNAME$ (m)"_s);
    EXPECT_EQ(frame->EDLegend()->text(), u"$LOCREGHD.LONGNAME$ (m)"_s);
    EXPECT_EQ(CodesOf(host), std::vector<uint16_t>{203});
}

TEST(LayoutPagesLegend, TheLabelMacroTypedAsPlainTextIsStoredAsTyped)
{
    auto macro = TW_Borlex::CreateRoot<TWClass_LegendMacro>();
    macro->SetMacro(u"$NAME$"_s);
    RegisterFrameClasses();
    // Asks the registry for a page class by name, independent of the object. A lookup by the macro
    // would give the page with the editor instead.
    const TW3PropertyFrameClass* frameClass =
        FrameClassRegistry().FindFrameOfClass(TWFrame_LegendMacroAsText::StaticClass());
    ASSERT_EQ(frameClass, &FrameClassOf<TWFRM_LegendMacroAsText>());
    TPropertyFrameHost host;
    // The page is a child widget of the host's box and is also held by the unique_ptr. It has to
    // be destroyed before the host; deleting a child widget takes it out of its parent, so the
    // host does not delete it again.
    std::unique_ptr<TW3PropertyFrame> frame(frameClass->Create(host.Box));
    // Here the steps of showing a page are done by hand: connect the object and the handler, set
    // up the fields, show. The checks after them are the ones OpenedPage makes elsewhere, with no
    // code sent and the macro unchanged.
    frame->SetPropertyClassObject(macro.get(), &host.Handler);
    frame->RunSetupEdits();
    frame->show();
    auto* page = static_cast<TWFRM_LegendMacroAsText*>(frame.get());
    EXPECT_EQ(page->EDLegend()->text(), u"$NAME$"_s);
    EXPECT_TRUE(CodesOf(host).empty());
    EXPECT_EQ(macro->Macro(), u"$NAME$"_s);

    Type(page->EDLegend(), u"$NAME$ [m] "_s);
    // The blank at the end is kept, since it may be meant as part of the label. The code is 202
    // here, while the page with the editor reports 203.
    EXPECT_EQ(macro->Macro(), u"$NAME$ [m] "_s);
    EXPECT_EQ(Distinct(CodesOf(host)), std::vector<uint16_t>{202});
    frame.reset();
}

// ---- Layout selectors ----------------------------------------------------------------------------

namespace LayoutPagesTestDetail {

// A selector below an element of a layout.
struct TSelectorLayout
{
    std::unique_ptr<TWClass_Graphic> Graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    TTestGroupChild* Element = nullptr;
    TWClass_Selector* Selector = nullptr;

    TSelectorLayout()
    {
        // The selector is attached to an element because its place decides which page it gets:
        // below a layout it has the layout's page, on its own the general one. The pointer is
        // taken before Insert receives the ownership.
        Element = Graphic->GraphicObjects()->AddClassToCollection<TTestGroupChild>();
        auto selector = TW_Borlex::CreateChild<TWClass_Selector>(Element);
        Selector = selector.get();
        Element->Insert(std::move(selector));
        Selector->SetSelectorName(u"Nitrate"_s);
        Selector->SetExpressionMacro(u"$NO3$ > 10"_s);
    }
};

// The dictionaries a test registers: descriptor and name.
class TTestDictionaryFiles : public IBorlexDictionaryRegistrationFiles
{
public:
    explicit TTestDictionaryFiles(const std::vector<std::pair<QString, QString>>& dictionaries)
    {
        // FItems is set up by its initialiser before this body runs, so entries can be added at
        // once. The object keeps the items, and RegistrationItems() only lends them out.
        for (const auto& [descriptor, name] : dictionaries) {
            auto* item = FItems->AddClassToCollection<TWClass_DictionaryRegistrationItem>();
            item->SetDescriptor(descriptor);
            item->SetDisplayNameCLDefault(name);
        }
    }
    TW_Borlex* RegistrationItems() const override { return FItems.get(); }

private:
    std::unique_ptr<TWClass_DictionaryRegistrationItems> FItems =
        TW_Borlex::CreateRoot<TWClass_DictionaryRegistrationItems>();
};

} // namespace LayoutPagesTestDetail

TEST(LayoutPagesSelector, ASelectorOfALayoutHasItsOwnPageAndOpeningWritesNothing)
{
    TSelectorLayout layout;
    RegisterFrameClasses();
    EXPECT_EQ(FrameClassRegistry().FindClass(layout.Selector, nullptr), &FrameClassOf<TWFRM_GraphicSelector>());
    // A selector without a parent serves as the counterpart. The class is the same, so the
    // different page can only come from the missing layout above it.
    auto free = TW_Borlex::CreateRoot<TWClass_Selector>();
    EXPECT_EQ(FrameClassRegistry().FindClass(free.get(), nullptr), &FrameClassOf<TWFRM_Selector>());
    const TImages images;
    TPropertyFrameHost host;
    auto* frame = OpenedPage<TWFRM_GraphicSelector>(host, layout.Selector, *layout.Selector);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(ButtonsThatSayNothing(host.Window).isEmpty())
        << ButtonsThatSayNothing(host.Window).join(u", "_s).toStdString();
    EXPECT_EQ(frame->EDName()->text(), u"Nitrate"_s);
    EXPECT_EQ(frame->MMCondition()->toPlainText(), u"$NO3$ > 10"_s);
    // Without a parameter there is no default value; without a dictionary the label says so.
    EXPECT_FALSE(frame->EDDefault()->isEnabled());
    EXPECT_FALSE(frame->CBDictionary()->isChecked());
    EXPECT_EQ(frame->LBDictionary()->text(), u"---"_s);
}

TEST(LayoutPagesSelector, EachFieldStoresItsItemWithItsCode)
{
    const TGermanLocale german;
    TSelectorLayout layout;
    TPropertyFrameHost host;
    auto* frame = OpenedPage<TWFRM_GraphicSelector>(host, layout.Selector, *layout.Selector);
    ASSERT_NE(frame, nullptr);

    Type(frame->EDName(), u" Nitrate in wells "_s);
    EXPECT_EQ(layout.Selector->SelectorName(), u"Nitrate in wells"_s);
    EXPECT_EQ(Distinct(CodesOf(host)), std::vector<uint16_t>{293});

    // The descriptor is what stands in the last brackets; none without brackets.
    const struct
    {
        QString Typed;
        QString Stored;
    } tables[] = {{u"Water samples [WAS]"_s, u"WAS"_s}, {u"Wells [W] [WEL]"_s, u"WEL"_s}, {u"WAS"_s, QString()}};
    for (const auto& t : tables) {
        host.Notes.clear();
        Type(frame->EDTable(), t.Typed);
        EXPECT_EQ(layout.Selector->SelectionObject(), t.Stored) << t.Typed.toStdString();
        EXPECT_EQ(Distinct(CodesOf(host)), std::vector<uint16_t>{203});
    }

    // Entering the condition opens the macro editor; its text gives the selector a parameter.
    host.Notes.clear();
    WhenShown<TWFRM_DLG_EditMakro>([](TWFRM_DLG_EditMakro& dialog) {
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(1948));
        // The blanks around the text are dropped. The placeholder %NUMERICPARAM turns the
        // condition into one with a number parameter, and that is what enables the field for the
        // default value right after OK, without reopening the page.
        dialog.Memo()->setPlainText(u"  $NO3$ > %NUMERICPARAM  "_s);
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    });
    QApplication::setActiveWindow(frame->window());
    frame->MMCondition()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(layout.Selector->ExpressionMacro(), u"$NO3$ > %NUMERICPARAM"_s);
    EXPECT_EQ(Distinct(CodesOf(host)), std::vector<uint16_t>{204});
    EXPECT_TRUE(frame->EDDefault()->isEnabled());

    // The default value of a number parameter: typed with a decimal comma.
    host.Notes.clear();
    WhenShown<TFRM_Dlg_Number>([](TFRM_Dlg_Number& dialog) {
        // A number parameter brings up the number dialog. "4,5" is stored as the number 4.5 and
        // shown again with the comma.
        Type(dialog.EDNumber(), u"4,5"_s);
        QTest::keyClick(dialog.EDNumber(), Qt::Key_Return);
    });
    QApplication::setActiveWindow(frame->window());
    frame->EDDefault()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(layout.Selector->ParamAsNumber(), 4.5);
    EXPECT_EQ(frame->EDDefault()->text(), u"4,5"_s);
    EXPECT_EQ(CodesOf(host), std::vector<uint16_t>{204});

    // Text that is no number: the dialog says so and the value stays.
    host.Notes.clear();
    bool stayedOpen = false;
    {
        TMessageDialogRecorder dialogs;
        WhenShown<TFRM_Dlg_Number>([&stayedOpen](TFRM_Dlg_Number& dialog) {
            // Looks like a number but exceeds the range of a double. Return has to keep the dialog
            // open, and after Escape the 4.5 from before still applies. The recorder takes the
            // message, which would otherwise wait for a click.
            Type(dialog.EDNumber(), u"1e400"_s);
            QTest::keyClick(dialog.EDNumber(), Qt::Key_Return);
            stayedOpen = dialog.isVisible();
            QTest::keyClick(dialog.EDNumber(), Qt::Key_Escape);
        });
        frame->EditDefaultValue();
        QApplication::processEvents();
    }
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(layout.Selector->ParamAsNumber(), 4.5);
    EXPECT_TRUE(CodesOf(host).empty());

    host.Notes.clear();
    Press(frame->CBQuickSetting());
    EXPECT_TRUE(layout.Selector->AllowQuickConfig());
    EXPECT_EQ(CodesOf(host), std::vector<uint16_t>{293});
}

TEST(LayoutPagesSelector, TheDictionaryIsChosenFromTheRegisteredOnesAndClearedByUnticking)
{
    TTestDictionaryFiles files({{u"NAMES"_s, u"Site names"_s}, {u"SOILS"_s, u"Soil kinds"_s}});
    // Makes the two test dictionaries the registered ones as long as scope lives. It is declared
    // after files and so ends before them, which means the hook never points to a destroyed
    // object.
    const TBorlexHookScope<IBorlexDictionaryRegistrationFiles> scope(files);
    TSelectorLayout layout;
    layout.Selector->SetExpressionMacro(u"$NAME$ = %STRINGPARAM"_s);
    TPropertyFrameHost host;
    auto* frame = OpenedPage<TWFRM_GraphicSelector>(host, layout.Selector, *layout.Selector);
    ASSERT_NE(frame, nullptr);

    // Cancelled: the box is clear again and nothing is stored.
    QStringList offered;
    WhenShown<TDlgSelDesc>([&offered](TDlgSelDesc& dialog) {
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(1781));
        for (int i = 0; i < dialog.ListView()->topLevelItemCount(); ++i)
            offered.append(dialog.ListView()->topLevelItem(i)->text(0));
        dialog.reject();
    });
    // Ticking the box opens the choice at once. When that is left without a result the tick has to
    // go again, as a ticked box with no dictionary behind it would be a false statement.
    Press(frame->CBDictionary());
    QApplication::processEvents();
    EXPECT_EQ(offered, (QStringList{u"Site names"_s, u"Soil kinds"_s}));
    EXPECT_FALSE(frame->CBDictionary()->isChecked());
    EXPECT_TRUE(layout.Selector->SelectorDictionary().isEmpty());
    EXPECT_TRUE(CodesOf(host).empty());

    WhenShown<TDlgSelDesc>([](TDlgSelDesc& dialog) {
        // The row is selected by the descriptor "SOILS", which is also what gets stored. The page
        // shows the readable name "Soil kinds" next to the box.
        dialog.ListView()->TrySelectItemByDesc(u"SOILS"_s);
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    });
    Press(frame->CBDictionary());
    QApplication::processEvents();
    EXPECT_EQ(layout.Selector->SelectorDictionary(), u"SOILS"_s);
    EXPECT_EQ(frame->LBDictionary()->text(), u"Soil kinds"_s);
    EXPECT_EQ(CodesOf(host), std::vector<uint16_t>{205});

    // Set elsewhere meanwhile: unticking clears it all the same.
    host.Notes.clear();
    // The model is changed without telling the page, which still shows "Soil kinds". The box is
    // ticked, so the next press clears the stored descriptor whatever it is by then.
    layout.Selector->SetSelectorDictionary(u"NAMES"_s);
    Press(frame->CBDictionary());
    EXPECT_TRUE(layout.Selector->SelectorDictionary().isEmpty());
    EXPECT_EQ(frame->LBDictionary()->text(), u"---"_s);
    EXPECT_EQ(CodesOf(host), std::vector<uint16_t>{205});
}

// ---- Page ----------------------------------------------------------------------------------------

namespace LayoutPagesTestDetail {

// The A4 page whose paper already agrees with its page size.
std::unique_ptr<TWClass_PageParams> SettledA4Page()
{
    // The page size is kept in hundredths of a centimetre: 21.0 becomes 2100 and 29.7 becomes
    // 2970. The tests that open the page compare the bytes before and after, and they need
    // parameters in which paper and page size already match.
    auto params = A4Page();
    params->PaperSize()->SetIsInGraphic(true);
    params->SetPageSizeX(2100);
    params->SetPageSizeY(2970);
    return params;
}

// The page size typed into the dialog that entering the field opens.
void EnterPageSize(TWFRM_PageParams& frame, TBorlexEdit* field, const QString& width, const QString& height)
{
    // Both sizes are captured by value, because the handler runs only after the focus change
    // further down. Return in the second field accepts both values together, so the page sees one
    // change and not two.
    WhenShown<TWRF_PageSizes>([width, height](TWRF_PageSizes& dialog) {
        Type(dialog.REX()->Editor(), width);
        Type(dialog.REY()->Editor(), height);
        QTest::keyClick(dialog.REY()->Editor(), Qt::Key_Return);
    });
    QApplication::setActiveWindow(frame.window());
    field->setFocus();
    QApplication::processEvents();
}

QStringList NamesOf(const TWClass_PaperSizes& sizes)
{
    QStringList names;
    for (qsizetype i = 0; i < sizes.PaperSizeCount(); ++i)
        names.append(sizes.PaperSize(i)->Name());
    return names;
}

} // namespace LayoutPagesTestDetail

TEST(LayoutPagesPage, AFormatAndTheOrientationAreChosenAndOpeningWritesNothing)
{
    auto params = SettledA4Page();
    RegisterFrameClasses();
    EXPECT_EQ(FrameClassRegistry().FindClass(params.get(), nullptr), &FrameClassOf<TWFRM_PageParams>());
    const TImages images;
    TPropertyFrameHost host;
    auto* frame = OpenedPage<TWFRM_PageParams>(host, params.get(), *params);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(ButtonsThatSayNothing(host.Window).isEmpty())
        << ButtonsThatSayNothing(host.Window).join(u", "_s).toStdString();
    EXPECT_EQ(frame->DdlPaperSizes()->currentText(), u"A4"_s);
    EXPECT_TRUE(frame->DdlPaperSizes()->isEnabled());
    // While a listed format is in use its size is only displayed. The fields open up with the
    // switch for a size of one's own, tested at the end.
    EXPECT_FALSE(frame->EDX()->isEnabled());
    EXPECT_EQ(frame->EDX()->text(), Ext_FloatToStrFixed(21.0, 2));
    EXPECT_TRUE(frame->RbtAlignPortrait()->isChecked());
    // The built-in formats, the layout's own and the system's are offered.
    EXPECT_GE(frame->DdlPaperSizes()->findText(u"A5"_s), 0);
    EXPECT_GE(frame->DdlPaperSizes()->findText(u"Banner"_s), 0);

    QApplication::setActiveWindow(frame->window());
    frame->DdlPaperSizes()->setFocus();
    // Typing in a closed combo box searches its entries and moves the current one with each key.
    // "A" may already pick some format before "A3" is complete, so repeated codes are folded.
    QTest::keyClicks(frame->DdlPaperSizes(), u"A3"_s);
    EXPECT_EQ(params->PaperSize()->Name(), u"A3"_s);
    EXPECT_EQ(params->PageSizeX(), 2970);
    EXPECT_EQ(params->PageSizeY(), 4200);
    EXPECT_EQ(Distinct(CodesOf(host)), std::vector<uint16_t>{263});

    host.Notes.clear();
    // Landscape swaps the two sides: 2970 x 4200 becomes 4200 x 2970. The format is still A3, now
    // marked as landscape.
    Press(frame->RbtAlignLandscape());
    EXPECT_EQ(params->PageSizeX(), 4200);
    EXPECT_EQ(params->PageSizeY(), 2970);
    EXPECT_TRUE(params->PaperSize()->IsLandscape());
    EXPECT_EQ(CodesOf(host), std::vector<uint16_t>{263});
    // The custom switch only opens the size fields.
    host.Notes.clear();
    const QByteArray before = params->SaveToBytes();
    // Nothing is stored yet, since no size has been entered. The press only exchanges which
    // controls can be used: the size fields come on and the list of formats goes off.
    Press(frame->CbxUserDefined());
    EXPECT_TRUE(frame->EDX()->isEnabled());
    EXPECT_FALSE(frame->DdlPaperSizes()->isEnabled());
    EXPECT_EQ(params->SaveToBytes(), before);
    EXPECT_TRUE(CodesOf(host).empty());
}

TEST(LayoutPagesPage, ASizeOfOnesOwnReplacesThePreviousOneAndAListedSizeIsNoneInEitherOrientation)
{
    const TGermanLocale german;
    auto params = SettledA4Page();
    TPropertyFrameHost host;
    auto* frame = OpenedPage<TWFRM_PageParams>(host, params.get(), *params);
    ASSERT_NE(frame, nullptr);
    Press(frame->CbxUserDefined());

    // Unchanged: nothing happens.
    EnterPageSize(*frame, frame->EDX(), u"21"_s, u"29,7"_s);
    EXPECT_TRUE(CodesOf(host).empty());
    EXPECT_EQ(params->PaperSize()->Name(), u"A4"_s);

    // 30,5 x 40 matches no listed format. It is stored as 3050 x 4000 and entered into the
    // document's list under the general name from the resources, marked as user defined.
    EnterPageSize(*frame, frame->EDX(), u"30,5"_s, u"40"_s);
    EXPECT_EQ(params->PageSizeX(), 3050);
    EXPECT_EQ(params->PageSizeY(), 4000);
    EXPECT_TRUE(params->PaperSize()->IsUserDefined());
    EXPECT_EQ(params->PaperSize()->Name(), LocalizedString(1219));
    EXPECT_EQ(NamesOf(*params->PaperSizes()).count(LocalizedString(1219)), 1);
    EXPECT_EQ(CodesOf(host), std::vector<uint16_t>{263});

    host.Notes.clear();
    // The second size of one's own takes the place of the first. The name occurs once in the list,
    // 31 x 41 is found there and 30.5 x 40 no longer is, so trying out sizes does not fill the
    // list.
    EnterPageSize(*frame, frame->EDY(), u"31"_s, u"41"_s);
    EXPECT_EQ(NamesOf(*params->PaperSizes()).count(LocalizedString(1219)), 1);
    const TWClass_PaperSize* own = params->PaperSizes()->Find(31.0, 41.0);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->Name(), LocalizedString(1219));
    EXPECT_EQ(params->PaperSizes()->Find(30.5, 40.0), nullptr);
    EXPECT_EQ(CodesOf(host), std::vector<uint16_t>{263});

    // A3 turned on its side is A3.
    host.Notes.clear();
    // 42 x 29,7 has the sides of A3 exchanged. The search for a listed format ignores the
    // orientation, so the result is A3 with landscape chosen and not another size of one's own.
    EnterPageSize(*frame, frame->EDX(), u"42"_s, u"29,7"_s);
    EXPECT_FALSE(params->PaperSize()->IsUserDefined());
    EXPECT_EQ(params->PaperSize()->Name(), u"A3"_s);
    EXPECT_EQ(frame->DdlPaperSizes()->currentText(), u"A3"_s);
    EXPECT_TRUE(frame->RbtAlignLandscape()->isChecked());
    EXPECT_EQ(CodesOf(host), std::vector<uint16_t>{263});
}

TEST(LayoutPagesPage, TheQuickSettingOffersThePagesFormat)
{
    auto params = SettledA4Page();
    // Empties the list of formats on offer. The quick setting would then have nothing to choose
    // from, so switching it on has to put at least the page's own format into the list.
    params->PaperSizes()->FreeAll();
    TPropertyFrameHost host;
    auto* frame = OpenedPage<TWFRM_PageParams>(host, params.get(), *params);
    ASSERT_NE(frame, nullptr);
    Press(frame->CbxAsQuicksetting());
    EXPECT_TRUE(params->AllowQuickConfig());
    EXPECT_EQ(NamesOf(*params->PaperSizes()), QStringList{u"A4"_s});
    EXPECT_EQ(CodesOf(host), std::vector<uint16_t>{293});
}

TEST(LayoutPagesPage, AFormatOfOnesOwnIsSavedIntoTheSystemListOnceUnderAFreeName)
{
    auto params = SettledA4Page();
    // Sets up a page with a size of its own by hand. Name, paper size, page size and list entry
    // all have to describe the same 30 x 40 cm, since the page is expected to open without
    // correcting anything.
    params->PaperSize()->SetName(LocalizedString(1219));
    params->PaperSize()->SetWidth(30.0);
    params->PaperSize()->SetHeight(40.0);
    params->PaperSize()->SetIsUserDefined(true);
    params->SetPageSizeX(3000);
    params->SetPageSizeY(4000);
    params->PaperSizes()->AddPaperSize(LocalizedString(1219), 30.0, 40.0);
    auto system = TW_Borlex::CreateRoot<TWClass_PaperSizes>();
    int stores = 0;
    bool refuse = false;
    const TGraphicPaperSizesHooks old = SetGraphicPaperSizesHooks(
        {[&system]() -> const TWClass_PaperSizes* { return system.get(); },
         [&](const TWClass_PaperSizes& sizes) {
             if (refuse)
                 throw EBorlexError::CreateRes(1639);
             ++stores;
             for (qsizetype i = 0; i < sizes.PaperSizeCount(); ++i)
                 if (sizes.PaperSize(i)->IsGraphicOnly)
                     system->AddClassCopyToCollection(sizes.PaperSize(i));
         }});
    const TImages images;
    TPropertyFrameHost host;
    auto* frame = OpenedPage<TWFRM_PageParams>(host, params.get(), *params);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->CbxUserDefined()->isChecked());
    ASSERT_TRUE(frame->BtnAddToSystem()->isEnabled());
    // Saves under a name: the handler is queued first, then the button is clicked. frame is
    // captured by reference and the name is copied into the inner handler, which runs later.
    const auto saveAs = [&frame](const QString& name) {
        WhenShown<TFRM_Dlg_String>([name](TFRM_Dlg_String& dialog) {
            Type(dialog.EDString(), name);
            QTest::keyClick(dialog.EDString(), Qt::Key_Return);
        });
        QTest::mouseClick(frame->BtnAddToSystem(), Qt::LeftButton);
        QApplication::processEvents();
    };
    {
        // A name in use (whatever its letter case) is refused with its message.
        TMessageDialogRecorder dialogs;
        // "a3" is taken because the built-in A3 exists and letter case is ignored. The refusal
        // comes before the store is reached.
        saveAs(u"a3"_s);
        EXPECT_EQ(Shown(dialogs), QStringList{Plain(LocalizedStringFmt(1036, {u"a3"_s}))});
        EXPECT_EQ(dialogs.Captions(), QStringList{LocalizedString(8675)});
    }
    {
        // A store that fails says so; the page keeps its format.
        QStringList shown;
        // An exception from the store ends up in the application's handler. The test puts its own
        // in place to catch the text and restores the previous one straight after the attempt,
        // since its own refers to a list local to this block.
        const TApplicationExceptionHook previous =
            SetApplicationExceptionHook([&shown](const std::exception& error) { shown.append(QString::fromUtf8(error.what())); });
        refuse = true;
        saveAs(u"Poster"_s);
        refuse = false;
        SetApplicationExceptionHook(previous);
        EXPECT_EQ(shown.size(), 1);
        EXPECT_EQ(params->PaperSize()->Name(), LocalizedString(1219));
        EXPECT_TRUE(params->PaperSize()->IsUserDefined());
    }
    // Neither the name already in use nor the failing store has counted. The next attempt uses the
    // same name, "Poster", so the failed one has not reserved it.
    EXPECT_EQ(stores, 0);
    saveAs(u"Poster  "_s);
    EXPECT_EQ(stores, 1);
    EXPECT_EQ(NamesOf(*system), QStringList{u"Poster"_s});
    // After the store the page's own format carries the new name and is no longer user defined.
    // The trailing blanks of the typed name are gone, and the document's list gives "Poster" for
    // 30 x 40 as well, so all places agree.
    EXPECT_EQ(params->PaperSize()->Name(), u"Poster"_s);
    EXPECT_FALSE(params->PaperSize()->IsUserDefined());
    EXPECT_EQ(params->PaperSizes()->Find(30.0, 40.0)->Name(), u"Poster"_s);
    EXPECT_EQ(frame->DdlPaperSizes()->currentText(), u"Poster"_s);
    SetGraphicPaperSizesHooks(old);
}

// ---- Object frames -------------------------------------------------------------------------------

TEST(LayoutPagesObjectFrames, TheStartElevationIsEnteredOnlyWhileAlignedToAUsersElevation)
{
    const TGermanLocale german;
    auto elevation = TW_Borlex::CreateRoot<TWClass_MObjectFrameElevation>();
    elevation->SetUserStartElevation(true);
    elevation->SetStartElevation(12.5);
    RegisterFrameClasses();
    EXPECT_EQ(FrameClassRegistry().FindClass(elevation.get(), nullptr), &FrameClassOf<TWFRM_MObjectFrameElevation>());
    TPropertyFrameHost host;
    auto* frame = OpenedPage<TWFRM_MObjectFrameElevation>(host, elevation.get(), *elevation);
    ASSERT_NE(frame, nullptr);
    // Alignment is off, so the choice below it is locked. It still shows the stored state, with
    // the user's elevation selected, instead of being cleared.
    EXPECT_FALSE(frame->CBAlignElevation()->isChecked());
    EXPECT_TRUE(frame->RBUser()->isChecked());
    EXPECT_FALSE(frame->RBUser()->isEnabled());
    EXPECT_FALSE(frame->EDStart()->isEnabled());

    // The label switches the box.
    QTest::mouseClick(frame->LBAlign(), Qt::LeftButton);
    EXPECT_TRUE(elevation->AlignElevation());
    EXPECT_TRUE(frame->RBAuto()->isEnabled());
    EXPECT_TRUE(frame->EDStart()->isEnabled());
    EXPECT_EQ(CodesOf(host), std::vector<uint16_t>{276});

    // Cancelled: nothing changes.
    host.Notes.clear();
    // Types a new value and leaves with Escape. The dialog works on a copy of the number, so 12.5
    // has to survive in the model.
    WhenShown<TWRF_EditReal>([](TWRF_EditReal& dialog) {
        Type(dialog.EDReal()->Editor(), u"99"_s);
        QTest::keyClick(dialog.EDReal()->Editor(), Qt::Key_Escape);
    });
    frame->EnterStartElevation();
    QApplication::processEvents();
    EXPECT_EQ(elevation->StartElevation(), 12.5);
    EXPECT_TRUE(CodesOf(host).empty());

    WhenShown<TWRF_EditReal>([](TWRF_EditReal& dialog) {
        // Opens with the present value in the user's format and two decimals. "-123,45" is parsed
        // to the nearest double, the same one the literal below stands for, so the exact
        // comparison holds.
        EXPECT_EQ(dialog.EDReal()->Text(), u"12,50"_s);
        Type(dialog.EDReal()->Editor(), u"-123,45"_s);
        QTest::keyClick(dialog.EDReal()->Editor(), Qt::Key_Return);
    });
    QApplication::setActiveWindow(frame->window());
    frame->EDStart()->Editor()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(elevation->StartElevation(), -123.45);
    EXPECT_EQ(frame->EDStart()->Text(), u"-123,45"_s);
    EXPECT_EQ(CodesOf(host), std::vector<uint16_t>{276});

    host.Notes.clear();
    // Choosing the automatic elevation locks the field again. The entered value is not needed
    // then, and the change is reported like the others on this page.
    Press(frame->RBAuto());
    EXPECT_FALSE(elevation->UserStartElevation());
    EXPECT_FALSE(frame->EDStart()->isEnabled());
    EXPECT_EQ(CodesOf(host), std::vector<uint16_t>{276});
}

TEST(LayoutPagesObjectFrames, TheStartElevationQuickSettingTakesTheTypedNumberAndReportsARecalculation)
{
    const TGermanLocale german;
    auto setting = TW_Borlex::CreateRoot<TWClass_QVC_MFrameStartElevation>();
    setting->SetStartElevation(100);
    RegisterFrameClasses();
    EXPECT_EQ(FrameClassRegistry().FindClass(setting.get(), nullptr),
              &FrameClassOf<TWFRM_QVC_MFrameStartElevation>());
    TPropertyFrameHost host;
    auto* frame = OpenedPage<TWFRM_QVC_MFrameStartElevation>(host, setting.get(), *setting);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->LBStart()->text(), LocalizedStringColon(4181));
    EXPECT_EQ(frame->EDStart()->Text(), u"100,00"_s);
    EXPECT_TRUE(frame->EDStart()->isEnabled());
    EXPECT_FALSE(frame->EDStart()->toolTip().isEmpty());
    // The unit stands in a label of its own beside the field and is found by its object name. The
    // entry dialog takes the bare number.
    auto* unit = frame->findChild<QLabel*>(u"LNM"_s);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->text(), u"m"_s);
    EXPECT_TRUE(CodesOf(host).empty()) << "loading reports nothing";

    // Cancelled: nothing changes.
    WhenShown<TWRF_EditReal>([](TWRF_EditReal& dialog) {
        Type(dialog.EDReal()->Editor(), u"99"_s);
        QTest::keyClick(dialog.EDReal()->Editor(), Qt::Key_Escape);
    });
    frame->EnterStartElevation();
    QApplication::processEvents();
    EXPECT_EQ(setting->StartElevation(), 100);
    EXPECT_TRUE(CodesOf(host).empty());

    // Text that is no number is refused at the field and the dialog stays open; leaving it then
    // keeps the old value.
    for (const char16_t* typed : {u"abc", u"1e400", u"NaN"}) {
        // The recorder and the flags are created anew in each round, so the expected single
        // message belongs to the text of that round.
        TMessageDialogRecorder messages;
        bool stayedOpen = false;
        QPoint underTheField;
        WhenShown<TWRF_EditReal>([&messages, &stayedOpen, &underTheField, typed](TWRF_EditReal& dialog) {
            Type(dialog.EDReal()->Editor(), QString::fromUtf16(typed));
            QTest::keyClick(dialog.EDReal()->Editor(), Qt::Key_Return);
            stayedOpen = dialog.isVisible();
            // The lower left corner of the field in screen coordinates. It has to be read before
            // Escape, since the field no longer has a place on the screen afterwards. The message
            // is expected at exactly this point.
            underTheField = dialog.EDReal()->mapToGlobal(QPoint(0, dialog.EDReal()->height()));
            QTest::keyClick(dialog.EDReal()->Editor(), Qt::Key_Escape);
        });
        frame->EnterStartElevation();
        QApplication::processEvents();
        const std::string what = QString::fromUtf16(typed).toStdString();
        EXPECT_TRUE(stayedOpen) << what;
        ASSERT_EQ(messages.Requests.size(), 1u) << what;
        EXPECT_EQ(messages.Requests[0].Text.simplified(), LocalizedString(6064).simplified()) << what;
        // Compares the place where the message was requested, not just its text. In a larger
        // dialog the user can then see which field is meant.
        EXPECT_EQ(messages.Requests[0].Point, underTheField) << what << ": the message stands at the field";
        EXPECT_EQ(setting->StartElevation(), 100) << what;
        EXPECT_EQ(frame->EDStart()->Text(), u"100,00"_s) << what;
        EXPECT_TRUE(CodesOf(host).empty()) << what;
    }

    // A German user's decimal comma: 12,5 is 12.5 m, never 125; entering the field opens the
    // dialog as a click does.
    WhenShown<TWRF_EditReal>([](TWRF_EditReal& dialog) {
        EXPECT_EQ(dialog.EDReal()->Text(), u"100,00"_s);
        Type(dialog.EDReal()->Editor(), u"12,5"_s);
        QTest::keyClick(dialog.EDReal()->Editor(), Qt::Key_Return);
    });
    QApplication::setActiveWindow(frame->window());
    frame->EDStart()->Editor()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(setting->StartElevation(), 12.5);
    EXPECT_EQ(frame->EDStart()->Text(), u"12,50"_s);
    EXPECT_EQ(CodesOf(host), std::vector<uint16_t>{203});

    // The help picture shows 0 without touching the setting.
    host.Notes.clear();
    // The sample value appears in the field only. The setting keeps its 12.5 and no recalculation
    // is asked for, so the pictures can be made from a real layout.
    frame->SetHelpCtrlClassMode(true);
    EXPECT_EQ(frame->EDStart()->Text(), u"0,00"_s);
    EXPECT_EQ(setting->StartElevation(), 12.5);
    EXPECT_TRUE(CodesOf(host).empty());
}

TEST(LayoutPagesObjectFrames, AnElementsObjectNumberCountsOnlyInAMultiObjectFrameAndItsQueryIsTheLastBracket)
{
    auto frameGroup = TW_Borlex::CreateRoot<TWClass_MObjectFrame>();
    // The element with the link sits inside a multi-object frame, which gives the object number
    // its meaning. The link is created with the element as parent and handed over to it.
    auto* inFrame = frameGroup->Add(TTestGroupChild::Create(WLOT_DrawVarText, u"Name"_s, 0, 0, 100, 100));
    auto link = TW_Borlex::CreateChild<TWClass_GraphicObjectLink>(inFrame);
    TWClass_GraphicObjectLink* placed = link.get();
    inFrame->Insert(std::move(link));
    RegisterFrameClasses();
    EXPECT_EQ(FrameClassRegistry().FindClass(placed, nullptr), &FrameClassOf<TWFRM_MObjectFrameLink>());
    TPropertyFrameHost host;
    auto* frame = OpenedPage<TWFRM_MObjectFrameLink>(host, placed, *placed);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->EDIndex()->isEnabled());
    Type(frame->EDIndex()->Editor(), u"3"_s);
    EXPECT_EQ(placed->MFrameObjIndex(), 3);
    EXPECT_EQ(Distinct(CodesOf(host)), std::vector<uint16_t>{203});

    // The last outer pair of brackets counts, and brackets inside it belong to the text: "Layers
    // [old] [-> LAYERS [2]]" gives "-> LAYERS [2]" and not "2". A text without brackets stores an
    // empty name.
    const struct
    {
        QString Typed;
        QString Stored;
    } queries[] = {{u"Wells [-> WELLS]"_s, u"-> WELLS"_s},
                   {u"Layers [old] [-> LAYERS [2]]"_s, u"-> LAYERS [2]"_s},
                   {u"no brackets"_s, QString()}};
    for (const auto& q : queries) {
        host.Notes.clear();
        Type(frame->EDQuery(), q.Typed);
        EXPECT_EQ(placed->QueryName(), q.Stored) << q.Typed.toStdString();
        EXPECT_EQ(Distinct(CodesOf(host)), std::vector<uint16_t>{203});
    }

    // Outside a multi-object frame there is no object number to choose.
    auto alone = TTestGroupChild::Create(WLOT_DrawVarText, u"Alone"_s, 0, 0, 100, 100);
    auto aloneLink = TW_Borlex::CreateChild<TWClass_GraphicObjectLink>(alone.get());
    TWClass_GraphicObjectLink* aloneLinkPlaced = aloneLink.get();
    alone->Insert(std::move(aloneLink));
    auto* aloneFrame = OpenedPage<TWFRM_MObjectFrameLink>(host, aloneLinkPlaced, *aloneLinkPlaced);
    ASSERT_NE(aloneFrame, nullptr);
    EXPECT_FALSE(aloneFrame->EDIndex()->isEnabled());
    EXPECT_FALSE(aloneFrame->GBMultiFrame()->isEnabled());
    host.Handler.SetPropertyObject(nullptr);
}

// ---- Document notices and names ------------------------------------------------------------------

TEST(LayoutPagesDocument, ADocumentThatCannotBeEditedShowsOnlyTheNotice)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    RegisterFrameClasses();
    // The second argument is the object the lookup starts from. The same layout gets another page
    // as soon as it is marked as a quick layout, without being registered differently.
    EXPECT_EQ(FrameClassRegistry().FindClass(graphic.get(), graphic.get()), &FrameClassOf<TWFRM_Graphic>());
    graphic->SetIsQuickLayout(true);
    EXPECT_EQ(FrameClassRegistry().FindClass(graphic.get(), graphic.get()), &FrameClassOf<TWFRM_HintGraphicReadOnly>());
    TPropertyFrameHost host;
    auto* frame = OpenedPage<TWFRM_HintGraphicReadOnly>(host, graphic.get(), *graphic);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->LBHint()->text(), LocalizedString(3250));
    // The host may stack several pages for one object. None of them may be the editable document
    // page, as the notice would otherwise stand beside fields that can be changed.
    for (size_t i = 0; host.Frame(i); ++i)
        EXPECT_EQ(dynamic_cast<TWFRM_Graphic*>(host.Frame(i)), nullptr);
}

TEST(LayoutPagesDocument, ANamedSymbolIsRenamedOnItsNamePage)
{
    auto symbol = TW_Borlex::CreateRoot<TWClass_NamedSymbol>();
    symbol->SetEntryName(u"Pump"_s);
    RegisterFrameClasses();
    EXPECT_EQ(FrameClassRegistry().FindClass(symbol.get(), nullptr), &FrameClassOf<TWFRM_UserClassName>());
    TPropertyFrameHost host;
    auto* frame = OpenedPage<TWFRM_UserClassName>(host, symbol.get(), *symbol);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->EDName()->text(), u"Pump"_s);
    // The name is trimmed at the right and reported with 208, the code that the names of elements
    // use as well.
    Type(frame->EDName(), u"Well pump  "_s);
    EXPECT_EQ(symbol->EntryName(), u"Well pump"_s);
    EXPECT_EQ(Distinct(CodesOf(host)), std::vector<uint16_t>{208});
    host.Notes.clear();
    frame->SetHelpCtrlClassMode(true);
    EXPECT_EQ(frame->EDName()->text(), u"S3SCHDAT"_s);
    EXPECT_EQ(symbol->EntryName(), u"Well pump"_s);
    EXPECT_TRUE(CodesOf(host).empty());
}

// ---- Unit systems --------------------------------------------------------------------------------

namespace LayoutPagesTestDetail {

// The predefined unit systems as the registered ones for the lifetime of the object.
class TUnitSystemsScope
{
public:
    // The unit systems are kept in one place for the whole program and are loaded here from a
    // temporary folder. As a member, FFolder exists before this body runs and is removed only
    // after the destructor has freed the systems.
    TUnitSystemsScope() { LoadUnitSystems(FFolder.path()); }
    ~TUnitSystemsScope() { FreeUnitSystems(); }
    TUnitSystemsScope(const TUnitSystemsScope&) = delete;
    TUnitSystemsScope& operator=(const TUnitSystemsScope&) = delete;

    // Reads from the global holder, so it may be called only while an object of this class exists.
    // The returned system belongs to the holder.
    static const TWClass_UnitSystem* System(qsizetype index) { return UnitSystemsHolder()->UnitSystems()->UnitSystem(index); }

private:
    QTemporaryDir FFolder;
};

QStringList Entries(const QComboBox& list)
{
    QStringList entries;
    for (int i = 0; i < list.count(); ++i)
        entries.append(list.itemText(i));
    return entries;
}

} // namespace LayoutPagesTestDetail

TEST(LayoutPagesUnitSystems, AnUninstalledDefaultShowsUnknownFirstUntilARealOneIsChosen)
{
    const TUnitSystemsScope units;
    ASSERT_GE(UnitSystemsHolder()->UnitSystems()->UnitSystemCount(), 3);
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    TWClass_GraphicUnitSystems* systems = graphic->GraphicUnitSystems();
    ASSERT_NE(systems, nullptr);
    // A GUID that none of the loaded systems has, as when a layout comes from an installation with
    // other unit systems.
    systems->SetDefaultUnitSystem(u"{00000000-0000-0000-0000-00000000BEEF}"_s);
    RegisterFrameClasses();
    EXPECT_EQ(FrameClassRegistry().FindClass(systems, nullptr), &FrameClassOf<TWFRM_GraphicUnitSystems>());
    TPropertyFrameHost host;
    auto* frame = OpenedPage<TWFRM_GraphicUnitSystems>(host, systems, *systems);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->DdlDefault()->currentText(), LocalizedString(2893));
    // The list has one entry more than there are systems: the "unknown" entry stands in for the
    // default that could not be found. Opening the page must not replace the stored GUID by an
    // installed one.
    EXPECT_EQ(frame->DdlDefault()->count(), UnitSystemsHolder()->UnitSystems()->UnitSystemCount() + 1);
    EXPECT_FALSE(frame->GrpSystems()->isEnabled());

    const TWClass_UnitSystem* second = TUnitSystemsScope::System(1);
    QApplication::setActiveWindow(frame->window());
    frame->DdlDefault()->setFocus();
    // Picks the entry by typing its name. With a real system chosen the "unknown" entry has done
    // its duty and is removed, so the user cannot go back to it.
    QTest::keyClicks(frame->DdlDefault(), second->CurrentName());
    EXPECT_EQ(systems->DefaultUnitSystem(), second->GetGUID());
    EXPECT_FALSE(Entries(*frame->DdlDefault()).contains(LocalizedString(2893)));
    EXPECT_EQ(CodesOf(host), std::vector<uint16_t>{291});

    // The same one again: nothing.
    host.Notes.clear();
    const int index = frame->DdlDefault()->currentIndex();
    // Moving away and back makes the box announce a change twice. The page has to compare with the
    // stored GUID: no selection stores nothing, and the same system again is no change.
    frame->DdlDefault()->setCurrentIndex(-1);
    frame->DdlDefault()->setCurrentIndex(index);
    EXPECT_TRUE(CodesOf(host).empty());
}

TEST(LayoutPagesUnitSystems, AFixedListOffersAtLeastTheDefaultAndUnfixingEmptiesIt)
{
    const TUnitSystemsScope units;
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    TWClass_GraphicUnitSystems* systems = graphic->GraphicUnitSystems();
    // (The first predefined unit system, the one without conversion, has no GUID.)
    const TWClass_UnitSystem* first = TUnitSystemsScope::System(1);
    const TWClass_UnitSystem* second = TUnitSystemsScope::System(2);
    systems->SetDefaultUnitSystem(first->GetGUID());
    TPropertyFrameHost host;
    auto* frame = OpenedPage<TWFRM_GraphicUnitSystems>(host, systems, *systems);
    ASSERT_NE(frame, nullptr);
    Press(frame->CbxFixed());
    EXPECT_TRUE(systems->UnitSystemFixed());
    // Fixing the list must not leave it empty, since the default would then not be among the
    // systems allowed. The page enters the default by itself.
    ASSERT_EQ(systems->UnitSystemGUIDs()->Count(), 1);
    EXPECT_EQ(systems->UnitSystemGUIDs()->GetString(0), first->GetGUID());
    EXPECT_TRUE(frame->GrpSystems()->isEnabled());
    // The default's node cannot be unticked; another one is offered by ticking it.
    QTreeWidgetItem* firstNode = frame->Tree()->topLevelItem(1);
    QTreeWidgetItem* secondNode = frame->Tree()->topLevelItem(2);
    EXPECT_FALSE(firstNode->flags() & Qt::ItemIsEnabled);
    EXPECT_EQ(firstNode->checkState(0), Qt::Checked);
    // Ticking and unticking act on the stored list at once. HasString looks for the GUID, not for
    // the displayed name.
    secondNode->setCheckState(0, Qt::Checked);
    EXPECT_TRUE(systems->UnitSystemGUIDs()->HasString(second->GetGUID(), true));
    secondNode->setCheckState(0, Qt::Unchecked);
    EXPECT_FALSE(systems->UnitSystemGUIDs()->HasString(second->GetGUID(), true));

    Press(frame->CbxFixed());
    EXPECT_FALSE(systems->UnitSystemFixed());
    // Unfixing empties the list, including the default that was entered automatically. An empty
    // list together with the cleared switch means that no restriction applies.
    EXPECT_EQ(systems->UnitSystemGUIDs()->Count(), 0);
    EXPECT_FALSE(frame->GrpSystems()->isEnabled());
    Press(frame->CbxAllowQuickConfig());
    EXPECT_TRUE(systems->AllowQuickConfig());
    // None of these asks for a recalculation.
    EXPECT_TRUE(CodesOf(host).empty());
}

TEST(LayoutPagesUnitSystems, AChoiceInTheQuickViewIsKeptOnlyWhileThePageIsShown)
{
    const TUnitSystemsScope units;
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->SetIsQuickLayout(true);
    TWClass_GraphicUnitSystems* systems = graphic->GraphicUnitSystems();
    // (The first predefined unit system, the one without conversion, has no GUID.)
    const TWClass_UnitSystem* first = TUnitSystemsScope::System(1);
    const TWClass_UnitSystem* second = TUnitSystemsScope::System(2);
    systems->SetDefaultUnitSystem(first->GetGUID());
    {
        // The inner block matters: its end destroys the host with the page, and that is when the
        // former default has to come back.
        TPropertyFrameHost host;
        auto* frame = OpenedPage<TWFRM_GraphicUnitSystems>(host, systems, *systems);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->LblDefault()->text(), LocalizedString(8621));
        EXPECT_FALSE(frame->CbxFixed()->isVisibleTo(frame));
        // While the page is shown, the choice in the quick view works like a real change: it is
        // stored and reported so that the picture can be recalculated.
        frame->DdlDefault()->setCurrentIndex(frame->DdlDefault()->findText(second->CurrentName()));
        EXPECT_EQ(systems->DefaultUnitSystem(), second->GetGUID());
        EXPECT_EQ(CodesOf(host), std::vector<uint16_t>{291});
    }
    // The stored default is the first system again, so a quick look does not alter the layout for
    // good. The flag remains set and records that the choice had been changed.
    EXPECT_EQ(systems->DefaultUnitSystem(), first->GetGUID());
    EXPECT_TRUE(systems->QVCDefaultUnitSystemChanged);
}

// ---- Standard layout list ------------------------------------------------------------------------

TEST(LayoutPagesLayoutList, MarkingAListStandardCannotBeUndoneOnItsPageAndAnotherReplacesIt)
{
    const QString sub = u"ChildWindows\\GRFMAIN"_s;
    // The page writes to the program's real settings. The present entry is read first and written
    // back at the end, so the test leaves the user's standard list in place.
    const QString before = ExtReg_ReadString(sub, u"LayoutList"_s, u"Default"_s, QString());
    auto first = TW_Borlex::CreateRoot<TWClass_LayoutList>();
    first->SetClassFileName(u"/data/layouts/Site.gll"_s);
    first->ActLayoutNumb = 3;
    auto second = TW_Borlex::CreateRoot<TWClass_LayoutList>();
    second->SetClassFileName(u"/data/layouts/Wells.gll"_s);
    RegisterFrameClasses();
    EXPECT_EQ(FrameClassRegistry().FindClass(first.get(), nullptr), &FrameClassOf<TWFRM_LayoutList>());
    TPropertyFrameHost host;
    auto* frame = OpenedPage<TWFRM_LayoutList>(host, first.get(), *first);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->LBHint()->text(), LocalizedString(3656));
    EXPECT_FALSE(frame->CBDef()->isChecked());
    Press(frame->CBDef());
    // The press stores the list's file name and the number of its current layout together. No code
    // is sent, because nothing in the list itself has changed.
    EXPECT_EQ(ExtReg_ReadString(sub, u"LayoutList"_s, u"Default"_s, QString()), u"/data/layouts/Site.gll"_s);
    EXPECT_EQ(ExtReg_ReadInteger(sub, u"LayoutList"_s, u"Index"_s, 0), 3);
    // A standard can be replaced but not taken away, so the box is locked once it is ticked. The
    // way to another standard is to mark another list, as the end of the test does.
    EXPECT_FALSE(frame->CBDef()->isEnabled());
    EXPECT_TRUE(CodesOf(host).empty());

    // Shown again (the name compared ignoring case), it stays marked and cannot be unmarked.
    first->SetClassFileName(u"/DATA/layouts/site.GLL"_s);
    auto* again = OpenedPage<TWFRM_LayoutList>(host, first.get(), *first);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->CBDef()->isChecked());
    EXPECT_FALSE(again->CBDef()->isEnabled());
    auto* other = OpenedPage<TWFRM_LayoutList>(host, second.get(), *second);
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(other->CBDef()->isChecked());
    Press(other->CBDef());
    EXPECT_EQ(ExtReg_ReadString(sub, u"LayoutList"_s, u"Default"_s, QString()), u"/data/layouts/Wells.gll"_s);
    host.Handler.SetPropertyObject(nullptr);
    ExtReg_WriteString(sub, u"LayoutList"_s, u"Default"_s, before);
}

TEST(LayoutPagesLayoutList, ALayoutOfTheListIsRenamedBesideItsPreview)
{
    auto list = TW_Borlex::CreateRoot<TWClass_LayoutList>();
    auto layout = TW_Borlex::CreateRoot<TWClass_Graphic>();
    layout->SetDescription(u"Site plan"_s);
    list->AddLayout(*layout);
    ASSERT_EQ(list->LayoutCount(), 1);
    // The test works with the layout as the list holds it and not with the object passed to
    // AddLayout. Edits on the page have to reach this one.
    TWClass_Graphic* member = list->Layout(0);
    RegisterFrameClasses();
    // The page is the list's own view of a layout; elsewhere a layout keeps its document pages.
    EXPECT_EQ(FrameClassRegistry().FindClass(member, list.get()), &FrameClassOf<TWFRM_GraphicLayout>());
    EXPECT_NE(FrameClassRegistry().FindClass(member, member), &FrameClassOf<TWFRM_GraphicLayout>());

    const TImages images;
    TPropertyFrameHost host(QSize(760, 560));
    const QByteArray before = list->SaveToBytes();
    host.Handler.SetPropertyObject(list.get());
    QApplication::processEvents();
    host.Tree->expandAll();
    QTreeWidgetItem* node = nullptr;
    // Goes through all levels of the tree, since layouts hang below the node of their list. On
    // failure the message prints the texts of the nodes that were there.
    for (QTreeWidgetItemIterator it(host.Tree); *it && !node; ++it)
        if ((*it)->text(0) == u"Site plan"_s)
            node = *it;
    ASSERT_NE(node, nullptr) << host.NodeTexts().join(u" | "_s).toStdString();
    host.Click(node);
    QApplication::processEvents();
    auto* frame = dynamic_cast<TWFRM_GraphicLayout*>(host.Frame(0));
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(host.ChangeCodes().empty());
    EXPECT_EQ(list->SaveToBytes(), before);
    EXPECT_EQ(frame->tbx_Description()->text(), u"Site plan"_s);
    // The graphics window's preview shows the layout's thumbnail below the name.
    auto* preview = dynamic_cast<TWFRM_GraphicPreview*>(frame->GraphicPreview());
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->objectName(), u"CollectionFrame"_s);
    EXPECT_EQ(preview->GetPropertyClassObject(), member);
    EXPECT_GT(preview->height(), frame->tbx_Description()->height());
    const QImage shown = preview->ThumbImage()->pixmap().toImage();
    const QImage thumb = member->QView_ThumbNeeded();
    ASSERT_FALSE(shown.isNull());
    // Checks the proportions without knowing the size of the preview. A thumbnail of 100 x 200
    // shown at 50 x 100 scales into that box exactly; shown at 60 x 100 it would give 50 x 100 and
    // the comparison would fail.
    EXPECT_EQ(shown.size(), thumb.size().scaled(shown.size(), Qt::KeepAspectRatio));

    Type(frame->tbx_Description(), u"Site plan north"_s);
    QApplication::processEvents();
    EXPECT_EQ(member->Description(), u"Site plan north"_s);
    // The tree node follows the new name while the page is still open, so the list and the field
    // do not contradict each other.
    EXPECT_EQ(node->text(0), u"Site plan north"_s);
    // A name changes nothing that is drawn.
    EXPECT_TRUE(host.ChangeCodes().empty());

    // An overlong pasted name stops at the field's limit.
    QApplication::clipboard()->setText(QString(100000, u'x'));
    Type(frame->tbx_Description(), QString());
    QTest::keyClick(frame->tbx_Description(), Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(member->Description(), QString(TWFRM_GraphicLayout::MaxDescriptionLength, u'x'));
    host.Handler.SetPropertyObject(nullptr);
}

namespace LayoutPagesTestDetail {

QStringList ObjectNames(const TWClass_WQResultObjects& objects)
{
    QStringList names;
    for (qsizetype i = 0; i < objects.Count(); ++i)
        names.append(objects.Item(i)->VisName());
    return names;
}

// The enabled state of delete, up, down, edit and refresh, in this order.
std::vector<bool> ButtonStates(const TWFRM_MObjectFrameParams& page)
{
    return {page.SB_Delete()->isEnabled(), page.SB_Up()->isEnabled(), page.SB_Down()->isEnabled(),
            page.SB_Work()->isEnabled(), page.SB_Refresh()->isEnabled()};
}

} // namespace LayoutPagesTestDetail

TEST(LayoutPagesObjectFrames, TheObjectListsButtonsFollowItsObjectsAndTheSelection)
{
    auto frameGroup = TW_Borlex::CreateRoot<TWClass_MObjectFrame>();
    TWClass_MObjectFrameParams* params = frameGroup->FrameParams();
    ASSERT_NE(params, nullptr);
    TWClass_WQResultObjects* objects = params->FrameElements()->Objects();
    RegisterFrameClasses();
    EXPECT_EQ(FrameClassRegistry().FindClass(params, nullptr), &FrameClassOf<TWFRM_MObjectFrameParams>());
    const TImages images;
    TPropertyFrameHost host;
    auto* page = OpenedPage<TWFRM_MObjectFrameParams>(host, params, *frameGroup);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(ButtonsThatSayNothing(host.Window).isEmpty())
        << ButtonsThatSayNothing(host.Window).join(u", "_s).toStdString();
    EXPECT_EQ(Plain(page->LBHint()->text()), Plain(LocalizedString(3305) + u' ' + LocalizedString(3647)));
    EXPECT_EQ(ButtonStates(*page), (std::vector<bool>{false, false, false, false, false}));

    // One object: refresh, and delete once it is selected; selecting it lets the frame draw it.
    objects->AddLocationObject(u"PRJ001"_s, 1, u"B 1"_s);
    // The objects were added to the model behind the page's back. Taking the object away and
    // showing it again builds the page anew from the changed list.
    host.Handler.SetPropertyObject(nullptr);
    page = OpenedPage<TWFRM_MObjectFrameParams>(host, params, *frameGroup);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(ButtonStates(*page), (std::vector<bool>{false, false, false, false, true}));
    ClickRow(page->ObjectsView(), 0);
    // One object can be deleted but not moved. Refresh needs no selection, only an object in the
    // list.
    EXPECT_EQ(ButtonStates(*page), (std::vector<bool>{true, false, false, false, true}));
    // The frame learns the selected object by its identifier and 278 asks it to draw that one. A
    // second click on the same row leaves the identifier as it is and must stay silent.
    EXPECT_EQ(params->CurrentSelectedObjectINVID, objects->Item(0)->ObjectIdent());
    EXPECT_EQ(CodesOf(host), std::vector<uint16_t>{278});
    host.Notes.clear();
    ClickRow(page->ObjectsView(), 0);
    EXPECT_TRUE(CodesOf(host).empty()) << "the same object again";
    QTest::mouseClick(page->SB_Refresh(), Qt::LeftButton);
    EXPECT_EQ(CodesOf(host), std::vector<uint16_t>{277});

    // Three objects: moved up, then one deleted after the question (a declined one keeps all).
    objects->AddLocationObject(u"PRJ001"_s, 2, u"B 2"_s);
    objects->AddLocationObject(u"PRJ001"_s, 3, u"B 3"_s);
    host.Handler.SetPropertyObject(nullptr);
    page = OpenedPage<TWFRM_MObjectFrameParams>(host, params, *frameGroup);
    ASSERT_NE(page, nullptr);
    ClickRow(page->ObjectsView(), 2);
    EXPECT_EQ(ButtonStates(*page), (std::vector<bool>{true, true, true, true, true}));
    host.Notes.clear();
    QTest::mouseClick(page->SB_Up(), Qt::LeftButton);
    // The third object moved up by one: B 1, B 2, B 3 becomes B 1, B 3, B 2. The lookup by project
    // and number is checked afterwards, because a lookup that kept the old positions would now
    // return B 3 when asked for object 2.
    EXPECT_EQ(ObjectNames(*objects), (QStringList{u"B 1"_s, u"B 3"_s, u"B 2"_s}));
    EXPECT_EQ(CodesOf(host), std::vector<uint16_t>{276});
    EXPECT_EQ(objects->FindLocationObject(u"PRJ001"_s, 2), objects->Item(2)) << "found at its new place";
    host.Notes.clear();
    {
        TMessageDialogRecorder dialogs(mrNo);
        QTest::mouseClick(page->SB_Delete(), Qt::LeftButton);
        EXPECT_EQ(dialogs.Texts(), QStringList{LocalizedString(1717) + u'?'});
    }
    EXPECT_EQ(objects->Count(), 3);
    EXPECT_TRUE(CodesOf(host).empty());
    {
        TMessageDialogRecorder dialogs(mrYes);
        QTest::mouseClick(page->SB_Delete(), Qt::LeftButton);
    }
    // The selection has moved along with B 3, so the deletion removes that one and not the object
    // now standing in its former row.
    EXPECT_EQ(ObjectNames(*objects), (QStringList{u"B 1"_s, u"B 2"_s}));
    EXPECT_EQ(CodesOf(host), std::vector<uint16_t>{276});
    host.Handler.SetPropertyObject(nullptr);
}

TEST(LayoutPagesObjectFrames, TheObjectListOfALayoutInALayoutListIsNotChangedHere)
{
    auto layout = TW_Borlex::CreateRoot<TWClass_Graphic>();
    auto* frameGroup = layout->GraphicObjects()->AddClassToCollection<TWClass_MObjectFrame>();
    frameGroup->SetElementPosition(0, 0, 1000, 1000);
    frameGroup->FrameParams()->FrameElements()->Objects()->AddLocationObject(u"PRJ001"_s, 1, u"B 1"_s);
    frameGroup->FrameParams()->FrameElements()->Objects()->AddLocationObject(u"PRJ001"_s, 2, u"B 2"_s);
    auto list = TW_Borlex::CreateRoot<TWClass_LayoutList>();
    list->AddLayout(*layout);
    auto* member = dynamic_cast<TWClass_MObjectFrame*>(list->Layout(0)->GraphicObjects()->ElementAt(0));
    ASSERT_NE(member, nullptr);
    TWClass_MObjectFrameParams* params = member->FrameParams();
    if (params->FrameElements()->Objects()->Count() == 0) {
        // The list keeps its layouts without objects, as a layout is stored: the quick view fills them.
        params->FrameElements()->Objects()->AddLocationObject(u"PRJ001"_s, 1, u"B 1"_s);
        params->FrameElements()->Objects()->AddLocationObject(u"PRJ001"_s, 2, u"B 2"_s);
    }
    RegisterFrameClasses();
    const TImages images;
    TPropertyFrameHost host;
    // The whole list is given as the object to compare, not just the frame. Opening the page
    // therefore also writes the list twice, which is what the pointer check below is about.
    auto* page = OpenedPage<TWFRM_MObjectFrameParams>(host, params, *list);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->InLayoutList());
    EXPECT_EQ(Plain(page->LBHint()->text()), Plain(LocalizedString(3309)));
    // Written while the page shows them (as opening the page does), the objects stay the ones shown.
    const TWClass_WQResultObject* shown = params->FrameElements()->Objects()->Item(1);
    const QByteArray written = list->SaveToBytes();
    EXPECT_FALSE(written.isEmpty());
    EXPECT_EQ(params->FrameElements()->Objects()->Item(1), shown);
    EXPECT_EQ(params->FrameElements()->Objects()->Count(), 2);
    ClickRow(page->ObjectsView(), 1);
    // Two objects and a selected row would allow delete and move in a normal layout. Here only
    // refresh is on, since the objects come from the quick view and are not kept with the list.
    EXPECT_EQ(ButtonStates(*page), (std::vector<bool>{false, false, false, false, true}));
    host.Handler.SetPropertyObject(nullptr);
}

namespace LayoutPagesTestDetail {

// The object manager's objects of a project, as the shell offers them, for the test's lifetime.
class TObjectManagerObjects
{
public:
    TObjectManagerObjects()
    {
        // Two projects in the same database, with the foreign object placed between the two wanted
        // ones. A page that listed everything, or stopped at the first foreign entry, would show a
        // wrong selection.
        FResult->CheckAddProject(u"PRJ001"_s, u"Wells"_s);
        FResult->CheckAddProject(u"PRJ002"_s, u"Wells"_s);
        FResult->Objects()->AddLocationObject(u"PRJ001"_s, 1, u"B 1"_s);
        FResult->Objects()->AddLocationObject(u"PRJ002"_s, 1, u"Other 1"_s);
        FResult->Objects()->AddLocationObject(u"PRJ001"_s, 2, u"B 2"_s);
        // The hook refers to this object, so the object may be neither copied nor used after its
        // end; the destructor takes the hook out again. Each question is logged as
        // project@database, which lets a test check how often and for what the page asked.
        SetSObjectFrameObjectsHook([this](const QString& projectID, const QString& databaseName) {
            Asked.append(projectID + u'@' + databaseName);
            return FResult.get();
        });
    }
    ~TObjectManagerObjects() { SetSObjectFrameObjectsHook(nullptr); }
    TObjectManagerObjects(const TObjectManagerObjects&) = delete;
    TObjectManagerObjects& operator=(const TObjectManagerObjects&) = delete;

    QStringList Asked;

private:
    std::unique_ptr<TWClass_WQResult> FResult = TW_Borlex::CreateRoot<TWClass_WQResult>();
};

QStringList Entries(const QListWidget& list)
{
    QStringList entries;
    for (int row = 0; row < list.count(); ++row)
        entries.append(list.item(row)->text());
    return entries;
}

// Fills in the connection as it would be after an object had been dragged onto the frame. For a
// whole project the location is 0, as no single object is meant.
void ConnectTo(TWClass_SObjectFrameParams& params, TWL_SFrameConType type, int16_t location)
{
    params.SetConnectionType(type);
    params.ProjectParams()->SetPrjID(u"PRJ001"_s);
    params.ProjectParams()->SetPrjName(u"Site"_s);
    params.ProjectParams()->SetPrjDatabaseName(u"Wells"_s);
    params.SetLocationID(location);
}

} // namespace LayoutPagesTestDetail

TEST(LayoutPagesObjectFrames, ASingleObjectFrameShowsItsObjectAndOffersTheOthersOfItsProject)
{
    TElementPagesLayout layout;
    TWClass_SObjectFrameParams* params = layout.ObjectFrame->FrameParams();
    RegisterFrameClasses();
    EXPECT_EQ(FrameClassRegistry().FindClass(params, nullptr), &FrameClassOf<TWFRM_SObjectFrame>());
    const TImages images;
    TPropertyFrameHost host(QSize(760, 560));

    // Not connected: dashes and the hint to drag an object onto the frame.
    auto* page = OpenedPage<TWFRM_SObjectFrame>(host, params, *layout.Graphic);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->LBDBName()->text(), u"-"_s);
    EXPECT_EQ(page->LBLocName()->text(), u"-"_s);
    EXPECT_TRUE(page->PNHint()->isVisibleTo(page));
    EXPECT_FALSE(page->PNSelect()->isVisibleTo(page));
    EXPECT_EQ(page->PNHintLB()->text(), LocalizedString(3149));

    // Linked, the object manager found: the objects of the frame's project, its own selected.
    const TObjectManagerObjects manager;
    ConnectTo(*params, WLSCon_Link, 2);
    // The page is open on the unconnected frame. It is closed and opened again because the
    // connection was changed directly in the model.
    host.Handler.SetPropertyObject(nullptr);
    page = OpenedPage<TWFRM_SObjectFrame>(host, params, *layout.Graphic);
    ASSERT_NE(page, nullptr);
    // One question is enough for one opening, and it names the frame's own project and database.
    EXPECT_EQ(manager.Asked, QStringList{u"PRJ001@Wells"_s});
    EXPECT_EQ(page->LBDBName()->text(), u"Wells"_s);
    EXPECT_EQ(page->LBPRJName()->text(), u"Site"_s);
    EXPECT_TRUE(page->PNSelect()->isVisibleTo(page));
    EXPECT_FALSE(page->PNHint()->isVisibleTo(page));
    // "Other 1" is filtered out, as it belongs to the second project. The frame's object is
    // selected, so the user sees the present choice among the alternatives.
    EXPECT_EQ(Entries(*page->LocList()), (QStringList{u"B 1"_s, u"B 2"_s}));
    ASSERT_NE(page->LocList()->currentItem(), nullptr);
    EXPECT_EQ(page->LocList()->currentItem()->text(), u"B 2"_s);
    EXPECT_TRUE(page->RBLink()->isChecked());

    const QRect first = page->LocList()->visualItemRect(page->LocList()->item(0));
    QTest::mouseClick(page->LocList()->viewport(), Qt::LeftButton, Qt::NoModifier, first.center());
    QApplication::processEvents();
    // The click on "B 1" replaces only the object number. The kind of connection and the project
    // must stay as they were.
    EXPECT_EQ(params->LocationID(), 1);
    EXPECT_EQ(params->ConnectionType(), WLSCon_Link);
    EXPECT_EQ(params->ProjectParams()->PrjID(), u"PRJ001"_s);
    EXPECT_EQ(page->LBLocName()->text(), u"B 1"_s);
    EXPECT_EQ(Distinct(CodesOf(host)), std::vector<uint16_t>{275});
    host.Notes.clear();
    Press(page->RBData());
    // Switching from a link to stored data reports 201, while choosing another object reports 275.
    EXPECT_EQ(params->ConnectionType(), WLSCon_Data);
    EXPECT_EQ(CodesOf(host), std::vector<uint16_t>{201});

    // A whole project: no object name, no choice.
    ConnectTo(*params, WLSCon_Project, 0);
    host.Handler.SetPropertyObject(nullptr);
    page = OpenedPage<TWFRM_SObjectFrame>(host, params, *layout.Graphic);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->LBPRJName()->text(), u"Site"_s);
    // The name stays empty instead of showing a dash: a project is connected, it just has no
    // single object. All controls for choosing one are off.
    EXPECT_TRUE(page->LBLocName()->text().isEmpty());
    EXPECT_FALSE(page->GBCT()->isEnabled());
    EXPECT_FALSE(page->RBLink()->isEnabled());
    EXPECT_FALSE(page->LocList()->isEnabled());
    host.Handler.SetPropertyObject(nullptr);
}

TEST(LayoutPagesObjectFrames, ALinkedObjectTheObjectManagerCannotListShowsTheHint)
{
    TElementPagesLayout layout;
    TWClass_SObjectFrameParams* params = layout.ObjectFrame->FrameParams();
    // The frame is linked, but no hook for the object manager is installed in this test. The page
    // cannot list or name the object and shows "?" for it, different from the "-" of a frame
    // without a connection.
    ConnectTo(*params, WLSCon_Link, 1);
    RegisterFrameClasses();
    const TImages images;
    TPropertyFrameHost host(QSize(760, 560));
    auto* page = OpenedPage<TWFRM_SObjectFrame>(host, params, *layout.Graphic);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->PNHint()->isVisibleTo(page));
    EXPECT_FALSE(page->PNSelect()->isVisibleTo(page));
    EXPECT_EQ(page->PNHintLB()->text(), LocalizedString(3149));
    EXPECT_EQ(page->LBLocName()->text(), u"?"_s);
    host.Handler.SetPropertyObject(nullptr);
}

TEST(LayoutPagesTexts, AFormattedMacroIsEditedAsRichTextAndACancelledEditorChangesNothing)
{
    TElementPagesLayout layout;
    TWClass_TextParams* params = layout.VarText->TextParams();
    // Produces valid rich text from the plain macro. The flag is set along with it, because it
    // tells the page how the stored string is to be read.
    TBorlexRTF rtf;
    rtf.SetPlainText(u"$NAME$"_s);
    params->SetAsRTF(true);
    params->SetText(rtf.RTFString());
    const TImages images;
    TPropertyFrameHost host(QSize(760, 600));
    auto* page = OpenedPage<TWFRM_RTFVarTextMacro>(host, params, *layout.Graphic);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->BTCreate()->isEnabled());

    // Taken after the page has been opened, so that a difference can only come from the cancelled
    // editor.
    const QByteArray before = layout.Graphic->SaveToBytes();
    WhenShown<TWFRM_DLG_EditMakro>([](TWFRM_DLG_EditMakro& dialog) {
        dialog.Memo()->setPlainText(u"ignored"_s);
        QTest::mouseClick(dialog.ButtonCancel(), Qt::LeftButton);
    });
    QTest::mouseClick(page->BTCreate(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(layout.Graphic->SaveToBytes(), before);
    EXPECT_TRUE(CodesOf(host).empty());

    // The editor shows the rich text; its result goes back into the page's rich-text editor.
    bool richEditor = false;
    WhenShown<TWFRM_DLG_EditMakro>([&richEditor](TWFRM_DLG_EditMakro& dialog) {
        // The macro editor has a plain and a rich text part. The rich part may be absent, hence
        // the check before it is used. OK is pressed in either event, as the dialog would
        // otherwise stay open and block the test.
        richEditor = dialog.RTFFrame() && dialog.RTFFrame()->isVisibleTo(&dialog);
        if (richEditor) {
            EXPECT_EQ(dialog.RTFFrame()->RichEdit()->toPlainText(), u"$NAME$"_s);
            dialog.RTFFrame()->RichEdit()->setPlainText(u"$NAME$ rich"_s);
        }
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    });
    QTest::mouseClick(page->BTCreate(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(richEditor);
    EXPECT_TRUE(params->AsRTF());
    // Compares the readable text and not the rich text itself, whose formatting commands may
    // differ. The conversion can leave a line end behind, which trimmed() removes.
    EXPECT_EQ(RTFToPlainText(params->Text(), true).trimmed(), u"$NAME$ rich"_s);
    EXPECT_EQ(Distinct(CodesOf(host)), std::vector<uint16_t>{202});
}

TEST(LayoutPagesObjectFrames, HelpPicturesShowTheirSamples)
{
    TElementPagesLayout layout;
    RegisterFrameClasses();
    const TImages images;
    TPropertyFrameHost host(QSize(760, 560));
    auto* single = OpenedPage<TWFRM_SObjectFrame>(host, layout.ObjectFrame->FrameParams(), *layout.Graphic);
    ASSERT_NE(single, nullptr);
    // Taken before the help mode is switched on and compared at the very end, after the second
    // page was used as well. The sample names must not have reached the layout.
    const QByteArray before = layout.Graphic->SaveToBytes();
    single->SetHelpCtrlClassMode(true);
    EXPECT_EQ(single->LBDBName()->text(), u"Borlex-Database"_s);
    EXPECT_EQ(single->LBPRJName()->text(), LocalizedString(2084) + u" 1"_s);
    EXPECT_EQ(Entries(*single->LocList()), (QStringList{u"B 01"_s, u"B 02"_s, u"B 03"_s, u"B 04"_s}));
    EXPECT_EQ(single->LocList()->currentRow(), 0);
    EXPECT_TRUE(single->RBLink()->isChecked());

    // Created after the host, so it is destroyed first. The page showing it has to be closed
    // before that, which the last line does.
    auto frameGroup = TW_Borlex::CreateRoot<TWClass_MObjectFrame>();
    host.Handler.SetPropertyObject(nullptr);
    auto* list = OpenedPage<TWFRM_MObjectFrameParams>(host, frameGroup->FrameParams(), *frameGroup);
    ASSERT_NE(list, nullptr);
    list->SetHelpCtrlClassMode(true);
    QStringList shown;
    for (int i = 0; i < list->ObjectsView()->topLevelItemCount(); ++i)
        shown.append(list->ObjectsView()->topLevelItem(i)->text(0));
    EXPECT_EQ(shown, (QStringList{u"B 01"_s, u"B 02"_s, u"B 03"_s, u"B 04"_s}));
    EXPECT_TRUE(CodesOf(host).empty());
    EXPECT_EQ(layout.Graphic->SaveToBytes(), before);
    host.Handler.SetPropertyObject(nullptr);
}
