/*
 * Ties together the parts of a measured-curve element: the series, the value axis, the depth axis
 * and the layout, made as child objects in InitProperties. CheckPropertyValues then fixes the
 * label alignment and hands a master scale to the series, and AfterComplete assigns the help ids.
 * LoadSgnSymTabs loads the libraries that the fills and symbols name. Children are looked up when
 * needed, and a missing one is skipped.
 */
#include "logs/params/TW_DataSeq.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/signs/TSGN_SgnReg.h"
#include "graphics/elements/symbols/TSGN_SymReg.h"
#include "graphics/elements/symbols/TW_DataSeqSymbol.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_GraphicSymbol.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/symbols/TW_SingleSymbol.h"
#include "logdata/TW_ScaleParams.h"
#include "logs/params/TW_Axis.h"
#include "logs/params/TW_AxisGraphic.h"
#include "logs/params/TW_DataSeqCurve.h"
#include "logs/params/TW_DataSeqDrawSeries.h"
#include "logs/params/TW_DataSeqGraphic.h"
#include "logs/params/TW_DataSeqLayout.h"
#include "logs/params/TW_DataSeqSerie.h"
#include "logs/params/TW_DataSeqSeries.h"
#include "logs/params/TW_DepthAxis.h"
#include "logs/params/TW_DepthAxisParams.h"
#include "logs/params/TW_DepthAxisText.h"
#include "logs/params/TW_ValueAxis.h"
#include "logs/params/TW_ValueAxisParams.h"
#include "logs/params/TW_ValueAxisText.h"

BORLEX_CLASS_IMPL(TWClass_DataSeq, TW_Borlex)

namespace TWDataSeqDetail {

// "Properties".
constexpr uint16_t TextClassName = 2494;
constexpr uint16_t GraphicClassNumber = 135;
constexpr int32_t ScaleHelpId = 1371;

// Accepts null, so that callers can pass the result of a child getter without testing it.
void SetHelp(TW_Borlex* object, int32_t helpId)
{
    if (object)
        object->SetHelpClassID(helpId);
}

void SetLineHelps(const TWClass_AxisGraphic* graphic, int32_t first, int32_t second)
{
    if (!graphic)
        return;
    SetHelp(graphic->TopLeft(), first);
    SetHelp(graphic->BottomRight(), second);
}

// A fill's library follows the replacement, and is loaded.
void LoadFillLibrary(TWClass_SignOutLine* fill, const QString& changeBRLXDEF)
{
    // The library name sits three objects deep, and a gap anywhere on the way means there is
    // nothing to load.
    TWClass_GraphicSign* sign = fill ? fill->Sign() : nullptr;
    TWClass_MergedSign* defs = sign ? sign->SignDefs() : nullptr;
    if (!defs)
        return;
    // Must come before the load, which reads the name back from SignTab. An empty replacement
    // keeps the stored name; if that is empty too, no library is loaded.
    if (!changeBRLXDEF.isEmpty())
        defs->SetSignTab(changeBRLXDEF);
    if (TSGN_SgnReg* signs = SignRegistry(); signs && !defs->SignTab().isEmpty())
        signs->LoadSignLib(defs->SignTab(), true);
}

} // namespace TWDataSeqDetail

void TWClass_DataSeq::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_DataSeqDrawSeries>(PropDrawSeries);
    InitBorlexClass<TWClass_ValueAxis>(PropParameterAchse);
    InitBorlexClass<TWClass_DepthAxis>(PropTiefenAchse);
    InitBorlexClass<TWClass_DataSeqLayout>(PropLayout);
}

void TWClass_DataSeq::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    TWClass_ValueAxis* valueAxis = ParameterAchse();
    // Written on each check and not only for new objects, so another alignment stored in a label
    // font does not last.
    if (valueAxis && valueAxis->Beschriftung() && valueAxis->Beschriftung()->Schriftart())
        valueAxis->Beschriftung()->Schriftart()->SetTextAlign(ValueLabelAlign);
    TWClass_DepthAxis* depthAxis = TiefenAchse();
    if (depthAxis && depthAxis->Beschriftung() && depthAxis->Beschriftung()->Schriftart())
        depthAxis->Beschriftung()->Schriftart()->SetTextAlign(DepthLabelAlign);
    // With UseMasterSkala off, the series are not touched here and keep their own axes.
    if (valueAxis && valueAxis->UseMasterSkala() && Serien())
        Serien()->ParamAxisChange(valueAxis->Skala());
}

void TWClass_DataSeq::AfterComplete()
{
    using namespace TWDataSeqDetail;
    TW_Borlex::AfterComplete();
    FHelpClassID = 1375;
    // The axis, its scale, its labels and its two lines get separate ids, for the value axis 1381,
    // 1383, 1385, 1387 and 1388. The depth axis has a set of its own, so the ids depend on the
    // role of the object within this element.
    if (TWClass_ValueAxis* axis = ParameterAchse()) {
        SetHelp(axis, 1381);
        SetHelp(axis->Skala(), 1383);
        SetHelp(axis->Beschriftung(), 1385);
        SetLineHelps(axis->Darstellung(), 1387, 1388);
    }
    if (TWClass_DepthAxis* axis = TiefenAchse()) {
        SetHelp(axis, 1398);
        SetHelp(axis->Skala(), 1400);
        SetHelp(axis->Beschriftung(), 1402);
        SetLineHelps(axis->Darstellung(), 1404, 1405);
    }
}

QString TWClass_DataSeq::GetUserClassName() const
{
    return LocalizedString(TWDataSeqDetail::TextClassName);
}

void TWClass_DataSeq::TreeViewUI_CreateChildNodes()
{
    using namespace TWDataSeqDetail;
    if (!TreeViewUI_HasConnection())
        return;
    if (HasAsParent(GraphicClassNumber)) {
        // The scale is found through the parents and is not a child of this object. It only gets a
        // node here, and its help id is changed on the scale object itself.
        if (TW_Borlex* scale = FindParentClassChild(TWClass_ScaleParams::StaticClass())) {
            scale->SetHelpClassID(ScaleHelpId);
            TreeViewUI_AddChildClass(scale);
        }
    }
    // The getters return different pointer types; the casts give the braced list the single
    // element type the loop needs. The order in the list is the order in which the nodes are
    // added.
    for (TW_Borlex* child : {static_cast<TW_Borlex*>(DrawSeries()), static_cast<TW_Borlex*>(ParameterAchse()),
                             static_cast<TW_Borlex*>(TiefenAchse()), static_cast<TW_Borlex*>(Layout())}) {
        if (child)
            TreeViewUI_AddChildClass(child);
    }
}

TWClass_DataSeqDrawSeries* TWClass_DataSeq::DrawSeries() const
{
    return ChildAs<TWClass_DataSeqDrawSeries>(PropDrawSeries);
}

TWClass_ValueAxis* TWClass_DataSeq::ParameterAchse() const
{
    return ChildAs<TWClass_ValueAxis>(PropParameterAchse);
}

TWClass_DepthAxis* TWClass_DataSeq::TiefenAchse() const
{
    return ChildAs<TWClass_DepthAxis>(PropTiefenAchse);
}

TWClass_DataSeqLayout* TWClass_DataSeq::Layout() const
{
    return ChildAs<TWClass_DataSeqLayout>(PropLayout);
}

TWClass_DataSeqSeries* TWClass_DataSeq::Serien() const
{
    // The series are not a direct child but hang below the draw series, so null means that either
    // level is missing.
    const TWClass_DataSeqDrawSeries* drawSeries = DrawSeries();
    return drawSeries ? drawSeries->Series() : nullptr;
}

// Although const, the method changes the fills it reaches: a replacement name is written into
// their sign definitions and stays there after the call.
void TWClass_DataSeq::LoadSgnSymTabs(const QString& changeBRLXDEF) const
{
    using namespace TWDataSeqDetail;
    if (const TWClass_DataSeqSeries* series = Serien()) {
        for (qsizetype i = 0; i < series->Count(); ++i) {
            const TWClass_DataSeqSerie* serie = series->Serie(i);
            const TWClass_DataSeqGraphic* graphic = serie ? serie->Graphic() : nullptr;
            // Only this serie is passed over; the ones after it and the background are still
            // loaded.
            if (!graphic)
                continue;
            if (const TWClass_DataSeqCurve* curve = graphic->Curve())
                LoadFillLibrary(curve->SignOutLine(), changeBRLXDEF);
            const TWClass_DataSeqSymbol* symbol = graphic->Symbol();
            const TWClass_GraphicSymbol* graphicSymbol = symbol ? symbol->Symbol() : nullptr;
            const TWClass_SingleSymbol* defs = graphicSymbol ? graphicSymbol->SymbolDefs() : nullptr;
            // The replacement name applies to fills alone, so symbols load from the library they
            // already name.
            if (TSGN_SymReg* symbols = SymbolRegistry(); symbols && defs && !defs->SymbTab().isEmpty())
                symbols->LoadSymbolLib(defs->SymbTab(), true);
        }
    }
    // Stands outside the series block, so the background fill is loaded even without any series.
    if (const TWClass_DataSeqLayout* layout = Layout())
        LoadFillLibrary(layout->BackFill(), changeBRLXDEF);
}
