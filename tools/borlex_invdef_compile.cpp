// Build tool: compiles the readable measurement description (syslib/invdef/INVDEF.xml, class XML)
// into the system library file "INVDEF.SYS".
//
//   borlex_invdef_compile <INVDEF.xml> <output INVDEF.SYS>
//
// The description is checked before anything is written, as the program checks it: the structure
// (no investigation type or data type twice, no group or field twice in a record), every data type,
// parameter group, formula, rule and comparison list as its editor checks it, formulas and limits
// naming parameters of their data type, every listed data type defined, and no "G78", which
// the program builds in. A description that fails stops the build.

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/TResourceLanguage.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "foundation/text/TBorlexStringList.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "measurements/model/TW_CompList.h"
#include "measurements/model/TW_CompListField.h"
#include "measurements/model/TW_CompListFields.h"
#include "measurements/model/TW_CompListGroup.h"
#include "measurements/model/TW_CompListGroups.h"
#include "measurements/model/TW_CompLists.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvType.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/tables/TW_CalcFormula.h"
#include "schema/tables/TW_CalcFormulas.h"
#include "schema/tables/TW_Plausibilities.h"

#include <QString>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace BorlexInvdefCompileDetail {

// Never returns, so the code after a failed test can rely on the tested condition.
[[noreturn]] void Fail(const QString& message)
{
    throw EBorlexError::CreateStr(message);
}

// The tool runs without the text tables, so a failed check is named by its text number.
void Check(TW_Borlex& object, const QString& what)
{
    // ClassIsValid puts the number of the failed check into info, and what tells the user which
    // object it belongs to.
    TTW_ValidInfo info;
    if (!object.ClassIsValid(info))
        Fail(u"%1 fails its check (error %2)"_s.arg(what).arg(info.ErrorNumber));
}

// Formulas, rules and comparison lists as their editors check them; a formula writes and a limit
// names a parameter of its data type.
void CheckEvaluation(TWClass_MeasurementDataType& dataType)
{
    // This suffix ends up in every message below, because formulas, rules and lists are named only
    // within their data type.
    const QString owner = u" of data type "_s + dataType.Descriptor();
    const TWClass_CalcFormulas* formulas = dataType.CalcFormulas();
    for (qsizetype i = 0; i < formulas->Count(); ++i) {
        TWClass_CalcFormula* formula = formulas->Formula(i);
        Check(*formula, u"formula "_s + formula->Name() + owner);
        // The destination is looked up among the parameters of this data type only; a parameter of
        // the same name in another data type does not count.
        if (!dataType.MESPARAM_DATTYPE_FindFieldDef(formula->Destination()))
            Fail(u"formula %1%2 writes the unknown parameter %3"_s.arg(formula->Name(), owner,
                                                                       formula->Destination()));
    }
    const TWClass_Plausibilities* rules = dataType.Plausibilities();
    // Rules get only their own check; unlike formulas and limits, their parameters are not looked
    // up here.
    for (qsizetype i = 0; i < rules->Count(); ++i)
        Check(*rules->Plausibility(i), u"rule "_s + rules->Plausibility(i)->Name() + owner);
    const TWClass_CompListGroups* groups = dataType.CompareLists();
    for (qsizetype g = 0; g < groups->Count(); ++g) {
        TWClass_CompListGroup* group = groups->Group(g);
        Check(*group, u"comparison-list group "_s + group->GroupName() + owner);
        const TWClass_CompLists* lists = group->CompLists();
        for (qsizetype l = 0; l < lists->Count(); ++l) {
            TWClass_CompList* list = lists->List(l);
            Check(*list, u"comparison list "_s + list->ListName() + owner);
            const TWClass_CompListFields* limits = list->CompListFields();
            for (qsizetype f = 0; f < limits->Count(); ++f) {
                // A limit carries its own field definition, so its name has to be compared with
                // the data type's parameters: the list's own check above is not given the data
                // type.
                const QString name = limits->ListField(f)->Field()->Field_Name();
                if (!dataType.MESPARAM_DATTYPE_FindFieldDef(name))
                    Fail(u"comparison list %1%2 limits the unknown parameter %3"_s.arg(list->ListName(),
                                                                                       owner, name));
            }
        }
    }
}

// The checks go from the whole to the parts: some data type exists, the structure holds, the
// investigation types list known data types, and then each data type is checked with its contents.
// The structure comes before the lookups because these go by descriptor, which identifies a data
// type only if it occurs once. The first failure ends the run, so one run reports one problem.
void CheckDescription(TWClass_MeasurementDescription& description)
{
    const QString systemDataType =
        QString::fromUtf16(TWClass_MeasurementDescription::SystemDataTypeDescriptor);
    if (description.DataTypes()->Count() == 0)
        Fail(u"the description holds no data type"_s);
    // The error is caught only to put it into words: the new message carries its number and its
    // collected texts, which would be hard to place without the context.
    try {
        description.DESCRIPTION_COMPLEX_CheckBasicDataTypeDefs();
    } catch (const EBorlexError& e) {
        Fail(u"the structure is invalid (error %1: %2)"_s.arg(e.WDError()).arg(e.Errors().join(u' ')));
    }
    const TWClass_MeasurementInvTypes* invTypes = description.InvTypes();
    for (qsizetype i = 0; i < invTypes->Count(); ++i) {
        const TWClass_MeasurementInvType* invType = invTypes->InvType(i);
        const TWClass_StringList* listed = invType->DataTypes();
        for (qsizetype d = 0; d < listed->Count(); ++d) {
            const QString descriptor = listed->GetString(d);
            // This test comes before the lookup so that the built-in type gets its own message.
            // The description must not define it, so the lookup would otherwise report it as
            // unknown.
            if (descriptor == systemDataType)
                Fail(u"investigation type %1 lists %2, which the program builds in"_s.arg(
                    invType->Descriptor(), descriptor));
            if (!description.DATATYPE_COMPLEX_FindDataType(descriptor))
                Fail(u"investigation type %1 lists the unknown data type %2"_s.arg(invType->Descriptor(),
                                                                                   descriptor));
        }
    }
    TBorlexStringList descriptors;
    description.DATATYPE_COMPLEX_GetList(descriptors);
    for (int i = 0; i < descriptors.Count(); ++i) {
        // The descriptor comes from the list the description has just filled, so the lookup is
        // expected to succeed and its result is used without a null test.
        TWClass_MeasurementDataType* dataType = description.DATATYPE_COMPLEX_FindDataType(descriptors[i]);
        if (dataType->Descriptor() == systemDataType)
            Fail(u"the data type %1 is built into the program"_s.arg(systemDataType));
        Check(*dataType, u"data type "_s + dataType->Descriptor());
        // The groups are checked one by one in addition to the data type, so that a message can
        // name the group at fault.
        const TWClass_MeasurementParameterGroups* groups = dataType->MeasurementParameterGroups();
        for (qsizetype g = 0; g < groups->Count(); ++g)
            Check(*groups->Group(g),
                  u"group %1 of data type %2"_s.arg(groups->Group(g)->Descriptor(), dataType->Descriptor()));
        CheckEvaluation(*dataType);
    }
}

} // namespace BorlexInvdefCompileDetail

int main(int argc, char* argv[])
{
    using namespace BorlexInvdefCompileDetail;
    if (argc != 3) {
        std::fprintf(stderr, "usage: borlex_invdef_compile <INVDEF.xml> <output INVDEF.SYS>\n");
        return 2;
    }
    try {
        // Classes and language are set up before the description is created and loaded; keep these
        // steps first.
        RegisterBorlexClasses(TW_ClassRegistry::Current());
        RegisterGISClasses(TW_ClassRegistry::Current());
        SetUserLanguageValue(gstr_english);
        auto description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
        // The type is set before loading, so the description is already marked as the system one
        // while its contents are read.
        description->DescriptionType = mesdest_System;
        description->LoadFromClassXMLFile(QString::fromLocal8Bit(argv[1]));
        // Runs between loading and checking, so the checks see the same state that is saved
        // afterwards.
        description->DataTypes()->FIXInvalidFieldDefGroup();
        CheckDescription(*description);
        // Reached only when no check has thrown, so a description that fails its checks leaves an
        // existing output file as it was.
        description->SaveBorlexClassToFile(QString::fromLocal8Bit(argv[2]));
        // The counts are cast because the width of qsizetype depends on the platform, while %lld
        // expects a long long.
        std::printf("borlex_invdef_compile: %lld investigation types, %lld data types\n",
                    static_cast<long long>(description->InvTypes()->Count()),
                    static_cast<long long>(description->DataTypes()->Count()));
    } catch (const std::exception& e) {
        // Failures of loading, checking and saving all end here with exit code 1, which is what
        // stops the build; a wrong call gives 2.
        std::fprintf(stderr, "borlex_invdef_compile: %s\n", e.what());
        return 1;
    }
    return 0;
}
