/*
 * Holds together the scale, the labels and the axis graphic of a parameter axis as child objects,
 * and decides which of them the settings tree offers. Defaults are written while the properties
 * are set up, and the tick lengths are renewed on each property check. The tree nodes depend on
 * the series options, which are found by walking up to the enclosing data sequence.
 */
#include "logs/params/TW_ValueAxis.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "logs/params/TW_AxisGraphic.h"
#include "logs/params/TW_DataSeq.h"
#include "logs/params/TW_DataSeqDrawSeries.h"
#include "logs/params/TW_DataSeqSeriesOptions.h"
#include "logs/params/TW_ValueAxisParams.h"
#include "logs/params/TW_ValueAxisText.h"

BORLEX_CLASS_IMPL(TWClass_ValueAxis, TW_Borlex)

void TWClass_ValueAxis::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropUseMasterSkala))
        SetUseMasterSkala(true);
    InitBorlexClass<TWClass_ValueAxisParams>(PropSkala);
    InitBorlexClass<TWClass_ValueAxisText>(PropBeschriftung);
    // The bottom and right ticks are cleared only when InitBorlexClass returns true, so a later
    // pass does not undo a user's choice.
    if (InitBorlexClass<TWClass_AxisGraphic>(PropDarstellung))
        Darstellung()->ClearBottomRightTicks();
    if (InitProperty<TW_PropertyByte>(PropAllowQuickConfig))
        SetAllowQuickConfig(true);
}

void TWClass_ValueAxis::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    if (const TWClass_AxisGraphic* graphic = Darstellung())
        graphic->SetDefaultTickLengths();
}

QString TWClass_ValueAxis::GetUserClassName() const
{
    return LocalizedString(3063);
}

void TWClass_ValueAxis::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection())
        return;
    // A missing ancestor gives null here, and each further step passes that null on, so one test
    // of options covers the whole chain.
    const auto* dataSeq =
        dynamic_cast<const TWClass_DataSeq*>(GetParentClass(TWClass_DataSeq::StaticClass()));
    const TWClass_DataSeqDrawSeries* drawSeries = dataSeq ? dataSeq->DrawSeries() : nullptr;
    const TWClass_DataSeqSeriesOptions* options = drawSeries ? drawSeries->SeriesOptions() : nullptr;
    if (!options)
        return;
    // In horizontal arrangement the master scale setting decides; otherwise the scale is offered
    // only while the series share one parameter axis.
    const bool scaleShown =
        options->ArangeHorizontal() ? UseMasterSkala() : !options->ParameterAxisEachSerie();
    if (scaleShown && Skala())
        TreeViewUI_AddChildClass(Skala());
    if (Beschriftung())
        TreeViewUI_AddChildClass(Beschriftung());
    if (const TWClass_AxisGraphic* graphic = Darstellung())
        graphic->AddLineNodes(*this);
}

TWClass_ValueAxisParams* TWClass_ValueAxis::Skala() const
{
    return ChildAs<TWClass_ValueAxisParams>(PropSkala);
}

TWClass_ValueAxisText* TWClass_ValueAxis::Beschriftung() const
{
    return ChildAs<TWClass_ValueAxisText>(PropBeschriftung);
}

TWClass_AxisGraphic* TWClass_ValueAxis::Darstellung() const
{
    return ChildAs<TWClass_AxisGraphic>(PropDarstellung);
}
