/*
 * Builds small measurement descriptions in memory and flattens model objects into plain lists and
 * numbers that a test can compare with literals. The adding helpers create a child inside its
 * parent's collection, fill it and return a raw pointer, so calls can be nested from description
 * to parameter. Only the root made by SampleDescription is held by a unique_ptr. The reading
 * helpers at the end change nothing they are given by const reference and work on any data type or
 * tree, not just the sample.
 */
#include "MeasurementTestSupport.h"

#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/model/TW_BorlexTreeNodes.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/text/TBorlexStringList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypeGroup.h"
#include "measurements/model/TW_MeasurementDataTypeGroups.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvType.h"
#include "measurements/model/TW_MeasurementInvTypes.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "shell/TW_DefaultSystemLibrary.h"
#include "shell/start/TW_SystemLibraryLoad.h"

using namespace Qt::StringLiterals;

namespace MeasurementTestSupport {

// Installing comes first, so that the load has a library to read in that folder. Neither call's
// result is looked at here: a failure shows up as a missing description and so as null, which
// callers must check for. The returned data type belongs to the loaded system library and must not
// be used after that is freed.
TWClass_MeasurementDataType* LoadDefaultLibraryDataType(const QString& folder, const QString& descriptor)
{
    InstallDefaultSystemLibrary(folder);
    LoadSystemLibrary(folder);
    const TWClass_MeasurementDescription* description = SystemMeasurementDescription();
    return description ? description->DATATYPE_ROOT_FindDataType(descriptor) : nullptr;
}

// Serves root lists and the lists of sub data type groups alike, which is why it takes the list
// and not the description.
TWClass_MeasurementDataType* AddDataType(TWClass_MeasurementDataTypes& list, const QString& descriptor,
                                         const QString& name, uint32_t options)
{
    auto* dataType = list.AddClassToCollection<TWClass_MeasurementDataType>();
    dataType->SetDescriptor(descriptor);
    dataType->SetDisplayNameCLDefault(name);
    dataType->SetOptions(options);
    return dataType;
}

TWClass_MeasurementParameterGroup* AddGroup(TWClass_MeasurementDataType& dataType, const QString& descriptor,
                                            const QString& name)
{
    auto* group =
        dataType.MeasurementParameterGroups()->AddClassToCollection<TWClass_MeasurementParameterGroup>();
    group->SetDescriptor(descriptor);
    group->SetDisplayNameCLDefault(name.isEmpty() ? descriptor : name);
    group->SetIsVisible(true);
    return group;
}

TWClass_FieldDef* AddParameter(TWClass_MeasurementParameterGroup& group, const QString& name,
                               uint32_t parameterId, const QString& type)
{
    TWClass_FieldDefs* fields = group.ParamDefs();
    // Count is read before the field is added, so numbering starts at 1 in each group: GWDEPTH
    // gets 1 and GWLEVEL gets 2. The last two arguments depend on the type: 2 and 20 for "N", 0
    // and 40 for any other.
    TWClass_FieldDef* field = fields->AddField(
        name, type, 0, QString(), QString(), QString(), group.Descriptor(), QString(), name, 0,
        static_cast<uint16_t>(fields->Count() + 1), type == u"N"_s ? 2 : 0, type == u"N"_s ? 20 : 40);
    // The id is set separately from the field's position, and nothing here checks that it is
    // unique.
    field->SetParam_ID(parameterId);
    return field;
}

TWClass_MeasurementDataType* AddSubDataType(TWClass_MeasurementDataType& master, const QString& groupName,
                                            const QString& descriptor, const QString& name)
{
    TWClass_MeasurementDataTypeGroups* groups = master.MeasurementDataTypeGroups();
    TWClass_MeasurementDataTypeGroup* group = nullptr;
    // The search stops at the first match and compares names exactly, case included: a second call
    // with "Details" reuses the group, while "details" would make a new one.
    for (qsizetype i = 0; i < groups->Count() && !group; ++i) {
        if (groups->Group(i)->Name() == groupName)
            group = groups->Group(i);
    }
    if (!group) {
        group = groups->AddClassToCollection<TWClass_MeasurementDataTypeGroup>();
        group->SetName(groupName);
    }
    return AddDataType(*group->MeasurementDataTypes(), descriptor, name);
}

TWClass_MeasurementInvType* AddInvType(TWClass_MeasurementDescription& description, const QString& descriptor,
                                       uint32_t registration, const QStringList& dataTypes)
{
    auto* invType = description.InvTypes()->AddClassToCollection<TWClass_MeasurementInvType>();
    invType->SetDescriptor(descriptor);
    invType->SetDisplayNameCLDefault(descriptor + u" points"_s);
    // The registration is stored unchanged as the options of the type; the sample uses 1 for BOH
    // and 3 for PRB.
    invType->SetOptions(registration);
    // Data types are linked by descriptor text, not by pointer, and no lookup is made here, so a
    // misspelt descriptor goes unnoticed at this point.
    for (const QString& dataType : dataTypes)
        invType->DataTypes()->AddString(dataType);
    return invType;
}

std::unique_ptr<TWClass_MeasurementDescription> SampleDescription()
{
    auto description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    description->DescriptionType = mesdest_System;
    TWClass_MeasurementDataTypes& dataTypes = *description->DataTypes();
    TWClass_MeasurementDataType* gws = AddDataType(dataTypes, u"GWS"_s, u"Groundwater levels"_s);
    TWClass_MeasurementParameterGroup* gw = AddGroup(*gws, u"GW"_s, u"Groundwater"_s);
    AddParameter(*gw, u"GWDEPTH"_s, 1);
    AddParameter(*gw, u"GWLEVEL"_s, 2);
    TWClass_MeasurementDataType* che = AddDataType(dataTypes, u"CHE"_s, u"Chemistry"_s);
    // Ids repeat across data types: GWDEPTH, PH and NA all have id 1, so an id alone does not
    // identify a parameter in this description.
    AddParameter(*AddGroup(*che, u"MAIN"_s), u"PH"_s, 1);
    TWClass_MeasurementDataType* chs = AddSubDataType(*che, u"Details"_s, u"CHS"_s, u"Chemistry details"_s);
    AddParameter(*AddGroup(*chs, u"SUB"_s), u"NA"_s, 1);
    AddInvType(*description, u"BOH"_s, 1, {u"GWS"_s});
    // The sub data type CHS is listed next to its master CHE.
    AddInvType(*description, u"PRB"_s, 3, {u"CHE"_s, u"CHS"_s});
    return description;
}

QStringList ComplexOf(const TWClass_MeasurementDataType& dataType)
{
    TBorlexStringList list;
    dataType.INFO_COMPLEX_GetDescriptors(list);
    return list.ToQStringList();
}

QStringList ParameterNamesOf(const TWClass_MeasurementDataType& dataType)
{
    QStringList names;
    // The index p runs on across the groups instead of restarting in each one, so GWS yields
    // GWDEPTH, then GWLEVEL.
    for (int32_t p = 0; p < dataType.INFO_FieldCount(); ++p)
        names.append(dataType.MeasurementParameterGroups()->MESPARAM_ParameterAt(p)->Field_Name());
    return names;
}

std::vector<uint32_t> ParameterIdsOf(const TWClass_MeasurementDataType& dataType)
{
    std::vector<uint32_t> ids;
    // Unlike ParameterNamesOf, this covers the whole complex; the index restarts at 0 for each
    // member, and equal ids are kept.
    for (const TWClass_MeasurementDataType* member : dataType.COMPLEX_GetPointer()) {
        for (int32_t p = 0; p < member->INFO_FieldCount(); ++p)
            ids.push_back(member->MeasurementParameterGroups()->MESPARAM_ParameterAt(p)->Param_ID());
    }
    return ids;
}

QStringList TreeLines(const TWClass_BorlexTree& tree)
{
    QStringList lines;
    // An empty tree has no first node and gives an empty list. A node "GW" on level 1 becomes "
    // GW"; level 0 has no indent.
    for (TWClass_BorlexTreeNode* node = tree.Items()->GetFirstNode(); node; node = node->GetNext())
        lines.append(QString(node->Level() * 2, u' ') + node->Text());
    return lines;
}

int32_t RefusalOf(TW_Borlex& object)
{
    TTW_ValidInfo info;
    // The error number is read only after a refusal, so whatever info holds for a valid object
    // never reaches the caller.
    return object.ClassIsValid(info) ? 0 : info.ErrorNumber;
}

} // namespace MeasurementTestSupport
