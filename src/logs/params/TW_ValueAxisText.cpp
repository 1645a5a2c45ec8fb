/*
 * Sets up the label settings of a value axis and decides whether series get axes of their own.
 * Defaults are written only where InitProperty returns true. The decision reads no label setting;
 * it walks up to the enclosing TWClass_DataSeq and combines its series options with its axis.
 */
#include "logs/params/TW_ValueAxisText.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "logs/params/TW_DataSeq.h"
#include "logs/params/TW_DataSeqDrawSeries.h"
#include "logs/params/TW_DataSeqSeriesOptions.h"
#include "logs/params/TW_ValueAxis.h"

BORLEX_CLASS_IMPL(TWClass_ValueAxisText, TW_Borlex)

void TWClass_ValueAxisText::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropDrawText))
        SetDrawText(true);
    if (InitProperty<TW_PropertyByte>(PropAnzKomma))
        SetAnzKomma(1);
    InitBorlexClass<TWClass_Font>(PropSchriftart);
    InitProperty<TW_PropertyByte>(PropCutDec);
    InitProperty<TW_PropertyByte>(PropUseExponent);
}

QString TWClass_ValueAxisText::GetUserClassName() const
{
    return LocalizedString(1118);
}

TWClass_Font* TWClass_ValueAxisText::Schriftart() const
{
    return ChildAs<TWClass_Font>(PropSchriftart);
}

bool TWClass_ValueAxisText::SeparateAxisOnSeries() const
{
    const auto* dataSeq =
        dynamic_cast<const TWClass_DataSeq*>(GetParentClass(TWClass_DataSeq::StaticClass()));
    const TWClass_DataSeqDrawSeries* drawSeries = dataSeq ? dataSeq->DrawSeries() : nullptr;
    const TWClass_DataSeqSeriesOptions* options = drawSeries ? drawSeries->SeriesOptions() : nullptr;
    if (!options)
        return false;
    // Non-null options imply a non-null dataSeq, so it is used here without another test. In the
    // horizontal arrangement ParameterAxisEachSerie is ignored, and a missing axis gives false.
    if (options->ArangeHorizontal()) {
        const TWClass_ValueAxis* axis = dataSeq->ParameterAchse();
        return axis && !axis->UseMasterSkala();
    }
    return options->ParameterAxisEachSerie();
}
