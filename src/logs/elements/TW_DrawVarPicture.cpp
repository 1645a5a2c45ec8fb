/*
 * Shows pictures that are found anew for the object at hand: a macro, translated once or for every
 * record of a query, names a file, a layout list entry or an archive document.
 * CreateElementPictures collects the names in GraphicADCs, notes a problem there for
 * GetProblemInfo, and leaves the loading to the base class. If the current document is a prepared
 * map, DrawToDevice draws it here and adds links, north arrow and overlays from the map layout.
 * The picture data is taken out while the element is stored and put back afterwards. The map
 * methods depend on CurrentADCObject and on a layout that offers the map interface, and do little
 * or nothing without them.
 */
#include "logs/elements/TW_DrawVarPicture.h"

#include "commands/TW_MethodIdent.h"
#include "database/model/TW_Database.h"
#include "documents/IBorlexVEZOMapLayout.h"
#include "documents/IBorlexVEZOMapPrint.h"
#include "graphics/elements/base/IBorlexGraphic.h"
#include "documents/TADC_Types.h"
#include "documents/TADC_VEZOMapInfo.h"
#include "documents/TW_DocumentItem.h"
#include "documents/TW_DocumentItems.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/TSJPGImage.h"
#include "foundation/graphics/TSMetafile.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/util/TW_Math.h"
#include "graphics/elements/base/TADCGraphicADCs.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/pictures/TW_Picture.h"
#include "graphics/elements/portal/TW_LinkMapItem.h"
#include "graphics/elements/portal/TW_LinkMapItems.h"
#include "graphics/elements/pictures/TW_PictureDataSource.h"
#include "graphics/elements/symbols/TW_DrawSymbol.h"
#include "graphics/elements/symbols/TW_GraphicSymbol.h"
#include "graphics/elements/symbols/TW_SingleSymbol.h"
#include "logs/hooks/IBorlexDocumentPlayer.h"
#include "logs/hooks/IBorlexVarPictureQueries.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "objects/TW_BorlexObject.h"
#include "querymodel/TLoadedSingleQueryResults.h"
#include "schema/fields/TLTO_BuildFieldListOptions.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Table.h"

#include <QFile>
#include <QPainter>
#include <QFileInfo>

#include <cmath>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_DrawVarPicture, TWClass_DrawPicture)

namespace TWDrawVarPictureDetail {

// Numbers of localized texts. Some also serve as problem numbers in ActProblemMsgID, where
// GetProblemInfo compares them to choose its advice.
constexpr uint16_t TextAutomatic = 1038;
constexpr uint16_t TextObjectManagerQuery = 5884;
constexpr uint16_t TextVariableImage = 1511;
constexpr uint16_t TextNoQueryResults = 1662;
constexpr uint16_t TextNoListWithoutObject = 2715;
constexpr uint16_t TextNoDocument = 2956;
constexpr uint16_t TextDocumentTypeNotShown = 2861;
constexpr uint16_t TextShowFromPopupMenu = 3254;
constexpr uint16_t TextCheckDataSource = 3164;
constexpr uint16_t TextNotARegularFile = 10730;
constexpr uint16_t TextPictureFileTooLarge = 10731;

// Added around the picture so that map extras beside it are repainted.
constexpr int32_t RefreshMargin = 100;

// Translates the kind of tree entry a map was chosen from into the link that says where its
// document is looked up. An unlisted kind counts as the database.
TGraphPictureADCLink LinkOfTreeEntry(int32_t entryType)
{
    switch (entryType) {
    case AdcTet_Project:
        return gpadcl_project;
    case AdcTet_Location:
        return gpadcl_location;
    case AdcTet_InvId:
        return gpadcl_invid;
    default:
        return gpadcl_database;
    }
}

} // namespace TWDrawVarPictureDetail

TWClass_DrawVarPicture::TWClass_DrawVarPicture() = default;
TWClass_DrawVarPicture::~TWClass_DrawVarPicture() = default;

void TWClass_DrawVarPicture::InitProperties()
{
    TWClass_DrawPicture::InitProperties();
    // The map layout's class belongs to the map subsystem: a stored one is kept as read.
    InitVariantBorlexClass(PropVEZOMapLayout);
    Basic()->SetIdent(WLOT_DrawVarPicture);
}

// Renews identity and help numbers on whatever parts exist. The picture's two children are fetched
// as plain objects because nothing but their help number is set.
void TWClass_DrawVarPicture::CheckPropertyValues()
{
    TWClass_DrawPicture::CheckPropertyValues();
    SetHelpClassID(1295);
    if (TWClass_GraphicBasic* basic = Basic()) {
        basic->SetIdent(WLOT_DrawVarPicture);
        basic->SetHelpClassID(1297);
    }
    if (TWClass_Picture* picture = Picture()) {
        picture->SetHelpClassID(1298);
        if (TW_Borlex* source = picture->GetChildObject(TWClass_Picture::PropPictureDataSource))
            source->SetHelpClassID(1293);
        if (TW_Borlex* options = picture->GetChildObject(TWClass_Picture::PropPictureDrawOptions))
            options->SetHelpClassID(1301);
    }
}

void TWClass_DrawVarPicture::AfterComplete()
{
    TWClass_DrawPicture::AfterComplete();
    if (TWClass_GraphicBasic* basic = Basic())
        basic->SetIdent(WLOT_DrawVarPicture);
}

// First half of a pair with AfterTGStore: moves the picture data into FTakenOut so that the stored
// layout does not contain it.
void TWClass_DrawVarPicture::BeforeTGStore()
{
    TWClass_DrawPicture::BeforeTGStore();
    TWClass_PictureDataSource* source = PictureDataSource();
    // A second call before AfterTGStore must not run, since it would replace the saved data with
    // the emptied stream.
    if (!source || FTakenOut)
        return;
    // The picture is found again for the object; the layout keeps none. The built picture stays,
    // so the open layout goes on showing it.
    TStoredPicture taken;
    // The type is noted as well, so that it can be set again together with the data.
    taken.PictureType = source->PictureType();
    if (TBorlexStream* data = source->PictureData()) {
        taken.PictureData = data->Data();
        // The data has to be saved before this, because the stream stays in place and is merely
        // emptied.
        data->Clear();
    }
    // Assigned last, so FTakenOut is set just when everything has been saved.
    FTakenOut = std::move(taken);
}

void TWClass_DrawVarPicture::AfterTGStore()
{
    // The object model calls this when the write ends, also when it failed.
    if (FTakenOut) {
        if (TWClass_PictureDataSource* source = PictureDataSource()) {
            // With nothing saved the stream is left alone, so a source without picture data does
            // not receive an empty stream.
            if (!FTakenOut->PictureData.isEmpty())
                source->PictureDataNeeded()->SetData(FTakenOut->PictureData);
            source->SetPictureType(TGraphPictureType(FTakenOut->PictureType));
        }
        // Ends the pair; without it the next BeforeTGStore would return early and the picture
        // would be written into the layout.
        FTakenOut.reset();
    }
    TWClass_DrawPicture::AfterTGStore();
}

QString TWClass_DrawVarPicture::GetUserClassName() const
{
    const TWClass_GraphicBasic* basic = Basic();
    return basic && !basic->ElementName().isEmpty() ? basic->ElementName() : GetObjName();
}

QString TWClass_DrawVarPicture::GetObjName() const
{
    return LocalizedString(TWDrawVarPictureDetail::TextVariableImage);
}

TW_Borlex* TWClass_DrawVarPicture::VEZOMapLayout() const
{
    return GetChildObject(PropVEZOMapLayout);
}

void TWClass_DrawVarPicture::TreeViewUI_CreateChildNodes()
{
    TWClass_DrawPicture::TreeViewUI_CreateChildNodes();
    if (MapLayoutInterface())
        TreeViewUI_AddChildClass(VEZOMapLayout());
}

// Null both when no layout is stored and when the stored object does not offer the map interface,
// as dynamic_cast accepts a null pointer. Callers need this one test for both cases.
IBorlexVEZOMapLayout* TWClass_DrawVarPicture::MapLayoutInterface() const
{
    return dynamic_cast<IBorlexVEZOMapLayout*>(VEZOMapLayout());
}

// --- Finding the pictures ---------------------------------------------------------------------------

void TWClass_DrawVarPicture::ClearElementPictures()
{
    // Base pictures, source picture and document list are dropped together, so that a new search
    // cannot mix its names with those of the previous object.
    TWClass_DrawPicture::ClearElementPictures();
    if (TWClass_PictureDataSource* source = PictureDataSource())
        source->ClearPicture();
    GraphicADCs().Clear();
}

// Returns the message for a file that must not be loaded, or nothing if loading may be tried.
// Empty and missing names give nothing too: they are not refused here but left to the normal
// search.
std::optional<QString> TWClass_DrawVarPicture::RefusedPictureFile(const QString& fileName)
{
    if (fileName.isEmpty())
        return std::nullopt;
    // stat only: a FIFO is never opened, so nothing waits for a writer.
    const QFileInfo info(fileName);
    if (!info.exists())
        return std::nullopt;
    // Folders, pipes and devices end here. A symbolic link is judged by its target, as QFileInfo
    // follows it.
    if (!info.isFile())
        return LocalizedStringFmt(TWDrawVarPictureDetail::TextNotARegularFile, {fileName});
    // The limit itself is still allowed; one byte more is refused.
    if (info.size() > MaxPictureFileBytes)
        return LocalizedStringFmt(TWDrawVarPictureDetail::TextPictureFileTooLarge, {fileName});
    return std::nullopt;
}

// A refused file leaves its reason in ActProblem and is never handed to the loader, so the user
// sees why there is no picture.
void TWClass_DrawVarPicture::LoadPictureFile(const QString& fileName)
{
    if (const std::optional<QString> refused = RefusedPictureFile(fileName)) {
        GraphicADCs().ActProblem = *refused;
        return;
    }
    // The picture's own search reads only regular files as well.
    CheckLoadGraphDisplayFile(fileName);
}

// Documents are looked up for the loaded object, or for the project when the element has none.
QString TWClass_DrawVarPicture::DocumentsOwnerID() const
{
    const TWClass_LoadedBorlexObject* loaded = DATA_GetObject();
    return loaded ? loaded->ObjectINVID() : DATA_ProjectID();
}

// Adds documents that were named by number instead of being found through the owner. The numbers
// are gathered first and read with one database call.
void TWClass_DrawVarPicture::AddForeignDocuments()
{
    TADCGraphicADCs& adcs = GraphicADCs();
    TWClass_Database* database = DATA_Database();
    if (adcs.ForeignADCIDs.isEmpty() || !database)
        return;
    QList<int32_t> ids;
    // Text that is not a number becomes zero and is dropped with the negative ones: of 12, abc and
    // -3 just 12 remains.
    for (const QString& id : adcs.ForeignADCIDs)
        if (const int value = Ext_StrToIntOrZero(id); value > 0)
            ids.append(value);
    database->DOCUMENTS_ReadDocumentItems(ids, *adcs.ADCList);
}

// Searches the pictures from scratch. Class data needs no macro and returns early; the other kinds
// either translate the macro once against the object or run through the records of a query. Both
// ways end in the base class, which turns the collected names into pictures.
void TWClass_DrawVarPicture::CreateElementPictures()
{
    ClearElementPictures();
    TWClass_PictureDataSource* source = PictureDataSource();
    if (!source)
        return;
    TADCGraphicADCs& adcs = GraphicADCs();
    const uint8_t kind = source->VarPictureSource();
    if (kind == gvps_classdata) {
        // Setting the type is all that is needed for class data, and it happens just when a data
        // source is named.
        if (!source->MacroDataSource().isEmpty())
            source->SetPictureType(gpt_classdata);
        return;
    }
    const QString macro = source->PictureSourceMacro();
    if (macro.isEmpty())
        return;
    const TWClass_LoadedBorlexObject* loaded = DATA_GetObject();
    TWClass_BorlexObject* object = loaded ? loaded->LoadedObject() : nullptr;
    // A language set in the source wins; zero means the object's own language. Without an object
    // the zero is passed on, and the macro is then used untranslated.
    const int32_t language =
        source->MacroTRC() != 0 || !object ? source->MacroTRC() : loaded->GetLanguageID();
    const auto link = TGraphPictureADCLink(source->PictureADCLink());
    // Errors of the program's own type become the element's problem text, so one bad source does
    // not stop the whole layout. Other exceptions pass through.
    try {
        // Without a query there is a single name, translated from the general data of the object.
        if (source->MacroDataSource().isEmpty()) {
            const QString text =
                object ? object->TRANSLATE_GeneralData(macro, language, TSVO_TransOpts()) : macro;
            switch (kind) {
            case gvps_file:
                LoadPictureFile(text);
                break;
            case gvps_layoutlist:
                source->SetDataSourceName(text);
                source->SetPictureType(gpt_Layoutlist);
                break;
            case gvps_adc:
                source->SetPictureType(gpt_adc);
                // The owner's documents must be prepared before the name can be looked up among
                // them.
                if (DOCUMENTS_PrepareADCObjects(link, DocumentsOwnerID(), adcs)) {
                    // Entered before the search as the message for a name that matches no
                    // document; it shows the translated text, not the macro.
                    adcs.ActProblem = LocalizedStringFmt(TWDrawVarPictureDetail::TextNoDocument, {text});
                    adcs.ActProblemMsgID = TWDrawVarPictureDetail::TextNoDocument;
                    source->ClearADCObject();
                    DOCUMENTS_PrepareADCList(text, adcs);
                }
                break;
            default:
                break;
            }
            // Runs for all kinds, also after a file was refused, and works with whatever the
            // switch has set up.
            TWClass_DrawPicture::CreateElementPictures();
            return;
        }
        IBorlexVarPictureQueries& queries = IBorlexVarPictureQueries::Current();
        if (!queries.HasDataDatabase(*this))
            return;
        // Done once before the loop, as all records search the same prepared documents.
        if (kind == gvps_adc && !DOCUMENTS_PrepareADCObjects(link, DocumentsOwnerID(), adcs))
            return;
        const TLoadedSingleQueryResult* result = queries.FrameResult(*this, source->MacroDataSource());
        // Entered in advance, so that the return for a missing or empty result leaves it standing.
        // It is cleared again once the records have been read.
        adcs.ActProblem = LocalizedString(TWDrawVarPictureDetail::TextNoQueryResults);
        adcs.ActProblemMsgID = TWDrawVarPictureDetail::TextNoQueryResults;
        const TWClass_Table* table = result ? result->ResultTable.get() : nullptr;
        if (!table || table->RecordCount() == 0)
            return;
        const TWClass_TableStructure* structure = table->ReadTableStructure();
        // One name per record, in the order of the result. Without an object the macro is taken
        // literally, so each record gives the same name.
        for (int32_t i = 0; i < table->RecordCount(); ++i) {
            const QString name = object ? object->TRANSLATE_RecordData(macro, language, table->GetRecord(i),
                                                                       structure, TSVO_TransOpts())
                                        : macro;
            switch (kind) {
            case gvps_file:
                // File names are just collected here; loading them is left to the base class.
                adcs.ADCList->AddDocumentName(name);
                break;
            case gvps_layoutlist:
                source->SetPictureType(gpt_Layoutlist);
                adcs.ADCList->AddDocumentName(name);
                break;
            case gvps_adc:
                source->SetPictureType(gpt_adc);
                DOCUMENTS_PrepareADCList(name, adcs);
                break;
            default:
                break;
            }
        }
        // The records named the pictures; what is wrong with them now is the pictures' own problem,
        // or, when no record names a document of the archive, that of the first name.
        adcs.ActProblem.clear();
        adcs.ActProblemMsgID = 0;
        // Both lists must be empty: a document named by number has not been read yet at this point
        // and still counts as found.
        if (kind == gvps_adc && adcs.ADCList->Count() == 0 && adcs.ForeignADCIDs.isEmpty()) {
            // Record 0 exists, because an empty result has already returned above.
            const QString first = object ? object->TRANSLATE_RecordData(macro, language, table->GetRecord(0),
                                                                        structure, TSVO_TransOpts())
                                         : macro;
            adcs.ActProblem = LocalizedStringFmt(TWDrawVarPictureDetail::TextNoDocument, {first});
            adcs.ActProblemMsgID = TWDrawVarPictureDetail::TextNoDocument;
        }
        // Has to come before the base class creates the pictures, so that documents named by
        // number take part like the others.
        AddForeignDocuments();
        TWClass_DrawPicture::CreateElementPictures();
    } catch (const EBorlexError& error) {
        // Replaces any message entered in advance with the actual cause.
        adcs.ActProblem = error.Message();
        adcs.ActProblemMsgID = error.WDError();
    }
}

// Each entry of the document list is one page, so a query that names three documents gives three
// pages; without a list there are none.
int32_t TWClass_DrawVarPicture::CALC_GetPageCount() const
{
    const TWClass_DocumentItems* list = GraphicADCs().ADCList.get();
    return list ? static_cast<int32_t>(list->Count()) : 0;
}

// Searches again after a change in the document archive and returns true if it did. Other picture
// kinds and other databases are ignored.
bool TWClass_DrawVarPicture::DOCUMENTS_ADCDataChanged(TW_Borlex* database)
{
    const TWClass_PictureDataSource* source = PictureDataSource();
    // The null test matters because the element may have no database itself, and two null pointers
    // would compare as equal.
    if (!source || source->PictureType() != gpt_adc || !database ||
        static_cast<TW_Borlex*>(DATA_Database()) != database)
        return false;
    CreateElementPictures();
    return true;
}

// --- Calculation and drawing ---------------------------------------------------------------------------

void TWClass_DrawVarPicture::CalcDraw(TWO_DeviceContext& calcDC)
{
    TWClass_DrawPicture::CalcDraw(calcDC);
    // Follows the base calculation, so the map centre is taken from the object's current data
    // before the map is drawn.
    VEZO_CheckUserCenterCoordinates();
}

// Draws maps itself and leaves other pictures to the base class. With a parent group, that is in
// an export, the base class does all the work and no map extras are added.
void TWClass_DrawVarPicture::DrawToDevice(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                                          const TWO_System& world, const TWL_DrawOptions& drawOpt)
{
    if (!parentClass && drawDC) {
        // Must come before the question whether a map is shown, since that looks at the prepared
        // state of the current document.
        PreparePictureElement();
        if (VEZO_ShowsMap()) {
            // The result is kept because VEZO_DrawFeatures reads it: a map that failed to draw
            // gets no extras.
            LastDrawOK = VEZO_DrawMap(*drawDC, world, drawOpt);
            VEZO_DrawFeatures(drawDC, world, drawOpt);
            return;
        }
    }
    TWClass_DrawPicture::DrawToDevice(drawDC, parentClass, world, drawOpt);
    // Harmless for ordinary pictures, as VEZO_DrawFeatures returns at once unless a map is shown.
    if (!parentClass && drawDC)
        VEZO_DrawFeatures(drawDC, world, drawOpt);
}

// Widens the base rectangle by 100 on each side, so left 50 and right 400 become -50 and 500. The
// saturated steps stop at the integer limits, and the result is stored as well as returned.
TWRect TWClass_DrawVarPicture::CalculateScreenRefreshRectangle()
{
    TWRect rect = TWClass_DrawPicture::CalculateScreenRefreshRectangle();
    rect.Left = Ext_SubSaturated32(rect.Left, TWDrawVarPictureDetail::RefreshMargin);
    rect.Top = Ext_SubSaturated32(rect.Top, TWDrawVarPictureDetail::RefreshMargin);
    rect.Right = Ext_AddSaturated32(rect.Right, TWDrawVarPictureDetail::RefreshMargin);
    rect.Bottom = Ext_AddSaturated32(rect.Bottom, TWDrawVarPictureDetail::RefreshMargin);
    ScreenRefreshRectangle = rect;
    return rect;
}

// Resizing or moving a map reads the user centre again; other pictures just change their
// rectangle.
void TWClass_DrawVarPicture::CornerMove(TWO_DeviceContext& calcDC, int32_t actCorner, bool ctrlPressed,
                                        int32_t byX, int32_t byY, int32_t world2)
{
    CornerMoveRectangle(calcDC, actCorner, ctrlPressed, byX, byY, world2);
    if (VEZO_ShowsMap())
        VEZO_CheckUserCenterCoordinates();
}

void TWClass_DrawVarPicture::GetRightInfo(TWClass_GraphicPage* thePage, const QPoint& mousePnt,
                                          TWL_RightInfo& rightInfo)
{
    TWClass_DrawPicture::GetRightInfo(thePage, mousePnt, rightInfo);
    const TWClass_PictureDataSource* source = PictureDataSource();
    const TWClass_DocumentItem* document = source ? source->CurrentADCObject : nullptr;
    // The icon counts only for the archive source and a real document, so the parameter stays as
    // the base class left it for files and layout lists.
    if (source && source->VarPictureSource() == gvps_adc && document && !document->IsNULL() &&
        !document->ADC_ICON.isEmpty())
        rightInfo.RightIParam = 1;
}

void TWClass_DrawVarPicture::GetProblemInfo(TWL_ProblemInfo& problemInfo) const
{
    TWClass_GraphicElementar::GetProblemInfo(problemInfo);
    const TADCGraphicADCs& adcs = GraphicADCs();
    // Without a database the message is withheld, as the sources could not be searched then.
    if (!DATA_Database() || adcs.ActProblem.isEmpty())
        return;
    // The text itself travels in TheProblemStr; the number just marks that there is a problem.
    problemInfo.TheProblem = 1;
    problemInfo.TheProblemStr = adcs.ActProblem;
    // A document that cannot be shown in place is best opened from the popup menu; for other
    // problems the advice is to check the data source.
    problemInfo.TheLoesung = adcs.ActProblemMsgID == TWDrawVarPictureDetail::TextDocumentTypeNotShown
                                 ? TWDrawVarPictureDetail::TextShowFromPopupMenu
                                 : TWDrawVarPictureDetail::TextCheckDataSource;
}

// Fills the tree of parameters that can be used in the macro. It handles this element's own
// picture source and passes the rest to the base class.
bool TWClass_DrawVarPicture::BuildParameterTree(TW_Borlex* source, uint8_t propId, QString& infoHint,
                                                TWClass_BorlexTree* tree)
{
    infoHint = LocalizedString(TWDrawVarPictureDetail::TextNoListWithoutObject);
    const TWClass_PictureDataSource* dataSource = PictureDataSource();
    if (!tree || !dataSource || source != dataSource)
        return TWClass_DrawPicture::BuildParameterTree(source, propId, infoHint, tree);
    const TWClass_LoadedBorlexObject* object = DATA_GetObject();
    const TWClass_ObjectTypeDefinitions* definitions = object ? object->ObjectTypeDefinitions() : nullptr;
    // Without a query the choices are the fields of the object's type. The other branch also
    // serves an element without object, then with whatever query name is set, even an empty one.
    if (dataSource->MacroDataSource().isEmpty() && object) {
        if (definitions)
            definitions->BuildObjectTypeParameters(
                *tree, nullptr, QString(),
                TLTO_BuildFieldListOptions(TLTO_BuildFieldListOption::lbtvo_addallheadtables), -1, -1,
                QString(), object->ObjectDescriptor());
    } else {
        AddDataSourceQueryParams(dataSource->MacroDataSource(), *tree);
    }
    // True even if the tree stayed empty because the object has no type definitions.
    return true;
}

QString TWClass_DrawVarPicture::TabList_GetInfoHint(uint8_t /*propId*/) const
{
    return LocalizedString(TWDrawVarPictureDetail::TextNoListWithoutObject);
}

// Offers the data sources in a fixed order: automatic, object query, the other queries, and last
// the draw classes of the loaded object, if there is one.
void TWClass_DrawVarPicture::TabList_AddListItems(TW_Borlex* source, uint8_t propId, QStringList& list)
{
    if (!source || source != PictureDataSource()) {
        TWClass_DrawPicture::TabList_AddListItems(source, propId, list);
        return;
    }
    TabList_AddListItem(list, u"("_s + LocalizedString(TWDrawVarPictureDetail::TextAutomatic) + u')',
                        PR_TextParams);
    TabList_AddListItem(
        list, LocalizedString(TWDrawVarPictureDetail::TextObjectManagerQuery) + u" [->UTQREP]"_s, PR_Query);
    DATA_AddQueryDataSources(list);
    const TWClass_LoadedBorlexObject* loaded = DATA_GetObject();
    if (const TWClass_BorlexObject* object = loaded ? loaded->LoadedObject() : nullptr)
        object->TABLES_AddBorlexDrawClasses(list);
}

// Plays the current document in the given player or, if that declines, hands it to the desktop.
// False means that there was no document or database, not that playing failed.
bool TWClass_DrawVarPicture::Play(IBorlexDocumentPlayer& player, const QPoint& centerPos)
{
    TWClass_PictureDataSource* source = PictureDataSource();
    TWClass_DocumentItem* document = source ? source->CurrentADCObject : nullptr;
    TWClass_Database* database = DATA_Database();
    if (!document || !database)
        return false;
    // Asked before the file is prepared, as it later decides whether the file may be deleted.
    const bool fromDatabase = document->StoredInDB();
    const QString fileName = database->DOCUMENTS_ADCPrepareOLE(*document, false);
    if (player.PlayDocument(fileName, fromDatabase)) {
        player.ShowAndPlay(centerPos);
        return true;
    }
    // The desktop's program gets a file of its own, kept until the program ends.
    if (fromDatabase)
        QFile::remove(fileName);
    database->DOCUMENTS_DisplayDocument(*document);
    return true;
}

// --- Maps -----------------------------------------------------------------------------------------------

bool TWClass_DrawVarPicture::VEZO_AssignMap(TW_Borlex* mapADC, int32_t mapLinkType)
{
    TWClass_PictureDataSource* source = PictureDataSource();
    // The class test must precede the static_cast further down, which checks nothing itself.
    if (!source || !mapADC || !mapADC->InheritsFrom(TWClass_DocumentItem::StaticClass()))
        return false;
    // The placeholder is compared without regard to case, so MAP and map are accepted too.
    if (source->PictureType() != gpt_adc || source->VarPictureSource() != gvps_adc ||
        source->PictureSourceMacro().compare(u"Map"_s, Qt::CaseInsensitive) != 0)
        return false;
    source->SetPictureADCLink(TWDrawVarPictureDetail::LinkOfTreeEntry(mapLinkType));
    source->SetPictureSourceMacro(static_cast<const TWClass_DocumentItem*>(mapADC)->ADC_NAME());
    return true;
}

// Exchanges the map inside the current document if mapADCID names that document. With
// useMapInstance the document takes the given object itself; otherwise it takes a copy and the
// caller's map is untouched.
bool TWClass_DrawVarPicture::VEZO_RefreshMap(TW_Borlex* map, const QString& mapADCID, bool useMapInstance)
{
    const TWClass_PictureDataSource* source = PictureDataSource();
    TWClass_DocumentItem* document = source ? source->CurrentADCObject : nullptr;
    if (!map || !document || !VEZO_ContainsMap(mapADCID))
        return false;
    // A document that holds this very map already keeps it: releasing it would free the map.
    if (document->PreparedDocument() != map) {
        // Releases the previous map and its state before the new one is put in.
        document->UnPrepareData();
        if (useMapInstance) {
            // The unique_ptr now holds the caller's object, so the flag set next records that it
            // came from outside and is not a copy.
            document->ADC_PRDATA = std::unique_ptr<TW_Borlex>(map);
            document->ADC_ForeignPRDATA = true;
        } else {
            try {
                document->ADC_PRDATA = map->CreateCopy();
            } catch (...) {
                // Leaves the document cleanly unprepared rather than half filled, and then passes
                // the error on.
                document->UnPrepareData();
                throw;
            }
        }
    }
    // Read back from the document, because after copying the shown map is a different object from
    // the one passed in.
    TW_Borlex* shown = document->PreparedDocument();
    document->VEZO_CreateMapInfo(VEZOMapLayout())->ConnectMap(shown);
    IBorlexVEZOMapLayout* layout = MapLayoutInterface();
    const auto* print = dynamic_cast<const IBorlexVEZOMapPrint*>(shown);
    // Moves the user's centre to the new map's extent; a centre kept from the old map could lie
    // outside it.
    if (layout && print && layout->UseUserCenter())
        layout->AdjustUserCenterTo(print->PRINT_MapExtent());
    return true;
}

bool TWClass_DrawVarPicture::VEZO_ShowsMap() const
{
    const TWClass_PictureDataSource* source = PictureDataSource();
    const TWClass_DocumentItem* document = source ? source->CurrentADCObject : nullptr;
    return document && document->IsPreparedVEZOMap();
}

// Compares as text, so the caller's number must be in plain decimal form: 42 matches, 042 does
// not.
bool TWClass_DrawVarPicture::VEZO_ContainsMap(const QString& mapADCID) const
{
    const TWClass_PictureDataSource* source = PictureDataSource();
    const TWClass_DocumentItem* document = source ? source->CurrentADCObject : nullptr;
    return document && QString::number(document->ADC_ID()) == mapADCID;
}

// Resizes the element so that its map has the new scale, and returns the scale the map information
// holds afterwards. Without a map or basic parameters nothing changes and the result is 1.0.
double TWClass_DrawVarPicture::VEZO_ScaleMap(double newScale)
{
    TADC_VEZOMapInfo* info = VEZO_ShowsMap() ? VEZO_GetMapInfo() : nullptr;
    if (!info || !Basic())
        return 1.0;
    int32_t width = 0;
    int32_t height = 0;
    info->CalculateScaleSize(width, height, newScale);
    Basic()->SetXWide(width);
    Basic()->SetYWide(height);
    // The size must be set before this, and the map rectangle can be recalculated only afterwards,
    // because it is derived from ExtR.
    SetExtention();
    CalcWorldCoord();
    info->RecalcMapLayoutRect(ExtR);
    EDIT_Explose(300);
    return info->MapScale();
}

// Takes the map centre from the object's data, through one macro for each coordinate. Nothing
// happens unless the layout uses a user centre and an object is loaded.
void TWClass_DrawVarPicture::VEZO_CheckUserCenterCoordinates()
{
    IBorlexVEZOMapLayout* layout = MapLayoutInterface();
    TVEZOMapLayoutExtent* extent = layout ? layout->VEZO_MapLayoutExtent() : nullptr;
    const TWClass_LoadedBorlexObject* loaded = DATA_GetObject();
    TWClass_BorlexObject* object = loaded ? loaded->LoadedObject() : nullptr;
    if (!extent || !extent->UseUserCenter || !object)
        return;
    // Changes the value just for text that reads as a number. If X gives 3500.5 and Y gives an
    // empty text, X is replaced and Y keeps its previous value.
    const auto coordinate = [&](const QString& macro, double& value) {
        const QString text =
            object->TRANSLATE_GeneralData(macro, loaded->GetLanguageID(), TSVO_TransOpts()).trimmed();
        double number = 0.0;
        if (!text.isEmpty() && Ext_TryStrToFloat(text, number))
            value = number;
    };
    coordinate(extent->XCoordMacro, extent->CenterX);
    coordinate(extent->YCoordMacro, extent->CenterY);
    // The extent was changed through its pointer, so the layout has to be told, even when both
    // values stayed the same.
    layout->VEZO_MapLayoutExtentChanged();
}

namespace TWDrawVarPictureDetail {

// The map rotation selector and its angle (property 1), known by its class number.
constexpr uint16_t MapRotationSelectorClass = 1368;
// Number of the property that QView_PrepareConfigClass writes and QView_DoPropChange reads; both
// must use the same one.
constexpr uint8_t MapRotationAngle = 1;

// Asks whether the class is registered before fetching it, so a program without that class gets
// false. The comparison is exact and does not accept derived classes.
bool IsMapRotationSelector(const TW_Borlex* config)
{
    return config && TW_ClassRegistry::Current().IsRegistered(MapRotationSelectorClass) &&
           &config->ClassType() == TW_ClassRegistry::Current().GetBorlexClass(MapRotationSelectorClass);
}

} // namespace TWDrawVarPictureDetail

// Claims the rotation selector just while a map layout is present; null leaves the selector to
// other elements.
TWClass_GraphicElementar* TWClass_DrawVarPicture::QView_IAmQVClassHandler(TW_Borlex* config)
{
    return TWDrawVarPictureDetail::IsMapRotationSelector(config) && MapLayoutInterface() ? this : nullptr;
}

bool TWClass_DrawVarPicture::QView_PrepareConfigClass(TW_Borlex* config)
{
    IBorlexVEZOMapLayout* layout = MapLayoutInterface();
    if (!TWDrawVarPictureDetail::IsMapRotationSelector(config) || !layout)
        return false;
    // The selector holds whole degrees, so an arrow angle of 44.6 appears as 45.
    config->SetPVWord16(TWDrawVarPictureDetail::MapRotationAngle,
                        static_cast<uint16_t>(std::lround(layout->VEZO_NorthArrow().Angle)));
    return true;
}

void TWClass_DrawVarPicture::QView_DoPropChange(TW_Borlex* config, int32_t /*theAction*/)
{
    IBorlexVEZOMapLayout* layout = MapLayoutInterface();
    if (!TWDrawVarPictureDetail::IsMapRotationSelector(config) || !layout)
        return;
    layout->SetNorthArrowAngle(config->GetPVWord16(TWDrawVarPictureDetail::MapRotationAngle));
    // The pictures are built again so that the map is shown with the new angle.
    CreateElementPictures();
}

// Null unless the current document is a prepared map. The information is requested with this
// element's layout, so the map follows the settings stored here.
TADC_VEZOMapInfo* TWClass_DrawVarPicture::VEZO_GetMapInfo() const
{
    const TWClass_PictureDataSource* source = PictureDataSource();
    TWClass_DocumentItem* document = source ? source->CurrentADCObject : nullptr;
    if (!document || !document->IsPreparedVEZOMap())
        return nullptr;
    return document->VEZO_CreateMapInfo(VEZOMapLayout());
}

// Turns the layout's links into clickable rectangles on the page by converting map coordinates to
// layout units and these to device units. Without a map or layout, the base class supplies the
// picture's link instead.
void TWClass_DrawVarPicture::PORTAL_GetLinkMap(const TWO_System& world, TWClass_LinkMapItems& items)
{
    if (!PortalEnabled())
        return;
    const IBorlexVEZOMapLayout* layout = MapLayoutInterface();
    TADC_VEZOMapInfo* info = VEZO_ShowsMap() ? VEZO_GetMapInfo() : nullptr;
    if (!layout || !info) {
        TWClass_DrawPicture::PORTAL_GetLinkMap(world, items);
        return;
    }
    const TWO_Extent shown = info->DisplayExtent();
    const double mapWidth = shown.XMax - shown.XMin;
    const double mapHeight = shown.YMax - shown.YMin;
    const double width = std::abs(static_cast<double>(ExtR.Right - ExtR.Left));
    const double height = std::abs(static_cast<double>(ExtR.Bottom - ExtR.Top));
    // The negated comparisons also refuse a value that is not a number, and the test as a whole
    // prevents a division by zero in the scale.
    if (!(mapWidth > 0) || !(mapHeight > 0) || width <= 0 || height <= 0)
        return;
    // The shown extent fitted centred into the element (layout y grows downwards).
    const double scale = std::min(width / mapWidth, height / mapHeight);
    // The smaller ratio wins, so the whole extent fits. An extent of 2000 by 1000 in an element of
    // 1000 by 1000 gives a scale of 0.5 and leaves free strips above and below, which is why
    // positions are measured from the centre.
    const double centreX = (ExtR.Left + ExtR.Right) / 2.0;
    const double centreY = (ExtR.Top + ExtR.Bottom) / 2.0;
    for (const TSimpleLink& link : layout->VEZO_SimpleLinks()) {
        // Links outside the shown extent would land beside the map and are skipped; those exactly
        // on its edge stay.
        if (link.X < shown.XMin || link.X > shown.XMax || link.Y < shown.YMin || link.Y > shown.YMax)
            continue;
        // With a scale of 0.5, a link 500 map units to the right of the centre lands 250 layout
        // units to the right of the element's centre.
        const auto x = static_cast<int32_t>(std::lround(centreX + (link.X - (shown.XMin + shown.XMax) / 2) * scale));
        // The sign is reversed because map coordinates grow upwards: a link above the map centre
        // needs a smaller y.
        const auto y = static_cast<int32_t>(std::lround(centreY - (link.Y - (shown.YMin + shown.YMax) / 2) * scale));
        const int32_t px = world.ConWX(x);
        const int32_t py = world.ConWY(y);
        TWClass_LinkMapItem* item = items.AddItem();
        // A square of 20 device units around the point, independent of the map's scale, so that a
        // link stays easy to hit.
        item->SetRectangle(px - 10, py - 10, px + 10, py + 10);
        item->SetBorlexServiceAction(link.WebAction);
        item->SetURLParams(link.URL);
        item->SetHREFMacro(link.HREF);
    }
}

// Draws the prepared map into the element's rectangle and reports success. False also covers a
// missing painter, since the map is drawn through it.
bool TWClass_DrawVarPicture::VEZO_DrawMap(TWO_DeviceContext& drawDC, const TWO_System& world,
                                          const TWL_DrawOptions& drawOpt)
{
    const TWClass_PictureDataSource* source = PictureDataSource();
    TWClass_DocumentItem* document = source ? source->CurrentADCObject : nullptr;
    TADC_VEZOMapInfo* info = VEZO_GetMapInfo();
    TW_Borlex* map = document ? document->PreparedDocument() : nullptr;
    QPainter* painter = drawDC.Painter();
    if (!info || !map || !painter)
        return false;
    // Set on every call, as the same map information serves both screen and printer.
    info->UseScreenBuffer = drawOpt.OutDest == WLDT_Screen;
    // The map's turn and print selection for the layout, then its place in the element.
    map->PrepareDrawBorlexClass(document);
    info->RecalcMapLayoutRect(ExtR);
    const TWRect device = world.ConWRect(info->MapLayoutRect);
    // The conversion may turn an axis round, so the corners are sorted: a top of 700 and a bottom
    // of 200 become y 200 with a height of 500.
    const QRect destination(std::min(device.Left, device.Right), std::min(device.Top, device.Bottom),
                            std::abs(device.Right - device.Left), std::abs(device.Bottom - device.Top));
    // An existing clip is narrowed to the element, so that the map does not draw beyond it;
    // without one the element itself is the clip.
    const QRect clip = painter->hasClipping() ? painter->clipBoundingRect().toAlignedRect().intersected(destination)
                                              : destination;
    // Device units of an inch (254 layout units), also under a painter that scales to a printer.
    const int32_t pixelsPerInch = std::max(1, std::abs(world.ConWX(254) - world.ConWX(0)));
    // The resolution comes from the difference of two converted points, so an offset of the page
    // cancels out, and its lower limit of 1 keeps it from reaching zero at tiny scales.
    return map->DrawBorlexClass(drawDC, pixelsPerInch, info, clip, destination);
}

uint16_t TWClass_DrawVarPicture::NorthArrowRotation(double angle)
{
    // Tenths of a degree against the map's turn; north up is a full turn, not none.
    const long tenths = ((std::lround(angle * 10.0) % 3600) + 3600) % 3600;
    // An angle of 90 gives 3600 - 900 = 2700, -45 gives 3600 - 3150 = 450, and both 0 and 360 give
    // 3600. The result therefore lies between 1 and 3600 and fits the 16 bits.
    return static_cast<uint16_t>(3600 - tenths);
}

// Builds the arrow as an ordinary symbol element. The parent gives it its context, but the caller
// owns it until it is inserted into a list.
std::unique_ptr<TWClass_DrawSymbol> TWClass_DrawVarPicture::CreateNorthArrow(const TVEZONorthArrow& arrow,
                                                                             TW_Borlex* parent)
{
    auto symbol = TW_Borlex::CreateChild<TWClass_DrawSymbol>(parent);
    // The arrow's point is the symbol's position, which a symbol element draws around.
    symbol->SetElementPosition(arrow.XPos + arrow.X1, arrow.YPos + arrow.Y1, arrow.Width, arrow.Height);
    if (TWClass_GraphicSymbol* graphicSymbol = symbol->GetSymbol()) {
        if (TWClass_SingleSymbol* definition = graphicSymbol->SymbolDefs()) {
            definition->SetIndex(NorthArrowSymbol);
            definition->SetSymbolAngle(NorthArrowRotation(arrow.Angle));
        }
    }
    // Comes after the position is set, and before the world coordinates, which are calculated from
    // the resulting extent.
    symbol->SetExtention();
    // Its world rectangle, so that a drawing clipped to a part of the page finds it.
    symbol->CalcWorldCoord();
    return symbol;
}

// Adds the layout's own map elements and, if it is switched on, the north arrow to the given list.
// False means that there is no map layout and the list is unchanged.
bool TWClass_DrawVarPicture::VEZO_AddFeatureElements(TW_Borlex& elementList) const
{
    IBorlexVEZOMapLayout* layout = MapLayoutInterface();
    if (!layout)
        return false;
    layout->VEZO_AddMapElements(elementList, ExtR);
    const TVEZONorthArrow arrow = layout->VEZO_NorthArrow();
    if (arrow.Drawn) {
        std::unique_ptr<TWClass_DrawSymbol> symbol = CreateNorthArrow(arrow, &elementList);
        // On the picture's layer, as the other extras.
        if (symbol->Basic() && Basic())
            symbol->Basic()->SetLayer(Basic()->Layer());
        // Hands the arrow to the list; its layer had to be set before, as the local pointer is
        // empty afterwards.
        elementList.Insert(std::move(symbol));
    }
    return true;
}

// Draws what lies on top of the map: first the elements of a temporary list, then the overlays.
void TWClass_DrawVarPicture::VEZO_DrawFeatures(TWO_DeviceContext* drawDC, const TWO_System& world,
                                               const TWL_DrawOptions& drawOpt)
{
    // LastDrawOK comes from the map drawing just before, so this must run after it.
    if (!LastDrawOK || !GetGraphicInterface() || !VEZO_ShowsMap())
        return;
    // A temporary list below the owning graphic, so its elements find their document.
    auto elements = TW_Borlex::CreateChild<TWClass_GraphicObjects>(ParentBorlex());
    if (!VEZO_AddFeatureElements(*elements))
        return;
    DRAW_RenderElementList(*elements, drawDC, drawOpt, world, nullptr);
    // The temporary elements are no longer needed once rendered and are freed before the overlays
    // are handled.
    elements.reset();
    // Last the pictures of the map's objects.
    if (IBorlexVEZOMapLayout* layout = MapLayoutInterface())
        layout->VEZO_HandleOverlays(dynamic_cast<TW_Borlex*>(GetGraphicInterface()), ExtR, drawOpt, world,
                                    ParentBorlex(), drawDC);
}
