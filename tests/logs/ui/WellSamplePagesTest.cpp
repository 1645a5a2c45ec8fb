// The property pages of the well column and of the sample column, used as a user uses them: each
// row of each page's control table exists with its caption, writes its property with its change
// code when clicked or typed into, shows its help-picture value; binding reports nothing.

#include "ButtonHintCheck.h"
#include "PropertyFrameTestSupport.h"
#include "WellSamplePagesFixture.h"

#include "TW_TestObjectFrame.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexSpinEdit.h"
#include "logdata/TSVO_SamplePics.h"
#include "logs/elements/TW_DrawSamples.h"
#include "logs/elements/TW_DrawWell.h"
#include "logs/params/TW_Piezometer.h"
#include "logs/params/TW_Piezometers.h"
#include "logs/params/TW_SampleDrawType.h"
#include "logs/params/TW_SampleGraphicOptions.h"
#include "logs/params/TW_SampleSourceOptions.h"
#include "logs/params/TW_SampleText.h"
#include "logs/params/TW_SampleTextMacro.h"
#include "logs/params/TW_Samples.h"
#include "logs/params/TW_Well.h"
#include "logs/params/TW_WellGraphicLines.h"
#include "logs/params/TW_WellGraphicOptions.h"
#include "logs/params/TW_WellHorScale.h"
#include "logs/params/TW_WellSourceOptions.h"
#include "logs/params/TW_WellTableText.h"
#include "logs/params/TW_WellText.h"
#include "logs/ui/TWFRM_SampleDrawType.h"
#include "logs/ui/TWFRM_SampleGraphicOptions.h"
#include "logs/ui/TWFRM_SampleSourceOptions.h"
#include "logs/ui/TWFRM_SampleText.h"
#include "logs/ui/TWFRM_SampleTextMacro.h"
#include "logs/ui/TWFRM_WellDataSource.h"
#include "logs/ui/TWFRM_WellGraphic.h"
#include "logs/ui/TWFRM_WellGraphicLines.h"
#include "logs/ui/TWFRM_WellHorScale.h"
#include "logs/ui/TWFRM_WellPiezo.h"
#include "logs/ui/TWFRM_WellPiezometers.h"
#include "logs/ui/TWFRM_WellSamplePage.h"
#include "logs/ui/TWFRM_WellTableText.h"
#include "logs/ui/TWFRM_WellText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSet>
#include <QTest>
#include <QTextCursor>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace WellSamplePagesFixture;

namespace WellSamplePagesTestDetail {

// Pairs a page's class name with a function that finds the object it edits. The object belongs to
// the TColumns passed in, so it can be fetched only once a test has built one, and it is valid
// only as long as that one lives.
struct TPageCase
{
    const char* Page;
    TW_Borlex* (*Object)(TColumns& columns);
};

TWClass_Well& WellOf(TColumns& c)
{
    return *c.Well->WellParams();
}
TWClass_Samples& SamplesOf(TColumns& c)
{
    return *c.Samples->SampleParams();
}

// Drives both the table test, with one run per entry, and the registry test. Page must be the
// exact class name with its TWFRM_ prefix, because it is matched against the run-time type name
// and its first six characters are cut off for the test name.
const TPageCase Pages[] = {
    {"TWFRM_WellDataSource", [](TColumns& c) -> TW_Borlex* { return WellOf(c).WellSourceOptions(); }},
    {"TWFRM_WellGraphic", [](TColumns& c) -> TW_Borlex* { return WellOf(c).WellGraphicOptions(); }},
    {"TWFRM_WellGraphicLines",
     [](TColumns& c) -> TW_Borlex* { return WellOf(c).WellGraphicOptions()->Lines(); }},
    {"TWFRM_WellHorScale", [](TColumns& c) -> TW_Borlex* { return WellOf(c).WellHorScale(); }},
    {"TWFRM_WellPiezo", [](TColumns& c) -> TW_Borlex* { return WellOf(c).Piezometers()->Piezometer(2); }},
    {"TWFRM_WellPiezometers", [](TColumns& c) -> TW_Borlex* { return WellOf(c).Piezometers(); }},
    {"TWFRM_WellTableText", [](TColumns& c) -> TW_Borlex* { return WellOf(c).WellText()->TextWellDesign(); }},
    {"TWFRM_WellText", [](TColumns& c) -> TW_Borlex* { return WellOf(c).WellText(); }},
    {"TWFRM_SampleSourceOptions",
     [](TColumns& c) -> TW_Borlex* { return SamplesOf(c).SampleSourceOptions(); }},
    {"TWFRM_SampleDrawType", [](TColumns& c) -> TW_Borlex* { return SamplesOf(c).SampleDrawType(); }},
    {"TWFRM_SampleGraphicOptions",
     [](TColumns& c) -> TW_Borlex* { return SamplesOf(c).SampleDrawType()->SampleGraphicOptions(); }},
    {"TWFRM_SampleText", [](TColumns& c) -> TW_Borlex* { return SamplesOf(c).SampleText(); }},
    {"TWFRM_SampleTextMacro",
     [](TColumns& c) -> TW_Borlex* { return SamplesOf(c).SampleText()->SampleTextMacro(); }},
};

// The caption a row names, made here from the text table.
QString ExpectedCaption(const TPageControl& row)
{
    // A literal wins over a caption number and is taken as it stands, without colon or dots.
    if (row.Literal)
        return QString::fromUtf8(row.Literal);
    QString text = LocalizedString(row.Caption);
    // The colon is added only where the text lacks one: "Width" becomes "Width:", while "Width:"
    // stays. Dots are added unconditionally.
    if (row.Form == pcf_Colon && !text.endsWith(u':'))
        text += u':';
    if (row.Form == pcf_Dots)
        text += u"..."_s;
    return text;
}

// Control kinds without a caption of their own give an empty string, so a table row that names a
// caption for, say, a spin edit fails the comparison.
QString ShownCaption(QWidget* control)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    if (auto* group = qobject_cast<QGroupBox*>(control))
        return group->title();
    return QString();
}

void Click(QWidget* control)
{
    if (!control->isVisible()) {
        // The form keeps the control invisible: pressed as a shortcut would.
        static_cast<QAbstractButton*>(control)->click();
    } else {
        // The click lands near the left edge at half height, where a check box or radio button has
        // its indicator. The middle of a wide control could lie beyond its text, where Qt ignores
        // the click.
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(6, control->height() / 2));
    }
    QApplication::processEvents();
}

// Uses the row's control once as a user does and checks the property and the code; false when the
// control cannot be used now (disabled, or the button already chosen).
bool Exercise(TColumns& columns, TWFRM_WellSamplePage& page, const TPageControl& row)
{
    QWidget* control = page.Control(QString::fromLatin1(row.Name));
    TW_Borlex* object = page.EditedObject();
    // Returning false is no failure here: the caller tries the row again in a later pass, when
    // another control may have enabled it.
    if (!control || !object || !control->isEnabled())
        return false;
    const QString before = object->GetPropertyValue(row.Property).ToString();
    // Codes left by earlier rows are dropped, so what is checked below comes from this use alone.
    columns.ClearCodes();
    switch (row.Kind) {
    case pck_Check:
        Click(control);
        EXPECT_NE(object->GetPropertyValue(row.Property).ToString(), before);
        // Back again, so that the states the switch governs stay as they were.
        Click(control);
        EXPECT_EQ(object->GetPropertyValue(row.Property).ToString(), before);
        // Two clicks must give exactly two reports. The other kinds check only the last code,
        // since typing may report more than once.
        EXPECT_EQ(columns.Codes(), (std::vector<uint16_t>{row.Code, row.Code}));
        return true;
    case pck_Radio:
        // Clicking a chosen radio button changes nothing. With A chosen and B not, the first pass
        // skips A and uses B; that unchecks A, so the next pass can use A.
        if (static_cast<QAbstractButton*>(control)->isChecked())
            return false;
        Click(control);
        EXPECT_EQ(object->GetPropertyValue(row.Property).ToInt32(), row.Value);
        break;
    case pck_Spin: {
        auto* spin = static_cast<TBorlexSpinEdit*>(control);
        // The upper bound is typed unless it is already shown, then the lower one, so the value
        // really changes: with a range of 0 to 50, a field showing 50 gets 0.
        const double typed = spin->Value() != row.Max ? row.Max : row.Min;
        TypeInto(spin, QString::number(typed));
        // The property holds the stored units, not the shown number, so the typed value goes
        // through the page's own conversion. With a scale of 10 and no offset, a typed 50 is
        // expected as 500.
        EXPECT_EQ(object->GetPropertyValue(row.Property).ToInt32(),
                  TWFRM_WellSamplePage::StoredValue(row, typed))
            << "typed " << typed;
        break;
    }
    case pck_Combo:
    case pck_ComboList: {
        auto* combo = static_cast<QComboBox*>(control);
        // With a single entry neither arrow key could change the selection, and the comparison
        // below would fail without saying why.
        EXPECT_GE(combo->count(), 2) << "nothing to choose";
        QApplication::setActiveWindow(combo->window());
        combo->setFocus();
        // Down is pressed unless the last entry is current, then Up. With three entries, index 1
        // moves to 2 and index 2 moves back to 1; with no current entry (-1), Down is used.
        QTest::keyClick(combo, combo->currentIndex() + 1 < combo->count() ? Qt::Key_Down : Qt::Key_Up);
        QApplication::processEvents();
        EXPECT_NE(object->GetPropertyValue(row.Property).ToString(), before)
            << combo->currentText().toStdString();
        break;
    }
    case pck_Edit:
        TypeInto(control, u"K1,K2"_s);
        EXPECT_EQ(object->GetPropertyValue(row.Property).ToString(), u"K1,K2"_s);
        break;
    case pck_Memo:
        QApplication::setActiveWindow(control->window());
        control->setFocus();
        // The cursor goes to the end first so that the typed letter becomes the last one, which
        // the check on the property's ending needs. The focus is not moved away afterwards: the
        // property must follow the typing itself.
        static_cast<QPlainTextEdit*>(control)->moveCursor(QTextCursor::End);
        QTest::keyClicks(control, u"X"_s);
        QApplication::processEvents();
        EXPECT_TRUE(object->GetPropertyValue(row.Property).ToString().endsWith(u'X'));
        break;
    // Other kinds, such as labels, cannot be used. A row of such a kind that names a property
    // would never count as used and would fail the final check of the table test.
    default:
        return false;
    }
    EXPECT_FALSE(columns.Codes().empty());
    // EXPECT_FALSE lets the test go on after a failure, and back() on an empty vector is
    // undefined, hence the second test.
    if (!columns.Codes().empty()) {
        EXPECT_EQ(columns.Codes().back(), row.Code);
    }
    return true;
}

class WellSamplePageTables : public ::testing::TestWithParam<TPageCase>
{
};

// Runs in three stages on one page: the controls and captions are compared with the table, then
// each writing control is used once, then help mode is switched on. The order matters, because the
// uses change the object and the help stage must compare with the state they leave behind.
TEST_P(WellSamplePageTables, EveryRowHasItsControlCaptionPropertyCodeAndHelpValue)
{
    TColumns columns;
    TW_Borlex* object = GetParam().Object(columns);
    ASSERT_NE(object, nullptr);
    TWFRM_WellSamplePage* page = columns.Open(object);
    ASSERT_NE(page, nullptr);
    // This match accepts a longer class name that contains the expected one; the registry test
    // further down compares the end of the name and tells such pages apart.
    EXPECT_TRUE(QString::fromLatin1(typeid(*page).name()).contains(QString::fromLatin1(GetParam().Page)));
    // Binding the page reports nothing.
    EXPECT_TRUE(columns.Codes().empty());
    EXPECT_TRUE(ButtonsThatSayNothing(columns.Host.Window).isEmpty());

    for (const TPageControl& row : page->Controls()) {
        SCOPED_TRACE(row.Name);
        QWidget* control = page->Control(QString::fromLatin1(row.Name));
        ASSERT_NE(control, nullptr);
        // The lookup by Qt object name must find the same widget as the page's own lookup, so each
        // control has to carry its row's name as object name.
        EXPECT_EQ(page->findChild<QWidget*>(QString::fromLatin1(row.Name)), control);
        // Rows without a caption number or literal are skipped; the first check keeps an empty
        // text from matching an equally empty caption.
        if (row.Caption != 0 || row.Literal) {
            EXPECT_FALSE(ExpectedCaption(row).isEmpty());
            EXPECT_EQ(ShownCaption(control), ExpectedCaption(row));
        }
    }

    // Each control that writes a property is used once; a use enables others (a user text enables
    // its memo), so the rows are walked until nothing more can be used.
    // A change that rebuilds the object's tree node makes the page anew: it is looked up each time.
    QSet<QString> used;
    // The rows are taken from the first page but walked on after a rebuild may have replaced it,
    // so the table must outlive the page that returned it.
    const std::span<const TPageControl> rows = page->Controls();
    // Four passes limit how long a chain of controls enabling one another may be. If rows stand in
    // the reverse of the order in which they enable each other, each pass reaches just one more
    // link, so a chain of five would not be finished.
    for (int pass = 0; pass < 4; ++pass)
        for (const TPageControl& row : rows) {
            SCOPED_TRACE(row.Name);
            page = dynamic_cast<TWFRM_WellSamplePage*>(columns.Host.Frame(0));
            ASSERT_NE(page, nullptr);
            // Exercise stands last so that it runs only for rows that write a property and are not
            // yet marked; a row it could not use stays unmarked for the next pass.
            if (row.Property != 0 && !used.contains(QString::fromLatin1(row.Name)) &&
                Exercise(columns, *page, row))
                used.insert(QString::fromLatin1(row.Name));
        }
    // The last use may have rebuilt the page as well, so the pointer is fetched once more before
    // the final checks.
    page = dynamic_cast<TWFRM_WellSamplePage*>(columns.Host.Frame(0));
    ASSERT_NE(page, nullptr);
    for (const TPageControl& row : page->Controls()) {
        // The object number is offered in multi-object frames only (tested there).
        if (row.Property == 0 || QLatin1StringView(row.Name) == u"EDIndex"_s)
            continue;
        EXPECT_TRUE(used.contains(QString::fromLatin1(row.Name))) << row.Name << " was never usable";
    }

    // Help-picture mode shows the fixed values and writes nothing.
    const QString before = object->SaveToClassXMLString();
    columns.ClearCodes();
    page->SetHelpCtrlClassMode(true);
    QApplication::processEvents();
    for (const TPageControl& row : page->Controls()) {
        SCOPED_TRACE(row.Name);
        QWidget* control = page->Control(QString::fromLatin1(row.Name));
        // Only the disabled state is checked; rows without HelpOff may be enabled or not.
        if (row.HelpOff) {
            EXPECT_FALSE(control->isEnabled());
        }
        if (!row.Help)
            continue;
        QString help = QString::fromUtf8(row.Help);
        // A leading @ means the rest is the number of a localized text: "@120" looks up text 120.
        // Other help values are compared as they are written in the table.
        if (help.startsWith(u'@'))
            help = LocalizedString(static_cast<uint16_t>(help.mid(1).toUInt()));
        switch (row.Kind) {
        case pck_Label:
            EXPECT_EQ(static_cast<QLabel*>(control)->text(), help);
            break;
        case pck_Check:
        case pck_Radio:
            // Only "1" means checked; with another help value the button must be unchecked.
            EXPECT_EQ(static_cast<QAbstractButton*>(control)->isChecked(), help == u"1"_s);
            break;
        case pck_Spin:
            EXPECT_DOUBLE_EQ(static_cast<TBorlexSpinEdit*>(control)->Value(), help.toDouble());
            break;
        case pck_Combo:
        case pck_ComboList:
            EXPECT_EQ(static_cast<QComboBox*>(control)->currentText(), help);
            break;
        case pck_Memo:
            EXPECT_EQ(static_cast<QPlainTextEdit*>(control)->toPlainText(), help);
            break;
        default:
            // A help value on a kind not handled above, for example pck_Edit, fails the test
            // instead of passing unchecked.
            ADD_FAILURE() << "a help value for a control that shows none";
        }
    }
    EXPECT_TRUE(columns.Codes().empty());
    EXPECT_EQ(object->SaveToClassXMLString(), before);
}

INSTANTIATE_TEST_SUITE_P(Pages, WellSamplePageTables, ::testing::ValuesIn(Pages),
                         [](const ::testing::TestParamInfo<TPageCase>& info) {
                             // Cuts "TWFRM_", so "TWFRM_WellText" runs as WellText. GoogleTest
                             // needs these names to be unique and made of letters, digits and
                             // underscores.
                             return std::string(info.param.Page).substr(6);
                         });

// Every page of these columns is registered for its class.
// A shown value is stored only when the property's units hold it: tenths one decimal, hundredths
// two, whole units (also of a Whole row) none; the offset is whole. Else the refusal names the
// decimals the field keeps.
TEST(WellSamplePageRules, AShownValueIsStoredAsShownOrRefused)
{
    // The refusals are compared as whole strings, so the test depends on the English wording.
    const QString whole = u"In this data field only whole numbers without decimal places are allowed."_s;
    const QString one = u"Numbers can only be entered here with maximum 1 decimal places."_s;
    const QString two = u"Numbers can only be entered here with maximum 2 decimal places."_s;
    const struct
    {
        // Members a case does not name keep their defaults. The stored number is the shown one
        // less the offset, times the scale: 1.5 with offset 1 and scale 10 gives 5, while 1.55
        // would give 5.5 and is refused. The scale can be stricter than the decimals: 2.5 with one
        // decimal but scale 1 is refused as not whole.
        TPageControl Row;
        double Shown;
        int64_t Stored; // when taken
        QString Refusal;
    } cases[] = {
        {{.Kind = pck_Spin, .Decimals = 1, .Scale = 10}, -1.2, -12, {}},
        {{.Kind = pck_Spin, .Decimals = 1, .Scale = 10}, 1.1, 11, {}},
        {{.Kind = pck_Spin, .Decimals = 1, .Scale = 10}, -1.25, 0, one},
        {{.Kind = pck_Spin, .Decimals = 2, .Scale = 100}, 0.35, 35, {}},
        {{.Kind = pck_Spin, .Decimals = 2, .Scale = 100}, -0.355, 0, two},
        {{.Kind = pck_Spin, .Decimals = 1, .Scale = 1}, 2.0, 2, {}},
        {{.Kind = pck_Spin, .Decimals = 1, .Scale = 1}, 2.5, 0, whole},
        {{.Kind = pck_Spin, .Scale = 10, .Whole = true}, 3.0, 30, {}},
        {{.Kind = pck_Spin, .Decimals = 1, .Scale = 10, .Whole = true}, 3.5, 0, whole},
        {{.Kind = pck_Spin, .Decimals = 1, .Scale = 10, .Offset = 1}, 1.5, 5, {}},
        {{.Kind = pck_Spin, .Decimals = 1, .Scale = 10, .Offset = 1}, 1.55, 0, one},
    };
    for (const auto& c : cases) {
        const QString refusal = TWFRM_WellSamplePage::StoredDecimalsRefusal(c.Row, c.Shown);
        EXPECT_EQ(refusal, c.Refusal) << c.Shown;
        // An empty refusal means the value is taken; only then is there a stored number to
        // compare.
        if (c.Refusal.isEmpty())
            EXPECT_EQ(TWFRM_WellSamplePage::StoredValue(c.Row, c.Shown), c.Stored) << c.Shown;
    }
}

TEST(WellSamplePageRegistry, EachEditedClassOpensItsPage)
{
    // One host serves all the pages in turn, so this also covers switching from one page to the
    // next. The codes are never cleared in between, and the single check at the end covers every
    // opening.
    TColumns columns;
    for (const TPageCase& c : Pages) {
        SCOPED_TRACE(c.Page);
        TWFRM_WellSamplePage* page = columns.Open(c.Object(columns));
        ASSERT_NE(page, nullptr);
        // The end of the name is compared because some page names begin others: TWFRM_WellGraphic
        // is also the start of TWFRM_WellGraphicLines.
        EXPECT_TRUE(QString::fromLatin1(typeid(*page).name()).endsWith(QString::fromLatin1(c.Page)));
    }
    EXPECT_TRUE(columns.Codes().empty());
}

// Every page of these columns opens on a fresh object of its class and, filled and left alone,
// writes nothing into it.
TEST(WellSamplePageRegistry, EveryLogPageOpensOnAFreshObjectAndWritesNothing)
{
    // A registry local to this test, filled by hand with the same thirteen pages as the table
    // above. A page added to one list has to be added to the other as well, since nothing here
    // compares them.
    TBorlexFrameClasses registry;
    registry.RegisterClass<TWClass_WellSourceOptions, TWFRM_WellDataSource>();
    registry.RegisterClass<TWClass_WellGraphicOptions, TWFRM_WellGraphic>();
    registry.RegisterClass<TWClass_WellGraphicLines, TWFRM_WellGraphicLines>();
    registry.RegisterClass<TWClass_WellHorScale, TWFRM_WellHorScale>();
    registry.RegisterClass<TWClass_Piezometer, TWFRM_WellPiezo>();
    registry.RegisterClass<TWClass_Piezometers, TWFRM_WellPiezometers>();
    registry.RegisterClass<TWClass_WellTableText, TWFRM_WellTableText>();
    registry.RegisterClass<TWClass_WellText, TWFRM_WellText>();
    registry.RegisterClass<TWClass_SampleSourceOptions, TWFRM_SampleSourceOptions>();
    registry.RegisterClass<TWClass_SampleDrawType, TWFRM_SampleDrawType>();
    registry.RegisterClass<TWClass_SampleGraphicOptions, TWFRM_SampleGraphicOptions>();
    registry.RegisterClass<TWClass_SampleText, TWFRM_SampleText>();
    registry.RegisterClass<TWClass_SampleTextMacro, TWFRM_SampleTextMacro>();
    ExpectEveryFrameOpensAndWritesNothing(registry,
                                          [](const TW_MetaClass& cls, std::unique_ptr<TW_Borlex>& holder) {
                                              // The holder owns the new object and the returned
                                              // pointer only borrows it, so the object lives until
                                              // the holder is reset or refilled. It is created
                                              // alone, without frame or column, so each page must
                                              // cope with an object that has no surroundings.
                                              holder = TW_Borlex::CreateRoot(cls);
                                              return holder.get();
                                          });
}

} // namespace WellSamplePagesTestDetail
