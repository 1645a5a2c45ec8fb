#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

class TWClass_GrainAddon;
class TWClass_GrainChartSetup;
class TWClass_GrainConfiguration;
class TWClass_GrainMain;

// The editors of a grain-size analysis's own page, its derived values and its chart setup. They
// hold every rule of the pages; the frames show what Fill answers and hand each change of a
// control to one call.

// The analysis texts as the page holds them.
struct TGrainMainTexts
{
    QString Number;
    QString Person;
    QString ExtractionType;
    QString Rates;
    QString SoilType;
    QString Comment;
};

// What the analysis page shows.
struct TGrainMainView
{
    TGrainMainTexts Texts;
    bool PreSieve = false;
    // 0: the picker shows no date.
    double Completed = 0;
    double ExtractionDate = 0;
    // The item of the analysis-type list; -1 for none.
    int TypeIndex = -1;
    // The check box of the fine fraction or the Koehn analysis: its caption text number (0 keeps
    // the caption), whether it is shown (Keep leaves it as it is), and its state.
    enum TVisibility : uint8_t
    {
        Keep,
        Show,
        Hide,
    };
    uint16_t PortionCaption = 0;
    TVisibility PortionVisibility = Keep;
    bool PortionChecked = false;
};

class TGrainMainEditor
{
public:
    explicit TGrainMainEditor(TWClass_GrainMain* main);

    // The page's content; the analysis type's switches are put right on the way.
    TGrainMainView Fill();
    void SetTexts(const TGrainMainTexts& texts);
    void SetComment(const QString& comment);
    // A hydrometer analysis, or a combined one without Koehn analysis, starts when it is completed.
    void SetCompleted(double value);
    void SetExtractionDate(double value);
    // The item chosen in the type list. False when nothing changed (the question was declined);
    // else the analysis node rebuilds its children.
    bool ChooseAnalysisType(int index);
    // The check box of the fine fraction (sieve analysis) or of the Koehn analysis (combined).
    // False when the question was declined.
    bool ClickPortion(bool checked);
    void SetPreSieve(bool preSieve);
    // The list of fractions from the chosen rule; boxText is what the list box holds. False when
    // the user keeps the list; raises 5345 without a rule.
    bool CalcRates(const QString& boxText);

private:
    bool Confirm(uint16_t textNumber);

    TWClass_GrainMain* FMain;
};

// What the derived-values page shows.
struct TGrainAddonView
{
    QString Dg;
    QString Fg;
    QString Ds;
    QString Korngrp;
    QString DIN18196;
    double Flow = 0;
    double Roll = 0;
};

class TGrainAddonEditor
{
public:
    explicit TGrainAddonEditor(TWClass_GrainAddon* addon);

    TGrainAddonView Fill() const;
    // The typed main grain size or filter factor; false (nothing stored) for a text that is no
    // number. Ds and the grain group follow.
    bool SetDgText(const QString& text);
    bool SetFgText(const QString& text);
    // The calculator buttons; boxText is what the edit holds. False when the user keeps the value.
    bool CalcDg(const QString& boxText);
    bool CalcFg(const QString& boxText);
    bool CalcDIN18196(const QString& boxText);
    // An item of the grain-group list, or the typed text when index is -1.
    void SetKorngrp(int index, const QString& typed);
    void SetFlow(double value);
    void SetRoll(double value);
    void SetDIN18196(const QString& text);

    // The grain groups after their lower bounds, and the group of a grain size; previous where the
    // size is no larger than the smallest bound.
    static const QStringList& GrainGroups();
    static QString GrainGroupOf(double ds, const QString& previous);

private:
    bool SetRealText(uint8_t ident, const QString& text);
    void DeriveDs();

    TWClass_GrainAddon* FAddon;
};

// What the chart-setup page shows.
struct TGrainChartSetupView
{
    QStringList Rules;
    int RuleIndex = -1;
    bool ShowCurveAreas = false;
    QStringList CurveAreas;
    int CurveAreasIndex = -1;
    int StorageTypeBeyer = 0;
    // The curve: its type's item, its quality and whether the quality is open.
    int CurveType = 0;
    int SplineQuality = 0;
    bool SplineQualityEnabled = false;
};

class TGrainChartSetupEditor
{
public:
    TGrainChartSetupEditor(TWClass_GrainChartSetup* setup, const TWClass_GrainConfiguration& configuration);

    // The lists hold the catalogue's names; a stored name the catalogue lacks is an extra last
    // entry, selected.
    TGrainChartSetupView Fill();
    // Copies the catalogue's rule or area curves of that entry; the extra entry changes nothing.
    void ChooseRule(int index);
    void ChooseCurveAreas(int index);
    void SetShowCurveAreas(bool show);
    void SetStorageTypeBeyer(int index);
    // The curve sub-page: the type's item and the quality (rounded).
    void SetCurveType(int index);
    void SetSplineQuality(double value);
    // The help pictures: the last rule.
    void SelectLastRule();

private:
    TWClass_GrainChartSetup* FSetup;
    const TWClass_GrainConfiguration& FConfiguration;
    QStringList FRules;
    QStringList FCurveAreas;
    qsizetype FRuleCount = 0;
    qsizetype FCurveAreasCount = 0;
};
