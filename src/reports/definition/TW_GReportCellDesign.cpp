/*
 * Sets up a cell design made of a name, a typed condition, a text format, a font and a background,
 * and presents it in the tree view. InitProperties creates the parts and their defaults;
 * AfterComplete then walks down the children to give them their help IDs. Font and background are
 * looked up through their getters on each use, not cached.
 */
#include "reports/definition/TW_GReportCellDesign.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_Property.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/symbols/TW_SignColors.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_GReportCellDesign, TW_Borlex)

void TWClass_GReportCellDesign::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropCellDesignName);
    if (InitProperty<TW_PropertyByte>(PropCellConditionType))
        SetCellConditionType(Tcdtype::tcd_recordcondition);
    InitProperty<TW_PropertyString>(PropCondition);
    // Format 2 is set only when InitProperty returns true; setting it regardless would overwrite a
    // format the property already holds.
    if (InitProperty<TW_PropertyByte>(PropCellTextFormat))
        SetCellTextFormat(2);
    InitBorlexClass<TWClass_Font>(PropFont, 1);
    if (InitBorlexClass<TWClass_SignOutLine>(PropBackGround, 2))
        BackGround()->OutLine()->SetStyle(0);
}

void TWClass_GReportCellDesign::AfterComplete()
{
    TW_Borlex::AfterComplete();
    SetHelpClassID(771);
    if (TWClass_Font* font = Font())
        font->SetHelpClassID(854);
    // Each level is checked before going deeper. The outline hangs on the background, not on the
    // sign, so it gets its ID even when there is no sign.
    if (TWClass_SignOutLine* background = BackGround()) {
        if (TWClass_GraphicSign* sign = background->Sign()) {
            sign->SetHelpClassID(842);
            if (TW_Borlex* defs = sign->SignDefs())
                defs->SetHelpClassID(844);
            if (TW_Borlex* colors = sign->Colors())
                colors->SetHelpClassID(846);
        }
        if (TWClass_Line* outline = background->OutLine())
            outline->SetHelpClassID(848);
    }
}

QString TWClass_GReportCellDesign::GetUserClassName() const
{
    // The label is the sort number plus the name, such as "3.) Sand" for SortID 3; an unnamed
    // design shows its shortened condition instead.
    QString name = CellDesignName();
    if (name.isEmpty())
        name = Ext_Abbreviate(Condition(), 15);
    return QString::number(SortID) + u".) "_s + name;
}

void TWClass_GReportCellDesign::TreeViewUI_CreateChildNodes()
{
    TreeViewUI_AddChildClass(Font());
    if (TWClass_SignOutLine* background = BackGround()) {
        // Sign and outline become direct children of the design's node; the background gets no
        // node of its own.
        TreeViewUI_AddChildClass(background->Sign());
        TreeViewUI_AddChildClass(background->OutLine());
    }
}

TW_Borlex* TWClass_GReportCellDesign::GetFrameInfoHandler()
{
    return GetParentGraphicElementar();
}

TBorlexFieldType TWClass_GReportCellDesign::CellFieldType() const
{
    return Ext_CellTypeToFieldType(CellTextFormat());
}

TWClass_Font* TWClass_GReportCellDesign::Font() const
{
    return ChildAs<TWClass_Font>(PropFont);
}

TWClass_SignOutLine* TWClass_GReportCellDesign::BackGround() const
{
    return ChildAs<TWClass_SignOutLine>(PropBackGround);
}

void TWClass_GReportCellDesign::BuildCellTextParameters(TWClass_BorlexTree& tree) const
{
    // The group node has to be added first, because it is passed as the parent of the %CELLTEXT
    // node.
    TWClass_BorlexTreeNode* calculated =
        tree.AddNameDescriptorNode(nullptr, uint16_t(3308), nullptr, 46, u"CALCPARS"_s);
    tree.AddNameDescriptorNode(calculated, uint16_t(3439), nullptr, 110, u"%CELLTEXT"_s);
}
