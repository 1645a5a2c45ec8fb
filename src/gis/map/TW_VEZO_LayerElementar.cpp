#include "gis/map/TW_VEZO_LayerElementar.h"

#include "gis/kernel/TW_GisLayer.h"
#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/map/TW_VEZO_LayerBasic.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/map/TW_VEZO_Layers.h"
#include "gis/map/TW_VEZO_QuickSearchParams.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_ABSTRACT_CLASS_IMPL(TWClass_VEZO_LayerElementar, TW_Borlex)

namespace TWVEZOLayerElementarDetail {

// ASCII letters folded, nothing else.
QString FoldAscii(const QString& text)
{
    QString folded = text;
    for (QChar& c : folded) {
        // Lower and upper case ASCII letters lie 32 apart, so 'a' (97) becomes 'A' (65); a letter
        // such as 'ä' is outside the range and stays.
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    }
    return folded;
}

} // namespace TWVEZOLayerElementarDetail

TWClass_VEZO_LayerElementar::TWClass_VEZO_LayerElementar() = default;
TWClass_VEZO_LayerElementar::~TWClass_VEZO_LayerElementar() = default;

void TWClass_VEZO_LayerElementar::InitProperties()
{
    TW_Borlex::InitProperties();
    FLoadedFromStream = !InitBorlexClass<TWClass_VEZO_LayerBasic>(PropLayerBasic, 1);
}

void TWClass_VEZO_LayerElementar::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    FTatukLayer = nullptr;
    FGISView = nullptr;
    FErrorStack.clear();
    FCurrentHotlinkMethodID = -1;
    FCurrentHotlinkCursorID = -1;
}

const TW_MetaClass& TWClass_VEZO_LayerElementar::GetFrameClass(const TW_Borlex* /*referenceType*/) const
{
    return TWClass_VEZO_LayerBasic::StaticClass();
}

void TWClass_VEZO_LayerElementar::TreeViewUI_CreateChildNodes()
{
    if (IsVectorLayer() && LayerBasic())
        TreeViewUI_AddChildClass(LayerBasic()->QuickSearchParams());
}

TWClass_VEZO_LayerBasic* TWClass_VEZO_LayerElementar::LayerBasic() const
{
    return ChildAs<TWClass_VEZO_LayerBasic>(PropLayerBasic);
}

QString TWClass_VEZO_LayerElementar::DisplayName() const
{
    return LayerBasic() ? LayerBasic()->DisplayName() : QString();
}

void TWClass_VEZO_LayerElementar::SetDisplayName(const QString& name)
{
    if (LayerBasic())
        LayerBasic()->SetDisplayName(name);
}

bool TWClass_VEZO_LayerElementar::Active() const
{
    return LayerBasic() && LayerBasic()->Active();
}

void TWClass_VEZO_LayerElementar::SetActive(bool on)
{
    if (LayerBasic())
        LayerBasic()->SetActive(on);
}

TEGISLayerType TWClass_VEZO_LayerElementar::LayerType() const
{
    return LayerBasic() ? LayerBasic()->LayerType() : lt_SHP;
}

TWClass_VEZO_Layers* TWClass_VEZO_LayerElementar::ParentLayers() const
{
    TW_Borlex* parent = ParentBorlex();
    // The type is tested first because static_cast does not check it; a parent of another class
    // gives null.
    return parent && parent->InheritsFrom(TWClass_VEZO_Layers::StaticClass())
               ? static_cast<TWClass_VEZO_Layers*>(parent)
               : nullptr;
}

TWClass_VEZO_Map* TWClass_VEZO_LayerElementar::ParentMap() const
{
    TWClass_VEZO_Layers* layers = ParentLayers();
    TW_Borlex* owner = layers ? layers->ParentBorlex() : nullptr;
    return owner && owner->InheritsFrom(TWClass_VEZO_Map::StaticClass()) ? static_cast<TWClass_VEZO_Map*>(owner)
                                                                          : nullptr;
}

QString TWClass_VEZO_LayerElementar::MsgLoadError() const
{
    return LocalizedStringFmt(4876, {TWVariant::FromString(DisplayName())});
}

bool TWClass_VEZO_LayerElementar::CanSelect() const
{
    // The order matters: the kernel layer is tested before its parameters are read, and LayerBasic
    // before its selectable flag.
    return FTatukLayer && FTatukLayer->Params().Visible() && Active() && LayerBasic() &&
           LayerBasic()->ObjectsSelectable();
}

TW_GisLayerVector* TWClass_VEZO_LayerElementar::AsVectorLayer() const
{
    return FTatukLayer ? FTatukLayer->AsVector() : nullptr;
}

TW_GisLayer* TWClass_VEZO_LayerElementar::TakeKernelLayer(std::unique_ptr<TW_GisLayer> layer)
{
    if (!layer)
        return nullptr;
    layer->SetName(DisplayName());
    layer->SetCaption(DisplayName());
    // The viewer takes ownership and only a plain pointer is kept. Without a viewer the layer is
    // freed when this method returns, and the result is null.
    FTatukLayer = FGISView ? FGISView->Add(std::move(layer)) : nullptr;
    return FTatukLayer;
}

void TWClass_VEZO_LayerElementar::BuildLayer(TVEZOLoadMode mode)
{
    TWClass_VEZO_Layers* layers = ParentLayers();
    FGISView = layers ? layers->GISView() : nullptr;
    // The kernel layer of an earlier build belongs to the viewer, which may have freed it.
    FTatukLayer = nullptr;
    // Done before the check for inactive layers, so names become distinct even when this layer is
    // then skipped.
    if (layers)
        layers->MakeDisplayNamesUnique();
    // A skipped layer ends with no kernel layer; its build times do not change and OnLayerLoaded
    // is not called.
    if (mode == elm_Layout && !Active())
        return;
    FBuildStarted = QDateTime::currentDateTime();
    DoBuildLayer(mode);
}

void TWClass_VEZO_LayerElementar::DoLayerLoaded(TWClass_VEZO_LayerElementar* /*sender*/)
{
    FBuildEnded = QDateTime::currentDateTime();
    bool placeholder = false;
    if (HasLoadErrors() && FLoadedFromStream && !FTatukLayer && FGISView) {
        TakeKernelLayer(std::make_unique<TW_GisLayerVector>(DisplayName()));
        placeholder = FTatukLayer != nullptr;
    }
    // Settings that cannot be applied are the layer's error lines: the pass still counts the layer.
    try {
        AssignLayerParams();
    } catch (const std::exception& e) {
        QStringList lines;
        GetErrorMessages(e, lines);
        // The general message heads the error lines once, even if the build has already entered
        // it.
        if (!FErrorStack.contains(MsgLoadError()))
            FErrorStack.append(MsgLoadError());
        FErrorStack.append(lines);
    }
    // The stand-in of a failed layer stays off whatever the settings say, so that its legend
    // entry shows that nothing is drawn.
    if (placeholder) {
        FTatukLayer->Active = false;
        FGISView->NotifyChanged();
    }
    // Comes last, so the listener sees the final error lines and the final state of the kernel
    // layer.
    if (OnLayerLoaded)
        OnLayerLoaded(*this);
}

void TWClass_VEZO_LayerElementar::AssignLayerParams()
{
    TWClass_VEZO_LayerBasic* basic = LayerBasic();
    if (!FTatukLayer || !basic)
        return;
    // Parameter text the kernel rejects is recorded here and does not keep the settings below from
    // being applied.
    try {
        FTatukLayer->SetParamsText(basic->LayerConfigString());
    } catch (const std::exception& e) {
        FErrorStack.append(QString::fromUtf8(e.what()));
    }
    FTatukLayer->Active = basic->Active();
    // The two flags are opposites: an expanded legend entry is a kernel layer that is not
    // collapsed. GetLayerParamsFromGIS negates it again on the way back.
    FTatukLayer->Collapsed = !basic->LegendExpanded();
    FTatukLayer->Transparency = basic->Transparency();
    FTatukLayer->LabelsOnTop = basic->LabelsOnTop();
    FTatukLayer->CodePage = basic->CodePage();
    FTatukLayer->SetCaption(basic->DisplayName());
}

void TWClass_VEZO_LayerElementar::GetLayerParamsFromGIS()
{
    TWClass_VEZO_LayerBasic* basic = LayerBasic();
    // Without a kernel layer there is nothing to read, and the stored settings keep their values.
    if (!FTatukLayer || !basic)
        return;
    basic->SetLayerConfigString(FTatukLayer->ParamsText());
    basic->SetLegendExpanded(!FTatukLayer->Collapsed);
    basic->SetActive(FTatukLayer->Active);
    basic->SetTransparency(FTatukLayer->Transparency);
    basic->SetLabelsOnTop(FTatukLayer->LabelsOnTop);
    basic->SetCodePage(FTatukLayer->CodePage);
    basic->SetDisplayName(FTatukLayer->Caption());
}

void TWClass_VEZO_LayerElementar::ReloadLayerParams()
{
    using namespace TWVEZOLayerElementarDetail;
    if (!FTatukLayer || !LayerBasic())
        return;
    // Only the parameter text is compared, so a difference in transparency alone does not trigger
    // a new assignment. Folding covers values too: "Color=Red" and "COLOR=RED" count as equal.
    if (FoldAscii(FTatukLayer->ParamsText()) != FoldAscii(LayerBasic()->LayerConfigString()))
        AssignLayerParams();
}
