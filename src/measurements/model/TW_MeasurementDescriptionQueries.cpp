// What editors, graphics, reports and trees ask of a measurement description: the data types of
// investigation types, the selection and joined layout of complex data types, the lists and trees
// of the user interface, dictionaries, programmes and two SQL helpers. Nothing here changes the
// stored configuration except the two dictionary operations.
#include "measurements/model/TW_MeasurementDescription.h"

#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/Ext_FileNames.h"
#include "measurements/model/TComplexDataTypeJoin.h"
#include "measurements/model/TW_MESEditInvType.h"
#include "measurements/model/TW_MESEditInvTypes.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypeGroup.h"
#include "measurements/model/TW_MeasurementDataTypeGroups.h"
#include "measurements/model/TW_MeasurementInvType.h"
#include "measurements/model/TW_MesProgram.h"
#include "measurements/model/TW_MesPrograms.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_TableStructure.h"

#include <QFile>

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

namespace TWMeasurementDescriptionQueriesDetail {

constexpr int32_t InvTypeImage = 98;
constexpr char16_t DataTypeListImage[] = u"111\t";

bool ContainsExactly(const TBorlexStringList& list, const QString& text)
{
    for (int i = 0; i < list.Count(); ++i) {
        if (list[i] == text)
            return true;
    }
    return false;
}

// Lays one data type's fields into the joined record of its root, then its selected members.
void AppendToJoin(TWClass_MeasurementDataType& dataType, TComplexDataTypeJoin& receiver, int32_t& offset)
{
    const auto fields = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    dataType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*fields, dtfltp_CompleteTable);
    receiver.ComplexStructure()->FieldDefs()->AppendFields(*fields, {}, dataType.Descriptor() + u':');
    TComplexDataTypeJoin& join = *dataType.ComplexDataTypeJoin();
    const int32_t count = static_cast<int32_t>(fields->Count());
    join.DataTypeStart = offset;
    join.DataTypeEnd = offset + count - 1;
    const qsizetype sampleId = fields->FindFieldIndex(u"SMPID"_s);
    if (sampleId >= 0)
        join.DataTypeSMPID = static_cast<int32_t>(sampleId) + offset;
    join.DataTypeParentSMPID = static_cast<int32_t>(fields->FindFieldIndex(u"PARSMPID"_s));
    offset = join.DataTypeEnd + 1;
    const TWClass_MeasurementDataTypeGroups* groups = dataType.MeasurementDataTypeGroups();
    for (qsizetype g = 0; g < groups->Count(); ++g) {
        const TWClass_MeasurementDataTypeGroup* group = groups->Group(g);
        const TWClass_MeasurementDataTypes* members = group ? group->MeasurementDataTypes() : nullptr;
        for (qsizetype i = 0; members && i < members->Count(); ++i) {
            TWClass_MeasurementDataType* member = members->DataType(i);
            if (member && member->ComplexDataTypeJoin()->Selected) {
                receiver.HasSelectedSubs = true;
                AppendToJoin(*member, receiver, offset);
            }
        }
    }
}

bool StandardProgramHasParameters(const TWClass_MeasurementDataType& dataType)
{
    const TWClass_MesProgram* standard = dataType.MESPROGRAM_GetStandard();
    const TWClass_StringList* fields = standard ? standard->FieldList() : nullptr;
    for (qsizetype i = 0; fields && i < fields->Count(); ++i) {
        if (dataType.MESPARAM_DATTYPE_HasField(fields->GetString(i)))
            return true;
    }
    return false;
}

QString UsageList(uint16_t textNumber, const QString& dictionaryName, const QStringList& names)
{
    QString text = LocalizedStringFmt(textNumber, {dictionaryName}) + u":\n\n"_s;
    for (const QString& name : names)
        text += name + u'\n';
    return text;
}

} // namespace TWMeasurementDescriptionQueriesDetail

// --- Data types of object types ---------------------------------------------------------------

void TWClass_MeasurementDescription::DATATYPE_ROOT_ObjectTypeAutoCreateDataTypes(
    const QString& objectType, TBorlexStringList& dataTypes) const
{
    dataTypes.Clear();
    const TWClass_MeasurementDescription* system = SystemMeasurementDescription();
    const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
    if (!system || !definitions)
        return;
    TBorlexStringList candidates;
    system->DATATYPE_ROOT_ObjectTypesDataTypes(*definitions, {objectType}, candidates);
    for (int i = 0; i < candidates.Count(); ++i) {
        if (DATATYPE_ROOT_FindDataType(candidates[i]))
            continue;
        TWClass_MeasurementDataType* systemDataType = system->DATATYPE_ROOT_FindDataType(candidates[i]);
        if (!systemDataType)
            continue;
        // Without the automatic bit the data type comes with its standard programme's fields,
        // so a standard programme that names none of its parameters brings nothing.
        if (systemDataType->Option_AutoCreate() ||
            TWMeasurementDescriptionQueriesDetail::StandardProgramHasParameters(*systemDataType))
            dataTypes.AddObject(candidates[i], systemDataType);
    }
}

int32_t TWClass_MeasurementDescription::DATATYPE_ROOT_ObjectTypeAutoCreateDataTypesCount(
    const QString& objectType) const
{
    TBorlexStringList dataTypes;
    DATATYPE_ROOT_ObjectTypeAutoCreateDataTypes(objectType, dataTypes);
    return dataTypes.Count();
}

// --- Selection and joins ------------------------------------------------------------------------

void TWClass_MeasurementDescription::COMPLEX_ResetSelection()
{
    for (TWClass_MeasurementDataType* member : COMPLEX_AllDataTypes())
        member->ComplexDataTypeJoin()->Selected = false;
}

void TWClass_MeasurementDescription::COMPLEX_SelectPaths(const TBorlexStringList& dataTypes)
{
    for (int i = 0; i < dataTypes.Count(); ++i) {
        for (TWClass_MeasurementDataType* member = DATATYPE_COMPLEX_FindDataType(dataTypes[i]); member;
             member = member->INFO_GetParentDataType())
            member->ComplexDataTypeJoin()->Selected = true;
    }
}

void TWClass_MeasurementDescription::COMPLEX_GetSelected(TBorlexStringList& dataTypes) const
{
    for (const TWClass_MeasurementDataType* member : COMPLEX_AllDataTypes()) {
        if (member->ComplexDataTypeJoin()->Selected &&
            !TWMeasurementDescriptionQueriesDetail::ContainsExactly(dataTypes, member->Descriptor()))
            dataTypes.Add(member->Descriptor());
    }
}

void TWClass_MeasurementDescription::COMPLEX_CreateComplexList(TBorlexStringList& dataTypes)
{
    COMPLEX_ResetSelection();
    COMPLEX_SelectPaths(dataTypes);
    COMPLEX_GetSelected(dataTypes);
}

void TWClass_MeasurementDescription::COMPLEX_PrepareJoin(const TBorlexStringList& dataTypes,
                                                         TBorlexStringList& roots)
{
    COMPLEX_ResetSelection();
    COMPLEX_SelectPaths(dataTypes);
    const TWClass_MeasurementDataTypes* list = DataTypes();
    for (qsizetype i = 0; i < list->Count(); ++i) {
        TWClass_MeasurementDataType* root = list->DataType(i);
        if (!root || !root->ComplexDataTypeJoin()->Selected)
            continue;
        roots.Add(root->Descriptor());
        TComplexDataTypeJoin& join = *root->ComplexDataTypeJoin();
        join.ComplexStructure()->FieldDefs()->FreeAll();
        // A join of an earlier selection must not make this root look like a complex.
        join.HasSelectedSubs = false;
        int32_t offset = 0;
        TWMeasurementDescriptionQueriesDetail::AppendToJoin(*root, join, offset);
    }
}

// --- Lists and trees ----------------------------------------------------------------------------

void TWClass_MeasurementDescription::GUI_BuildDataTypesList(const TBorlexStringList& invTypes,
                                                            TBorlexStringList& list,
                                                            TDataTypeListOptions options) const
{
    using O = TDataTypeListOption;
    const std::unique_ptr<TBorlexStringList> work = Ext_CreateSortedList();
    const TWClass_MeasurementInvTypes* allInvTypes = InvTypes();
    const auto addInvType = [&](const TWClass_MeasurementInvType& invType) {
        const TWClass_StringList* listed = invType.DataTypes();
        for (qsizetype d = 0; d < listed->Count(); ++d) {
            const QString descriptor = listed->GetString(d);
            TWClass_MeasurementDataType* dataType = options.testFlag(O::datatlopt_ComplexDataTypes)
                                                        ? DATATYPE_COMPLEX_FindDataType(descriptor)
                                                        : DATATYPE_ROOT_FindDataType(descriptor);
            if (dataType && !dataType->Option_Hidden() && !dataType->Option_BorlexClass())
                work->AddObject(dataType->DisplayNameUIWithDescriptor(), dataType);
        }
    };
    for (int i = 0; i < invTypes.Count(); ++i) {
        if (invTypes[i].isEmpty()) {
            for (qsizetype t = 0; t < allInvTypes->Count(); ++t) {
                if (const TWClass_MeasurementInvType* invType = allInvTypes->InvType(t))
                    addInvType(*invType);
            }
        } else if (const TWClass_MeasurementInvType* invType = allInvTypes->FindInvType(invTypes[i])) {
            addInvType(*invType);
        }
    }
    TBorlexStringListUpdate update(list);
    for (int i = 0; i < work->Count(); ++i) {
        const QString text =
            options.testFlag(O::datatlopt_AddImage)
                ? QString::fromUtf16(TWMeasurementDescriptionQueriesDetail::DataTypeListImage) + (*work)[i]
                : (*work)[i];
        list.AddObject(text, work->Objects(i));
    }
}

void TWClass_MeasurementDescription::GUI_BuildDataTypesList(const QString& invType, TBorlexStringList& list,
                                                            TDataTypeListOptions options) const
{
    TBorlexStringList invTypes;
    invTypes.Add(invType);
    GUI_BuildDataTypesList(invTypes, list, options);
}

void TWClass_MeasurementDescription::GUI_COMPLEX_BuildParameters(TWClass_BorlexTree& tree,
                                                                 TWClass_BorlexTreeNode* parentNode,
                                                                 TLTO_BuildFieldListOptions options,
                                                                 const QString& prefix,
                                                                 const QString& invType) const
{
    const TWClass_MeasurementInvTypes* invTypes = InvTypes();
    for (qsizetype i = 0; i < invTypes->Count(); ++i) {
        const TWClass_MeasurementInvType* type = invTypes->InvType(i);
        if (!type || (!invType.isEmpty() && !Ext_SameTextAZ(type->Descriptor(), invType)))
            continue;
        TWClass_BorlexTreeNode* node = tree.AddNameDescriptorNode(
            parentNode, type->DisplayNameUILocalized(), const_cast<TWClass_MeasurementDescription*>(this),
            TWMeasurementDescriptionQueriesDetail::InvTypeImage, type->Descriptor());
        TBorlexStringList roots;
        roots.SetSorted(true);
        roots.SetDuplicates(dupAccept);
        const TWClass_StringList* listed = type->DataTypes();
        for (qsizetype d = 0; d < listed->Count(); ++d) {
            if (TWClass_MeasurementDataType* root = DATATYPE_ROOT_FindDataType(listed->GetString(d)))
                roots.AddObject(root->DisplayNameUILocalized(), root);
        }
        for (int r = 0; r < roots.Count(); ++r)
            static_cast<const TWClass_MeasurementDataType*>(roots.Objects(r))
                ->BuildParameters(tree, node, options, prefix);
    }
}

void TWClass_MeasurementDescription::GUI_BuildSelectorParameters(TWClass_BorlexTree& tree,
                                                                 TWClass_BorlexTreeNode* parentNode,
                                                                 const QString& selection) const
{
    QStringList descriptors;
    if (selection.isEmpty()) {
        TBorlexStringList entries;
        GUI_BuildDataTypesList(QString(), entries,
                               TDataTypeListOption::datatlopt_ComplexDataTypes |
                                   TDataTypeListOption::datatlopt_AddImage);
        for (int i = 0; i < entries.Count(); ++i)
            descriptors.append(Ext_LastBracketContent(entries[i], u'[', u']'));
    } else {
        descriptors.append(selection);
    }
    for (const QString& descriptor : std::as_const(descriptors)) {
        if (const TWClass_MeasurementDataType* dataType = DATATYPE_COMPLEX_FindDataType(descriptor))
            dataType->BuildParameters(tree, parentNode, TLTO_BuildFieldListOption::lbtvo_AddMesswerteHeader,
                                      QString());
    }
}

void TWClass_MeasurementDescription::INVTYPES_AddPossibleDataTypes(const TWClass_MESEditInvTypes& invTypes,
                                                                   TBorlexStringList& dataTypes) const
{
    const TWClass_MeasurementDataTypes* roots = DataTypes();
    for (qsizetype r = 0; r < roots->Count(); ++r) {
        const TWClass_MeasurementDataType* root = roots->DataType(r);
        if (!root)
            continue;
        bool everywhere = true;
        for (qsizetype i = 0; i < invTypes.Count() && everywhere; ++i) {
            const TWClass_MESEditInvType* entry = invTypes.EditInvType(i);
            everywhere = entry && InvTypes()->InvTypeHasDataType(entry->InvTypeDesc(), root->Descriptor());
        }
        if (everywhere)
            dataTypes.Add(root->Descriptor());
    }
}

void TWClass_MeasurementDescription::INVTYPES_AddPossibleDataTypes(const QString& invType,
                                                                   TBorlexStringList& dataTypes) const
{
    const TWClass_MeasurementInvType* type = InvTypes()->FindInvType(invType);
    const TWClass_StringList* listed = type ? type->DataTypes() : nullptr;
    for (qsizetype d = 0; listed && d < listed->Count(); ++d)
        dataTypes.Add(listed->GetString(d));
}

void TWClass_MeasurementDescription::GUI_FullTimeRulerReset(TWClass_MeasurementDataType* dataType)
{
    if (dataType) {
        dataType->LastUserRulerMinDate = -1.0;
        dataType->LastUserRulerMaxDate = -1.0;
    }
    LastUserRulerMinDate = -1.0;
    LastUserRulerMaxDate = -1.0;
}

// --- Dictionaries -------------------------------------------------------------------------------

void TWClass_MeasurementDescription::DICT_COMPLEX_GetList(TBorlexStringList& dictionaries) const
{
    const TWClass_MeasurementDataTypes* roots = DataTypes();
    for (qsizetype i = 0; i < roots->Count(); ++i) {
        if (const TWClass_MeasurementDataType* root = roots->DataType(i))
            root->DICT_COMPLEX_GetList(dictionaries);
    }
}

QString
TWClass_MeasurementDescription::DICT_DictionaryUsage(const TDictionaryRegistrationInfo& dictionary) const
{
    using TWMeasurementDescriptionQueriesDetail::UsageList;
    QString result;
    if (const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions()) {
        QStringList objectTypes;
        definitions->ListOfObjectTypesUseDictionary(dictionary, objectTypes, false);
        objectTypes.sort();
        if (!objectTypes.isEmpty())
            result = UsageList(4131, dictionary.DisplayNameUILocalized, objectTypes);
    }
    QStringList dataTypes;
    DICT_COMPLEX_ListOfDatTypesUseDictionary(dictionary.Descriptor, dataTypes);
    if (!dataTypes.isEmpty())
        result += u"\n\n"_s + UsageList(4173, dictionary.DisplayNameUILocalized, dataTypes);
    return result;
}

int32_t
TWClass_MeasurementDescription::DICT_COMPLEX_RemoveUnusedDictionaries(const QString& folder,
                                                                      TBorlexStringList& checkDictionaries)
{
    if (const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions())
        definitions->RemoveNeededDicsUGLFromList(&checkDictionaries, nullptr);
    const TWClass_MeasurementDescription* system = SystemMeasurementDescription();
    TWClass_DictionaryRegistration* registration = DictionaryRegistration();
    // Without the system's description nothing is known to be unused.
    if (!system)
        return 0;
    const QString target =
        folder.isEmpty() || folder.endsWith(u'/') || folder.endsWith(u'\\') ? folder : folder + u'/';
    int32_t removed = 0;
    for (int i = 0; i < checkDictionaries.Count(); ++i) {
        const QString descriptor = checkDictionaries[i];
        // A descriptor that is no plain file name could name a file outside the folder.
        if (!Ext_IsPlainFileName(descriptor) || system->DICT_COMPLEX_NeedDictionary(descriptor))
            continue;
        if (registration)
            registration->RemoveRegistrationItemByDescriptor(descriptor);
        QFile::remove(target + descriptor + u".WSD"_s);
        ++removed;
    }
    return removed;
}

void TWClass_MeasurementDescription::DICT_ChangeDictionaryItemDescriptor(const QString& oldDescriptor,
                                                                         const QString& newDescriptor)
{
    const TWClass_MeasurementDataTypes* roots = DataTypes();
    for (qsizetype i = 0; i < roots->Count(); ++i) {
        if (TWClass_MeasurementDataType* root = roots->DataType(i))
            root->MESPARAM_COMPLEX_ChangeDictionaryItemDescriptor(oldDescriptor, newDescriptor);
    }
}

// --- Parameters and programmes ------------------------------------------------------------------

QString TWClass_MeasurementDescription::COMPLEX_GetFieldProperty(const QString& dataType,
                                                                 const QString& fieldName,
                                                                 const QString& propertyName) const
{
    const TWClass_MeasurementDataType* found = DATATYPE_COMPLEX_FindDataType(dataType);
    const TWClass_FieldDef* field = found ? found->MESPARAM_DATTYPE_FindFieldDef(fieldName) : nullptr;
    return field ? field->GetProperty(propertyName) : QString();
}

TWClass_MeasurementDataType*
TWClass_MeasurementDescription::COMPLEX_HasSndMesParam(const QString& soundingParameter,
                                                       QString& fieldName) const
{
    fieldName.clear();
    QString rest;
    for (const QString& prefix : {u"-}  "_s, u"-;  "_s, u"-:  "_s}) {
        if (soundingParameter.startsWith(prefix, Qt::CaseSensitive)) {
            rest = soundingParameter.mid(prefix.size());
            break;
        }
    }
    if (rest.isEmpty())
        return nullptr;
    TWClass_MeasurementDataType* dataType = DATATYPE_COMPLEX_FindDataType(rest.left(3));
    if (!dataType)
        return nullptr;
    const qsizetype colon = rest.indexOf(u':');
    const qsizetype dollar = rest.indexOf(u'$');
    const QString longName = colon < 0 ? QString() : rest.mid(colon + 1).trimmed();
    const QString shortName = dollar < 0 ? QString() : rest.mid(dollar + 1).trimmed();
    const auto fields = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    dataType->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*fields, dtfltp_UserParameters);
    const TWClass_FieldDef* field = nullptr;
    if (!longName.isEmpty())
        field = fields->FindFieldLongDynUnits(longName);
    else if (!shortName.isEmpty())
        field = fields->FindFieldDef(shortName);
    if (!field)
        return nullptr;
    fieldName = dataType->Descriptor() + u':' + field->Field_Name();
    return dataType;
}

TWClass_FieldDef*
TWClass_MeasurementDescription::COMPLEX_FindGraphicParam(const QString& graphicParameter) const
{
    const TWClass_MeasurementDataType* dataType = DATATYPE_COMPLEX_FindDataType(graphicParameter.left(3));
    return dataType ? dataType->MESPARAM_DATTYPE_FindFieldDef(graphicParameter.mid(4)) : nullptr;
}

QString TWClass_MeasurementDescription::COMPLEX_GetUIGraphicParamName(const QString& graphicParameter) const
{
    const TWClass_FieldDef* field = COMPLEX_FindGraphicParam(graphicParameter);
    if (!field)
        return graphicParameter;
    QString name = field->Field_Long();
    if (!graphicParameter.isEmpty())
        name += u"   ["_s + graphicParameter + u']';
    return name;
}

void TWClass_MeasurementDescription::DATATYPE_COMPLEX_GetMesProgramFields(const QString& dataType,
                                                                          const QString& program,
                                                                          TBorlexStringList& fields) const
{
    const TWClass_MeasurementDataType* found = DATATYPE_COMPLEX_FindDataType(dataType);
    if (const TWClass_MesProgram* programme = found ? found->MESPROGRAM_Get(program) : nullptr)
        programme->GetFields(fields);
}

void TWClass_MeasurementDescription::DATATYPE_COMPLEX_GetMesPrograms(const QString& dataType, bool addLabor,
                                                                     TBorlexStringList& list) const
{
    TBorlexStringListUpdate update(list);
    // The editor tells the fixed choices from the programmes by these object values.
    list.AddObject(LocalizedString(6568), reinterpret_cast<void*>(quintptr(1)));
    list.AddObject(LocalizedString(7775), reinterpret_cast<void*>(quintptr(2)));
    if (addLabor)
        list.AddObject(LocalizedString(6036), reinterpret_cast<void*>(quintptr(3)));
    const TWClass_MeasurementDataType* found = DATATYPE_COMPLEX_FindDataType(dataType);
    const TWClass_MesPrograms* programs = found ? found->MesPrograms() : nullptr;
    for (qsizetype i = 0; programs && i < programs->Count(); ++i) {
        if (TWClass_MesProgram* programme = programs->Program(i))
            list.AddObject(programme->Name(), programme);
    }
}

// --- SQL helpers --------------------------------------------------------------------------------

QString TWClass_MeasurementDescription::SQL_GetClauselSMPIDList(const TBorlexStringList& sampleIds)
{
    QString clause;
    for (int i = 0; i < sampleIds.Count(); ++i) {
        // Only integers reach the statement: anything else could change what it does.
        qint64 id = 0;
        if (!Ext_TryStrToInt64(sampleIds[i].trimmed(), id))
            Ext_RaiseNotAnInteger(sampleIds[i]);
        clause += (i == 0 ? u"SMPID = "_s : u" OR SMPID = "_s) + QString::number(id);
    }
    return clause;
}

QString TWClass_MeasurementDescription::SQL_GetClauselINVIDList(const TBorlexStringList& invIds,
                                                                TSQLDialect dialect)
{
    QString clause;
    for (int i = 0; i < invIds.Count(); ++i)
        clause += (i == 0 ? u"INVID = "_s : u" OR INVID = "_s) +
                  // The program's MySQL and MariaDB sessions run with NO_BACKSLASH_ESCAPES.
                  QuoteSQLText(invIds[i], dialect, false);
    return clause;
}
