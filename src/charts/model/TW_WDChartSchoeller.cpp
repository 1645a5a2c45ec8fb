/*
 * Holds the model of a chart whose X axis is a row of categories, one per parameter, and whose Y
 * axis is set up as logarithmic. Each parameter carries a formula, a title and a runtime value;
 * the chart reaches them by index through its parameter collection. SetXAxis passes the parameter
 * count to the axis, and PrepareCategoriesLabels places the titles along it. Both depend on the
 * two flags that say whether the first and last category sit on the chart's edge.
 */
#include "charts/model/TW_WDChartSchoeller.h"

#include "charts/model/TW_WDChartSeries.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Macros.h"
#include "logs/params/TW_ValueAxisParams.h"

#include <cmath>

BORLEX_CLASS_IMPL(TWClass_SchoellerChartParam, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_SchoellerChartParams, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_WDChartSchoeller, TW_Borlex)

void TWClass_SchoellerChartParam::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropFormula);
    InitProperty<TW_PropertyString>(PropTitle);
}

void TWClass_SchoellerChartParam::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    // The value exists only at run time and starts at 0 until SetParamRuntimeValue fills it.
    RuntimeValue = 0.0;
}

QString TWClass_SchoellerChartParam::GetUserClassName() const
{
    return WDChart_ParameterTreeName(Title(), Formula());
}

void TWClass_SchoellerChartParams::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_SchoellerChartParam::StaticClass());
}

QString TWClass_SchoellerChartParams::GetUserClassName() const
{
    return LocalizedString(3700);
}

void TWClass_SchoellerChartParams::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.CollectionClass = &TWClass_SchoellerChartParam::StaticClass();
    options.PropsMsg = 203;
    options.HintRes = 3256;
    // The collection may be emptied completely, so code using the parameters has to cope with a
    // count of 0.
    options.MinItemCount = 0;
}

TWClass_SchoellerChartParam* TWClass_SchoellerChartParams::Param(qsizetype index) const
{
    // The range is checked before the item is fetched and the type before the cast, so a bad index
    // or an item of another class gives null.
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    return item && item->InheritsFrom(TWClass_SchoellerChartParam::StaticClass())
               ? static_cast<TWClass_SchoellerChartParam*>(item)
               : nullptr;
}

TWClass_SchoellerChartParam* TWClass_SchoellerChartParams::AddParam(const QString& formula, const QString& title)
{
    auto* param = AddClassToCollection<TWClass_SchoellerChartParam>();
    param->SetFormula(formula);
    param->SetTitle(title);
    return param;
}

void TWClass_WDChartSchoeller::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_SchoellerChartParams>(PropSchoellerChartParams, 1);
    // Only the X axis decides whether the chart counts as new; CheckPropertyValues then sets up
    // both axes.
    FWasInitialized = InitBorlexClass<TWClass_ValueAxisParams>(PropValueAxisParamsX);
    InitBorlexClass<TWClass_ValueAxisParams>(PropValueAxisParamsY, 2);
    if (InitProperty<TW_PropertyByte>(PropStartOnAxis))
        SetStartOnAxis(true);
    if (InitProperty<TW_PropertyByte>(PropEndOnAxis))
        SetEndOnAxis(true);
    InitProperty<TW_PropertyString>(PropXAxisLabel);
    InitProperty<TW_PropertyString>(PropYAxisLabel);
}

void TWClass_WDChartSchoeller::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    Protokoll.clear();
}

void TWClass_WDChartSchoeller::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    // The defaults are applied once, after a fresh initialisation. Clearing the flag keeps later
    // calls from overwriting axis settings changed in the meantime.
    if (!FWasInitialized)
        return;
    FWasInitialized = false;
    TWClass_ValueAxisParams* x = XAxis();
    TWClass_ValueAxisParams* y = YAxis();
    if (!x || !y)
        return;
    for (TWClass_ValueAxisParams* axis : {x, y}) {
        // The general chart setup comes first, so the specific settings that follow have the last
        // word.
        axis->PrepareForCharts();
        axis->SetCutDec(true);
        axis->SetUserRange(true);
        axis->SetDecimals(1);
    }
    x->SetLogScale(false);
    x->SetUserVon(0);
    x->SetUserBis(1);
    x->SetAnzahlHaupt(0);
    x->SetAnzahlTeil(0);
    y->SetLogScale(true);
    // A logarithmic axis cannot start at 0. From 0.1 to 100 it spans three decades.
    y->SetUserVon(0.1);
    y->SetUserBis(100);
    y->SetAnzahlHaupt(2);
    y->SetAnzahlTeil(8);
}

QString TWClass_WDChartSchoeller::GetUserClassName() const
{
    return LocalizedString(5610);
}

TWClass_SchoellerChartParams* TWClass_WDChartSchoeller::Params() const
{
    return ChildAs<TWClass_SchoellerChartParams>(PropSchoellerChartParams);
}

TWClass_ValueAxisParams* TWClass_WDChartSchoeller::XAxis() const
{
    return ChildAs<TWClass_ValueAxisParams>(PropValueAxisParamsX);
}

TWClass_ValueAxisParams* TWClass_WDChartSchoeller::YAxis() const
{
    return ChildAs<TWClass_ValueAxisParams>(PropValueAxisParamsY);
}

void TWClass_WDChartSchoeller::SetXAxis()
{
    if (TWClass_ValueAxisParams* x = XAxis())
        x->SetAxisCategories(static_cast<int32_t>(ParamCount()), StartOnAxisFlag(), EndOnAxis());
}

void TWClass_WDChartSchoeller::GetUsedDatTypes(QStringList& list) const
{
    // The list is not cleared here; a caller who wants only this chart's prefixes passes an empty
    // one.
    for (qsizetype i = 0; i < ParamCount(); ++i)
        Ext_MacroTablePrefixes(ParamFormula(i), list);
}

// Rebuilds the labels from the current parameters, with an untitled label for each side whose
// category does not sit on the edge. Three parameters with both flags off give a blank at 0,
// titles at 1 to 3 and a blank at 4; with both on, the titles stand at 0 to 2.
void TWClass_WDChartSchoeller::PrepareCategoriesLabels()
{
    TWClass_ValueAxisParams* x = XAxis();
    if (!x || !x->CategorieLabels())
        return;
    TCategorieLabels& labels = *x->CategorieLabels();
    // Old labels go first, otherwise repeated calls would pile them up.
    labels.FreeAll();
    int32_t count = 0;
    if (!StartOnAxisFlag()) {
        labels.AddLabel(QString(), x->NormiereEinzelWert(0));
        count = 1;
    }
    // count is the position on the axis and runs one ahead of i when a leading blank was added.
    for (qsizetype i = 0; i < ParamCount(); ++i, ++count)
        labels.AddLabel(Params()->Param(i)->Title(), x->NormiereEinzelWert(count));
    if (!EndOnAxis())
        labels.AddLabel(QString(), x->NormiereEinzelWert(count));
    else if (labels.Count() == 1)
        labels.AddLabel(QString(), x->NormiereEinzelWert(count));
}

qsizetype TWClass_WDChartSchoeller::ParamCount() const
{
    return Params() ? Params()->Count() : 0;
}

QString TWClass_WDChartSchoeller::ParamFormula(qsizetype index) const
{
    // A missing collection or an invalid index yields an empty formula.
    const TWClass_SchoellerChartParam* param = Params() ? Params()->Param(index) : nullptr;
    return param ? param->Formula() : QString();
}

void TWClass_WDChartSchoeller::SetParamRuntimeValue(qsizetype index, double value)
{
    // A value for an index without a parameter is dropped silently.
    if (TWClass_SchoellerChartParam* param = Params() ? Params()->Param(index) : nullptr)
        param->RuntimeValue = value;
}

void TWClass_WDChartSchoeller::AppendProtokoll(const QString& text)
{
    // The line break goes in front of a new entry, so the text neither starts nor ends with an
    // added one.
    if (!Protokoll.isEmpty())
        Protokoll += u'\n';
    Protokoll += text;
}
