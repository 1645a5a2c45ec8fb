#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

class TSVO_DataSeqPics;
class TWClass_DataSeqSerie;
class TWClass_Selector;
class TWClass_ValueAxisParams;
class TWO_System;

// The series of a measured-curve element in their order, with what is calculated over all of
// them: extremes, depths, elevations and stacking.
class TWClass_DataSeqSeries : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DataSeqSeries)

    void InitProperties() override;
    void InitRuntimeFields() override;
    // A collection without series gets one; the positions follow the order.
    void CheckPropertyValues() override;
    void AfterComplete() override;
    // "Series definitions".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 58; }
    int32_t ClassChangeMsg() const override { return 203; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // New series go first when the element stacks its series.
    bool ListViewUI_AddFirst() const override;

    TWClass_DataSeqSerie* Serie(qsizetype index) const;

    // Every serie's own axis takes the settings.
    void ParamAxisChange(const TWClass_ValueAxisParams* masterParams);
    // The serie whose last picture lies deepest, with that picture list; none when none has.
    TWClass_DataSeqSerie* GetMasterSerie(TSVO_DataSeqPics*& masterPics) const;
    void CalcMinMaxValues();
    void CalculateMinMaxDepth(double& minDepth, double& maxDepth) const;
    double FirstSeriesElevation() const;
    // Shifts every picture list for elevation display.
    void CalcElevations(double maxElevation);
    // Stacks the series on the master's depths (to 100 % with stapel100); pictures not at a depth
    // every serie with pictures has are dropped.
    void CalcStapel(bool stapel100);
    // Some serie takes its colours from the chart of that name (ignoring case).
    bool IsLinkedTo(const QString& aLinkToName) const;
    void ClearSeriesPictures();
    bool AllSeriesAsTabelle() const;
    bool HasGraphWithTab() const;
    bool HasMeasurementSerie() const;
    bool HasAllMFrameSeries() const;
    // With a list every serie adds its quick-view selectors; without, the first one answers.
    bool HasQVSelectors(std::vector<std::pair<QString, TWClass_Selector*>>* list) const;
    bool HasChangedQVSelectors(const QString& selectorName, const QString& selectorParam);
    void GetMaxTxtLen(const TWO_System* world, int32_t& einzelwerte, int32_t& ausreisser) const;

    // The extremes of all series of the last calculation; never stored.
    double MinSonValue = 0.0;
    double MaxSonValue = 0.0;
};
