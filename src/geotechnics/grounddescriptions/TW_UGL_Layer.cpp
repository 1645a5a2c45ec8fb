/*
 * Keeps a layer's bottom depth, texts, ground types and sub-layers, and derives the rest from the
 * layer's place in the object tree. The top is the bottom of the sibling before it, so the order
 * inside the parent collection is part of the data. Borehole and sample are looked up among the
 * ancestors on each call, and a layer found inside a sample counts its depths from that sample and
 * drops its sub-layers. Names, validation, tree nodes and the clipping for graphics all build on
 * these lookups.
 */
#include "geotechnics/grounddescriptions/TW_UGL_Layer.h"

#include "database/model/TW_BorlexConfigDatabase.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Identifiers.h"
#include "geotechnics/grounddescriptions/TW_UGL_Borehole.h"
#include "geotechnics/grounddescriptions/TW_UGL_Description.h"
#include "geotechnics/grounddescriptions/TW_UGL_GroundType.h"
#include "geotechnics/grounddescriptions/TW_UGL_LayerData.h"
#include "geotechnics/grounddescriptions/TW_UGL_Sample.h"
#include "geotechnics/grounddescriptions/TW_UGL_SubLayer.h"
#include "geotechnics/grounddescriptions/UGL_ConfHelpers.h"
#include "geotechnics/grounddescriptions/UGL_Validation.h"

#include <algorithm>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_UGL_Layer, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_UGL_Layers, TW_Borlex)

void TWClass_UGL_Layer::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyReal>(PropBottom);
    InitBorlexClass<TWClass_UGL_Description>(PropUGL_Description);
    InitBorlexClass<TWClass_UGL_SubLayers>(PropUGL_SubLayers);
    InitProperty<TW_PropertyString>(PropDescription);
    InitProperty<TW_PropertyByte>(PropUserDefinedDescription);
    InitProperty<TW_PropertyString>(PropGroundUnit);
    InitProperty<TW_PropertyString>(PropUnitSymbol);
    if (InitProperty<TW_PropertyString>(PropUGL_LayerGUID))
        SetPVString(PropUGL_LayerGUID, Ext_NewGUIDString());
}

void TWClass_UGL_Layer::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    UGL_Description()->EnsureGroundTypeCount();
    // A layer of a sample has no sub-layers.
    if (IsSampleLayer())
        UGL_SubLayers()->FreeAll();
}

void TWClass_UGL_Layer::AssignRuntime(const TW_Borlex* source)
{
    // The base class copies first. The fields below are plain members outside the property
    // storage, so they are copied by hand, and only when the source is a layer too; another class
    // or null leaves them as they are.
    TW_Borlex::AssignRuntime(source);
    if (const auto* layer = dynamic_cast<const TWClass_UGL_Layer*>(source)) {
        MustCalcDescription = layer->MustCalcDescription;
        RuntimeEmptySampleLayer = layer->RuntimeEmptySampleLayer;
        LastFoundedGrammatik = layer->LastFoundedGrammatik;
    }
}

QString TWClass_UGL_Layer::GetUserClassName() const
{
    const TWClass_UGL_Borehole* borehole = Borehole();
    const bool sample = IsSampleLayer();
    // With a borehole the bottom is formatted by it and followed by its unit symbol, where the
    // sample flag picks the variant. A layer without a borehole gets two decimals and no unit, so
    // 3.5 reads "3.50".
    const QString bottom = borehole ? borehole->DepthValueToViewString(sample, Bottom()) + u' ' +
                                          borehole->UnitSystemSymbol(sample, -1)
                                    : QString::number(Bottom(), 'f', 2);
    return LocalizedString(1150) + u' ' + bottom + u' ' + UGL_DescriptionName(*UGL_Description());
}

bool TWClass_UGL_Layer::ClassIsValid(TTW_ValidInfo& validInfo)
{
    // The layer's own check runs first; when it fails, the base check is skipped and adds nothing
    // to validInfo.
    return UGL_ValidateLayer(*this, validInfo) && TW_Borlex::ClassIsValid(validInfo);
}

// The description is no node of its own: its ground types hang under the layer, followed by
// the sub-layers, which a layer inside a sample does not have.
void TWClass_UGL_Layer::TreeViewUI_CreateChildNodes()
{
    TreeViewUI_AddChildClass(UGL_Description()->UGL_GroundTypes());
    if (!IsSampleLayer())
        TreeViewUI_AddChildClass(UGL_SubLayers());
}

TWClass_UGL_Description* TWClass_UGL_Layer::UGL_Description() const
{
    return ChildAs<TWClass_UGL_Description>(PropUGL_Description);
}

TWClass_UGL_SubLayers* TWClass_UGL_Layer::UGL_SubLayers() const
{
    return ChildAs<TWClass_UGL_SubLayers>(PropUGL_SubLayers);
}

void TWClass_UGL_Layer::RefreshGUIDs()
{
    // Renews the identifiers of the whole branch, not just the layer's: each ground type and each
    // sub-layer is asked to renew its own as well.
    SetPVString(PropUGL_LayerGUID, Ext_NewGUIDString());
    const TWClass_UGL_GroundTypes* types = UGL_Description()->UGL_GroundTypes();
    for (qsizetype i = 0; i < types->Count(); ++i)
        types->Item(i)->RefreshGUIDs();
    const TWClass_UGL_SubLayers* subLayers = UGL_SubLayers();
    for (qsizetype i = 0; i < subLayers->Count(); ++i)
        subLayers->Item(i)->RefreshGUIDs();
}

TWClass_UGL_Layer* TWClass_UGL_Layer::GetPreviousLayer() const
{
    const TW_Borlex* layers = ParentBorlex();
    // A layer without parent, or not found in it, gets -1 and so ends in null like the first
    // layer, which has index 0.
    const qsizetype index = layers ? layers->IndexOf(this) : -1;
    return index > 0 ? static_cast<TWClass_UGL_Layer*>(layers->At(index - 1)) : nullptr;
}

TWClass_UGL_Layer* TWClass_UGL_Layer::GetNextLayer() const
{
    const TW_Borlex* layers = ParentBorlex();
    const qsizetype index = layers ? layers->IndexOf(this) : -1;
    // The test for index >= 0 matters: a layer that is not in the collection has -1, and -1 + 1
    // would otherwise return the first layer as its successor.
    return index >= 0 && index + 1 < layers->Count() ? static_cast<TWClass_UGL_Layer*>(layers->At(index + 1))
                                                     : nullptr;
}

double TWClass_UGL_Layer::Top() const
{
    // Bottoms of 1.2, 3.0 and 4.5 give tops of 0, 1.2 and 3.0. Changing one bottom therefore moves
    // the top of the next layer too, without any further update.
    const TWClass_UGL_Layer* previous = GetPreviousLayer();
    return previous ? previous->Bottom() : 0.0;
}

TWClass_UGL_Sample* TWClass_UGL_Layer::Sample() const
{
    return UGL_FindParent<TWClass_UGL_Sample>(this);
}

double TWClass_UGL_Layer::TopSampleLayer() const
{
    const TWClass_UGL_Sample* sample = Sample();
    // For a sample starting at 5.0, a layer from 0.2 to 0.6 gives 5.2 here and 5.6 in
    // BottomSampleLayer. Outside a sample nothing is added, so both methods also work for main
    // layers.
    return Top() + (sample ? sample->SampleTop : 0.0);
}

double TWClass_UGL_Layer::BottomSampleLayer() const
{
    const TWClass_UGL_Sample* sample = Sample();
    return Bottom() + (sample ? sample->SampleTop : 0.0);
}

TWClass_UGL_Borehole* TWClass_UGL_Layer::Borehole() const
{
    return UGL_FindParent<TWClass_UGL_Borehole>(this);
}

QString TWClass_UGL_Layer::DescriptionWithoutLF() const
{
    QString text = Description();
    // The pairs must go first, so that "a\r\nb" becomes "a b". If the single carriage returns were
    // replaced first, this search would find no pair and the line feed would stay behind the
    // space.
    text.replace(u"\r\n"_s, u" "_s);
    text.replace(u'\r', u' ');
    return text;
}

QString TWClass_UGL_Layer::FullLayerDescription() const
{
    QString text = DescriptionWithoutLF();
    const TWClass_UGL_SubLayers* subLayers = UGL_SubLayers();
    // Breaks inside each text are flattened beforehand, so each "\r\n" added here marks the start
    // of a sub-layer.
    for (qsizetype i = 0; i < subLayers->Count(); ++i)
        text += u"\r\n"_s + subLayers->Item(i)->DescriptionWithoutLF();
    return text;
}

bool TWClass_UGL_Layer::CheckInsertToGraphic(bool autoRange, double& newTop, double& newBottom, double rangeBottom,
                                             double rangeTop) const
{
    // The automatic range takes the whole layer and ignores rangeTop and rangeBottom, which may
    // then hold anything.
    if (autoRange) {
        newTop = Top();
        newBottom = Bottom();
        return true;
    }
    if (rangeBottom <= rangeTop)
        return false;
    // Depths grow downwards, so the overlap runs from the larger top to the smaller bottom: a
    // layer from 2.0 to 5.0 in a range from 3.0 to 10.0 gives 3.0 to 5.0.
    const double top = std::max(Top(), rangeTop);
    const double bottom = std::min(Bottom(), rangeBottom);
    // Ranges that merely touch do not count: a layer ending at 5.0 is left out of a range starting
    // at 5.0. On false newTop and newBottom keep the caller's values.
    if (bottom <= top)
        return false;
    newTop = top;
    newBottom = bottom;
    return true;
}

void TWClass_UGL_Layers::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_UGL_Layer::StaticClass());
}

QString TWClass_UGL_Layers::GetUserClassName() const
{
    return LocalizedString(3947);
}

void TWClass_UGL_Layers::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    UGL_AllButtonsCollection(options, TWClass_UGL_Layer::StaticClass());
    options.CollectionFrameOption |= TCollectionFrameOption::tcfb_hideworkbutton;
}

TWClass_UGL_Layer* TWClass_UGL_Layers::Item(qsizetype index) const
{
    // The cast is unchecked and relies on InitProperties having set up the collection for
    // TWClass_UGL_Layer.
    return static_cast<TWClass_UGL_Layer*>(CollectionItemClass(index));
}

TWClass_Dictionary* TWClass_UGL_Layer::GetUnitSymbolDictionary() const
{
    // The option is tested first, so without it neither the layer data nor its standard is
    // consulted.
    if (!BorlexConfigDatabase().GroundDescriptionUnitSymbol)
        return nullptr;
    const TWClass_UGL_LayerData* layerData = UGL_FindParent<TWClass_UGL_LayerData>(this);
    return layerData ? TWClass_Dictionary::FindLoaded(layerData->UnitSymbolDictionaryName()) : nullptr;
}
