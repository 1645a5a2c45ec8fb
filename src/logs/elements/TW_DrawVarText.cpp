/*
 * Turns a text with "$...$" placeholders into the text to show for an object, by sending it
 * through up to three translation passes: general data, the first record of the linked query, then
 * general data again. GetOutPutText drives this and leaves its result in OutPutText,
 * OutScreenOnly, ConditionFontColor and WLLinkParams, which the formatting, colour and link-map
 * methods then read. The graphic object link chooses the frame object and query, while the
 * condition links feed the link calculation. FinalFormatOutPutText has to come last, because it
 * turns the backslashes still used as markers into line breaks. The other methods set up the child
 * elements, offer choices for editing, follow renamed queries and read or write a page number
 * inside the text.
 */
#include "logs/elements/TW_DrawVarText.h"

#include "automation/links/TW_WLConditionLinks.h"
#include "automation/links/TW_WLLinkParams.h"
#include "foundation/formats/TBorlexRTF.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/portal/TW_PortalLinkMap.h"
#include "graphics/elements/text/TW_TextOut.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "graphics/elements/text/TW_WLTextRenderOptions.h"
#include "logs/elements/TLogFrameObject.h"
#include "logs/params/TW_GraphicObjectLink.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "objects/TW_BorlexObject.h"
#include "querymodel/TLoadedSingleQueryResults.h"
#include "schema/fields/TLTO_BuildFieldListOptions.h"
#include "schema/objecttypes/TLTO_CalculatedLocTypeVars.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypeVar.h"
#include "schema/objecttypes/TW_ObjectTypeVars.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <exception>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_DrawVarText, TWClass_DrawText)

namespace TWDrawVarTextDetail {

constexpr uint16_t TextVariableText = 1155;
constexpr uint16_t TextObjectManagerQuery = 5884;
constexpr uint16_t TextNoValuesWithoutObject = 2715;
constexpr int32_t DefaultWidth = 300;

// Options of the macro expansion (the bits of TSVO_TransOpt).
constexpr uint32_t OptDBBackSlashTag = 0x2;
constexpr uint32_t OptDBFieldCharSpace = 0x4;
constexpr uint32_t OptAsRTF = 0x10;
constexpr uint32_t OptWithOutCalc = 0x80;
constexpr uint32_t OptIgnoreUnknownFields = 0x100;
constexpr uint32_t OptWithOutOr = 0x200;
// Contains OptWithOutOr (0x200) and OptWithOutCalc (0x80) as well as 0x8000. GetOutPutText strips
// those two again for its second general pass, so changing this value changes both passes.
constexpr uint32_t OptFirstPass = 0x8280;
constexpr uint32_t OptRecordPass = 0x8001;
constexpr uint32_t OptSecondPass = 0x10000;

// Characters that carry a backslash through the expansion.
constexpr char16_t KeptBackslash1 = 16;
constexpr char16_t KeptBackslash2 = 17;

// Marks a query name as one of the frame's own. DATA_HandleFrameQueryNames ignores names without
// it, so the trailing space matters for the comparison.
const QString FrameQueryPrefix = u"-> "_s;

// The kinds of object-type variables (VarType 3) whose value differs from page to page.
bool IsPageDependentKind(int32_t kind)
{
    // The ranges include both ends. A kind missing from this list makes GetOutPutText keep the
    // text of an earlier page when drawing, since it then sees no reason to translate again.
    return kind == 7 || kind == 8 || (kind >= 11 && kind <= 14) || kind == 33 || (kind >= 39 && kind <= 41) ||
           (kind >= 71 && kind <= 73);
}

TSVO_TransOpts Options(uint32_t bits)
{
    return TSVO_TransOpts::fromInt(static_cast<int>(bits));
}

// The text is one placeholder: exactly two "$", one at each end.
bool IsSinglePlaceholder(const QString& text)
{
    // "$A$" passes; "x$A$" fails at the start and "$A$ $B$" fails because it holds four "$".
    return text.size() >= 2 && text.count(u'$') == 2 && text.startsWith(u'$') && text.endsWith(u'$');
}

} // namespace TWDrawVarTextDetail

using namespace TWDrawVarTextDetail;

TWClass_DrawVarText::TWClass_DrawVarText() = default;
TWClass_DrawVarText::~TWClass_DrawVarText() = default;

// The base call has to come first: Basic() is used without a null test, unlike in
// CheckPropertyValues and AfterComplete.
void TWClass_DrawVarText::InitProperties()
{
    TWClass_DrawText::InitProperties();
    InitBorlexClass<TWClass_GraphicObjectLink>(PropGraphicObjectLink, 0);
    InitBorlexClass<TWClass_WLConditionLinks>(PropConditionLinks, 0);
    Basic()->SetIdent(WLOT_DrawVarText);
}

void TWClass_DrawVarText::InitRuntimeFields()
{
    TWClass_DrawText::InitRuntimeFields();
    WLLinkParams.reset();
    ConditionFontColor = 0;
}

// Releases its own link parameters before the base class tears down its runtime fields, the
// reverse of the order in InitRuntimeFields.
void TWClass_DrawVarText::DoneRuntimeFields()
{
    WLLinkParams.reset();
    TWClass_DrawText::DoneRuntimeFields();
}

// Sets the ident again after the base check, so that an element whose properties held another
// ident still ends up as a variable text.
void TWClass_DrawVarText::CheckPropertyValues()
{
    TWClass_DrawText::CheckPropertyValues();
    if (TWClass_GraphicBasic* basic = Basic())
        basic->SetIdent(WLOT_DrawVarText);
}

void TWClass_DrawVarText::AfterComplete()
{
    TWClass_DrawText::AfterComplete();
    SetHelpClassID(2260);
    if (TWClass_GraphicBasic* basic = Basic())
        basic->SetHelpClassID(2261);
    if (TWClass_TextOut* textO = TextO())
        textO->SetHelpClassID(2263);
    if (TWClass_TextParams* params = TextParams())
        params->SetHelpClassID(2267);
    if (TWClass_GraphicObjectLink* link = GetGraphicObjectLink())
        link->SetHelpClassID(2265);
    if (TWClass_Font* font = Font())
        font->SetHelpClassID(2268);
}

// A name given by the user wins; an empty name or a missing basic part falls back to the localized
// general name.
QString TWClass_DrawVarText::GetUserClassName() const
{
    const TWClass_GraphicBasic* basic = Basic();
    return basic && !basic->ElementName().isEmpty() ? basic->ElementName() : GetObjName();
}

QString TWClass_DrawVarText::GetObjName() const
{
    return LocalizedString(TextVariableText);
}

// Hands back a default-constructed info, so whatever the caller had in it is discarded.
void TWClass_DrawVarText::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/,
                                           TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

// Copies the contents of four children (text output, render options, object link, condition links)
// from another variable text, each only when both elements have it. Pasting an element onto
// itself, a null source, another class or another insert option does nothing.
void TWClass_DrawVarText::ExecutePasteFromClipboard(const TW_Borlex* clipClass,
                                                    TClipInsertOption insertOption)
{
    if (insertOption != TClipInsertOption::tclpo_PasteClass || !clipClass || clipClass == this ||
        !clipClass->InheritsFrom(TWClass_DrawVarText::StaticClass()))
        return;
    // The cast is unchecked and relies on the InheritsFrom test above.
    const auto* other = static_cast<const TWClass_DrawVarText*>(clipClass);
    if (TextO() && other->TextO())
        TextO()->AssignClass(other->TextO());
    if (TextRenderOptions() && other->TextRenderOptions())
        TextRenderOptions()->AssignClass(other->TextRenderOptions());
    if (GetGraphicObjectLink() && other->GetGraphicObjectLink())
        GetGraphicObjectLink()->AssignClass(other->GetGraphicObjectLink());
    if (GetConditionLinks() && other->GetConditionLinks())
        GetConditionLinks()->AssignClass(other->GetConditionLinks());
    // Recalculates once after all copies, so the drawing never works with a half-pasted mix of old
    // and new children.
    CalcDrawDC();
}

// Calls the graphic element's version directly and bypasses TWClass_DrawText, then hangs its own
// nodes below the text output node. Without a text output no further nodes appear; condition links
// and render options also need the portal to be enabled.
void TWClass_DrawVarText::TreeViewUI_CreateChildNodes()
{
    TWClass_GraphicElementar::TreeViewUI_CreateChildNodes();
    TWClass_TextOut* textO = TextO();
    if (!textO)
        return;
    if (TWClass_GraphicObjectLink* link = GetGraphicObjectLink())
        TreeViewUI_AddChildNode(link, textO);
    if (!PortalEnabled())
        return;
    if (TWClass_WLConditionLinks* links = GetConditionLinks()) {
        TreeViewUI_AddChildNode(links, textO);
        // Each link and its parts have pages of their own below the list.
        links->TreeViewUI_CreateChildNodes();
    }
    if (TWClass_WLTextRenderOptions* render = TextRenderOptions())
        TreeViewUI_AddChildNode(render, textO);
}

QString TWClass_DrawVarText::TabList_GetInfoHint(uint8_t /*propId*/) const
{
    return LocalizedString(TextNoValuesWithoutObject);
}

void TWClass_DrawVarText::TabList_AddListItems(TW_Borlex* source, uint8_t propId, QStringList& list)
{
    // Only the object link gets the query list built here; requests from other children go to the
    // base class.
    if (source != GetGraphicObjectLink()) {
        TWClass_DrawText::TabList_AddListItems(source, propId, list);
        return;
    }
    list.append(LocalizedString(TextObjectManagerQuery) + u" ["_s +
                QString::fromUtf16(TWClass_GraphicObjectLink::ObjectManagerQuery) + u']');
    DATA_AddQueryDataSources(list);
}

// Reports true in every case; a missing object is told through infoHint instead. Parts of the
// condition links are handled before the object test, so they get their parameters even when
// object is null.
bool TWClass_DrawVarText::BuildParameterTree(TW_Borlex* source, uint8_t propId, QString& infoHint,
                                             TWClass_BorlexTree* tree)
{
    const TWClass_GraphicObjectLink* link = GetGraphicObjectLink();
    const QString queryName = link ? link->QueryName() : QString();
    const TWClass_LoadedBorlexObject* object = LinkedObject();
    if (!tree)
        return true;
    // A part of a portal link (the condition links or anything below them).
    bool linkItem = false;
    // Climbs from source through its parents up to this element, so a deeply nested link part is
    // recognised as well. A null list cannot match, because part is non-null inside the loop.
    for (const TW_Borlex* part = source; part && part != this; part = part->ParentBorlex())
        linkItem = linkItem || part == GetConditionLinks();
    if (linkItem) {
        TW_PortalLinkMap::BuildLinkParameters(*this, object, queryName, *tree, source, propId);
        return true;
    }
    if (!object) {
        infoHint = LocalizedString(TextNoValuesWithoutObject);
        return true;
    }
    if (const TWClass_ObjectTypeDefinitions* definitions = object->ObjectTypeDefinitions()) {
        using O = TLTO_BuildFieldListOption;
        definitions->BuildObjectTypeParameters(*tree, nullptr, QString(),
                                               TLTO_BuildFieldListOptions(O::lbtvo_addallheadtables), -1, -1,
                                               QString(), object->ObjectDescriptor());
        definitions->BuildObjectTypeParameters(*tree, nullptr, QString(),
                                               TLTO_BuildFieldListOptions(O::lbtvo_locvars), -1, -1,
                                               QString(), object->ObjectDescriptor());
    }
    // Reached only with an object, so without one the query's parameters are not offered either.
    AddDataSourceQueryParams(queryName, *tree);
    return true;
}

// A width of 0 or less becomes 300; a positive one is taken as it is. The vertical extent is
// reported as 0 to 0.
bool TWClass_DrawVarText::GetMinElWide(int32_t aUserWide, int32_t& objXWide, int32_t& objYBeg,
                                       int32_t& objYEnd)
{
    objXWide = aUserWide > 0 ? aUserWide : DefaultWidth;
    objYBeg = 0;
    objYEnd = 0;
    return true;
}

TW_Borlex* TWClass_DrawVarText::GraphicObjectLink() const
{
    return GetGraphicObjectLink();
}

TW_Borlex* TWClass_DrawVarText::ConditionLinks() const
{
    return GetConditionLinks();
}

TWClass_GraphicObjectLink* TWClass_DrawVarText::GetGraphicObjectLink() const
{
    return ChildAs<TWClass_GraphicObjectLink>(PropGraphicObjectLink);
}

TWClass_WLConditionLinks* TWClass_DrawVarText::GetConditionLinks() const
{
    return ChildAs<TWClass_WLConditionLinks>(PropConditionLinks);
}

// Falls back to the database object only for index 0. With any other index a missing object stays
// null, so the element does not show data of a different object than the one linked.
TWClass_LoadedBorlexObject* TWClass_DrawVarText::LinkedObject() const
{
    const TWClass_GraphicObjectLink* link = GetGraphicObjectLink();
    const int32_t index = LogFrameObjectIndex(link);
    if (TWClass_LoadedBorlexObject* object = DATA_GetObject(index))
        return object;
    return index == 0 ? DATA_GetDBBorlexObject() : nullptr;
}

// Tells GetOutPutText whether a finished text may be reused on the next page. Variables of type 3
// keep their kind as a number in their value text; values that don't parse are passed over. The
// name is searched as a substring, so a variable PAGE is also found in "%PAGES", which costs just
// an extra translation. Without object or definitions the answer is false.
bool TWClass_DrawVarText::HasPageDependentVariable(const TWClass_LoadedBorlexObject* object,
                                                   const QString& text) const
{
    const TWClass_ObjectTypeDefinitions* definitions = object ? object->ObjectTypeDefinitions() : nullptr;
    const TWClass_ObjectTypeVars* vars =
        definitions ? definitions->FindObjectTypeVars(object->ObjectDescriptor()) : nullptr;
    for (qsizetype i = 0; vars && i < vars->Count(); ++i) {
        const auto* var = dynamic_cast<const TWClass_ObjectTypeVar*>(vars->CollectionItemClass(i));
        if (!var || var->VarType() != 3)
            continue;
        bool ok = false;
        const int32_t kind = var->VarValue().trimmed().toInt(&ok);
        if (ok && IsPageDependentKind(kind) && text.contains(u'%' + var->Descriptor(), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// RTF is reduced to plain text first, since a text of control codes alone would otherwise count as
// filled. Blanks alone count as empty.
bool TWClass_DrawVarText::IsEmptyOutput(const QString& text) const
{
    const TWClass_TextParams* params = TextParams();
    const QString plain = params && params->AsRTF() ? RTFToPlainText(text, true) : text;
    return plain.trimmed().isEmpty();
}

// Computes the output text anew, except when drawing with a text that is still valid. Without text
// parameters or object link the base class does the work.
void TWClass_DrawVarText::GetOutPutText(bool forDrawToDevice)
{
    const TWClass_TextParams* params = TextParams();
    const TWClass_GraphicObjectLink* link = GetGraphicObjectLink();
    if (!params || !link) {
        TWClass_DrawText::GetOutPutText(forDrawToDevice);
        return;
    }
    // The link counts frame objects from 1, the data calls from 0: a stored 1 asks for object 0.
    const int32_t objectIndex = int32_t(link->MFrameObjIndex()) - 1;
    bool isMesPoint = false;
    QString mesPointINVID;
    QString invid;
    DATA_GetObjectInvidInfo(objectIndex, isMesPoint, mesPointINVID, invid);
    // For a measuring point the point's own INVID is used, both in the translations and as the key
    // of the query.
    const QString objectInvid = isMesPoint ? mesPointINVID : invid;
    TWClass_LoadedBorlexObject* loaded = LinkedObject();
    TWClass_BorlexObject* object = loaded ? loaded->LoadedObject() : nullptr;
    // Searches the raw parameter text, because OutPutText no longer holds the placeholders once
    // they are translated. Returning here also keeps OutScreenOnly, the colour and the link
    // parameters from the earlier run.
    if (forDrawToDevice && !OutPutText.isEmpty() && !HasPageDependentVariable(loaded, params->Text()))
        return;

    OutScreenOnly = false;
    const TWClass_Font* font = Font();
    // Starts from the font's colour on every run, so a condition colour from an earlier object
    // does not linger.
    ConditionFontColor = font ? font->FontColor() : 0;
    QString text = QView_ParseQVSelectors(params->Text(), params->AsRTF());
    if (object) {
        // A translation of 0 means the language of the loaded object.
        const int32_t language = params->Translation() != 0 ? params->Translation() : loaded->GetLanguageID();
        TLTO_CalculatedLocTypeVars values;
        INFO_AppendMacroParameters(values);
        uint32_t options = OptFirstPass;
        if (params->IgnoreDBBackSlash())
            options |= OptDBBackSlashTag;
        if (params->ReplaceDBBackSlash())
            options |= OptDBFieldCharSpace;
        if (params->AsRTF())
            options |= OptAsRTF;
        text = object->TRANSLATE_GeneralData(text, language, &values, objectInvid, Options(options));
        bool empty = IsEmptyOutput(text);
        // The query is fetched only when a "$" is left after the first pass, which spares texts
        // that are already complete.
        if (!empty && text.contains(u'$') && DATA_PJODatabase() && !objectInvid.isEmpty()) {
            // The first record of the data-source query for the frame object; a failure leaves the
            // text as it is.
            try {
                if (TWClass_WQSingleQuery* query = DATA_GetSourceQuery(link->QueryName())) {
                    const TLoadedSingleQueryResult* result = DATA_FrameQueryResultNeeded(
                        *query, isMesPoint ? tmofot_mespoint : tmofot_location, objectInvid, nullptr, false);
                    if (result && result->ResultTable) {
                        const TWClass_Table& table = *result->ResultTable;
                        const auto emptyRecord = TW_Borlex::CreateRoot<TWClass_Record>();
                        // A result without records is translated against an empty record, so its
                        // fields are still handled by the table structure instead of being left
                        // out of this pass.
                        const TWClass_Record* record =
                            table.RecordCount() > 0 ? table.GetRecord(0) : emptyRecord.get();
                        uint32_t recordOptions = OptRecordPass | (params->AsRTF() ? OptAsRTF : 0);
                        if (params->IgnoreUnknownFields())
                            recordOptions |= OptIgnoreUnknownFields;
                        text = object->TRANSLATE_RecordData(text, language, record, table.TableStructure(),
                                                            &values, objectInvid, Options(recordOptions));
                    }
                }
            } catch (const std::exception& error) {
                INFO_AddGraphicException(error);
            }
            empty = IsEmptyOutput(text);
        }
        if (!empty) {
            // With no extra options set, 0x8280 loses 0x280 and gains 0x10000, giving 0x18000.
            // Calculations and alternatives held back in the first pass can thus work on values
            // the query has filled in. Unknown fields are ignored only from the record pass on,
            // since the first pass must leave them for the query.
            uint32_t second = (options & ~(OptWithOutCalc | OptWithOutOr)) | OptSecondPass;
            if (params->IgnoreUnknownFields())
                second |= OptIgnoreUnknownFields;
            text = object->TRANSLATE_GeneralData(text, language, &values, objectInvid, Options(second));
            empty = IsEmptyOutput(text);
        }
        if (empty) {
            text = u"?"_s;
            OutScreenOnly = true;
        }
        // No object is loaded here. Inside a frame that does have an object for the element, "?"
        // replaces the raw text; elsewhere the untranslated text is shown, and a lone placeholder
        // such as "$A$" is marked screen-only.
        OutPutText = text;
    } else if (IsEmptyOutput(text) || (INFO_IsPartOfMFrame() && DATA_GetElementOrDBBorlexObject())) {
        OutPutText = u"?"_s;
        OutScreenOnly = true;
    } else {
        OutPutText = text;
        OutScreenOnly = IsSinglePlaceholder(text);
    }
    // Runs before the final formatting, so it receives OutPutText with its backslashes still
    // unconverted, and it runs for texts without an object too.
    TW_PortalLinkMap::CalculateLink(*this, link->QueryName(), link->MFrameObjIndex(), ConditionFontColor,
                                    WLLinkParams, OutPutText, GetConditionLinks());
    FinalFormatOutPutText();
}

// Remaining backslashes become line breaks first, then characters 16 and 17 become real
// backslashes. In the other order the restored backslashes would turn into breaks as well. For
// example, "a\b" followed by character 16 ends as "a", a break, "b" and one backslash.
void TWClass_DrawVarText::FinalFormatOutPutText()
{
    const TWClass_TextParams* params = TextParams();
    const QString kept = QString(QChar(KeptBackslash1));
    const QString kept2 = QString(QChar(KeptBackslash2));
    // A screen-only text such as "?" takes the plain path below even when the parameters ask for
    // RTF.
    if (params && params->AsRTF() && !OutScreenOnly) {
        if (RTFToPlainText(OutPutText, true).isEmpty()) {
            OutPutText = u"?"_s;
            return;
        }
        TBorlexRTF rtf;
        rtf.SetRTFString(OutPutText);
        rtf.ReplaceAll(u"\\"_s, u"\r\n"_s);
        rtf.ReplaceAll(kept, u"\\"_s);
        rtf.ReplaceAll(kept2, u"\\"_s);
        OutPutText = rtf.RTFString();
        return;
    }
    OutPutText.replace(u'\\', u'\r');
    OutPutText.replace(QChar(KeptBackslash1), u'\\');
    OutPutText.replace(QChar(KeptBackslash2), u'\\');
}

// ConditionFontColor counts only while link parameters exist; otherwise the base class decides.
uint32_t TWClass_DrawVarText::GetConditionFontColor() const
{
    if (WLLinkParams)
        return uint32_t(ConditionFontColor);
    return TWClass_DrawText::GetConditionFontColor();
}

// Passes on the raw parameter text together with the colour and link parameters held since the
// last GetOutPutText.
void TWClass_DrawVarText::PORTAL_GetLinkMap(const TWO_System& world, TWClass_LinkMapItems& items)
{
    const TWClass_TextParams* params = TextParams();
    TW_PortalLinkMap::BasicLinkMap(*this, GetConditionLinks(), params ? params->Text() : QString(),
                                   ConditionFontColor, WLLinkParams, items, world);
}

// Follows the renaming of a frame query and collects the names in use. Renaming A to B turns "->
// A" into "-> B", and the list receives the new name; other frame queries are listed unchanged,
// each once.
void TWClass_DrawVarText::DATA_HandleFrameQueryNames(const QString& oldName, const QString& newName,
                                                     QStringList& list)
{
    TWClass_GraphicObjectLink* link = GetGraphicObjectLink();
    if (!link || !link->QueryName().startsWith(FrameQueryPrefix))
        return;
    if (link->QueryName() == FrameQueryPrefix + oldName)
        link->SetQueryName(FrameQueryPrefix + newName);
    if (!list.contains(link->QueryName()))
        list.append(link->QueryName());
}

bool TWClass_DrawVarText::GetSetPrnActPage(int32_t& page, bool get)
{
    TWClass_TextParams* params = TextParams();
    if (!params)
        return false;
    QString text = params->Text();
    if (!GetSetPrnActPage(text, page, get))
        return false;
    // The text is a local copy, so a new page number takes effect only by writing it back.
    if (!get)
        params->SetText(text);
    return true;
}

// Reads or sets the number after "@" in the first page placeholder; "$%PRNBLATT" is preferred even
// when "$%PRNPAGE" stands earlier. Reading "$%PRNPAGE@3$" gives 3, and a missing or unreadable
// number gives 1. Setting 5 in "$%PRNPAGE$" gives "$%PRNPAGE@5$". False, with nothing changed,
// when there is no such placeholder or its closing "$" is missing.
bool TWClass_DrawVarText::GetSetPrnActPage(QString& text, int32_t& page, bool get)
{
    qsizetype start = text.indexOf(u"$%PRNBLATT"_s, 0, Qt::CaseInsensitive);
    if (start < 0)
        start = text.indexOf(u"$%PRNPAGE"_s, 0, Qt::CaseInsensitive);
    if (start < 0)
        return false;
    const qsizetype close = text.indexOf(u'$', start + 1);
    if (close < 0)
        return false;
    // Searching backwards from the closing "$" may hit an "@" that stands before the placeholder,
    // for instance in a mail address; the comparison with start rejects it.
    const qsizetype at = text.lastIndexOf(u'@', close);
    const bool hasAt = at > start;
    if (get) {
        bool ok = false;
        const int32_t number = hasAt ? text.mid(at + 1, close - at - 1).trimmed().toInt(&ok) : 0;
        page = ok ? number : 1;
        return true;
    }
    if (hasAt)
        text.replace(at + 1, close - at - 1, QString::number(page));
    else
        text.insert(close, u'@' + QString::number(page));
    return true;
}
