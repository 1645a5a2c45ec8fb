/*
 * Keeps one archive document's metadata, raw bytes and display form, and derives what lists,
 * dialogs and drawing need from them. Type and file name decide where the content lives, so
 * several methods branch on that first. ADC_DATA holds the loaded bytes, which ZipData and UnZip
 * convert in place. ADC_PRDATA holds the display form, which other code fills in, and StrBlt
 * chooses the drawing path by the alternative it finds there.
 */
#include "documents/TW_DocumentItem.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/IBorlexGraphicDocumentFactory.h"
#include "foundation/graphics/TSJPGImage.h"
#include "foundation/graphics/TSMetafile.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/Ext_Files.h"
#include "foundation/util/Ext_ZipStreams.h"
#include "foundation/util/W3_TC.h"
#include "schema/tables/TW_Record.h"

#include <QMimeDatabase>
#include <QPaintDevice>
#include <QPainter>
#include <QRect>

#include <cmath>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_DocumentItem, TW_Borlex)

TWClass_DocumentItem::TWClass_DocumentItem() = default;
// ADC_PRDATA owns its object through a unique_ptr, so plain member destruction would delete a
// borrowed document.
TWClass_DocumentItem::~TWClass_DocumentItem()
{
    // A borrowed map or graphic belongs to its owner, also when the item goes first.
    UnPrepareData();
}

void TWClass_DocumentItem::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyInt32>(PropADC_ID);
    InitProperty<TW_PropertyString>(PropADC_NAME);
    InitProperty<TW_PropertyString>(PropADC_TYPE);
    InitProperty<TW_PropertyString>(PropADC_DESC);
    InitProperty<TW_PropertyInt32>(PropADC_OPT);
    InitProperty<TW_PropertyString>(PropADC_FILE);
    InitProperty<TW_PropertyDateTime>(PropADC_DATETIME);
    InitProperty<TW_PropertyInt32>(PropADC_SIZE);
    InitProperty<TW_PropertyString>(PropADC_GUID);
    InitProperty<TW_PropertyString>(PropADCLink_DatabaseName);
    InitProperty<TW_PropertyString>(PropADCLink_PRJID);
    InitProperty<TW_PropertyString>(PropADCLink_INVID);
}

void TWClass_DocumentItem::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    ADC_PRINTICON = false;
    ADC_ForeignPRDATA = false;
    ADC_CreateFromURL = false;
}

void TWClass_DocumentItem::DoneRuntimeFields()
{
    ClearData();
    ADC_DESCRecord.reset();
    ADC_PicLogInfo.reset();
    ADC_DepthInfo.reset();
    TW_Borlex::DoneRuntimeFields();
}

void TWClass_DocumentItem::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    const auto* item = dynamic_cast<const TWClass_DocumentItem*>(source);
    if (!item)
        return;
    ADC_PRINTICON = item->ADC_PRINTICON;
    if (item->ADC_DATA)
        CopyADC_DATA(*item);
    if (item->ADC_DESCRecord) {
        // A fresh record takes the values, so each item owns its own. Prepared content is not
        // carried over.
        ADC_DESCRecord = TW_Borlex::CreateRoot<TWClass_Record>();
        ADC_DESCRecord->AssignValues(*item->ADC_DESCRecord);
    }
}

// ---- Options and kinds -------------------------------------------------------------------------

void TWClass_DocumentItem::SetOptionBit(int bit, bool value)
{
    // Bit 1 gives the mask 2: setting it turns options 5 into 7, clearing it turns 7 back into 5.
    const int32_t mask = int32_t{1} << bit;
    SetADC_OPT(value ? (ADC_OPT() | mask) : (ADC_OPT() & ~mask));
}

bool TWClass_DocumentItem::StoredInDB() const
{
    // An empty file name alone is not enough: a "NULL" item has none either, yet nothing of it is
    // stored.
    return ADC_FILE().isEmpty() && !IsUAN();
}

bool TWClass_DocumentItem::IsFileType(QStringView type) const
{
    return ADC_TYPE().compare(type, Qt::CaseInsensitive) == 0;
}

bool TWClass_DocumentItem::IsBorlexInternal() const
{
    return IsPreviewableFileType(ADC_TYPE());
}

bool TWClass_DocumentItem::DoShowWithExplorer() const
{
    return !(IsBorlexInternal() || IsNULL() || IsADCL() || IsRTF());
}

bool TWClass_DocumentItem::IsVirtualDocumentType(const QString& type)
{
    for (const char16_t* pseudo : {u"URL", u"ADCL", u"NULL"}) {
        if (type.compare(QStringView(pseudo), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool TWClass_DocumentItem::IsGisFileType(const QString& type)
{
    for (const char16_t* gis : {u"SHP", u"DXF", u"GRD", u"ECW", u"IMG", u"CSV", u"MIF", u"KML"}) {
        if (type.compare(QStringView(gis), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// ---- Prepared content --------------------------------------------------------------------------

TADCInfo* TWClass_DocumentItem::PreparedInfo() const
{
    // get_if gives null while the variant holds another alternative, so the four accessors work in
    // any state and at most one returns an object. The pointer is valid only until the prepared
    // content is replaced or cleared.
    const auto* held = std::get_if<std::unique_ptr<TADCInfo>>(&ADC_PRDATA);
    return held ? held->get() : nullptr;
}

TSJPGImage* TWClass_DocumentItem::PreparedPicture() const
{
    const auto* held = std::get_if<std::unique_ptr<TSJPGImage>>(&ADC_PRDATA);
    return held ? held->get() : nullptr;
}

TSMetafile* TWClass_DocumentItem::PreparedMetafile() const
{
    const auto* held = std::get_if<std::unique_ptr<TSMetafile>>(&ADC_PRDATA);
    return held ? held->get() : nullptr;
}

TW_Borlex* TWClass_DocumentItem::PreparedDocument() const
{
    const auto* held = std::get_if<std::unique_ptr<TW_Borlex>>(&ADC_PRDATA);
    return held ? held->get() : nullptr;
}

bool TWClass_DocumentItem::IsPreparedBorlexGraphic() const
{
    // Comparing the class name spares this file the graphic's header. An object of a derived class
    // with its own name does not match.
    const TW_Borlex* document = PreparedDocument();
    return document && document->ClassType().Name() == u"TWClass_Graphic"_s;
}

bool TWClass_DocumentItem::IsPreparedVEZOMap() const
{
    const TW_Borlex* document = PreparedDocument();
    return document && document->ClassType().Name() == u"TWClass_VEZO_Map"_s;
}

// ---- Content -----------------------------------------------------------------------------------

void TWClass_DocumentItem::UnLoadData()
{
    ADC_DATA.reset();
}

// The release has to come before the variant is reset, as the reset deletes whatever it still
// owns. The borrowed mark matters only for a document object; a note, picture or metafile is freed
// either way.
void TWClass_DocumentItem::UnPrepareData()
{
    if (ADC_ForeignPRDATA) {
        // Borrowed: the owner frees it.
        if (auto* document = std::get_if<std::unique_ptr<TW_Borlex>>(&ADC_PRDATA))
            (void)document->release();
    }
    ADC_PRDATA = std::monostate();
    ADC_ForeignPRDATA = false;
    // The placement must not keep the map that goes.
    if (ADC_VEZOMapInfo)
        ADC_VEZOMapInfo->ConnectMap(nullptr);
}

void TWClass_DocumentItem::ClearData()
{
    UnLoadData();
    UnPrepareData();
}

void TWClass_DocumentItem::ResetDocumentItem()
{
    ResetProperties();
    ClearData();
    ADC_DESCRecord.reset();
}

// ADC_SIZE and the compressed bit are not touched, so the caller must bring them in line with the
// copied bytes.
void TWClass_DocumentItem::CopyADC_DATA(const TWClass_DocumentItem& source)
{
    if (!source.ADC_DATA) {
        ADC_DATA.reset();
        return;
    }
    ADC_DATA = std::make_unique<TBorlexStream>(source.ADC_DATA->Data());
}

QString TWClass_DocumentItem::GetZipName() const
{
    const QString name = ADC_NAME().isEmpty() ? u"DATA"_s : ADC_NAME();
    return name + u'.' + ADC_TYPE();
}

// Expects plain content: DataCompressed is not consulted, so a second call would pack the archive
// again. The original size is read first because the packing replaces the bytes. It and the new
// ADC_SIZE fit the arguments of ZipProzent.
int32_t TWClass_DocumentItem::ZipData()
{
    if (!ADC_DATA)
        return 0;
    const auto original = static_cast<int32_t>(ADC_DATA->Size());
    ZipStreamInPlace(*ADC_DATA, GetZipName());
    SetADC_SIZE(static_cast<int32_t>(ADC_DATA->Size()));
    SetDataCompressed(true);
    return original;
}

void TWClass_DocumentItem::UnZip(bool updateProperties, int64_t maxUnpackedSize)
{
    if (!ADC_DATA)
        return;
    try {
        // A negative limit stands for the general ZipStreamMaxUnpackedSize; 0 is passed on as
        // given.
        UnzipStreamInPlace(*ADC_DATA, maxUnpackedSize < 0 ? ZipStreamMaxUnpackedSize : maxUnpackedSize);
    } catch (const EBorlexError& e) {
        // The archive's own refusal is 2916 already.
        if (e.WDError() == 2916)
            throw;
        // Other errors are wrapped in 2916, so callers can test for one number and still have the
        // cause in the chain.
        RaiseChainedErrorRes(e, 1, 2916);
    } catch (const std::exception& e) {
        RaiseChainedErrorRes(e, 1, 2916);
    }
    // Reached only after successful unpacking, so after a failure size and bit still describe the
    // archive. Without updateProperties they go on describing the packed form although ADC_DATA is
    // already plain.
    if (updateProperties) {
        SetADC_SIZE(static_cast<int32_t>(ADC_DATA->Size()));
        SetDataCompressed(false);
    }
}

// Packing 1600 bytes to 300 saves 81.25 percent; times ten that is 812.5, which rounds to the even
// 812 and returns 81.2. An original size of 0 or less returns 0 before the division.
double TWClass_DocumentItem::ZipProzent(int64_t originalSize, int64_t packedSize)
{
    if (originalSize <= 0)
        return 0;
    const double saved =
        (100.0 - static_cast<double>(packedSize) / static_cast<double>(originalSize) * 100.0) * 10.0;
    // Round half to even, as the stored percentages always were.
    return std::nearbyint(saved) / 10.0;
}

// ---- Names and values --------------------------------------------------------------------------

QString TWClass_DocumentItem::GetParentDocumentName() const
{
    const QString file = ADC_FILE();
    const qsizetype bar = file.indexOf(u'|');
    return (bar < 0 ? file : file.left(bar)).trimmed();
}

QString TWClass_DocumentItem::GetFileNameString(const QString& realFileName) const
{
    if (StoredInDB())
        return LocalizedString(2324);
    if (IsNULL())
        return u"-"_s;
    if (IsADCL())
        return ADC_FILE();
    return realFileName;
}

QString TWClass_DocumentItem::GetDocumentTypeName() const
{
    if (IsNULL())
        return LocalizedString(2920);
    if (IsADCL())
        return LocalizedString(2198);
    if (IsVEZOMap())
        return LocalizedString(4958);
    // Only the extension of the made-up name is looked up, so no such file has to exist. For an
    // unknown extension the MIME database answers with its default type, and the bare type text is
    // used instead.
    const QMimeDatabase mimes;
    const QMimeType mime =
        mimes.mimeTypeForFile(u"document."_s + ADC_TYPE().toLower(), QMimeDatabase::MatchExtension);
    return mime.isDefault() ? ADC_TYPE() : mime.comment();
}

QString TWClass_DocumentItem::GetFileSaveFilter() const
{
    const QString type = ADC_TYPE();
    return GetDocumentTypeName() + u" (*."_s + type + u")|*."_s + type;
}

// Pseudo types are sorted out first: StoredInDB is false for them, so they would otherwise reach
// the file lookup. For content packed by ZipData the result is the packed size.
int64_t TWClass_DocumentItem::GetSize(const QString& realFileName) const
{
    if (IsUAN())
        return -1;
    if (StoredInDB())
        return ADC_SIZE();
    return Ext_FileSize(realFileName);
}

QString TWClass_DocumentItem::GetSizeString(const QString& realFileName) const
{
    const int64_t size = GetSize(realFileName);
    // Dividing and adding one keeps an empty file from showing 0: 0 and 1023 bytes give "1", 1024
    // bytes give "2".
    return size < 0 ? u"-"_s : QString::number(size / 1024 + 1);
}

double TWClass_DocumentItem::GetLastDate(const QString& realFileName) const
{
    if (IsUAN())
        return 0;
    if (StoredInDB())
        return ADC_DATETIME();
    return GetFileDate(realFileName);
}

// A date of 0 counts as unknown. GetLastDate returns 0 for the pseudo types too, so they are
// handled before it to show "-".
QString TWClass_DocumentItem::GetLastDateString(const QString& realFileName) const
{
    if (IsUAN())
        return u"-"_s;
    const double date = GetLastDate(realFileName);
    return date == 0 ? LocalizedString(2893) : Ext_DateTimeToStrLocal(date);
}

// The first matching test decides, so order matters for a type that could pass several. The first
// number of a pair is for content in the database, the second for everything else: a stored PDF
// gets 74, a linked one 75. Types that match no test end at 358 or 359.
int32_t TWClass_DocumentItem::GetTreeViewImageIndex() const
{
    const bool stored = StoredInDB();
    const auto pick = [stored](int32_t inDatabase, int32_t other) { return stored ? inDatabase : other; };
    if (IsNULL())
        return 228;
    if (IsFileType(u"WLO") || IsFileType(u"WGF"))
        return pick(227, 331);
    if (IsFileType(u"WLL"))
        return pick(332, 333);
    if (IsVEZOMap())
        return 190;
    if (IsFileType(u"DOC") || IsFileType(u"DOCX"))
        return pick(49, 53);
    if (IsFileType(u"XLS") || IsFileType(u"XLSX") || IsFileType(u"XLSM"))
        return pick(72, 73);
    if (IsPDF())
        return pick(74, 75);
    if (IsRTF())
        return pick(356, 357);
    if (RasterImageTypeOfFile(ADC_TYPE()) || IsMetafileType(ADC_TYPE()))
        return pick(29, 89);
    if (IsGisFileType(ADC_TYPE()))
        return pick(118, 246);
    return pick(358, 359);
}

QString TWClass_DocumentItem::GetBorlexProjectID() const
{
    return ADCLink_INVID() == u"DATABASE"_s ? QString() : ADCLink_PRJID();
}

// "PROJECT" and "DATABASE" are markers rather than ids, so the project id is returned in their
// place.
QString TWClass_DocumentItem::GetINVID_PRJID() const
{
    const QString owner = ADCLink_INVID();
    if (owner == u"PROJECT"_s || owner == u"DATABASE"_s)
        return ADCLink_PRJID();
    return owner;
}

bool TWClass_DocumentItem::GetImageSize(int32_t& width, int32_t& height) const
{
    const TSJPGImage* picture = PreparedPicture();
    if (!picture || picture->IntImage().isNull()) {
        width = -1;
        height = -1;
        return false;
    }
    width = picture->IntImage().width();
    height = picture->IntImage().height();
    return true;
}

// ---- Links -------------------------------------------------------------------------------------

QString ADCMovedOwnerID(const QString& ownerID, const QString& newProjectID, int32_t newLocationNumber)
{
    if (ownerID == u"PROJECT"_s || ownerID == u"DATABASE"_s)
        return ownerID;
    // With project "P00002" and location 12, "P000010003M00001" first becomes "P000020003M00001",
    // then "P000020012M00001". The second step cuts at position 10 of the new text, so it relies
    // on a project id of six characters. Anything beyond character 16 is dropped.
    QString moved = newProjectID + ownerID.mid(6, 10);
    if (newLocationNumber != -1)
        moved = newProjectID + Ext_IntToStrZero(newLocationNumber, 4) + moved.mid(10, 6);
    return moved;
}

void TWClass_DocumentItem::ChangeADCLink(const QString& newProjectID, int32_t newLocationNumber)
{
    SetADCLink_PRJID(newProjectID);
    SetADCLink_INVID(ADCMovedOwnerID(ADCLink_INVID(), newProjectID, newLocationNumber));
}

TADC_VEZOMapInfo* TWClass_DocumentItem::VEZO_CreateMapInfo(TW_Borlex* mapLayout)
{
    // Layout and map are connected only at creation; later calls ignore the argument. A map
    // prepared afterwards has to be connected by whoever prepares it.
    if (!ADC_VEZOMapInfo) {
        ADC_VEZOMapInfo = std::make_unique<TADC_VEZOMapInfo>();
        ADC_VEZOMapInfo->ConnectLayout(mapLayout);
        if (IsPreparedVEZOMap())
            ADC_VEZOMapInfo->ConnectMap(PreparedDocument());
    }
    return ADC_VEZOMapInfo.get();
}

bool TWClass_DocumentItem::StrBlt(TWO_DeviceContext& dc, const QRect& destRect, int32_t /*pixelsPerInch*/,
                                  bool inGraph, bool fit, const QRect& /*clipRect*/)
{
    QPainter* painter = dc.Painter();
    if (const TSMetafile* metafile = PreparedMetafile())
        return painter && metafile->StrBlt(*painter, destRect, fit);
    if (TSJPGImage* picture = PreparedPicture()) {
        if (!painter)
            return false;
        picture->DrawWithEffects(*painter, fit, destRect);
        return true;
    }
    if (IsPreparedBorlexGraphic()) {
        TWL_ExtendedDrawOptions options;
        // The defaults come first, as they would overwrite the fields set below.
        InitDrawOptions(0, options.DrawOptions);
        options.DrawOptions.OutDest = WLDT_Screen;
        options.DrawOptions.NoDataScreen = false;
        options.DrawOptions.DrawGroup = false;
        options.KeepAspect = fit;
        IBorlexGraphicDocumentFactory::Current().DrawGraphicDocument(*PreparedDocument(), dc, destRect,
                                                                     options);
        return true;
    }
    if (IsPreparedVEZOMap())
        return false;
    // The note is written but the result stays false, so callers can tell it from drawn content.
    if (const TADCInfo* info = PreparedInfo(); info && !info->ADC_Info.isEmpty() && !inGraph && painter)
        painter->drawText(destRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, info->ADC_Info);
    return false;
}

// The white fill comes first, so the device has a defined background even when StrBlt draws
// nothing. The painter stays active until the method returns, and Qt allows no second painter on
// the device meanwhile.
bool TWClass_DocumentItem::DrawPreview(QPaintDevice& device)
{
    QPainter painter(&device);
    const QRect area(0, 0, device.width(), device.height());
    painter.fillRect(area, Qt::white);
    TWO_DeviceContext dc(&painter);
    return StrBlt(dc, area, device.logicalDpiX(), false, true, QRect());
}
