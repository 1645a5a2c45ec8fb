// The pages of the well column on their edge cases: the automatic version, whole millimetres of a
// constant width, tenths of a millimetre of a piezometer offset (also with a decimal comma), the
// filter text without alignment, the inclination fixed by the scale, a sign library that fails to
// load, the pen width stored less one; and bad input refused with the property kept.

#include "WellSamplePagesFixture.h"

#include "TW_TestObjectFrame.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "graphics/elements/lines/TW_Line.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexSpinEdit.h"
#include "logdata/TSVO_SamplePics.h"
#include "logdata/TW_ScaleParams.h"
#include "logs/elements/TW_DrawSamples.h"
#include "logs/elements/TW_DrawWell.h"
#include "logs/params/TW_Piezometer.h"
#include "logs/params/TW_Piezometers.h"
#include "logs/params/TW_SampleDrawType.h"
#include "logs/params/TW_SampleGraphicOptions.h"
#include "logs/params/TW_SampleSourceOptions.h"
#include "logs/params/TW_Samples.h"
#include "logs/params/TW_Well.h"
#include "logs/params/TW_WellGraphicLines.h"
#include "logs/params/TW_WellGraphicOptions.h"
#include "logs/params/TW_WellHorScale.h"
#include "logs/params/TW_WellSourceOptions.h"
#include "logs/params/TW_WellTableText.h"
#include "logs/params/TW_WellText.h"
#include "logs/params/TW_WellTextOptions.h"
#include "logs/ui/TWFRM_WellSamplePage.h"
#include "shell/ui/WE_FrameClassRegistration.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace WellSamplePagesFixture;

namespace WellPagesTestDetail {

// A closed combo box reacts to keys directly: Up and Down move by one entry, Home goes to the
// first. The page is told of the new entry as if a user had chosen it. The window is activated
// first, because the box needs the keyboard focus.
void Choose(QComboBox* combo, Qt::Key key)
{
    QApplication::setActiveWindow(combo->window());
    combo->setFocus();
    QTest::keyClick(combo, key);
    QApplication::processEvents();
}

TEST(WellColumnPages, TheVersionsAreOfferedSortedAndAutomaticStoresEmpty)
{
    TColumns columns;
    TWClass_WellSourceOptions& source = *columns.Well->WellParams()->WellSourceOptions();
    // Set before the page opens. Entry 0 is the automatic version and the named ones follow in
    // order, so "Rebuilt" is expected at index 2.
    source.SetVersion(u"Rebuilt"_s);
    TWFRM_WellSamplePage* page = columns.Open(&source);
    ASSERT_NE(page, nullptr);
    auto* versions = page->ControlAs<QComboBox>("CBSources");
    ASSERT_EQ(versions->count(), 3);
    EXPECT_EQ(versions->itemText(1), u"Original [1]"_s);
    EXPECT_EQ(versions->itemText(2), u"Rebuilt [2]"_s);
    // The stored name selects its version.
    EXPECT_EQ(versions->currentIndex(), 2);
    // From index 2 to 1. The entry reads "Original [1]", but only the bare name is stored.
    Choose(versions, Qt::Key_Up);
    EXPECT_EQ(source.Version(), u"Original"_s);
    Choose(versions, Qt::Key_Home);
    EXPECT_EQ(source.Version(), QString());
    // One code for each of the two choices; opening the page reports none.
    EXPECT_EQ(columns.Codes(), (std::vector<uint16_t>{203, 203}));
    // Outside a multi-object frame the object number is shown but cannot be changed.
    EXPECT_FALSE(page->Control(u"EDIndex"_s)->isEnabled());
    EXPECT_FALSE(page->Control(u"GBMultiFrame"_s)->isEnabled());
}

TEST(WellColumnPages, AVersionTheObjectLacksIsKept)
{
    TColumns columns;
    TWClass_WellSourceOptions& source = *columns.Well->WellParams()->WellSourceOptions();
    source.SetVersion(u"Gone"_s);
    TWFRM_WellSamplePage* page = columns.Open(&source);
    ASSERT_NE(page, nullptr);
    auto* versions = page->ControlAs<QComboBox>("CBSources");
    // The stored name is shown even though the object has no such version; the page neither drops
    // it nor switches to another.
    EXPECT_EQ(versions->currentText(), u"Gone"_s);
    // The unknown name stands behind the versions of the object, so Up reaches "Rebuilt". Down
    // then leads back, which shows that the entry stays in the list after it was left.
    Choose(versions, Qt::Key_Up);
    EXPECT_EQ(source.Version(), u"Rebuilt"_s);
    Choose(versions, Qt::Key_Down);
    EXPECT_EQ(source.Version(), u"Gone"_s);
}

TEST(WellColumnPages, AConstantWidthShowsWholeMillimetresAndStoresThem)
{
    TColumns columns;
    TWClass_WellHorScale& scale = *columns.Well->WellParams()->WellHorScale();
    scale.SetUseConstantWide(true);
    // 155 tenths are 15.5 mm, a width the field cannot show in full: it displays 15.
    scale.SetConstantWide(155);
    TWFRM_WellSamplePage* page = columns.Open(&scale);
    ASSERT_NE(page, nullptr);
    auto* width = page->ControlAs<TBorlexSpinEdit>("REConstWide");
    EXPECT_EQ(width->Text(), u"15"_s);
    // The shown settings are saved for the comparison of the next change.
    EXPECT_EQ(scale.OldConstantWide, 155);
    // With a constant width the scale is not used.
    EXPECT_FALSE(page->Control(u"REScale"_s)->isEnabled());
    // Typing the number already shown is still a change. 15 mm is stored as 150, the half
    // millimetre is lost and 212 is reported.
    TypeInto(width, u"15"_s);
    EXPECT_EQ(scale.ConstantWide(), 150);
    EXPECT_EQ(columns.Codes(), std::vector<uint16_t>{212});
}

TEST(WellColumnPages, APiezometerOffsetIsStoredInTenthsAlsoWithADecimalComma)
{
    // The default locale applies to the whole process. It is remembered here and put back after
    // the loop, so that later tests read numbers as before.
    const QLocale previous;
    for (const auto& [locale, typed] : {std::pair{QLocale::c(), u"12.5"_s},
                                        std::pair{QLocale(QLocale::German, QLocale::Germany), u"12,5"_s}}) {
        SCOPED_TRACE(typed.toStdString());
        // Set before the page is built, so that showing and reading the number follow the same
        // locale.
        QLocale::setDefault(locale);
        TColumns columns;
        TWClass_Piezometer& piezometer = *columns.Well->WellParams()->Piezometers()->Piezometer(1);
        TWFRM_WellSamplePage* page = columns.Open(&piezometer);
        ASSERT_NE(page, nullptr);
        auto* offset = page->ControlAs<TBorlexSpinEdit>("EDAbst");
        TypeInto(offset, typed);
        // 12.5 mm times 10, the same for both notations.
        EXPECT_EQ(piezometer.PiezometerOffset(), 125);
        EXPECT_EQ(columns.Codes(), std::vector<uint16_t>{201});
        // Shown again as typed.
        columns.Open(columns.Well->WellParams()->Piezometers());
        page = columns.Open(&piezometer);
        EXPECT_DOUBLE_EQ(page->ControlAs<TBorlexSpinEdit>("EDAbst")->Value(), 12.5);
    }
    QLocale::setDefault(previous);
}

TEST(WellColumnPages, TheFilterTextHasNoAlignment)
{
    TColumns columns;
    TWClass_WellText& text = *columns.Well->WellParams()->WellText();
    // The borehole text is the counterpart: the same page has its alignment enabled there, so the
    // lock belongs to the filter text and not to the page.
    for (TWClass_WellTableText* table : {text.TextBorehole(), text.TextFilter()}) {
        TWFRM_WellSamplePage* page = columns.Open(table);
        ASSERT_NE(page, nullptr);
        const bool filter = table == text.TextFilter();
        for (const char* name : {"GBAlign", "RBAAuto", "RBARand", "RBAMitte"})
            EXPECT_EQ(page->Control(QString::fromLatin1(name))->isEnabled(), !filter) << name;
    }
}

TEST(WellColumnPages, TheInclinationIsFixedWhenTheScaleUsesTheAngle)
{
    for (const bool angleInGraphic : {false, true}) {
        SCOPED_TRACE(angleInGraphic);
        TColumns columns;
        columns.Frame->Scale()->SetUseAngleInGraphic(angleInGraphic);
        TWClass_WellText& text = *columns.Well->WellParams()->WellText();
        // With depths drawn, the inclination is not locked for that reason, so its state below
        // depends on the scale alone.
        text.WellTextOptions()->SetDrawDepth(true);
        text.WellTextOptions()->SetUseObjectAngle(false);
        TWFRM_WellSamplePage* page = columns.Open(&text);
        ASSERT_NE(page, nullptr);
        // The font of the texts has its sub-page below the switches.
        ASSERT_NE(page->SubPage("SubFrameFont"), nullptr);
        EXPECT_EQ(page->SubPage("SubFrameFont")->GetPropertyClassObject(), text.Schriftart());
        auto* angle = page->ControlAs<TBorlexCheckBox>("CBAngle");
        // When the scale uses the angle, the box is ticked and locked, yet the stored value stays
        // false: the page shows what applies without writing it.
        EXPECT_EQ(angle->isChecked(), angleInGraphic);
        EXPECT_EQ(angle->isEnabled(), !angleInGraphic);
        EXPECT_FALSE(text.WellTextOptions()->UseObjectAngle());
        // Without depths neither the datum nor the inclination can be chosen.
        QTest::mouseClick(page->Control(u"CBDepth"_s), Qt::LeftButton, {}, QPoint(6, 8));
        EXPECT_FALSE(page->Control(u"CBDepthAbs"_s)->isEnabled());
        // Locked now in both passes, also where the scale had left the choice open.
        EXPECT_FALSE(angle->isEnabled());
        QApplication::processEvents();
        EXPECT_EQ(columns.Codes(), std::vector<uint16_t>{202});
    }
}

// The well graphic and the sample graphic load the sign libraries of a chosen translation type.
TEST(WellColumnPages, ASignLibraryThatFailsSelectsTheFirstEntryAndKeepsTheType)
{
    for (const bool samples : {false, true}) {
        SCOPED_TRACE(samples);
        TColumns columns;
        // Makes the fixture's library loading fail, so that choosing a type ends in an exception.
        columns.Libraries.Fail = true;
        std::vector<QString> shown;
        // The hook collects the texts of exceptions that reach the application. Its lambda refers
        // to the local list, so the former hook is put back as soon as the choice is made.
        const TApplicationExceptionHook previous = SetApplicationExceptionHook(
            [&shown](const std::exception& e) { shown.emplace_back(QString::fromUtf8(e.what())); });
        TW_Borlex* edited =
            samples ? static_cast<TW_Borlex*>(
                          columns.Samples->SampleParams()->SampleDrawType()->SampleGraphicOptions())
                    : columns.Well->WellParams()->WellGraphicOptions();
        TWFRM_WellSamplePage* page = columns.Open(edited);
        ASSERT_NE(page, nullptr);
        TW_Borlex* object = page->EditedObject();
        // The object's whole state as text: comparing it afterwards reveals a change in any saved
        // property, not only in the type.
        const QString before = object->SaveToClassXMLString();
        auto* types = page->ControlAs<QComboBox>("CBL_TRC");
        // Home makes sure of the first entry, and Down then picks the first real type. Only this
        // second step tries to load a library, hence the single attempt counted below.
        Choose(types, Qt::Key_Home);
        Choose(types, Qt::Key_Down);
        SetApplicationExceptionHook(previous);
        // After the failure the box has gone back from entry 1 to the first.
        EXPECT_EQ(types->currentIndex(), 0);
        EXPECT_EQ(object->SaveToClassXMLString(), before);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_TRUE(shown.front().contains(u"cannot be read"_s)) << shown.front().toStdString();
        EXPECT_EQ(columns.Libraries.Loaded.size(), 1u);
        // Nothing was stored, so nothing is reported either.
        EXPECT_TRUE(columns.Codes().empty());
    }
}

TEST(WellColumnPages, TheCasingPenOffersItsWidthInMillimetresOrPixels)
{
    TColumns columns;
    TWClass_WellGraphicLines& lines = *columns.Well->WellParams()->WellGraphicOptions()->Lines();
    TWClass_Line& casing = *lines.CasingLineOptions();
    casing.SetExtendedPen(false);
    // The pixel width is stored less one: 2 is shown as 3, and the 5 typed below is stored as 4.
    casing.SetWidth(2);
    TWFRM_WellSamplePage* page = columns.Open(&lines);
    ASSERT_NE(page, nullptr);
    // The sub-page is of the same class as the page around it, so its controls are reached in the
    // same way.
    auto* pen = dynamic_cast<TWFRM_WellSamplePage*>(page->SubPage("SubFrameRLine"));
    ASSERT_NE(pen, nullptr);
    // The two pen pages must not be mixed up: this one edits the casing, the other the borehole.
    EXPECT_EQ(pen->GetPropertyClassObject(), &casing);
    EXPECT_EQ(page->SubPage("SubFrameBLine")->GetPropertyClassObject(), lines.BoreholeLineOptions());
    // The page reaches below the lower sub-page.
    EXPECT_GE(page->DesignHeight(), pen->y() + pen->height());
    auto* pixels = pen->ControlAs<TBorlexSpinEdit>("EdWidthPixel");
    auto* millimetres = pen->ControlAs<TBorlexSpinEdit>("EdWidthHMM");
    EXPECT_EQ(pixels->Text(), u"3"_s);
    EXPECT_TRUE(pixels->isEnabled());
    EXPECT_FALSE(millimetres->isEnabled());
    TypeInto(pixels, u"5"_s);
    EXPECT_EQ(casing.Width(), 4);
    // Switching to millimetres turns on the extended pen and frees the other width field.
    QTest::mouseClick(pen->Control(u"RBMM"_s), Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_TRUE(casing.ExtendedPen());
    EXPECT_TRUE(millimetres->isEnabled());
    // This width is kept in hundredths of a millimetre: 0.35 becomes 35.
    TypeInto(millimetres, u"0.35"_s);
    EXPECT_EQ(casing.WidthHMM(), 35);
    // Below the smallest width: refused.
    TypeInto(millimetres, u"0"_s);
    EXPECT_EQ(casing.WidthHMM(), 35);
    QApplication::processEvents();
    // The pixel width, the change of unit and the 0.35. The refused 0 adds no code.
    EXPECT_EQ(columns.Codes(), (std::vector<uint16_t>{201, 201, 201}));
}

TEST(WellColumnPages, APenWidthIsStoredLessOneAndOnlyMarksTheGraphic)
{
    TColumns columns;
    TWClass_WellGraphicOptions& options = *columns.Well->WellParams()->WellGraphicOptions();
    options.SetSignPenWidth(3);
    TWFRM_WellSamplePage* page = columns.Open(&options);
    ASSERT_NE(page, nullptr);
    auto* width = page->ControlAs<TBorlexSpinEdit>("EdWidth");
    EXPECT_EQ(width->Text(), u"4"_s);
    // The smallest width a user can enter is stored as 0.
    TypeInto(width, u"1"_s);
    EXPECT_EQ(options.SignPenWidth(), 0);
    // A different code from the 201 of the casing pen, although both are widths.
    EXPECT_EQ(columns.Codes(), std::vector<uint16_t>{293});
}

// Typed numbers that are no numbers of the field, outside its range or missing are refused with
// the field's message; the column's parameters stay as they were.
TEST(WellColumnPages, BadNumbersAreRefusedAndTheColumnIsUnchanged)
{
    // 1e400 is beyond the range of a double and NaN is no number at all. The empty string stands
    // for a field that was cleared. The other rows are proper numbers outside the range of their
    // field.
    const struct
    {
        const char* Field;
        QString Typed;
    } cases[] = {{"REScale", u"1e400"_s},  {"REScale", u"NaN"_s},    {"REScale", QString()},
                 {"REScale", u"100000"_s}, {"REConstWide", u"0"_s},  {"EdPerc", u"-501"_s},
                 {"EdPerc", u"1e400"_s},   {"REConstWide", u"NaN"_s}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Field) + " " + c.Typed.toStdString());
        TColumns columns;
        TWClass_WellHorScale& scale = *columns.Well->WellParams()->WellHorScale();
        TWFRM_WellSamplePage* page = columns.Open(&scale);
        ASSERT_NE(page, nullptr);
        // The whole column is saved as text, so a change to any of its saved parameters would
        // show, not just one to the field typed into.
        const QString before = columns.Well->SaveToClassXMLString();
        auto* field = page->ControlAs<TBorlexSpinEdit>(c.Field);
        // The text on display before the input; after the refusal the field has to show it again
        // instead of the rejected one.
        const QString shown = field->Text();
        TypeInto(field, c.Typed);
        QApplication::processEvents();
        EXPECT_EQ(columns.Well->SaveToClassXMLString(), before);
        EXPECT_TRUE(columns.Codes().empty());
        EXPECT_EQ(field->Text(), shown);
    }
}

TEST(WellColumnPages, InAMultiObjectFrameTheObjectNumberIsTypedForBothColumns)
{
    RegisterFrameClasses();
    auto frame = TW_Borlex::CreateRoot<TWClass_MObjectFrame>();
    // The frame takes over both columns, and the returned pointers are valid only as long as it
    // exists.
    auto* well = frame->Add(TW_Borlex::CreateRoot<TWClass_DrawWell>());
    auto* samples = frame->Add(TW_Borlex::CreateRoot<TWClass_DrawSamples>());
    TPropertyFrameHost host;
    // The two source classes each have their own accessor for the object number. Each row
    // therefore pairs an object with a function that casts to exactly its class; swapping the
    // functions would make the casts invalid.
    const struct
    {
        TW_Borlex* Source;
        uint16_t (*Index)(const TW_Borlex*);
    } cases[] = {
        {well->WellParams()->WellSourceOptions(),
         [](const TW_Borlex* s) {
             return static_cast<const TWClass_WellSourceOptions*>(s)->MFrameObjIndex();
         }},
        {samples->SampleParams()->SampleSourceOptions(),
         [](const TW_Borlex* s) {
             return static_cast<const TWClass_SampleSourceOptions*>(s)->MFrameObjIndex();
         }},
    };
    for (const auto& c : cases) {
        host.Notes.clear();
        host.Handler.SetPropertyObject(c.Source);
        QApplication::processEvents();
        // The page is not created by the test: setting the object makes the host choose and build
        // it.
        auto* page = dynamic_cast<TWFRM_WellSamplePage*>(host.Frame(0));
        ASSERT_NE(page, nullptr);
        auto* index = page->ControlAs<TBorlexSpinEdit>("EDIndex");
        ASSERT_TRUE(index->isEnabled());
        TypeInto(index, u"3"_s);
        EXPECT_EQ(c.Index(c.Source), 3);
        // Out of range: refused.
        TypeInto(index, u"65001"_s);
        EXPECT_EQ(c.Index(c.Source), 3);
        // The host notes other notifications too; only property changes count here, and the
        // refused input adds none.
        std::vector<uint16_t> codes;
        for (const auto& [notification, param, sender] : host.Notes)
            if (notification == fnt_PropertyChange)
                codes.push_back(param);
        EXPECT_EQ(codes, std::vector<uint16_t>{203});
    }
    // Releases the last edited source while the frame that owns it still exists.
    host.Handler.SetPropertyObject(nullptr);
}

// "Build..." opens the macro editor on the text's macro; what the user confirms there is the macro.
TEST(WellColumnPages, TheMacroEditorBuildsTheMacroOfAUserText)
{
    TColumns columns;
    TWClass_WellTableText& text = *columns.Well->WellParams()->WellText()->TextWellDesign();
    // Type and macro are set before the page opens, so that the editor starts with the stored
    // macro.
    text.SetTextType(1);
    text.SetTextMacro(u"$OLD$"_s);
    TWFRM_WellSamplePage* page = columns.Open(&text);
    ASSERT_NE(page, nullptr);
    // Has to be set up before the click, which returns only after the dialog is closed. The lambda
    // runs inside the dialog's event loop and ends it by pressing OK.
    QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        auto* memo = dialog->findChild<QPlainTextEdit*>(u"MemoMacro"_s);
        ASSERT_NE(memo, nullptr);
        EXPECT_EQ(memo->toPlainText(), u"$OLD$"_s);
        memo->setPlainText(u"$DEPTH$\n$ROH$"_s);
        auto* ok = dialog->findChild<QPushButton*>(u"BtOK"_s);
        ASSERT_NE(ok, nullptr);
        ok->click();
    });
    QTest::mouseClick(page->Control(u"BTCreate"_s), Qt::LeftButton);
    QApplication::processEvents();
    // The line break entered as "\n" is stored as "\r".
    EXPECT_EQ(text.TextMacro(), u"$DEPTH$\r$ROH$"_s);
    EXPECT_EQ(columns.Codes(), std::vector<uint16_t>{203});
}

// With the automatic type the page names the type the object brings; a chosen type names nothing.
TEST(WellColumnPages, TheAutomaticTranslationTypeNamesTheObjectsOwn)
{
    TColumns columns;
    TWClass_WellGraphicOptions& options = *columns.Well->WellParams()->WellGraphicOptions();
    // 0 selects the automatic type, the first entry of the list.
    options.SetWellTRC(0);
    TWFRM_WellSamplePage* page = columns.Open(&options);
    ASSERT_NE(page, nullptr);
    auto* current = page->ControlAs<QLabel>("LBSelNorm");
    EXPECT_TRUE(current->text().startsWith(LocalizedString(3134) + u":  "_s))
        << current->text().toStdString();
    auto* types = page->ControlAs<QComboBox>("CBL_TRC");
    EXPECT_EQ(types->itemText(0), u'(' + LocalizedString(1038) + u')');
    // The types follow the automatic entry in alphabetical order.
    for (int i = 2; i < types->count(); ++i)
        EXPECT_LE(types->itemText(i - 1).localeAwareCompare(types->itemText(i)), 0) << i;
    Choose(types, Qt::Key_Down);
    // The number of a type is kept as the data of its entry, not derived from its position in the
    // sorted list.
    EXPECT_EQ(options.WellTRC(), types->currentData().toInt());
    EXPECT_EQ(current->text(), QString());
    // The choice of the type loads its library, and no other load happens in the test.
    EXPECT_EQ(columns.Libraries.Loaded.size(), 1u);
}

// A user macro with an unmatched "$" is kept as typed, and the column still builds its pictures.
TEST(WellColumnPages, AMacroWithAnUnmatchedDollarIsKeptAndTheColumnStillBuilds)
{
    TColumns columns;
    TWClass_WellTableText& text = *columns.Well->WellParams()->WellText()->TextWellDesign();
    text.SetTextType(1);
    TWFRM_WellSamplePage* page = columns.Open(&text);
    ASSERT_NE(page, nullptr);
    auto* memo = page->ControlAs<QPlainTextEdit>("TextMemo");
    QApplication::setActiveWindow(memo->window());
    memo->setFocus();
    memo->selectAll();
    // No Tab follows: the memo has to pass its text on while it still has the focus.
    QTest::keyClicks(memo, u"$ELTYP"_s);
    QApplication::processEvents();
    EXPECT_EQ(text.TextMacro(), u"$ELTYP"_s);
    // The stored macro is read when the pictures are built, so the lone "$" must not end in an
    // exception there.
    EXPECT_NO_THROW(columns.Well->CreateElementPictures());
}

} // namespace WellPagesTestDetail
