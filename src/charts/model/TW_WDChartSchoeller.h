#pragma once

#include "foundation/model/TW_Borlex.h"
#include "measurementdata/TW_MesdataChartInterfaces.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class TWClass_ValueAxisParams;

// One parameter of a Schoeller chart: a category of its X axis.
class TWClass_SchoellerChartParam : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SchoellerChartParam)

    enum : uint8_t
    {
        PropFormula = 1,
        PropTitle = 2,
    };

    void InitProperties() override;
    void InitRuntimeFields() override;
    // The title, else the formula, else "Parameter".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 110; }

    QString Formula() const { return GetPVString(PropFormula); }
    void SetFormula(const QString& value) { SetPVString(PropFormula, value); }
    QString Title() const { return GetPVString(PropTitle); }
    void SetTitle(const QString& value) { SetPVString(PropTitle, value); }

    double RuntimeValue = 0.0;
};

class TWClass_SchoellerChartParams : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SchoellerChartParams)

    void InitProperties() override;
    // "Parameter list".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 132; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_SchoellerChartParam* Param(qsizetype index) const;
    TWClass_SchoellerChartParam* AddParam(const QString& formula, const QString& title);
};

// A Schoeller chart: one polyline per sample over its parameters, on a logarithmic value axis.
class TWClass_WDChartSchoeller : public TW_Borlex, public IMesdataSchoellerChart
{
    BORLEX_CLASS(TWClass_WDChartSchoeller)

    enum : uint8_t
    {
        PropSchoellerChartParams = 1,
        PropValueAxisParamsX = 2,
        PropValueAxisParamsY = 3,
        PropStartOnAxis = 4,
        PropEndOnAxis = 5,
        PropXAxisLabel = 6,
        PropYAxisLabel = 7,
    };

    void InitProperties() override;
    void InitRuntimeFields() override;
    // A new chart's axes: the categories linear from 0 to 1, the values logarithmic from 0.1 to 100.
    void CheckPropertyValues() override;
    // "Schoeller diagram".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 355; }

    TWClass_SchoellerChartParams* Params() const;
    TWClass_ValueAxisParams* XAxis() const;
    TWClass_ValueAxisParams* YAxis() const;
    QString XAxisLabel() const { return GetPVString(PropXAxisLabel); }
    QString YAxisLabel() const { return GetPVString(PropYAxisLabel); }
    bool StartOnAxisFlag() const { return GetPVBoolean(PropStartOnAxis); }
    void SetStartOnAxis(bool value) { SetPVBoolean(PropStartOnAxis, value); }
    bool EndOnAxis() const { return GetPVBoolean(PropEndOnAxis); }
    void SetEndOnAxis(bool value) { SetPVBoolean(PropEndOnAxis, value); }

    // The category axis for the parameters.
    void SetXAxis();
    // One label per parameter at its category, empty labels at the free ends.
    void PrepareCategoriesLabels();
    // The table prefixes the parameters' formulas read.
    void GetUsedDatTypes(QStringList& list) const;

    // What the series builder asks.
    qsizetype ParamCount() const override;
    QString ParamFormula(qsizetype index) const override;
    void SetParamRuntimeValue(qsizetype index, double value) override;
    bool StartOnAxis() const override { return StartOnAxisFlag(); }
    void ClearProtokoll() override { Protokoll.clear(); }
    void AppendProtokoll(const QString& text) override;

    bool FWasInitialized = false;
    QString Protokoll;
};
