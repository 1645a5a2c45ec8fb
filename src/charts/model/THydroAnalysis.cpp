/*
 * Checks a water analysis and turns it into diagram points. Check has to run first: it fills
 * carbonate gaps, converts the ions in place into mmol(eq)/l, estimates one missing major
 * constituent, rates the ion balance and collects its findings in a log, which WriteProtocol puts
 * into words. Piper, Durov and Genese then read the same Datensatz without changing it; Genese
 * also uses the TDS, Fehler and Durchfuehrbarkeit that Check stored there. A second Check on the
 * same data would convert the ions twice. The steps address values by the hr_ row numbers, and the
 * Rows table has to keep their order.
 */
#include "charts/model/THydroAnalysis.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace THydroAnalysisDetail {

// With a TextNumber of 0 the row shows Name, otherwise the localized text of that number. A Factor
// of 0 belongs to the rows that are no ions and are not converted.
struct TRowInfo
{
    const char16_t* Name;
    uint16_t TextNumber;
    const char16_t* Field;
    double Factor;
    const char16_t* Protocol;
};

// Indexed by row number, so a new row needs its place here and among the hr_ constants. Check also
// relies on the blocks: Ca to SO4 are the major constituents, Fe to PO4 the minor ones. The factor
// leads to mmol(eq)/l, so 100 of Ca become 4.99. The factors of HCO3 and CO3 stand as literals in
// WriteProtocol and Check too and have to change together with these.
constexpr std::array<TRowInfo, HydroRowCount> Rows = {{
    {u"Ca", 0, u"CA", 0.0499, u"Ca"},
    {u"Mg", 0, u"MG", 0.0822, u"Mg"},
    {u"Na", 0, u"NA", 0.0435, u"Na"},
    {u"K", 0, u"K", 0.0256, u"K"},
    {u"HCO3", 0, u"HCO3", 0.0164, u"HCO3"},
    {u"CO3", 0, u"CO3", 0.0333, u"CO3"},
    {u"Cl", 0, u"CL", 0.0282, u"Cl"},
    {u"SO4", 0, u"SO4", 0.0208, u"SO4"},
    {u"Fe", 0, u"FE_G", 0.0358, u"Fe"},
    {u"Mn", 0, u"MN", 0.0364, u"Mn"},
    {u"NH4", 0, u"NH4", 0.0554, u"NH4"},
    {u"NO3", 0, u"NO3", 0.0161, u"NO3"},
    {u"NO2", 0, u"NO2", 0.0217, u"NO2"},
    {u"PO4", 0, u"PO4_O", 0.0316, u"PO4(o)"},
    {u"", 3379, u"AR", 0.0, u""},
    {u"", 3380, u"PH", 0.0, u""},
    {u"", 3381, u"MWERT", 0.0, u""},
    {u"", 3382, u"PWERT", 0.0, u""},
    {u"", 3383, u"KH", 0.0, u""},
    {u"", 3384, u"GH", 0.0, u""},
    {u"", 3385, u"CSV_MN", 0.0, u""},
    {u"", 3386, u"LEITF", 0.0, u""},
}};

// The angles of the triangles: cos 30° = sin 60° and cos 60°.
constexpr double Cos30 = 0.86602540378443864676;
constexpr double Cos60 = 0.5;

// Guards the table lookups of the public methods, which answer an invalid row with an empty string
// or 0.
bool ValidRow(int row)
{
    return row >= 0 && row < HydroRowCount;
}

QString Text(uint16_t number)
{
    return LocalizedString(number);
}

// The cation and anion sums of the ion balance (mmol(eq)/l); the hydrogen ions count when the pH
// was measured.
void BalanceSums(const Datensatz& data, bool phPresent, double& cations, double& anions)
{
    // Expects converted values. A HydroMissing mark would be added up like a measured value, so
    // Check sets the missing row to 0 before it calls this.
    const auto& p = data.Param;
    cations = p[hr_Ca] + p[hr_Mg] + p[hr_Na] + p[hr_K] + p[hr_Fe] + p[hr_Mn] + p[hr_NH4];
    if (phPresent)
        cations += std::pow(10.0, -p[hr_PH]);
    anions = p[hr_HCO3] + p[hr_CO3] + p[hr_Cl] + p[hr_SO4] + p[hr_NO3] + p[hr_NO2] + p[hr_PO4];
}

// Values between -50 and 0 count by their amount, values between -100 and -50 as not measured.
// Here, not through the class, so that the check of every analysis calls it inline.
inline double NormaliseValue(double value)
{
    // For example, -60 becomes 0 here and then no longer meets the second test, while -0.05 skips
    // this one and becomes 0.05 below. Values under -100 pass unchanged.
    if (value > -100.0 && value < -50.0)
        value = 0.0;
    if (value > -50.0 && value < 0.0)
        value = -value;
    return value;
}

// The pH has its own test of presence: 0 and everything above 14 count as not measured, 14 itself
// still counts.
bool PhPresent(double ph)
{
    return ph > 0.0 && ph <= 14.0;
}

// A single NaN or infinity rejects the whole set. The diagram methods ask before they write their
// result, so a failed call leaves the caller's result as it was.
bool Finite(std::initializer_list<double> values)
{
    for (const double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

// Tab mode puts heading and text into one entry, parted by a tab; the other mode drops the
// heading. Without a protocol nothing happens.
void Add(QStringList* protocol, THydroMode mode, const QString& heading, const QString& text)
{
    if (!protocol)
        return;
    if (mode == THydroMode::Tab)
        protocol->append(heading + u'\t' + text);
    else
        protocol->append(text);
}

// Appends to the caller's list and reads nothing but the log, so the log has to be complete,
// including the final balance values, before this runs.
void WriteProtocol(const TDiagramInfoLog& log, THydroMode mode, QStringList& protocol)
{
    const auto Number = [](double value) { return THydroAnalysis::Number(value); };
    const bool tab = mode == THydroMode::Tab;
    // Major constituents.
    if (log.Hauptinhalte_vollst == 2) {
        Add(&protocol, mode, Text(6975), Text(6974));
    } else {
        Add(&protocol, mode, Text(7007), Text(7006) + log.fehlend_hauptinhalte);
        if (!log.substituierter_Hauptinhalt.isEmpty()) {
            if (log.subst_Hauptinhalt_plausi)
                Add(&protocol, mode, Text(7016),
                    log.substituierter_Hauptinhalt + Text(7015) + Number(log.subst_Hauptinhalt_wert));
            else
                Add(&protocol, mode, Text(7018) + u' ' + Text(7019),
                    Text(6985) + log.substituierter_Hauptinhalt + u'\n' + Text(6986));
        }
    }
    // Carbonate.
    switch (log.Karbonat_Subst) {
    // Check sets the number: 1 for the carbonate hardness, 2 for the m-value alone, 3 for m- and
    // p-value together. Measured carbonate has 4, which falls to the default and adds no line.
    case 1:
        Add(&protocol, mode, Text(6996), Text(6995) + Number(log.hco3_kh));
        break;
    case 2:
        Add(&protocol, mode, Text(7000), Text(6999) + Number(log.hco3_m));
        break;
    case 3:
        Add(&protocol, mode, Text(6998) + u'\n' + Text(6981),
            Text(6997) + Number(log.hco3_mp) + u'\n' + Text(6980) + Number(log.co3_mp));
        break;
    default:
        break;
    }
    // Minor constituents.
    if (!log.Nebeninhalte_vollst)
        Add(&protocol, mode, Text(7009), Text(7008) + log.fehlend_nebeninhalte);
    // Ion balance.
    if (log.Hauptinhalte_vollst == 2) {
        // Appended directly, so that the heading stays in both modes. The error is kept as a
        // fraction: 0.015 is written as 1.5 per cent.
        protocol.append(Text(7001) + u' ' + Number(log.Ionenbilanzfehler * 100.0));
        if (log.Ionenbilanz_plausi)
            Add(&protocol, mode, Text(7003), Text(7002));
        else
            Add(&protocol, mode, Text(7005), Text(7004));
    } else {
        Add(&protocol, mode, Text(7013), Text(7012));
    }
    // Contradictions.
    const auto& m = log.Karbonat_Subst_Plausi;
    // One failed comparison or an implausible total hardness is enough to open this section. Rows
    // and columns of the matrix count from 1.
    bool contradictory = !log.Gesamthaerte_plausi;
    for (int row = 1; row <= 3; ++row)
        for (int column = 1; column <= 4; ++column)
            contradictory = contradictory || !m[row][column];
    if (!contradictory)
        return;
    protocol.append(u"_____________________________"_s);
    protocol.append(Text(7027));
    protocol.append(u" "_s);
    const QChar separator = tab ? u'\t' : u'\n';
    // The log holds HCO3 after the conversion. Dividing by the table factor leads back to the unit
    // of the estimates printed beside it; CO3 is treated alike below.
    const QString hco3 = Text(6993) + Number(log.HCO3 / 0.0164);
    // Rows 1 and 2 of a column hold the same comparison, once with CO3 measured as well and once
    // without it, so both lead to one text.
    if (!m[1][1] || !m[2][1])
        protocol.append(Text(7026) + separator + hco3 + u'\n' + Text(6997) + Number(log.hco3_mp));
    if (!m[1][2])
        protocol.append(Text(7022) + separator + Text(6978) + Number(log.CO3 / 0.0333) + u'\n' + Text(6980) +
                        Number(log.co3_mp));
    if (!m[1][3] || !m[2][3])
        protocol.append(Text(7025) + separator + hco3 + u'\n' + Text(6999) + Number(log.hco3_m));
    if (!m[1][4] || !m[2][4])
        protocol.append(Text(7024) + separator + hco3 + u'\n' + Text(6995) + Number(log.hco3_kh));
    if (!log.Gesamthaerte_plausi) {
        const QString text = Text(6991) + Number(log.Gesamthaerte_fehler * 100.0) + u'\n' + Text(6992);
        protocol.append(tab ? Text(7023) + u'\t' + text : text);
    }
}

// The deviation is taken relative to the analysed value, which must not be 0; the callers compare
// only a measured HCO3. With 100 analysed, an estimate of 97 is off (0.03) and one of 99 is not
// (0.01).
bool RelativeOff(double analysed, double estimate)
{
    return std::abs(analysed - estimate) / analysed > 0.02;
}

} // namespace THydroAnalysisDetail

QString THydroAnalysis::LinkFieldName(int row)
{
    return THydroAnalysisDetail::ValidRow(row) ? QString::fromUtf16(THydroAnalysisDetail::Rows[row].Field) : QString();
}

// Gives 0 for an invalid row and also for the rows that are no ions, such as the pH.
double THydroAnalysis::MmolFactor(int row)
{
    return THydroAnalysisDetail::ValidRow(row) ? THydroAnalysisDetail::Rows[row].Factor : 0.0;
}

QString THydroAnalysis::ProtocolName(int row)
{
    return THydroAnalysisDetail::ValidRow(row) ? QString::fromUtf16(THydroAnalysisDetail::Rows[row].Protocol)
                                               : QString();
}

// Puts the prefix before the link field, so the iron row gives "WAS:FE_G". The row is tested here
// as well, since otherwise an invalid one would return the bare prefix.
QString THydroAnalysis::DefaultParameterName(int row)
{
    return THydroAnalysisDetail::ValidRow(row) ? u"WAS:"_s + LinkFieldName(row) : QString();
}

QString THydroAnalysis::RowName(int row)
{
    using namespace THydroAnalysisDetail;
    if (!ValidRow(row))
        return QString();
    return Rows[row].TextNumber ? Text(Rows[row].TextNumber) : QString::fromUtf16(Rows[row].Name);
}

double THydroAnalysis::Normalise(double value)
{
    return THydroAnalysisDetail::NormaliseValue(value);
}

QString THydroAnalysis::Number(double value)
{
    return Ext_FloatToStrFixedDot(value, 2);
}

// Changes data as it goes: estimates and marks replace gaps, and the ions end up in mmol(eq)/l.
// The steps build on each other and cannot be reordered. The protocol may be null; the log is
// filled and returned either way.
TDiagramInfoLog THydroAnalysis::Check(Datensatz& data, THydroMode mode, QStringList* protocol)
{
    using namespace THydroAnalysisDetail;
    auto& p = data.Param;
    // A value that is no number was not measured.
    for (double& v : p)
        if (!std::isfinite(v))
            v = 0.0;
    TDiagramInfoLog log;
    // Every cell starts as plausible, so a comparison that cannot be made never counts as a
    // contradiction.
    for (auto& row : log.Karbonat_Subst_Plausi)
        row.fill(true);

    // 1. Presence.
    std::array<bool, HydroRowCount> present{};
    // A 0 means not measured. The flags are taken before any estimate is written, so they tell
    // measured values from filled ones until HCO3 and CO3 are updated after the carbonate step.
    for (int row = 0; row < HydroRowCount; ++row)
        present[row] = row == hr_PH ? PhPresent(p[row]) : p[row] != 0.0;

    // 2. Carbonate: estimates from the m- and p-values and the carbonate hardness.
    const bool hco3Present = present[hr_HCO3];
    const bool co3Present = present[hr_CO3];
    if (hco3Present || co3Present)
        log.Karbonat_Subst = 4;
    const double m = present[hr_MValue] ? NormaliseValue(p[hr_MValue]) : 0.0;
    const double pv = present[hr_PValue] ? NormaliseValue(p[hr_PValue]) : 0.0;
    const double kh = present[hr_CarbonateHardness] ? NormaliseValue(p[hr_CarbonateHardness]) : 0.0;
    // The pair is used only with a positive p-value. Otherwise a measured m-value serves alone, so
    // the two flags exclude each other.
    const bool mpUsed = present[hr_MValue] && present[hr_PValue] && pv > 0.0;
    const bool mOnly = present[hr_MValue] && !mpUsed;
    const bool khUsed = present[hr_CarbonateHardness];
    if (mpUsed) {
        if (log.Karbonat_Subst != 4)
            log.Karbonat_Subst = 3;
        // The ratio of p to m decides how the alkalinity is split. With m = 5 and p = 1, HCO3 is
        // (5 - 2) * 61 = 183 and CO3 is 2 * 30.03 = 60.06. With p = 3, above m / 2, no HCO3 is
        // left, CO3 is 2 * 2 * 30.03 = 120.12 and oh is 1.
        if (pv < m / 2.0) {
            log.hco3_mp = (m - 2.0 * pv) * 61.0;
            log.co3_mp = 2.0 * pv * 30.03;
            log.oh = 0.0;
        } else if (pv == m / 2.0) {
            log.hco3_mp = 0.0;
            log.co3_mp = 2.0 * pv * 30.03;
            log.oh = 0.0;
        } else {
            log.hco3_mp = 0.0;
            log.co3_mp = (m - pv) * 2.0 * 30.03;
            log.oh = 2.0 * pv - m;
        }
        if (pv == m) {
            log.hco3_mp = 0.0;
            log.co3_mp = 0.0;
            log.oh = m * 17.0;
        }
    }
    if (mOnly) {
        log.hco3_m = m * 61.0;
        // Only a lower number is replaced, so measured carbonate (4) keeps its rank; the hardness
        // below follows the same rule.
        if (log.Karbonat_Subst < 3)
            log.Karbonat_Subst = 2;
    }
    if (khUsed) {
        log.hco3_kh = kh * 21.8;
        if (log.Karbonat_Subst < 2)
            log.Karbonat_Subst = 1;
    }
    // Row 1 is used when HCO3 and CO3 are both measured, row 2 when HCO3 is measured alone. The
    // columns stand for HCO3 from m and p, CO3 from m and p, HCO3 from m, and the carbonate
    // hardness.
    auto& cells = log.Karbonat_Subst_Plausi;
    const double hco3 = p[hr_HCO3];
    const double co3 = p[hr_CO3];
    if (hco3Present && co3Present) {
        if (mpUsed && RelativeOff(hco3, log.hco3_mp))
            cells[1][1] = false;
        if (mpUsed && std::abs(co3 - log.co3_mp) > 0.02)
            cells[1][2] = false;
        if (mOnly && RelativeOff(hco3, log.hco3_m))
            cells[1][3] = false;
        // Compares equivalents, since the hardness estimate expresses all carbonate as HCO3. With
        // HCO3 122, CO3 3 and a hardness of 5.6, the sides are 2.101 and 2.002; the gap of 0.099
        // exceeds 0.02 and is a contradiction.
        if (khUsed && std::abs(hco3 * 0.0164 + co3 * 0.0333 - log.hco3_kh * 0.0164) > 0.02)
            cells[1][4] = false;
    } else if (hco3Present) {
        // Each comparison only where its estimate exists.
        if (mpUsed && RelativeOff(hco3, log.hco3_mp))
            cells[2][1] = false;
        if (mOnly && RelativeOff(hco3, log.hco3_m))
            cells[2][3] = false;
        if (khUsed && RelativeOff(hco3, log.hco3_kh))
            cells[2][4] = false;
    }
    if (present[hr_MValue] && khUsed && m != 0.0 && std::abs(m * 2.8 - kh) / (m * 2.8) > 0.02)
        cells[2][1] = false;
    // The first estimate in the list wins, so the order is one of preference. The value -99 marks
    // an estimate that was not made.
    if (!hco3Present) {
        for (const double estimate : {log.hco3_mp, log.hco3_kh, log.hco3_m})
            if (estimate != -99.0) {
                p[hr_HCO3] = estimate;
                break;
            }
    }
    if (!co3Present && log.co3_mp != -99.0)
        p[hr_CO3] = log.co3_mp;
    // A filled value counts as present only above 0. An HCO3 estimate of 0 therefore leaves HCO3
    // among the missing major constituents below.
    present[hr_HCO3] = present[hr_HCO3] || p[hr_HCO3] > 0.0;
    present[hr_CO3] = present[hr_CO3] || p[hr_CO3] > 0.0;

    // 3. Completeness.
    for (int row = hr_Ca; row <= hr_PO4; ++row)
        if (present[row] && row != hr_CO3)
            p[row] = NormaliseValue(p[row]);
    // Each missing major constituent costs 1, Na and K only 0.5 each; CO3 is not counted. Na and K
    // both missing give 5.0, which still allows an estimate, while Ca and K missing give 4.5,
    // which ends the evaluation.
    double score = 6.0;
    QStringList missingMajor;
    QStringList missingMinor;
    for (int row = hr_Ca; row <= hr_SO4; ++row) {
        if (row == hr_CO3 || present[row])
            continue;
        p[row] = HydroMissing;
        missingMajor.append(ProtocolName(row));
        score -= (row == hr_Na || row == hr_K) ? 0.5 : 1.0;
    }
    for (int row = hr_Fe; row <= hr_PO4; ++row) {
        if (present[row])
            continue;
        p[row] = 0.00001;
        missingMinor.append(ProtocolName(row));
    }
    // Na or K alone missing (5.5) is evaluated like one missing major constituent.
    data.Durchfuehrbarkeit = score < 5.0 ? 0 : (score == 6.0 ? 2 : 1);
    log.fehlend_hauptinhalte = missingMajor.join(u", "_s);
    log.fehlend_nebeninhalte = missingMinor.join(u", "_s);
    log.Nebeninhalte_vollst = missingMinor.isEmpty();
    log.HCO3 = p[hr_HCO3];
    log.CO3 = p[hr_CO3];

    // 4. Conversion into mmol(eq)/l.
    for (int row = hr_Ca; row <= hr_PO4; ++row)
        if (p[row] != HydroMissing)
            p[row] *= Rows[row].Factor;
    log.HCO3 = p[hr_HCO3];
    log.CO3 = p[hr_CO3];
    const bool phPresent = present[hr_PH];

    // 5. The estimate of the missing major constituent.
    if (data.Durchfuehrbarkeit == 1) {
        // Finds the first row marked as missing by its negative value, which works because the
        // conversion above left the marks alone.
        int missing = -1;
        for (int row = hr_Ca; row <= hr_SO4 && missing < 0; ++row)
            if (p[row] < 0.0)
                missing = row;
        if (missing >= 0) {
            // The mark has to go before the sums are formed. If Na and K are both missing, K is
            // cleared too and the estimate for Na stands for both.
            p[missing] = 0.0;
            if (missing == hr_Na && !present[hr_K])
                p[hr_K] = 0.0;
            // K missing alone stays at 0 and gets no estimate.
            if (missing != hr_K) {
                double cations = 0.0;
                double anions = 0.0;
                BalanceSums(data, phPresent, cations, anions);
                const bool anion = missing >= hr_HCO3;
                // The missing ion is what closes the balance: with cations of 5.0 and anions of
                // 3.8 without Cl, Cl becomes 1.2. The test for an anion relies on HCO3 being the
                // first anion row.
                double estimate = anion ? cations - anions : anions - cations;
                log.substituierter_Hauptinhalt = (missing == hr_Na && !present[hr_K]) ? Text(8134)
                                                                                        : ProtocolName(missing);
                log.subst_Hauptinhalt_plausi = true;
                // A negative gap means that the other side already outweighs it, so no amount of
                // the missing ion could close the balance. The analysis then drops to not
                // evaluable.
                if (estimate < 0.0 || !std::isfinite(estimate)) {
                    estimate = HydroMissing;
                    data.Durchfuehrbarkeit = 0;
                    log.subst_Hauptinhalt_plausi = false;
                }
                p[missing] = estimate;
                log.subst_Hauptinhalt_wert = estimate;
            }
        }
    }

    // 6. Total hardness against the alkaline earths.
    if (p[hr_Ca] > 0.0 && p[hr_Mg] > 0.0 && p[hr_TotalHardness] > 0.0) {
        const double gh = p[hr_TotalHardness];
        // Ca and Mg are brought to the scale of the measured hardness by 2.8. Ca 3 and Mg 1 give
        // 11.2; against a hardness of 10 the quotient is 0.12, above the bound of 0.05. The sign
        // is kept for the protocol.
        const double quotient = ((p[hr_Ca] + p[hr_Mg]) * 2.8 - gh) / gh;
        if (std::abs(quotient) > 0.05) {
            log.Gesamthaerte_plausi = false;
            log.Gesamthaerte_fehler = quotient;
        }
    }

    // 7. and 8. The ion balance.
    data.Plausibility = 0;
    if (data.Durchfuehrbarkeit > 0) {
        data.TDS = 0.0;
        for (int row = hr_Ca; row <= hr_PO4; ++row)
            data.TDS += p[row];
        if (data.Durchfuehrbarkeit == 2) {
            double cations = 0.0;
            double anions = 0.0;
            BalanceSums(data, phPresent, cations, anions);
            // The difference is set against half of the ion sum, the mean of both sides. Cations
            // of 5.1 and anions of 4.9 with a sum of 10 give 0.2 / 5 = 0.04, which fails the bound
            // of 0.02. Only below a sum of 5 does the wider bound of 0.05 hold.
            data.Fehler = (cations - anions) / (data.TDS * 0.5);
            const double bound = data.TDS < 5.0 ? 0.05 : 0.02;
            data.Plausibility = std::abs(data.Fehler) < bound ? 1 : 0;
        } else {
            // An estimated constituent was chosen to close the balance, so an error computed from
            // it would say nothing.
            data.Fehler = HydroMissing;
        }
    }
    if (data.Durchfuehrbarkeit == 0) {
        data.Fehler = HydroMissing;
        data.TDS = HydroMissing;
    }
    if (!std::isfinite(data.Fehler))
        data.Fehler = HydroMissing;
    if (!std::isfinite(data.TDS))
        data.TDS = HydroMissing;
    log.Hauptinhalte_vollst = data.Durchfuehrbarkeit;
    log.Ionenbilanzfehler = data.Fehler;
    log.Ionenbilanz_plausi = data.Plausibility != 0;

    // 9. The protocol.
    if (protocol)
        WriteProtocol(log, mode, *protocol);
    return log;
}

// Needs data that went through Check. False leaves result untouched.
bool THydroAnalysis::Piper(const Datensatz& data, Piper_Parameter& result)
{
    using namespace THydroAnalysisDetail;
    const auto& p = data.Param;
    const double h = (p[hr_PH] > 0.0 && p[hr_PH] < 14.0) ? std::pow(10.0, -p[hr_PH]) : 0.0;
    const double cations = p[hr_Ca] + p[hr_Mg] + p[hr_Na] + p[hr_K] + p[hr_Fe] + p[hr_Mn] + p[hr_NH4] + h;
    const double anions = p[hr_HCO3] + p[hr_CO3] + p[hr_Cl] + p[hr_SO4] + p[hr_NO3] + p[hr_NO2];
    // Written as a negated comparison so that a NaN sum is turned away as well.
    if (!(cations > 0.0) || !(anions > 0.0))
        return false;
    // Fe and Mn count with Ca, and NO3 and NO2 with SO4. Na, K and the carbonates have no share of
    // their own; they are the rest that pulls a point towards the origin of its triangle.
    const double g = (p[hr_Ca] + p[hr_Fe] + p[hr_Mn]) / cations;
    const double mg = p[hr_Mg] / cations;
    const double s = (p[hr_SO4] + p[hr_NO3] + p[hr_NO2]) / anions;
    const double c = p[hr_Cl] / anions;
    Piper_Parameter r;
    // The quotient 0.866 / 1.732 is 0.5, half a side of the triangle, and 0.02 keeps the two
    // triangles apart. Pure Ca lies at (-1.02, 0), pure Mg at (-0.52, 0.866) and pure Na at
    // (-0.02, 0); the anions mirror this to the right.
    r.x_Kation = -g - 0.866 * mg / 1.732 - 0.02;
    r.y_Kation = 0.866 * mg;
    r.x_Anion = 0.866 * s / 1.732 + c + 0.02;
    r.y_Anion = 0.866 * s;
    // The diamond point joins both triangles: shares of Ca and SO4 at 1 cancel in x and give y =
    // 0.866 * 2 + 0.02, about 1.752.
    r.x_Vierstoff = (c + s - g - mg) * 0.5;
    r.y_Vierstoff = Cos30 * (mg + g + s + c) + 0.02;
    if (!Finite({r.x_Kation, r.y_Kation, r.x_Anion, r.y_Anion, r.x_Vierstoff, r.y_Vierstoff}))
        return false;
    result = r;
    return true;
}

// Uses three cations and three anions only, so its shares differ from those of Piper for the same
// analysis.
bool THydroAnalysis::Durov(const Datensatz& data, Durov_Parameter& result)
{
    const auto& p = data.Param;
    const double cations = p[hr_Ca] + p[hr_Mg] + p[hr_Na];
    const double anions = p[hr_Cl] + p[hr_SO4] + p[hr_HCO3];
    if (cations == 0.0 || anions == 0.0)
        return false;
    const double m = p[hr_Mg] / cations;
    const double n = p[hr_Na] / cations;
    const double l = p[hr_Cl] / anions;
    const double s = p[hr_SO4] / anions;
    using THydroAnalysisDetail::Cos30;
    using THydroAnalysisDetail::Cos60;
    Durov_Parameter r;
    // The cation triangle extends to the left of the y axis: pure Ca lies at (0, 0), pure Na at
    // (0, 1) and pure Mg at (-0.866, 0.5). The anion triangle stands on the line y = 1, with HCO3
    // at (0, 1), Cl at (1, 1) and SO4 at (0.5, 1.866).
    r.x_Kation = -Cos30 * m;
    r.y_Kation = Cos60 * m + n;
    r.x_Anion = Cos60 * s + l;
    r.y_Anion = Cos30 * s + 1.0;
    if (!THydroAnalysisDetail::Finite({r.x_Kation, r.y_Kation, r.x_Anion, r.y_Anion}))
        return false;
    result = r;
    return true;
}

// Sets the type from the ratio of carbonate, sulfate and alkaline earths, then the point within
// that type's field, then the genesis types the point falls into. The protocol may be null. On
// false it has still received the type line and a notice, while result is unchanged.
bool THydroAnalysis::Genese(const Datensatz& data, Valjasko_Parameter& result, QStringList* protocol)
{
    const auto& p = data.Param;
    const double tds = data.TDS;
    const double error = std::abs(data.Fehler);
    // Stays 0 unless all major constituents were measured. The bound widens with the ion sum: at a
    // TDS of 8 an error of 0.015 is within 0.02 and counts as certain, at a TDS of 6 it is above
    // 0.01 and does not.
    int32_t certain = 0;
    if (data.Durchfuehrbarkeit == 2) {
        // A TDS of exactly 5 takes the stricter bound.
        double bound = 0.05;
        if (tds <= 5.0)
            bound = 0.005;
        else if (tds <= 7.5)
            bound = 0.01;
        else if (tds <= 10.0)
            bound = 0.02;
        else if (tds <= 15.0)
            bound = 0.03;
        certain = error <= bound ? 1 : 0;
    }
    const double carbonate = p[hr_HCO3] + p[hr_CO3];
    const double earths = p[hr_Ca] + p[hr_Mg];
    // The tests run from the strongest carbonate downwards, and each relies on the earlier ones
    // having failed. Carbonate 3, earths 5, SO4 1 and Ca 3.5 fail the first two (3 < 5 and 5 > 4)
    // and give type 3, because 4 >= 3.5.
    int32_t type = 4;
    if (carbonate >= earths)
        type = 1;
    else if (earths <= carbonate + p[hr_SO4])
        type = 2;
    else if (carbonate + p[hr_SO4] >= p[hr_Ca])
        type = 3;
    using THydroAnalysisDetail::Cos30;
    using THydroAnalysisDetail::Cos60;
    double a = 0.0;
    double b = 0.0;
    double x = 0.0;
    double y = 0.0;
    // Each type divides by its own sum. If that sum is 0 the point is not computed, and the shared
    // test after the switch ends the method.
    double divisor = 0.0;
    switch (type) {
    case 1:
        divisor = carbonate + p[hr_Cl] + p[hr_SO4] - earths;
        if (divisor != 0.0) {
            a = (carbonate - earths) / divisor;
            b = p[hr_SO4] / divisor;
            x = -Cos30 * a;
            y = Cos60 * a + b;
        }
        break;
    case 2:
        divisor = p[hr_Cl] + p[hr_SO4];
        if (divisor != 0.0) {
            a = (earths - carbonate) / divisor;
            b = p[hr_SO4] / divisor;
            x = a;
            y = b;
        }
        break;
    case 3:
        divisor = p[hr_Mg] + p[hr_Na] + p[hr_K];
        if (divisor != 0.0) {
            a = p[hr_Mg] / divisor;
            b = (carbonate + p[hr_SO4] - p[hr_Ca]) / divisor;
            x = a;
            y = b;
        }
        break;
    default:
        divisor = p[hr_Na] + p[hr_K] + earths - carbonate - p[hr_SO4];
        if (divisor != 0.0) {
            a = p[hr_Mg] / divisor;
            b = (p[hr_Ca] - carbonate - p[hr_SO4]) / divisor;
            x = Cos60 * b + a;
            y = -Cos30 * b;
        }
        break;
    }
    static const std::array<QString, 4> typeLines = {
        u"* Typ nach Valjasko/Rechlin : Natrium-Karbonat-Typ "_s,
        u"* Typ nach Valjasko/Rechlin/Schirrmeister : Sulfat-Natrium-Typ "_s,
        u"* Typ nach Valjasko/Rechlin/Schirrmeister : Magnesium-Sulfat-Typ"_s,
        u"* Typ nach Valjasko/Rechlin/Schirrmeister : Chlorid-Typ"_s,
    };
    // The type is always 1 to 4, which keeps the index within the four lines.
    if (protocol)
        protocol->append(typeLines[type - 1]);
    if (divisor == 0.0 || !THydroAnalysisDetail::Finite({a, b, x, y})) {
        if (protocol)
            protocol->append(LocalizedString(10990));
        return false;
    }
    // At most four types match; kept without allocating, as this runs for every analysis.
    std::array<int32_t, 4> genesis{};
    // Counts the filled slots; the bound in match keeps a further hit from writing past the array.
    size_t genesisCount = 0;
    auto match = [&genesis, &genesisCount](bool condition, int32_t number) {
        if (condition && genesisCount < genesis.size())
            genesis[genesisCount++] = number;
    };
    int32_t genesisType = -1;
    switch (type) {
    case 1:
        match(a >= 0.5 && a <= 0.8 && b <= 0.1, 6);
        break;
    case 2:
        // The areas overlap at their edges, so several can match: a = 0.5 and b = 0.65 fit 2, 3
        // and 4.
        match(a >= 0.8, 1);
        match(a >= 0.45 && b >= 0.65 && b <= 0.85, 2);
        match(a >= 0.15 && b >= 0.5 && b <= 0.65, 3);
        match(b <= 0.65 && a >= 0.4 && a <= 0.6, 4);
        break;
    case 3:
        match(b >= 0.4 && a >= 0.4 && a <= 0.6, 4);
        match(b <= 0.4 && a >= 0.4 && a <= 0.6, 5);
        break;
    default:
        match(b <= 0.2 && a <= 0.1, 7);
        match(y >= -0.1 && x >= 0.4 && x <= 0.6, 5);
        match(b <= 0.7 && a <= 0.7, 8);
        break;
    }
    // The last match is the one stored in the result, so the order of the match calls matters; the
    // protocol lists all of them. Without a match the type stays -1.
    if (genesisCount > 0)
        genesisType = genesis[genesisCount - 1];
    if (protocol) {
        if (genesisCount == 0) {
            protocol->append(u"* kein markanter Genese-Typ nach Rechlin "_s);
        } else {
            QStringList numbers;
            for (size_t i = 0; i < genesisCount; ++i)
                numbers.append(QString::number(genesis[i]));
            protocol->append(u"* Genese-Typ nach Rechlin : "_s + numbers.join(u", "_s));
        }
        protocol->append(certain ? u"* Interpretationsicherheit für Valjasko-Diagramm und Genese-Typ vorhanden"_s
                                 : u"* keine Interpretationsicherheit für Valjasko-Diagramm und Genese-Typ !"_s);
    }
    result.x = x;
    result.y = y;
    result.Typ = type;
    result.Interpretation = certain;
    result.Genese_typ = genesisType;
    return true;
}
