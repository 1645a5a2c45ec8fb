/*
 * Links the charts to the layers below through five hook interfaces, each answered by one static
 * object. The answers defined here hold no data: they check or cast what they are given and hand
 * the work to a chart element, the record values or the diagram parameters. Install puts the
 * objects in place and keeps the hook each of them displaced, and Remove puts those back. The
 * displaced hooks lie in function-local statics; the element lookup also reads its own one while
 * installed, to answer for kinds that are not its own.
 */
#include "charts/hooks/TChartsHooks.h"

#include "charts/element/TW_DrawWDChart.h"
#include "charts/model/THydroRecordValues.h"
#include "charts/model/TW_DiagParams.h"
#include "charts/model/TW_WDChart.h"
#include "graphics/documents/document/TW_SObjectFrame.h"
#include "graphics/documents/hooks/IBorlexChartSeries.h"
#include "graphics/documents/hooks/IBorlexElementKinds.h"
#include "graphics/elements/base/TWL_OType.h"
#include "measurementdata/TW_MesdataChartInterfaces.h"
#include "objects/TW_BorlexObject.h"
#include "measurementdata/evaluation/TW_MacroParserHooks.h"

#include <optional>

namespace TChartsHooksDetail {

// The charts of a single-object frame calculate the data sequences of an object the frame takes.
class TChartSeries : public IBorlexChartSeries
{
public:
    // False means that the frame or the object is of another class and nothing was connected. The
    // casts work on pointers, so a mismatch gives null and not an exception.
    bool ConnectSeriesObject(TWClass_GraphicGroup& frame, const QString& databaseName,
                             TW_Borlex& object) const override
    {
        auto* objectFrame = dynamic_cast<TWClass_SObjectFrame*>(&frame);
        auto* borlexObject = dynamic_cast<TWClass_BorlexObject*>(&object);
        if (!objectFrame || !borlexObject)
            return false;
        objectFrame->DATA_ConnectDSCalcObject(databaseName, borlexObject);
        return true;
    }
    // An element of another class gives false, the same answer as a calculation that failed.
    bool CalculateSeries(TWClass_GraphicElementar& chart) const override
    {
        auto* element = dynamic_cast<TWClass_DrawWDChart*>(&chart);
        return element && element->CalculateDataSequence();
    }
    // For an element of another class the call does nothing, and pictures stays as the caller
    // passed it.
    void CalculateLegend(TWClass_GraphicElementar& chart, int32_t serieIndex, TSVO_DataSeqPics& pictures) const override
    {
        if (auto* element = dynamic_cast<TWClass_DrawWDChart*>(&chart))
            element->CalculateLegend(serieIndex, pictures);
    }
};

// The ion balance of an analysis record in per cent, as the tab-mode check gives it, and the
// same check's protocol (the editor's preview asks for it at every refresh: no diagram
// parameters are built for it).
class TChartIonBalance : public IMacroIonBalance
{
public:
    bool IonBalance(const TWClass_FieldDefs& fieldDefs, const TWClass_Record& record,
                    double& balance) const override
    {
        return THydroRecordValues::IonBalance(fieldDefs, record, nullptr, THydroMode::Tab, balance);
    }
    void CheckIonBalance(const TWClass_FieldDefs& fieldDefs, const TWClass_Record& record,
                         QStringList& protocol) const override
    {
        // Needed only as the out argument; the caller gets the protocol alone.
        double balance = 0.0;
        THydroRecordValues::IonBalance(fieldDefs, record, &protocol, THydroMode::Tab, balance);
    }
};

// The points of an analysis row in the ion diagrams, through the diagram parameters of the chart.
class TChartDiagramCalculator : public IMesdataDiagramCalculator
{
public:
    bool Calculate(TW_Borlex* diagramParams, TMesdataDiagramKind kind, const TWClass_Record& record,
                   const TWClass_FieldDefs& fields, const QString& protocolHeader,
                   TMesdataDiagramPoint& point) const override
    {
        // Reset before the first exit, so that after false the caller holds a default point and
        // not the one of an earlier row. Members that a kind does not set keep their defaults too:
        // Durov fills no diamond, and Genese fills X and Y alone.
        point = TMesdataDiagramPoint();
        // This test of the metaclass makes the static_cast below valid. Null has to be turned away
        // first, as InheritsFrom is called on the object itself.
        if (!diagramParams || !diagramParams->InheritsFrom(TWClass_DiagParams::StaticClass()))
            return false;
        auto& params = *static_cast<TWClass_DiagParams*>(diagramParams);
        // The values have to be loaded before the switch, because the calculations take no record
        // of their own.
        params.SetValuesFromRecord(record, fields);
        if (!protocolHeader.isEmpty())
            params.AddProtokollHeader(protocolHeader);
        switch (kind) {
        case TMesdataDiagramKind::Piper: {
            if (!params.CalculatePiper())
                return false;
            const Piper_Parameter& r = params.PiperResults();
            point.CationX = r.x_Kation;
            point.CationY = r.y_Kation;
            point.AnionX = r.x_Anion;
            point.AnionY = r.y_Anion;
            point.DiamondX = r.x_Vierstoff;
            point.DiamondY = r.y_Vierstoff;
            return true;
        }
        case TMesdataDiagramKind::Durov: {
            if (!params.CalculateDurov())
                return false;
            const Durov_Parameter& r = params.DurovResults();
            point.CationX = r.x_Kation;
            point.CationY = r.y_Kation;
            point.AnionX = r.x_Anion;
            point.AnionY = r.y_Anion;
            return true;
        }
        case TMesdataDiagramKind::Genese: {
            if (!params.CalculateGenese())
                return false;
            point.X = params.GeneseResults().x;
            point.Y = params.GeneseResults().y;
            return true;
        }
        }
        // Reached only by a value outside the three cases, since each case returns by itself.
        return false;
    }
};

// The optional has two levels: empty means that nothing is recorded, while a held null pointer
// means that our hook is installed and had no predecessor. The reference lets Install and Remove
// write to it.
std::optional<const IBorlexElementKinds*>& ReplacedElementKinds()
{
    static std::optional<const IBorlexElementKinds*> replaced;
    return replaced;
}

// The chart element for the chart kind; every other kind from the hook this one replaced.
class TChartElementKinds : public IBorlexElementKinds
{
public:
    const TW_MetaClass* ElementClass(uint16_t kind) const override
    {
        if (kind == WLOT_DrawWDChart)
            return &TWClass_DrawWDChart::StaticClass();
        // Both levels are tested before the call; without a predecessor a foreign kind has no
        // element class and gets null.
        const std::optional<const IBorlexElementKinds*>& replaced = ReplacedElementKinds();
        return replaced && *replaced ? (*replaced)->ElementClass(kind) : nullptr;
    }
};

// Read and written by Install and Remove alone: unlike the element kinds, the calculator does not
// pass requests on to its predecessor.
std::optional<const IMesdataDiagramCalculator*>& ReplacedCalculator()
{
    static std::optional<const IMesdataDiagramCalculator*> replaced;
    return replaced;
}

std::optional<const TWO_ChartTypeSource*>& ReplacedChartTypeSource()
{
    static std::optional<const TWO_ChartTypeSource*> replaced;
    return replaced;
}

std::optional<const IMacroIonBalance*>& ReplacedIonBalance()
{
    static std::optional<const IMacroIonBalance*> replaced;
    return replaced;
}

std::optional<const IBorlexChartSeries*>& ReplacedChartSeries()
{
    static std::optional<const IBorlexChartSeries*> replaced;
    return replaced;
}

} // namespace TChartsHooksDetail

void TChartsHooks::Install()
{
    using namespace TChartsHooksDetail;
    // The hooks are static because the interfaces receive their addresses, which have to outlive
    // this call.
    static const TChartIonBalance ionBalance;
    const IMacroIonBalance* previous = IMacroIonBalance::Install(&ionBalance);
    if (!ReplacedIonBalance())
        ReplacedIonBalance() = previous;
    static const TChartDiagramCalculator calculator;
    const IMesdataDiagramCalculator* previousCalculator = IMesdataDiagramCalculator::Install(&calculator);
    if (!ReplacedCalculator())
        ReplacedCalculator() = previousCalculator;
    static const TChartElementKinds elementKinds;
    const IBorlexElementKinds* previousKinds = IBorlexElementKinds::Install(&elementKinds);
    // On a second Install the previous hook is our own object. Recording it would lose the real
    // predecessor and make ElementClass call itself without end for a foreign kind.
    if (!ReplacedElementKinds())
        ReplacedElementKinds() = previousKinds;
    static const TWDChartTypeSource chartTypes;
    const TWO_ChartTypeSource* previousChartTypes = TWO_ChartTypeSource::Install(&chartTypes);
    if (!ReplacedChartTypeSource())
        ReplacedChartTypeSource() = previousChartTypes;
    static const TChartSeries chartSeries;
    const IBorlexChartSeries* previousSeries = IBorlexChartSeries::Install(&chartSeries);
    if (!ReplacedChartSeries())
        ReplacedChartSeries() = previousSeries;
}

void TChartsHooks::Remove()
{
    using namespace TChartsHooksDetail;
    // The condition asks whether the optional holds a value, not whether the pointer is null, so a
    // recorded null is installed again as well.
    if (auto& replaced = ReplacedChartSeries()) {
        IBorlexChartSeries::Install(*replaced);
        // Emptying the slot turns a second Remove into a no-op and lets a later Install record its
        // predecessor afresh.
        replaced.reset();
    }
    if (auto& replaced = ReplacedIonBalance()) {
        IMacroIonBalance::Install(*replaced);
        replaced.reset();
    }
    if (auto& replaced = ReplacedCalculator()) {
        IMesdataDiagramCalculator::Install(*replaced);
        replaced.reset();
    }
    if (auto& replaced = ReplacedElementKinds()) {
        IBorlexElementKinds::Install(*replaced);
        replaced.reset();
    }
    if (auto& replaced = ReplacedChartTypeSource()) {
        TWO_ChartTypeSource::Install(*replaced);
        replaced.reset();
    }
}
