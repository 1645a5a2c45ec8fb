// The layer-text pages of the layer column, used as the user uses them: the translation of the
// texts, what they show and where, enabling that follows the column, and the text macro with its
// kinds, its two-line text, the macro editor and a field name left open.

#include "../LayerColumnFixture.h"
#include "ButtonHintCheck.h"
#include "MessageDialogRecorder.h"
#include "PropertyFrameHost.h"
#include "TW_TestObjectFrame.h"

#include "dictionaries/translation/TW_TranslationTypes.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_EditMakro.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexRadioButton.h"
#include "logdata/TW_ScaleParams.h"
#include "logs/elements/TW_DrawLog.h"
#include "logs/params/TW_Log.h"
#include "logs/params/TW_LogGraphic.h"
#include "logs/params/TW_LogText.h"
#include "logs/params/TW_LogTextMacro.h"
#include "logs/params/TW_LogTextOptions.h"
#include "logs/ui/TWFRM_LogTextMacro.h"
#include "logs/ui/TWFRM_LogTextOptions.h"
#include "shell/ui/WE_FrameClassRegistration.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using namespace LayerColumnFixture;

namespace LayerTextPagesTestDetail {

// Clicks six pixels from the left edge at half height, because check boxes and radio buttons react
// on their indicator and caption, and the middle of a wide control can lie beyond both. Pending
// events are then processed, so callers can check the result at once.
void Click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    QApplication::processEvents();
}

// Runs the handler on the modal dialog of the class once it shows; a dialog left open is
// cancelled.
template <class T> void OnDialog(std::function<void(T&)> handler)
{
    // Call this before the click that opens the dialog: that click blocks in the dialog's own
    // event loop, and the zero timer fires inside it. The handler is captured by value because
    // OnDialog has returned by then.
    QTimer::singleShot(0, [handler] {
        auto* dialog = dynamic_cast<T*>(QApplication::activeModalWidget());
        // A failed assertion leaves just this lambda, so the handler is skipped when no modal
        // dialog of class T is active.
        ASSERT_NE(dialog, nullptr);
        QApplication::setActiveWindow(dialog);
        handler(*dialog);
        // A handler that pressed OK has already closed the dialog. In the other case it must be
        // closed here, or the click that opened it would not return.
        if (dialog->isVisible())
            dialog->reject();
    });
}

class LayerTextPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Done before the first page is opened by a test.
        RegisterFrameClasses();
        Log = Stored.BuildLog(200, 100, 750, 1100);
        Text = Log->LogParams()->LogText();
        Options = Text->LogTextOptions();
        Macro = Text->LogTextMacro();
    }
    // A page of another class gives null here, so the tests assert on the result before using it.
    TWFRM_LogTextOptions* OpenOptions() { return dynamic_cast<TWFRM_LogTextOptions*>(Host.Open(Text)); }
    TWFRM_LogTextMacro* OpenMacro() { return dynamic_cast<TWFRM_LogTextMacro*>(Host.Open(Macro)); }
    bool Enabled(const QString& name) const { return Host.Control(name)->isEnabled(); }

    TStoredBorehole Stored;
    TWClass_DrawLog* Log = nullptr;
    TWClass_LogText* Text = nullptr;
    TWClass_LogTextOptions* Options = nullptr;
    TWClass_LogTextMacro* Macro = nullptr;
    // A borehole stored in a database, for the tests that need a loaded object.
    std::unique_ptr<TStoredBorehole> WithObject;
    // Declared last and therefore destroyed first, while the boreholes whose objects its pages
    // edit still exist.
    TPropertyFrameHost Host{QSize(760, 520), 240};
};

TEST_F(LayerTextPages, TheTranslationListOffersAutomaticFirstAndStoresTheNumber)
{
    TWFRM_LogTextOptions* frame = OpenOptions();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(Host.ChangeCodes().empty());
    EXPECT_TRUE(ButtonsThatSayNothing(Host.Window).isEmpty());
    auto* list = frame->ControlAs<TBorlexComboBox>(u"CBL_TRC"_s);
    TBorlexStringList types;
    TranslationTypes().GetTypeNamesAuto(types);
    ASSERT_EQ(list->count(), types.Count());
    EXPECT_EQ(list->itemText(0), u'(' + LocalizedString(1038) + u')');
    // Entry 0 is the automatic one and stands outside the sorting, so the first pair compared is 1
    // and 2. Names that differ just in case count as equal.
    for (int i = 2; i < list->count(); ++i)
        EXPECT_LE(list->itemText(i - 1).compare(list->itemText(i), Qt::CaseInsensitive), 0) << i;
    EXPECT_EQ(list->currentIndex(), 0);
    // Without a loaded object there is no current translation to name.
    EXPECT_EQ(frame->ControlAs<TBorlexLabel>(u"LBSelNorm"_s)->text(), QString());

    list->setFocus();
    QTest::keyClick(list, Qt::Key_End);
    QApplication::processEvents();
    const QString last = list->itemText(list->count() - 1);
    // An entry ends in its number, so a stored 7 must match the ending " [7]". The search runs
    // from the back because a name may contain a bracket itself.
    EXPECT_EQ(u" ["_s + QString::number(Options->TextTRC()) + u']', last.mid(last.lastIndexOf(u" ["_s)));
    QTest::keyClick(list, Qt::Key_Home);
    QApplication::processEvents();
    EXPECT_EQ(Options->TextTRC(), 0);
    // One report for the End key and one for the Home key.
    EXPECT_EQ(Host.ChangeCodes(Text), (std::vector<uint16_t>{203, 203}));

    // A stored number selects its entry.
    Options->SetTextTRC(uint8_t(types[1].section(u'[', -1).chopped(1).toInt()));
    // The number was set on the object directly, past the page, so the page has to load its
    // controls again.
    frame->RunSetupEdits();
    EXPECT_EQ(list->currentText(), types[1]);
}

TEST_F(LayerTextPages, RemarksAtTheirDepthsStandAtTheTopAndTheAlignmentIsOff)
{
    TWFRM_LogTextOptions* frame = OpenOptions();
    ASSERT_NE(frame, nullptr);
    // Starts from an alignment other than the top, so that the step from 3 to 1 further down is
    // visible.
    Click(frame->ControlAs<TBorlexRadioButton>(u"RBBottom"_s));
    EXPECT_EQ(Options->TextAlignTRC(), 3);
    Click(frame->ControlAs<TBorlexCheckBox>(u"CBComp"_s));
    EXPECT_TRUE(Options->DepthRelatedComponents());
    // Ticking the box rewrites the alignment as well: the 3 stored by the click before is now 1.
    EXPECT_EQ(Options->TextAlignTRC(), 1);
    EXPECT_TRUE(frame->ControlAs<TBorlexRadioButton>(u"RBTop"_s)->isChecked());
    for (const QString& name : {u"RBAlignAuto"_s, u"RBTop"_s, u"RBCenter"_s, u"RBBottom"_s})
        EXPECT_FALSE(Enabled(name)) << name.toStdString();
    // Two clicks give two codes, 202 for the alignment and 203 for the box. The alignment that the
    // box resets adds no report of its own.
    EXPECT_EQ(Host.ChangeCodes(Text), (std::vector<uint16_t>{202, 203}));
    // Unticking keeps the alignment and gives the buttons back.
    Click(frame->ControlAs<TBorlexCheckBox>(u"CBComp"_s));
    // The bottom alignment chosen at the start does not come back; the value stays 1 until the
    // user picks another.
    EXPECT_EQ(Options->TextAlignTRC(), 1);
    EXPECT_TRUE(Enabled(u"RBBottom"_s));
}

TEST_F(LayerTextPages, TheSwitchesEnableWhatDependsOnThem)
{
    TWFRM_LogTextOptions* frame = OpenOptions();
    ASSERT_NE(frame, nullptr);
    // The starting state has all of these enabled, so a control found disabled later was disabled
    // by a click in this test.
    for (const QString& name : {u"CBDepth"_s, u"CBDepthAbs"_s, u"CBAngle"_s, u"CBSetDec"_s, u"EdDecimals"_s,
                                u"CBComp"_s, u"CBOnlyBottom"_s})
        EXPECT_TRUE(Enabled(name)) << name.toStdString();
    Click(frame->ControlAs<TBorlexCheckBox>(u"CBDepth"_s));
    EXPECT_FALSE(Options->DrawDepth());
    for (const QString& name : {u"CBDepthAbs"_s, u"CBAngle"_s, u"CBSetDec"_s, u"EdDecimals"_s})
        EXPECT_FALSE(Enabled(name)) << name.toStdString();
    // This box depends on the data switch and not on the depth switch, so it must survive the
    // click above and go off with the next one.
    EXPECT_TRUE(Enabled(u"CBOnlyBottom"_s));
    Click(frame->ControlAs<TBorlexCheckBox>(u"CBData"_s));
    EXPECT_FALSE(Enabled(u"CBComp"_s));
    EXPECT_FALSE(Enabled(u"CBOnlyBottom"_s));
    EXPECT_EQ(Host.ChangeCodes(Text), (std::vector<uint16_t>{202, 202}));
}

TEST_F(LayerTextPages, ATabularLogHasNoDepthColumnWhateverIsStored)
{
    Log->LogParams()->LogGraphic()->SetDrawType(TLogDrawType::dlogdt_table);
    // The stored switch is still on, so the disabled controls below can come only from the tabular
    // draw type. The type is set before the page opens because set-up evaluates it.
    ASSERT_TRUE(Options->DrawDepth());
    TWFRM_LogTextOptions* frame = OpenOptions();
    ASSERT_NE(frame, nullptr);
    for (const QString& name : {u"CBDepth"_s, u"CBDepthAbs"_s, u"CBAngle"_s, u"CBSetDec"_s, u"EdDecimals"_s})
        EXPECT_FALSE(Enabled(name)) << name.toStdString();
    // The box keeps showing the stored value although it cannot be changed; disabling does not
    // clear the tick.
    EXPECT_TRUE(frame->ControlAs<TBorlexCheckBox>(u"CBDepth"_s)->isChecked());
    EXPECT_TRUE(Enabled(u"CBComp"_s));
    EXPECT_TRUE(Host.ChangeCodes().empty());
}

TEST_F(LayerTextPages, AScaleThatUsesTheAngleFixesTheInclinationBox)
{
    // Set before the page opens. The scale's setting makes the box appear ticked, while the
    // column's own UseObjectAngle stays false: the tick shown is not the value stored.
    Stored.Frame()->Scale()->SetUseAngleInGraphic(true);
    TWFRM_LogTextOptions* frame = OpenOptions();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->ControlAs<TBorlexCheckBox>(u"CBAngle"_s)->isChecked());
    EXPECT_FALSE(Enabled(u"CBAngle"_s));
    EXPECT_FALSE(Options->UseObjectAngle());
    // Other changes re-evaluate the enabling and keep it so.
    Click(frame->ControlAs<TBorlexCheckBox>(u"CBSetDec"_s));
    EXPECT_FALSE(Enabled(u"CBAngle"_s));
    EXPECT_FALSE(Options->UseObjectAngle());
}

TEST_F(LayerTextPages, SwitchingFromTheUsersMacroToTextTakesTheColumnsDefault)
{
    // Kept in the fixture and not in a local variable, so the borehole outlives the page that Host
    // holds on its macro.
    WithObject = std::make_unique<TStoredBorehole>();
    QString whyNot;
    ASSERT_TRUE(WithObject->Store(ReadFixture(u"B1.tsv"_s), whyNot)) << whyNot.toStdString();
    TWClass_DrawLog* log = WithObject->BuildLog(200, 100, 750, 1100);
    TWClass_LogTextMacro* macro = log->LogParams()->LogText()->LogTextMacro();
    // The test needs a user-defined macro that differs from the column's default; otherwise the
    // switch to plain text would change nothing that could be seen.
    ASSERT_EQ(macro->TextType(), TWB_WhatText::UserDef);
    ASSERT_EQ(macro->TextMacro(), u"$PETRO$"_s);
    auto* frame = dynamic_cast<TWFRM_LogTextMacro*>(Host.Open(macro));
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(Host.ChangeCodes().empty());
    EXPECT_TRUE(ButtonsThatSayNothing(Host.Window).isEmpty())
        << ButtonsThatSayNothing(Host.Window).join(u", "_s).toStdString();
    auto* memo = frame->ControlAs<TBorlexMemo>(u"TextMemo"_s);
    EXPECT_TRUE(memo->isEnabled());
    EXPECT_EQ(memo->toPlainText(), u"$PETRO$"_s);

    Click(frame->ControlAs<TBorlexRadioButton>(u"RBKlar"_s));
    EXPECT_EQ(macro->TextType(), TWB_WhatText::Klartext);
    const QString expected = log->LogParams() ? log->GetDefaultTextMacro() : QString();
    EXPECT_FALSE(expected.isEmpty());
    // Guards the comparison that follows: with a default equal to the old macro it would pass even
    // if the click had stored nothing.
    EXPECT_NE(expected, u"$PETRO$"_s);
    EXPECT_EQ(macro->TextMacro(), expected);
    // The memo holds the macro in its display form, so the stored text is converted before the two
    // are compared.
    EXPECT_EQ(memo->toPlainText(), TWFRM_LogTextMacro::MemoTextOf(expected));
    EXPECT_FALSE(memo->isEnabled());
    EXPECT_FALSE(Enabled(u"BTCreate"_s));

    // Back to the user's macro: the default stays to be edited.
    Click(frame->ControlAs<TBorlexRadioButton>(u"RBUser"_s));
    EXPECT_EQ(macro->TextType(), TWB_WhatText::UserDef);
    // Switching back changes the type and leaves the text alone; the earlier "$PETRO$" is not
    // restored.
    EXPECT_EQ(macro->TextMacro(), expected);
    EXPECT_TRUE(memo->isEnabled());
    EXPECT_EQ(Host.ChangeCodes(macro), (std::vector<uint16_t>{203, 203}));
}

TEST_F(LayerTextPages, WithALoadedObjectTheAutomaticTranslationIsNamed)
{
    WithObject = std::make_unique<TStoredBorehole>();
    QString whyNot;
    ASSERT_TRUE(WithObject->Store(ReadFixture(u"B1.tsv"_s), whyNot)) << whyNot.toStdString();
    TWClass_DrawLog* log = WithObject->BuildLog(200, 100, 750, 1100);
    // The translation the column itself takes for the object's texts.
    log->InitLayerParams();
    // Read after InitLayerParams, which is the step that works out the number the label is
    // expected to name.
    const uint8_t current = log->FTextTRC;
    const QString entry = TranslationTypes().GetTypeName(current) + u" ["_s + QString::number(current) + u']';
    auto* frame = dynamic_cast<TWFRM_LogTextOptions*>(Host.Open(log->LogParams()->LogText()));
    ASSERT_NE(frame, nullptr);
    auto* label = frame->ControlAs<TBorlexLabel>(u"LBSelNorm"_s);
    // The label reads caption, colon, two spaces, then the name with its number in brackets, in
    // the same form as a list entry.
    EXPECT_EQ(label->text(), LocalizedString(3134) + u":  "_s + entry);
    // A chosen translation names itself in the list; the label is empty then.
    auto* list = frame->ControlAs<TBorlexComboBox>(u"CBL_TRC"_s);
    list->setFocus();
    // Moves from the automatic entry at index 0 to the first named translation, so the stored
    // number must become non-zero.
    QTest::keyClick(list, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_NE(log->LogParams()->LogText()->LogTextOptions()->TextTRC(), 0);
    EXPECT_EQ(label->text(), QString());
    EXPECT_EQ(Host.ChangeCodes(), (std::vector<uint16_t>{203}));
}

TEST_F(LayerTextPages, WithoutALoadedObjectTheDefaultMacroIsEmpty)
{
    TWFRM_LogTextMacro* frame = OpenMacro();
    ASSERT_NE(frame, nullptr);
    Click(frame->ControlAs<TBorlexRadioButton>(u"RBCode"_s));
    EXPECT_EQ(Macro->TextType(), TWB_WhatText::SEP);
    // With no object loaded there is no default to take over, so the text that was there before is
    // replaced by an empty one.
    EXPECT_EQ(Macro->TextMacro(), QString());
    EXPECT_EQ(Host.ChangeCodes(Macro), (std::vector<uint16_t>{203}));
}

TEST_F(LayerTextPages, AMacroOfTwoLinesIsStoredWithOneCarriageReturn)
{
    // Emptied before the page opens, so that the typed characters make up the whole macro.
    Macro->SetTextMacro(QString());
    TWFRM_LogTextMacro* frame = OpenMacro();
    ASSERT_NE(frame, nullptr);
    auto* memo = frame->ControlAs<TBorlexMemo>(u"TextMemo"_s);
    memo->setFocus();
    // The two spaces before the line break must be kept, while the single space typed after
    // "$PETRO$" at the very end is dropped on storing.
    QTest::keyClicks(memo, u"$DEPTH$  "_s);
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, u"$PETRO$ "_s);
    QApplication::processEvents();
    EXPECT_EQ(Macro->TextMacro(), u"$DEPTH$  \r$PETRO$"_s);
    // Each stored state reported its change; the open field names on the way were not stored.
    const std::vector<uint16_t> codes = Host.ChangeCodes(Macro);
    EXPECT_FALSE(codes.empty());
    // The number of reports depends on how many intermediate texts were complete enough to store,
    // so the test checks their code and not their count.
    for (uint16_t code : codes)
        EXPECT_EQ(code, 203);

    // A page bound anew reads the stored macro back: the single carriage return has to turn into a
    // line break of the memo, giving two blocks.
    auto* again = Host.Bind<TWFRM_LogTextMacro>(Macro);
    auto* shown = again->ControlAs<TBorlexMemo>(u"TextMemo"_s);
    EXPECT_EQ(shown->blockCount(), 2);
    EXPECT_EQ(shown->toPlainText(), u"$DEPTH$  \n$PETRO$"_s);
}

TEST_F(LayerTextPages, AFieldNameLeftOpenIsRefusedWhenTheMemoIsLeft)
{
    // Created before the memo is left, so that the message raised at that moment is recorded and
    // can be checked.
    TMessageDialogRecorder messages;
    TWFRM_LogTextMacro* frame = OpenMacro();
    ASSERT_NE(frame, nullptr);
    // Comparing the saved bytes covers all that the macro saves, not just its text.
    const QByteArray before = Macro->SaveToBytes();
    auto* memo = frame->ControlAs<TBorlexMemo>(u"TextMemo"_s);
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
    // The closing dollar sign is missing, so the field name is still open when Tab moves the focus
    // out of the memo.
    QTest::keyClicks(memo, u" $DEPTH"_s);
    QTest::keyClick(memo, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_EQ(messages.Requests.size(), 1u);
    // The dialog may break the line.
    EXPECT_EQ(messages.Texts()[0].simplified(), LocalizedString(10892));
    EXPECT_EQ(messages.Captions(), QStringList{LocalizedString(1635)});
    EXPECT_EQ(Macro->SaveToBytes(), before);
    // After the refusal the memo returns to the stored text, and the typed part is gone.
    EXPECT_EQ(memo->toPlainText(), u"$PETRO$"_s);
}

TEST_F(LayerTextPages, TheLabelsToggleTheirBoxesAndTheBackslashBoxIsInverse)
{
    TWFRM_LogTextMacro* frame = OpenMacro();
    ASSERT_NE(frame, nullptr);
    auto* useBS = frame->ControlAs<TBorlexCheckBox>(u"CBUseBS"_s);
    // The box is ticked while backslashes are used, and the property says they are ignored:
    // unticking it must therefore store true.
    EXPECT_TRUE(useBS->isChecked());
    QTest::mouseClick(frame->Control(u"LBUseBS"_s), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(useBS->isChecked());
    EXPECT_TRUE(Macro->IgnoreBackSlashInDBFields());
    QTest::mouseClick(frame->Control(u"LBReduce"_s), Qt::LeftButton);
    QTest::mouseClick(frame->Control(u"LBIgnoreUnkown"_s), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(Macro->Reduce());
    EXPECT_TRUE(Macro->IgnoreUnknownFields());
    EXPECT_EQ(Host.ChangeCodes(Macro), (std::vector<uint16_t>{203, 203, 203}));
}

TEST_F(LayerTextPages, TheMacroEditorsTextGoesIntoTheMemoWhichStoresIt)
{
    TWFRM_LogTextMacro* frame = OpenMacro();
    ASSERT_NE(frame, nullptr);
    // The handler is queued first, since the click on the button below returns only after the
    // dialog has closed.
    OnDialog<TWFRM_DLG_EditMakro>([](TWFRM_DLG_EditMakro& dialog) {
        EXPECT_EQ(dialog.Memo()->toPlainText(), u"$PETRO$"_s);
        dialog.Memo()->setFocus();
        QTest::keyClick(dialog.Memo(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(dialog.Memo(), Qt::Key_Return);
        QTest::keyClicks(dialog.Memo(), u"$DEPTH$"_s);
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    });
    QTest::mouseClick(frame->ControlAs<TBorlexButton>(u"BTCreate"_s), Qt::LeftButton);
    QApplication::processEvents();
    // The Return key typed in the dialog arrives in the macro as one carriage return, as it does
    // when typing in the memo.
    EXPECT_EQ(Macro->TextMacro(), u"$PETRO$\r$DEPTH$"_s);
    // The dialog's text arrives as a whole, so there is one report and not one for each key typed.
    EXPECT_EQ(Host.ChangeCodes(Macro), (std::vector<uint16_t>{203}));
}

} // namespace LayerTextPagesTestDetail
