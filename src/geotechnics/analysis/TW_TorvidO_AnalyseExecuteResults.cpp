// What the kernel leaves: the messages of its output file and one numbered result file per
// variation, each turned into an analysis result with its ground-model and foundation objects.
#include "geotechnics/analysis/TW_TorvidO_AnalyseExecute.h"

#include "commands/TBorlexProgramFlags.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_ObjectRegistry.h"
#include "database/schema/TPJO_Database.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "geotechnics/analysis/TW_TorvidConfiguration.h"
#include "geotechnics/analysis/TW_TorvidO_Analyse.h"
#include "geotechnics/analysis/TW_TorvidO_Foundation.h"
#include "geotechnics/analysis/TW_TorvidO_GroundMass.h"
#include "geotechnics/analysis/TW_TorvidO_ModelNorm.h"
#include "geotechnics/analysis/TW_Torvid_Analyse.h"
#include "geotechnics/analysis/TW_Torvid_Config.h"
#include "geotechnics/analysis/TW_Torvid_FoundationClasses.h"
#include "geotechnics/analysis/TW_Torvid_UnitConfig.h"
#include "measurementdata/TW_DynamicMeasurementData.h"
#include "measurements/model/inputproperties/TW_InputProperties.h"
#include "measurements/model/inputproperties/TW_InputPropertiesValues.h"
#include "measurements/model/inputproperties/TW_InputProperty.h"
#include "measurements/model/inputproperties/TW_InputPropertyValue.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_Tables.h"
#include "sql/TWDO_SQLStatement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace TWTorvidOAnalyseExecuteResultsDetail {

// A result file larger than this is not read: nothing a kernel writes for one variation comes
// near it.
constexpr qint64 MaxResultFileBytes = qint64(512) * 1024 * 1024;
// Ceiling for the numbering loop in ReadExecuteResults. The loop normally ends earlier, at the
// first number that has no file.
constexpr int MaxResultFiles = 1000000;

using TNode = TWClass_BorlexTreeNode;

// The first element of the name, the start itself included, depth first.
TNode* Find(const TWClass_BorlexTree& tree, TNode* start, const QString& name)
{
    return tree.FindNode(start, TBorlexNodeSearchOption::gnc_NodeName, name);
}

// A null node, or one without attributes, gives an empty string. Callers therefore chain Find,
// Child and Attribute without testing each step, and an absent element reads like an empty
// attribute.
QString Attribute(TNode* node, const QString& name)
{
    return node && node->HasAttributes() ? node->Attributes()->Values(name) : QString();
}

// An element whose sole attribute is "Text" counts as having none, because that entry is what
// TextOf reads as the element's text. The Fill functions use this to tell a parameter from a
// group: an element with name and value is a parameter, one that has at most text is opened and
// its children are read.
bool HasAttributes(TNode* node)
{
    return node && node->HasAttributes() && node->Attributes()->Count() > 0 &&
           !(node->Attributes()->Count() == 1 && node->Attributes()->IndexOfName(u"Text"_s) == 0);
}

QString TextOf(TNode* node)
{
    return Attribute(node, u"Text"_s);
}

// Looks at direct children only and ignores case, unlike Find, which searches the whole subtree.
// The first match wins; a null node or no match gives null.
TNode* Child(TNode* node, const QString& name)
{
    for (TNode* child = node ? node->GetFirstChild() : nullptr; child; child = child->GetNextSibling()) {
        if (Ext_SameTextIgnoreCase(child->Text(), name))
            return child;
    }
    return nullptr;
}

// The size is tested before the parser sees the file. A file of exactly 536870912 bytes is still
// read, one byte more raises the error.
void LoadTree(TWClass_BorlexTree& tree, const QString& fileName)
{
    if (QFileInfo(fileName).size() > MaxResultFileBytes)
        throw EBorlexError::CreateResFmt(1632, {fileName});
    tree.LoadXMLFile(fileName);
}

// The name, variation, full name and tree name of a result element; an empty name keeps the
// given one, an empty tree name takes the name.
struct TNames
{
    QString Name;
    QString Variation;
    QString FullName;
    QString TreeName;
};

// The four names of a result (a ground mass, a foundation or a run) from its element.
template <class T> void ApplyNames(T& result, TNode* node, const QString& defaultName);

// With a null node or an element without attributes, the default becomes both the name and the
// tree name, while variation and full name stay empty. The default has to be applied before the
// tree name is settled, because an empty tree name copies the name.
TNames ReadNames(TNode* node, const QString& defaultName)
{
    TNames names;
    names.Name = Attribute(node, u"name"_s);
    if (names.Name.isEmpty())
        names.Name = defaultName;
    names.Variation = Attribute(node, u"variation"_s);
    names.FullName = Attribute(node, u"full-name"_s);
    names.TreeName = Attribute(node, u"tree-name"_s);
    if (names.TreeName.isEmpty())
        names.TreeName = names.Name;
    return names;
}

// Works for any class with these four setters; the ground mass, the foundation and the run object
// are filled through it. The node may be null, in which case only the default name arrives.
template <class T> void ApplyNames(T& result, TNode* node, const QString& defaultName)
{
    const TNames names = ReadNames(node, defaultName);
    result.SetName(names.Name);
    result.SetVariationName(names.Variation);
    result.SetFullName(names.FullName);
    result.SetTreeName(names.TreeName);
}

// A parameter element becomes a value of the set when its "guid" names a configured input
// property; false otherwise.
bool ReadKernelValue(TNode* node, TWClass_InputPropertiesValues& values)
{
    // The configured property decides what the value is; the element supplies the content and the
    // unit.
    TWClass_Torvid_Config& configuration = AnalysisConfiguration();
    const TWClass_InputProperties* properties = configuration.InputProperties();
    const TWClass_InputProperty* property =
        properties ? properties->FindPropertyByGUID(Attribute(node, u"guid"_s)) : nullptr;
    // Nothing has been added to the set when this returns, so the caller can try another meaning
    // for the same guid: FillFoundation tries a foundation type next, ReadResult a model.
    if (!property)
        return false;
    // The current count as index puts the value behind the existing ones, so the set keeps the
    // order of the elements in the file.
    TWClass_InputPropertyValue* value = values.AddProperty(*property, values.Count());
    if (!value)
        return false;
    value->ContentFromXMLValue(*node);
    const QString unit = Attribute(node, u"unit"_s);
    const TWClass_Torvid_UnitConfig* unitConfig = configuration.Torvid_UnitConfig();
    const TWClass_Torvid_Units* units = unitConfig ? unitConfig->TorvidUnits() : nullptr;
    // The kernel names the unit by its short name, while the value stores the unit's GUID. The
    // comparison is case-sensitive and the first hit ends the loop. Without a unit, a unit
    // configuration or a match no GUID is set here, and the element still counts as read.
    for (qsizetype i = 0; units && !unit.isEmpty() && i < units->Count(); ++i) {
        if (const TWClass_Torvid_Unit* item = units->Item(i); item && item->ShortName() == unit) {
            value->SetTorvidUnitGUID(item->GUID());
            break;
        }
    }
    return true;
}

// Gives null when the object has no class table, the table has no class data or the data is of
// another class; the InheritsFrom test is what makes the static_cast valid. The object keeps the
// data, so the pointer must not be deleted or used after the object is gone.
template <class T> T* ClassDataOf(TWClass_BorlexObject& object)
{
    TWClass_Table* table = object.GENDATA_GetBorlexClassTable();
    TW_Borlex* data = table ? table->TableClassData() : nullptr;
    return data && data->InheritsFrom(T::StaticClass()) ? static_cast<T*>(data) : nullptr;
}

// Children of the GroundmassModel element that have attributes are parameters of the whole model;
// those without are ground units, whose own children are the unit's parameters. If the object has
// no ground-mass data the function returns early and inputGUID stays as the caller passed it.
void FillGroundModel(const TWClass_BorlexTree& tree, TWClass_BorlexObject& object, QString& inputGUID)
{
    object.GENDATA_SetFieldContentInteger(u"OBJECTOPT"_s, 2, true);
    auto* mass = ClassDataOf<TWClass_TorvidO_GroundMass>(object);
    if (!mass)
        return;
    // Both lists are emptied first, so afterwards they hold just what the file gives, and units
    // are not added to any the object already had.
    mass->GroundModelPropertiesValues()->FreeAll();
    mass->TorvidO_GroundUnits()->FreeAll();
    TNode* node = Find(tree, tree.RootNode(), u"GroundmassModel"_s);
    ApplyNames(*mass, node, LocalizedString(5065));
    // This is the guid of the ground mass that went into the calculation, not of the result object
    // being filled. ReadResult uses it to find the coordinates.
    inputGUID = Attribute(node, u"guid"_s);
    const TWClass_Dictionary* behaviours = AnalysisConfiguration().DictionaryGroundBehaviour();
    for (TNode* child = node ? node->GetFirstChild() : nullptr; child; child = child->GetNextSibling()) {
        if (HasAttributes(child)) {
            ReadKernelValue(child, *mass->GroundModelPropertiesValues());
            continue;
        }
        // The unit is added before its children are looked at, so a group element without any
        // parameters still gives a unit and the sequence of layers stays complete.
        auto* unit = mass->TorvidO_GroundUnits()->AddClassToCollection<TWClass_TorvidO_GroundUnit>();
        for (TNode* item = child->GetFirstChild(); item; item = item->GetNextSibling()) {
            if (!HasAttributes(item))
                continue;
            const QString name = Attribute(item, u"name"_s);
            const QString value = Attribute(item, u"value"_s);
            if (Ext_SameTextIgnoreCase(name, u"zBot")) {
                // A bottom that does not read leaves the unit as it is.
                double bottom = 0;
                if (!Ext_TryStrToFloat(value, bottom))
                    continue;
                try {
                    unit->SetBottom(bottom);
                    if (TWClass_InputPropertyValue* variant = unit->BottomVariant())
                        variant->ContentFromXMLValue(*item);
                } catch (const std::exception&) {
                    // A bottom that does not take leaves the unit as it is.
                }
            } else if (Ext_SameTextIgnoreCase(name, u"groundType")) {
                unit->SetGroundType(value);
            } else if (Ext_SameTextIgnoreCase(name, u"groundBehaviour")) {
                // The kernel sends the long text of the behaviour, and the dictionary turns it
                // back into its code. A text the dictionary does not know, or any text when there
                // is no dictionary, is stored as it came.
                QString code;
                if (behaviours && behaviours->SEARCH_CodeStringByDefaultLong(value, code))
                    unit->SetGroundBehaviour(code);
                else
                    unit->SetGroundBehaviour(value);
            } else {
                // The return value is not used: a parameter whose guid names no configured
                // property is passed over, and the rest of the unit is still read.
                ReadKernelValue(item, *unit->InputPropertiesValues());
            }
        }
    }
    // Comes after the last unit has been added, so the refresh works on the finished ground mass.
    mass->RefreshFieldContentOnSVObject();
}

// Built like FillGroundModel: children of the Action element with attributes belong to the
// foundation itself, and each child without attributes becomes a section with a value set of its
// own.
void FillFoundation(const TWClass_BorlexTree& tree, TWClass_BorlexObject& object)
{
    object.GENDATA_SetFieldContentInteger(u"OBJECTOPT"_s, 2, true);
    auto* foundation = ClassDataOf<TWClass_TorvidO_Foundation>(object);
    if (!foundation)
        return;
    foundation->InputPropertiesValues()->FreeAll();
    foundation->SubInputPropertyValues()->FreeAll();
    TNode* node = Find(tree, tree.RootNode(), u"Action"_s);
    ApplyNames(*foundation, node, LocalizedString(4938));
    const TWClass_Torvid_FoundationClasses* classes = AnalysisConfiguration().Torvid_FoundationClasses();
    for (TNode* child = node ? node->GetFirstChild() : nullptr; child; child = child->GetNextSibling()) {
        if (HasAttributes(child)) {
            const QString guid = Attribute(child, u"guid"_s);
            // The order of the tests matters. The guid is first tried as an input property, and
            // only if that fails as a foundation type; an element that is neither is skipped.
            // Without foundation classes the second test is left out.
            if (!ReadKernelValue(child, *foundation->InputPropertiesValues()) && classes &&
                classes->FoundFoundationType(guid))
                foundation->SetFoundationTypeGUID(guid);
            continue;
        }
        // One set per group element, in file order. It is added even when none of its children
        // turns out to be a readable parameter.
        auto* section = foundation->SubInputPropertyValues()->AddClassToCollection<TWClass_InputPropertiesValues>();
        for (TNode* item = child->GetFirstChild(); item; item = item->GetNextSibling()) {
            if (HasAttributes(item))
                ReadKernelValue(item, *section);
        }
    }
    foundation->RefreshFieldContentOnSVObject();
}

// The name and unit of a data-sequence register's name: "q [kPa]".
QString SequenceName(const QString& name, const QString& unit)
{
    // Without a unit the brackets are left out as well, so "q" stays "q". SplitSequenceName takes
    // such a name apart again when a result is written for post-processing, so the two have to
    // agree on the form.
    return unit.isEmpty() ? name : name + u" ["_s + unit + u']';
}

// One parameterSeries element of the result file. Values holds the trimmed, non-empty parts of its
// text; IndepName names the series that supplies the depths and is empty where the element names
// none.
struct TSerie
{
    QStringList Values;
    QString Name;
    QString SUnit;
    QString IndepName;
};

// The result points into the vector, so it holds only as long as the vector is not changed.
// ReadDataSequences calls this after the last series has been added. Where two series share a
// name, the first is found.
const TSerie* FindSerie(const std::vector<TSerie>& series, const QString& name)
{
    for (const TSerie& serie : series) {
        if (Ext_SameTextIgnoreCase(serie.Name, name))
            return &serie;
    }
    return nullptr;
}

// The display name of the kernel's depth series in the analysis type's parameter translations.
QString DepthDisplayName(const TWClass_Torvid_Analyse* type, const QString& name)
{
    // The XML name must match exactly, including case, and the first translation that matches is
    // used. Without an analysis type, a translation list or a match the kernel's own name is
    // returned.
    const TWClass_Torvid_ParameterTranslations* translations = type ? type->ParameterTranslations() : nullptr;
    for (qsizetype i = 0; translations && i < translations->Count(); ++i) {
        const auto* translation =
            static_cast<const TWClass_Torvid_ParameterTranslation*>(translations->CollectionItemClass(i));
        if (translation && translation->XMLName() == name)
            return translation->DisplayName();
    }
    return name;
}

// Works in two passes: the first collects all series, the second joins each one to the series it
// names as independent. A single pass would miss a depth series that stands behind the values that
// refer to it. Series that name no independent series, as the depths themselves normally do, give
// no sequence of their own.
void ReadDataSequences(const TWClass_BorlexTree& tree, TWClass_BorlexObject& object, const TWClass_Torvid_Analyse* type)
{
    // Runs before the checks below, so a file without a usable DataSet leaves the object with no
    // sequences instead of old ones.
    object.DATASEQ_RemoveAll();
    TNode* dataSet = Find(tree, tree.RootNode(), u"DataSet"_s);
    if (!dataSet || dataSet->OwnerNodes() == nullptr)
        return;
    int children = 0;
    for (TNode* child = dataSet->GetFirstChild(); child; child = child->GetNextSibling())
        ++children;
    // A sequence needs two series, its values and its depths, so a DataSet with a single child has
    // nothing to pair.
    if (children <= 1)
        return;
    std::vector<TSerie> series;
    for (TNode* child = dataSet->GetFirstChild(); child; child = child->GetNextSibling()) {
        if (!Ext_SameTextIgnoreCase(child->Text(), u"parameterSeries") || !HasAttributes(child))
            continue;
        const QString separatorText = Attribute(child, u"seperator"_s);
        const QChar separator = separatorText.isEmpty() ? u',' : separatorText.at(0);
        TSerie serie;
        // Empty parts are dropped, so a trailing separator adds no value: with a comma as
        // separator, "1, 2," gives "1" and "2".
        for (const QString& part : TextOf(child).split(separator)) {
            if (!part.trimmed().isEmpty())
                serie.Values << part.trimmed();
        }
        // An empty series is not kept at all, so it cannot serve as a depth either: a series that
        // refers to it finds no partner in the second pass and is skipped.
        if (serie.Values.isEmpty())
            continue;
        serie.Name = Attribute(child, u"name"_s);
        serie.SUnit = Attribute(child, u"unit"_s);
        serie.IndepName = Attribute(child, u"independent-parameter-series"_s);
        series.push_back(std::move(serie));
    }
    for (const TSerie& serie : series) {
        const TSerie* depth = serie.IndepName.isEmpty() ? nullptr : FindSerie(series, serie.IndepName);
        if (!depth)
            continue;
        QStringList lines;
        // Pairs are formed by position and stop at the shorter list: five values against four
        // depths give four lines.
        for (qsizetype i = 0; i < serie.Values.size() && i < depth->Values.size(); ++i) {
            double value = 0;
            const bool ok = Ext_TryStrToFloat(depth->Values[i], value);
            // The depth is written with three decimals and the value unchanged, so depth "0.5" and
            // value "12" become "0.500", a tab and "12". A depth that does not read as a number is
            // kept as text, so its line is not lost.
            lines << (ok ? Ext_FloatToStrFixedDot(value, 3) : depth->Values[i]) + u'\t' + serie.Values[i];
        }
        const QString name = SequenceName(serie.Name, serie.SUnit);
        if (!object.TORVID_CreateProfileSequence(name, lines.join(u"\r\n"_s)))
            continue;
        // The register supplies the descriptor under which the description is stored, so the
        // sequence must already have been created, and the name must be the same text. The
        // description carries the translated depth name with its unit.
        QString descriptor;
        if (object.DATASEQ_IsRegistered(name, descriptor))
            object.DATASEQ_SetUniplotParamDescription(
                descriptor, u"TorvidDepthName:"_s + SequenceName(DepthDisplayName(type, depth->Name), depth->SUnit));
    }
    // Called once after the last sequence, not once per sequence. The early returns above do not
    // reach it.
    object.DATASEQ_UpdatedTempTables();
}

// The holder table gets a single record, and its class data receives one table per
// DataPointContainer: the headers define the fields, the points the records. Without the holder
// table or suitable class data nothing is read.
void ReadPointTables(const TWClass_BorlexTree& tree, TWClass_BorlexObject& object)
{
    TWClass_Table* holder = object.TABLES_TableNeeded(u"W1GRDYDA"_s);
    if (!holder)
        return;
    // Deleting from the end means no remaining record changes its index, and the falling count
    // ends the loop.
    while (holder->RecordCount() > 0)
        holder->DeleteRecord(holder->RecordCount() - 1);
    // The record is added before the file is searched for containers, so an object without point
    // data has it too.
    holder->AppendObjectRecord(false);
    // The point tables are the table's class data: it is written with the object.
    holder->TableData()->WasUpdateC = true;
    TW_Borlex* data = holder->TableClassData();
    if (!data || !data->InheritsFrom(TWClass_DynamicMeasurementData::StaticClass()))
        return;
    auto* dynamic = static_cast<TWClass_DynamicMeasurementData*>(data);
    dynamic->DataTables()->FreeAll();
    TNode* containers = Find(tree, tree.RootNode(), u"DataPointContainers"_s);
    for (TNode* container = containers ? containers->GetFirstChild() : nullptr; container;
         container = container->GetNextSibling()) {
        if (!Ext_SameTextIgnoreCase(container->Text(), u"DataPointContainer"))
            continue;
        // The headers define the fields, so a container without them is skipped before a table is
        // added and leaves no empty table behind.
        TNode* headers = Child(container, u"DataPointHeaders"_s);
        if (!headers)
            continue;
        auto* table = dynamic->DataTables()->AddClassToCollection<TWClass_Table>();
        TWClass_TableDescription* description = table->TableStructure()->Description();
        // The stand-by names are used only when the container has no attributes at all. With
        // attributes, its name and full name are taken as they are, even if one of them is empty.
        const bool named = HasAttributes(container);
        description->SetTab_Desc(named ? Attribute(container, u"name"_s) : u"TORVIDXY"_s);
        description->SetDisplayNameCLDefault(named ? Attribute(container, u"full-name"_s) : u"XY Data"_s);
        description->SetTab_Type(38);
        TWClass_FieldDefs* fields = table->TableStructure()->FieldDefs();
        for (TNode* header = headers->GetFirstChild(); header; header = header->GetNextSibling()) {
            if (!Ext_SameTextIgnoreCase(header->Text(), u"DataPointHeader") || !HasAttributes(header))
                continue;
            const QString name = Attribute(header, u"name"_s);
            TWClass_FieldDef* field = nullptr;
            // Both kinds start as a text field. A float is then switched to type "N" with 4
            // decimals and has a width of 20, while any other type stays text with room for 254
            // characters.
            if (Attribute(header, u"type"_s) == u"float") {
                field = fields->AddTextFieldDef(name, 20, Attribute(header, u"full-name"_s));
                field->SetField_Type(u"N"_s);
                field->SetField_Dec(4);
            } else {
                field = fields->AddTextFieldDef(name, 254, Attribute(header, u"full-name"_s));
                field->SetField_Fmt(u"30"_s);
            }
            field->SetField_Unit(Attribute(header, u"unit"_s));
        }
        TNode* points = Child(container, u"DataPoints"_s);
        for (TNode* point = points ? points->GetFirstChild() : nullptr; point; point = point->GetNextSibling()) {
            if (!Ext_SameTextIgnoreCase(point->Text(), u"DataPoint"))
                continue;
            // The record is added before its values are read, so a point without a usable value
            // still takes up a row.
            TWClass_Record* record = table->AppendRecord();
            for (TNode* value = point->GetFirstChild(); value; value = value->GetNextSibling()) {
                if (!HasAttributes(value))
                    continue;
                // Values are matched to fields by name, so a point may list them in another order
                // than the headers. A name without a header gives a negative index and is left
                // out; a field without a value is not written.
                const qsizetype index = fields->FindFieldIndex(Attribute(value, u"name"_s));
                if (index >= 0)
                    record->SetValue(index, TextOf(value));
            }
        }
    }
}

} // namespace TWTorvidOAnalyseExecuteResultsDetail

using namespace TWTorvidOAnalyseExecuteResultsDetail;

// Takes in the messages of the output file first and then the files numbered 1, 2, 3 and so on
// beside it. After a cancelled calculation nothing is read, but the numbered files are still
// walked through so that they are removed or kept like those of a finished run.
void TWClass_TorvidO_AnalyseExecute::ReadExecuteResults(const QString& fileName, bool calculationCancel)
{
    TWClass_BorlexObject* object = EnclosingObject();
    if (!object)
        return;
    // Checked for a cancelled run too. ExecuteAnalyse creates an empty output file before the
    // kernel starts, so this strikes when that file has disappeared since.
    if (!QFileInfo::exists(fileName))
        throw EBorlexError::CreateResFmt(3692, {fileName});
    if (!calculationCancel) {
        auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
        LoadTree(*tree, fileName);
        TNode* root = tree->RootNode();
        if (TWClass_Table* messages = object->TABLES_TableNeeded(u"W1GRWAER"_s)) {
            const std::pair<const char16_t*, const char16_t*> lists[] = {
                {u"Errors", u"Error"}, {u"Warnings", u"Warning"}, {u"Message", u"Message"}};
            for (int k = 0; k < 3; ++k) {
                int count = 0;
                TNode* list = Find(*tree, root, QString::fromUtf16(lists[k].first));
                for (TNode* item = list ? list->GetFirstChild() : nullptr; item; item = item->GetNextSibling()) {
                    if (!Ext_SameTextIgnoreCase(item->Text(), QString::fromUtf16(lists[k].second)))
                        continue;
                    ++count;
                    TWClass_Record* record = messages->AppendObjectRecord(false);
                    const QString fields[] = {u"type"_s, u"category"_s, u"message"_s, u"ID"_s, u"analysisGUID"_s};
                    // The five texts go to the columns with index 2 to 6: type to 2, message to 4,
                    // analysisGUID to 6. The array order therefore has to follow the columns of
                    // the table. A missing child element gives an empty text.
                    for (int f = 0; f < 5; ++f)
                        record->SetValue(2 + f, TextOf(Child(item, fields[f])));
                }
                if (k == 0)
                    FCurrentErrors = count;
                else if (k == 1)
                    FCurrentWarnings = count;
            }
        }
        SetExecuteMessage(TextOf(Child(Find(*tree, root, u"Messages"_s), u"Message"_s)));
        object->GENDATA_SetBorlexClassTableUpdated();
    }
    // CurrentMaxResults was set by RunKernelProcess to the number of variations expected. It only
    // feeds the progress display; how many files are read depends on which exist.
    TProgressActionScope progress(3526, CurrentMaxResults + 1, true);
    if (calculationCancel)
        BorlexProgramFlags().ActionCancelRequested = true;
    const QFileInfo output(fileName);
    // For an output file "output.xml" this gives "output_" in the same folder, so the loop looks
    // for "output_1.xml", "output_2.xml" and onwards.
    const QString base = output.path() + u'/' + output.completeBaseName() + u'_';
    // Stops at the first gap: if output_1.xml and output_3.xml exist, only the first is read, and
    // the other is left to the clean-up of the run folder in ExecuteAnalyse.
    const auto readAll = [&](std::vector<int32_t>& created) {
        for (int i = 1; i <= MaxResultFiles; ++i) {
            const QString result = base + QString::number(i) + u".xml"_s;
            if (!QFileInfo::exists(result))
                break;
            ProgressAction_SetActionTxtInc(LocalizedStringFmt(4239, {i, CurrentMaxResults}));
            try {
                // A cancel during the import skips reading the remaining files, but the loop goes
                // on so that each is still removed or moved away.
                if (!calculationCancel && !UserAbortRequested())
                    ReadResult(result, created);
            } catch (...) {
                // The file that failed gets the same treatment as one that was read, before the
                // error goes on to the transaction around the loop.
                RemoveOrKeepKernelFile(result, CopyEngineResultFiles);
                throw;
            }
            RemoveOrKeepKernelFile(result, CopyEngineResultFiles);
        }
    };
    TWClass_Database* database = object->ParentDatabase();
    TPJO_Database* connection = database ? database->WDODatabase() : nullptr;
    // Declared outside the transaction because the catch block needs the ids after the rollback.
    // ReadResult adds each id as soon as the object exists.
    std::vector<int32_t> created;
    // Without a connection ReadResult returns at once, so this pass merely removes or keeps the
    // files.
    if (!connection) {
        readAll(created);
        return;
    }
    // The results of one kernel run are stored together or not at all.
    TObjectDatabaseAccess access(*connection, database);
    const QString project = ParentProjectID();
    try {
        // The transaction that ReadResult opens for each file runs inside this one, so an error in
        // the third file also takes back the objects of the first two.
        connection->WDO_RunInTransaction([&] { readAll(created); });
    } catch (...) {
        // Nothing of this run's objects stays: the registry forgets them, and rows a driver
        // without transactions kept are deleted.
        for (const int32_t id : created) {
            if (database->ObjectRegistry())
                database->ObjectRegistry()->DeleteLOCRegistryItem(project, id);
            try {
                // Counting first limits the delete to objects whose registry row is still there;
                // after a full rollback the count is 0 and nothing more happens.
                if (connection->GetRecordCount(connection->WDO_GetPrefixTabName(u"LOC_LOCREG"_s), u"*"_s,
                                               access.ObjectCondition(project, id), wod_nodistinct) > 0)
                    access.OBJECT_DeleteObject(project, id, {});
            } catch (const std::exception&) {
            }
        }
        // Passes on the error of the import itself. Standard exceptions from the row clean-up were
        // caught inside the loop, so they neither replace it nor stop the clean-up of the
        // remaining ids.
        throw;
    }
}

// Turns one numbered file into up to three objects: the analysis result, and a ground model and a
// foundation where the file has those elements. They are filled in memory, linked by GUID and
// saved at the end. The ids go to the caller, which uses them to clean up if this file or a later
// one fails.
void TWClass_TorvidO_AnalyseExecute::ReadResult(const QString& fileName, std::vector<int32_t>& created)
{
    TWClass_BorlexObject* owner = EnclosingObject();
    TWClass_Database* database = owner ? owner->ParentDatabase() : nullptr;
    TPJO_Database* connection = database ? database->WDODatabase() : nullptr;
    if (!connection)
        return;
    auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    LoadTree(*tree, fileName);
    TNode* root = tree->RootNode();
    const bool postProcessing = IsPostProcessingRun();
    const bool hasGroundModel = Find(*tree, root, u"GroundmassModel"_s) != nullptr;
    const bool hasAction = Find(*tree, root, u"Action"_s) != nullptr;
    TObjectDatabaseAccess access(*connection, database);
    const QString project = ParentProjectID();
    const auto addObject = [&](const QString& type) {
        std::unique_ptr<TWClass_BorlexObject> object;
        QString projectID = project;
        // The id is recorded before the object is tested, so if the test below throws, the caller
        // still knows about the new entry and can delete it.
        created.push_back(access.OBJECT_AddNew(type, projectID, tuc_metric, false, QString(), QString(), true, {}, &object));
        if (!object)
            throw EBorlexError::CreateResFmt(1632, {fileName});
        return object;
    };
    connection->WDO_RunInTransaction([&] {
        std::unique_ptr<TWClass_BorlexObject> analysisObject = addObject(postProcessing ? u"W1GRPANL"_s : u"W1GRANLY"_s);
        std::unique_ptr<TWClass_BorlexObject> groundModelObject = hasGroundModel ? addObject(u"W1GRGRM"_s) : nullptr;
        std::unique_ptr<TWClass_BorlexObject> actionObject = hasAction ? addObject(u"W1GRACTN"_s) : nullptr;

        QString inputGroundMassGUID;
        if (groundModelObject)
            FillGroundModel(*tree, *groundModelObject, inputGroundMassGUID);
        if (actionObject)
            FillFoundation(*tree, *actionObject);

        // The analysis result.
        analysisObject->GENDATA_SetFieldContent(u"PARENTGUID"_s, GUID(), true);
        analysisObject->GENDATA_SetFieldContentInteger(u"OBJECTOPT"_s, 2, true);
        auto* result = ClassDataOf<TWClass_TorvidO_AnalyseExecute>(*analysisObject);
        // Without class data of the run's own type there is nowhere to put the result. The
        // exception leaves both transactions, so the objects added above do not stay.
        if (!result)
            throw EBorlexError::CreateResFmt(4670, {fileName});
        result->InputPropertiesValues()->FreeAll();
        // The result takes over the analyses of this run, but their model norms are cleared right
        // after. The loop over the parameters below puts back those the kernel reports for this
        // variation.
        result->TorvidO_Analyses()->AssignClass(TorvidO_Analyses());
        for (qsizetype i = 0; i < result->TorvidO_Analyses()->Count(); ++i)
            result->TorvidO_Analyses()->Item(i)->ModelNorms()->FreeAll();
        result->SetExecuteMessage(TextOf(Child(Find(*tree, root, u"Messages"_s), u"Message"_s)));
        result->SetKernelName(Attribute(root, u"kernel-name"_s));
        result->SetKernelVersion(Attribute(root, u"kernel-version"_s));
        const QString runDate = Attribute(root, u"run-date"_s);
        const QString runTime = Attribute(root, u"run-time"_s);
        double kernelRun = 0;
        // Date and time are joined with "T" to one ISO text; without a time the date is read
        // alone. If the date is missing or the text does not parse, the time of the run is not
        // set.
        if (!runDate.isEmpty() &&
            Ext_ISODateTimeOf(runTime.isEmpty() ? runDate : runDate + u'T' + runTime, kernelRun))
            result->SetKernelRun(kernelRun);
        TNode* analysis = Find(*tree, root, postProcessing ? u"PostProcessingAnalysis"_s : u"Analysis"_s);
        const QString typeParameter = postProcessing ? u"postProcessingType"_s : u"analysisType"_s;
        const TWClass_Torvid_Analyses* types = AnalysisConfiguration().Torvid_Analyses();
        const TWClass_Torvid_Analyse* type = nullptr;
        TNode* typeNode = nullptr;
        // The search ends as soon as a type is found. A child with the right name but an unknown
        // valueGUID does not end it, and typeNode is set only together with type.
        for (TNode* child = analysis ? analysis->GetFirstChild() : nullptr; child && !type;
             child = child->GetNextSibling()) {
            if (HasAttributes(child) && Ext_SameTextIgnoreCase(Attribute(child, u"name"_s), typeParameter) &&
                types && (type = types->FindAnalysis(Attribute(child, u"valueGUID"_s))))
                typeNode = child;
        }
        // Past this check analysis is known not to be null as well, because a type can only come
        // from one of its children. The loop below relies on that.
        if (!type)
            throw EBorlexError::CreateResFmt(4670, {fileName});
        // WriteAnalysisResults reads this field back to find the analysis a stored result belongs
        // to.
        analysisObject->GENDATA_SetFieldContent(u"ANTYPEGUID"_s, type->GUID(), true);
        // An analysis without a name takes the value text of its type parameter.
        ApplyNames(*result, analysis, Attribute(typeNode, u"value"_s));
        for (TNode* child = analysis->GetFirstChild(); child; child = child->GetNextSibling()) {
            if (!HasAttributes(child) || child == typeNode)
                continue;
            // Input properties come first. Only a guid that names none of them is looked up among
            // the models of the listed analyses.
            if (ReadKernelValue(child, *result->InputPropertiesValues()))
                continue;
            const QString modelGUID = Attribute(child, u"guid"_s);
            TWClass_TorvidO_Analyses* analyses = result->TorvidO_Analyses();
            // The loop does not stop at the first hit: if two listed analyses know the model, each
            // gets its own norm with the value from the file.
            for (qsizetype i = 0; i < analyses->Count(); ++i) {
                TWClass_TorvidO_Analyse* listed = analyses->Item(i);
                const TWClass_Torvid_Analyse* listedType = listed ? listed->AnalyseConfig() : nullptr;
                const TWClass_Torvid_Analyse_Models* models = listedType ? listedType->Models() : nullptr;
                const TWClass_Torvid_Analyse_Model* model = models ? models->FindModel(modelGUID) : nullptr;
                if (!model)
                    continue;
                TWClass_TorvidO_ModelNorm* norm = listed->ModelNorms()->AddModelNorm(*model);
                norm->SetFromXMLValue(Attribute(child, u"value"_s));
            }
        }
        result->RefreshFieldContentOnSVObject();
        ReadDataSequences(*tree, *analysisObject, type);
        ReadPointTables(*tree, *analysisObject);

        // The result names the ground model and the foundation it was calculated with.
        if (groundModelObject) {
            // The parent GUIDs form a chain: the ground model and the foundation point to the
            // result, and the result points to the run object. HasAnalysisResults and
            // DeleteAnalysisResults search by the last of these links.
            groundModelObject->GENDATA_SetFieldContent(u"PARENTGUID"_s, result->GUID(), true);
            if (auto* mass = ClassDataOf<TWClass_TorvidO_GroundMass>(*groundModelObject))
                result->SetGroundMassGUIDs(mass->GUID());
        }
        if (actionObject) {
            actionObject->GENDATA_SetFieldContent(u"PARENTGUID"_s, result->GUID(), true);
            if (auto* foundation = ClassDataOf<TWClass_TorvidO_Foundation>(*actionObject))
                result->SetActionGUIDs(foundation->GUID());
        }
        // The input ground mass's coordinates go to every object of the result.
        const TWClass_TorvidO_GroundMass* input = nullptr;
        // An empty guid matches nothing, so a file that does not name its ground mass leaves the
        // coordinates alone.
        for (const auto& cached : DBGroundMasses) {
            if (auto* mass = dynamic_cast<const TWClass_TorvidO_GroundMass*>(cached.get());
                mass && !inputGroundMassGUID.isEmpty() && mass->GUID() == inputGroundMassGUID)
                input = mass;
        }
        // Saving comes last, when names, values and GUID links are complete in all the objects.
        // The analysis result is saved after the two objects it refers to, and those missing from
        // the file are null and skipped.
        for (TWClass_BorlexObject* object : {groundModelObject.get(), actionObject.get(), analysisObject.get()}) {
            if (!object)
                continue;
            if (input && input->W1GROOPTTable() && input->W1GROOPTTable()->RecordCount() > 0)
                object->TORVID_SetCoords(*input->W1GROOPTTable());
            object->GENDATA_SetBorlexClassTableUpdated();
            access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags | TPJO_SaveLOCOption::slo_History);
        }
    });
}

// Asks the database, not the object in memory, so it sees what is stored at this moment. Without a
// connection the answer is false.
bool TWClass_TorvidO_AnalyseExecute::HasAnalysisResults()
{
    TWClass_BorlexObject* owner = EnclosingObject();
    TWClass_Database* database = owner ? owner->ParentDatabase() : nullptr;
    TPJO_Database* connection = database ? database->WDODatabase() : nullptr;
    if (!connection)
        return false;
    TWDO_SQLStatement statement;
    // The GUID goes into the statement as a bound value, and Add returns the text that stands for
    // it in the condition. The value is therefore not spliced into the SQL.
    const QString condition = u"PARENTGUID = "_s + statement.Add(TWDO_SQLValue::FromText(GUID()));
    statement.Text = u"SELECT DISTINCT LOCID FROM "_s + connection->WDO_GetPrefixTabName(u"LOC_W1GROOPT"_s) +
                     u" WHERE "_s + condition;
    auto rows = TW_Borlex::CreateRoot<TWClass_Table>();
    connection->ReadBoundTableContent(statement, *rows, TReadTableContentOption::rtcoo_ExpandStructure);
    return rows->RecordCount() > 0;
}

void TWClass_TorvidO_AnalyseExecute::DeleteAnalysisResults()
{
    TWClass_BorlexObject* owner = EnclosingObject();
    TWClass_Database* database = owner ? owner->ParentDatabase() : nullptr;
    TPJO_Database* connection = database ? database->WDODatabase() : nullptr;
    if (!connection)
        return;
    const QString options = connection->WDO_GetPrefixTabName(u"LOC_W1GROOPT"_s);
    const auto children = [&](const QString& parentGUID) {
        TWDO_SQLStatement statement;
        const QString condition = u"PARENTGUID = "_s + statement.Add(TWDO_SQLValue::FromText(parentGUID));
        // The order of the columns matters: the loop below reads the project, the id and the GUID
        // by index 0, 1 and 2.
        statement.Text = u"SELECT PRJ_ID, LOCID, OBJECTGUID FROM "_s + options + u" WHERE "_s + condition;
        auto rows = TW_Borlex::CreateRoot<TWClass_Table>();
        connection->ReadBoundTableContent(statement, *rows, TReadTableContentOption::rtcoo_ExpandStructure);
        return rows;
    };
    TObjectDatabaseAccess access(*connection, database);
    // The complete list is read before the first delete, so the deletions do not disturb the
    // query, and its count sets the length of the progress display.
    std::unique_ptr<TWClass_Table> results = children(GUID());
    TProgressActionScope progress(4235, results->RecordCount(), false);
    for (int32_t r = 0; r < results->RecordCount(); ++r) {
        const TWClass_Record& row = *results->GetRecord(r);
        const QString resultGUID = row.GetValue(2).trimmed();
        ProgressAction_SetActionTxtInc(resultGUID);
        // Deleting a result takes its ground-model and foundation objects with it.
        access.OBJECT_DeleteObject(row.GetValue(0).trimmed(), row.GetValueInt(1), {});
    }
}
