#pragma once

#include "export/xml/TW_PublicationMethodExportXML.h"

#include <array>
#include <cstdint>

class TWClass_XML_Document;

// What the XML export page shows for the chosen target and template, and how its three categories
// open: headless, so that the rules are tested without the page and the page only binds them.
class TXMLExportPageRules
{
public:
    enum TCategory : uint8_t
    {
        cat_TemplateDescription = 0,
        cat_OutputType = 1,
        cat_Synchronize = 2,
    };
    using TExpansion = std::array<bool, 3>;

    struct TState
    {
        // "Overwrite" applies to single files only.
        bool OverrideEnabled = false;
        bool SynchronizeVisible = false;
        bool DatabaseButtonVisible = false;
    };

    static TState StateFor(TExportTarget target, const TWClass_XML_Document* chosen);
    // The database target with a template that has no import stylesheet: warning 10021.
    static bool WarnsNoImportStylesheet(TExportTarget target, const TWClass_XML_Document* chosen);
    // The target of the checked buttons: files before ZIP before database.
    static TExportTarget TargetOfButtons(bool files, bool zip, bool database);
    // Expanding one category collapses the two others.
    static TExpansion Expanded(TCategory category);
    // At start only the output type is open.
    static TExpansion Initial() { return Expanded(cat_OutputType); }
};
