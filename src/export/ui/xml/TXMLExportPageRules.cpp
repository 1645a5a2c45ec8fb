/*
 * Pure decisions for the XML export page, computed from the arguments alone with no state kept
 * between calls.
 */
#include "export/ui/xml/TXMLExportPageRules.h"

#include "export/xml/TW_XMLTemplate.h"

TXMLExportPageRules::TState TXMLExportPageRules::StateFor(TExportTarget target,
                                                          const TWClass_XML_Document* chosen)
{
    TState state;
    state.OverrideEnabled = target == xmlET_File;
    state.SynchronizeVisible = target == xmlET_Database;
    // No chosen template counts as one that cannot be used.
    state.DatabaseButtonVisible = chosen && chosen->CanUseForDBExport();
    return state;
}

bool TXMLExportPageRules::WarnsNoImportStylesheet(TExportTarget target, const TWClass_XML_Document* chosen)
{
    // Without a template there is nothing to warn about, so the result is false.
    return target == xmlET_Database && chosen && !chosen->CanUseForDBExport();
}

TExportTarget TXMLExportPageRules::TargetOfButtons(bool files, bool zip, bool database)
{
    if (files)
        return xmlET_File;
    if (zip)
        return xmlET_ZipFile;
    // With no button checked the target falls back to files.
    return database ? xmlET_Database : xmlET_File;
}

TXMLExportPageRules::TExpansion TXMLExportPageRules::Expanded(TCategory category)
{
    TExpansion expansion{false, false, false};
    expansion[category] = true;
    return expansion;
}
