#pragma once

#include <QFlags>
#include <QString>

#include <cstdint>

// The kinds the document archive shares.

// Values 1 and 2 are the node kinds of a folder tree; 3 to 6 the link levels of a document owner:
// the database, a project, a location object, a measuring point.
enum TADC_TreeEntryType : uint8_t
{
    AdcTet_Unknown,
    AdcTet_Folder,
    AdcTet_Document,
    AdcTet_Database,
    AdcTet_Project,
    AdcTet_Location,
    AdcTet_InvId,
};

// The kinds of object-tree node on which documents are offered.
enum TADCObjectNode : uint8_t
{
    adcn_Unknown,
    adcn_DataBase,
    adcn_Project,
    adcn_Location,
    adcn_Measurementpoint,
};
// Bit = ordinal.
using TADCObjectNodes = uint8_t;
constexpr TADCObjectNodes ADCObjectNodeBit(TADCObjectNode node)
{
    return static_cast<TADCObjectNodes>(1u << node);
}
inline constexpr TADCObjectNodes ADCAllObjectNodes =
    ADCObjectNodeBit(adcn_DataBase) | ADCObjectNodeBit(adcn_Project) | ADCObjectNodeBit(adcn_Location) |
    ADCObjectNodeBit(adcn_Measurementpoint);

// How a document is prepared for display.
enum class TADC_PrepareOption : uint32_t
{
    // Errors are raised after they were recorded in the item.
    AdcPo_RaiseException = 1u << 0,
    // Map documents are built too.
    AdcPo_GraphicDisplay = 1u << 1,
    AdcPo_WithOutGraphicFirstCalc = 1u << 2,
    // Content already loaded is kept.
    AdcPo_WithoutUnLoad = 1u << 3,
};
Q_DECLARE_FLAGS(TADC_PrepareOptions, TADC_PrepareOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TADC_PrepareOptions)

// What the graphics window hands to the archive when it stores a graphic.
enum TGRFADCAddType : uint8_t
{
    grfad_unknown,
    grfad_layout,
    grfad_grafik,
    grfad_layoutlist,
    grfad_dblayout,
    grfad_dbgrafik,
    grfad_dblayoutlist,
    grfad_AssistentRunning,
};

// The rules of one document type as they are resolved for a database.
struct TADCAddObjectInfo
{
    bool CanAdd = false;
    bool CanStoreInDB = false;
    bool CanStoreLink = false;
    bool FavouredLink = false;
    // 0 the user decides, 1 always compressed, 2 never compressed.
    uint8_t ZipOption = 0;
    // Comma-separated description codes in upper case; empty allows all.
    QString Descriptors;
    bool EditDocument = false;
    // Kilobytes (units of 1024 bytes).
    int32_t MaxDBSize = 0;
};

// Owner keys of the database level and of a project.
inline constexpr char16_t ADCDatabasePrjID[] = u"DBDEF";
inline constexpr char16_t ADCDatabaseOwnerID[] = u"DATABASE";
inline constexpr char16_t ADCProjectOwnerID[] = u"PROJECT";

// The level of a document set's owner key: the database, a project, a location (number ending
// in "000") or an investigation.
inline TADC_TreeEntryType ADCOwnerLevel(const QString& ownerID)
{
    if (ownerID == QString::fromUtf16(ADCDatabaseOwnerID))
        return AdcTet_Database;
    if (ownerID == QString::fromUtf16(ADCProjectOwnerID))
        return AdcTet_Project;
    return ownerID.endsWith(QStringLiteral("000")) ? AdcTet_Location : AdcTet_InvId;
}
