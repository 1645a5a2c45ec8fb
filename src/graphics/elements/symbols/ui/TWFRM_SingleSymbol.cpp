/*
 * Edits the library, number, angle and scaling of one symbol. The angle is stored in tenths of a
 * degree and has two controls, a field showing tenths and a track bar showing whole degrees.
 * Whichever the user moves writes the symbol first and then sets the other under a TSetupGuard, so
 * that the two do not answer each other. A new library or symbol is reported as SymbolChange,
 * angle and scaling as RedrawChange.
 */
#include "graphics/elements/symbols/ui/TWFRM_SingleSymbol.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/symbols/TSGN_SymReg.h"
#include "graphics/elements/symbols/TW_SingleSymbol.h"
#include "graphics/elements/symbols/ui/SymbolLibraryChoice.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEditRefusal.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TSignBox.h"

#include <QLineEdit>
#include <QSlider>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TWFRMSingleSymbolDetail {

constexpr uint16_t TextTable = 1173;
constexpr uint16_t TextAngle = 1202;
constexpr uint16_t TextScaleRotated = 11200;

} // namespace TWFRMSingleSymbolDetail

TWFRM_SingleSymbol::TWFRM_SingleSymbol(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMSingleSymbolDetail;
    SetDesignSize(320, 290);
    QWidget* panel = FindFramePanel();
    FLB1 = new TBorlexLabel(panel);
    FLB1->setObjectName(u"LB1"_s);
    FLB1->move(8, 10);
    FLB1->SetCaption(LocalizedStringColon(TextTable));
    FCBSymbTabs = new TBorlexCBDropDownList(panel);
    FCBSymbTabs->setObjectName(u"CBSymbTabs"_s);
    FCBSymbTabs->setGeometry(100, 6, 210, 22);
    FCBSymbTabs->setAccessibleName(LocalizedString(TextTable));
    FLB1->setBuddy(FCBSymbTabs);
    SetControlIdent(FCBSymbTabs, TWClass_SingleSymbol::PropSymbTab);
    FSymbBox = new TSignBox(panel);
    FSymbBox->setObjectName(u"TheSymbBox"_s);
    FSymbBox->setGeometry(8, 36, 302, 170);
    FSymbBox->SetColRowCnt(5, 3);
    FSymbBox->SetSgnStyle(sbsSymbol);
    SetControlIdent(FSymbBox, TWClass_SingleSymbol::PropIndex);
    FLBAngle = new TBorlexLabel(panel);
    FLBAngle->setObjectName(u"LBAngle"_s);
    FLBAngle->move(8, 218);
    FLBAngle->SetCaption(LocalizedStringColon(TextAngle));
    FEdAngle = new TBorlexSpinEdit(panel);
    FEdAngle->setObjectName(u"EdAngle"_s);
    FEdAngle->setGeometry(100, 214, 70, 22);
    FEdAngle->SetSpinValueType(vtFloat);
    // One decimal matches the stored unit of a tenth of a degree.
    FEdAngle->SetFloatDecimals(1);
    FEdAngle->SetMinValue(0);
    FEdAngle->SetMaxValue(360);
    FEdAngle->SetIncrement(5);
    FEdAngle->setAccessibleName(LocalizedString(TextAngle));
    FLBAngle->setBuddy(FEdAngle);
    SetControlIdent(FEdAngle, TWClass_SingleSymbol::PropSymbolAngle);
    FTBAngle = new QSlider(Qt::Horizontal, panel);
    FTBAngle->setObjectName(u"TBAngle"_s);
    FTBAngle->setGeometry(178, 214, 132, 24);
    FTBAngle->setRange(0, 360);
    FTBAngle->setTickInterval(30);
    FTBAngle->setTickPosition(QSlider::TicksBelow);
    FTBAngle->setAccessibleName(LocalizedString(TextAngle));
    FCBScale = new TBorlexCheckBox(panel);
    FCBScale->setObjectName(u"CBScale"_s);
    FCBScale->setText(LocalizedString(TextScaleRotated));
    FCBScale->setGeometry(8, 248, 302, 20);
    SetControlIdent(FCBScale, TWClass_SingleSymbol::PropScaleRotatedSymbol);

    connect(FCBSymbTabs, &QComboBox::activated, this, [this] { ApplicationRunGuarded([this] { LibraryChosen(); }); });
    FSymbBox->OnSgnChange = [this] { SymbolPicked(); };
    // Finished typing and a changed spin value both end in AngleTyped. If both arrive for one
    // value, the second finds it already stored and reports nothing.
    connect(FEdAngle->Editor(), &QLineEdit::editingFinished, this, [this] { AngleTyped(); });
    FEdAngle->OnScaleValueChanged = [this] { AngleTyped(); };
    // Qt emits valueChanged for setValue in code as well as for dragging, so AngleDragged depends
    // on the InSetup() test.
    connect(FTBAngle, &QSlider::valueChanged, this, [this](int position) { AngleDragged(position); });
    connect(FCBScale, &QCheckBox::clicked, this, [this](bool checked) {
        if (TWClass_SingleSymbol* symbol = Symbol(); symbol && !InSetup()) {
            symbol->SetScaleRotatedSymbol(checked);
            PropertyChange(RedrawChange);
        }
    });
}

TWClass_SingleSymbol* TWFRM_SingleSymbol::Symbol() const
{
    return dynamic_cast<TWClass_SingleSymbol*>(FPropBorlex);
}

void TWFRM_SingleSymbol::SetupEdits()
{
    const TWClass_SingleSymbol* symbol = Symbol();
    if (!symbol)
        return;
    SymbolLibraryChoice::Show(*FCBSymbTabs, *FSymbBox, symbol->SymbTab(), symbol->Index());
    // A stored 455 shows as 45.5 in the field, while the integer division puts the track bar at
    // 45.
    FEdAngle->SetValue(symbol->SymbolAngle() / 10.0);
    FTBAngle->setValue(symbol->SymbolAngle() / 10);
    FCBScale->setChecked(symbol->ScaleRotatedSymbol());
    EnableAngle();
}

void TWFRM_SingleSymbol::EnableAngle()
{
    const TWClass_SingleSymbol* symbol = Symbol();
    const bool writable = symbol && ShowEnabled();
    // The angle controls need a writable symbol that also uses an angle. LibraryChosen asks again,
    // because this is read from the symbol it has just changed.
    const bool angle = writable && symbol->UseSymbolAngle();
    FCBSymbTabs->setEnabled(writable);
    FSymbBox->setEnabled(writable);
    FLBAngle->setEnabled(angle);
    FEdAngle->setEnabled(angle);
    FTBAngle->setEnabled(angle);
    FCBScale->setEnabled(writable);
}

void TWFRM_SingleSymbol::LibraryChosen()
{
    TWClass_SingleSymbol* symbol = Symbol();
    if (!symbol || !SymbolRegistry() || InSetup())
        return;
    {
        const TSetupGuard guard(this);
        // The symbol is still untouched here, so if loading throws it keeps its library and
        // number, and the guard is released on the way out.
        SymbolLibraryChoice::LoadChosen(*FCBSymbTabs, *FSymbBox, symbol->SymbTab());
    }
    symbol->SetSymbTab(FCBSymbTabs->currentText());
    // A number from the previous library says nothing in the new one. Valid numbers start at 1, as
    // SymbolPicked turns away 0 and below.
    symbol->SetIndex(1);
    EnableAngle();
    PropertyChange(SymbolChange);
}

void TWFRM_SingleSymbol::SymbolPicked()
{
    TWClass_SingleSymbol* symbol = Symbol();
    if (!symbol || InSetup())
        return;
    const int32_t number = SymbolLibraryChoice::PickedNumber(*FSymbBox, symbol->SymbTab());
    // Numbers of 0 or less stand for no symbol, and picking the current one again must not report
    // a change.
    if (number <= 0 || number == symbol->Index())
        return;
    symbol->SetIndex(uint16_t(number));
    PropertyChange(SymbolChange);
}

void TWFRM_SingleSymbol::AngleTyped()
{
    TWClass_SingleSymbol* symbol = Symbol();
    if (!symbol || InSetup() || !FEdAngle->HasValidText())
        return;
    // An emptied field is no angle: the stored one comes back.
    if (FEdAngle->IsEmpty()) {
        const TSetupGuard guard(this);
        FEdAngle->SetValue(symbol->SymbolAngle() / 10.0);
        return;
    }
    // Has to come before the rounding, which would quietly make 123 tenths out of a typed 12.34.
    if (RefuseSurplusDecimals(FEdAngle, 10, symbol->SymbolAngle() / 10.0))
        return;
    // Rounding instead of a bare cast keeps a product that lands just below a whole number from
    // losing a tenth. The upper limit of 360 gives 3600, well within uint16_t.
    const auto tenths = uint16_t(std::lround(FEdAngle->CheckedValue() * 10));
    if (tenths == symbol->SymbolAngle())
        return;
    symbol->SetSymbolAngle(tenths);
    {
        // Without the guard a typed 45.5 would be lost: the bar moves to 45, AngleDragged runs and
        // stores 450 over the 455.
        const TSetupGuard guard(this);
        FTBAngle->setValue(tenths / 10);
    }
    PropertyChange(RedrawChange);
}

void TWFRM_SingleSymbol::AngleDragged(int position)
{
    TWClass_SingleSymbol* symbol = Symbol();
    if (!symbol || InSetup())
        return;
    // Dragging yields whole degrees only, so moving the bar from 45 to 46 turns a stored 455 into
    // 460.
    const auto tenths = uint16_t(position * 10);
    if (tenths == symbol->SymbolAngle())
        return;
    symbol->SetSymbolAngle(tenths);
    {
        const TSetupGuard guard(this);
        FEdAngle->SetValue(position);
    }
    PropertyChange(RedrawChange);
}

void TWFRM_SingleSymbol::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    FSymbBox->SetSymbTable(u"BRLXDEF"_s);
    FSymbBox->SetSgnStyle(sbsSymbol);
}
