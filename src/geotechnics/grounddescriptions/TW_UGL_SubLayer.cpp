/*
 * Implements a part of a main layer, or a remark at one depth, with its own description and
 * optional limits. Each limit has a flag that tells whether its stored value counts; the
 * calculated depths fall back to the enclosing layer where a limit is open. Names and depth texts
 * come from the borehole found through the parent chain, and the code also copes with a sub-layer
 * that has no borehole or layer above it. Validity is decided by UGL_ValidateSubLayer before the
 * base class is asked.
 */
#include "geotechnics/grounddescriptions/TW_UGL_SubLayer.h"

#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Identifiers.h"
#include "geotechnics/grounddescriptions/TW_UGL_Borehole.h"
#include "geotechnics/grounddescriptions/TW_UGL_Description.h"
#include "geotechnics/grounddescriptions/TW_UGL_GroundType.h"
#include "geotechnics/grounddescriptions/TW_UGL_Layer.h"
#include "geotechnics/grounddescriptions/UGL_ConfHelpers.h"
#include "geotechnics/grounddescriptions/UGL_Validation.h"

#include <cmath>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_UGL_SubLayer, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_UGL_SubLayers, TW_Borlex)

void TWClass_UGL_SubLayer::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyReal>(PropTop);
    // Defaults are written only when InitProperty returns true; otherwise the present value stays.
    // The defaults make a remark whose depth is still open, which UGL_ValidateSubLayer refuses
    // until TopDefined is set.
    if (InitProperty<TW_PropertyByte>(PropTopDefined))
        SetTopDefined(false);
    InitProperty<TW_PropertyReal>(PropBottom);
    if (InitProperty<TW_PropertyByte>(PropBottomDefined))
        SetBottomDefined(false);
    InitBorlexClass<TWClass_UGL_Description>(PropUGL_Description);
    InitProperty<TW_PropertyString>(PropDescription);
    InitProperty<TW_PropertyByte>(PropPlotToGraphic);
    InitProperty<TW_PropertyByte>(PropTransparentGraphic);
    InitProperty<TW_PropertyByte>(PropUserDefinedDescription);
    if (InitProperty<TW_PropertyByte>(PropAtDefined))
        SetAtDefined(true);
    if (InitProperty<TW_PropertyString>(PropUGL_SubLayerGUID))
        SetPVString(PropUGL_SubLayerGUID, Ext_NewGUIDString());
}

void TWClass_UGL_SubLayer::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    // Runs after the base class check, and the description's ground types are reached through the
    // child created in InitProperties.
    UGL_Description()->EnsureGroundTypeCount();
}

// As under a layer, the description's ground types hang directly under the sub-layer.
void TWClass_UGL_SubLayer::TreeViewUI_CreateChildNodes()
{
    TreeViewUI_AddChildClass(UGL_Description()->UGL_GroundTypes());
}

QString TWClass_UGL_SubLayer::GetUserClassName() const
{
    const TWClass_UGL_Borehole* borehole = UGL_FindParent<TWClass_UGL_Borehole>(this);
    const auto depth = [borehole](double value) {
        // Without a borehole there is no view format, so the depth is shown with two decimals: 1.5
        // becomes "1.50".
        return borehole ? borehole->DepthValueToViewString(false, value) : QString::number(value, 'f', 2);
    };
    QString name;
    // A remark shows its one depth and ignores the bottom. Otherwise each defined limit adds its
    // own word and depth, and with neither defined the name is just the description.
    if (AtDefined()) {
        name = LocalizedString(1584).toLower() + u' ' + depth(Top()) + u' ';
    } else {
        if (TopDefined())
            name += LocalizedString(1149) + u' ' + depth(Top()) + u' ';
        if (BottomDefined())
            name += LocalizedString(1150) + u' ' + depth(Bottom()) + u' ';
    }
    // The unit follows once, after the last depth, and is left out when no depth was written.
    if (!name.isEmpty() && borehole)
        name += borehole->UnitSystemSymbol(false, -1) + u' ';
    return name + UGL_DescriptionName(*UGL_Description());
}

bool TWClass_UGL_SubLayer::ClassIsValid(TTW_ValidInfo& validInfo)
{
    // The base class check runs only if the sub-layer's own rules pass, so the first refusal is
    // the one kept in validInfo.
    return UGL_ValidateSubLayer(*this, validInfo) && TW_Borlex::ClassIsValid(validInfo);
}

TWClass_UGL_Description* TWClass_UGL_SubLayer::UGL_Description() const
{
    return ChildAs<TWClass_UGL_Description>(PropUGL_Description);
}

void TWClass_UGL_SubLayer::RefreshGUIDs()
{
    // The ground types below get new GUIDs together with the sub-layer, so none of them goes on
    // sharing an identity with the object it was copied from.
    SetPVString(PropUGL_SubLayerGUID, Ext_NewGUIDString());
    const TWClass_UGL_GroundTypes* types = UGL_Description()->UGL_GroundTypes();
    for (qsizetype i = 0; i < types->Count(); ++i)
        types->Item(i)->RefreshGUIDs();
}

TWClass_UGL_Layer* TWClass_UGL_SubLayer::MainLayer() const
{
    return UGL_FindParent<TWClass_UGL_Layer>(this);
}

double TWClass_UGL_SubLayer::TopCalculated() const
{
    if (TopDefined())
        return Top();
    const TWClass_UGL_Layer* layer = MainLayer();
    // An open top starts where the main layer starts; without a main layer it is 0.
    return layer ? layer->Top() : 0.0;
}

double TWClass_UGL_SubLayer::BottomCalculated() const
{
    if (BottomDefined() || AtDefined())
        return Bottom();
    const TWClass_UGL_Layer* layer = MainLayer();
    return layer ? layer->Bottom() : 0.0;
}

double TWClass_UGL_SubLayer::RemarkDepth() const
{
    // With both limits the remark sits in the middle: top 2 and bottom 3 give 2.5.
    if (TopDefined() && BottomDefined())
        return TopCalculated() + (BottomCalculated() - TopCalculated()) / 2.0;
    // With no limit defined this is the top of the main layer.
    if (!TopDefined() && !BottomDefined())
        return TopCalculated();
    const double depth = TopDefined() ? Top() : Bottom();
    const TWClass_UGL_Layer* layer = MainLayer();
    // A single depth on the main layer's bottom is moved up by 0.001 so that it falls inside the
    // layer: bottom 4 gives 3.999. The comparison allows 1e-9 because the two depths are stored
    // separately.
    if (layer && std::abs(depth - layer->Bottom()) < 1e-9)
        return depth - 0.001;
    return depth;
}

QString TWClass_UGL_SubLayer::DescriptionWithoutLF() const
{
    QString text = Description();
    // The pair has to be replaced before the single carriage return; the other way round, one line
    // break would leave a space and a line feed.
    text.replace(u"\r\n"_s, u" "_s);
    text.replace(u'\r', u' ');
    return text;
}

void TWClass_UGL_SubLayers::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_UGL_SubLayer::StaticClass());
}

QString TWClass_UGL_SubLayers::GetUserClassName() const
{
    return LocalizedString(3958);
}

void TWClass_UGL_SubLayers::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    UGL_AllButtonsCollection(options, TWClass_UGL_SubLayer::StaticClass());
    options.CollectionFrameOption |= TCollectionFrameOption::tcfb_hideworkbutton;
}

TWClass_UGL_SubLayer* TWClass_UGL_SubLayers::Item(qsizetype index) const
{
    return static_cast<TWClass_UGL_SubLayer*>(CollectionItemClass(index));
}
