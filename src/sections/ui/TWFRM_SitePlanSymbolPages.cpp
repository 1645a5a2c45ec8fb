/*
 * Holds three pages that share a choice between a fixed value and one read from a data field, and
 * a fourth built from a row table with a line sub-frame. The three call MakePageLayout first in
 * their constructors and then MakeDataSource, which records the property idents that
 * ShowDataSource reads later. Their SetupEdits ends in ShowDataSource, which calls
 * DataSourceChanged so that the page can enable or grey its fixed controls. Input is compared with
 * the object, stored, and reported through PropertyChange, while setup guards keep the page's own
 * updates from counting as input.
 */
#include "sections/ui/TWFRM_SitePlanSymbolPages.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/ui/TWFRM_BasicLineHorz.h"
#include "graphics/elements/symbols/TSGN_SymReg.h"
#include "graphics/elements/symbols/ui/SymbolLibraryChoice.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexGDIComboBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TSignBox.h"
#include "sections/siteplan/TW_SitePlan.h"
#include "sections/siteplan/TW_SitePlanColorType.h"
#include "sections/siteplan/TW_SitePlanSizeType.h"
#include "sections/siteplan/TW_SitePlanSymbolParams.h"
#include "sections/siteplan/TW_SitePlanSymbolType.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace TWFRMSitePlanSymbolPagesDetail {

constexpr uint16_t TextFixed = 1456;
constexpr uint16_t TextTable = 1173;
constexpr uint16_t TextAngle = 1202;
constexpr uint16_t TextBackground = 1009;
constexpr uint16_t TextOpaque = 1012;
constexpr uint16_t TextTransparent = 1011;
constexpr uint16_t TextWidth = 1050;
constexpr uint16_t TextHeight = 1051;
constexpr uint16_t TextColorFromSymbol = 1463;
constexpr int MaxAngle = 360;
constexpr int AngleTicks = 30;
constexpr double AngleStep = 5;
constexpr int AngleEditWidth = 70;
// Millimetres of a symbol's side.
constexpr double MaxSize = 50;

// Rounded to the nearest whole number, halves to the even one.
uint16_t Tenths(double value)
{
    // Angles up to 360 give 3600 and sides up to 50 mm give 500, so the result fits in 16 bits.
    // For example 12.34 becomes 123.4 and is stored as 123, and 0.25 becomes 2.5 and is stored as
    // 2.
    return static_cast<uint16_t>(std::nearbyint(value * 10));
}

} // namespace TWFRMSitePlanSymbolPagesDetail

// --- The fixed-or-variable choice -----------------------------------------------------------------

QVBoxLayout* TWFRM_SitePlanSymbolTypePageBase::MakePageLayout(int width, int height)
{
    // The layout is installed on the frame panel, so a page calls this once, before it adds any
    // control.
    SetDesignSize(width, height);
    auto* layout = new QVBoxLayout(FindFramePanel());
    layout->setContentsMargins(4, 4, 4, 4);
    return layout;
}

TWClass_SitePlan* TWFRM_SitePlanSymbolTypePageBase::SitePlan() const
{
    // The search includes the object itself and then climbs through its parents. Null means that
    // the object does not belong to a plan.
    for (TW_Borlex* object = FPropBorlex; object; object = object->ParentBorlex())
        if (auto* plan = dynamic_cast<TWClass_SitePlan*>(object))
            return plan;
    return nullptr;
}

void TWFRM_SitePlanSymbolTypePageBase::MakeDataSource(QLayout* layout, const QString& fixedCaption,
                                                      uint8_t readIdent, uint8_t sourceIdent, uint16_t code)
{
    // The idents are kept in members because both the callbacks and ShowDataSource need them after
    // the constructor has ended. They must be set before either can run.
    FReadIdent = readIdent;
    FSourceIdent = sourceIdent;
    FSource = SectionPageControls::DataSourceChoice(
        FindFramePanel(), layout, fixedCaption,
        [this, code](bool readFromData) {
            // A choice equal to the stored one is dropped, so the button already in force causes
            // no report.
            if (InSetup() || !FPropBorlex || FPropBorlex->GetPVBoolean(FReadIdent) == readFromData)
                return;
            FPropBorlex->SetPVBoolean(FReadIdent, readFromData);
            // The controls are brought into line with the new choice before the change is
            // reported, so the handler finds the page already consistent.
            ShowDataSource();
            PropertyChange(code);
        },
        [this, code](const QString& field) {
            // Only a field name that differs from the stored one is written and reported.
            if (InSetup() || !FPropBorlex || FPropBorlex->GetPVString(FSourceIdent) == field)
                return;
            FPropBorlex->SetPVString(FSourceIdent, field);
            PropertyChange(code);
        });
    // The two buttons share the ident of the boolean, and the field list has that of the name.
    SetControlIdent(FSource.Fixed, readIdent);
    SetControlIdent(FSource.Variable, readIdent);
    SetControlIdent(FSource.Fields, sourceIdent);
}

void TWFRM_SitePlanSymbolTypePageBase::ShowDataSource()
{
    if (!FPropBorlex)
        return;
    // This also runs from the choice callback, outside any setup, so it needs a guard of its own;
    // filling the field list could otherwise come back as a choice by the user.
    const TSetupGuard guard(this);
    const TWClass_SitePlan* plan = SitePlan();
    // An object outside a plan gets an empty list of fields, while its stored field name is still
    // passed on.
    SectionPageControls::ShowDataSource(FSource, plan ? plan->GetGenDataFieldNames() : QStringList(),
                                        FPropBorlex->GetPVBoolean(FReadIdent), FPropBorlex->GetPVString(FSourceIdent),
                                        ShowEnabled());
    // Called last and still under the guard, so that the derived page can adapt its fixed controls
    // to the choice.
    DataSourceChanged();
}

// --- Symbol ---------------------------------------------------------------------------------------

TWFRM_SitePlanSymbolType::TWFRM_SitePlanSymbolType(QWidget* owner) : TWFRM_SitePlanSymbolTypePageBase(owner)
{
    using namespace TWFRMSitePlanSymbolPagesDetail;
    namespace C = SectionPageControls;
    using T = TWClass_SitePlanSymbolType;
    QVBoxLayout* layout = MakePageLayout(320, 380);
    QWidget* panel = FindFramePanel();
    auto* table = new QHBoxLayout();
    layout->addLayout(table);
    table->addWidget(C::Label(panel, nullptr, u"LB1"_s, LocalizedStringColon(TextTable)));
    FCBSymbTabs = new TBorlexCBDropDownList(panel);
    FCBSymbTabs->setObjectName(u"CBSymbTabs"_s);
    FCBSymbTabs->setToolTip(LocalizedString(TextTable));
    table->addWidget(FCBSymbTabs, 1);
    SetControlIdent(FCBSymbTabs, T::PropSymbTab);
    FSymbBox = new TSignBox(panel);
    FSymbBox->setObjectName(u"TheSymbBox"_s);
    FSymbBox->setMinimumHeight(150);
    FSymbBox->SetColRowCnt(5, 3);
    FSymbBox->SetSgnStyle(sbsSymbol);
    layout->addWidget(FSymbBox);
    SetControlIdent(FSymbBox, T::PropIndex);
    MakeDataSource(layout, LocalizedString(TextFixed), T::PropReadFromData, T::PropDataSource, ChangeSymbol);

    auto* angle = new QHBoxLayout();
    layout->addLayout(angle);
    angle->addWidget(C::Label(panel, nullptr, u"LBAngle"_s, LocalizedStringColon(TextAngle)));
    // The edit works in tenths of a degree and steps by 5 degrees, while the slider beside it
    // knows whole degrees only. StoreAngle is the common way in for both.
    FEdAngle = C::Spin(panel, nullptr, u"EdAngle"_s, 0, MaxAngle, 1, [this](double degrees) {
        if (!InSetup())
            StoreAngle(TWFRMSitePlanSymbolPagesDetail::Tenths(degrees));
    });
    FEdAngle->SetIncrement(AngleStep);
    FEdAngle->setMinimumWidth(AngleEditWidth);
    FEdAngle->setToolTip(LocalizedString(TextAngle));
    SetControlIdent(FEdAngle, T::PropSymbolAngle);
    angle->addWidget(FEdAngle);
    FTBAngle = new QSlider(Qt::Horizontal, panel);
    FTBAngle->setObjectName(u"TBAngle"_s);
    FTBAngle->setRange(0, MaxAngle);
    FTBAngle->setTickInterval(AngleTicks);
    FTBAngle->setTickPosition(QSlider::TicksBelow);
    FTBAngle->setToolTip(LocalizedString(TextAngle));
    angle->addWidget(FTBAngle, 1);
    layout->addStretch(1);

    // Qt sends activated when the user picks an entry, not when code fills or sets the list, so
    // showing a library does not load it again.
    connect(FCBSymbTabs, &QComboBox::activated, this, [this] { ApplicationRunGuarded([this] { LibraryChosen(); }); });
    FSymbBox->OnSgnChange = [this] { ApplicationRunGuarded([this] { SymbolPicked(); }); };
    // Stored (and drawn) when the bar comes to rest: on a key, a click, or the end of a drag.
    connect(FTBAngle, &QSlider::valueChanged, this, [this](int degrees) {
        // While the bar is being dragged nothing is stored, and sliderReleased below delivers the
        // final value. A key or a click on the groove passes here at once; 45 degrees is handed on
        // as 450.
        if (!InSetup() && !FTBAngle->isSliderDown())
            ApplicationRunGuarded([&] { StoreAngle(uint16_t(degrees * 10)); });
    });
    // This covers the end of a drag, whose last value the handler above has skipped. StoreAngle
    // ignores it if the angle is the same as before.
    connect(FTBAngle, &QSlider::sliderReleased, this, [this] {
        if (!InSetup())
            ApplicationRunGuarded([&] { StoreAngle(uint16_t(FTBAngle->value() * 10)); });
    });
}

void TWFRM_SitePlanSymbolType::SetupEdits()
{
    const auto* type = dynamic_cast<const TWClass_SitePlanSymbolType*>(FPropBorlex);
    if (!type)
        return;
    SymbolLibraryChoice::Show(*FCBSymbTabs, *FSymbBox, type->SymbTab(), type->Index());
    // The object holds tenths: 125 shows as 12.5 in the edit, and as 12 on the slider, where
    // whole-number division drops the rest. InSetup must hold here, or the slider's own signal
    // would store the shortened angle.
    FEdAngle->SetValue(type->SymbolAngle() / 10.0);
    FTBAngle->setValue(type->SymbolAngle() / 10);
    FCBSymbTabs->setEnabled(ShowEnabled());
    FEdAngle->setEnabled(ShowEnabled());
    FTBAngle->setEnabled(ShowEnabled());
    // This comes last because it decides, through DataSourceChanged, whether the symbol box can be
    // used.
    ShowDataSource();
}

void TWFRM_SitePlanSymbolType::DataSourceChanged()
{
    const auto* type = dynamic_cast<const TWClass_SitePlanSymbolType*>(FPropBorlex);
    // Reading from data greys the symbol box alone; the library list and the angle stay usable in
    // both modes.
    FSymbBox->setEnabled(ShowEnabled() && type && !type->ReadFromData());
}

void TWFRM_SitePlanSymbolType::LibraryChosen()
{
    auto* type = dynamic_cast<TWClass_SitePlanSymbolType*>(FPropBorlex);
    // Picking the library that is already stored stops here, as going on would set the symbol back
    // to number 1.
    if (!type || !SymbolRegistry() || InSetup() || FCBSymbTabs->currentText() == type->SymbTab())
        return;
    {
        // A library that does not load leaves the old one chosen; the error reaches the panel.
        const TSetupGuard guard(this);
        // Loading comes before the object is touched. If it throws, the lines below are skipped
        // and the object keeps both its library and its symbol, while the guard is released on the
        // way out.
        SymbolLibraryChoice::LoadChosen(*FCBSymbTabs, *FSymbBox, type->SymbTab());
    }
    type->SetSymbTab(FCBSymbTabs->currentText());
    // The old number counted within the old library, so the choice starts again at symbol 1.
    type->SetIndex(1);
    PropertyChange(ChangeSymbol);
}

void TWFRM_SitePlanSymbolType::SymbolPicked()
{
    auto* type = dynamic_cast<TWClass_SitePlanSymbolType*>(FPropBorlex);
    if (!type || InSetup())
        return;
    const int32_t number = SymbolLibraryChoice::PickedNumber(*FSymbBox, type->SymbTab());
    // Zero or a negative number means that there is no symbol to store. The test has to precede
    // the cast below, which would turn -1 into 65535.
    if (number <= 0 || number == type->Index())
        return;
    type->SetIndex(uint16_t(number));
    PropertyChange(ChangeSymbol);
}

void TWFRM_SitePlanSymbolType::StoreAngle(uint16_t tenths)
{
    auto* type = dynamic_cast<TWClass_SitePlanSymbolType*>(FPropBorlex);
    // An angle equal to the stored one ends here, which spares a redraw when a control only
    // confirms what is already set.
    if (!type || tenths == type->SymbolAngle())
        return;
    type->SetSymbolAngle(tenths);
    {
        // Each of the two shows what the other took.
        const TSetupGuard guard(this);
        // Setting the slider sends valueChanged, which the guard makes harmless. With 125 the edit
        // shows 12.5 and the slider 12; unguarded, the slider would answer with 120 and the half
        // degree would be lost.
        FEdAngle->SetValue(tenths / 10.0);
        FTBAngle->setValue(tenths / 10);
    }
    // The report waits until the guard's block has closed, so the handler does not run with the
    // page marked as in setup.
    PropertyChange(ChangeRedraw);
}

// --- Colour ---------------------------------------------------------------------------------------

TWFRM_SitePlanColorType::TWFRM_SitePlanColorType(QWidget* owner) : TWFRM_SitePlanSymbolTypePageBase(owner)
{
    using namespace TWFRMSitePlanSymbolPagesDetail;
    namespace C = SectionPageControls;
    using T = TWClass_SitePlanColorType;
    QVBoxLayout* layout = MakePageLayout(320, 240);
    QWidget* panel = FindFramePanel();
    // The box is made before the choice exists and is put into the layout further down, once
    // FSource.Fixed can be located.
    FColorBox = new TBorlexGDIComboBox(panel);
    FColorBox->setObjectName(u"ColorBox"_s);
    FColorBox->SetGDIStyle(sbsColor);
    FColorBox->SetCustomColorStyle(true);
    FColorBox->setToolTip(LocalizedString(TextFixed));
    SetControlIdent(FColorBox, T::PropColor);
    FColorBox->OnChange = [this] {
        ApplicationRunGuarded([this] {
            auto* type = dynamic_cast<TWClass_SitePlanColorType*>(FPropBorlex);
            // The box gives an unsigned value and the object keeps a signed one, so it is cast
            // before the comparison; SetupEdits casts it back.
            const auto color = static_cast<int32_t>(FColorBox->GDIColor());
            if (InSetup() || !type || color == type->Color())
                return;
            type->SetColor(color);
            PropertyChange(ChangeRedraw);
        });
    };
    // This fills FSource, so it must come before the colour box is inserted after the fixed
    // button.
    MakeDataSource(layout, LocalizedString(TextFixed), T::PropReadFromData, T::PropDataSource, ChangeRedraw);
    // The fixed colour stands beside its choice.
    layout->insertWidget(layout->indexOf(FSource.Fixed) + 1, FColorBox);
    C::Label(panel, layout, u"LBBackground"_s, LocalizedStringColon(TextBackground));
    // This holds nothing but the page pointer, and the two buttons below take copies of it, so it
    // may go out of scope when the constructor ends.
    const auto background = [this](bool transparent) {
        auto* type = dynamic_cast<TWClass_SitePlanColorType*>(FPropBorlex);
        if (InSetup() || !type || type->Transparent() == transparent)
            return;
        type->SetTransparent(transparent);
        PropertyChange(ChangeRedraw);
    };
    FRBOp = C::Radio(panel, layout, u"RBOp"_s, LocalizedString(TextOpaque), [background] { background(false); });
    FRBTrans = C::Radio(panel, layout, u"RBTrans"_s, LocalizedString(TextTransparent), [background] { background(true); });
    SetControlIdent(FRBOp, T::PropTransparent);
    SetControlIdent(FRBTrans, T::PropTransparent);
    // The two background buttons are a pair of their own, beside the fixed-or-variable pair.
    auto* pair = new QButtonGroup(this);
    // Qt lets radio buttons under one parent exclude one another unless they are grouped. Without
    // this group, choosing a background could clear the choice between fixed and variable.
    pair->addButton(FRBOp);
    pair->addButton(FRBTrans);
    layout->addStretch(1);
}

void TWFRM_SitePlanColorType::SetupEdits()
{
    const auto* type = dynamic_cast<const TWClass_SitePlanColorType*>(FPropBorlex);
    if (!type)
        return;
    FColorBox->SetGDIColor(uint32_t(type->Color()));
    FRBOp->setChecked(!type->Transparent());
    FRBTrans->setChecked(type->Transparent());
    FRBOp->setEnabled(ShowEnabled());
    FRBTrans->setEnabled(ShowEnabled());
    // The colour box gets its enabled state from here, by way of DataSourceChanged, and so it is
    // not among the controls enabled above.
    ShowDataSource();
}

void TWFRM_SitePlanColorType::DataSourceChanged()
{
    const auto* type = dynamic_cast<const TWClass_SitePlanColorType*>(FPropBorlex);
    // A missing object counts as not editable. The background buttons are left alone, because they
    // apply to fixed and variable colours alike.
    FColorBox->setEnabled(ShowEnabled() && type && !type->ReadFromData());
}

// --- Size -----------------------------------------------------------------------------------------

TWFRM_SitePlanSizeType::TWFRM_SitePlanSizeType(QWidget* owner) : TWFRM_SitePlanSymbolTypePageBase(owner)
{
    using namespace TWFRMSitePlanSymbolPagesDetail;
    namespace C = SectionPageControls;
    using T = TWClass_SitePlanSizeType;
    QVBoxLayout* layout = MakePageLayout(320, 200);
    QWidget* panel = FindFramePanel();
    // The choice has to be in the layout before the size rows, whose place is found from its
    // variable button.
    MakeDataSource(layout, LocalizedString(TextFixed) + u" (mm):"_s, T::PropReadFromData, T::PropDataSource,
                   ChangeScene);
    auto* sizes = new QGridLayout();
    // Inserting at the index of the variable button pushes it down, so the size rows end up
    // between the two choices, under the fixed one.
    layout->insertLayout(layout->indexOf(FSource.Variable), sizes);
    // Calling this with true or false returns the callback for the width or the height. The flag
    // is held by value, so the callback does not depend on this local.
    const auto side = [this](bool width) {
        return [this, width](double millimetres) {
            auto* type = dynamic_cast<TWClass_SitePlanSizeType*>(FPropBorlex);
            // The value is compared in stored tenths: 7.5 mm is 75, and an entry that rounds to
            // the same 75 is no change.
            const uint16_t stored = TWFRMSitePlanSymbolPagesDetail::Tenths(millimetres);
            if (InSetup() || !type || stored == (width ? type->SizeX() : type->SizeY()))
                return;
            if (width)
                type->SetSizeX(stored);
            else
                type->SetSizeY(stored);
            PropertyChange(ChangeScene);
        };
    };
    FEDX = C::UnitRow(panel, sizes, 0, u"EDX"_s, LocalizedStringColon(TextWidth), u"mm"_s, 0, MaxSize, 1, side(true));
    FEDY = C::UnitRow(panel, sizes, 1, u"EDY"_s, LocalizedStringColon(TextHeight), u"mm"_s, 0, MaxSize, 1, side(false));
    SetControlIdent(FEDX, T::PropSizeX);
    SetControlIdent(FEDY, T::PropSizeY);
    layout->addStretch(1);
}

void TWFRM_SitePlanSizeType::SetupEdits()
{
    const auto* type = dynamic_cast<const TWClass_SitePlanSizeType*>(FPropBorlex);
    if (!type)
        return;
    // Dividing by 10.0 keeps the fraction, so 75 shows as 7.5; dividing by a whole 10 would show
    // 7.
    FEDX->SetValue(type->SizeX() / 10.0);
    FEDY->SetValue(type->SizeY() / 10.0);
    // Enabling is left to this call, which reaches both size rows through DataSourceChanged.
    ShowDataSource();
}

void TWFRM_SitePlanSizeType::DataSourceChanged()
{
    const auto* type = dynamic_cast<const TWClass_SitePlanSizeType*>(FPropBorlex);
    const bool fixed = ShowEnabled() && type && !type->ReadFromData();
    // The captions and units of the rows are not kept in members, so the whole row is found by
    // object name, the edit's name with LB or LBUnit before it. Names that are not found are
    // skipped silently, so renaming EDX or EDY in the constructor means changing this list as
    // well.
    for (const char16_t* name : {u"LBEDX", u"EDX", u"LBUnitEDX", u"LBEDY", u"EDY", u"LBUnitEDY"})
        if (auto* control = FindFramePanel()->findChild<QWidget*>(QString::fromUtf16(name)))
            control->setEnabled(fixed);
}

// --- Pen ------------------------------------------------------------------------------------------

namespace TWFRMSitePlanSymbolPagesDetail {

// The page has this one row; the pen's other settings belong to the line sub-frame. The code sits
// in the row, so the page needs no callback of its own here.
constexpr TLayerPageControl PenControls[] = {
    {.Kind = lpk_Check, .Name = u"CBColFromS", .Caption = TextColorFromSymbol, .Ident = TWClass_SitePlanSymbolParams::PropLineColorFromSymbol, .Code = 201},
};

} // namespace TWFRMSitePlanSymbolPagesDetail

TWFRM_SitePlanSymbolParams::TWFRM_SitePlanSymbolParams(QWidget* owner)
    : TWFRM_LayerColumnPage(owner, TWFRMSitePlanSymbolPagesDetail::PenControls, 320)
{
    BuildControls();
    // The sub-frame goes under the check box, so BuildControls has to come first, and the page's
    // height is then taken from the sub-frame's bottom end.
    FLineFrame = CreateChildPropertySubFrame(FrameClassOf<TWFRM_BasicLineHorz>(), FindFramePanel(), this,
                                             u"SubFrameLine"_s, 0, NextTop(FindFramePanel()));
    SetDesignSize(DesignWidth(), FLineFrame->BottomEnd() + 4);
}

void TWFRM_SitePlanSymbolParams::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TWFRM_LayerColumnPage::SetPropertyClassObject(object, handler);
    const auto* params = dynamic_cast<const TWClass_SitePlanSymbolParams*>(object);
    // The sub-frame works on the line that belongs to the params object, and is emptied with null
    // when the object is missing or of another class.
    FLineFrame->SetPropertyClassObject(params ? params->Line() : nullptr, handler);
}

void TWFRM_SitePlanSymbolParams::SetupPage()
{
    // The line is not part of the row table, so its controls are refilled from here.
    FLineFrame->RunSetupEdits();
}
