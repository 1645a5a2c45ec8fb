/*
 * Checks that log parameter classes load arbitrary records without damage, and that whatever loads
 * can be stored and loaded again unchanged. The first two input bytes steer the run by choosing
 * the class from a fixed list and the string format; the rest is the record. A refused record ends
 * the run once the object is shown to be as it was. An accepted one is stored, loaded into a
 * second object of the same class and stored again, and the two stored forms must match byte for
 * byte.
 */
#include "LogParamsFuzzCheck.h"

#include "FuzzCheckSupport.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/model/TW_StreamFormat.h"
#include "graphics/elements/symbols/TW_DataSeqSymbol.h"
#include "logdata/TW_ScaleParams.h"
#include "logdata/TW_ScaleParamsAngle.h"
#include "logs/params/TW_AngleParam.h"
#include "logs/params/TW_Axis.h"
#include "logs/params/TW_AxisGraphic.h"
#include "logs/params/TW_ColoredSegmentDef.h"
#include "logs/params/TW_DataSeq.h"
#include "logs/params/TW_DataSeqCaption.h"
#include "logs/params/TW_DataSeqCurve.h"
#include "logs/params/TW_DataSeqCurveLegend.h"
#include "logs/params/TW_DataSeqDrawSeries.h"
#include "logs/params/TW_DataSeqGraphic.h"
#include "logs/params/TW_DataSeqGrid.h"
#include "logs/params/TW_DataSeqGridLines.h"
#include "logs/params/TW_DataSeqLayout.h"
#include "logs/params/TW_DataSeqLink.h"
#include "logs/params/TW_DataSeqParam.h"
#include "logs/params/TW_DataSeqPeakValues.h"
#include "logs/params/TW_DataSeqSerie.h"
#include "logs/params/TW_DataSeqSeries.h"
#include "logs/params/TW_DataSeqSeriesExtOptions.h"
#include "logs/params/TW_DataSeqSeriesOptions.h"
#include "logs/params/TW_DataSeqTable.h"
#include "logs/params/TW_DepthAxis.h"
#include "logs/params/TW_DepthAxisParams.h"
#include "logs/params/TW_DepthAxisText.h"
#include "logs/params/TW_DepthScale.h"
#include "logs/params/TW_DepthScaleAxis.h"
#include "logs/params/TW_DepthScaleGraphic.h"
#include "logs/params/TW_DepthScaleText.h"
#include "logs/params/TW_ExtValueAxisRange.h"
#include "logs/params/TW_LayerBorders.h"
#include "logs/params/TW_LayerSign.h"
#include "logs/params/TW_LayerSignLevel.h"
#include "logs/params/TW_Log.h"
#include "logs/params/TW_LogBoreholeDocuments.h"
#include "logs/params/TW_LogBoreholeDocumentsHeader.h"
#include "logs/params/TW_LogBorhole.h"
#include "logs/params/TW_LogDataSource.h"
#include "logs/params/TW_LogFilters.h"
#include "logs/params/TW_LogGraphic.h"
#include "logs/params/TW_LogLayerQuery.h"
#include "logs/params/TW_LogLayerQueryOperation.h"
#include "logs/params/TW_LogLayerSingleQuery.h"
#include "logs/params/TW_LogLayers.h"
#include "logs/params/TW_LogLines.h"
#include "logs/params/TW_LogPlasticity.h"
#include "logs/params/TW_LogSpecialElements.h"
#include "logs/params/TW_LogTable.h"
#include "logs/params/TW_LogText.h"
#include "logs/params/TW_LogTextMacro.h"
#include "logs/params/TW_LogTextOptions.h"
#include "logs/params/TW_MainLayers.h"
#include "logs/params/TW_SegmentDef.h"
#include "logs/params/TW_SimpleSegmentDef.h"
#include "logs/params/TW_SubLayers.h"
#include "logs/params/TW_SubLayersKUBRAN.h"
#include "logs/params/TW_SubLayersKUBRANLines.h"
#include "logs/params/TW_SubLayersKUBRANParams.h"
#include "logs/params/TW_SubLayersKWEP.h"
#include "logs/params/TW_SubLayersKWEPLayers.h"
#include "logs/params/TW_SubLayersKWEPSymbols.h"
#include "logs/params/TW_SubLayersR1.h"
#include "logs/params/TW_SubLayersR1Layers.h"
#include "logs/params/TW_SubLayersW1.h"
#include "logs/params/TW_SubLayersW1Interbedding.h"
#include "logs/params/TW_SubLayersW1InterbeddingLines.h"
#include "logs/params/TW_SubLayersW1InterbeddingParams.h"
#include "logs/params/TW_SubLayersW1Layers.h"
#include "logs/params/TW_SubLayersW3.h"
#include "logs/params/TW_SubLayersW3Layers.h"
#include "logs/params/TW_SubLayersZ1.h"
#include "logs/params/TW_SubLayersZ1Layers.h"
#include "logs/params/TW_SubLayersZ1Symbols.h"
#include "logs/params/TW_TickLine.h"
#include "logs/params/TW_ValueAxis.h"
#include "logs/params/TW_ValueAxisParams.h"
#include "logs/params/TW_ValueAxisText.h"

#include <QByteArray>

// The position in this list is part of the input format, as the first input byte is taken modulo
// its length. Inserting or reordering entries makes existing inputs load other classes. Appending
// keeps the choice for bytes below the old length and shifts it for bytes from there on. Beyond
// 256 entries the last ones could not be reached by a single byte.
const std::vector<const TW_MetaClass*>& LogParamsFuzzClasses()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid. Being local, it does not depend on the order in which statics of other source files
    // are initialised.
    static const std::vector<const TW_MetaClass*> classes = {
        &TWClass_Log::StaticClass(),
        &TWClass_LogGraphic::StaticClass(),
        &TWClass_LogBorhole::StaticClass(),
        &TWClass_LogLayers::StaticClass(),
        &TWClass_LogSpecialElements::StaticClass(),
        &TWClass_LogPlasticity::StaticClass(),
        &TWClass_LogLines::StaticClass(),
        &TWClass_LogFilters::StaticClass(),
        &TWClass_LogTable::StaticClass(),
        &TWClass_LogBoreholeDocuments::StaticClass(),
        &TWClass_LogBoreholeDocumentsHeader::StaticClass(),
        &TWClass_LogText::StaticClass(),
        &TWClass_LogTextOptions::StaticClass(),
        &TWClass_LogTextMacro::StaticClass(),
        &TWClass_MainLayers::StaticClass(),
        &TWClass_LayerSign::StaticClass(),
        &TWClass_LayerSignLevel::StaticClass(),
        &TWClass_LayerBorders::StaticClass(),
        &TWClass_SubLayers::StaticClass(),
        &TWClass_SubLayersKWEP::StaticClass(),
        &TWClass_SubLayersKWEPLayers::StaticClass(),
        &TWClass_SubLayersKWEPSymbols::StaticClass(),
        &TWClass_SubLayersKUBRAN::StaticClass(),
        &TWClass_SubLayersKUBRANParams::StaticClass(),
        &TWClass_SubLayersKUBRANLines::StaticClass(),
        &TWClass_SubLayersW1::StaticClass(),
        &TWClass_SubLayersW1Layers::StaticClass(),
        &TWClass_SubLayersW1Interbedding::StaticClass(),
        &TWClass_SubLayersW1InterbeddingParams::StaticClass(),
        &TWClass_SubLayersW1InterbeddingLines::StaticClass(),
        &TWClass_SubLayersW3::StaticClass(),
        &TWClass_SubLayersW3Layers::StaticClass(),
        &TWClass_SubLayersR1::StaticClass(),
        &TWClass_SubLayersR1Layers::StaticClass(),
        &TWClass_SubLayersZ1::StaticClass(),
        &TWClass_SubLayersZ1Layers::StaticClass(),
        &TWClass_SubLayersZ1Symbols::StaticClass(),
        &TWClass_LogDataSource::StaticClass(),
        &TWClass_LogLayerQuery::StaticClass(),
        &TWClass_LogLayerQueryOperation::StaticClass(),
        &TWClass_LogLayerSingleQuery::StaticClass(),
        &TWClass_ScaleParams::StaticClass(),
        &TWClass_ScaleParamsAngle::StaticClass(),
        &TWClass_DepthScale::StaticClass(),
        &TWClass_DepthScaleAxis::StaticClass(),
        &TWClass_DepthScaleText::StaticClass(),
        &TWClass_TickLine::StaticClass(),
        &TWClass_DepthScaleGraphic::StaticClass(),
        // The measured-curve parameters.
        &TWClass_AngleParam::StaticClass(),
        &TWClass_SegmentDef::StaticClass(),
        &TWClass_SimpleSegmentDef::StaticClass(),
        &TWClass_ColoredSegmentDef::StaticClass(),
        &TWClass_ExtValueAxisRange::StaticClass(),
        &TWClass_ValueAxisParams::StaticClass(),
        &TWClass_DataSeqParam::StaticClass(),
        &TWClass_DataSeqGraphic::StaticClass(),
        &TWClass_DataSeqCurve::StaticClass(),
        &TWClass_DataSeqCurveLegend::StaticClass(),
        &TWClass_DataSeqTable::StaticClass(),
        &TWClass_DataSeqPeakValues::StaticClass(),
        &TWClass_DataSeqLink::StaticClass(),
        &TWClass_DataSeqSerie::StaticClass(),
        &TWClass_DataSeqSeries::StaticClass(),
        &TWClass_DataSeqSeriesOptions::StaticClass(),
        &TWClass_DataSeqSeriesExtOptions::StaticClass(),
        &TWClass_DataSeqDrawSeries::StaticClass(),
        &TWClass_Axis::StaticClass(),
        &TWClass_AxisGraphic::StaticClass(),
        &TWClass_DepthAxisParams::StaticClass(),
        &TWClass_DepthAxisText::StaticClass(),
        &TWClass_DepthAxis::StaticClass(),
        &TWClass_ValueAxisText::StaticClass(),
        &TWClass_ValueAxis::StaticClass(),
        &TWClass_DataSeqGridLines::StaticClass(),
        &TWClass_DataSeqGrid::StaticClass(),
        &TWClass_DataSeqCaption::StaticClass(),
        &TWClass_DataSeqLayout::StaticClass(),
        &TWClass_DataSeq::StaticClass(),
        &TWClass_DataSeqSymbol::StaticClass(),
    };
    return classes;
}

// The object is created by its metaclass and handled through TW_Borlex alone, so a class added to
// the list needs no further code here.
void CheckLogParamsInput(const uint8_t* data, size_t size)
{
    // Both steering bytes must be there; with fewer, size - 2 would wrap round to a huge unsigned
    // length. An input of exactly two bytes goes on with an empty record.
    if (size < 2)
        return;
    const auto& classes = LogParamsFuzzClasses();
    // With the 79 entries of the list, byte 0 picks TWClass_Log, 78 picks TWClass_DataSeqSymbol,
    // 79 starts again at TWClass_Log, and 255 gives 255 - 3 * 79 = 18, which is TWClass_SubLayers.
    const TW_MetaClass& cls = *classes[data[0] % classes.size()];
    // Only 0 selects Unicode; the values 1 to 255 all select the 8-bit format, so about every
    // other input does not need a particular byte to reach it.
    const uint8_t format = data[1] == 0 ? sfUnicode : sfAnsiSystem;
    const QByteArray record = FuzzInputBytes(data + 2, size - 2);

    std::unique_ptr<TW_Borlex> object = TW_Borlex::CreateRoot(cls);
    // A new object already has a stored form made of its defaults; this is what a refused load is
    // compared with. It is saved outside the format scope, like every later save in this function,
    // so that the forms can be compared.
    const QByteArray before = object->SaveToBytes();
    try {
        // The format applies to reading the record only. The scope ends with the try block, also
        // when the load throws, so the handlers already save in the former format.
        TWStringFormatScope scope(format);
        object->LoadFromBytes(record);
    } catch (const EBorlexError&) {
        if (object->SaveToBytes() != before)
            FuzzCheckFailed("log params", QStringLiteral("a failed load changed the ") + cls.Name());
        // A refusal is a valid outcome, and there is no loaded content left to store, so the steps
        // below are for accepted records only.
        return;
    } catch (const std::exception& e) {
        FuzzCheckFailed("log params", QStringLiteral("unexpected exception: ") + QString::fromUtf8(e.what()));
    }
    // Checked before anything is stored, because a format left at 8-bit would also change how the
    // object is saved below and blur the cause.
    if (StringFormat() != sfUnicode)
        FuzzCheckFailed("log params", QStringLiteral("the string format stayed 8-bit"));
    // What loaded is stored in a form that loads to itself.
    const QByteArray stored = object->SaveToBytes();
    // A second object starts from the defaults, so a value that is missing from the stored form
    // shows up as a difference. Loading back into the first object could hide it behind the value
    // already there.
    std::unique_ptr<TW_Borlex> again = TW_Borlex::CreateRoot(cls);
    // The stored bytes come from the program's own save, so a refusal, which is fine for the input
    // record, is a failure here. This load runs without a format scope, in the format the bytes
    // were saved in.
    try {
        again->LoadFromBytes(stored);
    } catch (const EBorlexError& e) {
        FuzzCheckFailed("log params", QStringLiteral("the stored ") + cls.Name() +
                                          QStringLiteral(" does not load: ") + e.Message());
    }
    // The comparison is with the first stored form and not with the input record. A record read in
    // the 8-bit format is stored as Unicode, so it may rightly differ from the input while the two
    // stored forms must agree.
    if (again->SaveToBytes() != stored)
        FuzzCheckFailed("log params",
                        QStringLiteral("the stored ") + cls.Name() + QStringLiteral(" changes on loading"));
}
