// Every page of depth scales, scale parameters and groundwater columns against its control table:
// each row's control is there with its caption, a user's change writes the row's property and
// reports the row's code, set-up reports nothing, and help pictures show the sample values.

#include "ButtonHintCheck.h"
#include "LogScalePagesTestSupport.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "logdata/TW_ScaleParams.h"
#include "logdata/TW_ScaleParamsAngle.h"
#include "logs/params/TW_DepthScaleAxis.h"
#include "logs/params/TW_DepthScaleGraphic.h"
#include "logs/params/TW_DepthScaleText.h"
#include "logs/params/TW_GWaterGraphicOptions.h"
#include "logs/params/TW_GWaterSource.h"
#include "logs/params/TW_GWaterTextOptions.h"
#include "logs/ui/TWFRM_DepthScaleAxis.h"
#include "logs/ui/TWFRM_DepthScalePages.h"
#include "logs/ui/TWFRM_GWaterPages.h"
#include "logs/ui/TWFRM_ScaleParams.h"

#include <cmath>
#include <set>
#include <string>

BORLEX_CLASS_IMPL(TLogPagesDepthSource, TWClass_GraphicElementar)

namespace LogScalePagesTableTestDetail {

// One page under test. The members are functions and not objects, so that each test builds its own
// fresh pages and no state passes from one test to the next.
struct TPageCase
{
    const char* Name;
    std::span<const TLogPageRow> (*Rows)();
    // The object returned belongs to the given pages and must not be used after they are gone.
    TW_Borlex* (*ObjectOf)(TLogPages& pages);
    // The rows whose writing goes through a pop-up or a multi-object frame: their own tests cover it.
    std::set<std::string> OwnTests;
    // Makes the row's control usable on a fresh page (the object it writes, the row's name).
    void (*Enable)(TW_Borlex& written, const std::string& row) = nullptr;
    // Null is just the default of the member: the tests call it without a check, so a new case has
    // to set it.
    const TW3PropertyFrameClass& (*FrameClass)() = nullptr;
    // A fresh object of the edited class: the help picture shows its values. None: Help checks.
    std::unique_ptr<TW_Borlex> (*Sample)() = nullptr;
    // When set, this replaces the comparison with the sample. A case therefore needs either Help
    // or Sample, as the help test calls Sample whenever Help is null.
    void (*Help)(TLogTablePage& page) = nullptr;
};

// The page for the angle options edits a part of the scale, but its rows name properties of the
// scale itself. Values and snapshots must therefore be taken from the parent; any other object is
// its own target.
TW_Borlex* Written(TW_Borlex* object)
{
    return dynamic_cast<TWClass_ScaleParamsAngle*>(object) ? object->ParentBorlex() : object;
}

// Creates the object as a root, without a parent, so it carries the values its class starts with.
template <class T> std::unique_ptr<TW_Borlex> SampleOf()
{
    return TW_Borlex::CreateRoot<T>();
}

// Wraps the lookup in a plain function whose address fits the FrameClass member of the table.
template <class T> const TW3PropertyFrameClass& ClassOf()
{
    return FrameClassOf<T>();
}

// Also false when the page has no button of this name, so a missing control fails the expectation
// instead of crashing it.
bool Checked(const TLogTablePage& page, const char* name)
{
    auto* box = page.ControlAs<QAbstractButton>(QString::fromLatin1(name));
    return box && box->isChecked();
}

// The strings in OwnTests, and those compared in the Enable functions, must match the row names
// exactly. A row in OwnTests still has its control and caption checked; just the writing is left
// out.
const TPageCase Cases[] = {
    {"DepthScaleAxis",
     &TWFRM_DepthScaleAxis::ControlRows,
     [](TLogPages& p) -> TW_Borlex* { return p.DepthScale->DrawParam()->Axis(); },
     {"CBUserRange", "EDFrom", "EDTo", "CBCrossSection"},
     [](TW_Borlex& written, const std::string& row) {
         // The count field can be used only while the axis works with a count, so this is switched
         // on before the page opens.
         if (row == "EDAnzahl")
             static_cast<TWClass_DepthScaleAxis&>(written).SetUseAnzahlHaupt(true);
     },
     &ClassOf<TWFRM_DepthScaleAxis>,
     &SampleOf<TWClass_DepthScaleAxis>},
    {"DepthScaleGraphic",
     &TWFRM_DepthScaleGraphic::ControlRows,
     [](TLogPages& p) -> TW_Borlex* { return p.DepthScale->DrawParam()->Graphic(); },
     {},
     nullptr,
     &ClassOf<TWFRM_DepthScaleGraphic>,
     &SampleOf<TWClass_DepthScaleGraphic>},
    {"DepthScaleText",
     &TWFRM_DepthScaleText::ControlRows,
     [](TLogPages& p) -> TW_Borlex* { return p.DepthScale->DrawParam()->Text(); },
     {},
     nullptr,
     &ClassOf<TWFRM_DepthScaleText>,
     &SampleOf<TWClass_DepthScaleText>},
    {"ScaleParams",
     &TWFRM_ScaleParams::ControlRows,
     [](TLogPages& p) -> TW_Borlex* { return p.Frame->Scale(); },
     {"EDFrom", "EDTo", "CBAutoRange", "CBUserBreak", "EDUserBreakBy", "EDFactor", "CBStartOnDataSequence"},
     nullptr,
     &ClassOf<TWFRM_ScaleParams>,
     &SampleOf<TWClass_ScaleParams>},
    {"ScaleParamsAngle",
     &TWFRM_ScaleParamsAngle::ControlRows,
     [](TLogPages& p) -> TW_Borlex* { return p.Frame->Scale()->AngleOptions(); },
     {},
     nullptr,
     &ClassOf<TWFRM_ScaleParamsAngle>,
     &SampleOf<TWClass_ScaleParams>},
    {"GWaterDataSource",
     &TWFRM_GWaterDataSource::ControlRows,
     [](TLogPages& p) -> TW_Borlex* { return p.GWater->GWaterParams()->GWaterDataSource(); },
     {"EDIndex"},
     nullptr,
     &ClassOf<TWFRM_GWaterDataSource>,
     nullptr,
     [](TLogTablePage& page) {
         // A fresh source has nothing chosen: the list shows the automatic entry in parentheses
         // and the label the same word without them.
         auto* sources = page.ControlAs<TBorlexComboBox>(QStringLiteral("CBSources"));
         EXPECT_EQ(sources->currentText(), u'(' + LocalizedString(1038) + u')');
         EXPECT_EQ(page.ControlAs<TBorlexLabel>(QStringLiteral("LBSelTab"))->text(), LocalizedString(1038));
     }},
    {"GWaterGraphicOptions",
     &TWFRM_GWaterGraphicOptions::ControlRows,
     [](TLogPages& p) -> TW_Borlex* { return p.GWater->GWaterParams()->GraphicOptions(); },
     {},
     nullptr,
     &ClassOf<TWFRM_GWaterGraphicOptions>,
     nullptr,
     [](TLogTablePage& page) {
         EXPECT_TRUE(Checked(page, "CBTicks"));
         EXPECT_TRUE(Checked(page, "CBAutoXWide"));
     }},
    {"GWaterText",
     &TWFRM_GWaterText::ControlRows,
     [](TLogPages& p) -> TW_Borlex* { return p.GWater->GWaterParams()->TextOptions(); },
     {},
     [](TW_Borlex& written, const std::string& row) {
         // Both boxes depend on the depth being drawn and would otherwise be disabled when the
         // test wants to click them.
         if (row == "CBDepthAbs" || row == "CBAngle")
             static_cast<TWClass_GWaterTextOptions&>(written).SetDrawDepth(true);
     },
     &ClassOf<TWFRM_GWaterText>,
     nullptr,
     [](TLogTablePage& page) {
         EXPECT_TRUE(Checked(page, "CBDepth"));
         EXPECT_TRUE(Checked(page, "CBData"));
         EXPECT_EQ(page.ControlAs<TBorlexSpinEdit>(QStringLiteral("EdKomma"))->Text(), QStringLiteral("2"));
     }},
};

class LogScalePagesTable : public ::testing::TestWithParam<TPageCase>
{
};

// The caption the control shows is its row's.
void ExpectCaption(const TLogTablePage& page, const TLogPageRow& row)
{
    const QString caption = TLogTablePage::RowCaption(row);
    QWidget* control = page.Control(QString::fromLatin1(row.Name));
    // A row without caption shows what the page puts there.
    if (caption.isEmpty())
        return;
    // The class of the control decides where its caption is found. A button is compared by the end
    // of its text, which leaves room for something in front of the caption.
    if (auto* label = dynamic_cast<QLabel*>(control))
        EXPECT_EQ(label->text(), caption);
    else if (auto* group = dynamic_cast<TBorlexGroupBox*>(control))
        EXPECT_EQ(group->title(), caption);
    else if (auto* button = dynamic_cast<QAbstractButton*>(control))
        EXPECT_TRUE(button->text().endsWith(caption)) << button->text().toStdString();
    // Controls the user operates need a tool tip as well; labels and group boxes do not. Rows
    // without a caption have already returned and are not checked for one.
    if (row.Kind != TLogControlKind::Label && row.Kind != TLogControlKind::Group)
        EXPECT_FALSE(control->toolTip().isEmpty());
}

// What the user does to the control; the value the property then holds (NaN: any other value).
double Act(const TLogPageRow& row, QWidget* control, const TW_Borlex& written)
{
    // Returns the value in the units of the property, not of the field, so the caller can compare
    // it directly with what was stored.
    switch (row.Kind) {
    case TLogControlKind::Check:
    case TLogControlKind::Radio:
        ClickBox(control);
        return row.Kind == TLogControlKind::Radio ? row.Value : (written.GetPVBoolean(row.Ident) ? 1.0 : 0.0);
    case TLogControlKind::Spin: {
        auto* spin = static_cast<TBorlexSpinEdit*>(control);
        // Picks a value that differs from the current one, since typing the same number would
        // report nothing. With a range of 0 to 10, a field at 5 gets 10 and a field already at 10
        // gets 0.
        const double target = std::abs(spin->Value() - row.Max) > 1e-9 ? row.Max : row.Min;
        TypeIntoField(spin, row.Decimals > 0 ? QString::number(target, 'f', row.Decimals)
                                        : QString::number(qint64(std::llround(target))));
        // With a scale the property holds a whole number: 2.5 in the field and a scale of 10 give
        // 25.
        return row.Scale != 1 ? double(std::lround(target * row.Scale)) : target;
    }
    case TLogControlKind::Combo: {
        auto* combo = static_cast<TBorlexComboBox*>(control);
        // An editable list takes a typed field name; a fixed one moves down by one entry. Neither
        // tells which value will be stored, hence the NaN.
        if (combo->isEditable()) {
            TypeIntoField(combo, QStringLiteral("DEPTHFIELD"));
        } else {
            combo->setFocus();
            QTest::keyClick(combo, Qt::Key_Down);
            QApplication::processEvents();
        }
        return std::nan("");
    }
    default:
        return std::nan("");
    }
}

TEST_P(LogScalePagesTable, EveryRowShowsItsCaptionAndWritesItsPropertyWithItsCode)
{
    const TPageCase& c = GetParam();
    std::set<std::string> exercised;
    for (const TLogPageRow& row : c.Rows()) {
        SCOPED_TRACE(row.Name);
        // Fresh pages for each row, so that a value or code left by the row before cannot
        // influence this one.
        TLogPages pages;
        TW_Borlex* object = c.ObjectOf(pages);
        ASSERT_NE(object, nullptr);
        TW_Borlex* written = Written(object);
        // Clicking a radio button that is already chosen changes nothing. The property is
        // therefore moved to another value first: to 1 for the button with value 0, and to 0 for
        // the others.
        if (row.Kind == TLogControlKind::Radio && written->GetPVByte(row.Ident) == row.Value)
            written->SetPVByte(row.Ident, row.Value == 0 ? 1 : 0);
        // Has to run before the page is opened, so that set-up already finds the control usable
        // and no change is reported.
        if (c.Enable)
            c.Enable(*written, row.Name);
        TLogTablePage* page = pages.Open(object);
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(pages.Codes().empty());
        QWidget* control = page->Control(QString::fromLatin1(row.Name));
        ASSERT_NE(control, nullptr);
        ExpectCaption(*page, row);
        // Rows without a property, such as plain captions, have nothing to write and end here.
        if (!row.Ident || c.OwnTests.contains(row.Name))
            continue;
        ASSERT_TRUE(control->isEnabled() && control->isVisible());
        // Taken as text, so that one comparison serves properties of different types.
        const QString before = written->GetPropertyValue(row.Ident).ToString();
        const double expected = Act(row, control, *written);
        // Exactly one report is expected; a second one with the same code would fail too.
        EXPECT_EQ(pages.Codes(), (std::vector<uint16_t>{row.Code}));
        if (std::isnan(expected))
            EXPECT_NE(written->GetPropertyValue(row.Ident).ToString(), before);
        else
            EXPECT_NEAR(written->GetPVReal(row.Ident), expected, 1e-9);
        exercised.insert(row.Name);
    }
    // Every row with a property was written here or is left to its own test.
    for (const TLogPageRow& row : c.Rows())
        if (row.Ident)
            EXPECT_TRUE(exercised.contains(row.Name) || c.OwnTests.contains(row.Name)) << row.Name;
}

TEST_P(LogScalePagesTable, SetUpReportsNothingAndAControlExistsOnlyWithItsRow)
{
    const TPageCase& c = GetParam();
    TLogPages pages;
    TW_Borlex* object = c.ObjectOf(pages);
    // The program's registry gives the class its page.
    EXPECT_EQ(FrameClassRegistry().FindClass(object, nullptr), &c.FrameClass());
    TLogTablePage* page = pages.Open(object);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(ButtonsThatSayNothing(pages.Host.Window).isEmpty())
        << ButtonsThatSayNothing(pages.Host.Window).join(u", ").toStdString();
    // Set-up and refresh are run again on the open page, because both fill controls and must not
    // pass that filling on as a user's change.
    page->RunSetupEdits();
    page->RefreshPropertyFrameData(0);
    QApplication::processEvents();
    EXPECT_TRUE(pages.Codes().empty());
    // The input controls of the page (not of its sub-pages) are all rows of the table.
    std::set<QString> named;
    for (const TLogPageRow& row : c.Rows())
        named.insert(QString::fromLatin1(row.Name));
    // The search goes down through all levels and so also finds the controls of embedded
    // sub-pages, which are sorted out below.
    for (QWidget* control : page->FindFramePanel()->findChildren<QWidget*>()) {
        if (!dynamic_cast<QAbstractButton*>(control) && !dynamic_cast<QComboBox*>(control) &&
            !dynamic_cast<QAbstractSpinBox*>(control) && !dynamic_cast<QLabel*>(control))
            continue;
        const QWidget* owner = control->parentWidget();
        // Climbs to the nearest property frame around the control. If that is a sub-page and not
        // this page, the control belongs to the sub-page's own table.
        while (owner && owner != page && !dynamic_cast<const TW3PropertyFrame*>(owner))
            owner = owner->parentWidget();
        if (owner != page)
            continue;
        EXPECT_TRUE(named.contains(control->objectName())) << control->objectName().toStdString();
    }
}

TEST_P(LogScalePagesTable, AFieldEnteredAndLeftUntouchedWritesNothing)
{
    const TPageCase& c = GetParam();
    TLogPages pages;
    TW_Borlex* object = c.ObjectOf(pages);
    // More decimals than the fields show.
    if (auto* axis = dynamic_cast<TWClass_DepthScaleAxis*>(object)) {
        // If a field wrote back its displayed text on being left, these values would come back
        // rounded and the comparison at the end would show it.
        axis->SetStep(0.123456);
        axis->SetFactor(1.2345678);
    }
    TLogTablePage* page = pages.Open(object);
    ASSERT_NE(page, nullptr);
    const QString before = Written(object)->SaveToClassXMLString();
    for (const TLogPageRow& row : c.Rows()) {
        // Leaves out the rows marked Pops and those covered by their own tests, along with all
        // that are not number fields.
        if (row.Kind != TLogControlKind::Spin || row.Pops || c.OwnTests.contains(row.Name))
            continue;
        QWidget* field = page->Control(QString::fromLatin1(row.Name));
        if (!field->isEnabled())
            continue;
        field->setFocus(Qt::TabFocusReason);
        // Return and the loss of focus are both moments at which a field may store its text, so
        // the test goes through both without typing.
        QTest::keyClick(field, Qt::Key_Return);
        field->clearFocus();
        QApplication::processEvents();
    }
    EXPECT_TRUE(pages.Codes().empty());
    // The saved text covers the whole written object, so a silent change without a report is found
    // as well.
    EXPECT_EQ(Written(object)->SaveToClassXMLString(), before);
}

TEST_P(LogScalePagesTable, TheHelpPictureShowsTheSampleValues)
{
    const TPageCase& c = GetParam();
    // Needed here because this test creates the page straight from its frame class, without the
    // TLogPages the other tests use.
    RegisterFrameClasses();
    QWidget owner;
    owner.resize(400, 600);
    auto* page = dynamic_cast<TLogTablePage*>(c.FrameClass().Create(&owner));
    ASSERT_NE(page, nullptr);
    // Switched on before the window is shown. No object is handed to the page, so the values it
    // displays have to be its own sample values.
    page->SetHelpCtrlClassMode(true);
    owner.show();
    QApplication::processEvents();
    if (c.Help) {
        c.Help(*page);
        return;
    }
    const std::unique_ptr<TW_Borlex> sample = c.Sample();
    for (const TLogPageRow& row : c.Rows()) {
        SCOPED_TRACE(row.Name);
        QWidget* control = page->Control(QString::fromLatin1(row.Name));
        if (!row.Ident)
            continue;
        // Check boxes and radio buttons must match exactly. A number field may differ by one unit
        // of its last shown decimal, converted with the scale: 0.01 for two decimals and a scale
        // of 1, because the field shows a rounded value.
        if (row.Kind == TLogControlKind::Check)
            EXPECT_EQ(static_cast<QAbstractButton*>(control)->isChecked(), sample->GetPVBoolean(row.Ident));
        else if (row.Kind == TLogControlKind::Radio)
            EXPECT_EQ(static_cast<QAbstractButton*>(control)->isChecked(),
                      sample->GetPVByte(row.Ident) == row.Value);
        else if (row.Kind == TLogControlKind::Spin)
            EXPECT_NEAR(static_cast<TBorlexSpinEdit*>(control)->Value() * row.Scale,
                        sample->GetPVReal(row.Ident), std::pow(10.0, -row.Decimals) * row.Scale);
    }
}

// The case name becomes part of the test name, so it must be unique in the table and consist of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Pages, LogScalePagesTable, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<TPageCase>& info) {
                             return std::string(info.param.Name);
                         });

} // namespace LogScalePagesTableTestDetail
