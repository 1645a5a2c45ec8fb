/*
 * Drives the modal pickers and the rich-text frame with simulated mouse and key events and checks
 * what they write back. A picker test first queues a handler with OnEditor, then makes the
 * blocking call that opens the dialog; the handler runs inside that dialog's event loop, so the
 * queuing has to come first. TTestMacroSource supplies the fixed fields and tables the pickers
 * show, and the tests rely on their order and number. TRichTextFixture binds a frame to a text
 * element, and its tests mainly judge the text stored in the element, not the editor's display.
 */
#include "ButtonHintCheck.h"
#include "PropertyFrameHost.h"
#include "SignPickerSteps.h"
#include "foundation/formats/TBorlexRTF.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "graphics/documents/ui/dialogs/TFRM_DLG_GraphicObjectLink.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_EditMakro.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_SelectTable.h"
#include "graphics/elements/text/TW_DrawText.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TWFRM_BasicRTF.h"
#include "gui/TWFRM_DLG_CharMap.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

// An object offering two groups of data fields; it may decline and leave the list to its
// information handler.
class TTestMacroSource : public TW_Borlex
{
    BORLEX_CLASS(TTestMacroSource)

    bool Declines = false;
    bool WithCAS = false;
    // Not owned: the test keeps the target alive while a dialog may ask for it. Null makes the
    // object its own information handler.
    TW_Borlex* InfoHandler = nullptr;

    TW_Borlex* GetFrameInfoHandler() override { return InfoHandler ? InfoHandler : this; }
    // The id is put into the text so that a test can see which property reached the source: 4
    // gives "Tables of property 4".
    QString TabList_GetInfoHint(uint8_t propId) const override
    {
        return u"Tables of property "_s + QString::number(propId);
    }
    // The order counts, because the table test addresses rows by index: 1 is Samples, 2 is Levels.
    // The number given with an entry comes back in front of the tab in the chosen text, as in
    // "9\tLevels [PEGEL]".
    void TabList_AddListItems(TW_Borlex* /*source*/, uint8_t /*propId*/, QStringList& list) override
    {
        TabList_AddListItem(list, u"Layers [SCHICHT]"_s, 7);
        TabList_AddListItem(list, u"Samples [PROBE]"_s, 8);
        TabList_AddListItem(list, u"Levels [PEGEL]"_s, 9);
    }
    bool ParameterTreeWithCAS() const override { return WithCAS; }
    // Builds two groups of two fields, six nodes in all, which the search test counts. A field has
    // its long name in column 0 and its macro name in column 1. Returning false declines, and then
    // neither the hint nor the tree has been touched.
    bool BuildParameterTree(TW_Borlex* /*source*/, uint8_t propId, QString& infoHint,
                            TWClass_BorlexTree* tree) override
    {
        if (Declines || !tree)
            return false;
        infoHint = u"Fields of property "_s + QString::number(propId);
        // Group nodes get no macro name, and the pickers refuse them as a choice.
        TWClass_BorlexTreeNode* location = tree->AddNameNode(nullptr, u"Location"_s, nullptr, 1);
        // The image matters to the result: with MacroImage the formula picker returns
        // $LOCREGHD.LONGNAME$, while FE, which has image 5, comes back as plain FE.
        tree->AddNameDescriptorNode(location, u"Long name"_s, nullptr, TWFRM_DLG_EditMakro::MacroImage,
                                    u"LOCREGHD.LONGNAME"_s);
        tree->AddNameDescriptorNode(location, u"pH value"_s, nullptr, 5, u"PH"_s);
        TWClass_BorlexTreeNode* chemistry = tree->AddNameNode(nullptr, u"Chemistry"_s, nullptr, 1);
        tree->AddNameDescriptorNode(chemistry, u"Phosphate"_s, nullptr, TWFRM_DLG_EditMakro::MacroImage, u"PO4"_s);
        tree->AddNameDescriptorNode(chemistry, u"Iron"_s, nullptr, 5, u"FE"_s);
        return true;
    }
};

BORLEX_CLASS_IMPL(TTestMacroSource, TW_Borlex)

namespace MacroEditorTestDetail {

// The zero timer fires once an event loop runs, which is the loop of the dialog opened next, so
// one call serves one dialog. The handler is captured by value because OnEditor has returned by
// then. The cast also checks that the expected kind of dialog came up.
template <class T> void OnEditor(std::function<void(T&)> handler)
{
    QTimer::singleShot(0, [handler] {
        auto* dialog = dynamic_cast<T*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QApplication::setActiveWindow(dialog);
        handler(*dialog);
        // A handler may end with the dialog still open, for instance after a failed ASSERT, which
        // returns only from the handler. Without this reject the blocking call in the test would
        // not come back.
        if (dialog->isVisible())
            dialog->reject();
    });
}

// Looks in column 1, where the macro name stands. A null result is caught by ChooseNode and
// DoubleClickNode, which assert on it.
QTreeWidgetItem* NodeOfMacro(TBorlexCxTreeList* list, const QString& macroName)
{
    return list->FindNodeByText(macroName, 1, false);
}

// Selects without mouse events, so nothing is confirmed by it. The old selection is cleared first
// to leave a single selected node, and the node is made both current and selected because the
// tests read either one.
void ChooseNode(TWFRM_DLG_EditMakro& dialog, QTreeWidgetItem* node)
{
    // A failed assertion leaves only this helper; the calling handler goes on with its next line.
    ASSERT_NE(node, nullptr);
    dialog.ParamList()->clearSelection();
    dialog.ParamList()->setCurrentItem(node);
    node->setSelected(true);
}

// A double click on the node, as the user gives it (the first press selects the node).
void DoubleClickNode(TBorlexCxTreeList* list, QTreeWidgetItem* node)
{
    ASSERT_NE(node, nullptr);
    // Scrolling has to come before the rectangle is read: visualItemRect depends on the scroll
    // position, and a point outside the viewport would miss the node.
    list->scrollToItem(node);
    const QPoint at = list->visualItemRect(node).center();
    // Item views take mouse events on their viewport, and the point is in viewport coordinates, so
    // the list widget itself would be the wrong target.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// Goes through the tree from top to bottom and tests each node's own hidden state. A field in a
// collapsed group therefore still counts as visible here.
QStringList VisibleLongNames(TBorlexCxTreeList* list)
{
    QStringList names;
    for (QTreeWidgetItemIterator it(list); *it; ++it)
        if (!(*it)->isHidden())
            names.append((*it)->text(0));
    return names;
}

// The rich-text frame on a text element's parameters, in a host.
struct TRichTextFixture
{
    // Stores "H2O" as RTF in the parameters before the frame is bound to them, so that
    // RunSetupEdits has a text to show. Activating the window and focusing the editor come last,
    // once the frame is shown, so that the editor is ready for keys.
    TRichTextFixture() : Host(QSize(760, 560))
    {
        Element = TW_Borlex::CreateRoot<TWClass_DrawText>();
        Params = Element->TextParams();
        Params->SetAsRTF(true);
        TBorlexRTF rtf;
        rtf.SetPlainText(u"H2O"_s);
        Params->SetText(rtf.RTFString());
        Frame = static_cast<TWFRM_BasicRTF*>(FrameClassOf<TWFRM_BasicRTF>().Create(Host.Box));
        Frame->SetPropertyClassObject(Params, &Host.Handler);
        Frame->RunSetupEdits();
        Frame->show();
        QApplication::setActiveWindow(Frame->window());
        Frame->RichEdit()->setFocus();
    }
    // The destructor body runs before the members are destroyed, so the frame goes while Element
    // and Host, which it was set up with, still exist.
    ~TRichTextFixture() { delete Frame; }
    // The stored text read back.
    std::unique_ptr<TBorlexRTF> Stored() const
    {
        // Reads from the parameters, not from the editor, so it shows what the frame has written
        // so far. The result is a snapshot: call it again after each further step.
        auto rtf = std::make_unique<TBorlexRTF>();
        rtf->SetRTFString(Params->Text());
        return rtf;
    }
    // QTextCursor gives the format of the character before the cursor, so a position from 1 up
    // acts as a character number: in "Hx2O", 2 asks for the x and 3 for the digit.
    static QTextCharFormat FormatAt(TBorlexRTF& rtf, int position)
    {
        QTextCursor cursor(&rtf.Document());
        cursor.setPosition(position);
        return cursor.charFormat();
    }
    void PutCursor(int position)
    {
        // textCursor returns a copy, so the move takes effect only through setTextCursor. The
        // anchor moves along, which drops any selection.
        QTextCursor cursor = Frame->RichEdit()->textCursor();
        cursor.setPosition(position);
        Frame->RichEdit()->setTextCursor(cursor);
    }
    void Click(int button)
    {
        QToolButton* b = Frame->Button(button);
        // The click goes near the left edge instead of the centre, which keeps it off a drop-down
        // arrow at the right, should the button have one.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, b->height() / 2));
    }

    TPropertyFrameHost Host;
    std::unique_ptr<TWClass_DrawText> Element;
    // Obtained from Element and not deleted here.
    TWClass_TextParams* Params = nullptr;
    TWFRM_BasicRTF* Frame = nullptr;
};

} // namespace MacroEditorTestDetail

using namespace MacroEditorTestDetail;

// Neither a double click nor Return on a group may close the dialog; on a field the OK button
// becomes enabled and "old" is replaced by "FE".
TEST(MacroEditor, PickersAreConfirmedOnlyOnAParameter)
{
    auto source = TW_Borlex::CreateRoot<TTestMacroSource>();
    QString macro = u"old"_s;
    OnEditor<TWFRM_DLG_EditMakro>([](TWFRM_DLG_EditMakro& dialog) {
        EXPECT_TRUE(ButtonsThatSayNothing(dialog).isEmpty()) << ButtonsThatSayNothing(dialog).join(u", "_s).toStdString();
        // For this kind the dialog is a plain picker: text editors and help button stay hidden,
        // unlike with tedmt_makro further down.
        EXPECT_FALSE(dialog.Memo()->isVisible());
        EXPECT_FALSE(dialog.RTFFrame()->isVisible());
        EXPECT_FALSE(dialog.ButtonHelp()->isVisible());
        EXPECT_EQ(dialog.LBInfo()->text(), u"Fields of property 3"_s);
        ChooseNode(dialog, dialog.ParamList()->FindNodeByText(u"Chemistry"_s, 0, false));
        EXPECT_FALSE(dialog.ButtonOK()->isEnabled());
        DoubleClickNode(dialog.ParamList(), dialog.ParamList()->currentItem());
        QTest::keyClick(dialog.ParamList(), Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible()) << "a group is no choice";
        ChooseNode(dialog, NodeOfMacro(dialog.ParamList(), u"FE"_s));
        EXPECT_TRUE(dialog.ButtonOK()->isEnabled());
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    });
    EXPECT_TRUE(EditMacroText(source.get(), 3, u"Pick"_s, QPoint(300, 300), macro, tedmt_simpleparam));
    EXPECT_EQ(macro, u"FE"_s);
}

TEST(MacroEditor, EachPickerKindWritesItsResult)
{
    struct TCase
    {
        TEditMacroType Kind;
        const char16_t* MacroName;
        const char16_t* Result;
    };
    // The kind decides how the choice is written: dollar signs for a macro node in a formula,
    // brackets for a description, the long name for tedmt_sndparam and the bare macro name for
    // tedmt_simpleparam.
    const TCase cases[] = {
        {tedmt_formelparam, u"LOCREGHD.LONGNAME", u"$LOCREGHD.LONGNAME$"}, // the node carries the macro image
        {tedmt_formelparam, u"FE", u"FE"},
        {tedmt_paramdesc, u"PH", u"[PH]"},
        {tedmt_sndparam, u"PO4", u"Phosphate"},
        {tedmt_simpleparam, u"PO4", u"PO4"},
    };
    auto source = TW_Borlex::CreateRoot<TTestMacroSource>();
    for (const TCase& c : cases) {
        // Fresh strings in each round, so a result cannot be left over from the case before.
        QString macro;
        QString shortName;
        QString longName;
        // Capturing the case by reference is sound because the call below blocks until the dialog
        // has closed, within the same round.
        OnEditor<TWFRM_DLG_EditMakro>([&c](TWFRM_DLG_EditMakro& dialog) {
            ChooseNode(dialog, NodeOfMacro(dialog.ParamList(), QString::fromUtf16(c.MacroName)));
            QTest::keyClick(dialog.ButtonOK(), Qt::Key_Space);
        });
        EXPECT_TRUE(EditMacroTextEx(source.get(), 1, u"Pick"_s, QPoint(-1, -1), shortName, longName, macro, {},
                                    c.Kind, QString()));
        EXPECT_EQ(macro, QString::fromUtf16(c.Result)) << int(c.Kind);
        // The short name is the bare macro name for every kind, whatever decoration the result
        // gets.
        EXPECT_EQ(shortName, QString::fromUtf16(c.MacroName));
    }
}

TEST(MacroEditor, TheStartNodeIsTheGivenMacroAndCancelKeepsIt)
{
    auto source = TW_Borlex::CreateRoot<TTestMacroSource>();
    // The text holds the long name, three spaces and the macro name in brackets. The dialog starts
    // on the node of the bracketed name, and the result is written in the same form.
    QString text = u"pH value   [PH]"_s;
    OnEditor<TWFRM_DLG_EditMakro>([](TWFRM_DLG_EditMakro& dialog) {
        ASSERT_NE(dialog.ParamList()->GetSingleSelectedNode(), nullptr);
        EXPECT_EQ(dialog.ParamList()->GetSingleSelectedNode()->text(1), u"PH"_s);
        ChooseNode(dialog, NodeOfMacro(dialog.ParamList(), u"FE"_s));
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    });
    EXPECT_TRUE(EditParameterReference(source.get(), 1, u"Parameter"_s, QPoint(200, 200), text));
    EXPECT_EQ(text, u"Iron   [FE]"_s);
    OnEditor<TWFRM_DLG_EditMakro>([](TWFRM_DLG_EditMakro& dialog) {
        ChooseNode(dialog, NodeOfMacro(dialog.ParamList(), u"PH"_s));
        // The key goes to the list, not to the dialog, and still has to cancel; the text then
        // stays as the first call left it.
        QTest::keyClick(dialog.ParamList(), Qt::Key_Escape);
    });
    EXPECT_FALSE(EditParameterReference(source.get(), 1, u"Parameter"_s, QPoint(200, 200), text));
    EXPECT_EQ(text, u"Iron   [FE]"_s);
    // A declining object leaves the list to its information handler; without one the list is empty.
    auto handler = TW_Borlex::CreateRoot<TTestMacroSource>();
    auto declining = TW_Borlex::CreateRoot<TTestMacroSource>();
    declining->Declines = true;
    declining->InfoHandler = handler.get();
    QString macro;
    OnEditor<TWFRM_DLG_EditMakro>([](TWFRM_DLG_EditMakro& dialog) {
        // The two groups come from the handler, as the object itself declines.
        EXPECT_EQ(dialog.ParamList()->topLevelItemCount(), 2);
        QTest::mouseClick(dialog.ButtonCancel(), Qt::LeftButton);
    });
    EXPECT_FALSE(EditMacroText(declining.get(), 1, u"Pick"_s, QPoint(200, 200), macro, tedmt_simpleparam));
    // With no handler set the object names itself, declines again, and the list stays empty.
    declining->InfoHandler = nullptr;
    OnEditor<TWFRM_DLG_EditMakro>([](TWFRM_DLG_EditMakro& dialog) {
        EXPECT_EQ(dialog.ParamList()->topLevelItemCount(), 0);
        EXPECT_FALSE(dialog.ButtonOK()->isEnabled());
        QTest::mouseClick(dialog.ButtonCancel(), Qt::LeftButton);
    });
    EXPECT_FALSE(EditMacroText(declining.get(), 1, u"Pick"_s, QPoint(200, 200), macro, tedmt_simpleparam));
}

TEST(MacroEditor, SearchingKeepsTheGroupsAndTheMatchingParameters)
{
    auto source = TW_Borlex::CreateRoot<TTestMacroSource>();
    QString macro;
    OnEditor<TWFRM_DLG_EditMakro>([](TWFRM_DLG_EditMakro& dialog) {
        // The blank in front and the letter case must not matter: " ph" finds both "pH value" and
        // "Phosphate", while "Long name" and "Iron" are hidden.
        QTest::keyClicks(dialog.EDSearch(), u" ph"_s);
        EXPECT_EQ(VisibleLongNames(dialog.ParamList()),
                  (QStringList{u"Location"_s, u"pH value"_s, u"Chemistry"_s, u"Phosphate"_s}));
        EXPECT_TRUE(dialog.ParamList()->topLevelItem(1)->isExpanded());
        dialog.EDSearch()->clear();
        // An empty search brings back all six nodes, two groups and four fields.
        EXPECT_EQ(VisibleLongNames(dialog.ParamList()).size(), 6);
        QTest::mouseClick(dialog.ButtonCancel(), Qt::LeftButton);
    });
    EXPECT_FALSE(EditMacroText(source.get(), 1, u"Pick"_s, QPoint(200, 200), macro, tedmt_formelparam));
}

TEST(MacroEditor, ADoubleClickPutsTheMacroIntoTheTextAndOKTrimsIt)
{
    auto source = TW_Borlex::CreateRoot<TTestMacroSource>();
    QString macro = u"Depth: "_s;
    OnEditor<TWFRM_DLG_EditMakro>([](TWFRM_DLG_EditMakro& dialog) {
        EXPECT_TRUE(dialog.Memo()->isVisible());
        EXPECT_TRUE(dialog.ButtonHelp()->isVisible());
        // The macro goes in at the cursor, so the cursor has to stand behind "Depth: " for the
        // expected text.
        dialog.Memo()->moveCursor(QTextCursor::End);
        dialog.ParamList()->expandAll();
        // In this kind a double click inserts and leaves the dialog open. PH gets its dollar signs
        // here although its image is not MacroImage.
        DoubleClickNode(dialog.ParamList(), NodeOfMacro(dialog.ParamList(), u"PH"_s));
        EXPECT_EQ(dialog.Memo()->toPlainText(), u"Depth: $PH$"_s);
        // Two blanks and a line break are added at the end so that OK has something to trim; the
        // result is "Depth: $PH$" again.
        QTest::keyClicks(dialog.Memo(), u"  "_s);
        QTest::keyClick(dialog.Memo(), Qt::Key_Return); // a line break in the text, not OK
        EXPECT_TRUE(dialog.isVisible());
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    });
    EXPECT_TRUE(EditMacroText(source.get(), 1, u"Macro"_s, QPoint(200, 200), macro, tedmt_makro));
    EXPECT_EQ(macro, u"Depth: $PH$"_s);
    // As rich text the macro is the RTF of the editor.
    TBorlexRTF start;
    start.SetPlainText(u"Site "_s);
    macro = start.RTFString();
    OnEditor<TWFRM_DLG_EditMakro>([](TWFRM_DLG_EditMakro& dialog) {
        EXPECT_FALSE(dialog.Memo()->isVisible());
        ASSERT_TRUE(dialog.RTFFrame()->isVisible());
        EXPECT_TRUE(dialog.RTFFrame()->UseInDialog());
        dialog.RTFFrame()->RichEdit()->moveCursor(QTextCursor::End);
        dialog.ParamList()->expandAll();
        DoubleClickNode(dialog.ParamList(), NodeOfMacro(dialog.ParamList(), u"LOCREGHD.LONGNAME"_s));
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    });
    // tedmo_rtf is what brings up the rich-text frame in place of the memo.
    EXPECT_TRUE(EditMacroTextOptions(source.get(), 1, u"Macro"_s, QPoint(200, 200), macro,
                                     TEditMacroOption::tedmo_rtf, tedmt_makro));
    TBorlexRTF result;
    result.SetRTFString(macro);
    // Compared as plain text, since the RTF string also holds formatting that this test does not
    // lay down.
    EXPECT_EQ(result.PlainText(), u"Site $LOCREGHD.LONGNAME$"_s);
}

TEST(MacroEditor, SequenceParameterTextsKeepTheirPrefix)
{
    auto source = TW_Borlex::CreateRoot<TTestMacroSource>();
    // The start node is found by the long name behind the arrow. OK without a new choice returns
    // "Phosphate", without the arrow.
    QString text = u"-> Phosphate"_s;
    OnEditor<TWFRM_DLG_EditMakro>([](TWFRM_DLG_EditMakro& dialog) {
        ASSERT_NE(dialog.ParamList()->GetSingleSelectedNode(), nullptr) << "started on the long name";
        EXPECT_EQ(dialog.ParamList()->GetSingleSelectedNode()->text(1), u"PO4"_s);
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    });
    EXPECT_TRUE(EditSequenceParameterText(source.get(), 1, u"Parameter"_s, QPoint(200, 200), text));
    EXPECT_EQ(text, u"Phosphate"_s);
}

TEST(TablePicker, StartsOnTheCurrentTableAndRewritesTheChoiceOnOK)
{
    auto source = TW_Borlex::CreateRoot<TTestMacroSource>();
    // The text is the table's number, a tab and its name; number 8 is the second entry, hence the
    // start on row 1.
    QString table = u"8\tSamples [PROBE]"_s;
    OnEditor<TWFRM_DLG_SelectTable>([](TWFRM_DLG_SelectTable& dialog) {
        EXPECT_TRUE(ButtonsThatSayNothing(dialog).isEmpty()) << ButtonsThatSayNothing(dialog).join(u", "_s).toStdString();
        EXPECT_EQ(dialog.windowTitle(), u"Data source"_s);
        EXPECT_EQ(dialog.LBInfo()->text(), u"Tables of property 4"_s);
        ASSERT_EQ(dialog.TableView()->topLevelItemCount(), 3);
        EXPECT_EQ(dialog.TableView()->currentItem(), dialog.TableView()->topLevelItem(1));
        // Clearing the selection leaves the current item in place, so this shows that OK goes by
        // the selection.
        dialog.TableView()->clearSelection();
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible()) << "OK without a choice does nothing";
        dialog.TableView()->setCurrentItem(dialog.TableView()->topLevelItem(2));
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    });
    EXPECT_TRUE(SelectTableDialog(source.get(), 4, 3, QPoint(300, 300), table, u"Tables"_s, u"Data source"_s, {}));
    EXPECT_EQ(table, u"9\tLevels [PEGEL]"_s);
    // Cancel has to leave the table chosen before, number 9, untouched.
    OnEditor<TWFRM_DLG_SelectTable>(
        [](TWFRM_DLG_SelectTable& dialog) { QTest::mouseClick(dialog.ButtonCancel(), Qt::LeftButton); });
    EXPECT_FALSE(SelectTableDialog(source.get(), 4, 3, QPoint(300, 300), table, u"Tables"_s, u"Data source"_s, {}));
    EXPECT_EQ(table, u"9\tLevels [PEGEL]"_s);
}

TEST(ElementLinkPicker, ATypedNameCountsOnlyWhenItChanged)
{
    const TWL_OTypes kinds;
    QString name = u"Curve 1"_s;
    OnEditor<TFRM_DLG_GraphicObjectLink>([](TFRM_DLG_GraphicObjectLink& dialog) {
        EXPECT_EQ(dialog.width(), 280);
        EXPECT_EQ(dialog.CBLinkTo()->currentText(), u"Curve 1"_s);
        // Moves to the end without marking, so the blanks are appended and do not replace the
        // name. "Curve 1" with two blanks counts as unchanged, and the call returns false although
        // Return was pressed.
        dialog.CBLinkTo()->lineEdit()->end(false);
        QTest::keyClicks(dialog.CBLinkTo(), u"  "_s);
        QTest::keyClick(dialog.CBLinkTo(), Qt::Key_Return);
    });
    EXPECT_FALSE(SelectGraphicObjectLink(name, u"Link to"_s, kinds, 280, QPoint(50, 50), nullptr));
    OnEditor<TFRM_DLG_GraphicObjectLink>([](TFRM_DLG_GraphicObjectLink& dialog) {
        // With everything marked, typing replaces the old name. The trailing blank of "Legend 2 "
        // is dropped from the result.
        dialog.CBLinkTo()->lineEdit()->selectAll();
        QTest::keyClicks(dialog.CBLinkTo(), u"Legend 2 "_s);
        QTest::keyClick(dialog.CBLinkTo(), Qt::Key_Return);
    });
    EXPECT_TRUE(SelectGraphicObjectLink(name, u"Link to"_s, kinds, 280, QPoint(50, 50), nullptr));
    EXPECT_EQ(name, u"Legend 2"_s);
}

TEST(RichTextFrame, SubscriptWithoutASelectionAffectsOnlyTheTextTypedNext)
{
    TRichTextFixture f;
    f.PutCursor(1);
    f.Click(TWFRM_BasicRTF::btSubscript);
    EXPECT_TRUE(f.Frame->Button(TWFRM_BasicRTF::btSubscript)->isChecked());
    {
        auto rtf = f.Stored();
        EXPECT_EQ(rtf->PlainText(), u"H2O"_s);
        // Positions 1 to 3 cover H, 2 and O: pressing the button alone must not change any stored
        // character.
        for (int position = 1; position <= 3; ++position)
            EXPECT_EQ(TRichTextFixture::FormatAt(*rtf, position).verticalAlignment(), QTextCharFormat::AlignNormal);
    }
    // The typed character is expected in the stored text at once, without a separate step to
    // commit it.
    QTest::keyClicks(f.Frame->RichEdit(), u"x"_s);
    auto rtf = f.Stored();
    EXPECT_EQ(rtf->PlainText(), u"Hx2O"_s);
    EXPECT_EQ(TRichTextFixture::FormatAt(*rtf, 2).verticalAlignment(), QTextCharFormat::AlignSubScript);
    EXPECT_EQ(TRichTextFixture::FormatAt(*rtf, 3).verticalAlignment(), QTextCharFormat::AlignNormal);
    EXPECT_TRUE(f.Params->Text().contains(u"\\sub"_s));
    // Superscript on a selection, and a second press takes it off.
    QTextCursor cursor = f.Frame->RichEdit()->textCursor();
    // Anchor at 2 and cursor at 3 mark the "2" of "Hx2O", which FormatAt reads at position 3.
    cursor.setPosition(2);
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    f.Frame->RichEdit()->setTextCursor(cursor);
    f.Click(TWFRM_BasicRTF::btSuperscript);
    EXPECT_EQ(TRichTextFixture::FormatAt(*f.Stored(), 3).verticalAlignment(), QTextCharFormat::AlignSuperScript);
    f.Click(TWFRM_BasicRTF::btSuperscript);
    EXPECT_EQ(TRichTextFixture::FormatAt(*f.Stored(), 3).verticalAlignment(), QTextCharFormat::AlignNormal);
}

TEST(RichTextFrame, BackgroundAndIndentAreStored)
{
    TRichTextFixture f;
    QTextCursor cursor = f.Frame->RichEdit()->textCursor();
    cursor.setPosition(0);
    cursor.setPosition(1, QTextCursor::KeepAnchor);
    f.Frame->RichEdit()->setTextCursor(cursor);
    {
        // The prepared answer lives only in this block, so the click that asks for a colour has to
        // be inside it. The number is read as blue, green, red: 0x00FFFF has blue 0, green 255 and
        // red 255, which is the yellow expected below.
        const TColorDialogAnswer answer(TColorDialogAnswer::Choose(0x00FFFF));
        f.Click(TWFRM_BasicRTF::btBackColor);
    }
    EXPECT_EQ(TRichTextFixture::FormatAt(*f.Stored(), 1).background().color(), QColor(255, 255, 0));
    // The character next to the selection must have stayed without a background.
    EXPECT_EQ(TRichTextFixture::FormatAt(*f.Stored(), 2).background().style(), Qt::NoBrush);
    f.Click(TWFRM_BasicRTF::btIndentMore);
    f.Click(TWFRM_BasicRTF::btIndentMore);
    // Two steps give 20, so one step is 10. Three steps back would give -10, and the margin has to
    // stop at 0.
    EXPECT_DOUBLE_EQ(f.Stored()->Document().begin().blockFormat().leftMargin(), 20);
    f.Click(TWFRM_BasicRTF::btIndentLess);
    f.Click(TWFRM_BasicRTF::btIndentLess);
    f.Click(TWFRM_BasicRTF::btIndentLess);
    EXPECT_DOUBLE_EQ(f.Stored()->Document().begin().blockFormat().leftMargin(), 0) << "never below 0";
}

TEST(RichTextFrame, BulletsAndNumberingSwitchTheParagraphsList)
{
    TRichTextFixture f;
    f.PutCursor(1);
    f.Click(TWFRM_BasicRTF::btNumbering);
    EXPECT_TRUE(f.Frame->Button(TWFRM_BasicRTF::btNumbering)->isChecked());
    {
        auto rtf = f.Stored();
        // A paragraph outside any list has a null textList, so this is asserted before the style
        // is read.
        ASSERT_NE(rtf->Document().begin().textList(), nullptr);
        EXPECT_EQ(rtf->Document().begin().textList()->format().style(), QTextListFormat::ListDecimal);
    }
    // Bullets replace the numbering: the paragraph has one list style at a time and the buttons
    // follow it.
    f.Click(TWFRM_BasicRTF::btBullets);
    EXPECT_TRUE(f.Frame->Button(TWFRM_BasicRTF::btBullets)->isChecked());
    EXPECT_FALSE(f.Frame->Button(TWFRM_BasicRTF::btNumbering)->isChecked());
    EXPECT_EQ(f.Stored()->Document().begin().textList()->format().style(), QTextListFormat::ListDisc);
    // A second press on the active button takes the paragraph out of its list, and the text stays
    // the same.
    f.Click(TWFRM_BasicRTF::btBullets);
    EXPECT_FALSE(f.Frame->Button(TWFRM_BasicRTF::btBullets)->isChecked());
    EXPECT_EQ(f.Stored()->Document().begin().textList(), nullptr);
    EXPECT_EQ(f.Stored()->PlainText(), u"H2O"_s);
}

TEST(RichTextFrame, WithoutACharacterMapProgramTheOwnPickerInsertsTheCharacter)
{
    // The program list is shared and handed out by reference, so a copy is kept and put back after
    // the click; otherwise later tests would run with an empty list. Emptying it is what leads to
    // the own picker.
    const QStringList programs = TWFRM_BasicRTF::CharMapPrograms();
    TWFRM_BasicRTF::CharMapPrograms().clear();
    TRichTextFixture f;
    // Position 3 is the end of "H2O", so the chosen character is appended.
    f.PutCursor(3);
    OnEditor<TWFRM_DLG_CharMap>([](TWFRM_DLG_CharMap& dialog) {
        EXPECT_TRUE(ButtonsThatSayNothing(dialog).isEmpty()) << ButtonsThatSayNothing(dialog).join(u", "_s).toStdString();
        EXPECT_EQ(dialog.Grid()->horizontalHeaderItem(0)->text(), u"0"_s);
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible()) << "nothing chosen yet";
        QTableWidgetItem* cell = dialog.CellOf(U'A');
        ASSERT_NE(cell, nullptr);
        dialog.Grid()->setCurrentItem(cell);
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    });
    f.Click(TWFRM_BasicRTF::btCharMap);
    TWFRM_BasicRTF::CharMapPrograms() = programs;
    EXPECT_EQ(f.Stored()->PlainText(), u"H2OA"_s);
}

TEST(RichTextFrame, DamagedRTFFromTheClipboardLeavesTheObjectAsItWas)
{
    TRichTextFixture f;
    // The whole object as XML, so that a change to any saved property shows up, not only one to
    // the text.
    const QString before = f.Params->SaveToClassXMLString();
    // Damaged in several ways: groups left open, a colour part above 255, an indent too large for
    // 32 bits, a character number out of range and bytes outside ASCII.
    const QByteArray damaged("{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil \xff\xfe}{\\colortbl;\\red300;}{\\*\\pn\\pnlvlblt"
                             "\\li-99999999999\\fi99999999 \\sub\\super\\highlight77 \\u-70000 \\'zz{{{{");
    auto* mime = new QMimeData;
    // The data is offered under both usual RTF type names, so a paste that looks for either one
    // meets it. No plain text is offered that could be pasted instead.
    mime->setData(u"text/rtf"_s, damaged);
    mime->setData(u"application/rtf"_s, damaged);
    // The clipboard takes ownership of the data object, so it is not deleted here.
    QApplication::clipboard()->setMimeData(mime);
    QTest::keyClick(f.Frame->RichEdit(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.Params->SaveToClassXMLString(), before) << "rich content other than text is not taken";
    // The same bytes read as a stored text give some text and no crash; storing it again reads back.
    TBorlexRTF rtf;
    // Latin-1 turns each byte into the character of the same number, so bytes such as 0xFF survive
    // the conversion.
    rtf.SetRTFString(QString::fromLatin1(damaged));
    TBorlexRTF again;
    again.SetRTFString(rtf.RTFString());
    // Only the round trip is checked: what text the damaged input yields is left open, but saving
    // and reading it again must not alter it.
    EXPECT_EQ(again.PlainText(), rtf.PlainText());
    f.Frame->SetContentFromDialog(QString::fromLatin1(damaged));
    EXPECT_EQ(f.Params->SaveToClassXMLString(), before) << "a dialog's content is not stored in the object";
}
