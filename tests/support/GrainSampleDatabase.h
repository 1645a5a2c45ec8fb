#pragma once

// A registered database on the test's backend holding borehole 1 with sample "S1", whose "G78"
// (grain-size analysis) record holds a text the test gives, and the measurement data of the
// borehole as graphics and charts load them: the grain-size suites of several subsystems share it.

#include "RegisteredDatabaseTestSupport.h"

#include "measurementdata/TW_MesdataChartInterfaces.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class TWClass_BorlexObject;
class TWClass_Database;
class TWClass_MesdataInvidList;
class TWClass_Table;

// Legend macros of a series whose texts the grain series fills in.
class TGrainLegendMacros : public IMesdataLegendMacros
{
public:
    explicit TGrainLegendMacros(QStringList macros) : Macros(std::move(macros)), Texts(Macros) {}
    qsizetype Count() const override { return Macros.size(); }
    QString Macro(qsizetype index) const override { return Macros.at(index); }
    QString LegendText(qsizetype index) const override { return Texts.at(index); }
    void SetLegendText(qsizetype index, const QString& text) override { Texts[index] = text; }
    QStringList Macros;
    QStringList Texts;
};

// G1 as class XML: the standard sieve set 63 to 0.063 mm and the pan, residues 0, 0, 50, 80, 100,
// 120, 150, 200, 150, 80, 40, 30 g of 1000 g; d of the added values 0.1875.
QString GrainAnalysisG1Text();
// G2 as class XML: 500 g on the same sieves with the residues 0, 0, 0, 20, 40, 60, 80, 100, 90,
// 60, 30, 20 g.
QString GrainAnalysisG2Text();

// The lines of the sieve sheet of G1 or G2 (the residues and the total given), as python3 works
// them out: per sieve its mesh ("< " and the mesh before it for the pan), residue, residue % and
// passing % (cum = running sum of the residues, residue % = cum / total * 100, passing % = 100 -
// that, two decimals) and passing % of the whole sample (the same without a presieve), the cells
// joined by "|", the decimal separator given.
QStringList SieveSheetRowsByPython(const QList<double>& residues, double total, QChar decimal);
inline const QList<double> G1Residues{0, 0, 50, 80, 100, 120, 150, 200, 150, 80, 40, 30};
inline const QList<double> G2Residues{0, 0, 0, 20, 40, 60, 80, 100, 90, 60, 30, 20};

class GrainSampleDatabaseTest : public RegisteredDatabaseTest
{
protected:
    // Registers "One" with borehole 1 ("G1") and its sample "S1", whose "G78" record holds the
    // text; Database, Object (the borehole as loaded from "One") and List (the measurement data of
    // "One") are then set. False (the reason in WhyNot) when the backend cannot be reached.
    bool Open(const QString& grainText);
    // The same with a sample per text, "S1", "S2", ... one after the other below 1 m, each 1 m
    // long; an empty text stores a "G78" record without analysis. Invids holds their INVIDs.
    bool Open(const QStringList& grainTexts);

    // The points table of a series: diameter and value.
    static std::unique_ptr<TWClass_Table> PointsTable();
    // The field of the analysis in the loaded "G78" records; -1 when nothing is loaded.
    qsizetype ResultField() const;
    // The stored text as the backend's own client prints it, its lines without the empty ones.
    QString StoredText();
    // A text as the clients print it.
    static QString Printed(const QString& text);

    void TearDown() override;

    QString WhyNot;
    // The sample's INVID (the first one's).
    QString Invid;
    QStringList Invids;
    QString ResultTable;
    QString ResultColumn;
    TWClass_Database* Database = nullptr;
    std::unique_ptr<TWClass_BorlexObject> Object;
    std::unique_ptr<TWClass_MesdataInvidList> List;
};

// Ends the test when the backend cannot be reached (see BORLEX_END_UNREACHABLE).
#define BORLEX_OPEN_GRAIN_SAMPLE_OR_END(text)                                                                \
    if (!Open(text))                                                                                         \
    BORLEX_END_UNREACHABLE(GetParam(), WhyNot)
