#pragma once

#include "geotechnics/grainsize/TW_GrainAlluviumAnalysis.h"
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class TWClass_GrainConfiguration;

// The editor of the hydrometer page: the hydrometer and the flocculant of the catalogue, the start
// time, the grain density, the dry mass of the suspended sample and the readings grid. The frame
// shows what Fill answers and hands each change of a control to one call.

// The mass edits of the page, in the order of this list.
enum TGrainMassEdit : uint8_t
{
    gme_WetMassCompl1,
    gme_Flask1,
    gme_DryMass1,
    gme_WetMass1,
    gme_Water1,
    gme_DryMassCompl2,
    gme_Flask2,
    gme_WetMassCompl3,
    gme_Flask3,
    gme_GrainDensity,
    gme_Count,
};

// The edit's property of the analysis.
uint8_t GrainMassEditIdent(TGrainMassEdit edit);

struct TGrainHydrometerView
{
    QStringList Areometers;
    int AreometerIndex = -1;
    QStringList Dispersions;
    int DispersionIndex = -1;
    // The whole-day part and the time of day of the start.
    double StartDate = 0;
    double StartTimeOfDay = 0;
    bool EqualDin = true;
    bool SingleProbe = false;
    // The curve-alignment and sample buttons (combined analyses only).
    bool CombinedControlsVisible = false;
    // The mass controls are open unless a combined single sample takes the sieve analysis's mass.
    bool MassEnabled = true;
    TMass MassType = dry;
    bool DryWetBoxVisible = true;
    bool DryWetChecked = false;
    double Masses[gme_Count] = {};
    QString Md;
    QString Mu;
};

class TGrainHydrometerPage
{
public:
    TGrainHydrometerPage(TWClass_GrainAlluviumAnalysis* analysis,
                         const TWClass_GrainConfiguration& configuration);

    TGrainHydrometerView Fill();
    void ChooseAreometer(int index);
    void ChooseDispersion(int index);
    // The start from the two pickers; every reading keeps its run time.
    void SetStart(double date, double timeOfDay);
    void SetEqualDin(bool equalDin);
    void SetSingleProbe(bool singleProbe);
    void SetMassType(TMass massType);

    // What the mass edits hold, typed or confirmed in the number dialog.
    double Edit(TGrainMassEdit edit) const { return FEdits[edit]; }
    void SetEdit(TGrainMassEdit edit, double value);
    // The edits marked red by the last mass check.
    bool IsMarked(TGrainMassEdit edit) const { return FMarked[edit]; }
    // The check and the calculation of the dry mass; false (nothing stored) when the check fails.
    bool CalcMass();

    // A typed grid cell: 0 time, 2 density reading, 3 reading R, 6 temperature. A reading beyond
    // the hydrometer's scale is moved to its limit with box 8348.
    // False when the value is refused: the reading keeps what it had.
    bool SetCell(int row, int field, double value);
    void PostRow();
    bool Validate();

private:
    bool CheckMass();
    void TakeEditsFromAnalysis();

    TWClass_GrainAlluviumAnalysis* FAnalysis;
    const TWClass_GrainConfiguration& FConfiguration;
    QStringList FAreometers;
    QStringList FDispersions;
    qsizetype FAreometerCount = 0;
    qsizetype FDispersionCount = 0;
    double FEdits[gme_Count] = {};
    bool FMarked[gme_Count] = {};
};
