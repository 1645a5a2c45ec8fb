/*
 * Keeps a report cell's stored properties apart from its four run-time fields, which are reset and
 * copied by their own overrides. The design and link children may be absent: the plain getters
 * only look them up, the "Needed" variants create them. A per-thread counter, moved by scope
 * objects, decides in InitProperties whether a stored design is taken.
 */
#include "reports/definition/TW_GReportCell.h"

#include "automation/links/TW_WLLinkParams.h"
#include "foundation/model/TW_Property.h"
#include "reports/definition/TW_GraphicCellDesign.h"

BORLEX_CLASS_IMPL(TWClass_GReportCell, TW_Borlex)

namespace TWGReportCellDetail {
// A counter rather than a flag, so scopes can nest: two open scopes make 2, and when the inner one
// ends the remaining 1 still counts as open.
thread_local int DesignScopeDepth = 0;
} // namespace TWGReportCellDetail

TGReportCellDesignScope::TGReportCellDesignScope()
{
    ++TWGReportCellDetail::DesignScopeDepth;
}

TGReportCellDesignScope::~TGReportCellDesignScope()
{
    --TWGReportCellDetail::DesignScopeDepth;
}

bool TGReportCellDesignScope::IsOpen()
{
    return TWGReportCellDetail::DesignScopeDepth > 0;
}

void TWClass_GReportCell::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropCellType))
        SetCellType(TGReportCellType::rpct_Simple);
    InitProperty<TW_PropertyString>(PropCellText);
    // The design is taken from a stream only inside a design scope; the link parameters never
    // are (they belong to the drawing they were made for).
    if (TGReportCellDesignScope::IsOpen() && LoaderHasClass(PropCellDesign))
        InitBorlexClass<TWClass_GraphicCellDesign>(PropCellDesign);
}

void TWClass_GReportCell::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    HasTrueLink = false;
    TrueLinkColor = 0;
    LaborCellFlag = TGReportLaborCellFlag::grcf_ReportLaborParameterLine;
    RepeatDynCaption = false;
}

void TWClass_GReportCell::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    // With a null source or one of another class the cast gives null and the four fields keep
    // their values.
    if (const auto* cell = dynamic_cast<const TWClass_GReportCell*>(source)) {
        HasTrueLink = cell->HasTrueLink;
        TrueLinkColor = cell->TrueLinkColor;
        LaborCellFlag = cell->LaborCellFlag;
        RepeatDynCaption = cell->RepeatDynCaption;
    }
}

TWClass_GraphicCellDesign* TWClass_GReportCell::CellDesign() const
{
    return ChildAs<TWClass_GraphicCellDesign>(PropCellDesign);
}

TWClass_WLLinkParams* TWClass_GReportCell::WLLinkParams() const
{
    return ChildAs<TWClass_WLLinkParams>(PropWLLinkParams);
}

TWClass_GraphicCellDesign* TWClass_GReportCell::CellDesignNeeded()
{
    // An existing design is returned as it is, so repeated calls do not replace settings already
    // made on it.
    if (TWClass_GraphicCellDesign* design = CellDesign())
        return design;
    return static_cast<TWClass_GraphicCellDesign*>(
        SetObject(PropCellDesign, CreateChild<TWClass_GraphicCellDesign>(this)));
}

TWClass_WLLinkParams* TWClass_GReportCell::WLLinkParamsNeeded()
{
    if (TWClass_WLLinkParams* params = WLLinkParams())
        return params;
    return static_cast<TWClass_WLLinkParams*>(
        SetObject(PropWLLinkParams, CreateChild<TWClass_WLLinkParams>(this)));
}

void TWClass_GReportCell::RemoveWLLinkParams()
{
    FreeObject(PropWLLinkParams);
}

bool TWClass_GReportCell::IsDynCaption() const
{
    // Both the fixed and the remove variant count as dynamic captions. For any other flag
    // IsRepeatDynCaption is false too, even if RepeatDynCaption is still set.
    return LaborCellFlag == TGReportLaborCellFlag::grcf_ReportLaborDynCaptionFixed ||
           LaborCellFlag == TGReportLaborCellFlag::grcf_ReportLaborDynCaptionRemove;
}
