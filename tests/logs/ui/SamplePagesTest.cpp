// The pages of the sample column on their edge cases: the default sign field stored as empty,
// box sizes in tenths of a millimetre, the drawing type swapping the options in the property tree,
// the standard macro replacing a user macro; and bad input refused or kept as typed, never a
// crash.

#include "WellSamplePagesFixture.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexSpinEdit.h"
#include "logdata/TSVO_SamplePics.h"
#include "logs/elements/TW_DrawSamples.h"
#include "logs/params/TW_SampleDrawType.h"
#include "logs/params/TW_SampleGraphic.h"
#include "logs/params/TW_SampleGraphicOptions.h"
#include "logs/params/TW_SampleSourceOptions.h"
#include "logs/params/TW_SampleTable.h"
#include "logs/params/TW_SampleText.h"
#include "logs/params/TW_SampleTextMacro.h"
#include "logs/params/TW_SampleTextOptions.h"
#include "logs/params/TW_Samples.h"
#include "logs/ui/TWFRM_SampleSourceOptions.h"
#include "logs/ui/TWFRM_WellSamplePage.h"
#include "shell/ui/WE_FrameClassRegistration.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace WellSamplePagesFixture;

namespace SamplePagesTestDetail {

// Drives each page with simulated mouse and key input and checks three things against it: the
// parameter object behind the page, the text and enabled state of the controls, and the change
// codes collected by the fixture. A test builds a TColumns, puts a starting value into a parameter
// object, opens that object's page and then clicks or types. Starting values are set before the
// page is opened, because the page is expected to show them. Where codes are compared exactly,
// they cover what happened since the fixture was built or since the last ClearCodes.
void ClickButton(QWidget* page, const char* name)
{
    QWidget* button = page->findChild<QWidget*>(QString::fromLatin1(name));
    // A fatal assertion ends just this helper, not the calling test; the name is printed so that
    // the failure shows which control is missing.
    ASSERT_NE(button, nullptr) << name;
    // The click lands 6 pixels from the left edge at half height, on the indicator of a check box
    // or radio button. The centre of a widget stretched by its layout can lie beyond its label,
    // where Qt ignores the click.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    // Runs the events still queued by the click, so that the caller can check the results at once.
    QApplication::processEvents();
}

TEST(SampleColumnPages, TheDefaultSignFieldIsShownAndStoredAsEmpty)
{
    TColumns columns;
    TWClass_SampleSourceOptions& source = *columns.Samples->SampleParams()->SampleSourceOptions();
    // A field other than the default is stored first; otherwise choosing the default below would
    // change nothing and prove nothing.
    source.SetProbenartenField(u"INVID"_s);
    auto* page = dynamic_cast<TWFRM_SampleSourceOptions*>(columns.Open(&source));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->DefPrbSignField, SampleKindField());
    auto* fields = page->ControlAs<QComboBox>("CBFields");
    EXPECT_EQ(fields->currentText(), u"INVID"_s);
    const int kind = fields->findText(SampleKindField());
    // findText gives -1 when the entry is missing. The loop below would then press Up at entry 0
    // for ever, so the test has to stop here.
    ASSERT_GE(kind, 0);
    fields->setFocus();
    QApplication::setActiveWindow(fields->window());
    // Walks one entry per key press towards the wanted one: from index 4 to index 2 it sends Up
    // twice. The index is read again on each round, so the starting entry does not matter.
    while (fields->currentIndex() != kind)
        QTest::keyClick(fields, fields->currentIndex() < kind ? Qt::Key_Down : Qt::Key_Up);
    QApplication::processEvents();
    // The control shows the default field's name, but what is stored is the empty string.
    EXPECT_EQ(source.ProbenartenField(), QString());
    // Typed in another case it is the same field.
    TypeInto(fields, u"INVID"_s);
    // Storing another field in between makes the next entry a real change from a filled value back
    // to empty.
    EXPECT_EQ(source.ProbenartenField(), u"INVID"_s);
    TypeInto(fields, SampleKindField().toLower());
    EXPECT_EQ(source.ProbenartenField(), QString());
    // Opened again, the empty field shows the default one.
    columns.Open(columns.Samples->SampleParams());
    // The page is fetched anew after another object was opened in between, so its text comes from
    // the stored empty value and not from what was typed before.
    page = dynamic_cast<TWFRM_SampleSourceOptions*>(columns.Open(&source));
    EXPECT_EQ(page->ControlAs<QComboBox>("CBFields")->currentText(), SampleKindField());
}

TEST(SampleColumnPages, TheBoxSizeIsShownInMillimetresAndStoredInTenths)
{
    // A default-constructed QLocale is a copy of the current default; it is kept to be put back at
    // the end.
    const QLocale previous;
    // German makes the comma the decimal separator, which the typed "4,5" relies on. It is set
    // before the page is opened.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TColumns columns;
    TWClass_SampleGraphicOptions& options =
        *columns.Samples->SampleParams()->SampleDrawType()->SampleGraphicOptions();
    TWClass_SampleGraphic& graphic = *options.SampleGraphic();
    graphic.SetRectangleHeight(25);
    TWFRM_WellSamplePage* page = columns.Open(&options);
    ASSERT_NE(page, nullptr);
    auto* height = page->ControlAs<TBorlexSpinEdit>("EDHeight");
    // 25 tenths divided by 10 are 2.5 mm, a value a double holds exactly.
    EXPECT_DOUBLE_EQ(height->Value(), 2.5);
    // Left untouched, the shown value is stored back unchanged.
    TypeInto(height, height->Text());
    EXPECT_EQ(graphic.RectangleHeight(), 25);
    // Typing the shown text again is no change and must not report one, or merely passing through
    // the field would count as an edit.
    EXPECT_TRUE(columns.Codes().empty());
    TypeInto(height, u"4,5"_s);
    // 4.5 mm times 10 are 45 tenths.
    EXPECT_EQ(graphic.RectangleHeight(), 45);
    // One code for the one real change; the entry repeated above has added none.
    EXPECT_EQ(columns.Codes(), std::vector<uint16_t>{202});
    // The interval height replaces the box height.
    ClickButton(page, "CBIntv");
    EXPECT_TRUE(graphic.UseIntervallHeight());
    // While the interval height is in use, the typed height has no effect, so its control is
    // locked.
    EXPECT_FALSE(height->isEnabled());
    // The default locale belongs to the whole process; tests that run later in it must find the
    // earlier one.
    QLocale::setDefault(previous);
}

TEST(SampleColumnPages, TabularSwapsTheOptionsInThePropertyTree)
{
    TColumns columns;
    TWClass_SampleDrawType& drawType = *columns.Samples->SampleParams()->SampleDrawType();
    // The parent object is set, not the drawing type itself, so that the tree holds the option
    // nodes that are to be swapped.
    columns.Host.Handler.SetPropertyObject(columns.Samples->SampleParams());
    QApplication::processEvents();
    const QString graphicNode = drawType.SampleGraphicOptions()->GetUserClassName();
    const QString tableNode = drawType.SampleTable()->GetUserClassName();
    // The nodes are told apart by their text alone; with equal names the checks before and after
    // the swap could not both hold.
    ASSERT_NE(graphicNode, tableNode);
    EXPECT_TRUE(columns.Host.NodeTexts().contains(graphicNode));
    EXPECT_FALSE(columns.Host.NodeTexts().contains(tableNode));
    columns.Host.Handler.DoTVSelectNodeByObject(&drawType);
    QApplication::processEvents();
    auto* page = dynamic_cast<TWFRM_WellSamplePage*>(columns.Host.Frame(0));
    ASSERT_NE(page, nullptr);
    // Drops what opening and selecting may have reported, so that the comparison at the end counts
    // the click alone.
    columns.ClearCodes();
    ClickButton(page, "RBTable");
    // The click reshapes the tree the page belongs to. The pointer is given up here, and the
    // checks below read only the drawing type and the host.
    page = nullptr;
    EXPECT_EQ(drawType.DrawType(), 1);
    EXPECT_TRUE(columns.Host.NodeTexts().contains(tableNode));
    EXPECT_FALSE(columns.Host.NodeTexts().contains(graphicNode));
    EXPECT_EQ(columns.Codes(), std::vector<uint16_t>{202});
}

TEST(SampleColumnPages, StandardReplacesAUserMacroByTheObjectsDefault)
{
    TColumns columns;
    TWClass_SampleTextMacro& macro = *columns.Samples->SampleParams()->SampleText()->SampleTextMacro();
    // Type 1 is the user's own macro; the button for the standard sets it back to 0. Starting from
    // 1 makes that click a change.
    macro.SetTextType(1);
    macro.SetTextMacro(u"$SAMPLETYPE$\r$INVID$"_s);
    TWFRM_WellSamplePage* page = columns.Open(&macro);
    ASSERT_NE(page, nullptr);
    auto* memo = page->ControlAs<QPlainTextEdit>("TextMemo");
    // Each stored carriage return is a line of the memo.
    EXPECT_EQ(memo->toPlainText(), u"$SAMPLETYPE$\n$INVID$"_s);
    EXPECT_TRUE(memo->isEnabled());
    ClickButton(page, "RBDefault");
    // The object's default label is the bottom depth of the sample.
    EXPECT_EQ(macro.TextMacro(), u"$INVZEND$"_s);
    EXPECT_EQ(memo->toPlainText(), u"$INVZEND$"_s);
    // The standard text can be read but not edited: both the memo and the button beside it are
    // locked until the user macro is chosen again.
    EXPECT_FALSE(memo->isEnabled());
    EXPECT_FALSE(page->Control(u"BTCreate"_s)->isEnabled());
    // Replacing type and text together is reported as one change, not as two.
    EXPECT_EQ(columns.Codes(), std::vector<uint16_t>{203});
    // Typed lines are stored with one carriage return each, trailing blanks cut.
    ClickButton(page, "RBUser");
    memo->setFocus();
    // With everything selected, the first typed character replaces the standard text instead of
    // being added to it.
    memo->selectAll();
    QTest::keyClicks(memo, u"$A$"_s);
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, u"$B$  "_s);
    QApplication::processEvents();
    EXPECT_EQ(macro.TextMacro(), u"$A$\r$B$"_s);
}

TEST(SampleColumnPages, WithoutAnObjectStandardStoresAnEmptyMacro)
{
    // With false the fixture is built without an object, so there is nothing to take a default
    // label or field names from.
    TColumns columns(false);
    TWClass_SampleTextMacro& macro = *columns.Samples->SampleParams()->SampleText()->SampleTextMacro();
    macro.SetTextType(1);
    macro.SetTextMacro(u"$X$"_s);
    TWFRM_WellSamplePage* page = columns.Open(&macro);
    ASSERT_NE(page, nullptr);
    ClickButton(page, "RBDefault");
    EXPECT_EQ(macro.TextType(), 0);
    // The old "$X$" must not survive: with no object to supply a default, the standard is the
    // empty text.
    EXPECT_EQ(macro.TextMacro(), QString());
    // Without an object the field lists are empty.
    page = columns.Open(columns.Samples->SampleParams()->SampleSourceOptions());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->ControlAs<QComboBox>("CBFields")->count(), 0);
}

TEST(SampleColumnPages, AnAlignmentOutsideTheListShowsAsBottom)
{
    TColumns columns;
    TWClass_SampleText& text = *columns.Samples->SampleParams()->SampleText();
    // 7 matches none of the alignment buttons, as a damaged or foreign value might.
    text.SampleTextOptions()->SetTextAlignTRC(7);
    TWFRM_WellSamplePage* page = columns.Open(&text);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->ControlAs<QAbstractButton>("RBBottom")->isChecked());
    // The page shows a substitute but does not write it back; opening a page must leave the stored
    // value alone.
    EXPECT_EQ(text.SampleTextOptions()->TextAlignTRC(), 7);
    ClickButton(page, "RBTop");
    // Only the user's click replaces the 7, here by 1 for top.
    EXPECT_EQ(text.SampleTextOptions()->TextAlignTRC(), 1);
}

// A field name of 10,000 characters is cut to what a name can hold, an unmatched "$" in a macro is
// kept as typed and the column still builds its pictures; bad numbers are refused.
TEST(SampleColumnPages, BadInputIsRefusedOrKeptAndNeverBreaksTheColumn)
{
    TColumns columns;
    TWClass_Samples& samples = *columns.Samples->SampleParams();
    TWFRM_WellSamplePage* page = columns.Open(samples.SampleSourceOptions());
    ASSERT_NE(page, nullptr);
    const QString longName(10000, u'F');
    TypeInto(page->Control(u"CBSampleBeg"_s), longName);
    // Of the 10,000 characters the first 255 are kept; the entry is shortened, not rejected.
    EXPECT_EQ(samples.SampleSourceOptions()->SampleBeginField(), longName.left(255));
    TypeInto(page->Control(u"EDArten"_s), longName);
    EXPECT_EQ(samples.SampleSourceOptions()->Probenarten(), longName.left(255));
    // The cut name is now in use as a field of the column, and building the pictures has to cope
    // with it.
    EXPECT_NO_THROW(columns.Samples->CreateElementPictures());

    page = columns.Open(samples.SampleText()->SampleTextMacro());
    ASSERT_NE(page, nullptr);
    ClickButton(page, "RBUser");
    auto* memo = page->ControlAs<QPlainTextEdit>("TextMemo");
    memo->setFocus();
    memo->selectAll();
    QTest::keyClicks(memo, u"$INVZEND"_s);
    QApplication::processEvents();
    EXPECT_EQ(samples.SampleText()->SampleTextMacro()->TextMacro(), u"$INVZEND"_s);
    // The macro opened by "$" is never closed, so expanding it must come to an end without the
    // second sign.
    EXPECT_NO_THROW(columns.Samples->CreateElementPictures());

    page = columns.Open(samples.SampleDrawType()->SampleGraphicOptions());
    ASSERT_NE(page, nullptr);
    // Among the entries, 1e400 is beyond the range of a double (about 1.8e308), NaN is no number,
    // QString() is an emptied field and -1 is a negative width.
    for (const QString& typed : {u"1e400"_s, u"NaN"_s, QString(), u"100,1"_s, u"-1"_s}) {
        SCOPED_TRACE(typed.toStdString());
        // The whole column is saved as XML before each entry, so a change to any saved value is
        // noticed, not just one to the width.
        const QString before = columns.Samples->SaveToClassXMLString();
        columns.ClearCodes();
        auto* width = page->ControlAs<TBorlexSpinEdit>("EdWidth");
        const QString shown = width->Text();
        TypeInto(width, typed);
        EXPECT_EQ(columns.Samples->SaveToClassXMLString(), before);
        // A refused entry also has to leave the control: the former text returns, so that page and
        // object still agree for the next round.
        EXPECT_EQ(width->Text(), shown);
        EXPECT_TRUE(columns.Codes().empty());
    }
}

} // namespace SamplePagesTestDetail
