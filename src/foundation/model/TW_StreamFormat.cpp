/*
 * Holds the table of stream type identifiers together with two pieces of load state that each
 * thread keeps for itself: the current string format and a stack of versions found in streams. The
 * scope classes are the writers of that state: their constructors change it and their destructors
 * undo the change, so a load that ends by an exception leaves the thread as it was. Version
 * lookups search the thread's stack first and fall back to the table, which makes the answer
 * depend on the scopes open on the calling thread.
 */
#include "foundation/model/TW_StreamFormat.h"

#include <iterator>

using namespace Qt::StringLiterals;

const std::vector<TWStreamIdentifier>& BorlexStreamIdentifiers()
{
    // Built on the first call and not changed afterwards, so references and row pointers into it
    // stay valid and several threads may read it at once. The text is the key of a row, not the
    // number: 3000 stands in both the CADGRF and the CADSHB row, and 0 and -1 occur many times.
    // Make writes each version number twice, so 2, 3 for INVDEF gives STM_SVHi and STM_LVHi 2,
    // STM_SVLo and STM_LVLo 3.
    static const std::vector<TWStreamIdentifier> identifiers = {
        {TSTMIdf::Make(u"Borlex20-LOCOBJ"_s, 1, 1), 2000, "TWClass_BorlexObject"},
        {TSTMIdf::Make(u"Borlex20-LTPDEF"_s, 2, 0), 2081, "TWClass_ObjectTypeDefinitions"},
        {TSTMIdf::Make(u"Borlex20-DICREG"_s, 2, 2), 2051, "TWClass_DictionaryRegistration"},
        {TSTMIdf::Make(u"Borlex20-DICSTM"_s, 2, 2), 2049, "TWClass_Dictionary"},
        {TSTMIdf::Make(u"Borlex20-MSKREG"_s, 2, 0), 2083, "TWClass_InputMaskRegistration"},
        {TSTMIdf::Make(u"Borlex20-MASK"_s, 6, 0), 2022, "TWClass_Mask"},
        {TSTMIdf::Make(u"BORLEX-UGLCONFIG"_s, 1, 0), 0, "TWClass_UGL_Conf (switchable)"},
        {TSTMIdf::Make(u"BORLEX-TORVIDCONFIG"_s, 3, 0), 0, "TWClass_Torvid_Config (switchable)"},
        {TSTMIdf::Make(u"BORLEX-MESIMPORTCFG"_s, 1, 0), 0, "TWClass_GMesImport"},
        {TSTMIdf::Make(u"BORLEX-IMPORTOBJECTGROUPCFG"_s, 1, 0), 0, "TWClass_ImportObjectGroup"},
        {TSTMIdf::Make(u"BORLEX-GRAINCONFIG"_s, 1, 0), 0, "TWClass_GrainConfiguration (switchable)"},
        {TSTMIdf::Make(u"Borlex20-INVDEF"_s, 2, 3), 2104, "TWClass_MeasurementDescription"},
        {TSTMIdf::Make(u"Borlex20-CompListObj"_s, 2, 2), 2109, "TWClass_CompListCollection"},
        {TSTMIdf::Make(u"Borlex20-DTOPTIONS"_s, 1, 3), -1,
         "checked by the measurement description's folder loader"},
        {TSTMIdf::Make(u"Borlex20-Methoden"_s, 1, 0), -1,
         "checked by the measurement-value extensions' loader"},
        {TSTMIdf::Make(u"Borlex-MESVALEXT"_s, 2, 0), 0, "TWClass_MesValueExtensions"},
        {TSTMIdf::Make(u"Borlex-SONFLT"_s, 1, 1), 2008, "TWClass_DataSeqImportFiltersDefs"},
        {TSTMIdf::Make(u"Borlex-SolutionDesign"_s, 2, 0), 0, "TWClass_SolutionDesign"},
        {TSTMIdf::Make(u"BORLEX-USERS"_s, 2, 0), 0, "TWClass_BorlexUsersConfig"},
        {TSTMIdf::Make(u"BORLEX-UPDATES"_s, 2, 0), 0, "TWClass_Updates"},
        {TSTMIdf::Make(u"BORLEX-UNITSYSTEM"_s, 2, 0), 0, "TWClass_GUnitSystem"},
        {TSTMIdf::Make(u"BORLEX-USERUNITSYSTEM"_s, 1, 0), 0, "TWClass_UnitSystemsHolder"},
        {TSTMIdf::Make(u"Borlex20-ObjectConversion"_s, 2, 0), 0, "TWClass_ObjectConvertConfig"},
        {TSTMIdf::Make(u"Borlex20-BorlexXMLTemplateConfiguration"_s, 3, 3), 0,
         "TWClass_XML_TemplateConfig"},
        {TSTMIdf::Make(u"Borlex20-BorlexXMLDocumentTemplate"_s, 1, 1), 0, "TWClass_XML_Document"},
        {TSTMIdf::Make(u"Borlex-BorlexCxUserView"_s, 1, 0), 0, "TWClass_BorlexCxUserView"},
        {TSTMIdf::Make(u"Borlex20-BorlexEmbeddedGISMap"_s, 4, 0), 0, "TWClass_VEZO_Map"},
        {TSTMIdf::Make(u"BorlexWebMap"_s, 1, 0), -1, "none"},
        {TSTMIdf::Make(u"BorlexWebMapTemplate"_s, 1, 1), 0, "TWClass_WebMap_Template"},
        {TSTMIdf::Make(u"Borlex-BorlexEmbeddedGISGeometry"_s, 2, 0), 0, "TWClass_VEZO_Geometry"},
        {TSTMIdf::Make(u"Borlex-BorlexEmbeddedGISProcess"_s, 1, 0), 0, "TWClass_VEZO_TopoProcess"},
        {TSTMIdf::Make(u"Borlex20-InterpolationExport"_s, 3, 0), 0, "TWClass_InterpolationExport"},
        {TSTMIdf::Make(u"Borlex-BorlexDeveloperDocumentation"_s, 1, 0), 0,
         "TWClass_BorlexDeveloperDocumentation"},
        {TSTMIdf::Make(u"Borlex-SystemPaperSizes"_s, 1, 0), 0, "TWClass_SystemPaperSizes"},
        {TSTMIdf::Make(u"Borlex-DynamicMeasurementData"_s, 1, 0), 0, "TWClass_DynamicMeasurementData"},
        {TSTMIdf::Make(u"Borlex-CalcFormulas"_s, 1, 0), 0, "TWClass_CalcFormulas"},
        {TSTMIdf::Make(u"Borlex-DocumentImportRegExStandards"_s, 1, 0), 0,
         "TWClass_DocumentImportRegExStandards (switchable)"},
        {TSTMIdf::Make(u"Borlex-HTTP_ServerErrorStack"_s, 1, 0), 0, "TWClass_HTTP_ServerErrorStack"},
        {TSTMIdf::Make(u"Borlex-HTML-Templates"_s, 1, 0), 0, "TWClass_HTTP_Templates"},
        {TSTMIdf::Make(u"Borlex-DSTypesHolder"_s, 1, 0), 0, "TWClass_DataSequenceTypesHolder"},
        {TSTMIdf::Make(u"Borlex-LayoutReferenceList"_s, 1, 0), 0, "TWClass_LayoutReferenceList"},
        {TSTMIdf::Make(u"Borlex-MeasurementDataTypes"_s, 1, 0), 0, "TWClass_MeasurementDataTypes"},
        {TSTMIdf::Make(u"BorlexServiceConfiguration"_s, 1, 0), 0, "TWClass_BorlexService"},
        {TSTMIdf::Make(u"BorlexHTTPServerState"_s, 1, 0), 0, "TWClass_HTTP_ServerInfo"},
        {TSTMIdf::Make(u"BorlexTMSConfiguration"_s, 1, 1), 0, "TWClass_VEZO_TMSConfigs"},
        {TSTMIdf::Make(u"Borlex20-IXFLTS"_s, 0, 1), -1,
         "checked by the start-up reader of the import filters"},
        {TSTMIdf::Make(u"Borlex-WLQOBJECT"_s, 9, 0), 3627, "TWClass_SVQ_LayerQuery"},
        {TSTMIdf::Make(u"Borlex30-Chart"_s, 1, 0), -1, "none"},
        {TSTMIdf::Make(u"Borlex30-Z-Layout"_s, 1, 0), -1, "none"},
        {TSTMIdf::Make(u"Borlex20-CADGRF"_s, 0, 17), 3000, "TWClass_Graphic (graphics)"},
        {TSTMIdf::Make(u"Borlex20-CADSHB"_s, 0, 17), 3000, "TWClass_Graphic (layouts)"},
        {TSTMIdf::Make(u"Borlex20-LAYLST"_s, 0, 17), 3006, "TWClass_LayoutList"},
        {TSTMIdf::Make(u"Borlex20-SSCENE"_s, 0, 17), 3101, "TWClass_SectionScenes"},
        {TSTMIdf::Make(u"Borlex20-PSCENE"_s, 0, 17), 3109, "TWClass_SitePlanScenes"},
        {TSTMIdf::Make(u"Borlex20-SGNLIB"_s, 2, 2), 1607, "TWClass_SignLib"},
        {TSTMIdf::Make(u"Borlex20-SYMLIB"_s, 2, 0), 1605, "TWClass_SymbolLib"},
        {TSTMIdf::Make(u"Borlex-USRPAL"_s, 3, 0), 1616, "TWClass_UserPalette"},
        {TSTMIdf::Make(u"Borlex-Publication"_s, 1, 0), 0, "TWClass_Publication"},
        {TSTMIdf::Make(u"Borlex30-LOCMESQUERY"_s, 4, 0), 3606, "TWClass_WQQuery"},
        {TSTMIdf::Make(u"Borlex-ADCSTRUC"_s, 2, 0), 2094, "TWClass_DocumentStructure"},
        {TSTMIdf::Make(u"BorlexDFData"_s, 1, 0), -1, "none"},
        {TSTMIdf::Make(u"BorlexDFError"_s, 1, 0), -1, "none"},
        {TSTMIdf::Make(u"Borlex30-Selection"_s, 1, 0), -1, "read by the stored selections' loader"},
    };
    return identifiers;
}

const TWStreamIdentifier* FindStreamIdentifier(const QString& id)
{
    for (const TWStreamIdentifier& row : BorlexStreamIdentifiers()) {
        // The comparison is case-sensitive, which matters because the table mixes the spellings
        // "BORLEX-" and "Borlex-". The pointer returned belongs to the table and must not be
        // deleted.
        if (row.Idf.STM_ID == id)
            return &row;
    }
    return nullptr;
}

namespace TWStreamFormatDetail {
// Returns a reference because the scope class assigns through it; readers outside get a copy from
// StringFormat.
uint8_t& CurrentStringFormat()
{
    // Every thread starts with Unicode, including one started in the middle of an 8-bit load: the
    // format of the starting thread is not passed on and needs a scope of its own there.
    thread_local uint8_t format = sfUnicode;
    return format;
}

struct TLoadedVersion
{
    QString ID;
    TSTMVersion Version;
};

// The versions recorded by the loads running on this thread, innermost last.
std::vector<TLoadedVersion>& LoadedVersions()
{
    thread_local std::vector<TLoadedVersion> versions;
    return versions;
}
} // namespace TWStreamFormatDetail

uint8_t StringFormat()
{
    return TWStreamFormatDetail::CurrentStringFormat();
}

// The old format is saved in the initializer list, before the body overwrites it. Scopes can
// therefore nest: with format 3 current, an outer scope of 1 and an inner one of 2, the inner end
// brings back 1 and the outer end 3.
TWStringFormatScope::TWStringFormatScope(uint8_t format)
    : FPrevious(TWStreamFormatDetail::CurrentStringFormat())
{
    TWStreamFormatDetail::CurrentStringFormat() = format;
}

// Writes to the state of the thread that runs the destructor, so a scope has to end on the thread
// that created it, and nested scopes in reverse order.
TWStringFormatScope::~TWStringFormatScope()
{
    TWStreamFormatDetail::CurrentStringFormat() = FPrevious;
}

TSTMVersion LoadedStreamVersion(const QString& id)
{
    const auto& versions = TWStreamFormatDetail::LoadedVersions();
    // Searched from the newest entry, so a nested load of the same identifier hides the outer one:
    // with 2.0 recorded first and 2.2 inside it, the answer is 2.2 until the inner scope ends,
    // then 2.0 again.
    for (auto it = versions.rbegin(); it != versions.rend(); ++it) {
        if (it->ID == id)
            return it->Version;
    }
    const TWStreamIdentifier* row = FindStreamIdentifier(id);
    // Without a running load, "Borlex20-INVDEF" answers 2.3 from its table row.
    return row ? TSTMVersion{row->Idf.STM_SVHi, row->Idf.STM_SVLo} : TSTMVersion{};
}

// The identifier is not checked against the table, so versions of unknown identifiers can be
// recorded too. FID keeps its own string for the destructor to search by.
TWLoadedVersionScope::TWLoadedVersionScope(const QString& id, TSTMVersion version) : FID(id)
{
    TWStreamFormatDetail::LoadedVersions().push_back({id, version});
}

TWLoadedVersionScope::~TWLoadedVersionScope()
{
    // The entry is looked up by identifier instead of simply popping the last one, so scopes of
    // different identifiers may end in any order. Scopes of the same identifier must nest, since
    // the newest entry is the one removed.
    auto& versions = TWStreamFormatDetail::LoadedVersions();
    // Scopes end in the reverse order of their start; the last entry of the id is this one's.
    for (auto it = versions.rbegin(); it != versions.rend(); ++it) {
        if (it->ID == FID) {
            // erase needs a forward iterator, and base() of a reverse iterator points one element
            // behind it, hence the step by next. With three entries and a match on the last,
            // it.base() is the end and next(it).base() is index 2, the match itself. The erase
            // invalidates the iterators, so the loop has to be left at once.
            versions.erase(std::next(it).base());
            return;
        }
    }
}
