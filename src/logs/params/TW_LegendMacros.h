#pragma once

#include "foundation/model/TW_Borlex.h"
#include "measurementdata/TW_MesdataChartInterfaces.h"

#include <QString>

class TWClass_LegendMacro;

// The legend templates of a serie in order; the first is the master macro.
class TWClass_LegendMacros : public TW_Borlex
{
    BORLEX_CLASS(TWClass_LegendMacros)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 50; }
    int32_t ClassChangeMsg() const override { return 203; }

    TWClass_LegendMacro* Macro(qsizetype index) const;
    TWClass_LegendMacro* AddMacro(const QString& macro);
    // The evaluated text of the macro; "?" outside the list.
    QString GetLegendText(qsizetype macroIndex) const;
    QString GetMasterLegendText() const { return GetLegendText(0); }
    // The first macro; empty for an empty list.
    QString GetMasterLegendMacro() const;
    // Empties the evaluated texts before a new evaluation.
    void ResetLegendTexts();
};

// The legend macros of a serie as the measurement-data builders expand them: each builder reads the
// macros and writes the evaluated texts back into the macros' LegendText.
class TLegendMacrosExpansion : public IMesdataLegendMacros
{
public:
    explicit TLegendMacrosExpansion(TWClass_LegendMacros& macros) : FMacros(macros) {}

    qsizetype Count() const override;
    QString Macro(qsizetype index) const override;
    QString LegendText(qsizetype index) const override;
    void SetLegendText(qsizetype index, const QString& text) override;

private:
    TWClass_LegendMacros& FMacros;
};
