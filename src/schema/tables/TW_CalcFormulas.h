#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/text/Ext_Units.h"

#include <QString>

class TWClass_CalcFormula;

// The calculation formulas of a measurement data type or of an object table. On its own the list
// is the formula file (".WCF", "Borlex-CalcFormulas" 1.0), exported and imported by the user.
class TWClass_CalcFormulas : public TW_Borlex
{
    BORLEX_CLASS(TWClass_CalcFormulas)

    static constexpr int16_t OldStreamClassId = 0;
    static const TSTMIdf& StreamIdentifier();

    void InitProperties() override;
    void AfterComplete() override;
    // Text 5686 "Formulas".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 382; }
    TSTMIdf GetStmIdf(int16_t& oldStreamClassId) const override;
    // Asks for a file (text 5379) and saves the list there; nothing when the user cancels.
    void AfterExportBorlexClass() override;
    // Asks for a formula file, loads it and lets the user take formulas over from it in the
    // comparison dialog; true when the user confirmed. A file that cannot be read raises.
    bool ImportCollectionClass() override;
    // Add, insert, duplicate, delete, move, import and export in system-edit mode; otherwise no
    // buttons.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    // None for an index outside the list.
    TWClass_CalcFormula* Formula(qsizetype index) const;
    TWClass_CalcFormula* AddFormula(const QString& name, const QString& formula, const QString& destination);
    // Some formula is active.
    bool HasActiveFormulas() const;
    // Some active formula of the unit system writes exactly (case-sensitive) that field.
    bool HasDestinationActive(const QString& fieldName, TUnitType unitType) const;
    // No formula of the list is evaluated any more. A data type copied into another description
    // starts so.
    void DeaktivateAll();
};

// The formula file: written whole and atomically; read with the header check (1633 for another
// identifier, 1627 for a newer version, chained with the file name).
void SaveCalcFormulasFile(TWClass_CalcFormulas& formulas, const QString& fileName);
std::unique_ptr<TWClass_CalcFormulas> LoadCalcFormulasFile(const QString& fileName);
