/*
 * Edits or displays one ground unit in two panels that share a place: one with inputs for units of
 * a generator ground mass, one with read-only fields for the others. SetPropertyClassObject binds
 * the unit and its two sub-frames and lines up the columns, after which SetupEdits fills the lists
 * and fields and picks the panel. User changes arrive in GroundTypeEdited, BehaviourChosen and
 * BottomChanged, which do nothing during setup. A new behaviour also renews the property values
 * throughout the ground mass, so the lower sub-frame is bound again there.
 */
#include "geotechnics/ui/analysis/TWFRM_TorvidO_GroundUnit.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/model/TW_DictionaryTree.h"
#include "dictionaries/model/TW_DictionaryTreeNode.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "geotechnics/analysis/TW_TorvidConfiguration.h"
#include "geotechnics/analysis/TW_TorvidO_GroundMass.h"
#include "geotechnics/analysis/TW_Torvid_Config.h"
#include "gui/TBorlexCBDropDown.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "measurements/model/inputproperties/TW_InputPropertyValue.h"
#include "measurements/ui/inputproperties/TWFRM_InputPropertiesValues.h"
#include "measurements/ui/inputproperties/TWFRM_InputPropertyValue.h"

#include <QSignalBlocker>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TWFRM_TorvidO_GroundUnitDetail {

constexpr int Left = 8;
constexpr int LabelWidth = 180;
constexpr int RowHeight = 28;
constexpr int InputWidth = TWFRM_InputPropertyValue::InputWidth;
// The input column starts at 8 + 180 + 4 = 192; the rest is the input itself, the width reserved
// by GIDWidth and 30 more pixels.
constexpr int PageWidth = Left + LabelWidth + 4 + InputWidth + TWFRM_InputPropertyValue::GIDWidth + 30;
constexpr uint16_t ChangeObject = 296;
// What a unit whose analyses offer no behaviour can choose; it is no code of the dictionary.
const QString UnknownBehaviour = u"-unknown-"_s;

TBorlexLabel* Label(QWidget* panel, const QString& name, const QString& caption, int top)
{
    auto* label = new TBorlexLabel(panel);
    label->setObjectName(name);
    label->SetCaption(caption);
    label->setGeometry(Left, top + 2, LabelWidth, 21);
    return label;
}

TBorlexEdit* ReadOnlyEdit(QWidget* panel, const QString& name, int top)
{
    auto* edit = new TBorlexEdit(panel);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    edit->setGeometry(Left + LabelWidth + 4, top, InputWidth, 21);
    return edit;
}

QString OneDecimal(double value)
{
    return Ext_FloatToStrFixed(value, 1);
}

} // namespace TWFRM_TorvidO_GroundUnitDetail

TWFRM_TorvidO_GroundUnit::TWFRM_TorvidO_GroundUnit(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRM_TorvidO_GroundUnitDetail;
    QWidget* page = FindFramePanel();
    FPNEdit = new TBorlexPanel(page);
    FPNEdit->setObjectName(u"PNEdit"_s);
    FPNEdit->setGeometry(0, 0, PageWidth, 4 * RowHeight + 12);
    // Rows begin at 8, 36, 64 and 92, and the last control ends at 92 + 21 = 113, inside the
    // panel's 4 * 28 + 12 = 124 pixels.
    int top = 8;
    FLBDepthTop = Label(FPNEdit, u"LB_Depth_top"_s, LocalizedString(4824) + u" [m]:"_s, top);
    FEditDepthTop = ReadOnlyEdit(FPNEdit, u"Edit_DepthTop"_s, top);
    FEditDepthTop->setEnabled(false);
    top += RowHeight;
    FLBDepthBottom = Label(FPNEdit, u"LB_Depth_Bottom"_s, LocalizedStringColon(4901), top);
    // The sub-frame below starts at the left edge of the same row, so this label stays hidden.
    FLBDepthBottom->hide();
    FSubFrameBottom = static_cast<TWFRM_InputPropertyValue*>(CreateChildPropertySubFrame(
        FrameClassOf<TWFRM_InputPropertyValue>(), FPNEdit, this, u"SubFrameBottom"_s, 0, top - 3));
    FSubFrameBottom->FValueChangeNotify = [this](TWFRM_InputPropertyValue*) { BottomChanged(); };
    top += RowHeight;
    FLBGroundType = Label(FPNEdit, u"LB_GroundType"_s, LocalizedStringColon(4713), top);
    FCBGroundTypeName = new TBorlexCBDropDown(FPNEdit);
    FCBGroundTypeName->setObjectName(u"CB_GroundTypeName"_s);
    FCBGroundTypeName->setGeometry(Left + LabelWidth + 4, top, InputWidth, 21);
    // Emitted for typed text as well as for a list choice, so the unit follows each edit; Qt also
    // emits it for changes made by code, hence the signal blockers in FillLists and SetupEdits.
    connect(FCBGroundTypeName, &QComboBox::currentTextChanged, this,
            [this](const QString& text) { ApplicationRunGuarded([this, &text] { GroundTypeEdited(text); }); });
    top += RowHeight;
    FLBBehaviour = Label(FPNEdit, u"LB_Behaviour"_s, LocalizedStringColon(4985), top);
    FCBGroundBehaviour = new TBorlexCBDropDownList(FPNEdit);
    FCBGroundBehaviour->setObjectName(u"CB_GroundBehaviour"_s);
    FCBGroundBehaviour->setGeometry(Left + LabelWidth + 4, top, InputWidth, 21);
    // textActivated is raised only by a user's choice, even if the same entry is picked again.
    connect(FCBGroundBehaviour, &QComboBox::textActivated, this,
            [this](const QString& text) { ApplicationRunGuarded([this, &text] { BehaviourChosen(text); }); });

    FPNReadOnly = new TBorlexPanel(page);
    FPNReadOnly->setObjectName(u"PNReadOnly"_s);
    FPNReadOnly->setGeometry(0, 0, PageWidth, 4 * RowHeight + 12);
    top = 8;
    Label(FPNReadOnly, u"LB_Depth_top2"_s, LocalizedStringColon(4824), top);
    FEditDepthTop2 = ReadOnlyEdit(FPNReadOnly, u"Edit_DepthTop2"_s, top);
    top += RowHeight;
    Label(FPNReadOnly, u"LB_Depth_Bottom2"_s, LocalizedStringColon(4901), top);
    FEditDepthBottom2 = ReadOnlyEdit(FPNReadOnly, u"Edit_DepthBottom2"_s, top);
    top += RowHeight;
    Label(FPNReadOnly, u"LB_GroundType2"_s, LocalizedStringColon(4713), top);
    FEditGroundType2 = ReadOnlyEdit(FPNReadOnly, u"Edit_GroundType2"_s, top);
    top += RowHeight;
    Label(FPNReadOnly, u"LB_Behaviour2"_s, LocalizedStringColon(4985), top);
    FEditGroundBehaviour2 = ReadOnlyEdit(FPNReadOnly, u"Edit_GroundBehaviour2"_s, top);
    FPNReadOnly->hide();

    FPNProps = new TBorlexPanel(page);
    FPNProps->setObjectName(u"PNProps"_s);
    FPNProps->setGeometry(0, FPNEdit->height(), PageWidth, 56);
    FSubFrameProps = static_cast<TWFRM_InputPropertiesValues*>(CreateChildPropertySubFrame(
        FrameClassOf<TWFRM_InputPropertiesValues>(), FPNProps, this, u"SubFrameProps"_s, 0, 0));
    SetDesignSize(PageWidth, FPNProps->y() + FPNProps->height());
}

TWClass_TorvidO_GroundUnit* TWFRM_TorvidO_GroundUnit::Edited() const
{
    return dynamic_cast<TWClass_TorvidO_GroundUnit*>(GetPropertyClassObject());
}

// A unit takes this state from its ground mass. With no mass the answer is false, and the page
// shows the read-only panel.
bool TWFRM_TorvidO_GroundUnit::IsGenerator() const
{
    const TWClass_TorvidO_GroundUnit* unit = Edited();
    const TWClass_TorvidO_GroundMass* mass = unit ? unit->GroundMass() : nullptr;
    return mass && mass->IsGenerator();
}

// Must run after the bottom sub-frame has been aligned, since it reads its input column. With
// IPVInputStartLeft 250 the controls move to 256 and the labels become at least 242 wide; with 0
// the fallback 192 puts the controls at 198, with labels of at least 184. Labels never shrink
// here.
void TWFRM_TorvidO_GroundUnit::PlaceRows()
{
    using namespace TWFRM_TorvidO_GroundUnitDetail;
    // The unit's own inputs stand in the input column of its bottom value.
    const int inputLeft = FSubFrameBottom->IPVInputStartLeft > 0 ? FSubFrameBottom->IPVInputStartLeft
                                                                  : Left + LabelWidth + 4;
    for (QWidget* control : std::initializer_list<QWidget*>{FEditDepthTop, FCBGroundBehaviour, FCBGroundTypeName})
        control->move(inputLeft + 6, control->y());
    for (TBorlexLabel* label : {FLBDepthTop, FLBGroundType, FLBBehaviour})
        label->resize(std::max(label->width(), inputLeft - Left), label->height());
}

void TWFRM_TorvidO_GroundUnit::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    TWClass_TorvidO_GroundUnit* unit = Edited();
    if (!unit)
        return;
    TSetupGuard guard(this);
    // The bottom value is prepared before BottomVariant is handed to the sub-frame, and the guard
    // keeps change notices from the sub-frame out of BottomChanged during binding.
    unit->PrepareInputBottomDepth();
    FSubFrameBottom->SetPropertyClassObject(unit->BottomVariant(), handler);
    FSubFrameBottom->HorAlignInputPropertyValue(FSubFrameBottom->IPVLabelLength);
    FPNEdit->resize(std::max(FPNEdit->width(), FSubFrameBottom->width()), FPNEdit->height());
    PlaceRows();
    FSubFrameProps->SetPropertyClassObject(unit->InputPropertiesValues(), handler);
    AdjustFrameHandlerHeight();
}

void TWFRM_TorvidO_GroundUnit::FillLists()
{
    using namespace TWFRM_TorvidO_GroundUnitDetail;
    const TWClass_TorvidO_GroundUnit* unit = Edited();
    // Clearing and refilling change the current text; the blockers keep that from reaching the
    // edit handlers as if the user had typed it, and they end with this method.
    const QSignalBlocker typeBlocker(FCBGroundTypeName);
    const QSignalBlocker behaviourBlocker(FCBGroundBehaviour);
    FCBGroundTypeName->clear();
    FCBGroundBehaviour->clear();
    if (!unit)
        return;
    if (const TWClass_Dictionary* types = AnalysisConfiguration().DictionaryGroundType()) {
        QStringList names;
        const TWClass_DictionaryTree* tree = types->TREE_HasTree() ? types->DictionaryTree() : nullptr;
        // A dictionary with a usable tree is listed through its tree nodes, otherwise through its
        // plain code list. Null codes are skipped in both.
        if (tree && tree->RootNode()) {
            std::vector<TWClass_DictionaryCode*> codes;
            types->TREE_GetTreeNodeCodes(tree->RootNode(), codes);
            for (const TWClass_DictionaryCode* code : codes)
                if (code)
                    names << code->DefaultLong();
        } else if (const TWClass_DictionaryCodes* codes = types->Codes()) {
            for (qsizetype i = 0; i < codes->Count(); ++i)
                if (const TWClass_DictionaryCode* code = codes->CodeAt(i))
                    names << code->DefaultLong();
        }
        FCBGroundTypeName->addItems(names);
    }
    QStringList behaviours = unit->GetPossibleBehaviours();
    if (behaviours.isEmpty())
        behaviours << UnknownBehaviour;
    FCBGroundBehaviour->addItems(behaviours);
}

void TWFRM_TorvidO_GroundUnit::RefreshDepthLabel()
{
    const TWClass_TorvidO_GroundUnit* unit = Edited();
    if (!unit)
        return;
    // A unit of ft puts [ft]: after the caption text; an empty abbreviation is shown as m.
    QString unitText = unit->BottomVariant()->GetCurrentUnitAbbreviation();
    if (unitText.isEmpty())
        unitText = u"m"_s;
    FLBDepthTop->SetCaption(LocalizedString(4824) + u" ["_s + unitText + u"]:"_s);
    FEditDepthTop->setText(TWFRM_TorvidO_GroundUnitDetail::OneDecimal(unit->Top()));
}

void TWFRM_TorvidO_GroundUnit::SetupEdits()
{
    using namespace TWFRM_TorvidO_GroundUnitDetail;
    const TWClass_TorvidO_GroundUnit* unit = Edited();
    if (!unit)
        return;
    TSetupGuard guard(this);
    FillLists();
    {
        // The blockers in FillLists are gone by now, so the two boxes need their own while the
        // unit's values are put in.
        const QSignalBlocker typeBlocker(FCBGroundTypeName);
        const QSignalBlocker behaviourBlocker(FCBGroundBehaviour);
        // Qt selects the first item when an empty combo box is filled; -1 undoes that before the
        // unit's own text goes in, which need not be in the list. For the behaviour, findText
        // gives -1 for an unlisted name and the box shows no choice.
        FCBGroundTypeName->setCurrentIndex(-1);
        FCBGroundTypeName->setEditText(unit->GroundType());
        FCBGroundBehaviour->setCurrentIndex(FCBGroundBehaviour->findText(unit->GroundBehaviourName()));
    }
    RefreshDepthLabel();
    FEditDepthTop2->setText(OneDecimal(unit->Top()));
    FEditDepthBottom2->setText(OneDecimal(unit->Bottom()));
    FEditGroundType2->setText(unit->GroundType());
    FEditGroundBehaviour2->setText(unit->GroundBehaviourName());
    const bool generator = IsGenerator();
    FPNEdit->setVisible(generator);
    FPNReadOnly->setVisible(!generator);
    FSubFrameBottom->RunSetupEdits();
    FSubFrameProps->RunSetupEdits();
}

void TWFRM_TorvidO_GroundUnit::GroundTypeEdited(const QString& text)
{
    TWClass_TorvidO_GroundUnit* unit = Edited();
    if (InSetup() || !unit)
        return;
    unit->SetGroundType(text);
    PropertyChange(TWFRM_TorvidO_GroundUnitDetail::ChangeObject);
    RefreshClassName();
}

void TWFRM_TorvidO_GroundUnit::BehaviourChosen(const QString& longText)
{
    TWClass_TorvidO_GroundUnit* unit = Edited();
    if (InSetup() || !unit)
        return;
    // The box shows long texts while the unit stores a code. Without a behaviour dictionary the
    // code stays empty, and that is what the unit gets.
    QString code;
    if (const TWClass_Dictionary* behaviours = AnalysisConfiguration().DictionaryGroundBehaviour())
        code = behaviours->SEARCH_CodeStringByDefaultLong(longText, true);
    unit->SetGroundBehaviour(code);
    PropertyChange(TWFRM_TorvidO_GroundUnitDetail::ChangeObject);
    // The behaviour decides the values of every unit of the ground mass.
    FSubFrameProps->hide();
    // Cleared before the loop so that the sub-frame holds no values while they are being prepared
    // anew; it is bound to the unit's values again afterwards.
    FSubFrameProps->Clear();
    if (TWClass_TorvidO_GroundMass* mass = unit->GroundMass()) {
        TWClass_TorvidO_GroundUnits* units = mass->TorvidO_GroundUnits();
        for (qsizetype i = 0; i < units->Count(); ++i)
            units->Item(i)->PrepareGroundUnitProperties();
    }
    FSubFrameProps->SetPropertyClassObject(unit->InputPropertiesValues(), ParentFrameHandler());
    FSubFrameProps->RunSetupEdits();
    FSubFrameProps->show();
    AdjustFrameHandlerHeight();
    RefreshClassName();
}

// Renews the top depth's caption as well, because its unit text is read from the bottom value.
void TWFRM_TorvidO_GroundUnit::BottomChanged()
{
    if (InSetup())
        return;
    RefreshClassName();
    RefreshDepthLabel();
}

// Stops at the first failure, so later checks neither run nor report. The bottom value counts only
// for a generator, as its panel is hidden otherwise.
bool TWFRM_TorvidO_GroundUnit::FrameIsValid(bool showErrorMessage)
{
    if (!FSubFrameProps->FrameIsValid(showErrorMessage))
        return false;
    if (IsGenerator() && !FSubFrameBottom->FrameIsValid(showErrorMessage))
        return false;
    return CheckClassValid(showErrorMessage);
}

void TWFRM_TorvidO_GroundUnit::SetFrameEditMode(bool editMode)
{
    TW3PropertyFrame::SetFrameEditMode(editMode);
    // The top depth is only displayed here, so it is disabled again after the base call in either
    // mode.
    FEditDepthTop->setEnabled(false);
}

void TWFRM_TorvidO_GroundUnit::AdjustFrameHandlerHeight()
{
    // Asks IsGenerator, not the panels' visibility, because SetPropertyClassObject calls this
    // before SetupEdits has chosen the panel. With a head of 124 and values of 200 the page
    // becomes 324 high; its design width never shrinks here.
    const QWidget* head = IsGenerator() ? FPNEdit : FPNReadOnly;
    FPNProps->move(0, head->height());
    FPNProps->resize(FPNProps->width(), FSubFrameProps->height());
    SetDesignSize(std::max(DesignWidth(), FPNEdit->width()), FPNProps->y() + FSubFrameProps->height());
    TW3PropertyFrame::AdjustFrameHandlerHeight();
}
