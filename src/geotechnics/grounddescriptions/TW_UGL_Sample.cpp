/*
 * Keeps the described layers of an object's samples and finds them again by INVID and depth. The
 * sample data object holds one collection of samples, and each sample holds its own layer data, so
 * lookups walk from samples to layers. A sample's type, name, top and bottom are plain members
 * beside the stored properties and need their own copy step in AssignRuntime. Layer depths are
 * matched with a small tolerance, because computed depths rarely agree to the last bit.
 */
#include "geotechnics/grounddescriptions/TW_UGL_Sample.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/grounddescriptions/TW_UGL_Borehole.h"
#include "geotechnics/grounddescriptions/TW_UGL_Layer.h"
#include "geotechnics/grounddescriptions/TW_UGL_LayerData.h"
#include "geotechnics/grounddescriptions/UGL_ConfHelpers.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_UGL_Sample, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_UGL_Samples, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_UGL_SampleData, TW_Borlex)

namespace TWUGLSampleDetail {

// The run-time library's default tolerance of depth comparisons.
constexpr double DepthTolerance = 1e-12 * 1000;

bool SameDepth(double a, double b)
{
    // The tolerance is 1e-9 up to a magnitude of 1 and grows with the larger depth beyond it. At
    // depth 50 it is 5e-8, so 50.00000001 still counts as 50; near zero it never shrinks below
    // 1e-9.
    return std::abs(a - b) <= DepthTolerance * std::max({1.0, std::abs(a), std::abs(b)});
}

} // namespace TWUGLSampleDetail

void TWClass_UGL_Sample::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropINVID);
    InitBorlexClass<TWClass_UGL_LayerData>(PropLayerData);
}

void TWClass_UGL_Sample::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    // These four members are not set up in InitProperties, so they are copied by hand here. A
    // source of another class fails the cast and leaves them as they were.
    if (const auto* sample = dynamic_cast<const TWClass_UGL_Sample*>(source)) {
        SampleType = sample->SampleType;
        SampleName = sample->SampleName;
        SampleTop = sample->SampleTop;
        SampleBottom = sample->SampleBottom;
    }
}

QString TWClass_UGL_Sample::GetUserClassName() const
{
    const TWClass_UGL_Borehole* borehole = UGL_FindParent<TWClass_UGL_Borehole>(this);
    if (!borehole)
        return SampleType + u'-' + SampleName;
    // The second figure is the length of the sample, not its bottom depth: a sample from 2.0 to
    // 2.5 shows 2.0 and 0.5. Number and unit of each pair must be asked for with the same flag,
    // false for the depth and true for the length.
    return SampleType + u'-' + SampleName + u" ("_s + borehole->DepthValueToViewString(false, SampleTop) + u' ' +
           borehole->UnitSystemSymbol(false, -1) + u" - "_s +
           borehole->DepthValueToViewString(true, SampleBottom - SampleTop) + u' ' +
           borehole->UnitSystemSymbol(true, -1) + u')';
}

TWClass_UGL_LayerData* TWClass_UGL_Sample::LayerData() const
{
    return ChildAs<TWClass_UGL_LayerData>(PropLayerData);
}

void TWClass_UGL_Samples::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_UGL_Sample::StaticClass());
}

QString TWClass_UGL_Samples::GetUserClassName() const
{
    return LocalizedString(1069);
}

void TWClass_UGL_Samples::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    UGL_AllButtonsCollection(options);
    options.CollectionFrameOption |= TCollectionFrameOption::tcfb_hideworkbutton;
}

TWClass_UGL_Sample* TWClass_UGL_Samples::Item(qsizetype index) const
{
    // The cast is unchecked and relies on InitProperties having loaded the collection with the
    // sample class.
    return static_cast<TWClass_UGL_Sample*>(CollectionItemClass(index));
}

TWClass_UGL_Sample* TWClass_UGL_Samples::FindByINVID(const QString& invid) const
{
    // INVIDs are compared without regard to case, and the first match wins when two samples share
    // one.
    for (qsizetype i = 0; i < Count(); ++i) {
        if (Item(i)->INVID().compare(invid, Qt::CaseInsensitive) == 0)
            return Item(i);
    }
    return nullptr;
}

TWClass_UGL_LayerData* TWClass_UGL_Samples::GetLayerDataFromSample(const QString& invid) const
{
    const TWClass_UGL_Sample* sample = FindByINVID(invid);
    // An unknown INVID gives null, so callers have to test the result before using it.
    return sample ? sample->LayerData() : nullptr;
}

void TWClass_UGL_SampleData::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_UGL_Samples>(PropUGL_Samples, 1);
}

TWClass_UGL_Samples* TWClass_UGL_SampleData::UGL_Samples() const
{
    return ChildAs<TWClass_UGL_Samples>(PropUGL_Samples);
}

TWClass_UGL_Layer* TWClass_UGL_SampleData::FindLayerByFromDepth(const QString& invid, bool topOnly, double depth) const
{
    using namespace TWUGLSampleDetail;
    const TWClass_UGL_Samples* samples = UGL_Samples();
    // Unlike FindByINVID, the search does not stop at the first sample with the INVID: if none of
    // its layers fits, later samples with the same INVID are tried too.
    for (qsizetype s = 0; s < samples->Count(); ++s) {
        const TWClass_UGL_Sample* sample = samples->Item(s);
        if (sample->INVID().compare(invid, Qt::CaseInsensitive) != 0)
            continue;
        const TWClass_UGL_LayerData* layers = sample->LayerData();
        for (qsizetype l = 0; l < layers->LayerCount(); ++l) {
            TWClass_UGL_Layer* layer = layers->Layer(l);
            const double top = layer->TopSampleLayer();
            // A layer holds its top but not its bottom. With layers 0 to 0.5 and 0.5 to 1.2, depth
            // 0.5 gives the second one; a depth within the tolerance of a bottom also counts as
            // that bottom. With topOnly a layer fits only if it starts at the depth, so 0.7 finds
            // nothing.
            if (topOnly ? SameDepth(top, depth)
                        : ((top < depth || SameDepth(top, depth)) && depth < layer->BottomSampleLayer() &&
                           !SameDepth(depth, layer->BottomSampleLayer())))
                return layer;
        }
    }
    return nullptr;
}

void TWClass_UGL_SampleData::ResetWasAddedToReportFlag()
{
    const TWClass_UGL_Samples* samples = UGL_Samples();
    for (qsizetype s = 0; s < samples->Count(); ++s) {
        const TWClass_UGL_LayerData* layers = samples->Item(s)->LayerData();
        for (qsizetype l = 0; l < layers->LayerCount(); ++l)
            layers->Layer(l)->WasAddedToReport = false;
    }
}
