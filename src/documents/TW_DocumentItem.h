#pragma once

#include "documents/TADCInfoRecords.h"
#include "documents/TADC_VEZOMapInfo.h"
#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <variant>

class QPaintDevice;
class QRect;
class TBorlexStream;
class TWO_DeviceContext;
class TSJPGImage;
class TSMetafile;
class TWClass_Record;

// The prepared content of a document for display: a note, a raster picture, a metafile or a
// document object of the program (graphic or map), or nothing.
using TADCPreparedContent =
    std::variant<std::monostate, std::unique_ptr<TADCInfo>, std::unique_ptr<TSJPGImage>,
                 std::unique_ptr<TSMetafile>, std::unique_ptr<TW_Borlex>>;

// One entry of the document archive: a file, an address, a link to a document of a higher level
// or an empty placeholder, attached to the database, a project, a location object or a measuring
// point. The metadata are numbered properties; the content lives in the database (plain or as a
// one-entry ZIP archive), in a linked file or nowhere. Items are read from and written to the
// archive tables by the database layer and have no class number: they are never streamed.
//
// All type comparisons ignore case.
class TWClass_DocumentItem : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DocumentItem)

    enum : uint8_t
    {
        PropADC_ID = 1,
        PropADC_NAME = 2,
        PropADC_TYPE = 3,
        PropADC_DESC = 4,
        PropADC_OPT = 5,
        PropADC_FILE = 6,
        PropADC_DATETIME = 7,
        PropADC_SIZE = 8,
        PropADC_GUID = 9,
        PropADCLink_DatabaseName = 10,
        PropADCLink_PRJID = 11,
        PropADCLink_INVID = 12,
    };

    TWClass_DocumentItem();
    ~TWClass_DocumentItem() override;

    // --- Object-model hooks ---
    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    // ADC_PRINTICON, a copy of the loaded content and of the description record.
    void AssignRuntime(const TW_Borlex* source) override;
    QString GetUserClassName() const override { return ADC_NAME(); }
    int32_t ClassImageIndex() const override { return GetTreeViewImageIndex(); }

    // --- Properties ---
    int32_t ADC_ID() const { return GetPVInt32(PropADC_ID); }
    void SetADC_ID(int32_t id) { SetPVInt32(PropADC_ID, id); }
    QString ADC_NAME() const { return GetPVString(PropADC_NAME); }
    void SetADC_NAME(const QString& name) { SetPVString(PropADC_NAME, name); }
    QString ADC_TYPE() const { return GetPVString(PropADC_TYPE); }
    void SetADC_TYPE(const QString& type) { SetPVString(PropADC_TYPE, type); }
    QString ADC_DESC() const { return GetPVString(PropADC_DESC); }
    void SetADC_DESC(const QString& descriptor) { SetPVString(PropADC_DESC, descriptor); }
    int32_t ADC_OPT() const { return GetPVInt32(PropADC_OPT); }
    void SetADC_OPT(int32_t options) { SetPVInt32(PropADC_OPT, options); }
    QString ADC_FILE() const { return GetPVString(PropADC_FILE); }
    void SetADC_FILE(const QString& file) { SetPVString(PropADC_FILE, file); }
    double ADC_DATETIME() const { return GetPVTDateTime(PropADC_DATETIME); }
    void SetADC_DATETIME(double dateTime) { SetPVTDateTime(PropADC_DATETIME, dateTime); }
    int32_t ADC_SIZE() const { return GetPVInt32(PropADC_SIZE); }
    void SetADC_SIZE(int32_t size) { SetPVInt32(PropADC_SIZE, size); }
    QString ADC_GUID() const { return GetPVString(PropADC_GUID); }
    void SetADC_GUID(const QString& guid) { SetPVString(PropADC_GUID, guid); }
    QString ADCLink_DatabaseName() const { return GetPVString(PropADCLink_DatabaseName); }
    void SetADCLink_DatabaseName(const QString& name) { SetPVString(PropADCLink_DatabaseName, name); }
    QString ADCLink_PRJID() const { return GetPVString(PropADCLink_PRJID); }
    void SetADCLink_PRJID(const QString& projectID) { SetPVString(PropADCLink_PRJID, projectID); }
    QString ADCLink_INVID() const { return GetPVString(PropADCLink_INVID); }
    void SetADCLink_INVID(const QString& invid) { SetPVString(PropADCLink_INVID, invid); }

    // --- Options (bits of ADC_OPT) ---
    bool DataCompressed() const { return (ADC_OPT() & 1) != 0; }
    void SetDataCompressed(bool value) { SetOptionBit(0, value); }
    bool IsReadOnly() const { return (ADC_OPT() & 2) != 0; }
    void SetIsReadOnly(bool value) { SetOptionBit(1, value); }
    bool NoOLEEdit() const { return (ADC_OPT() & 4) != 0; }

    // --- Kinds ---
    // The content is kept in the database: no file name and no pseudo type.
    bool StoredInDB() const;
    bool IsLinkToFile() const { return !StoredInDB() && !IsUAN(); }
    bool IsURL() const { return IsFileType(u"URL"); }
    bool IsADCL() const { return IsFileType(u"ADCL"); }
    bool IsNULL() const { return IsFileType(u"NULL"); }
    // One of the three pseudo types.
    bool IsUAN() const { return IsVirtualDocumentType(ADC_TYPE()); }
    bool IsRTF() const { return IsFileType(u"RTF"); }
    bool IsPDF() const { return IsFileType(u"PDF"); }
    bool IsVEZOMap() const { return IsFileType(u"WGM"); }
    bool IsFileType(QStringView type) const;
    // The program shows the type itself (pictures, metafiles, its graphic files, RTF, maps).
    bool IsBorlexInternal() const;
    // Handed to the desktop's program: unless internal, "NULL", "ADCL" or "RTF".
    bool DoShowWithExplorer() const;
    static bool IsVirtualDocumentType(const QString& type);
    static bool IsGisFileType(const QString& type);

    // --- Run-time fields (not persisted) ---
    // The description record (row of the description table, key ADC_ID); none.
    std::unique_ptr<TWClass_Record> ADC_DESCRecord;
    // The content as loaded: the ZIP archive while DataCompressed, else the plain bytes; none.
    std::unique_ptr<TBorlexStream> ADC_DATA;
    TADCPreparedContent ADC_PRDATA;
    // The prepared content is borrowed and not freed by the item.
    bool ADC_ForeignPRDATA = false;
    bool ADC_PRINTICON = false;
    // The desktop's icon name of the type; empty when none is known.
    QString ADC_ICON;
    bool ADC_CreateFromURL = false;
    std::unique_ptr<TADCPicLogInfo> ADC_PicLogInfo;
    std::unique_ptr<TADC_DepthInfo> ADC_DepthInfo;
    // Where a prepared map is placed in the map-layout element that shows it; none.
    std::unique_ptr<TADC_VEZOMapInfo> ADC_VEZOMapInfo;
    // Creates the map placement on the first call, connected to the map-layout element and to the
    // prepared map when there is one; a present one stays as it is.
    TADC_VEZOMapInfo* VEZO_CreateMapInfo(TW_Borlex* mapLayout);

    bool HasPreparedData() const { return !std::holds_alternative<std::monostate>(ADC_PRDATA); }
    TADCInfo* PreparedInfo() const;
    TSJPGImage* PreparedPicture() const;
    TSMetafile* PreparedMetafile() const;
    TW_Borlex* PreparedDocument() const;
    bool IsPreparedBorlexGraphic() const;
    bool IsPreparedVEZOMap() const;

    // --- Content ---
    void UnLoadData();
    // Frees the prepared content unless it is borrowed, then clears the borrowed mark.
    void UnPrepareData();
    void ClearData();
    // All properties back to their declared empty state, content and description record freed.
    void ResetDocumentItem();
    // A copy of the source's content replaces this item's; none when the source has none.
    void CopyADC_DATA(const TWClass_DocumentItem& source);
    // Name + "." + type, or "DATA." + type without a name.
    QString GetZipName() const;
    // Packs ADC_DATA in place into the one-entry archive, sets ADC_SIZE to the packed size and
    // DataCompressed; returns the original size. Nothing (0) without content.
    int32_t ZipData();
    // Unpacks ADC_DATA in place; with updateProperties ADC_SIZE becomes the unpacked size and
    // DataCompressed is cleared. Any failure raises 2916 chained; the content is kept then.
    // maxUnpackedSize limits the unpacked content (the document size limit of the type).
    void UnZip(bool updateProperties, int64_t maxUnpackedSize = -1);
    // The space saved in percent with one decimal (negative when the archive is larger).
    static double ZipProzent(int64_t originalSize, int64_t packedSize);

    // --- Names and values for lists ---
    QString GetStoredFileName() const { return ADC_FILE(); }
    // ADC_FILE up to the first "|", trimmed.
    QString GetParentDocumentName() const;
    // "Database" for stored content, "-" for "NULL", ADC_FILE for "ADCL", else the real name.
    QString GetFileNameString(const QString& realFileName) const;
    // "Without document", "Document link", "Map", else the desktop's name of the file type.
    QString GetDocumentTypeName() const;
    // The type name, " (*.", the type, ")|*." and the type.
    QString GetFileSaveFilter() const;
    // ADC_SIZE for stored content, -1 for the pseudo types, else the real file's size (-1 when
    // missing).
    int64_t GetSize(const QString& realFileName) const;
    // "-" for -1, else the kilobytes as size div 1024 + 1.
    QString GetSizeString(const QString& realFileName) const;
    double GetLastDate(const QString& realFileName) const;
    // "-" for the pseudo types, "unknown" without a date.
    QString GetLastDateString(const QString& realFileName) const;
    int32_t GetTreeViewImageIndex() const;
    // ADC_PRJID, empty for documents of the database.
    QString GetBorlexProjectID() const;
    // The project id for documents of a project or the database, else the owner's INVID.
    QString GetINVID_PRJID() const;
    // The picture's size when the prepared content is a picture; -1, -1 and false otherwise.
    bool GetImageSize(int32_t& width, int32_t& height) const;

    // --- Drawing ---
    // Draws the prepared content into the destination rectangle: a metafile or a picture (its
    // aspect kept with fit), a graphic document through the graphic-document factory; a note is
    // written with word wrap unless drawn in a graph. True when the content was drawn; false
    // without prepared content, for a note and for a map (maps are drawn by the map subsystem).
    bool StrBlt(TWO_DeviceContext& dc, const QRect& destRect, int32_t pixelsPerInch, bool inGraph, bool fit,
                const QRect& clipRect);
    // Fills the device white and draws the content fitted into the whole of it.
    bool DrawPreview(QPaintDevice& device);

    // --- Links ---
    // Moves the item to another project and, unless the location number is -1, location.
    void ChangeADCLink(const QString& newProjectID, int32_t newLocationNumber);

private:
    void SetOptionBit(int bit, bool value);
};

// Moves an owner id ("PROJECT" and "DATABASE" stay) to another project and location: the project
// id replaces the first six characters, a location number other than -1 characters 7 to 10.
QString ADCMovedOwnerID(const QString& ownerID, const QString& newProjectID, int32_t newLocationNumber);
