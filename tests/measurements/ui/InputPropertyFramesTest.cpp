// The frames of typed input properties and their numeric definitions, opened from their nodes in
// the property tree and driven key by key, and the enumeration dialog that chooses the members of
// a parameter group: adding by button, double click and drag, removing, Cancel and OK.
#include "BorlexImagesScope.h"
#include "ButtonEditClick.h"
#include "ButtonHintCheck.h"
#include "MessageDialogRecorder.h"
#include "ModalDialogAnswers.h"
#include "PropertyFrameHost.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexImages.h"
#include "foundation/text/TW_FormatSettings.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "measurements/model/inputproperties/TW_InputProperties.h"
#include "measurements/model/inputproperties/TW_InputProperty.h"
#include "measurements/model/inputproperties/TW_InputPropertyNumeric.h"
#include "measurements/model/inputproperties/TW_InputPropertyNumerics.h"
#include "measurements/model/inputproperties/TW_InputPropertyValue.h"
#include "measurements/ui/TFRM_Dlg_PropertyValueEnumeration.h"
#include "measurements/ui/TWFRM_InputProperty.h"
#include "measurements/ui/TWFRM_InputPropertyNumeric.h"
#include "shell/ui/WE_FrameClassRegistration.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

#include "TextTestPrinters.h"

using namespace Qt::StringLiterals;

namespace InputPropertyFramesTestDetail {

// A set of four properties: PHI leads a group whose only member is C; GAMMA and a second property
// that is also named C are free.
struct TPropertySet
{
    std::unique_ptr<TWClass_InputProperties> Set = TW_Borlex::CreateRoot<TWClass_InputProperties>();
    TWClass_InputProperty* Phi = Add(u"PHI"_s, u"Friction angle"_s);
    TWClass_InputProperty* C = Add(u"C"_s, u"Cohesion"_s);
    TWClass_InputProperty* Gamma = Add(u"GAMMA"_s, u"Unit weight"_s);
    TWClass_InputProperty* OtherC = Add(u"C"_s, u"Cohesion, drained"_s);

    TPropertySet()
    {
        Phi->SetEditParameterGroup(true);
        Phi->SetParameterGroupParams(C->PropertyGUID());
    }

    TWClass_InputProperty* Add(const QString& macroName, const QString& description)
    {
        auto* property = Set->AddClassToCollection<TWClass_InputProperty>();
        property->SetMacroName(macroName);
        property->SetDescription(description);
        return property;
    }
};

QStringList Captions(const TBorlexListView& list)
{
    QStringList captions;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        captions.append(list.topLevelItem(i)->text(0));
    return captions;
}

// The row of the list with the caption clicked as a user does; the n-th of equal captions.
void ClickRow(TBorlexListView& list, const QString& caption, int nth = 0, bool doubleClick = false)
{
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list.topLevelItem(i);
        if (item->text(0) != caption || nth-- > 0)
            continue;
        const QPoint at = list.visualItemRect(item).center();
        // A double click is a click and the second press.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        if (doubleClick)
            QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        return;
    }
    ADD_FAILURE() << "no row " << caption.toStdString();
}

// The selected entries of from dragged onto the list and dropped there; whether the list took
// the drag when it entered.
bool DragOnto(TFRM_Dlg_PropertyValueEnumeration& dialog, const TBorlexListView* from, TBorlexListView& onto)
{
    std::unique_ptr<QMimeData> data(dialog.DragData(from));
    EXPECT_NE(data, nullptr);
    const QPoint at = onto.viewport()->rect().center();
    QDragEnterEvent enter(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(onto.viewport(), &enter);
    QDropEvent drop(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(onto.viewport(), &drop);
    return enter.isAccepted();
}

// A check box clicked on its caption, as a user does.
void ClickBox(QAbstractButton* box)
{
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
}

// The tree with the set, its property frame opened from the node of the property.
struct TSetHost
{
    TBorlexImagesScope Images;
    TPropertySet Props;
    TPropertyFrameHost Host{QSize(760, 820), 220};

    TSetHost()
    {
        RegisterFrameClasses();
        Host.Handler.SetPropertyObject(Props.Set.get());
        QApplication::processEvents();
        Host.Window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Host.Window));
    }
    template <class TFrame> TFrame* Open(const TW_Borlex* object)
    {
        auto* frame = dynamic_cast<TFrame*>(Host.OpenNode(object));
        EXPECT_NE(frame, nullptr);
        return frame;
    }
};

} // namespace InputPropertyFramesTestDetail

using namespace InputPropertyFramesTestDetail;

// The frame shows the property; the short name is stored trimmed and names the node; the kind
// rebuilds the nodes below the property; the group controls follow their tick.
TEST(InputPropertyFrame, ShowsAndStoresThePropertyFromItsNode)
{
    TSetHost s;
    auto* frame = s.Open<TWFRM_InputProperty>(s.Props.Phi);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->LBGUID()->text(), u"GUID: "_s + s.Props.Phi->PropertyGUID());
    EXPECT_EQ(frame->EDMacroName()->text(), u"PHI"_s);
    EXPECT_EQ(frame->EDDesc()->text(), u"Friction angle"_s);
    EXPECT_TRUE(frame->RBNum()->isChecked());
    EXPECT_TRUE(frame->CBParamGroup()->isChecked());
    EXPECT_EQ(frame->EDParams()->text(), u"C"_s);
    EXPECT_TRUE(frame->EDParams()->isEnabled());
    EXPECT_EQ(frame->RBFileName()->text(), LocalizedString(6464));

    frame->EDMacroName()->setFocus();
    frame->EDMacroName()->selectAll();
    QTest::keyClicks(frame->EDMacroName(), u" PHI2 "_s);
    QTest::keyClick(frame->EDMacroName(), Qt::Key_Tab);
    EXPECT_EQ(s.Props.Phi->MacroName(), u"PHI2"_s);
    EXPECT_TRUE(s.Host.NodeTexts().contains(u"PHI2"_s)) << s.Host.NodeTexts().join(u", "_s).toStdString();

    frame->EDName()->setFocus();
    QTest::keyClicks(frame->EDName(), u" Strength  "_s);
    QTest::keyClick(frame->EDName(), Qt::Key_Tab);
    EXPECT_EQ(s.Props.Phi->ParameterGroupName(), u" Strength"_s);

    // A numeric property lists its numeric definitions; a text property has none of them.
    s.Host.Tree->expandAll();
    EXPECT_NE(s.Host.NodeOf(s.Props.Phi->NumericDefinitions()), nullptr);
    QTest::mouseClick(frame->RBAlpha(), Qt::LeftButton);
    EXPECT_EQ(s.Props.Phi->PropertyType(), TInputPropertyType::iptp_text);
    EXPECT_EQ(s.Host.Frame(0), frame);
    EXPECT_TRUE(frame->CBParamGroup()->isVisible());
    EXPECT_TRUE(frame->CBParamGroup()->isChecked());
    s.Host.Tree->expandAll();
    EXPECT_EQ(s.Host.NodeOf(s.Props.Phi->NumericDefinitions()), nullptr);
    QTest::mouseClick(frame->RBDate(), Qt::LeftButton);
    EXPECT_EQ(s.Props.Phi->PropertyType(), TInputPropertyType::iptp_date);
    QTest::mouseClick(frame->RBNum(), Qt::LeftButton);
    s.Host.Tree->expandAll();
    EXPECT_NE(s.Host.NodeOf(s.Props.Phi->NumericDefinitions()), nullptr);

    ClickBox(frame->CBParamGroup());
    EXPECT_FALSE(s.Props.Phi->EditParameterGroup());
    for (QWidget* control : {static_cast<QWidget*>(frame->LBParams()), static_cast<QWidget*>(frame->EDParams()),
                             static_cast<QWidget*>(frame->LBName()), static_cast<QWidget*>(frame->EDName())})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    ClickBox(frame->CBParamGroup());
    EXPECT_TRUE(s.Props.Phi->EditParameterGroup());
    EXPECT_TRUE(frame->EDParams()->isEnabled());
}

// The dialog offers every other property of the set and shows the member. An entry whose display
// name is chosen (the second C) is taken neither by button, double click nor drag; Cancel leaves
// the group as it was, although GAMMA had been added.
TEST(InputPropertyFrame, CancelInTheParameterListLeavesTheGroup)
{
    TSetHost s;
    auto* frame = s.Open<TWFRM_InputProperty>(s.Props.Phi);
    ASSERT_NE(frame, nullptr);
    const QString before = s.Props.Phi->ParameterGroupParams();
    bool seen = false;
    OnModal<TFRM_Dlg_PropertyValueEnumeration>(
        [](TFRM_Dlg_PropertyValueEnumeration& dialog) {
            EXPECT_EQ(Captions(*dialog.LVPossible()), (QStringList{u"C"_s, u"GAMMA"_s, u"C"_s}));
            EXPECT_EQ(Captions(*dialog.LVCurrent()), QStringList{u"C"_s});
            EXPECT_FALSE(dialog.SBAddAll()->isVisible());
            EXPECT_FALSE(dialog.SBDefault()->isVisible());
            EXPECT_FALSE(dialog.SBAdd()->isEnabled());
            EXPECT_FALSE(dialog.SBDelete()->isEnabled());
            EXPECT_EQ(dialog.SBAdd()->toolTip(), LocalizedString(1436));
            EXPECT_EQ(ButtonsThatSayNothing(dialog).join(u"; "_s).toStdString(), "");
            ClickRow(*dialog.LVPossible(), u"C"_s, 1);
            EXPECT_FALSE(dialog.SBAdd()->isEnabled());
            QTest::mouseClick(dialog.SBAdd(), Qt::LeftButton);
            ClickRow(*dialog.LVPossible(), u"C"_s, 1, true);
            EXPECT_FALSE(DragOnto(dialog, dialog.LVPossible(), *dialog.LVCurrent()));
            EXPECT_EQ(Captions(*dialog.LVCurrent()), QStringList{u"C"_s});
            ClickRow(*dialog.LVPossible(), u"GAMMA"_s);
            EXPECT_TRUE(dialog.SBAdd()->isEnabled());
            QTest::mouseClick(dialog.SBAdd(), Qt::LeftButton);
            EXPECT_EQ(Captions(*dialog.LVCurrent()), (QStringList{u"C"_s, u"GAMMA"_s}));
            EXPECT_FALSE(dialog.SBAdd()->isEnabled());
            QTest::mouseClick(dialog.BtCancel(), Qt::LeftButton);
        },
        &seen);
    ClickEditButton(*frame->EDParams());
    EXPECT_TRUE(seen);
    EXPECT_EQ(s.Props.Phi->ParameterGroupParams(), before);
    EXPECT_EQ(frame->EDParams()->text(), u"C"_s);
}

// Entering the field by Tab opens the dialog once; a member dragged across, one removed by double
// click and Enter store the members' GUIDs in their order and show their names.
TEST(InputPropertyFrame, OkInTheParameterListStoresTheChosenMembers)
{
    TSetHost s;
    auto* frame = s.Open<TWFRM_InputProperty>(s.Props.Phi);
    ASSERT_NE(frame, nullptr);
    int openings = 0;
    bool seen = false;
    OnModal<TFRM_Dlg_PropertyValueEnumeration>(
        [&openings](TFRM_Dlg_PropertyValueEnumeration& dialog) {
            ++openings;
            ClickRow(*dialog.LVCurrent(), u"C"_s, 0, true);
            EXPECT_EQ(Captions(*dialog.LVCurrent()), QStringList());
            // Nothing chosen is dragged back: the possible list refuses the drag.
            EXPECT_FALSE(DragOnto(dialog, dialog.LVCurrent(), *dialog.LVPossible()));
            ClickRow(*dialog.LVPossible(), u"GAMMA"_s);
            EXPECT_TRUE(DragOnto(dialog, dialog.LVPossible(), *dialog.LVCurrent()));
            EXPECT_EQ(Captions(*dialog.LVCurrent()), QStringList{u"GAMMA"_s});
            ClickRow(*dialog.LVPossible(), u"C"_s);
            QTest::mouseClick(dialog.SBAdd(), Qt::LeftButton);
            EXPECT_EQ(Captions(*dialog.LVCurrent()), (QStringList{u"GAMMA"_s, u"C"_s}));
            // A chosen entry dragged back onto the possible ones is removed.
            ClickRow(*dialog.LVCurrent(), u"C"_s);
            EXPECT_TRUE(DragOnto(dialog, dialog.LVCurrent(), *dialog.LVPossible()));
            EXPECT_EQ(Captions(*dialog.LVCurrent()), QStringList{u"GAMMA"_s});
            ClickRow(*dialog.LVPossible(), u"C"_s);
            QTest::mouseClick(dialog.SBAdd(), Qt::LeftButton);
            EXPECT_EQ(Captions(*dialog.LVCurrent()), (QStringList{u"GAMMA"_s, u"C"_s}));
            QTest::keyClick(&dialog, Qt::Key_Return);
        },
        &seen);
    frame->CBParamGroup()->setFocus();
    QTest::keyClick(frame->CBParamGroup(), Qt::Key_Tab);
    QTRY_VERIFY(seen);
    QTest::qWait(100);
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(s.Props.Phi->ParameterGroupParams(), s.Props.Gamma->PropertyGUID() + u',' + s.Props.C->PropertyGUID());
    EXPECT_EQ(frame->EDParams()->text(), u"GAMMA,C"_s);
}

// The numeric definition from its node below the property's numeric definitions: outside an
// analysis configuration the unit is free text; the decimals give every number its places; a
// typed decimal comma stores the number; the default variants follow what is allowed.
TEST(InputPropertyNumericFrame, EditsTheDefinitionKeyByKey)
{
    TWFormatSettings german = UserFormatSettings();
    german.DecimalSeparator = u',';
    TWFormatSettingsScope scope(german);
    TSetHost s;
    TWClass_InputPropertyNumeric* numeric = s.Props.Phi->NumericDefinitions();
    auto* frame = s.Open<TWFRM_InputPropertyNumeric>(numeric);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->EDUnit()->isVisible());
    EXPECT_TRUE(frame->PNVariant()->isVisible());
    EXPECT_TRUE(frame->PNProfile()->isVisible());
    EXPECT_TRUE(frame->CBWithoutDefault()->isVisible());
    // Outside an analysis configuration no property can lead the profile: the empty entry only.
    EXPECT_EQ(frame->CbxProfileParam()->count(), 1);

    frame->EDUnit()->setFocus();
    QTest::keyClicks(frame->EDUnit(), u" kPa"_s);
    QTest::keyClick(frame->EDUnit(), Qt::Key_Tab);
    EXPECT_EQ(numeric->PropertyUnit(), u"kPa"_s);

    QLineEdit* decimals = frame->EdDec()->Editor();
    frame->EdDec()->setFocus();
    decimals->selectAll();
    QTest::keyClicks(decimals, u"2"_s);
    QTest::keyClick(decimals, Qt::Key_Tab);
    EXPECT_EQ(numeric->Decimals(), 2);
    EXPECT_EQ(frame->EDMax()->Text(), u"0,00"_s);
    EXPECT_EQ(frame->EDSpin()->Text(), u"1,00"_s);

    QLineEdit* maximum = frame->EDMax()->Editor();
    frame->EDMax()->setFocus();
    maximum->selectAll();
    QTest::keyClicks(maximum, u"42,5"_s);
    QTest::keyClick(maximum, Qt::Key_Tab);
    EXPECT_DOUBLE_EQ(numeric->MaxValue(), 42.5);

    // Only allowed variants can be the default; allowing the list offers it.
    auto* listDefault = frame->DefaultButton(TWFRM_InputPropertyNumeric::vList);
    EXPECT_FALSE(listDefault->isEnabled());
    EXPECT_TRUE(frame->DefaultButton(TWFRM_InputPropertyNumeric::vConstant)->isChecked());
    EXPECT_FALSE(frame->EDStats()->isEnabled());
    ClickBox(frame->AllowBox(TWFRM_InputPropertyNumeric::vList));
    EXPECT_TRUE(numeric->AllowsInputType(TInputPropertyVariationType::ipnt_list));
    EXPECT_TRUE(listDefault->isEnabled());
    QTest::mouseClick(listDefault, Qt::LeftButton);
    EXPECT_EQ(numeric->DefaultInputType(), TInputPropertyVariationType::ipnt_list);
    ClickBox(frame->AllowBox(TWFRM_InputPropertyNumeric::vStatistic));
    EXPECT_TRUE(frame->EDStats()->isEnabled());
    QTest::mouseClick(frame->DefaultButton(TWFRM_InputPropertyNumeric::vStatistic), Qt::LeftButton);
    EXPECT_EQ(numeric->DefaultInputType(), TInputPropertyVariationType::ipnt_statistic);

    // Without a default value the default cannot be typed.
    EXPECT_TRUE(frame->EdDef()->isEnabled());
    ClickBox(frame->CBWithoutDefault());
    EXPECT_TRUE(numeric->WithoutDefaultValue());
    EXPECT_FALSE(frame->EdDef()->isEnabled());

    frame->MeEnum()->setFocus();
    QTest::keyClicks(frame->MeEnum(), u"10"_s);
    QTest::keyClick(frame->MeEnum(), Qt::Key_Return);
    QTest::keyClicks(frame->MeEnum(), u"20"_s);
    EXPECT_EQ(numeric->Enumeration(), u"10\n20"_s);
}

// A definition stored without a default value shows the default spin disabled when it opens.
TEST(InputPropertyNumericFrame, WithoutDefaultValueDisablesTheDefault)
{
    TSetHost s;
    TWClass_InputPropertyNumeric* numeric = s.Props.Gamma->NumericDefinitions();
    numeric->SetWithoutDefaultValue(true);
    auto* frame = s.Open<TWFRM_InputPropertyNumeric>(numeric);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->CBWithoutDefault()->isChecked());
    EXPECT_FALSE(frame->EdDef()->isEnabled());
}

// A further definition of the property's list has neither profile, variants nor the default rule.
TEST(InputPropertyNumericFrame, AFurtherDefinitionHidesProfileAndVariants)
{
    TSetHost s;
    TWClass_InputPropertyNumerics* further = s.Props.C->NumericsDefinitions();
    auto* second = further->AddClassToCollection<TWClass_InputPropertyNumeric>();
    second->SetPropertyUnit(u"kN/m2"_s);
    s.Host.Handler.SetPropertyObject(nullptr);
    s.Host.Handler.SetPropertyObject(s.Props.Set.get());
    QApplication::processEvents();
    auto* frame = s.Open<TWFRM_InputPropertyNumeric>(second);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->EDUnit()->text(), u"kN/m2"_s);
    EXPECT_FALSE(frame->PNVariant()->isVisible());
    EXPECT_FALSE(frame->PNProfile()->isVisible());
    EXPECT_FALSE(frame->CBWithoutDefault()->isVisible());
    // The main definition is listed first among the property's numeric definitions.
    const QTreeWidgetItem* list = s.Host.NodeOf(further);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->childCount(), 2);
    EXPECT_EQ(TBorlexFrameHandler::GetNodeBorlexClass(list->child(0)), s.Props.C->NumericDefinitions());
    EXPECT_EQ(TBorlexFrameHandler::GetNodeBorlexClass(list->child(1)), second);
}

// Leaving the frame of a definition that allows no variant at all names the finding.
TEST(InputPropertyNumericFrame, LeavingAnInvalidDefinitionShowsItsMessage)
{
    TSetHost s;
    TWClass_InputPropertyNumeric* numeric = s.Props.Phi->NumericDefinitions();
    auto* frame = s.Open<TWFRM_InputPropertyNumeric>(numeric);
    ASSERT_NE(frame, nullptr);
    ClickBox(frame->AllowBox(TWFRM_InputPropertyNumeric::vConstant));
    EXPECT_FALSE(numeric->AllowsInputType(TInputPropertyVariationType::ipnt_constant));
    TMessageDialogRecorder messages;
    EXPECT_FALSE(frame->CheckFrameValid(true));
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts().at(0).contains(LocalizedString(4218))) << messages.Texts().at(0).toStdString();
}

// The checks of a numeric definition, the first failing rule giving its text.
TEST(InputPropertyNumeric, CheckGivesTheFirstFailingRule)
{
    using enum TInputPropertyVariationType;
    struct TCase
    {
        const char* Name;
        std::function<void(TWClass_InputPropertyNumeric&)> Set;
        uint16_t Text; // 0: valid
    };
    const TCase cases[] = {
        {"fresh", [](TWClass_InputPropertyNumeric&) {}, 0},
        {"no range whatever else", [](TWClass_InputPropertyNumeric& n) { n.SetMinValueWarning(5); }, 0},
        {"maximum equal to minimum",
         [](TWClass_InputPropertyNumeric& n) {
             n.SetMinValue(3);
             n.SetMaxValue(3);
         },
         7326},
        {"maximum below minimum", [](TWClass_InputPropertyNumeric& n) { n.SetMinValue(1); }, 7326},
        {"only automatic",
         [](TWClass_InputPropertyNumeric& n) {
             n.SetAllowsInputType(ipnt_constant, false);
             n.SetAllowsInputType(ipnt_auto, true);
             n.SetDefaultInputType(ipnt_auto);
         },
         4218},
        {"default not allowed", [](TWClass_InputPropertyNumeric& n) { n.SetDefaultInputType(ipnt_list); }, 4219},
        {"statistic without types", [](TWClass_InputPropertyNumeric& n) { n.SetAllowsInputType(ipnt_statistic, true); },
         4220},
        {"statistic with types",
         [](TWClass_InputPropertyNumeric& n) {
             n.SetAllowsInputType(ipnt_statistic, true);
             n.SetStatisticTypes(u"mean"_s);
         },
         0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TPropertySet props;
        TWClass_InputPropertyNumeric& numeric = *props.Phi->NumericDefinitions();
        c.Set(numeric);
        TTW_ValidInfo info;
        EXPECT_EQ(numeric.ClassIsValid(info), c.Text == 0);
        if (c.Text != 0)
            EXPECT_EQ(info.ErrorNumber, c.Text);
    }
    // A text property's numeric definition is not its definition and is not checked.
    TPropertySet props;
    props.Phi->SetPropertyType(TInputPropertyType::iptp_text);
    props.Phi->NumericDefinitions()->SetMinValue(1);
    TTW_ValidInfo info;
    EXPECT_TRUE(props.Phi->NumericDefinitions()->ClassIsValid(info));
}

// The members of a group: GUIDs in the order stored, unknown ones skipped; the names of the
// members; every other property of the set is possible.
TEST(InputProperty, ParameterGroupMembers)
{
    TPropertySet props;
    props.Phi->SetParameterGroupParams(props.Gamma->PropertyGUID() + u",{unknown}, "_s + props.C->PropertyGUID());
    auto current = TW_Borlex::CreateRoot<TWClass_InputProperties>();
    props.Phi->GetCurrentParameterGroupParams(*current);
    ASSERT_EQ(current->Count(), 2);
    EXPECT_EQ(current->Property(0)->PropertyGUID(), props.Gamma->PropertyGUID());
    EXPECT_EQ(current->Property(1)->PropertyGUID(), props.C->PropertyGUID());
    EXPECT_EQ(props.Phi->GetCurrentParameterGroupParamsNames(), u"GAMMA,C"_s);
    auto possible = TW_Borlex::CreateRoot<TWClass_InputProperties>();
    props.Phi->GetPossibleParameterGroupParams(*possible);
    ASSERT_EQ(possible->Count(), 3);
    EXPECT_EQ(possible->Property(2)->PropertyGUID(), props.OtherC->PropertyGUID());
    current->FreeCollectionItem(current->Property(0));
    props.Phi->SetCurrentParameterGroupParams(*current);
    EXPECT_EQ(props.Phi->ParameterGroupParams(), props.C->PropertyGUID());
}

// With an input property value the dialog offers all and the default pick-list entries; each sets
// the value's choice at once, Cancel puts back the choice the value had and OK keeps the new one.
TEST(PropertyValueEnumeration, AllAndDefaultEntriesOfAValue)
{
    TBorlexImagesScope images;
    TPropertySet props;
    auto value = TW_Borlex::CreateRoot<TWClass_InputPropertyValue>();
    QStringList chosen{u"PHI"_s, u"GAMMA"_s};
    int writes = 0;
    value->OnGetPossiblePickupItems = [&props](TWClass_InputPropertyValue&, TW_Borlex& items, bool defaults) {
        for (const TWClass_InputProperty* property : {props.Phi, props.C, props.Gamma})
            if (!defaults || property == props.C)
                items.AddClassCopyToCollection(property);
    };
    value->OnSetCurrentPickupItems = [&chosen, &writes](TWClass_InputPropertyValue&, const TW_Borlex& items) {
        ++writes;
        chosen.clear();
        for (qsizetype i = 0; i < items.Count(); ++i)
            chosen.append(items.CollectionItemClass(i)->GetUserClassName());
    };
    value->OnGetCurrentPickupItems = [&props, &chosen](TWClass_InputPropertyValue&, TW_Borlex& items) {
        for (const QString& name : chosen)
            for (const TWClass_InputProperty* property : {props.Phi, props.C, props.Gamma})
                if (property->MacroName() == name)
                    items.AddClassCopyToCollection(property);
    };
    auto current = TW_Borlex::CreateRoot<TWClass_InputProperties>();
    auto possible = TW_Borlex::CreateRoot<TWClass_InputProperties>();
    value->GetPossiblePickupItems(*possible, false);
    bool seen = false;
    OnModal<TFRM_Dlg_PropertyValueEnumeration>(
        [](TFRM_Dlg_PropertyValueEnumeration& dialog) {
            EXPECT_TRUE(dialog.SBAddAll()->isVisible());
            EXPECT_TRUE(dialog.SBDefault()->isVisible());
            EXPECT_EQ(dialog.SBAddAll()->toolTip(), LocalizedString(4657));
            EXPECT_EQ(dialog.SBDefault()->toolTip(), LocalizedString(4656));
            EXPECT_EQ(dialog.width(), 480);
            EXPECT_EQ(dialog.pos(), QPoint(40, 60));
            QTest::mouseClick(dialog.SBAddAll(), Qt::LeftButton);
            EXPECT_EQ(Captions(*dialog.LVCurrent()), (QStringList{u"PHI"_s, u"C"_s, u"GAMMA"_s}));
            QTest::mouseClick(dialog.SBDefault(), Qt::LeftButton);
            EXPECT_EQ(Captions(*dialog.LVCurrent()), QStringList{u"C"_s});
            QTest::keyClick(&dialog, Qt::Key_Escape);
        },
        &seen);
    EXPECT_FALSE(ExecutePropertyValueEnumeration(value.get(), current.get(), possible.get(), 480, QPoint(40, 60)));
    EXPECT_TRUE(seen);
    EXPECT_EQ(chosen, (QStringList{u"PHI"_s, u"GAMMA"_s}));
    EXPECT_EQ(writes, 3);

    // Cancel without a choice writes nothing; OK keeps the default entries.
    writes = 0;
    seen = false;
    OnModal<TFRM_Dlg_PropertyValueEnumeration>([](TFRM_Dlg_PropertyValueEnumeration& dialog) {
        QTest::mouseClick(dialog.BtCancel(), Qt::LeftButton);
    }, &seen);
    EXPECT_FALSE(ExecutePropertyValueEnumeration(value.get(), current.get(), possible.get(), 480, QPoint(40, 60)));
    EXPECT_TRUE(seen);
    EXPECT_EQ(writes, 0);
    seen = false;
    OnModal<TFRM_Dlg_PropertyValueEnumeration>([](TFRM_Dlg_PropertyValueEnumeration& dialog) {
        QTest::mouseClick(dialog.SBDefault(), Qt::LeftButton);
        QTest::mouseClick(dialog.BtOK(), Qt::LeftButton);
    }, &seen);
    EXPECT_TRUE(ExecutePropertyValueEnumeration(value.get(), current.get(), possible.get(), 480, QPoint(40, 60)));
    EXPECT_TRUE(seen);
    EXPECT_EQ(chosen, QStringList{u"C"_s});
}
