#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

// The check and classification of one water analysis: completeness, carbonate estimates,
// conversion from mg/l into mmol(eq)/l, the estimate of one missing major constituent through the
// ion balance, the ion-balance error, and the points of the Piper, Durov and genesis diagrams. Pure
// calculation on the 22 analysis values; the chart parameters, the ion-balance macro and the
// series builders all go through it.

// The rows of the analysis values, in their stored order.
enum THydroRow : uint8_t
{
    hr_Ca = 0,
    hr_Mg,
    hr_Na,
    hr_K,
    hr_HCO3,
    hr_CO3,
    hr_Cl,
    hr_SO4,
    hr_Fe,
    hr_Mn,
    hr_NH4,
    hr_NO3,
    hr_NO2,
    hr_PO4,
    hr_Residue,
    hr_PH,
    hr_MValue,
    hr_PValue,
    hr_CarbonateHardness,
    hr_TotalHardness,
    hr_OxygenRequirement,
    hr_Conductivity,
};

constexpr int HydroRowCount = 22;
constexpr double HydroMissing = -999.0;

enum class THydroMode : uint8_t
{
    Long = 0,
    Tab = 1,
};

struct Datensatz
{
    std::array<double, HydroRowCount> Param{};
    double TDS = 0.0;
    double Fehler = 0.0;
    int32_t Durchfuehrbarkeit = 0;
    int32_t Plausibility = 0;
};

struct Piper_Parameter
{
    double x_Kation = 0.0;
    double y_Kation = 0.0;
    double x_Anion = 0.0;
    double y_Anion = 0.0;
    double x_Vierstoff = 0.0;
    double y_Vierstoff = 0.0;
};

struct Durov_Parameter
{
    double x_Kation = 0.0;
    double y_Kation = 0.0;
    double x_Anion = 0.0;
    double y_Anion = 0.0;
};

struct Valjasko_Parameter
{
    double x = 0.0;
    double y = 0.0;
    int32_t Typ = 0;
    int32_t Interpretation = 0;
    int32_t Genese_typ = -1;
};

// What the check found, for its protocol.
struct TDiagramInfoLog
{
    int32_t Hauptinhalte_vollst = 0;
    bool Nebeninhalte_vollst = true;
    QString fehlend_hauptinhalte;
    QString fehlend_nebeninhalte;
    int32_t Karbonat_Subst = 0;
    QString substituierter_Hauptinhalt;
    bool subst_Hauptinhalt_plausi = true;
    double subst_Hauptinhalt_wert = 0.0;
    double Ionenbilanzfehler = 0.0;
    bool Ionenbilanz_plausi = false;
    // Rows 1..3, columns 1..4 (index 0 unused).
    std::array<std::array<bool, 5>, 4> Karbonat_Subst_Plausi{};
    bool Gesamthaerte_plausi = true;
    double Gesamthaerte_fehler = 0.0;
    // The carbonate estimates in mg/l (-99: none).
    double hco3_mp = -99.0;
    double co3_mp = -99.0;
    double hco3_m = -99.0;
    double hco3_kh = -99.0;
    double oh = -99.0;
    // The analysed carbonates in mmol(eq)/l (for the contradiction lines).
    double HCO3 = 0.0;
    double CO3 = 0.0;
};

class THydroAnalysis
{
public:
    // The field name of a row in an analysis table, its factor from mg/l into mmol(eq)/l (0 for the
    // rows that are no ions), the name the protocol lists it by, and the default field macro of a
    // chart parameter.
    static QString LinkFieldName(int row);
    static double MmolFactor(int row);
    static QString ProtocolName(int row);
    static QString DefaultParameterName(int row);
    // The tree name of a row: the ion's formula, else its localized description.
    static QString RowName(int row);

    // A value between -100 and -50 reads as 0, one between -50 and 0 as its amount; -100 and
    // below stay.
    static double Normalise(double value);

    // The whole check of one analysis (values in mg/l, converted in place into mmol(eq)/l); the
    // protocol lines are appended when a list is given. Returns what was found.
    static TDiagramInfoLog Check(Datensatz& data, THydroMode mode, QStringList* protocol);

    // The diagram points from a checked analysis; false (and nothing set) when a share has no
    // divisor. The genesis appends its protocol lines when a list is given.
    static bool Piper(const Datensatz& data, Piper_Parameter& result);
    static bool Durov(const Datensatz& data, Durov_Parameter& result);
    static bool Genese(const Datensatz& data, Valjasko_Parameter& result, QStringList* protocol);

    // Numbers of the protocol: two decimals and ".".
    static QString Number(double value);
};
