/*
 * Creates the options for all drawing types at once and lets the stored type byte decide which of
 * them count. InitProperties builds the children whatever the type, so SetDrawType only has to
 * change that byte and the settings of the other types stay in place. TreeViewUI_CreateChildNodes
 * picks the nodes that match the type. The curve and the link reach this object as their parent
 * and ask it for the type to choose their own name, image and nodes.
 */
#include "logs/params/TW_DataSeqGraphic.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/symbols/TW_DataSeqSymbol.h"
#include "logs/params/TW_AngleParam.h"
#include "logs/params/TW_DataSeqCurve.h"
#include "logs/params/TW_DataSeqLink.h"
#include "logs/params/TW_DataSeqPeakValues.h"
#include "logs/params/TW_DataSeqTable.h"

BORLEX_CLASS_IMPL(TWClass_DataSeqGraphic, TW_Borlex)

namespace TWDataSeqGraphicDetail {

// "Drawing type".
constexpr uint16_t TextClassName = 1152;
constexpr int32_t HelpId = 1428;
// The help of the table alone and of the values beside symbols.
constexpr int32_t TableHelpId = 1601;
constexpr int32_t ValuesHelpId = 4127;

} // namespace TWDataSeqGraphicDetail

void TWClass_DataSeqGraphic::InitProperties()
{
    TW_Borlex::InitProperties();
    // A new drawing starts as bars, byte 1, although the enumeration begins with the curve as 0.
    if (InitProperty<TW_PropertyByte>(PropDrawType))
        SetDrawType(TDataSeqDrawType::dsqdt_bar);
    InitBorlexClass<TWClass_DataSeqCurve>(PropCurve);
    InitBorlexClass<TWClass_DataSeqTable>(PropTabelle);
    InitBorlexClass<TWClass_DataSeqSymbol>(PropSymbol);
    InitBorlexClass<TWClass_DataSeqPeakValues>(PropAusreisser);
    InitBorlexClass<TWClass_DataSeqLink>(PropLink);
    // AngleParam() is used unchecked inside this block because the Init call has just returned
    // true.
    if (InitBorlexClass<TWClass_AngleParam>(PropAngleParam)) {
        // Symbols turn from north, clockwise.
        AngleParam()->SetZeroPosition(0);
        AngleParam()->SetDirection(TRotationDir::rot_positiv);
    }
}

void TWClass_DataSeqGraphic::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = TWDataSeqGraphicDetail::HelpId;
}

QString TWClass_DataSeqGraphic::GetUserClassName() const
{
    return LocalizedString(TWDataSeqGraphicDetail::TextClassName);
}

void TWClass_DataSeqGraphic::TreeViewUI_CreateChildNodes()
{
    using namespace TWDataSeqGraphicDetail;
    if (!TreeViewUI_HasConnection())
        return;
    // Skips absent children, so a case can list its getters without checks. The order of the calls
    // is the order in which the nodes are handed to the tree.
    const auto add = [this](TW_Borlex* child) {
        if (child)
            TreeViewUI_AddChildClass(child);
    };
    // Works on the raw byte, so a stored value such as 9 reaches the default branch and adds no
    // node.
    switch (DrawTypeValue()) {
    case uint8_t(TDataSeqDrawType::dsqdt_table):
        // The same Tabelle object is the whole drawing here and only the values beside the symbols
        // in the next case, so its help id is set to suit before the node is added.
        if (Tabelle())
            Tabelle()->SetHelpClassID(TableHelpId);
        add(Tabelle());
        break;
    case uint8_t(TDataSeqDrawType::dsqdt_symbols):
        add(Symbol());
        if (Tabelle())
            Tabelle()->SetHelpClassID(ValuesHelpId);
        add(Tabelle());
        add(Ausreisser());
        add(Link());
        add(AngleParam());
        break;
    // Curve with symbols is the only type that uses all six children.
    case uint8_t(TDataSeqDrawType::dsqdt_CurveSymbols):
        add(Curve());
        add(Symbol());
        add(Tabelle());
        add(Ausreisser());
        add(Link());
        add(AngleParam());
        break;
    // These types draw no symbols, so Symbol and AngleParam, which turns the symbols, are left
    // out.
    case uint8_t(TDataSeqDrawType::dsqdt_Curve):
    case uint8_t(TDataSeqDrawType::dsqdt_bar):
        add(Curve());
        add(Tabelle());
        add(Ausreisser());
        add(Link());
        break;
    default:
        break;
    }
}

TWClass_DataSeqCurve* TWClass_DataSeqGraphic::Curve() const
{
    return ChildAs<TWClass_DataSeqCurve>(PropCurve);
}

TWClass_DataSeqTable* TWClass_DataSeqGraphic::Tabelle() const
{
    return ChildAs<TWClass_DataSeqTable>(PropTabelle);
}

TWClass_DataSeqSymbol* TWClass_DataSeqGraphic::Symbol() const
{
    return ChildAs<TWClass_DataSeqSymbol>(PropSymbol);
}

TWClass_DataSeqPeakValues* TWClass_DataSeqGraphic::Ausreisser() const
{
    return ChildAs<TWClass_DataSeqPeakValues>(PropAusreisser);
}

TWClass_DataSeqLink* TWClass_DataSeqGraphic::Link() const
{
    return ChildAs<TWClass_DataSeqLink>(PropLink);
}

TWClass_AngleParam* TWClass_DataSeqGraphic::AngleParam() const
{
    return ChildAs<TWClass_AngleParam>(PropAngleParam);
}

bool TWClass_DataSeqGraphic::DrawsCurveOrBar() const
{
    // dsqdt_CurveSymbols is not included although it has a curve. For that type DrawMiniTable and
    // LinkAsBand therefore give false, while DrawsSymbols gives true.
    return DrawsType(TDataSeqDrawType::dsqdt_Curve) || DrawsType(TDataSeqDrawType::dsqdt_bar);
}

bool TWClass_DataSeqGraphic::DrawsSymbols() const
{
    return DrawsType(TDataSeqDrawType::dsqdt_symbols) || DrawsType(TDataSeqDrawType::dsqdt_CurveSymbols);
}

bool TWClass_DataSeqGraphic::DrawMiniTable() const
{
    const TWClass_DataSeqTable* table = Tabelle();
    // The null check has to come before the call on table. A curve whose table has DrawValues off
    // gives false, and so does the type dsqdt_table itself.
    return DrawsCurveOrBar() && table && table->DrawValues();
}

bool TWClass_DataSeqGraphic::LinkAsBand() const
{
    // TWClass_DataSeqLink reads this and leaves out its line and font nodes when it is true.
    return DrawsCurveOrBar();
}
