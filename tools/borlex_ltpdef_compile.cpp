// Build tool: compiles the readable object-type definitions (syslib/ltpdef/LTPDEF.xml, class XML)
// into the system library file "LTPDEF.SYS".
//
//   borlex_ltpdef_compile <LTPDEF.xml> <output LTPDEF.SYS>
//
// The definitions are checked before anything is written, as the program checks them when it
// loads them: every table begins with the fields of the built-in system structure its table type
// calls for, field counters are in order, the tables that need an investigation type have one and
// no field is named like a reserved word. A definition that fails stops the build.

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/resources/TResourceLanguage.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"

#include <QString>
#include <QStringList>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace BorlexLtpdefCompileDetail {

[[noreturn]] void Fail(const QString& message)
{
    throw EBorlexError::CreateStr(message);
}

// The tool runs without the text tables, so the messages of a failed check are named here.
void CheckStructures(TWClass_ObjectTypeDefinitions& definitions)
{
    try {
        definitions.CheckObjectTypeStructures();
    } catch (const EBorlexError& e) {
        const TWClass_TableStructures* structures = definitions.TableStructures();
        for (qsizetype i = 0; i < structures->Count(); ++i) {
            const TWClass_TableStructure* structure = structures->Structure(i);
            if (!structure->ObjectTypeStructureChecked)
                Fail(u"table %1 does not begin with the fields of the system structure of table type %2 "
                     u"(error %3)"_s.arg(structure->Description()->Tab_Desc())
                         .arg(structure->Description()->Tab_Type())
                         .arg(e.WDError()));
        }
        throw;
    }
    const QString fieldCounters = definitions.CheckAllFldCnt();
    if (!fieldCounters.isEmpty())
        Fail(u"the field counters of table \"%1\" are not 1, 2, 3 ..."_s.arg(fieldCounters));
    const QString investigationType = definitions.CheckInvTypes();
    if (!investigationType.isEmpty())
        Fail(u"table \"%1\" needs an investigation type of three characters"_s.arg(investigationType));
    QStringList reserved;
    if (definitions.SearchReservedWords(reserved))
        Fail(u"fields named like reserved words: %1"_s.arg(reserved.join(u", "_s)));
}

} // namespace BorlexLtpdefCompileDetail

int main(int argc, char* argv[])
{
    using namespace BorlexLtpdefCompileDetail;
    if (argc != 3) {
        std::fprintf(stderr, "usage: borlex_ltpdef_compile <LTPDEF.xml> <output LTPDEF.SYS>\n");
        return 2;
    }
    try {
        RegisterBorlexClasses(TW_ClassRegistry::Current());
        RegisterGISClasses(TW_ClassRegistry::Current());
        SetUserLanguageValue(gstr_english);
        std::unique_ptr<TWClass_ObjectTypeDefinitions> definitions =
            TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
        definitions->LoadFromClassXMLFile(QString::fromLocal8Bit(argv[1]));
        if (definitions->ObjectTypes()->Count() == 0)
            Fail(u"the definitions hold no object type"_s);
        CheckStructures(*definitions);
        definitions->SaveBorlexClassToFile(QString::fromLocal8Bit(argv[2]));
        std::printf("borlex_ltpdef_compile: %lld object types, %lld tables\n",
                    static_cast<long long>(definitions->ObjectTypes()->Count()),
                    static_cast<long long>(definitions->TableStructures()->Count()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "borlex_ltpdef_compile: %s\n", e.what());
        return 1;
    }
    return 0;
}
