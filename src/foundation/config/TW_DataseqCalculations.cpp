/*
 * Turns configuration lines into calculation items and hands them out by index. The item class
 * named in GetCollectionClassInfo is what the cast in Calculation relies on.
 */
#include "foundation/config/TW_DataseqCalculations.h"

#include "foundation/config/TW_DataseqCalculation.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/util/TW_RootFolder.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_DataseqCalculations, TW_Borlex)

void TWClass_DataseqCalculations::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_DataseqCalculation::StaticClass();
}

void TWClass_DataseqCalculations::LoadConfig(const QStringList& lines)
{
    for (const QString& line : lines) {
        auto* item = AddClassToCollection<TWClass_DataseqCalculation>();
        // Looks anywhere in the line, not just at its end, so text after the extension does no
        // harm; a formula must therefore not contain ".WLO".
        if (line.contains(u".WLO"_s, Qt::CaseInsensitive)) {
            item->SetCalculationType(tdsct_layout);
            item->SetText(ExpandRootFolderMacro(line));
        } else {
            item->SetCalculationType(tdsct_formula);
            item->SetText(line);
        }
    }
}

TWClass_DataseqCalculation* TWClass_DataseqCalculations::Calculation(qsizetype index) const
{
    return static_cast<TWClass_DataseqCalculation*>(CollectionItemClass(index));
}
