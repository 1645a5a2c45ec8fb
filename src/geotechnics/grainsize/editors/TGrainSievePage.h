#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

class TWClass_GrainConfFilterSets;
class TWClass_GrainConfiguration;
class TWClass_GrainFilterAnalysis;
class TWClass_GrainFilters;
class TWClass_GrainKoehnAnalysis;

// The editors of the sieve page (a sieve analysis or a pre-sieving) and of the Koehn page: the
// weighings, the sieve sets of the catalogue, the residue grid and the sieving loss. The frames
// show what Fill answers and hand each change of a control to one call.

// The grid columns of a sieve: mesh size, residue, summed residue, residue %, passing %, share of
// the total sample (the Koehn grid has the first five).
using TGrainSieveGridRow = std::array<double, 6>;

// The residue grid's rule on both pages: a summed residue entered in a row gives the row's residue
// against the row above; a residue is taken as it stands.
void SetGrainSieveCell(TWClass_GrainFilters* filters, int row, int field, double value);
std::vector<TGrainSieveGridRow> GrainSieveGridRows(const TWClass_GrainFilters* filters);

struct TGrainSieveView
{
    double WetWeight = 0;
    double WetPercent = 0;
    double ProbeWeight = 0;
    double NetWeight = 0;
    double PortionWeight = 0;
    // The dry weight is computed from the wet mass and the water content.
    bool ProbeWeightReadOnly = false;
    // The percentages of the initial weight and the fine fraction; none keeps the boxes.
    std::optional<double> NetWeightPercent;
    std::optional<double> PortionWeightPercent;
    QStringList Sets;
    int SetIndex = -1;
    double Remainder = 0;
    double Loss = 0;
    double LossPercent = 0;
    double LargestGrain = 0;
    std::vector<TGrainSieveGridRow> Rows;
};

class TGrainSievePage
{
public:
    TGrainSievePage(TWClass_GrainFilterAnalysis* analysis, const TWClass_GrainConfiguration& configuration);

    // Sorts the sieves (largest first) and stores the sieving loss it shows.
    TGrainSieveView Fill();
    // The typed wet mass and water content; false when refused (nothing stored).
    bool SetWetWeight(double wetWeight, double wetPercent);
    // The typed dry weight and initial weight; false when refused.
    bool SetProbeWeight(double probeWeight);
    bool SetNetWeight(double netWeight);
    // Why the last weighing was refused (empty when it was taken), for the message at its edit.
    const QString& Refusal() const { return FRefusal; }
    // An entry of the set list; false when nothing changed (declined, refused or the same set).
    bool ChooseSet(int index);
    // A typed grid cell (1 residue, 2 summed residue) and the row's post.
    void SetCell(int row, int field, double value);
    void PostRow();
    // Leaving the page: the loss question and the analysis's own check.
    bool Validate();
    // The help pictures: the last set.
    void SelectLastSet();

private:
    void Recalc();

    TWClass_GrainFilterAnalysis* FAnalysis;
    const TWClass_GrainConfiguration& FConfiguration;
    QStringList FSets;
    QString FRefusal;
    qsizetype FSetCount = 0;
    double FLossPercent = 0;
};

struct TGrainKoehnView
{
    double NetWeight = 0;
    double DispWeight = 0;
    bool NetWeightReadOnly = false;
    bool FromFilterAnalysis = false;
    QStringList Sets;
    int SetIndex = -1;
    std::vector<TGrainSieveGridRow> Rows;
};

class TGrainKoehnPage
{
public:
    TGrainKoehnPage(TWClass_GrainKoehnAnalysis* analysis, const TWClass_GrainConfiguration& configuration);

    TGrainKoehnView Fill() const;
    bool ChooseSet(int index);
    void SetWeights(double netWeight, double dispWeight);
    // The box "initial weight proportional from the sieve analysis"; false when it stays unchecked.
    bool ClickFromFilterAnalysis(bool checked);
    void SetCell(int row, int field, double value);
    void PostRow();
    bool Validate();

private:
    TWClass_GrainKoehnAnalysis* FAnalysis;
    const TWClass_GrainConfiguration& FConfiguration;
    QStringList FSets;
    bool FFromFilterAnalysis = false;
};
