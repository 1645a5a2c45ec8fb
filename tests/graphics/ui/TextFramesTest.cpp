/*
 * Drives the property pages of text elements with real key presses and mouse clicks, then compares
 * the text objects with what the pages show. Typed input goes from a field into the bound object;
 * a value changed in code reaches the page through RunSetupEdits. Most cases create an object, set
 * its start values and only then open the page on it. Units are part of what is checked: the wrap
 * width is stored in hundredths of a centimetre, margins in tenths of a millimetre. Help mode is
 * held to showing samples without touching the object.
 */
#include "../TTestGroupChild.h"
#include "MessageDialogRecorder.h"
#include "PropertyFrameTestSupport.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/text/TW_TextFrame.h"
#include "graphics/elements/text/TW_TextOut.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "graphics/elements/text/TW_UserTexts.h"
#include "graphics/elements/text/TW_WLTextRenderOptions.h"
#include "graphics/elements/text/ui/TWFRM_SimpleText.h"
#include "graphics/elements/text/ui/TWFRM_TextFrame.h"
#include "graphics/elements/text/ui/TWFRM_WLTextRenderOptions.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TWFRM_Collection.h"
#include "gui/TWFRM_HintEigenschaften.h"
#include "shell/ui/WE_FrameClassRegistration.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TextFramesTestDetail {

// Replaces the edit's text as a user does: everything selected, the new text typed, left by Tab.
void TypeInto(QLineEdit* edit, const QString& text)
{
    QApplication::setActiveWindow(edit->window());
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    // Tab takes the focus away and so ends the input. The number fields are checked after this
    // point, not while the keys are typed.
    QTest::keyClick(edit, Qt::Key_Tab);
}

TEST(TextFrames, TheWrapWidthIsTypedInCentimetres)
{
    auto params = TW_Borlex::CreateRoot<TWClass_TextParams>();
    params->SetWordBreak(true);
    TPropertyFrameOn<TWFRM_SimpleText> f(params.get());
    EXPECT_TRUE(f.Frame->EdBreakBy()->isEnabled());
    EXPECT_DOUBLE_EQ(f.Frame->EdBreakBy()->Value(), 5.0);

    // 5,5 cm is stored as 550 hundredths. RunSetupEdits then reads the object again and turns 550
    // back into 5.5, so both directions of the conversion are covered.
    TypeInto(f.Frame->EdBreakBy()->Editor(), u"5,5"_s);
    EXPECT_EQ(params->WordBreakBy(), 550);
    f.Frame->RunSetupEdits();
    EXPECT_DOUBLE_EQ(f.Frame->EdBreakBy()->Value(), 5.5);
    // Two decimals are shown, as in 5 and 50 hundredths. Looking for "50" alone keeps the check
    // free of the decimal separator.
    EXPECT_TRUE(f.Frame->EdBreakBy()->Text().contains(u"50"_s));

    // A text that is no number is refused and the stored width stays; so is a number out of 1 to
    // 50 cm, as in every ranged number field: never moved to the nearer limit.
    const struct
    {
        QString Typed;
        int32_t Stored;
    } cases[] = {{u"abc"_s, 550}, {u"0,5"_s, 550}, {u"51"_s, 550}};
    // The inputs follow one another in the same field, so 550 must survive each of them. A field
    // that clamped would store 100 for "0,5" and 5000 for "51".
    for (const auto& c : cases) {
        TypeInto(f.Frame->EdBreakBy()->Editor(), c.Typed);
        EXPECT_EQ(params->WordBreakBy(), c.Stored) << c.Typed.toStdString();
    }
}

TEST(TextFrames, WordWrapLetsTheElementBeWidened)
{
    auto element = TTestGroupChild::Create(1, u"T"_s, 0, 0, 300, 100);
    element->Basic()->SetStyle(0x20);
    // The text output is created as a child of the element, which is how a switch on the text
    // parameters' page can reach the element's style.
    auto textOut = TW_Borlex::CreateChild<TWClass_TextOut>(element.get());
    TWClass_TextParams* params = textOut->TextParams();
    TPropertyFrameOn<TWFRM_SimpleText> f(params);
    EXPECT_FALSE(f.Frame->EdBreakBy()->isEnabled());

    QTest::mouseClick(f.Frame->CBWordBreak(), Qt::LeftButton, {},
                      QPoint(4, f.Frame->CBWordBreak()->height() / 2));
    EXPECT_TRUE(params->WordBreak());
    // Word wrap adds the bit 0x08 to the style: 0x20 becomes 0x28. The second click takes away
    // just that bit, so 0x20 set at the start is still there.
    EXPECT_EQ(element->Basic()->Style(), 0x28);
    EXPECT_TRUE(f.Frame->EdBreakBy()->isEnabled());

    QTest::mouseClick(f.Frame->CBWordBreak(), Qt::LeftButton, {},
                      QPoint(4, f.Frame->CBWordBreak()->height() / 2));
    EXPECT_FALSE(params->WordBreak());
    EXPECT_EQ(element->Basic()->Style(), 0x20);
    EXPECT_FALSE(f.Frame->EdBreakBy()->isEnabled());
}

// The object separates lines by a carriage return, the memo by a line feed, and the page converts
// in both directions.
TEST(TextFrames, TheMemoStoresLinesWithoutTrailingBlanks)
{
    auto params = TW_Borlex::CreateRoot<TWClass_TextParams>();
    params->SetText(u"Alt\rZeile"_s);
    TPropertyFrameOn<TWFRM_SimpleText> f(params.get());
    EXPECT_EQ(f.Frame->TextMemo()->toPlainText(), u"Alt\nZeile"_s);

    f.Frame->TextMemo()->setFocus();
    f.Frame->TextMemo()->selectAll();
    QTest::keyClicks(f.Frame->TextMemo(), u"B 1"_s);
    QTest::keyClick(f.Frame->TextMemo(), Qt::Key_Return);
    QTest::keyClicks(f.Frame->TextMemo(), u"Tiefe  "_s);
    // The two blanks after "Tiefe" are dropped and the one inside "B 1" stays. No Tab is sent, so
    // the text is already stored while the memo has the focus.
    EXPECT_EQ(params->Text(), u"B 1\rTiefe"_s);

    QTest::mouseClick(f.Frame->CBAllowQV(), Qt::LeftButton, {},
                      QPoint(4, f.Frame->CBAllowQV()->height() / 2));
    EXPECT_TRUE(params->AllowQuickConfig());
}

TEST(TextFrames, ThePortalOutputIsChosenByItsButtons)
{
    auto options = TW_Borlex::CreateRoot<TWClass_WLTextRenderOptions>();
    TPropertyFrameOn<TWFRM_WLTextRenderOptions> f(options.get());
    EXPECT_TRUE(f.Frame->RBImage()->isChecked());

    QTest::mouseClick(f.Frame->RBHTML(), Qt::LeftButton, {}, QPoint(4, f.Frame->RBHTML()->height() / 2));
    EXPECT_EQ(options->TextRenderType(), ptro_html);
    QTest::mouseClick(f.Frame->RBImage(), Qt::LeftButton, {}, QPoint(4, f.Frame->RBImage()->height() / 2));
    EXPECT_EQ(options->TextRenderType(), ptro_image);

    // The value is changed behind the page's back, so the buttons are expected to follow only
    // after RunSetupEdits. Both are checked, because one must go off when the other goes on.
    options->SetTextRenderType(ptro_html);
    f.Frame->RunSetupEdits();
    EXPECT_TRUE(f.Frame->RBHTML()->isChecked());
    EXPECT_FALSE(f.Frame->RBImage()->isChecked());
}

TEST(TextFrames, HelpModeShowsASampleAndWritesNothing)
{
    auto params = TW_Borlex::CreateRoot<TWClass_TextParams>();
    params->SetText(u"Eigener Text"_s);
    params->SetWordBreak(true);
    params->SetWordBreakBy(1200);
    // Comparing the saved bytes covers every item that is saved, not just the ones this page
    // shows.
    const QByteArray before = params->SaveToBytes();
    TPropertyFrameOn<TWFRM_SimpleText> text(params.get());
    text.Frame->SetHelpCtrlClassMode(true);
    EXPECT_EQ(text.Frame->TextMemo()->toPlainText(), LocalizedString(1008));
    // The sample width differs from the stored 1200, which would show as 12.0. The field is also
    // disabled although word wrap is on in the object.
    EXPECT_DOUBLE_EQ(text.Frame->EdBreakBy()->Value(), 5.0);
    EXPECT_FALSE(text.Frame->EdBreakBy()->isEnabled());
    EXPECT_EQ(params->SaveToBytes(), before);

    auto options = TW_Borlex::CreateRoot<TWClass_WLTextRenderOptions>();
    options->SetTextRenderType(ptro_html);
    TPropertyFrameOn<TWFRM_WLTextRenderOptions> portal(options.get());
    portal.Frame->SetHelpCtrlClassMode(true);
    // The stored choice is HTML, the sample shows the image button. Starting from the other value
    // makes a write by the help mode visible.
    EXPECT_TRUE(portal.Frame->RBImage()->isChecked());
    EXPECT_EQ(options->TextRenderType(), ptro_html);
}

// The program's frame registry opens these frames on the text classes.
TEST(TextFrames, RegisteredAtStartUp)
{
    RegisterFrameClasses();
    auto textOut = TW_Borlex::CreateRoot<TWClass_TextOut>();
    auto options = TW_Borlex::CreateRoot<TWClass_WLTextRenderOptions>();
    auto texts = TW_Borlex::CreateRoot<TWClass_UserTexts>();
    EXPECT_EQ(FrameClassRegistry().FindClass(textOut->TextParams(), nullptr),
              &FrameClassOf<TWFRM_SimpleText>());
    // The text output, its parameters and its frame are three objects with three different pages,
    // so each is looked up separately.
    EXPECT_EQ(FrameClassRegistry().FindClass(textOut.get(), nullptr),
              &FrameClassOf<TWFRM_HintEigenschaften>());
    EXPECT_EQ(FrameClassRegistry().FindClass(options.get(), nullptr),
              &FrameClassOf<TWFRM_WLTextRenderOptions>());
    EXPECT_EQ(FrameClassRegistry().FindClass(texts.get(), nullptr), &FrameClassOf<TWFRM_Collection>());
    EXPECT_EQ(FrameClassRegistry().FindClass(textOut->TextFrame(), nullptr),
              &FrameClassOf<TWFRM_TextFrame>());
}

TEST(TextFrames, MarginsAreTypedInMillimetres)
{
    auto frame = TW_Borlex::CreateRoot<TWClass_TextFrame>();
    // Four different values reveal swapped fields: the first is the top margin, shown as 0.5, and
    // the last the right one, shown as 0.8.
    frame->SetMargins(5, 6, 7, 8);
    TPropertyFrameOn<TWFRM_TextFrame> f(frame.get());
    EXPECT_DOUBLE_EQ(f.Frame->EDTop()->Value(), 0.5);
    EXPECT_DOUBLE_EQ(f.Frame->EDRight()->Value(), 0.8);

    // A second decimal holds in no whole number of tenths: refused at the field, the margin and
    // the shown value stay.
    {
        // The block limits the recorder to this one input, so the single message counted belongs
        // to "1,25", which would be 12.5 tenths.
        TMessageDialogRecorder messages;
        TypeInto(f.Frame->EDTop()->Editor(), u"1,25"_s);
        ASSERT_EQ(messages.Texts().size(), 1);
        EXPECT_EQ(messages.Texts().front().simplified(), u"Numbers can only be entered here with maximum 1 decimal places."_s);
    }
    EXPECT_EQ(frame->TopMargin(), 5);
    EXPECT_DOUBLE_EQ(f.Frame->EDTop()->Value(), 0.5);
    TypeInto(f.Frame->EDTop()->Editor(), u"1,2"_s);
    EXPECT_EQ(frame->TopMargin(), 12);
    // It is the value that counts, not the number of digits typed: the trailing zero of "1,40" is
    // accepted and gives 14 tenths.
    TypeInto(f.Frame->EDLeft()->Editor(), u"1,40"_s);
    EXPECT_EQ(frame->LeftMargin(), 14);
    TypeInto(f.Frame->EDBottom()->Editor(), u"1000"_s);
    EXPECT_EQ(frame->BottomMargin(), 10000);
    f.Frame->RunSetupEdits();
    EXPECT_DOUBLE_EQ(f.Frame->EDTop()->Value(), 1.2);

    TypeInto(f.Frame->EDTop()->Editor(), u"x"_s);
    EXPECT_EQ(frame->TopMargin(), 12);
    // The right margin was never typed into and still has its start value, so edits of the other
    // three do not spill over.
    EXPECT_EQ(frame->RightMargin(), 8);

    f.Frame->SetHelpCtrlClassMode(true);
    EXPECT_DOUBLE_EQ(f.Frame->EDLeft()->Value(), 2.0);
    EXPECT_EQ(frame->LeftMargin(), 14);
}

} // namespace TextFramesTestDetail
