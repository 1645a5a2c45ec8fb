/*
 * Leads the adding or replacing of a document through its steps. AddFiles or a Prepare method
 * fills FItem, Next settles its name, content or link, SelectDescription attaches the description
 * record, and Finish writes everything in one transaction. FItem joins the object's set at
 * construction and leaves it again unless Finish succeeds. FAddInfo holds the rules of the current
 * type and decides about storage, packing and size in the later steps, so it is filled before
 * ApplyStorage runs. Questions and messages go through FTalk.
 */
#include "archive/commands/TAddDocumentController.h"

#include "archive/commands/TDocumentDescriptionRegistration.h"
#include "archive/commands/TW_ADC_NewDocument.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "documents/TADCObjectTypeDefs.h"
#include "documents/TW_DocumentItem.h"
#include "documents/TW_DocumentItems.h"
#include "documents/TW_DocumentStructure.h"
#include "documents/TW_DocumentStructureNode.h"
#include "documents/TW_DocumentsOfObject.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/util/Ext_Files.h"
#include "foundation/util/TW_OpenDatabaseFiles.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/sql/TWDOBASDatabase.h"
#include "schema/tables/TW_Record.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TAddDocumentControllerDetail {

// Numbers of localized texts. AddTextAddDocument also titles the progress, and
// AddTextFileNotReadable is raised as an error. Some texts take arguments, which the call has to
// supply in the list of LocalizedStringFmt.
constexpr uint16_t AddTextAddDocument = 2856;
constexpr uint16_t AddTextUnknownType = 2855;
constexpr uint16_t AddTextTypeNotAllowed = 2908;
constexpr uint16_t AddTextContactAdministrator = 2909;
constexpr uint16_t AddTextRelatedFiles = 2205;
constexpr uint16_t AddTextRelatedFilesLink = 2207;
constexpr uint16_t AddTextLargeFile = 2208;
constexpr uint16_t AddTextCreateDocument = 1661;
constexpr uint16_t AddTextNameMissing = 1643;
constexpr uint16_t AddTextWithoutDocument = 2920;
constexpr uint16_t AddTextOnlyDescriptions = 2918;
constexpr uint16_t AddTextDocumentDescription = 2877;
constexpr uint16_t AddTextCompress = 2913;
constexpr uint16_t AddTextCompressSmaller = 2984;
constexpr uint16_t AddTextCompressLarger = 2987;
constexpr uint16_t AddTextCompressStill = 2986;
constexpr uint16_t AddTextTooLarge = 2914;
constexpr uint16_t AddTextOnlyLink = 2866;
constexpr uint16_t AddTextNoLink = 2915;
constexpr uint16_t AddTextMaxSizeSetting = 2867;
constexpr uint16_t AddTextHintDatabase = 2868;
constexpr uint16_t AddTextHintLink = 2869;
constexpr uint16_t AddTextLinkOutside = 4062;
constexpr uint16_t AddTextLinkOutsideAdvice = 4063;
constexpr uint16_t AddTextLinkOutsideQuestion = 4064;
constexpr uint16_t AddTextFileNotReadable = 3692;
constexpr uint16_t AddTextNewRTF = 4638;
constexpr uint16_t AddTextNewGraphic = 1378;
constexpr uint16_t AddTextSaveGraphicFirst = 2960;
constexpr uint16_t AddTextCheckSavedLink = 2961;
constexpr uint16_t AddTextLayoutFilter = 1407;
constexpr uint16_t AddTextGraphicFilter = 1564;

QString CompleteBaseName(const QString& fileName)
{
    return QFileInfo(fileName).completeBaseName();
}

// Other files of the folder with the same base name and another extension.
bool HasRelatedFiles(const QString& fileName)
{
    // For "plan.shp" a "Plan.dbf" beside it counts as related, since case is ignored. The base
    // name reaches to the last dot, so "plan.v2.shp" and "plan.shp" are not related. PrepareFile
    // then proposes a link, as the database would take in just the one file.
    const QFileInfo info(fileName);
    const QDir folder = info.absoluteDir();
    const QString base = info.completeBaseName();
    for (const QFileInfo& other : folder.entryInfoList(QDir::Files)) {
        if (other.fileName().compare(info.fileName(), Qt::CaseInsensitive) == 0)
            continue;
        if (other.completeBaseName().compare(base, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QByteArray ReadFileBytes(const QString& fileName)
{
    // Stands before the open, since reading a database file the program has in use would drop the
    // locks of its connection. A file that cannot be opened raises an error instead of passing for
    // an empty one.
    CheckNotOpenDatabaseFile(fileName);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EBorlexError::CreateResFmt(AddTextFileNotReadable, {fileName});
    return file.readAll();
}

} // namespace TAddDocumentControllerDetail

using namespace TAddDocumentControllerDetail;

QString NewRTFDocumentText()
{
    // One empty paragraph in Verdana; \fs counts half points, so \fs20 is a size of 10 points.
    return u"{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fswiss\\fcharset0 Verdana;}}"
           "\\viewkind4\\uc1\\pard\\f0\\fs20\\par}"_s;
}

TAddDocumentController::TAddDocumentController(TWClass_Database& database, TWClass_DocumentsOfObject& documents,
                                               TWClass_DocumentItem* oldItem, TAddDocumentTalk talk)
    : FDatabase(database), FDocuments(documents), FOldItem(oldItem), FTalk(std::move(talk))
{
    FItem = FDocuments.DocumentItems()->AddItem();
    // A replacement starts with the kind of the old document; one that is neither URL, NULL nor
    // ADCL keeps the default kind.
    if (FOldItem) {
        if (FOldItem->IsURL())
            FActType = ad_url;
        else if (FOldItem->IsNULL())
            FActType = ad_null;
        else if (FOldItem->IsADCL())
            FActType = ad_adcl;
    }
}

// FFinished is set after the transaction went through, so closing after a failed Finish also takes
// the item out of the set.
TAddDocumentController::~TAddDocumentController()
{
    // Cancelled: the new item leaves the set, and nothing half-made stays behind.
    if (!FFinished && FItem)
        FDocuments.DocumentItems()->FreeCollectionItem(FItem);
}

// Clears the item in place: FItem keeps its address and its position in the set. FStoreLink and
// FCompress hold their old values until the next ApplyStorage, and FAddedFiles is left alone
// because AddFiles resets the item while it uses the list.
void TAddDocumentController::ResetItem()
{
    FItem->ResetDocumentItem();
    FAddInfo = {};
    FStorageChoice = false;
}

void TAddDocumentController::SetLinkData(TWClass_DocumentItem& item) const
{
    item.SetADCLink_DatabaseName(FDatabase.DatabaseName());
    item.SetADCLink_PRJID(FDocuments.PRJID);
    item.SetADCLink_INVID(FDocuments.INVID);
}

// Choosing the same kind again keeps what was prepared; a real change discards it.
void TAddDocumentController::SetKind(TADCAddType kind)
{
    if (kind == FActType)
        return;
    FActType = kind;
    ResetItem();
}

// Asks the type rules for the three kinds without content of their own. The others answer true
// here, since their type is known later and is then tested by CheckType.
bool TAddDocumentController::PseudoKindAllowed(TADCAddType kind) const
{
    const char16_t* type = kind == ad_url ? u"URL" : kind == ad_adcl ? u"ADCL" : kind == ad_null ? u"NULL" : nullptr;
    if (!type)
        return true;
    TADCAddObjectInfo info;
    FDatabase.DOCUMENTS_GetTypeInfo(QString::fromUtf16(type), info);
    return info.CanAdd;
}

// The type must have 1 to 8 characters, so a file without an extension is refused and so is a type
// of 9 letters. FAddInfo is exchanged on success only; a refusal leaves the earlier rules
// standing.
bool TAddDocumentController::CheckType(const QString& type, const QString& caption)
{
    if (type.isEmpty() || type.size() > 8) {
        FTalk.Inform(LocalizedString(AddTextUnknownType), caption);
        return false;
    }
    TADCAddObjectInfo info;
    FDatabase.DOCUMENTS_GetTypeInfo(type, info);
    if (!info.CanAdd) {
        FTalk.Inform(LocalizedStringFmt(AddTextTypeNotAllowed, {type}) + u'\n' + LocalizedString(AddTextContactAdministrator),
                     caption);
        return false;
    }
    FAddInfo = info;
    return true;
}

void TAddDocumentController::FillFromFile(TWClass_DocumentItem& item, const QString& fileName) const
{
    const QFileInfo info(fileName);
    item.SetADC_TYPE(info.suffix().toUpper());
    item.SetADC_NAME(info.completeBaseName());
    item.SetADC_FILE(fileName);
    item.SetADC_DATETIME(GetFileDate(fileName));
    // Capped because the size field has 32 bits: a file of 3221225472 bytes is entered as
    // 2147483647, where a bare cast would give a negative size. KeepData later enters the size of
    // the bytes it really read.
    item.SetADC_SIZE(static_cast<int32_t>(std::min<int64_t>(info.size(), INT32_MAX)));
    SetLinkData(item);
}

// Gathers the files over several calls, without duplicates in any case of letters. A replacement
// exchanges one document for one, so of A.pdf and B.pdf only B.pdf remains.
bool TAddDocumentController::AddFiles(const QStringList& files)
{
    if (files.isEmpty())
        return false;
    if (Replacing())
        FAddedFiles.clear();
    for (const QString& file : files)
        if (!FAddedFiles.contains(file, Qt::CaseInsensitive))
            FAddedFiles.append(file);
    if (Replacing() && FAddedFiles.size() > 1)
        FAddedFiles = {FAddedFiles.last()};
    ResetItem();
    // The last file fills FItem; the others wait in the list for AddFurtherFiles, which gives them
    // the same description and storage choice. If the last one is refused, it leaves the list and
    // the item is emptied again.
    FAddedFileName = FAddedFiles.last();
    if (!PrepareFile(FAddedFileName)) {
        FAddedFiles.removeAll(FAddedFileName);
        ResetItem();
        return false;
    }
    return true;
}

bool TAddDocumentController::PrepareFile(const QString& fileName)
{
    ResetItem();
    const QFileInfo info(fileName);
    if (!CheckType(info.suffix().toUpper(), fileName))
        return false;
    FillFromFile(*FItem, fileName);
    bool proposeLink = false;
    // The two tests exclude each other, so a large file with related files brings one message and
    // not two. FavouredLink proposes the link without a message.
    if (HasRelatedFiles(fileName)) {
        FTalk.Inform(LocalizedString(AddTextRelatedFiles) + u"\n\n"_s + LocalizedString(AddTextRelatedFilesLink),
                     LocalizedString(AddTextAddDocument));
        proposeLink = true;
    } else if (info.size() > LinkProposalSize) {
        FTalk.Inform(LocalizedStringFmt(AddTextLargeFile, {static_cast<int32_t>(LinkProposalSize / (1024 * 1024))}),
                     LocalizedString(AddTextAddDocument));
        proposeLink = true;
    }
    ApplyStorage(proposeLink || FAddInfo.FavouredLink);
    return true;
}

bool TAddDocumentController::PrepareNewRTF()
{
    auto rtfTemplate = TW_Borlex::CreateRoot<TWClass_ADC_NewRTFTemplate>();
    return PrepareNewDocument(*rtfTemplate);
}

// Takes the content from the instance at once, so that KeepData finds it in ADC_DATA and has no
// file to read. The RTF template gives its text as Latin-1, other instances their saved bytes.
bool TAddDocumentController::PrepareNewDocument(TW_Borlex& instance)
{
    ResetItem();
    const QString type = instance.GetDocumentType().toUpper();
    if (type.isEmpty() || !CheckType(type, LocalizedString(AddTextCreateDocument)))
        return false;
    FItem->SetADC_TYPE(type);
    FItem->SetADC_DATETIME(Ext_NowDateTime());
    SetLinkData(*FItem);
    QByteArray content;
    if (const auto* rtf = dynamic_cast<const TWClass_ADC_NewRTFTemplate*>(&instance)) {
        FItem->SetADC_NAME(LocalizedString(AddTextNewRTF));
        content = rtf->RTFText().toLatin1();
    } else {
        // A new map is named after its kind, a new graphic "New graphic".
        FItem->SetADC_NAME(dynamic_cast<const TWClass_Graphic*>(&instance) ? LocalizedString(AddTextNewGraphic)
                                                                           : instance.GetUserClassName());
        content = instance.SaveToBytes();
    }
    FItem->ADC_DATA = std::make_unique<TBorlexStream>(content);
    FItem->SetADC_SIZE(static_cast<int32_t>(content.size()));
    // Needed here for the packing rule; its decision about the link is overruled by the lines that
    // follow.
    ApplyStorage(false);
    // A new document has no file to link to.
    FStoreLink = false;
    FStorageChoice = false;
    return true;
}

// Takes over the graphic and has to come before PrepareGraphic, which gives up without graphic
// data.
void TAddDocumentController::SetGraphic(std::unique_ptr<TADCAddGraphic> graphic)
{
    FGraphic = std::move(graphic);
}

bool TAddDocumentController::HasGraphic() const
{
    return FGraphic && FGraphic->GraphicData;
}

TGRFADCAddType TAddDocumentController::GraphicAddType() const
{
    return FGraphic ? FGraphic->AddType : grfad_unknown;
}

bool TAddDocumentController::WasNewGraphic() const
{
    return FGraphic && FGraphic->WasNewGraphic;
}

// Fills the item's type, name, file and date but no content; the graphic is turned into bytes by
// KeepGraphic when Next is called, and not at all for a link.
bool TAddDocumentController::PrepareGraphic()
{
    ResetItem();
    if (!HasGraphic() || (FActType != ad_grafik && FActType != ad_layout))
        return false;
    TWClass_Graphic& graphic = *FGraphic->GraphicData;
    const QString type = graphic.IsLayout() ? u"WLO"_s : u"WGF"_s;
    if (!CheckType(type, LocalizedString(AddTextAddDocument)))
        return false;
    FItem->SetADC_TYPE(type);
    FItem->SetADC_NAME(graphic.Description());
    FItem->SetADC_FILE(graphic.ClassFileName());
    // The graphic's own store date goes first; without a valid one the present time is entered.
    const QDateTime date =
        FGraphic->ADCStoreDate.isValid() ? FGraphic->ADCStoreDate : QDateTime::currentDateTime();
    double dayNumber = Ext_NowDateTime();
    Ext_EncodeDateTime(date.date().year(), date.date().month(), date.date().day(), date.time().hour(),
                       date.time().minute(), date.time().second(), 0, dayNumber);
    FItem->SetADC_DATETIME(dayNumber);
    SetLinkData(*FItem);
    // Stored in the database unless the user chooses the link.
    ApplyStorage(false);
    return true;
}

void TAddDocumentController::KeepGraphic()
{
    // A layout is stored as a layout, a graphic as a graphic, whatever the page showed; the
    // handed-over graphic keeps its own flag.
    TWClass_Graphic& graphic = *FGraphic->GraphicData;
    // The flag is changed just for the saving and put back on both ways out, also when SaveToBytes
    // raises.
    const bool asLayout = FActType == ad_layout;
    const bool wasLayout = graphic.IsLayout();
    graphic.SetIsLayout(asLayout);
    QByteArray bytes;
    try {
        bytes = graphic.SaveToBytes();
    } catch (...) {
        graphic.SetIsLayout(wasLayout);
        throw;
    }
    graphic.SetIsLayout(wasLayout);
    if (asLayout)
        FGraphic->AddType = LayoutAddType(FGraphic->AddType);
    // The type is set again because the page may differ from the graphic: one that is no layout
    // was prepared as "WGF", but with the kind ad_layout it is stored as "WLO".
    FItem->SetADC_TYPE(asLayout ? u"WLO"_s : u"WGF"_s);
    FItem->ADC_DATA = std::make_unique<TBorlexStream>(bytes);
    FItem->SetADC_SIZE(static_cast<int32_t>(bytes.size()));
}

// True only if the graphic needs no saving. After a successful save the answer is still false, but
// MustSaveIfLink is cleared, so the following call passes. If the user declines or chooses no
// file, the flag stays and the question returns.
bool TAddDocumentController::LinkGraphic()
{
    if (!FGraphic->MustSaveIfLink)
        return true;
    const QString caption = LocalizedString(AddTextAddDocument);
    const bool layout = FActType == ad_layout || FGraphic->GraphicData->IsLayout();
    if (FTalk.AskYesNo(LocalizedString(AddTextSaveGraphicFirst), caption, true) && FTalk.ChooseSaveFile) {
        QString fileName =
            FTalk.ChooseSaveFile(LocalizedString(layout ? AddTextLayoutFilter : AddTextGraphicFilter));
        if (!fileName.isEmpty()) {
            const QString extension = layout ? u".WLO"_s : u".WGF"_s;
            // A name with another extension has it exchanged: "section.txt" becomes "section.WGF"
            // for a graphic, while "section.wgf" stays as typed.
            if (!fileName.endsWith(extension, Qt::CaseInsensitive))
                fileName =
                    QFileInfo(fileName).path() + u'/' + QFileInfo(fileName).completeBaseName() + extension;
            FGraphic->GraphicData->SetIsLayout(layout);
            FGraphic->GraphicData->SaveToFile(fileName);
            FGraphic->MustSaveIfLink = false;
            FItem->SetADC_FILE(fileName);
            FItem->SetADC_DATETIME(GetFileDate(fileName));
            FTalk.Inform(LocalizedString(AddTextCheckSavedLink), caption);
        }
    }
    // The user sees the link first: the next "Next" goes on.
    return false;
}

// The proposal counts only if the type allows both ways. A type for links alone gives a link even
// when none was proposed, and a type for the database alone ignores the proposal.
void TAddDocumentController::ApplyStorage(bool proposeLink)
{
    FStorageChoice = FAddInfo.CanStoreInDB && FAddInfo.CanStoreLink;
    if (FStorageChoice)
        FStoreLink = proposeLink;
    else
        FStoreLink = !FAddInfo.CanStoreInDB;
    // 1 forces packing and 2 forbids it; any other value starts with packing if the database is
    // allowed. CompressionChoice leaves the choice open for 0 alone.
    switch (FAddInfo.ZipOption) {
    case 1:
        FCompress = true;
        break;
    case 2:
        FCompress = false;
        break;
    default:
        FCompress = FAddInfo.CanStoreInDB;
        break;
    }
}

// ResetItem empties the type and a successful preparation fills it, so the type serves as the mark
// that something is prepared.
bool TAddDocumentController::HasSelection() const
{
    return !FItem->ADC_TYPE().isEmpty();
}

bool TAddDocumentController::CanStoreInDB() const
{
    return FAddInfo.CanStoreInDB;
}

bool TAddDocumentController::CanStoreLink() const
{
    return FAddInfo.CanStoreLink;
}

bool TAddDocumentController::CompressionChoice() const
{
    return FAddInfo.ZipOption == 0 && !FStoreLink && FAddInfo.CanStoreInDB;
}

QString TAddDocumentController::StorageHint() const
{
    return LocalizedString(FStoreLink ? AddTextHintLink : AddTextHintDatabase);
}

// Shows the link in the alias form that Finish will store.
QString TAddDocumentController::LinkName() const
{
    const QString file = FItem->ADC_FILE();
    return file.isEmpty() ? QString() : FDatabase.DOCUMENTS_GetAliasFileName(file);
}

// Turns graphic kinds into layout kinds and keeps the database ones apart from the others; a kind
// not listed comes back unchanged.
TGRFADCAddType TAddDocumentController::LayoutAddType(TGRFADCAddType handedOver)
{
    switch (handedOver) {
    case grfad_grafik:
    case grfad_layoutlist:
        return grfad_layout;
    case grfad_dbgrafik:
    case grfad_dblayoutlist:
        return grfad_dblayout;
    default:
        return handedOver;
    }
}

QString TAddDocumentController::CompressionQuestion(int64_t originalSize, int64_t packedSize,
                                                    int32_t smallCompression)
{
    const double percent = TWClass_DocumentItem::ZipProzent(originalSize, packedSize);
    if (!(smallCompression > percent))
        return QString();
    const QString shown = QString::number(std::fabs(percent), 'f', 1);
    return LocalizedStringFmt(percent < 0 ? AddTextCompressLarger : AddTextCompressSmaller, {shown}) + u'\n' +
           LocalizedString(AddTextCompressStill);
}

// True lets the user go on to the description, false keeps the page. Files, new documents and
// graphics were prepared before and are completed here; the kinds URL, ADCL and NULL are built
// here from the two entries.
bool TAddDocumentController::Next(const QString& name, const QString& linkTarget)
{
    switch (FActType) {
    case ad_file:
    case ad_new:
    case ad_grafik:
    case ad_layout:
        if (name.trimmed().isEmpty()) {
            FTalk.Inform(LocalizedString(AddTextNameMissing), LocalizedString(AddTextAddDocument));
            return false;
        }
        if (!HasSelection())
            return false;
        // One typed name cannot serve several documents, so with more files each keeps its own
        // base name.
        if (FAddedFiles.size() <= 1)
            FItem->SetADC_NAME(name);
        // Goes before the link check, because LinkGraphic can still change the file which that
        // check reads.
        if (!KeepData())
            return false;
        if (FStoreLink && !CheckDesktopDatabaseLink())
            return false;
        break;
    case ad_url:
    case ad_adcl:
    case ad_null: {
        // Built from nothing at each call, so going back and pressing "Next" again leaves no trace
        // of the earlier entry.
        ResetItem();
        QString type;
        if (FActType == ad_url) {
            type = u"URL"_s;
            FItem->SetADC_NAME(name);
            FItem->SetADC_FILE(name);
        } else if (FActType == ad_adcl) {
            type = u"ADCL"_s;
            FItem->SetADC_NAME(name);
            FItem->SetADC_FILE(linkTarget);
        } else {
            type = u"NULL"_s;
            FItem->SetADC_NAME(name.isEmpty() ? LocalizedString(AddTextWithoutDocument) : name);
        }
        FItem->SetADC_TYPE(type);
        FDatabase.DOCUMENTS_GetTypeInfo(type, FAddInfo);
        SetLinkData(*FItem);
        break;
    }
    }
    // A type without descriptions is reported but does not hold the user back.
    if (DescriptionTypes().empty())
        FTalk.Inform(LocalizedStringFmt(AddTextOnlyDescriptions, {AllowedDescriptions()}),
                     LocalizedString(AddTextDocumentDescription));
    return true;
}

bool TAddDocumentController::KeepData()
{
    // A link needs no content. Only a graphic may first have to be saved to a file, which
    // LinkGraphic settles.
    if (FStoreLink)
        return (FActType != ad_grafik && FActType != ad_layout) || !HasGraphic() || LinkGraphic();
    TProgressActionScope progress(AddTextAddDocument, 2, false);
    ProgressAction_SetActionTxtInc(FItem->ADC_NAME());
    if ((FActType == ad_grafik || FActType == ad_layout) && HasGraphic())
        KeepGraphic();
    // Read at each call, so the content is that of the file at this moment, and a try that dropped
    // ADC_DATA can be repeated.
    if (FActType == ad_file) {
        const QByteArray bytes = ReadFileBytes(FItem->ADC_FILE());
        FItem->ADC_DATA = std::make_unique<TBorlexStream>(bytes);
        FItem->SetADC_SIZE(static_cast<int32_t>(bytes.size()));
    }
    if (!FItem->ADC_DATA)
        return false;
    if (FCompress) {
        ProgressAction_SetActionTxtInc(LocalizedString(AddTextCompress) + u": "_s + FItem->ADC_NAME());
        // Kept from before the packing, to be put back if the user declines the result.
        const QByteArray plain = FItem->ADC_DATA->Data();
        try {
            FItem->ZipData();
        } catch (...) {
            // Drops the content when packing fails, so that nothing half-packed can be stored.
            FItem->ADC_DATA.reset();
            throw;
        }
        if (FActType != ad_new) {
            const QString question = CompressionQuestion(
                plain.size(), FItem->ADC_SIZE(), FDatabase.DOCUMENTS_GetObjectTypeDefs().SmallCompression);
            // Yes keeps the packed bytes. No puts back content, size and flag together, as the
            // three must agree for a later reader.
            if (!question.isEmpty() && !FTalk.AskYesNo(question, LocalizedString(AddTextCompress), true)) {
                FItem->ADC_DATA = std::make_unique<TBorlexStream>(plain);
                FItem->SetADC_SIZE(static_cast<int32_t>(plain.size()));
                FItem->SetDataCompressed(false);
            }
        }
    }
    // MaxDBSize counts units of 1024 bytes: 2048 gives 2097152, and a document of exactly this
    // size still passes. The cast comes before the multiplication, as 4000000 units would overflow
    // 32 bits. A limit of 0 admits empty content alone. The size compared is the packed one if
    // packing was kept.
    const int64_t limit = static_cast<int64_t>(FAddInfo.MaxDBSize) * 1024;
    if (limit < FItem->ADC_SIZE()) {
        FItem->ADC_DATA.reset();
        FItem->SetDataCompressed(false);
        FTalk.Inform(LocalizedStringFmt(AddTextTooLarge, {FAddInfo.MaxDBSize}) + u"\n\n"_s +
                         LocalizedString(FAddInfo.CanStoreLink ? AddTextOnlyLink : AddTextNoLink) + u"\n\n"_s +
                         LocalizedString(AddTextMaxSizeSetting),
                     LocalizedString(AddTextAddDocument));
        return false;
    }
    return true;
}

// Asks before a link leaves the folder of a desktop database; any other database, or one without a
// file name, passes unasked.
bool TAddDocumentController::CheckDesktopDatabaseLink()
{
    TPJO_Database* physical = FDatabase.WDODatabase();
    if (!physical || !physical->WDO_IsDesktopDataBase(QString()))
        return true;
    const QString databaseFile = physical->DesktopDBFileName();
    const QString folder = QFileInfo(databaseFile).absolutePath();
    const QString file = FItem->ADC_FILE();
    // The added slash makes the comparison end at a whole folder name: "D:/Data" does not take in
    // "D:/Data2/a.pdf".
    if (databaseFile.isEmpty() || file.startsWith(folder + u'/', Qt::CaseInsensitive))
        return true;
    return FTalk.AskYesNo(LocalizedStringFmt(AddTextLinkOutside, {file, databaseFile}) + u"\n\n"_s +
                              LocalizedString(AddTextLinkOutsideAdvice) + u"\n\n"_s +
                              LocalizedString(AddTextLinkOutsideQuestion),
                          LocalizedString(AddTextAddDocument), true);
}

QString TAddDocumentController::AllowedDescriptions() const
{
    return FAddInfo.Descriptors;
}

std::vector<std::pair<QString, QString>> TAddDocumentController::DescriptionTypes() const
{
    TPJO_Database* physical = FDatabase.WDODatabase();
    return DocumentDescriptionTypes(physical ? physical->DatabaseOTD() : nullptr, FAddInfo.Descriptors);
}

// The same code again returns at once and keeps the values already entered. A new code clears the
// record first, so no field of the former description type lingers.
void TAddDocumentController::SelectDescription(const QString& code)
{
    if (code.compare(FActDesc, Qt::CaseInsensitive) == 0)
        return;
    FActDesc = code;
    FItem->SetADC_DESC(code);
    TPJO_Database* physical = FDatabase.WDODatabase();
    if (physical && physical->DatabaseOTD())
        physical->DatabaseOTD()->LoadObjectTypeDictionaries(
            &FDatabase, code, {}, {}, TWClass_ObjectTypeDefinitions::dilopt_CheckObjectTypeInstalled);
    if (!FItem->ADC_DESCRecord)
        FItem->ADC_DESCRecord = TW_Borlex::CreateRoot<TWClass_Record>();
    FItem->ADC_DESCRecord->Clear();
    // The old document's values fit only its own description type, so they are loaded and taken
    // over just for that one.
    if (FOldItem && FOldItem->ADC_DESC().compare(code, Qt::CaseInsensitive) == 0) {
        FDatabase.DOCUMENTS_LoadDocumentDescription(*FOldItem);
        if (FOldItem->ADC_DESCRecord)
            FItem->ADC_DESCRecord->AssignValues(*FOldItem->ADC_DESCRecord);
    }
}

int32_t TAddDocumentController::Finish()
{
    // URL, ADCL and NULL documents have no content to store, whatever FStoreLink says.
    const bool inDatabase = !FStoreLink && FActType != ad_url && FActType != ad_adcl && FActType != ad_null;
    // Files and graphics are linked in alias form; the targets of URL and ADCL stay as typed.
    if (FStoreLink && (FActType == ad_file || FActType == ad_grafik || FActType == ad_layout))
        FItem->SetADC_FILE(FDatabase.DOCUMENTS_GetAliasFileName(FItem->ADC_FILE()));
    if (inDatabase)
        FItem->SetADC_FILE(QString());
    // The tables are made before the transaction: one made inside it would be gone after a failure
    // while it counts as made, and the next try would fail on it.
    FDatabase.DOCUMENTS_PrepareTablesForAdding(FItem->ADC_DESC());
    // One transaction: the document, each further file and the removal of the one it replaces.
    QStringList tooLarge;
    // A rollback undoes the database but not the objects in memory, so these two lists note what
    // the catch block has to take out again.
    std::vector<TWClass_DocumentItem*> further;
    std::vector<TWClass_DocumentStructureNode*> placed;
    try {
        FDatabase.WDODatabase()->WDO_RunInTransaction([&] {
            FDatabase.DOCUMENTS_AddDocument(*FItem, inDatabase);
            FAddedDocs.append(FItem->ADC_ID());
            AddFurtherFiles(tooLarge, further);
            // The old document goes after the new ones are in, within the same transaction, so a
            // failure leaves it in place.
            if (FOldItem)
                FDatabase.DOCUMENTS_DeleteDocument(*FOldItem);
            if (FTargetFolder && FDocuments.DocumentStructure()) {
                placed.push_back(FDocuments.DocumentStructure()->AddDocument(FTargetFolder, FItem->ADC_ID()));
                for (const TWClass_DocumentItem* item : further)
                    placed.push_back(FDocuments.DocumentStructure()->AddDocument(FTargetFolder, item->ADC_ID()));
                FDatabase.DOCUMENTS_HandleStructure(tecmd_update, FDocuments);
            }
        });
    } catch (...) {
        // Nothing was written: the further items leave the set, the first stays for another try.
        for (TWClass_DocumentStructureNode* node : placed)
            if (node)
                node->FreeMySelf();
        // The numbers gathered so far belong to documents the rollback removed.
        FAddedDocs.clear();
        for (TWClass_DocumentItem* item : further)
            FDocuments.DocumentItems()->FreeCollectionItem(item);
        throw;
    }
    FFinished = true;
    // Shown after the transaction, since the message waits for the user.
    if (!tooLarge.isEmpty())
        FTalk.Inform(LocalizedStringFmt(AddTextTooLarge, {FAddInfo.MaxDBSize}) + u"\n\n"_s + tooLarge.join(u'\n'),
                     LocalizedString(AddTextAddDocument));
    // Packed bytes are released once they are written; content that was not packed stays with the
    // item.
    if (FItem->DataCompressed())
        FItem->ADC_DATA.reset();
    return FItem->ADC_ID();
}

// Runs inside the transaction of Finish, for the file kind with at least two files. An exception
// passes on and undoes the whole addition; a file over the limit is just left out and named in
// tooLarge.
bool TAddDocumentController::AddFurtherFiles(QStringList& tooLarge, std::vector<TWClass_DocumentItem*>& added)
{
    if (FActType != ad_file || FAddedFiles.size() < 2)
        return true;
    const int64_t limit = static_cast<int64_t>(FAddInfo.MaxDBSize) * 1024;
    {
        TProgressActionScope progress(AddTextAddDocument, static_cast<int32_t>(FAddedFiles.size()), true);
        for (const QString& file : FAddedFiles) {
            if (file.compare(FAddedFileName, Qt::CaseInsensitive) == 0)
                continue;
            ProgressAction_SetActionTxtInc(CompleteBaseName(file));
            // A cancel ends the loop without an error, so the documents added up to here are still
            // committed.
            if (UserAbortRequested())
                break;
            TWClass_DocumentItems& items = *FDocuments.DocumentItems();
            TWClass_DocumentItem* item = items.AddItem();
            try {
                FillFromFile(*item, file);
                if (!FStoreLink) {
                    item->ADC_DATA = std::make_unique<TBorlexStream>(ReadFileBytes(file));
                    item->SetADC_SIZE(static_cast<int32_t>(item->ADC_DATA->Size()));
                    if (FCompress)
                        item->ZipData();
                    // Each further file keeps to the size limit as the first one did.
                    if (limit < item->ADC_SIZE()) {
                        tooLarge.append(QFileInfo(file).fileName());
                        items.FreeCollectionItem(item);
                        continue;
                    }
                    item->SetADC_FILE(QString());
                } else {
                    item->SetADC_FILE(FDatabase.DOCUMENTS_GetAliasFileName(file));
                }
                // Each further document gets the description of the first, with a record of its
                // own filled from it.
                item->SetADC_DESC(FItem->ADC_DESC());
                if (FItem->ADC_DESCRecord) {
                    item->ADC_DESCRecord = TW_Borlex::CreateRoot<TWClass_Record>();
                    item->ADC_DESCRecord->AssignValues(*FItem->ADC_DESCRecord);
                }
                FDatabase.DOCUMENTS_AddDocument(*item, !FStoreLink);
                if (item->DataCompressed())
                    item->ADC_DATA.reset();
                FAddedDocs.append(item->ADC_ID());
                // Listed as the last step: before it the catch block below frees the item,
                // afterwards the one in Finish does, so it is freed once.
                added.push_back(item);
            } catch (...) {
                items.FreeCollectionItem(item);
                throw;
            }
        }
    }
    return true;
}
