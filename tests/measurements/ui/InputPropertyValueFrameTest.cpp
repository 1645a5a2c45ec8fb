// The frame of one input value, opened from its node in the tree of a value set and driven as a
// user does: the kind of value chosen in the menu of its button, numbers typed key by key with the
// decimal comma, a list typed with its commas, a range, leaving the frame with a warning.
#include "BorlexImagesScope.h"
#include "ButtonEditClick.h"
#include "ModalDialogAnswers.h"
#include "FieldTyping.h"
#include "MessageDialogRecorder.h"
#include "PropertyFrameHost.h"
#include "TW_ImageCheck.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_FormatSettings.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexGuiApplication.h"
#include "gui/TBorlexEditRefusal.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexSpinEdit.h"
#include "measurements/model/inputproperties/TW_InputProperties.h"
#include "measurements/model/inputproperties/TW_InputPropertiesValues.h"
#include "measurements/model/inputproperties/TW_InputProperty.h"
#include "measurements/model/inputproperties/TW_InputPropertyNumeric.h"
#include "measurements/model/inputproperties/TW_InputPropertyFileName.h"
#include "measurements/model/inputproperties/TW_InputPropertyString.h"
#include "measurements/model/inputproperties/TW_InputPropertyValue.h"
#include "measurements/model/inputproperties/TW_InputPropertyDependencies.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexSpeedButton.h"
#include "measurements/ui/TFRM_Dlg_PropertyValueEnumeration.h"
#include "measurements/ui/inputproperties/TWFRM_InputPropertiesValues.h"
#include "measurements/ui/inputproperties/TWFRM_InputPropertyValue.h"
#include "shell/ui/WE_FrameClassRegistration.h"
#include "editor/ui/EditorUiHooks.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/ui/TBorlexDataGrid.h"

#include <QApplication>
#include <functional>
#include <QFontMetrics>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "TextTestPrinters.h"

using namespace Qt::StringLiterals;
using enum TInputPropertyVariationType;

namespace InputPropertyValueFrameTest {

// The value set of three properties: the load (2 decimals, valid 0 to 100, recommended 0 to 50,
// a constant, a list or a range), a name that is only ever one text, and a soil kind that is a
// text or a list of texts.
struct TValueSet
{
    std::unique_ptr<TWClass_InputProperties> Properties = TW_Borlex::CreateRoot<TWClass_InputProperties>();
    std::unique_ptr<TWClass_InputPropertiesValues> Values = TW_Borlex::CreateRoot<TWClass_InputPropertiesValues>();
    TWClass_InputProperty* Load = Add(u"LOAD"_s, u"Load"_s, TInputPropertyType::iptp_numeric);
    TWClass_InputProperty* Name = Add(u"NAME"_s, u"Name"_s, TInputPropertyType::iptp_text);
    TWClass_InputProperty* Soil = Add(u"SOIL"_s, u"Soil"_s, TInputPropertyType::iptp_text);
    TWClass_InputPropertyValue* LoadValue = nullptr;
    TWClass_InputPropertyValue* NameValue = nullptr;
    TWClass_InputPropertyValue* SoilValue = nullptr;

    TValueSet()
    {
        TWClass_InputPropertyNumeric* numeric = Load->NumericDefinitions();
        numeric->SetDecimals(2);
        numeric->SetPropertyUnit(u"kN"_s);
        numeric->SetMinValue(0);
        numeric->SetMaxValue(100);
        numeric->SetMinValueWarning(0);
        numeric->SetMaxValueWarning(50);
        numeric->SetDefaultValue(10);
        numeric->SetSpinIncrement(1);
        for (TInputPropertyVariationType type : {ipnt_constant, ipnt_list, ipnt_increment})
            numeric->SetAllowsInputType(type, true);
        TWClass_InputPropertyString* name = Name->StringDefinitions();
        name->SetAllowInputTypeConstant(true);
        name->SetAllowInputTypeList(false);
        name->SetAllowInputTypeNoValue(false);
        name->SetAllowInputTypeAuto(false);
        name->SetPropertyLength(80);
        name->SetPropertyType(TInpPropTp::tipt_Simple);
        TWClass_InputPropertyString* soil = Soil->StringDefinitions();
        soil->SetAllowInputTypeConstant(true);
        soil->SetAllowInputTypeList(true);
        soil->SetAllowInputTypeNoValue(true);
        soil->SetPropertyType(TInpPropTp::tipt_Enum);
        soil->SetEnumeration(u"clay\nsand\ngravel"_s);
        LoadValue = Values->AddProperty(*Load, 0);
        NameValue = Values->AddProperty(*Name, 1);
        SoilValue = Values->AddProperty(*Soil, 2);
        NameValue->SetInputValue(u"Pile"_s);
        SoilValue->SetInputValue(u"clay"_s);
    }
    TWClass_InputProperty* Add(const QString& macro, const QString& description, TInputPropertyType type)
    {
        auto* property = Properties->AddClassToCollection<TWClass_InputProperty>();
        property->SetMacroName(macro);
        property->SetDescription(description);
        property->SetPropertyType(type);
        return property;
    }
};

// A value set of one output file name (XML files).
struct TFileSet
{
    std::unique_ptr<TWClass_InputProperties> Properties = TW_Borlex::CreateRoot<TWClass_InputProperties>();
    std::unique_ptr<TWClass_InputPropertiesValues> Values = TW_Borlex::CreateRoot<TWClass_InputPropertiesValues>();
    TWClass_InputPropertyValue* Output = nullptr;

    TFileSet()
    {
        auto* property = Properties->AddClassToCollection<TWClass_InputProperty>();
        property->SetMacroName(u"OUT"_s);
        property->SetDescription(u"Output file"_s);
        property->SetPropertyType(TInputPropertyType::iptp_filename);
        property->FileNameDefinitions()->SetFileType(TInputPropertyFileType::ipfnt_Out);
        property->FileNameDefinitions()->SetFileExtensions(u"*.xml"_s);
        Output = Values->AddProperty(*property, 0);
        Output->SetInputValue(u"old.xml"_s);
    }
};

// Depths (2 decimals) whose profile is the cone resistance (2 decimals), and the group of a
// leader with two members (1 decimal each), entered side by side.
struct TGridSet
{
    std::unique_ptr<TWClass_InputProperties> Properties = TW_Borlex::CreateRoot<TWClass_InputProperties>();
    std::unique_ptr<TWClass_InputPropertiesValues> Values = TW_Borlex::CreateRoot<TWClass_InputPropertiesValues>();
    TWClass_InputProperty* Depths = Add(u"DEPTHS"_s, u"Depths"_s, 2);
    TWClass_InputProperty* Qc = Add(u"QC"_s, u"Cone resistance"_s, 2);
    TWClass_InputProperty* Lead = Add(u"LEAD"_s, u"Leader"_s, 1);
    TWClass_InputProperty* M1 = Add(u"M1"_s, u"Member 1"_s, 1);
    TWClass_InputProperty* M2 = Add(u"M2"_s, u"Member 2"_s, 1);
    TWClass_InputPropertyValue* DepthsValue = nullptr;
    TWClass_InputPropertyValue* QcValue = nullptr;
    TWClass_InputPropertyValue* LeadValue = nullptr;
    TWClass_InputPropertyValue* M1Value = nullptr;
    TWClass_InputPropertyValue* M2Value = nullptr;

    TGridSet()
    {
        Depths->NumericDefinitions()->SetEditProfile(true);
        Depths->NumericDefinitions()->SetProfileParam(Qc->PropertyGUID());
        Lead->SetEditParameterGroup(true);
        Lead->SetParameterGroupName(u"Layers"_s);
        Lead->SetParameterGroupParams(M1->PropertyGUID() + u',' + M2->PropertyGUID());
        DepthsValue = Values->AddProperty(*Depths, 0);
        QcValue = Values->AddProperty(*Qc, 1);
        LeadValue = Values->AddProperty(*Lead, 2);
        M1Value = Values->AddProperty(*M1, 3);
        M2Value = Values->AddProperty(*M2, 4);
    }
    TWClass_InputProperty* Add(const QString& macro, const QString& description, uint8_t decimals)
    {
        auto* property = Properties->AddClassToCollection<TWClass_InputProperty>();
        property->SetPropertyGUID(u"{P-"_s + macro + u'}');
        property->SetMacroName(macro);
        property->SetDescription(description);
        property->SetPropertyType(TInputPropertyType::iptp_numeric);
        TWClass_InputPropertyNumeric* numeric = property->NumericDefinitions();
        numeric->SetDecimals(decimals);
        numeric->SetMaxValue(1000);
        for (TInputPropertyVariationType type : {ipnt_constant, ipnt_list, ipnt_increment, ipnt_novalue})
            numeric->SetAllowsInputType(type, true);
        return property;
    }
};

// The grid factory of the object data editor, as the program installs it at start-up.
const bool ValueGridsInstalled = (EditorUi_InstallHooks(), true);

// The column of a grid as the cells show it.
QStringList GridColumn(const TBorlexDataGrid& grid, int column)
{
    QStringList cells;
    for (int row = 0; row < grid.model()->rowCount(); ++row)
        cells.append(grid.CellText(row, column));
    return cells;
}

// The tree of the value set in a window with its property box.
struct THost
{
    TBorlexImagesScope Images;
    TValueSet Set;
    TPropertyFrameHost Host{QSize(900, 500), 220};

    explicit THost(const std::function<void(TValueSet&)>& prepare = {})
    {
        if (prepare)
            prepare(Set);
        RegisterFrameClasses();
        Host.Handler.SetPropertyObject(Set.Values.get());
        QApplication::processEvents();
        Host.Window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Host.Window));
    }
    TWFRM_InputPropertyValue* Open(const TWClass_InputPropertyValue* value)
    {
        auto* frame = dynamic_cast<TWFRM_InputPropertyValue*>(Host.OpenNode(value));
        EXPECT_NE(frame, nullptr);
        return frame;
    }
};

// The menu of the variation button opened by a click and its item of the kind clicked.
void ChooseKind(TWFRM_InputPropertyValue& frame, TInputPropertyVariationType type)
{
    QTest::mouseClick(frame.VariationButton(), Qt::LeftButton);
    QMenu* menu = frame.PopupVariation();
    ASSERT_TRUE(menu->isVisible());
    QAction* item = frame.VariationItem(type);
    ASSERT_TRUE(item && item->isVisible());
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(item).center());
    EXPECT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible() && !QApplication::activePopupWidget(); }));
    QApplication::processEvents();
}

using FieldTyping::TypeIntoCell;

// The text typed key by key into the edit or the spin edit, left by Tab.
void TypeInto(QLineEdit* edit, const QString& text)
{
    FieldTyping::TypeInto(edit, text);
    EXPECT_FALSE(edit->hasFocus());
}
void TypeInto(TBorlexSpinEdit* spin, const QString& text)
{
    TypeInto(spin->Editor(), text);
}

// The user's settings with the decimal comma.
TWFormatSettings DecimalComma()
{
    TWFormatSettings settings = UserFormatSettings();
    settings.DecimalSeparator = u',';
    return settings;
}

int VisibleItems(const QMenu& menu)
{
    int count = 0;
    for (const QAction* item : menu.actions())
        count += item->isVisible() ? 1 : 0;
    return count;
}

} // namespace InputPropertyValueFrameTest

using namespace InputPropertyValueFrameTest;

// A number typed with the decimal comma is stored with "." and the decimals of its definition; a
// letter is refused and the number stays; every button shows a picture and a tooltip.
TEST(InputPropertyValueFrame, ANumberTypedWithTheDecimalCommaIsStoredWithItsDecimals)
{
    const TWFormatSettingsScope comma(DecimalComma());
    THost h;
    TWFRM_InputPropertyValue* frame = h.Open(h.Set.LoadValue);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->IPVLabel()->text(), u"Load [kN]:"_s);
    EXPECT_EQ(frame->VariationButton()->text(), LocalizedString(4215));
    EXPECT_TRUE(frame->VariationButton()->isEnabled());
    EXPECT_EQ(VisibleItems(*frame->PopupVariation()), 3);
    EXPECT_EQ(frame->UnitButton()->text(), u"[kN]"_s);
    ASSERT_TRUE(frame->NumericValue()->isVisible());
    EXPECT_EQ(frame->NumericValue()->Text(), u"10,00"_s);
    for (const TBorlexButton* button : frame->findChildren<TBorlexButton*>()) {
        EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
        EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
    }

    TypeInto(frame->NumericValue(), u"4,5"_s);
    EXPECT_EQ(h.Set.LoadValue->InputValue(), u"4.50"_s);
    EXPECT_TRUE(h.Set.LoadValue->CheckWarning);
    TypeInto(frame->NumericValue(), u"x"_s);
    EXPECT_EQ(h.Set.LoadValue->InputValue(), u"4.50"_s);
}

// With the valid range kept by the spin edit, a number above the maximum is refused at the edit
// and never stored as the bound: the old value stays, also while the frame is checked with the
// number still in the edit.
TEST(InputPropertyValueFrame, ANumberAboveTheMaximumIsRefusedAndTheOldValueStays)
{
    const TWFormatSettingsScope comma(DecimalComma());
    THost h([](TValueSet& set) { set.LoadValue->UseMinMaxAutoCorrect = true; });
    TWFRM_InputPropertyValue* frame = h.Open(h.Set.LoadValue);
    ASSERT_NE(frame, nullptr);
    {
        TMessageDialogRecorder messages;
        TypeInto(frame->NumericValue(), u"150"_s);
        ASSERT_EQ(messages.Texts().size(), 1);
        EXPECT_EQ(messages.Texts().at(0), OutOfRangeMessage(0, 100, 2));
    }
    EXPECT_EQ(h.Set.LoadValue->InputValue(), u"10.00"_s);
    EXPECT_EQ(frame->NumericValue()->Text(), u"10,00"_s);

    // Still in the edit: the frame is not left and the value stays.
    frame->NumericValue()->setFocus();
    frame->NumericValue()->Editor()->selectAll();
    QTest::keyClicks(frame->NumericValue()->Editor(), u"700"_s);
    TMessageDialogRecorder messages;
    EXPECT_FALSE(frame->CheckFrameValid(true));
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_EQ(messages.Texts().at(0), OutOfRangeMessage(0, 100, 2));
    EXPECT_EQ(h.Set.LoadValue->InputValue(), u"70.00"_s);
}

// An error raised where a typed value is passed on (the analysis told of the change) goes to the
// application's error handler from the frame's own handler, never out of the event; the typing
// goes on and the value is stored.
TEST(InputPropertyValueFrame, AnErrorWhileATypedValueIsPassedOnIsShown)
{
    THost h;
    const auto* application = dynamic_cast<TBorlexGuiApplication*>(QCoreApplication::instance());
    ASSERT_NE(application, nullptr);
    const int escaped = application->CaughtErrors();
    std::vector<QString> shown;
    const TApplicationExceptionHook previous =
        SetApplicationExceptionHook([&shown](const std::exception& e) { shown.push_back(QString::fromUtf8(e.what())); });
    const auto refuse = [](TWClass_InputPropertyValue&, TW_Borlex*) {
        throw EBorlexError::Create(EBorlexError::ForeignErrorNumber, u"analysis unreachable"_s);
    };
    h.Set.LoadValue->OnPropertyValueChange = refuse;
    h.Set.NameValue->OnPropertyValueChange = refuse;
    TWFRM_InputPropertyValue* load = h.Open(h.Set.LoadValue);
    ASSERT_NE(load, nullptr);
    TypeInto(load->NumericValue(), u"7"_s);
    EXPECT_EQ(h.Set.LoadValue->InputValue(), u"7.00"_s);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown.at(0).contains(u"analysis unreachable"_s)) << shown.at(0).toStdString();
    TWFRM_InputPropertyValue* name = h.Open(h.Set.NameValue);
    ASSERT_NE(name, nullptr);
    TypeInto(name->EditText(), u"ab"_s);
    EXPECT_EQ(h.Set.NameValue->InputValue(), u"ab"_s);
    EXPECT_EQ(shown.size(), 3u);
    EXPECT_EQ(application->CaughtErrors(), escaped);
    SetApplicationExceptionHook(previous);
}

// A number with more decimals than the definition's two is refused at its field, in the spin
// edit and in a list alike: the old value stays, a number with as many decimals is stored.
TEST(InputPropertyValueFrame, ANumberWithTooManyDecimalsIsRefused)
{
    const TWFormatSettingsScope comma(DecimalComma());
    THost h;
    TWFRM_InputPropertyValue* frame = h.Open(h.Set.LoadValue);
    ASSERT_NE(frame, nullptr);
    // The messages shown while the text is typed and the edit left; the box wraps its lines.
    const auto shownTyping = [](QLineEdit* edit, const QString& text) {
        TMessageDialogRecorder messages;
        TypeInto(edit, text);
        QStringList shown;
        for (const QString& message : messages.Texts())
            shown.append(message.simplified());
        return shown;
    };
    const QStringList tooMany{LocalizedStringFmt(11527, {u"2"_s})};
    EXPECT_EQ(shownTyping(frame->NumericValue()->Editor(), u"4,567"_s), tooMany);
    EXPECT_EQ(h.Set.LoadValue->InputValue(), u"10.00"_s);
    EXPECT_EQ(frame->NumericValue()->Text(), u"10,00"_s);
    EXPECT_EQ(shownTyping(frame->NumericValue()->Editor(), u"4,560"_s), QStringList());
    EXPECT_EQ(h.Set.LoadValue->InputValue(), u"4.56"_s);

    ChooseKind(*frame, ipnt_list);
    TypeInto(frame->NumericList(), u"1, 2.5"_s);
    EXPECT_EQ(h.Set.LoadValue->InputValueList(), u"1.00,2.50"_s);
    EXPECT_EQ(shownTyping(frame->NumericList(), u"3, 2.505"_s), tooMany);
    EXPECT_EQ(h.Set.LoadValue->InputValueList(), u"1.00,2.50"_s);
    EXPECT_EQ(frame->NumericList()->text(), u"1.00,2.50"_s);
}

// The list takes decimal points, because the comma separates its entries: numbers are rounded to
// the definition's decimals, what is no number stays as typed, and leaving shows what is stored.
// Back to a constant, the number of the spin edit is taken, not the list's first entry.
TEST(InputPropertyValueFrame, AListIsStoredRoundedAndAConstantTakesTheSpinNumber)
{
    THost h;
    TWFRM_InputPropertyValue* frame = h.Open(h.Set.LoadValue);
    ASSERT_NE(frame, nullptr);
    TypeInto(frame->NumericValue(), u"7"_s);
    ChooseKind(*frame, ipnt_list);
    EXPECT_EQ(h.Set.LoadValue->VariationType(), ipnt_list);
    EXPECT_EQ(frame->VariationButton()->text(), LocalizedString(4216));
    ASSERT_TRUE(frame->NumericList()->isVisible());
    EXPECT_FALSE(frame->NumericValue()->isVisible());
    h.Set.LoadValue->CheckWarning = false;
    TypeInto(frame->NumericList(), u"1, 2.5, x"_s);
    EXPECT_FALSE(frame->NumericList()->hasFocus());
    EXPECT_EQ(h.Set.LoadValue->InputValueList(), u"1.00,2.50,x"_s);
    EXPECT_EQ(frame->NumericList()->text(), u"1.00,2.50,x"_s);
    EXPECT_TRUE(h.Set.LoadValue->CheckWarning);

    ChooseKind(*frame, ipnt_constant);
    EXPECT_EQ(h.Set.LoadValue->VariationType(), ipnt_constant);
    EXPECT_EQ(h.Set.LoadValue->InputValue(), u"7.00"_s);
    EXPECT_EQ(h.Set.LoadValue->InputValueList(), u"1.00,2.50,x"_s);
}

// A range: start and end set the warning check, the step does not; 0 to 10 by 0.1 gives the
// depths the same repeated addition gives in python3.
TEST(InputPropertyValueFrame, ARangeStoresItsThreeNumbers)
{
    const TWFormatSettingsScope comma(DecimalComma());
    THost h;
    TWFRM_InputPropertyValue* frame = h.Open(h.Set.LoadValue);
    ASSERT_NE(frame, nullptr);
    ChooseKind(*frame, ipnt_increment);
    ASSERT_TRUE(frame->IncFrom()->isVisible());
    EXPECT_EQ(frame->VariationButton()->text(), LocalizedString(4217));
    TypeInto(frame->IncFrom(), u"0"_s);
    TypeInto(frame->IncTo(), u"10"_s);
    h.Set.LoadValue->CheckWarning = false;
    TypeInto(frame->Inc(), u"0,1"_s);
    EXPECT_FALSE(h.Set.LoadValue->CheckWarning);
    EXPECT_DOUBLE_EQ(h.Set.LoadValue->IncrementStart(), 0.0);
    EXPECT_DOUBLE_EQ(h.Set.LoadValue->IncrementEnd(), 10.0);
    EXPECT_DOUBLE_EQ(h.Set.LoadValue->Increment(), 0.1);
    TypeInto(frame->IncTo(), u"10,0"_s);
    EXPECT_TRUE(h.Set.LoadValue->CheckWarning);

    QProcess python;
    python.start(u"python3"_s, {u"-c"_s, u"d=[0.0]\nx=0.0\nwhile len(d)<52:\n x+=0.1\n if x>10: break\n d.append(x)\n"
                                         u"print(len(d))"_s});
    ASSERT_TRUE(python.waitForFinished(30000));
    const int expected = QString::fromUtf8(python.readAllStandardOutput()).trimmed().toInt();
    ASSERT_EQ(expected, 52);
    QStringList depths;
    h.Set.LoadValue->GetProfileDepthValues(depths);
    EXPECT_EQ(depths.size(), expected);
}

// The kinds a text definition allows: one kind disables the button and the menu shows one item; a
// stored kind the definition does not allow falls back to a constant; "No value" empties and
// disables the edit, and a list back to a constant takes its first entry.
TEST(InputPropertyValueFrame, TheMenuOffersTheKindsTheDefinitionAllows)
{
    // Stored as a list before the frame shows it.
    THost h([](TValueSet& set) { set.NameValue->SetVariationType(ipnt_list); });
    TWFRM_InputPropertyValue* frame = h.Open(h.Set.NameValue);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->IPVLabel()->text(), u"Name:"_s);
    EXPECT_FALSE(frame->VariationButton()->isEnabled());
    EXPECT_EQ(VisibleItems(*frame->PopupVariation()), 1);
    EXPECT_EQ(h.Set.NameValue->VariationType(), ipnt_constant);
    EXPECT_EQ(frame->VariationButton()->text(), LocalizedString(4215));
    ASSERT_TRUE(frame->EditText()->isVisible());
    EXPECT_EQ(frame->EditText()->maxLength(), 80);
    TypeInto(frame->EditText(), u"Pile 1"_s);
    EXPECT_EQ(h.Set.NameValue->InputValue(), u"Pile 1"_s);

    frame = h.Open(h.Set.SoilValue);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(VisibleItems(*frame->PopupVariation()), 3);
    EXPECT_FALSE(frame->VariationItem(ipnt_increment)->isVisible());
    ASSERT_TRUE(frame->PickupValue()->isVisible());
    ChooseKind(*frame, ipnt_list);
    ASSERT_TRUE(frame->PickupList()->isVisible());
    // The entries are chosen in the dialog below the edit: sand, then gravel, then OK.
    bool seen = false;
    OnModal<TFRM_Dlg_PropertyValueEnumeration>(
        [](TFRM_Dlg_PropertyValueEnumeration& dialog) {
            for (const QString& caption : {u"sand"_s, u"gravel"_s}) {
                const QList<QTreeWidgetItem*> rows = dialog.LVPossible()->findItems(caption, Qt::MatchExactly);
                ASSERT_EQ(rows.size(), 1);
                QTest::mouseClick(dialog.LVPossible()->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  dialog.LVPossible()->visualItemRect(rows.at(0)).center());
                QTest::mouseClick(dialog.SBAdd(), Qt::LeftButton);
            }
            QTest::mouseClick(dialog.BtOK(), Qt::LeftButton);
        },
        &seen);
    ClickEditButton(*frame->PickupList());
    EXPECT_TRUE(seen);
    EXPECT_EQ(h.Set.SoilValue->InputValueList(), u"sand,gravel"_s);
    EXPECT_EQ(frame->PickupList()->text(), u"sand,gravel"_s);
    ChooseKind(*frame, ipnt_constant);
    EXPECT_EQ(h.Set.SoilValue->InputValue(), u"sand"_s);
    EXPECT_EQ(frame->PickupValue()->currentText(), u"sand"_s);
    ChooseKind(*frame, ipnt_novalue);
    EXPECT_EQ(h.Set.SoilValue->VariationType(), ipnt_novalue);
    EXPECT_EQ(h.Set.SoilValue->InputValue(), QString());
    EXPECT_TRUE(frame->EditText()->isVisible());
    EXPECT_FALSE(frame->EditText()->isEnabled());
    EXPECT_EQ(frame->EditText()->text(), QString());
}

// Outside the recommended range the first attempt to leave shows the warning once; the second
// passes. Outside the valid range leaving fails every time with the error.
TEST(InputPropertyValueFrame, AWarningBlocksTheFirstLeaveOnly)
{
    THost h;
    TWFRM_InputPropertyValue* frame = h.Open(h.Set.LoadValue);
    ASSERT_NE(frame, nullptr);
    TypeInto(frame->NumericValue(), u"60"_s);
    {
        TMessageDialogRecorder messages;
        EXPECT_FALSE(frame->CheckFrameValid(true));
        EXPECT_TRUE(frame->CheckFrameValid(true));
        ASSERT_EQ(messages.Texts().size(), 1);
        EXPECT_EQ(messages.Captions().at(0), LocalizedString(6291));
    }
    TypeInto(frame->NumericValue(), u"150"_s);
    TMessageDialogRecorder messages;
    EXPECT_FALSE(frame->CheckFrameValid(true));
    EXPECT_FALSE(frame->CheckFrameValid(true));
    ASSERT_EQ(messages.Texts().size(), 2);
    EXPECT_EQ(messages.Captions().at(1), LocalizedString(2787));
}

// The row layout: label panel, variation button, input 370 and the analysis-name box 60 wide,
// measured with the frame's own font. The box follows a list or a range and clears for a
// constant, unless the definition does not count variations.
TEST(InputPropertyValueFrame, TheRowLayoutAndTheAnalysisNameBoxFollowTheKind)
{
    struct TCase
    {
        bool DoNotCount;
        bool CheckedForList;
    };
    for (const TCase c : {TCase{false, true}, TCase{true, false}}) {
        THost h;
        h.Set.LoadValue->EditableNumericDef()->SetDoNotCountVariations(c.DoNotCount);
        TWFRM_InputPropertyValue* frame = h.Open(h.Set.LoadValue);
        ASSERT_NE(frame, nullptr);
        const int labelWidth = QFontMetrics(frame->IPVLabel()->font()).horizontalAdvance(u"Load [kN]:"_s);
        const int width = frame->HorAlignInputPropertyValue(labelWidth);
        const int variation = frame->VariationButton()->width() + 5;
        EXPECT_EQ(frame->IPVInputStartLeft, labelWidth + 10 + variation);
        EXPECT_EQ(width, labelWidth + 10 + variation + 370 + 60);
        EXPECT_EQ(frame->Panel(u"PNIPVNumericValue"_s)->width(), 370);
        ASSERT_TRUE(frame->CBGID()->isVisible());
        EXPECT_FALSE(frame->CBGID()->isChecked());
        ChooseKind(*frame, ipnt_list);
        EXPECT_EQ(h.Set.LoadValue->UseInAnalysisName(), c.CheckedForList);
        EXPECT_EQ(frame->CBGID()->isChecked(), c.CheckedForList);
        ChooseKind(*frame, ipnt_constant);
        EXPECT_FALSE(h.Set.LoadValue->UseInAnalysisName());
        QTest::mouseClick(frame->CBGID(), Qt::LeftButton, Qt::NoModifier, QPoint(6, frame->CBGID()->height() / 2));
        EXPECT_TRUE(h.Set.LoadValue->UseInAnalysisName());
    }
}

// The frame of the value set: one value frame per value, one row each; a value whose condition
// holds after a change is hidden, the others close ranks, and the hidden one is not checked.
TEST(InputPropertiesValuesFrame, AValueHiddenByItsConditionIsSkippedAndTheOthersCloseRanks)
{
    THost h([](TValueSet& set) {
        auto* dependence = set.Soil->Dependencies()->AddClassToCollection<TWClass_InputPropertyDependence>();
        dependence->SetExpression(u"$%LOAD$ > 5"_s);
        // The copy the value holds is the one the set checks.
        set.Values->PrepareFromConfig(set.Properties.get(), nullptr, 0, QString());
        set.LoadValue = set.Values->GetPropertyValueByGUID(set.Load->PropertyGUID());
        set.NameValue = set.Values->GetPropertyValueByGUID(set.Name->PropertyGUID());
        set.SoilValue = set.Values->GetPropertyValueByGUID(set.Soil->PropertyGUID());
        set.LoadValue->SetInputValue(u"2.00"_s);
        set.NameValue->SetInputValue(u"Pile"_s);
        set.SoilValue->SetInputValue(QString());
    });
    auto* frame = dynamic_cast<TWFRM_InputPropertiesValues*>(h.Host.OpenNode(h.Set.Values.get()));
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->SubFrames().size(), 3u);
    EXPECT_FALSE(frame->LBParHint()->isVisible());
    const auto* load = dynamic_cast<TWFRM_InputPropertyValue*>(frame->SubFrames()[0]);
    const TW3PropertyFrame* name = frame->SubFrames()[1];
    const TW3PropertyFrame* soil = frame->SubFrames()[2];
    ASSERT_NE(load, nullptr);
    // One row each, the inputs in one column.
    EXPECT_EQ(load->IPVInputStartLeft, dynamic_cast<const TWFRM_InputPropertyValue*>(soil)->IPVInputStartLeft);
    EXPECT_EQ(name->y(), load->y() + load->height());
    EXPECT_EQ(soil->y(), name->y() + name->height());
    EXPECT_TRUE(soil->isVisible());
    {
        TMessageDialogRecorder messages;
        EXPECT_FALSE(frame->FrameIsValid(true));
        ASSERT_EQ(messages.Texts().size(), 1);
        EXPECT_TRUE(messages.Texts().at(0).contains(LocalizedString(5908))) << messages.Texts().at(0).toStdString();
    }

    TypeInto(load->NumericValue(), u"6"_s);
    EXPECT_EQ(h.Set.LoadValue->InputValue(), u"6.00"_s);
    EXPECT_TRUE(h.Set.SoilValue->DependenceUnvisible);
    EXPECT_FALSE(soil->isVisible());
    EXPECT_EQ(name->y(), load->y() + load->height());
    EXPECT_EQ(frame->height(), name->y() + name->height() + 5);
    TMessageDialogRecorder messages;
    EXPECT_TRUE(frame->FrameIsValid(true));
    EXPECT_TRUE(messages.Texts().isEmpty());

    TypeInto(load->NumericValue(), u"4"_s);
    EXPECT_TRUE(soil->isVisible());
}

// A set without a value to show says so, and leaving it is allowed.
TEST(InputPropertiesValuesFrame, ASetWithoutVisibleValuesShowsTheHint)
{
    THost h([](TValueSet& set) {
        for (qsizetype i = 0; i < set.Values->Count(); ++i)
            set.Values->Value(i)->Visible = false;
    });
    auto* frame = dynamic_cast<TWFRM_InputPropertiesValues*>(h.Host.OpenNode(h.Set.Values.get()));
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->SubFrames().empty());
    EXPECT_TRUE(frame->LBParHint()->isVisible());
    EXPECT_EQ(frame->LBParHint()->text(), LocalizedString(2251));
    EXPECT_TRUE(frame->FrameIsValid(true));
}

// The pictures of the value set in its rows (a number, a text, a list) and of a range standing
// alone, against their reviewed references.
TEST(InputPropertiesValuesFrame, TheRowsLookAsReviewed)
{
    THost h([](TValueSet& set) {
        set.SoilValue->SetVariationType(ipnt_list);
        set.SoilValue->SetInputValueList(u"clay,sand"_s);
    });
    auto* frame = dynamic_cast<TWFRM_InputPropertiesValues*>(h.Host.OpenNode(h.Set.Values.get()));
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(ImageMatchesReference(frame->grab().toImage(), u"input-value-set"_s));
}

TEST(InputPropertyValueFrame, ARangeLooksAsReviewed)
{
    THost h;
    TWFRM_InputPropertyValue* range = h.Open(h.Set.LoadValue);
    ASSERT_NE(range, nullptr);
    ChooseKind(*range, ipnt_increment);
    TypeInto(range->IncFrom(), u"0"_s);
    TypeInto(range->IncTo(), u"10"_s);
    TypeInto(range->Inc(), u"0.5"_s);
    EXPECT_TRUE(ImageMatchesReference(range->grab().toImage(), u"input-value-range"_s));
}

// A file name is typed, or chosen in the save dialog of an output file; Cancel keeps it.
TEST(InputPropertyValueFrame, AFileNameIsTypedOrChosenInItsDialog)
{
    TBorlexImagesScope images;
    TFileSet set;
    TPropertyFrameHost host(QSize(900, 300), 220);
    RegisterFrameClasses();
    host.Open(set.Values.get());
    host.Window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host.Window));
    auto* frame = dynamic_cast<TWFRM_InputPropertyValue*>(host.OpenNode(set.Output));
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->Filename()->isVisible());
    EXPECT_EQ(frame->Filename()->text(), u"old.xml"_s);
    TypeInto(frame->Filename(), u"run.xml"_s);
    EXPECT_EQ(set.Output->InputValue(), u"run.xml"_s);

    QTemporaryDir dir;
    const QString chosen = dir.filePath(u"kernel-input.xml"_s);
    bool seen = false;
    AnswerFileDialog(chosen, &seen);
    ClickEditButton(*frame->Filename());
    EXPECT_TRUE(seen);
    EXPECT_EQ(set.Output->InputValue(), chosen);
    EXPECT_EQ(frame->Filename()->text(), chosen);
    seen = false;
    AnswerFileDialog(QString(), &seen);
    ClickEditButton(*frame->Filename());
    EXPECT_TRUE(seen);
    EXPECT_EQ(set.Output->InputValue(), chosen);
}

// The tree of the depth profile and the group in a window with its property box.
struct TGridHost
{
    TBorlexImagesScope Images;
    TGridSet Set;
    TPropertyFrameHost Host{QSize(900, 500), 220};

    explicit TGridHost(const std::function<void(TGridSet&)>& prepare = {})
    {
        EXPECT_TRUE(ValueGridsInstalled);
        if (prepare)
            prepare(Set);
        RegisterFrameClasses();
        Host.Handler.SetPropertyObject(Set.Values.get());
        QApplication::processEvents();
        Host.Window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Host.Window));
    }
    TWFRM_InputPropertyValue* Open(const TWClass_InputPropertyValue* value)
    {
        auto* frame = dynamic_cast<TWFRM_InputPropertyValue*>(Host.OpenNode(value));
        EXPECT_NE(frame, nullptr);
        return frame;
    }
};

// The depths of a range typed with the decimal comma give one row each, with the cone resistance
// beside them; a number typed into its column goes into the profile's list with its decimals, a
// letter is refused and the list stays; the depths cannot be typed over. A longer range keeps the
// numbers at their rows, and 0 to 10 by 0,1 gives the rows python3's repeated addition gives.
TEST(InputPropertyValueFrame, ADepthProfileIsTypedInItsGrid)
{
    const TWFormatSettingsScope comma(DecimalComma());
    TGridHost h;
    TWFRM_InputPropertyValue* frame = h.Open(h.Set.DepthsValue);
    ASSERT_NE(frame, nullptr);
    ChooseKind(*frame, ipnt_increment);
    TypeInto(frame->IncFrom(), u"0"_s);
    TypeInto(frame->IncTo(), u"1"_s);
    TypeInto(frame->Inc(), u"0,25"_s);
    TBorlexDataGrid* grid = frame->ProfileGrid();
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(grid->isVisible());
    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), u"Depths"_s);
    EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal).toString(), u"Cone resistance"_s);
    EXPECT_EQ(GridColumn(*grid, 0), (QStringList{u"0,00"_s, u"0,25"_s, u"0,50"_s, u"0,75"_s, u"1,00"_s}));
    EXPECT_EQ(h.Set.QcValue->VariationType(), ipnt_list);
    EXPECT_EQ(h.Set.QcValue->InputValueList(), u"0.00,0.00,0.00,0.00,0.00"_s);
    EXPECT_FALSE(grid->model()->flags(grid->model()->index(1, 0)) & Qt::ItemIsEditable);

    TypeIntoCell(*grid, 1, 1, u"12,5"_s);
    EXPECT_EQ(h.Set.QcValue->InputValueList(), u"0.00,12.50,0.00,0.00,0.00"_s);
    {
        TMessageDialogRecorder messages;
        TypeIntoCell(*grid, 2, 1, u"x"_s);
        EXPECT_EQ(messages.Texts().size(), 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QApplication::processEvents();
    }
    EXPECT_EQ(h.Set.QcValue->InputValueList(), u"0.00,12.50,0.00,0.00,0.00"_s);

    TypeInto(frame->IncTo(), u"2"_s);
    EXPECT_EQ(grid->model()->rowCount(), 9);
    EXPECT_EQ(h.Set.QcValue->InputValueList(), u"0.00,12.50,0.00,0.00,0.00,0.00,0.00,0.00,0.00"_s);

    QProcess python;
    python.start(u"python3"_s, {u"-c"_s, u"d=[0.0]\nx=0.0\nwhile len(d)<52:\n x+=0.1\n if x>10: break\n d.append(x)\n"
                                         u"print(len(d))"_s});
    ASSERT_TRUE(python.waitForFinished(30000));
    const int expected = QString::fromUtf8(python.readAllStandardOutput()).trimmed().toInt();
    TypeInto(frame->IncTo(), u"10"_s);
    TypeInto(frame->Inc(), u"0,1"_s);
    EXPECT_EQ(grid->model()->rowCount(), expected);
    EXPECT_EQ(h.Set.QcValue->InputValueListCount(), expected);
    EXPECT_TRUE(frame->CheckFrameValid(true));
}

// The end of the depths typed key by key passes through shorter ranges ("1" before "10"): the
// numbers of the profile stay at their depths until the end is typed, and then follow the rows.
TEST(InputPropertyValueFrame, ANumberOfTheProfileStaysWhileTheEndOfTheDepthsIsTyped)
{
    const TWFormatSettingsScope comma(DecimalComma());
    TGridHost h([](TGridSet& set) {
        set.DepthsValue->SetVariationType(ipnt_increment);
        set.DepthsValue->SetIncrementStart(0.5);
        set.DepthsValue->SetIncrementEnd(3);
        set.DepthsValue->SetIncrement(0.5);
        set.QcValue->SetVariationType(ipnt_list);
        set.QcValue->SetInputValueList(u"1.00,2.00,7.25,4.00,5.00,6.00"_s);
    });
    TWFRM_InputPropertyValue* frame = h.Open(h.Set.DepthsValue);
    ASSERT_NE(frame, nullptr);
    TBorlexDataGrid* grid = frame->ProfileGrid();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->model()->rowCount(), 6);
    EXPECT_EQ(grid->CellText(2, 0), u"1,50"_s);
    EXPECT_EQ(grid->CellText(2, 1), u"7,25"_s);

    TypeInto(frame->IncTo(), u"10"_s);
    EXPECT_DOUBLE_EQ(h.Set.DepthsValue->IncrementEnd(), 10.0);
    ASSERT_EQ(grid->model()->rowCount(), 20);
    EXPECT_EQ(grid->CellText(2, 0), u"1,50"_s);
    EXPECT_EQ(grid->CellText(2, 1), u"7,25"_s);
    const QStringList entries = h.Set.QcValue->InputValueList().split(u',');
    ASSERT_EQ(entries.size(), 20);
    EXPECT_EQ(entries.mid(0, 6), (QStringList{u"1.00"_s, u"2.00"_s, u"7.25"_s, u"4.00"_s, u"5.00"_s, u"6.00"_s}));
}

// Opening the depths over a constant profile leaves it constant; a number typed into its column
// makes it a list.
TEST(InputPropertyValueFrame, OpeningTheDepthsLeavesAConstantProfileConstant)
{
    const TWFormatSettingsScope comma(DecimalComma());
    TGridHost h([](TGridSet& set) {
        set.DepthsValue->SetVariationType(ipnt_list);
        set.DepthsValue->SetInputValueList(u"0.5,1.5"_s);
        set.QcValue->SetVariationType(ipnt_constant);
        set.QcValue->SetInputValueList(u"2.25,4.50"_s);
    });
    TWFRM_InputPropertyValue* frame = h.Open(h.Set.DepthsValue);
    ASSERT_NE(frame, nullptr);
    TBorlexDataGrid* grid = frame->ProfileGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->model()->rowCount(), 2);
    EXPECT_EQ(h.Set.QcValue->VariationType(), ipnt_constant);
    EXPECT_TRUE(frame->CheckFrameValid(true));
    EXPECT_EQ(h.Set.QcValue->VariationType(), ipnt_constant);

    TypeIntoCell(*grid, 1, 1, u"7,5"_s);
    EXPECT_EQ(h.Set.QcValue->VariationType(), ipnt_list);
    EXPECT_EQ(h.Set.QcValue->InputValueList(), u"2.25,7.50"_s);
}

// The depths show the decimals of their value: a step of 0,125 is shown as typed.
TEST(InputPropertyValueFrame, TheDepthsShowTheDecimalsOfTheirValue)
{
    const TWFormatSettingsScope comma(DecimalComma());
    TGridHost h([](TGridSet& set) {
        set.Depths->NumericDefinitions()->SetDecimals(3);
        set.DepthsValue->AssignInputPropertyDefinitions(*set.Depths, 0, QString());
    });
    TWFRM_InputPropertyValue* frame = h.Open(h.Set.DepthsValue);
    ASSERT_NE(frame, nullptr);
    ChooseKind(*frame, ipnt_increment);
    TypeInto(frame->IncFrom(), u"0"_s);
    TypeInto(frame->IncTo(), u"0,25"_s);
    TypeInto(frame->Inc(), u"0,125"_s);
    TBorlexDataGrid* grid = frame->ProfileGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(GridColumn(*grid, 0), (QStringList{u"0,000"_s, u"0,125"_s, u"0,250"_s}));
}

// A depth value that cannot be edited shows its profile read-only, its numbers as stored; without
// a value the profile has none either.
TEST(InputPropertyValueFrame, AProfileOfAValueThatCannotBeEditedIsReadOnly)
{
    TGridHost h([](TGridSet& set) {
        set.DepthsValue->AllowEdit = false;
        set.DepthsValue->SetVariationType(ipnt_list);
        set.DepthsValue->SetInputValueList(u"1.0,2.0"_s);
        set.QcValue->SetInputValueList(u"3.5,4"_s);
    });
    TWFRM_InputPropertyValue* frame = h.Open(h.Set.DepthsValue);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->EditText()->isReadOnly());
    TBorlexDataGrid* grid = frame->ProfileGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->model()->rowCount(), 2);
    EXPECT_EQ(h.Set.QcValue->InputValueList(), u"3.5,4"_s);
    EXPECT_FALSE(grid->model()->flags(grid->model()->index(0, 1)) & Qt::ItemIsEditable);
}

// The group's values side by side: the count of a list grows with "0" entries and shrinks to the
// first ones, a cell typed with the decimal comma goes into its member; for a range, "Max" of a
// column makes its step anew from the count, "Inc" its end.
TEST(InputPropertyValueFrame, AParameterGroupIsTypedInItsGrid)
{
    const TWFormatSettingsScope comma(DecimalComma());
    TGridHost h([](TGridSet& set) {
        set.LeadValue->SetVariationType(ipnt_list);
        set.LeadValue->SetInputValueList(u"1.0,2.0"_s);
        set.M1Value->SetInputValueList(u"5.0"_s);
    });
    TWFRM_InputPropertyValue* frame = h.Open(h.Set.LeadValue);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->IPVLabel()->text(), u"Layers:"_s);
    TBorlexDataGrid* grid = frame->ParameterGroupGrid();
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(grid->isVisible());
    EXPECT_EQ(frame->ProfileGrid(), nullptr);
    ASSERT_TRUE(frame->ParamGroupValues()->isVisible());
    EXPECT_TRUE(frame->ParamGroupValues()->isEnabled());
    EXPECT_EQ(frame->ParamGroupValues()->Text(), u"2"_s);
    for (int column = 1; column <= 3; ++column)
        EXPECT_EQ(grid->model()->headerData(column, Qt::Horizontal).toString(),
                  (QStringList{u"Leader"_s, u"Member 1"_s, u"Member 2"_s}.at(column - 1)));
    EXPECT_EQ(GridColumn(*grid, 0), (QStringList{u"1"_s, u"2"_s}));
    EXPECT_EQ(GridColumn(*grid, 2), (QStringList{u"5,0"_s, u"0,0"_s}));
    // Opening the group leaves the members' lists as stored.
    EXPECT_EQ(h.Set.M1Value->InputValueList(), u"5.0"_s);
    EXPECT_EQ(h.Set.M2Value->VariationType(), ipnt_list);
    EXPECT_EQ(h.Set.M2Value->InputValueList(), QString());

    struct TCase
    {
        QString Count;
        QString Leader;
        QString Member1;
    };
    for (const TCase& c : {TCase{u"3"_s, u"1.0,2.0,0"_s, u"5.0,0,0"_s}, TCase{u"1"_s, u"1.0"_s, u"5.0"_s}}) {
        SCOPED_TRACE(c.Count.toStdString());
        TypeInto(frame->ParamGroupValues(), c.Count);
        EXPECT_EQ(h.Set.LeadValue->InputValueList(), c.Leader);
        EXPECT_EQ(h.Set.M1Value->InputValueList(), c.Member1);
        EXPECT_EQ(grid->model()->rowCount(), c.Count.toInt());
    }
    TypeIntoCell(*grid, 0, 2, u"7,5"_s);
    EXPECT_EQ(h.Set.M1Value->InputValueList(), u"7.5"_s);
    EXPECT_EQ(h.Set.LeadValue->InputValueList(), u"1.0"_s);

    // A range of five values: 0 to 8 by 2 for the leader, 1 to 5 by 1 for the first member.
    h.Set.LeadValue->SetIncrementStart(0);
    h.Set.LeadValue->SetIncrementEnd(8);
    h.Set.LeadValue->SetIncrement(2);
    h.Set.M1Value->SetIncrementStart(1);
    h.Set.M1Value->SetIncrementEnd(5);
    h.Set.M1Value->SetIncrement(1);
    ChooseKind(*frame, ipnt_increment);
    EXPECT_EQ(GridColumn(*grid, 0), (QStringList{u"Min"_s, u"Max"_s, u"Inc"_s}));
    EXPECT_EQ(frame->ParamGroupValues()->Text(), u"5"_s);
    EXPECT_EQ(h.Set.M1Value->VariationType(), ipnt_increment);
    TypeIntoCell(*grid, 1, 1, u"12"_s);
    EXPECT_DOUBLE_EQ(h.Set.LeadValue->IncrementEnd(), 12.0);
    EXPECT_DOUBLE_EQ(h.Set.LeadValue->Increment(), 3.0);
    EXPECT_EQ(grid->CellText(2, 1), u"3,0"_s);
    TypeIntoCell(*grid, 2, 2, u"0,5"_s);
    EXPECT_DOUBLE_EQ(h.Set.M1Value->Increment(), 0.5);
    EXPECT_DOUBLE_EQ(h.Set.M1Value->IncrementEnd(), 3.0);
    EXPECT_EQ(grid->CellText(1, 2), u"3,0"_s);
    EXPECT_DOUBLE_EQ(h.Set.LeadValue->IncrementEnd(), 12.0);
    EXPECT_TRUE(frame->CheckFrameValid(true));
}

// A count of two digits typed key by key over a group of twelve values passes through "1": every
// list of the group keeps its twelve entries and gets one more.
TEST(InputPropertyValueFrame, ACountTypedOverAGroupKeepsItsEntries)
{
    const TWFormatSettingsScope comma(DecimalComma());
    QStringList twelve;
    for (int i = 1; i <= 12; ++i)
        twelve.append(QString::number(i) + u".5"_s);
    TGridHost h([&twelve](TGridSet& set) {
        set.LeadValue->SetVariationType(ipnt_list);
        for (TWClass_InputPropertyValue* value : {set.LeadValue, set.M1Value, set.M2Value})
            value->SetInputValueList(twelve.join(u','));
    });
    TWFRM_InputPropertyValue* frame = h.Open(h.Set.LeadValue);
    ASSERT_NE(frame, nullptr);
    TBorlexDataGrid* grid = frame->ParameterGroupGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(frame->ParamGroupValues()->Text(), u"12"_s);

    TypeInto(frame->ParamGroupValues(), u"13"_s);
    EXPECT_EQ(grid->model()->rowCount(), 13);
    for (const TWClass_InputPropertyValue* value : {h.Set.LeadValue, h.Set.M1Value, h.Set.M2Value}) {
        SCOPED_TRACE(value->GetDisplayName().toStdString());
        const QStringList entries = value->InputValueList().split(u',');
        ASSERT_EQ(entries.size(), 13);
        EXPECT_EQ(entries.mid(0, 12), twelve);
    }
    EXPECT_EQ(grid->CellText(11, 2), u"12,5"_s);
}

// What is typed and not left yet (a toolbar button pressed, the window closed) is taken when the
// frame is left: a cell of the profile, the count of a group, the end of the depths.
TEST(InputPropertyValueFrame, WhatIsTypedWithoutLeavingItsFieldIsTakenWhenTheFrameIsLeft)
{
    const TWFormatSettingsScope comma(DecimalComma());
    QStringList twelve;
    for (int i = 1; i <= 12; ++i)
        twelve.append(QString::number(i) + u".5"_s);
    const auto typeWithoutLeaving = [](QLineEdit* edit, const QString& text) {
        QApplication::setActiveWindow(edit->window());
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QApplication::processEvents();
        EXPECT_TRUE(edit->hasFocus());
    };
    struct TCase
    {
        const char* Name;
        std::function<void(TGridSet&)> Prepare;
        std::function<TWClass_InputPropertyValue*(TGridSet&)> Opened;
        std::function<void(TWFRM_InputPropertyValue&)> Type;
        std::function<void(TGridSet&)> Check;
    };
    const TCase cases[] = {
        {"a cell",
         [](TGridSet& set) {
             set.DepthsValue->SetVariationType(ipnt_list);
             set.DepthsValue->SetInputValueList(u"0.5,1.5"_s);
             set.QcValue->SetVariationType(ipnt_list);
             set.QcValue->SetInputValueList(u"2.25,4.50"_s);
         },
         [](TGridSet& set) { return set.DepthsValue; },
         [](TWFRM_InputPropertyValue& frame) {
             TBorlexDataGrid* grid = frame.ProfileGrid();
             ASSERT_NE(grid, nullptr);
             QApplication::setActiveWindow(grid->window());
             const QModelIndex index = grid->model()->index(1, 1);
             QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
             QApplication::processEvents();
             for (const QChar c : u"7,5"_s)
                 if (QWidget* target = QApplication::focusWidget())
                     QTest::keyClick(target, char(c.unicode()));
             QApplication::processEvents();
         },
         [](TGridSet& set) { EXPECT_EQ(set.QcValue->InputValueList(), u"2.25,7.50"_s); }},
        {"the count of a group",
         [&twelve](TGridSet& set) {
             set.LeadValue->SetVariationType(ipnt_list);
             for (TWClass_InputPropertyValue* value : {set.LeadValue, set.M1Value, set.M2Value})
                 value->SetInputValueList(twelve.join(u','));
         },
         [](TGridSet& set) { return set.LeadValue; },
         [&typeWithoutLeaving](TWFRM_InputPropertyValue& frame) {
             typeWithoutLeaving(frame.ParamGroupValues()->Editor(), u"13"_s);
         },
         [&twelve](TGridSet& set) {
             for (const TWClass_InputPropertyValue* value : {set.LeadValue, set.M1Value, set.M2Value}) {
                 SCOPED_TRACE(value->GetDisplayName().toStdString());
                 const QStringList entries = value->InputValueList().split(u',');
                 ASSERT_EQ(entries.size(), 13);
                 EXPECT_EQ(entries.mid(0, 12), twelve);
             }
         }},
        {"the end of the depths",
         [](TGridSet& set) {
             set.DepthsValue->SetVariationType(ipnt_increment);
             set.DepthsValue->SetIncrementStart(0);
             set.DepthsValue->SetIncrementEnd(1);
             set.DepthsValue->SetIncrement(0.5);
             set.QcValue->SetVariationType(ipnt_list);
             set.QcValue->SetInputValueList(u"1.00,2.00,3.00"_s);
         },
         [](TGridSet& set) { return set.DepthsValue; },
         [&typeWithoutLeaving](TWFRM_InputPropertyValue& frame) {
             typeWithoutLeaving(frame.IncTo()->Editor(), u"2"_s);
         },
         [](TGridSet& set) {
             EXPECT_DOUBLE_EQ(set.DepthsValue->IncrementEnd(), 2.0);
             EXPECT_EQ(set.QcValue->InputValueList(), u"1.00,2.00,3.00,0.00,0.00"_s);
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TGridHost h(c.Prepare);
        TWFRM_InputPropertyValue* frame = h.Open(c.Opened(h.Set));
        ASSERT_NE(frame, nullptr);
        c.Type(*frame);
        EXPECT_TRUE(frame->CheckFrameValid(true));
        c.Check(h.Set);
    }
}

// The grids of the profile and the group below their rows, against their reviewed references.
TEST(InputPropertyValueFrame, TheGridsLookAsReviewed)
{
    TGridHost h([](TGridSet& set) {
        set.DepthsValue->SetVariationType(ipnt_list);
        set.DepthsValue->SetInputValueList(u"0.5,1.5,3.0"_s);
        set.QcValue->SetInputValueList(u"2.25,4.5,8"_s);
        set.LeadValue->SetVariationType(ipnt_list);
        set.LeadValue->SetInputValueList(u"1.0,2.0"_s);
        set.M1Value->SetInputValueList(u"5.0,6.5"_s);
    });
    TWFRM_InputPropertyValue* profile = h.Open(h.Set.DepthsValue);
    ASSERT_NE(profile, nullptr);
    EXPECT_TRUE(ImageMatchesReference(profile->grab().toImage(), u"input-value-profile"_s));
    TWFRM_InputPropertyValue* group = h.Open(h.Set.LeadValue);
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(ImageMatchesReference(group->grab().toImage(), u"input-value-group"_s));
}
