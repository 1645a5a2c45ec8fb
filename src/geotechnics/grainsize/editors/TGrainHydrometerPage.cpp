#include "geotechnics/grainsize/editors/TGrainHydrometerPage.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/text/Ext_NumberPictures.h"
#include "geotechnics/grainsize/TW_GrainAnalysis.h"
#include "geotechnics/grainsize/TW_GrainConfiguration.h"
#include "geotechnics/grainsize/editors/GrainObjectCheck.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace GrainHydrometerPageDetail {

constexpr uint16_t TextReadingBeyondScale = 11725;

using Hydro = TWClass_GrainAlluviumAnalysis;

// Readings within this time of the start share the first reading's temperature: five minutes.
constexpr double FirstMinutes = 0.003472222;

const uint8_t MassEditIdents[gme_Count] = {
    Hydro::PropWetMassCompl1, Hydro::PropFlask1,        Hydro::PropDryMass1, Hydro::PropWetMass1,
    Hydro::PropWater1,        Hydro::PropDryMassCompl2, Hydro::PropFlask2,   Hydro::PropWetMassCompl3,
    Hydro::PropFlask3,        Hydro::PropGrainDensity};

// Entries of the name among the catalogue's; a name it lacks is appended once.
int SelectCatalogueEntry(QStringList& list, qsizetype catalogueCount, const QString& name)
{
    const int found = int(list.indexOf(name));
    if (found >= 0 || name.isEmpty())
        return found;
    while (list.size() > catalogueCount)
        list.removeLast();
    list.append(name);
    return int(list.size() - 1);
}

} // namespace GrainHydrometerPageDetail

using namespace GrainHydrometerPageDetail;

uint8_t GrainMassEditIdent(TGrainMassEdit edit)
{
    return MassEditIdents[edit];
}

TGrainHydrometerPage::TGrainHydrometerPage(TWClass_GrainAlluviumAnalysis* analysis,
                                           const TWClass_GrainConfiguration& configuration)
    : FAnalysis(analysis), FConfiguration(configuration)
{
    if (const TWClass_GrainConfAreometers* areometers = configuration.Areometers())
        for (qsizetype i = 0; i < areometers->Count(); ++i)
            FAreometers.append(areometers->Item(i)->Name());
    if (const TWClass_GrainConfDispersions* dispersions = configuration.Dispersions())
        for (qsizetype i = 0; i < dispersions->Count(); ++i)
            FDispersions.append(dispersions->Item(i)->Name());
    FAreometerCount = FAreometers.size();
    FDispersionCount = FDispersions.size();
    TakeEditsFromAnalysis();
}

void TGrainHydrometerPage::TakeEditsFromAnalysis()
{
    for (int edit = 0; edit < gme_Count; ++edit)
        FEdits[edit] = FAnalysis->Value(MassEditIdents[edit]);
}

TGrainHydrometerView TGrainHydrometerPage::Fill()
{
    TGrainHydrometerView view;
    const bool combined = FAnalysis->IsCombined();
    view.CombinedControlsVisible = combined;
    view.MassEnabled = !(combined && FAnalysis->SingleProbe());
    view.MassType = TMass(FAnalysis->GetPVByte(Hydro::PropMassType));
    view.EqualDin = FAnalysis->EqualDin();
    view.SingleProbe = FAnalysis->SingleProbe() && combined;
    view.DryWetBoxVisible = view.MassType == dry || view.MassType == drywet;
    view.DryWetChecked = view.MassType == drywet;
    TakeEditsFromAnalysis();
    for (int edit = 0; edit < gme_Count; ++edit)
        view.Masses[edit] = FEdits[edit];
    view.Md = Ext_FormatFloatPicture(FAnalysis->Value(Hydro::PropMd), u"0.00"_s);
    view.Mu = Ext_FormatFloatPicture(FAnalysis->Value(Hydro::PropMu), u"0.00"_s);
    const double start = FAnalysis->StartTime();
    view.StartDate = std::floor(start);
    view.StartTimeOfDay = start - view.StartDate;
    const TWClass_GrainAlluviumConf* conf = FAnalysis->AlluviumConf();
    if (conf && conf->Areometer())
        view.AreometerIndex = SelectCatalogueEntry(FAreometers, FAreometerCount, conf->Areometer()->Name());
    if (conf && conf->Dispersion())
        view.DispersionIndex =
            SelectCatalogueEntry(FDispersions, FDispersionCount, conf->Dispersion()->Name());
    view.Areometers = FAreometers;
    view.Dispersions = FDispersions;
    return view;
}

void TGrainHydrometerPage::ChooseAreometer(int index)
{
    if (index < 0 || index >= FAreometerCount)
        return;
    FAnalysis->SetConfiguration(FConfiguration.Areometers()->Item(index), nullptr);
    while (FAreometers.size() > FAreometerCount)
        FAreometers.removeLast();
    FAnalysis->ReCalc();
}

void TGrainHydrometerPage::ChooseDispersion(int index)
{
    if (index < 0 || index >= FDispersionCount)
        return;
    FAnalysis->SetConfiguration(nullptr, FConfiguration.Dispersions()->Item(index));
    while (FDispersions.size() > FDispersionCount)
        FDispersions.removeLast();
    FAnalysis->ReCalc();
}

void TGrainHydrometerPage::SetStart(double date, double timeOfDay)
{
    FAnalysis->SetStartTime(std::floor(date) + (timeOfDay - std::floor(timeOfDay)));
    FAnalysis->ReCalcTime();
    FAnalysis->ReCalc();
}

void TGrainHydrometerPage::SetEqualDin(bool equalDin)
{
    FAnalysis->SetEqualDin(FAnalysis->IsCombined() ? equalDin : true);
    FAnalysis->ReCalc();
}

void TGrainHydrometerPage::SetSingleProbe(bool singleProbe)
{
    FAnalysis->SetSingleProbe(singleProbe && FAnalysis->IsCombined());
    CalcMass();
}

void TGrainHydrometerPage::SetMassType(TMass massType)
{
    FAnalysis->SetPVByte(Hydro::PropMassType, massType);
    CalcMass();
}

void TGrainHydrometerPage::SetEdit(TGrainMassEdit edit, double value)
{
    FEdits[edit] = value;
}

bool TGrainHydrometerPage::CheckMass()
{
    for (bool& marked : FMarked)
        marked = false;
    const double density = FEdits[gme_GrainDensity];
    if (density <= 0) {
        FMarked[gme_GrainDensity] = true;
        return false;
    }
    if (FAnalysis->GetPVByte(Hydro::PropSingleProbe) != 0)
        return true;
    switch (FAnalysis->GetPVByte(Hydro::PropMassType)) {
    case dry:
        if (FEdits[gme_Flask2] > 0 && FEdits[gme_DryMassCompl2] <= FEdits[gme_Flask2]) {
            FMarked[gme_Flask2] = true;
            return false;
        }
        break;
    case wet:
        if (FEdits[gme_Flask3] > 0 && FEdits[gme_WetMassCompl3] <= FEdits[gme_Flask3])
            return false;
        if (density == 1) {
            FMarked[gme_GrainDensity] = true;
            return false;
        }
        break;
    case drywet:
        if (FEdits[gme_Water1] < 0 || FEdits[gme_Water1] > 100) {
            FMarked[gme_Water1] = true;
            return false;
        }
        break;
    default:
        break;
    }
    return true;
}

bool TGrainHydrometerPage::CalcMass()
{
    if (!CheckMass())
        return false;
    const double rho = FEdits[gme_GrainDensity];
    FAnalysis->SetValue(Hydro::PropGrainDensity, rho);
    auto store = [this](TGrainMassEdit edit) { FAnalysis->SetValue(MassEditIdents[edit], FEdits[edit]); };
    double md = FAnalysis->Value(Hydro::PropMd);
    double mu = FAnalysis->Value(Hydro::PropMu);
    if (FAnalysis->GetPVByte(Hydro::PropSingleProbe) != 0) {
        const TWClass_GrainMain* main = FAnalysis->Main();
        md = main && main->FilterAnalysis()
                 ? main->FilterAnalysis()->Value(TWClass_GrainFilterAnalysis::PropProbeWeight)
                 : 0;
        mu = (rho - 1) * md / rho;
    } else {
        switch (FAnalysis->GetPVByte(Hydro::PropMassType)) {
        case dry:
            store(gme_DryMassCompl2);
            store(gme_Flask2);
            md = FEdits[gme_DryMassCompl2] - FEdits[gme_Flask2];
            mu = (rho - 1) * md / rho;
            break;
        case wet:
            store(gme_WetMassCompl3);
            store(gme_Flask3);
            mu = FEdits[gme_WetMassCompl3] - FEdits[gme_Flask3];
            md = rho * mu / (rho - 1);
            break;
        case drywet: {
            store(gme_Water1);
            store(gme_WetMassCompl1);
            const double factor = FEdits[gme_Water1] / 100 + 1;
            double wetMass = FEdits[gme_WetMass1];
            if (FEdits[gme_WetMassCompl1] != 0) {
                store(gme_DryMass1);
                store(gme_Flask1);
                wetMass = FEdits[gme_WetMassCompl1] - FEdits[gme_Flask1] - factor * FEdits[gme_DryMass1];
            }
            FAnalysis->SetValue(Hydro::PropWetMass1, wetMass);
            FEdits[gme_WetMass1] = wetMass;
            md = wetMass / factor;
            mu = (rho - 1) * md / rho;
            break;
        }
        default:
            break;
        }
    }
    FAnalysis->SetValue(Hydro::PropMd, md);
    FAnalysis->SetValue(Hydro::PropMu, mu);
    FAnalysis->ReCalc();
    return true;
}

bool TGrainHydrometerPage::SetCell(int row, int field, double value)
{
    TWClass_GrainAreometers* readings = FAnalysis->Areometers();
    if (!readings || row < 0 || row >= readings->Count())
        return false;
    TWClass_GrainAreometer* reading = readings->Item(row);
    switch (field) {
    case 0:
        reading->SetTime(value);
        reading->SetTimeD(value - FAnalysis->StartTime());
        break;
    case 2:
    case 3: {
        const double oldR = reading->Value(TWClass_GrainAreometer::PropR);
        const double oldRho = reading->FRho;
        if (field == 2) {
            reading->FRho = value;
            reading->SetValue(TWClass_GrainAreometer::PropR, (value - 1) * 1000);
        } else {
            reading->SetR(value);
        }
        if (!FAnalysis->CheckinputAreometerReading(*reading)) {
            // A reading beyond the scale is refused, never moved to the scale's end: the reading
            // keeps what it had.
            reading->SetValue(TWClass_GrainAreometer::PropR, oldR);
            reading->FRho = oldRho;
            MessageBoxRes(TextReadingBeyondScale, 1635, mtError);
            return false;
        }
        if (field == 2)
            reading->SetValue(TWClass_GrainAreometer::PropR, (reading->FRho - 1) * 1000);
        else
            reading->FRho = (reading->Value(TWClass_GrainAreometer::PropR) + 1000) / 1000;
        break;
    }
    case 6:
        reading->SetValue(TWClass_GrainAreometer::PropT, value);
        if (row == 0)
            for (qsizetype i = 1; i < readings->Count(); ++i)
                if (readings->Item(i)->TimeD() <= FirstMinutes)
                    readings->Item(i)->SetValue(TWClass_GrainAreometer::PropT, value);
        break;
    default:
        break;
    }
    return true;
}

void TGrainHydrometerPage::PostRow()
{
    FAnalysis->ReCalc();
}

bool TGrainHydrometerPage::Validate()
{
    return ShowObjectCheck(FAnalysis);
}
