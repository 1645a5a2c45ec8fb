#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QStringList>

class TWClass_DataseqCalculation;

// The data-sequence calculations the installation offers, from the section
// "DataSequenceCalculation" of the main INI file. The configuration root owns the list for the run.
class TWClass_DataseqCalculations : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DataseqCalculations)

    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    // Appends one item per line (the list is not cleared first): a line that contains ".WLO"
    // (any case) is a layout, its "$%BORLEXROOT$" replaced by the program-data folder; any other
    // line is a formula, kept as it stands.
    void LoadConfig(const QStringList& lines);

    qsizetype CalculationCount() const { return Count(); }
    TWClass_DataseqCalculation* Calculation(qsizetype index) const;
};
