// The expansion of a template against one object and the writing of the expanded tree as XML.
#include "database/schema/TPJO_Database.h"
#include "export/xml/TW_XMLKeyList.h"
#include "export/xml/TW_XMLTemplate.h"
#include "export/xml/TW_XMLTransformSettings.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/geo/TW_CoordinateSystems.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/text/TW_FormatSettings.h"
#include "foundation/xml/TBorlexXmlDocument.h"
#include "objects/TW_BorlexObject.h"
#include "objects/TW_BorlexObjectParams.h"
#include "queries/layerqueries/TW_SVQ_Clausel.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/formula/FormulaLanguage.h"
#include "schema/objecttypes/TLTO_CalculatedLocTypeVars.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "sql/TWDO_DF_ReadCommand.h"
#include "sql/TWDO_SQLStatement.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

#include <libxml/tree.h>

using namespace Qt::StringLiterals;

namespace TWXMLExpansionDetail {

constexpr uint16_t TextKindNotAvailable = 11592;
constexpr uint16_t TextBadXMLName = 11593;
constexpr uint16_t TextCharactersReplaced = 11594;

// The pointer leads into the byte array and is valid only while that array lives, so callers keep
// the UTF-8 bytes in a local variable during the libxml2 call.
const xmlChar* XmlText(const QByteArray& utf8)
{
    return reinterpret_cast<const xmlChar*>(utf8.constData());
}

// Accepts a name with or without a prefix: "bml:id" passes, "1st" and "a b" do not. The 0 passed
// to libxml2 forbids blanks around the name, and a result of 0 means valid.
bool IsXmlName(const QString& name)
{
    const QByteArray utf8 = name.toUtf8();
    return !name.isEmpty() && xmlValidateQName(XmlText(utf8), 0) == 0;
}

// The number and date settings of a run: numbers with ".", whatever the user's settings.
TWFormatSettings RunFormatSettings()
{
    TWFormatSettings settings = UserFormatSettings();
    // Both separators are set together: with user settings that group thousands by ".", changing
    // the decimal separator alone would give the two the same character. The other settings stay
    // the user's.
    settings.DecimalSeparator = u'.';
    settings.ThousandSeparator = u',';
    return settings;
}

// The numbers between the first "(" and the next ")" (the whole text without brackets), each
// comma a blank.
QString WKTCoordinates(const QString& value)
{
    // "LINESTRING(1 2,3 4)" gives "1 2 3 4", and "7.1 50.2" without brackets stays as it is. An
    // opening bracket without a closing one gives an empty text.
    QString text = value.trimmed();
    if (text.isEmpty())
        return text;
    const qsizetype open = text.indexOf(u'(');
    if (open >= 0) {
        const qsizetype close = text.indexOf(u')', open + 1);
        text = close < 0 ? QString() : text.mid(open + 1, close - open - 1).trimmed();
    }
    return text.replace(u',', u' ');
}

// General format with 12 significant digits and a decimal point, never an exponent.
QString CoordinateNumber(double value)
{
    return std::isfinite(value) ? Ext_FloatToStrGeneralDot(value) : QString();
}

// Blanks around the number are accepted, a fraction is not: " 25832 " gives 25832, while "25832.0"
// returns false and leaves value at 0.
bool WholeNumber(const QString& text, int32_t& value)
{
    bool ok = false;
    value = text.trimmed().toInt(&ok);
    return ok;
}

} // namespace TWXMLExpansionDetail

// Puts one blank in place of each forbidden character, so the length stays the same. The flag is
// only ever set, not cleared, so a caller can pass the same one for several texts and ask once at
// the end.
QString TWClass_XML_Node::XmlCharacters(const QString& text, bool& replaced)
{
    QString result = text;
    for (qsizetype i = 0; i < result.size(); ++i) {
        const char16_t c = result[i].unicode();
        // A valid surrogate pair is one character above U+FFFF, which XML allows, so both halves
        // are passed over. A half without its partner falls through to the range test and becomes
        // a blank.
        if (QChar::isHighSurrogate(c) && i + 1 < result.size() &&
            QChar::isLowSurrogate(result[i + 1].unicode())) {
            ++i;
            continue;
        }
        const bool allowed =
            c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD);
        if (!allowed) {
            result[i] = u' ';
            replaced = true;
        }
    }
    return result;
}

// --- Document ---------------------------------------------------------------------------------

TWClass_XML_Document::TWClass_XML_Document() = default;
// Defined here, where the object class is fully declared, because destroying the owned object
// needs the complete type.
TWClass_XML_Document::~TWClass_XML_Document() = default;

// The document takes ownership, and the object it held before is freed. Nodes and transform items
// look the object up through the document when they need it, so a change reaches them without
// further calls.
void TWClass_XML_Document::SetLocObj(std::unique_ptr<TWClass_BorlexObject> object)
{
    FLocObj = std::move(object);
}

// Keeps nodes that were taken out of the tree alive, because the walks over the tree still use a
// node after it has removed itself. A null pointer is ignored.
void TWClass_XML_Document::AddNodeToFreeList(std::unique_ptr<TW_Object> node)
{
    if (node)
        FFreeList.push_back(std::move(node));
}

// Must come before RunTransformation: it fills the code lists and notes the tables the nodes will
// read. The database is kept as a plain pointer and must outlive its use here. With null, or
// without object type definitions, nothing is prepared.
void TWClass_XML_Document::PrepareDocument(bool raiseErrors, TPJO_Database* database)
{
    FDatabase = database;
    if (!FDatabase || !FDatabase->DatabaseOTD())
        return;
    if (TWClass_XML_Node* root = RootNode())
        root->PrepareTransformItems(raiseErrors);
}

// Expands the tree in two passes: TransformStructure multiplies the table nodes by their records,
// then TransformSelf computes the values still open. The run changes the tree itself, since nodes
// are replaced, used code lists emptied and empty attributes removed. Another object therefore
// needs a tree that has not been run.
void TWClass_XML_Document::RunTransformation()
{
    TWClass_XML_Node* root = RootNode();
    if (!root)
        return;
    const TWFormatSettingsScope numbers(TWXMLExpansionDetail::RunFormatSettings());
    // The date (11, a day number) and the time of day (12, a fraction of a day) of the run.
    TLTO_CalculatedLocTypeVars variables;
    // Date and time come from one reading of the clock, so they fit together even at midnight:
    // 45000.75 gives day 45000 and fraction 0.75.
    const double now = Ext_NowDateTime();
    variables.AddValueOnce(11, QString::number(static_cast<int64_t>(std::floor(now))));
    variables.AddValueOnce(12, Ext_FloatToStrDot(now - std::floor(now)));
    // Has to precede the structure pass, which looks the tables up in the object and counts their
    // records.
    LoadExternalTables();
    TCallParam param;
    // The parameter points to the local variables, so nothing may keep it beyond this call.
    param.CalcVars = &variables;
    root->TransformStructure(param);
    root->TransformSelf(param);
}

// Reads the tables that PrepareTransformItem noted as external into the object, restricted to the
// rows of this object. A table whose structure the object type already knows is passed over and
// not read again.
void TWClass_XML_Document::LoadExternalTables()
{
    TWClass_BorlexObject* object = LocObj();
    if (!object || !FDatabase || FExternalTableNames.isEmpty())
        return;
    for (const QString& name : FExternalTableNames) {
        // Only adding a structure needs an object type of the object's own.
        if (object->ReadObjectTypeDefinitions()->HasTableStructureByDescriptor(name))
            continue;
        TWClass_TableStructure* structure = object->ObjectTypeDefinitions()->AddRuntimeStructure(
            object->ObjectDescriptor(), name, 0, 16, 0, name);
        // The table takes the columns it reads, under their own names.
        structure->FieldDefs()->FreeAll();
        TWClass_Table* table = object->TABLES_TableNeeded(name);
        if (!table)
            continue;
        TWDO_SQLStatement statement;
        // Project and location id are added to the statement as values, and what Add returns
        // stands in the text for them. Only the table name is written into the text directly.
        statement.Text = u"SELECT * FROM "_s + FDatabase->WDO_SQLTableName(name) + u" WHERE PRJ_ID = "_s +
                         statement.Add(TWDO_SQLValue::FromText(object->Params()->ProjectID())) +
                         u" AND LOCID = "_s +
                         statement.Add(TWDO_SQLValue::FromNumber(object->Params()->LocationID()));
        // The field definitions were emptied above, so the structure has to grow with the columns
        // the query returns.
        FDatabase->ReadBoundTableContent(statement, *table, TReadTableContentOption::rtcoo_ExpandStructure);
    }
}

// Writing can itself add errors to the document, for invalid names or replaced characters, so its
// errors are complete only after this call. Without a root node the output has no content.
QByteArray TWClass_XML_Document::ToXMLBytes()
{
    TBorlexXmlDocument output;
    if (TWClass_XML_Node* root = RootNode())
        root->TGStoreXML(nullptr, output);
    return output.ToBytes();
}

// --- Transform item -----------------------------------------------------------------------------

TWClass_BorlexObject* TWClass_XML_TransformItem::LocObj() const
{
    // An item may belong to a node or to an attribute of a node, at different depths, so the
    // search climbs parent by parent to the document.
    for (const TW_Borlex* up = ParentBorlex(); up; up = up->ParentBorlex())
        if (const auto* document = dynamic_cast<const TWClass_XML_Document*>(up))
            return document->LocObj();
    return nullptr;
}

// Works in two steps: the tokens of the current record first, then the general data of the object
// on what that leaves. Without a record only the second step runs; without an object the text
// comes back unchanged.
QString TWClass_XML_TransformItem::TranslateMacro(const QString& text, const TCallParam& param) const
{
    TWClass_BorlexObject* object = LocObj();
    if (!object || text.isEmpty())
        return text;
    QString result = text;
    if (param.Rec)
        result = object->TRANSLATE_RecordData(result, 0, param.Rec, param.Rec->TableStructure(),
                                              param.CalcVars, QString(), {});
    return object->TRANSLATE_GeneralData(result, 0, param.CalcVars, QString(), {});
}

// Gives the converted position as numbers separated by blanks, or an empty text when an input is
// unusable. An empty result lets the caller leave the value out instead of writing a wrong
// position.
QString TWClass_XML_TransformItem::ConvertedCoordinates(const TWClass_XML_TransformItem_Coord& settings,
                                                        const TCallParam& param) const
{
    using namespace TWXMLExpansionDetail;
    QString source = TranslateMacro(settings.Macro_SourceEPSG(), param).trimmed();
    // The key list may translate the object's own name for a coordinate system into a code. A
    // value without an entry is kept, so a plain number still works.
    if (!source.isEmpty() && !settings.KeyListDescriptor().isEmpty())
        if (const QString mapped = settings.RuntimeNodes()->TryTransform(source); !mapped.isEmpty())
            source = mapped;
    int32_t sourceEPSG = 0;
    int32_t destEPSG = 0;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    if (!WholeNumber(source, sourceEPSG) ||
        !WholeNumber(TranslateMacro(settings.Macro_DestEPSG(), param), destEPSG) ||
        !Ext_TryStrToFloat(TranslateMacro(settings.Macro_SourceCoordX(), param), x) ||
        !Ext_TryStrToFloat(TranslateMacro(settings.Macro_SourceCoordY(), param), y))
        return QString();
    // What counts is whether the template has a height macro, not whether it yields a value: a
    // macro that gives no number drops the whole position, while a missing macro leaves z at 0.
    const bool withZ = !settings.Macro_SourceCoordZ().isEmpty();
    if (withZ && !Ext_TryStrToFloat(TranslateMacro(settings.Macro_SourceCoordZ(), param), z))
        return QString();
    try {
        double destX = 0.0;
        double destY = 0.0;
        // Option 0 converts the height too and gives three numbers, with z taken as 0 when there
        // is no macro. Otherwise only x and y are converted, and the source height is appended
        // unchanged if the template names one.
        if (settings.ZCoordOption() == 0) {
            double destZ = 0.0;
            VEZOCoordConvert3D(sourceEPSG, destEPSG, x, y, z, destX, destY, destZ);
            return CoordinateNumber(destX) + u" "_s + CoordinateNumber(destY) + u" "_s +
                   CoordinateNumber(destZ);
        }
        VEZOCoordConvert2D(sourceEPSG, destEPSG, x, y, destX, destY);
        QString result = CoordinateNumber(destX) + u" "_s + CoordinateNumber(destY);
        if (withZ)
            result += u" "_s + CoordinateNumber(z);
        return result;
    } catch (const EBorlexError&) {
        // A code or position the conversion cannot take gives no value.
        return QString();
    }
}

// Tests the current record against a list of conditions and returns the destination key of the one
// that is met. It needs a record, so outside a table expansion the value is empty.
QString TWClass_XML_TransformItem::SingleLayerQueryValue(const TWClass_XML_TransformItem_SLQ& settings,
                                                         const TCallParam& param) const
{
    const TWClass_XML_TransformItem_SingleLayerQuerys* conditions =
        settings.XML_TransformItem_SingleLayerQuerys();
    if (!param.Rec || !param.Rec->TableStructure() || !conditions)
        return QString();
    QStringList definitions;
    QStringList destinations;
    // Both lists grow in the same step, so an index into the conditions is also an index into the
    // destination keys. Entries of another class are left out of both.
    for (qsizetype i = 0; i < conditions->Count(); ++i)
        if (const auto* condition = dynamic_cast<const TWClass_XML_TransformItem_SingleLayerQuery*>(
                conditions->CollectionItemClass(i))) {
            definitions.append(condition->SingleCondition());
            destinations.append(condition->DestKey());
        }
    if (definitions.isEmpty())
        return QString();
    auto clause = TW_Borlex::CreateRoot<TWClass_SVQ_Clausel>();
    // With conditions for "A", "B" and "C", an index of 1 picks the destination key of "B". An
    // index outside the list means there is no match and gives an empty text.
    const int32_t index = clause->ExecuteSingleClausel(*param.Rec, *param.Rec->TableStructure()->FieldDefs(),
                                                       settings.SourceField(), definitions);
    return index >= 0 && index < destinations.size() ? destinations.at(index) : QString();
}

// Translates a value holding several codes into one: the codes are split and translated, and
// several results are reduced to a parent they share in the dictionary.
QString TWClass_XML_TransformItem::TreeMatchValue(const TWClass_XML_TransformItem_TreeMatch& settings,
                                                  const TCallParam& param) const
{
    if (settings.MacroText().isEmpty())
        return QString();
    const QString value = InternalTransform_Macro(settings.MacroText(), QString(), param);
    if (value.isEmpty())
        return QString();
    // Only the first character of the setting separates, with a comma as default. For ";" the
    // value "A; B;" gives "A" and "B": blanks are trimmed and the empty last part is passed over.
    const QString separator = settings.Separator().isEmpty() ? u","_s : settings.Separator().left(1);
    QStringList translated;
    for (const QString& part : value.split(separator)) {
        const QString code = part.trimmed();
        if (code.isEmpty())
            continue;
        // A code without a translation is dropped and does not spoil the others.
        if (const QString destination = settings.RuntimeNodes()->TryTransform(code); !destination.isEmpty())
            translated.append(destination);
    }
    if (translated.isEmpty())
        return QString();
    // A single result needs no common parent, so it works even when the dictionary cannot be had.
    if (translated.size() == 1)
        return translated.front();
    // Tried again here in case the preparation went on without the dictionary. An error now
    // reaches TransformSelf, which writes it into the node.
    const TWClass_Dictionary* dictionary = settings.Dictionary();
    if (!dictionary)
        dictionary = settings.PrepareDictionary();
    return TWClass_XML_TransformItem_TreeMatch::GetSameParent(*dictionary, translated);
}

// An empty condition counts as met. Otherwise its tokens are replaced before it is evaluated, so
// that the formula sees the data of the object, and a condition that is not met gives an empty
// text.
QString TWClass_XML_TransformItem::InternalTransform_Macro(const QString& macroText, const QString& condition,
                                                           const TCallParam& param) const
{
    if (!condition.isEmpty() && !EvaluateConditionFormula(TranslateMacro(condition, param)))
        return QString();
    return TranslateMacro(macroText, param);
}

// Computes the value of a node or an attribute and leaves it to the caller to store it. Kinds that
// build nodes, such as Transform_Table, have no value and end in the exception of the default
// case.
QString TWClass_XML_TransformItem::ComputeValue(const TCallParam& param) const
{
    using namespace TWXMLExpansionDetail;
    switch (TransformType()) {
    case TTransformItemType::Transform_Macro:
        return InternalTransform_Macro(Macro()->MacroText(), Macro()->MacroCondition(), param);
    case TTransformItemType::Transform_Simple: {
        const TWClass_XML_TransformItem_Simple* settings = Simple();
        const QString value =
            InternalTransform_Macro(settings->MacroText(), settings->MacroCondition(), param);
        TWClass_XML_TransformNodes* codes =
            settings->ItemListType() == 1 ? settings->RuntimeNodes() : settings->InternalTransformNodes();
        // The key has to match an entry of the list: an empty value is not looked up, and the
        // untranslated value is not passed on.
        const QString result = value.isEmpty() || !codes ? QString() : codes->TryTransform(value);
        // Each output node evaluates its item once: the list is not needed again.
        if (codes)
            codes->FreeAll();
        return result;
    }
    case TTransformItemType::Transform_WKTCoords:
        return WKTCoordinates(TranslateMacro(WKTCoords()->MacroText(), param));
    case TTransformItemType::Transform_Coord:
        return ConvertedCoordinates(*Coord(), param);
    case TTransformItemType::Transform_SingleLayerQuery:
        return SingleLayerQueryValue(*SLQ(), param);
    case TTransformItemType::Transform_TreeMatch:
        return TreeMatchValue(*TreeMatch(), param);
    default:
        throw EBorlexError::CreateResFmt(TWXMLExpansionDetail::TextKindNotAvailable,
                                         {int(static_cast<uint8_t>(TransformType()))});
    }
}

// Tells the document which tables this item will read and fills its code list while the database
// is at hand. Without object type definitions nothing is noted, because they are needed to find a
// table's type.
void TWClass_XML_TransformItem::PrepareTransformItem(TWClass_XML_Document& document, bool raiseErrors)
{
    const TPJO_Database* database = document.Database();
    const TWClass_ObjectTypeDefinitions* definitions = database ? database->DatabaseOTD() : nullptr;
    if (!definitions)
        return;
    // A descriptor the definitions do not know is ignored, so a field or variable mistaken for a
    // table does no harm here.
    const auto registerTable = [&](const QString& descriptor) {
        if (const TWClass_TableStructure* structure = definitions->TableStructureByDescriptor(descriptor))
            document.RegisterNeededTableType(structure->Description()->Tab_Type());
    };
    // Every "$...$" token: the table named before its field, its record selector or its format.
    const auto registerMacroTables = [&](const QString& text) {
        // A match takes both of its "$" signs, so the text between two tokens is not read as a
        // token: "$A.x$ to $B.y$" gives "A.x" and "B.y".
        static const QRegularExpression token(u"\\$([^$]*)\\$"_s);
        for (const QRegularExpressionMatch& match : token.globalMatch(text)) {
            const QString content = match.captured(1);
            // In "$A.x$" the dot stands at 1 and the table is "A". A token without one of these
            // characters gives -1 and names no table, and one that starts with such a character
            // has no name before it.
            const qsizetype end = content.indexOf(QRegularExpression(u"[.(\\[@]"_s));
            if (end > 0)
                registerTable(content.left(end));
        }
    };
    const TWClass_XML_KeyListConfig* keys = document.KeyListConfig();
    switch (TransformType()) {
    case TTransformItemType::Transform_Simple:
        // Only list type 1 is filled from the code-list database; otherwise the item uses the list
        // stored in the template.
        if (Simple()->ItemListType() == 1 && keys)
            keys->PrepareRuntimeNodes(*Simple()->RuntimeNodes(), Simple()->KeyListDescriptor(), raiseErrors);
        registerTable(Simple()->SourceTable());
        break;
    case TTransformItemType::Transform_Coord:
        if (!Coord()->KeyListDescriptor().isEmpty() && keys)
            keys->PrepareRuntimeNodes(*Coord()->RuntimeNodes(), Coord()->KeyListDescriptor(), raiseErrors);
        break;
    case TTransformItemType::Transform_ColorSEP3:
        if (!ColorSEP3()->KeyListDescriptor().isEmpty() && keys)
            keys->PrepareRuntimeNodes(*ColorSEP3()->RuntimeNodes(), ColorSEP3()->KeyListDescriptor(),
                                      raiseErrors);
        break;
    case TTransformItemType::Transform_GeneseSEP3:
        if (!GeneseSEP3()->KeyListDescriptor().isEmpty() && keys)
            keys->PrepareRuntimeNodes(*GeneseSEP3()->RuntimeNodes(), GeneseSEP3()->KeyListDescriptor(),
                                      raiseErrors);
        break;
    case TTransformItemType::Transform_Table:
        // An external table goes by its name into the list that LoadExternalTables reads, since
        // its type is not looked up in the definitions. Other tables are noted by type.
        if (Table()->SourceTableType() == 1)
            document.RegisterNeededExternalTable(Table()->SourceTable());
        else
            registerTable(Table()->SourceTable());
        break;
    case TTransformItemType::Transform_Macro:
        registerMacroTables(Macro()->MacroText());
        registerMacroTables(Macro()->MacroCondition());
        break;
    case TTransformItemType::Transform_LayerGenerator:
        document.RegisterNeededTableType(19);
        document.RegisterNeededTableType(2);
        break;
    case TTransformItemType::Transform_PiezoGenerator:
        for (int type : {3, 4, 5, 6})
            document.RegisterNeededTableType(type);
        break;
    case TTransformItemType::Transform_WKTCoords:
        registerMacroTables(WKTCoords()->MacroText());
        break;
    case TTransformItemType::Transform_TreeMatch:
        if (!TreeMatch()->KeyListDescriptor().isEmpty() && keys)
            keys->PrepareRuntimeNodes(*TreeMatch()->RuntimeNodes(), TreeMatch()->KeyListDescriptor(),
                                      raiseErrors);
        registerMacroTables(TreeMatch()->MacroText());
        // A dictionary that cannot be had ends the start of a run; otherwise each value says so.
        try {
            TreeMatch()->PrepareDictionary();
        } catch (const EBorlexError&) {
            if (raiseErrors)
                throw;
        }
        break;
    default:
        break;
    }
}

// --- Node ----------------------------------------------------------------------------------------

void TWClass_XML_Node::PrepareTransformItems(bool raiseErrors)
{
    // Prepares this node, its attributes and then the nodes below it. A node outside a document
    // has nowhere to note its tables and is left alone.
    TWClass_XML_Document* document = Document();
    if (!document)
        return;
    TransformItem()->PrepareTransformItem(*document, raiseErrors);
    const TWClass_XML_Attributes* attributes = Attributes();
    for (qsizetype i = 0; i < attributes->Count(); ++i)
        if (TWClass_XML_Attribute* attribute = attributes->Attribute(i))
            attribute->TransformItem()->PrepareTransformItem(*document, raiseErrors);
    const TWClass_XML_Nodes* nodes = XML_Nodes();
    for (qsizetype i = 0; i < nodes->Count(); ++i)
        if (TWClass_XML_Node* node = nodes->Node(i))
            node->PrepareTransformItems(raiseErrors);
}

TWClass_XML_Document* TWClass_XML_Node::Document() const
{
    for (TW_Borlex* up = ParentBorlex(); up; up = up->ParentBorlex())
        if (auto* document = dynamic_cast<TWClass_XML_Document*>(up))
            return document;
    return nullptr;
}

TWClass_BorlexObject* TWClass_XML_Node::LocObj() const
{
    const TWClass_XML_Document* document = Document();
    return document ? document->LocObj() : nullptr;
}

// The direct parent is the collection, and the node that holds it comes one step higher. The root
// node has no such collection around it and gets null.
TWClass_XML_Node* TWClass_XML_Node::ParentNode() const
{
    const TW_Borlex* nodes = ParentBorlex();
    return nodes ? dynamic_cast<TWClass_XML_Node*>(nodes->ParentBorlex()) : nullptr;
}

// The error is filed under the node's tag name. A node without a document has no place for it, so
// nothing is recorded.
void TWClass_XML_Node::AddDocumentError(TExportErrorType type, const QString& description) const
{
    if (TWClass_XML_Document* document = Document())
        document->AddExportError(type, TagName(), description);
}

// Returns true when the node was expanded by its table. The caller's child list may then have
// changed, and its walk must start again. Without an object nothing is expanded.
bool TWClass_XML_Node::TransformStructure(const TCallParam& param)
{
    if (!LocObj())
        return false;
    try {
        if (TransformItem()->TransformType() == TTransformItemType::Transform_Table && ExpandTable(param))
            return true;
        TransformSubStructures(param);
    } catch (const std::exception& e) {
        // A text that is already there is kept, as it may be an earlier message. The error stays
        // within this node and the walk goes on with its siblings.
        if (NodeText().isEmpty())
            SetNodeText(u"Error while transforming xml structure. ("_s + GetErrorTextSingleLine(e).trimmed() +
                        u")"_s);
    }
    return false;
}

void TWClass_XML_Node::TransformSubStructures(const TCallParam& param)
{
    TWClass_XML_Nodes* nodes = XML_Nodes();
    // After an expansion the positions no longer hold, so the walk starts at 0. It still ends:
    // copies made by MultiplyMyself are no longer table nodes, and a node whose children were
    // multiplied is marked by FStructureExpanded.
    for (qsizetype i = 0; i < nodes->Count();) {
        TWClass_XML_Node* node = nodes->Node(i);
        if (node && node->TransformStructure(param))
            i = 0;
        else
            ++i;
    }
}

bool TWClass_XML_Node::ExpandTable(const TCallParam& param)
{
    // The restarted walk comes by again. Returning false now keeps the children from being
    // multiplied twice and lets TransformStructure go on to the tables below them.
    if (FStructureExpanded)
        return false;
    const TWClass_XML_TransformItem_Table* settings = TransformItem()->Table();
    TWClass_BorlexObject* object = LocObj();
    TWClass_Table* table = object ? object->TABLES_FindTable(settings->SourceTable()) : nullptr;
    if (!table)
        return false;
    // The condition is applied to a copy, because other nodes may read the same table of the
    // object in full. The copy is held here until the nodes have been filled from its records.
    std::unique_ptr<TW_Borlex> selection;
    if (!settings->GeneratorCondition().isEmpty()) {
        selection = table->CreateCopy();
        table = dynamic_cast<TWClass_Table*>(selection.get());
        table->MakeSelection(settings->GeneratorCondition(), u'%', u'_');
    }
    // Without records the node stays a table node, and TransformSelf does not evaluate it.
    if (table->RecordCount() == 0)
        return false;
    // Type 0 repeats the node itself, otherwise its children are repeated inside it. With two
    // records, node N with child C becomes N(C) N(C) in the first case and N(C C) in the second.
    if (settings->GeneratorType() == 0)
        MultiplyMyself(param, *table, true);
    else
        MultiplySubNodes(param, *table);
    return true;
}

// Puts one filled copy of this node per record at its place among its siblings. With replace the
// node itself goes; without it, the copies come to stand before it. The root has no siblings, so
// nothing happens there.
void TWClass_XML_Node::MultiplyMyself(const TCallParam& param, TWClass_Table& table, bool replace)
{
    TWClass_XML_Node* parent = ParentNode();
    if (table.RecordCount() == 0 || !parent || !Document())
        return;
    TWClass_XML_Nodes* siblings = parent->XML_Nodes();
    // Position and siblings are taken before the node leaves its parent, as both depend on its
    // place there.
    const qsizetype position = CollectionIndex();
    std::unique_ptr<TW_Borlex> pattern = CreateCopy();
    auto* node = dynamic_cast<TWClass_XML_Node*>(pattern.get());
    // The copies must not expand again, so the pattern loses its table kind. As Transform_Nothing
    // its copies then evaluate their children and attributes with the record passed to them.
    node->TransformItem()->SetTransformType(TTransformItemType::Transform_Nothing);
    // This node is freed with the template only: the walk above still holds it.
    if (replace)
        DeleteFromParent();
    // The copies go in at the same position, each pushing the earlier ones back, so the records
    // run from last to first: for three records 2, 1, 0 are inserted and 0, 1, 2 stand in the
    // tree.
    for (int32_t i = table.RecordCount() - 1; i >= 0; --i) {
        auto* copy = dynamic_cast<TWClass_XML_Node*>(siblings->InsertClassCopyToCollection(position, node));
        copy->TransformSelf({table.GetRecord(i), param.CalcVars, param.MasterTab});
    }
}

// Repeats each child once per record and keeps this node. The original child takes record 0 and
// copies take the rest, so children A and B with two records become A0 A1 B0 B1. The caller
// ensures at least one record.
void TWClass_XML_Node::MultiplySubNodes(const TCallParam& param, TWClass_Table& table)
{
    FStructureExpanded = true;
    TWClass_XML_Nodes* nodes = XML_Nodes();
    for (qsizetype i = 0; i < nodes->Count(); ++i) {
        TWClass_XML_Node* first = nodes->Node(i);
        if (!first)
            continue;
        // Copied before the first evaluation, which fills in values and empties code lists; a
        // later copy would carry the data of record 0.
        const std::unique_ptr<TW_Borlex> pattern = first->CreateCopy();
        first->TransformSelf({table.GetRecord(0), param.CalcVars, param.MasterTab});
        for (int32_t r = 1; r < table.RecordCount(); ++r) {
            // Moves on with every copy, so that the outer loop continues with the next original
            // child and does not multiply the copies.
            ++i;
            auto* copy =
                dynamic_cast<TWClass_XML_Node*>(nodes->InsertClassCopyToCollection(i, pattern.get()));
            copy->TransformSelf({table.GetRecord(r), param.CalcVars, param.MasterTab});
        }
    }
}

// Computes the values of this node and, depending on its kind, of the nodes and attributes below.
// The record in param is the one macros refer to.
void TWClass_XML_Node::TransformSelf(const TCallParam& param)
{
    // Copies are evaluated with their record during the structure pass and met again by the walk
    // from the root, which passes no record. Without this guard that second visit would overwrite
    // their values.
    if (FTransformed)
        return;
    try {
        const TTransformItemType type = TransformItem()->TransformType();
        switch (type) {
        case TTransformItemType::Transform_Nothing:
            TransformSubNodes(param);
            TransformAttributes(param);
            break;
        // The structure pass has done what there is to do for a table; its attributes and children
        // are not evaluated from here.
        case TTransformItemType::Transform_Table:
            break;
        // For these kinds the walk does not go down into the child nodes here; only the attributes
        // are evaluated after the generator.
        case TTransformItemType::Transform_LithoSEP3:
        case TTransformItemType::Transform_LayerGenerator:
        case TTransformItemType::Transform_SubLayer:
        case TTransformItemType::Transform_LithoSachsen:
            if (type == TTransformItemType::Transform_LayerGenerator)
                GenerateLayers(param);
            else if (type == TTransformItemType::Transform_SubLayer)
                GenerateSubLayers(param);
            else if (type == TTransformItemType::Transform_LithoSEP3)
                GenerateSEP3Lithology(param);
            else
                GenerateSaxonyLithology(param);
            // A generator may have taken this node out of the tree. Its attributes are then no
            // longer needed.
            if (!FDeleted)
                TransformAttributes(param);
            break;
        case TTransformItemType::Transform_ColorSEP3:
        case TTransformItemType::Transform_GeneseSEP3:
        case TTransformItemType::Transform_PiezoGenerator:
        case TTransformItemType::Transform_Piezo:
            if (type == TTransformItemType::Transform_PiezoGenerator)
                GeneratePiezometers(param);
            else if (type == TTransformItemType::Transform_Piezo)
                GenerateCasings(param);
            else if (type == TTransformItemType::Transform_ColorSEP3)
                EvaluateSEP3Colour(param);
            else
                EvaluateSEP3Genesis(param);
            if (!FDeleted) {
                TransformSubNodes(param);
                TransformAttributes(param);
            }
            break;
        // The remaining kinds yield a text. A kind that ComputeValue does not support throws, and
        // the message becomes the node's text.
        default:
            SetNodeText(TransformItem()->ComputeValue(param));
            if (!FDeleted) {
                TransformSubNodes(param);
                TransformAttributes(param);
            }
            break;
        }
        FTransformed = true;
    } catch (const std::exception& e) {
        // The error appears in the exported document at the place of the value, unless the node
        // already has a text. The rest of the tree is still evaluated.
        if (NodeText().isEmpty())
            SetNodeText(u"invalid inputdata: ("_s + GetErrorTextSingleLine(e).trimmed() + u") "_s);
    }
}

// Evaluates the children in order, with the count read anew at each step because a child may add
// or remove nodes. A removed child can still be asked for Deleted, since the document's free list
// keeps it.
void TWClass_XML_Node::TransformSubNodes(const TCallParam& param)
{
    TWClass_XML_Nodes* nodes = XML_Nodes();
    for (qsizetype i = 0; i < nodes->Count();) {
        TWClass_XML_Node* node = nodes->Node(i);
        if (!node) {
            ++i;
            continue;
        }
        node->TransformSelf(param);
        // A node that deleted itself is not counted: its place holds the next one.
        if (!node->Deleted())
            ++i;
    }
}

void TWClass_XML_Node::TransformAttributes(const TCallParam& param)
{
    if (FAttributesFinished)
        return;
    // Set before the values are computed, so a second visit does not start over on attributes
    // whose code lists were already used.
    FAttributesFinished = true;
    TWClass_XML_Attributes* attributes = Attributes();
    for (qsizetype i = 0; i < attributes->Count(); ++i) {
        TWClass_XML_Attribute* attribute = attributes->Attribute(i);
        const TWClass_XML_TransformItem* item = attribute ? attribute->TransformItem() : nullptr;
        if (!item)
            continue;
        // Only these three kinds are computed for attributes. Others keep the content the template
        // gives them, which is how a fixed text gets through.
        const TTransformItemType type = item->TransformType();
        if (type != TTransformItemType::Transform_Simple && type != TTransformItemType::Transform_Macro &&
            type != TTransformItemType::Transform_Coord)
            continue;
        const QString value = item->ComputeValue(param);
        // An empty result does not overwrite the template's content, which thus serves as a
        // default.
        if (!value.isEmpty())
            attribute->SetContent(value);
    }
    // An attribute still empty now is removed, so the export has no empty attributes. Going
    // backwards keeps the positions of those not yet checked.
    for (qsizetype i = attributes->Count() - 1; i >= 0; --i)
        if (const TWClass_XML_Attribute* attribute = attributes->Attribute(i);
            attribute && attribute->Content().isEmpty())
            attributes->FreeCollectionItem(attribute);
}

// Moves the node from its parent to the document's free list, so it leaves the tree but can still
// be used by the method that is running on it.
void TWClass_XML_Node::DeleteFromParent()
{
    // Both are found through the chain of parents and must be looked up before the node is taken
    // out of it.
    TWClass_XML_Node* parent = ParentNode();
    TWClass_XML_Document* document = Document();
    if (!parent || !document)
        return;
    FDeleted = true;
    document->AddNodeToFreeList(parent->XML_Nodes()->DeleteChildObject(this));
}

// Writes this node and then the nodes below it; a null parent makes it the root element. Problems
// are recorded in the document and do not stop the writing.
void TWClass_XML_Node::TGStoreXML(_xmlNode* parent, TBorlexXmlDocument& output)
{
    using namespace TWXMLExpansionDetail;
    const TWClass_XML_Attributes* attributes = Attributes();
    const TWClass_XML_Nodes* nodes = XML_Nodes();
    // A node with neither text, attributes nor children is left out. A node with children is
    // written even if those are left out themselves, and then appears as an empty element.
    if (NodeText().isEmpty() && attributes->Count() == 0 && nodes->Count() == 0)
        return;
    // An invalid tag name drops the node with everything below it, while an invalid attribute name
    // further down costs just that attribute.
    if (!IsXmlName(TagName())) {
        AddDocumentError(TExportErrorType::eet_XMLTransform, LocalizedStringFmt(TextBadXMLName, {TagName()}));
        return;
    }
    // One flag serves the text and the attributes, so the node reports replaced characters once,
    // however many there were.
    bool replaced = false;
    _xmlNode* element = parent ? output.AddChild(parent, TagName()) : output.AddRoot(TagName());
    if (!NodeText().isEmpty()) {
        const QByteArray text = XmlCharacters(NodeText(), replaced).toUtf8();
        // libxml2 takes the content as raw text and escapes it on output, so "<" and "&" need no
        // treatment here.
        xmlNodeAddContent(element, XmlText(text));
    }
    for (qsizetype i = 0; i < attributes->Count(); ++i) {
        const TWClass_XML_Attribute* attribute = attributes->Attribute(i);
        if (!attribute)
            continue;
        if (!IsXmlName(attribute->Name())) {
            AddDocumentError(TExportErrorType::eet_XMLTransform,
                             LocalizedStringFmt(TextBadXMLName, {attribute->Name()}));
            continue;
        }
        TBorlexXmlDocument::SetAttribute(element, attribute->Name(),
                                         XmlCharacters(attribute->Content(), replaced));
    }
    if (replaced)
        AddDocumentError(TExportErrorType::eet_XMLTransform,
                         LocalizedStringFmt(TextCharactersReplaced, {TagName()}));
    for (qsizetype i = 0; i < nodes->Count(); ++i)
        if (TWClass_XML_Node* node = nodes->Node(i))
            node->TGStoreXML(element, output);
}

// Finds the fields a macro of this item can use: the search climbs from the item's own node, and
// the nearest table or lithology node decides. Without such a node the list stays as it was.
void TWClass_XML_TransformItem::GetPossibleFieldNames(QStringList& list) const
{
    for (const TW_Borlex* up = ParentBorlex(); up; up = up->ParentBorlex()) {
        const auto* node = dynamic_cast<const TWClass_XML_Node*>(up);
        if (!node)
            continue;
        switch (node->TransformItem()->TransformType()) {
        case TTransformItemType::Transform_Table: {
            const TWClass_XML_Document* document = node->Document();
            const TPJO_Database* database = document ? document->Database() : nullptr;
            // Without a database, as when a template is edited on its own, the system definitions
            // supply the fields.
            const TWClass_ObjectTypeDefinitions* definitions =
                database ? database->DatabaseOTD() : SystemObjectTypeDefinitions();
            if (definitions) {
                TBorlexStringList fields;
                definitions->GetFieldNamesExt(node->TransformItem()->Table()->SourceTable(), fields, {});
                for (int i = 0; i < fields.Count(); ++i)
                    list.append(fields[i]);
            }
            // The search ends here even if no definitions were found, because the fields of an
            // outer table would not belong to this record.
            return;
        }
        case TTransformItemType::Transform_LithoSEP3:
        case TTransformItemType::Transform_LithoSachsen:
            // The fields of the rock rows the lithology generators make.
            list = QStringList{u"[ROCKNAME]"_s, u"[PERCENTAGE]"_s, u"[ROCKCOLOR]"_s};
            return;
        default:
            break;
        }
    }
}
