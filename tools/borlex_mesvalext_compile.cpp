// Build tool: compiles the readable lists of the measured-value extensions
// (syslib/mesvalext/MESVALEXT.xml, class XML) into the system library file "MESVALEXT.SYS".
//
//   borlex_mesvalext_compile <MESVALEXT.xml> <output MESVALEXT.SYS>
//
// Every method is checked as its editor checks it (a name, a number used once); a list that fails
// stops the build.
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/resources/TResourceLanguage.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "measurements/model/TW_MesValueExtensions.h"
#include "measurements/model/TW_MesValueLaboratories.h"
#include "measurements/model/TW_MesValueMatrixes.h"
#include "measurements/model/TW_MesValueMethod.h"
#include "measurements/model/TW_MesValueMethods.h"

#include <QString>

#include <cstdio>
#include <set>

using namespace Qt::StringLiterals;

// Reads the extensions from class XML into one object tree, walks its methods once and saves that
// same tree as the output. A failed load or a method that does not pass throws, and the catch
// prints the message and returns 1, so the save is reached only after the whole walk has passed. A
// wrong number of arguments returns 2 before anything is read. Matrices and laboratories are not
// looked at by the loop, they are only counted for the summary.
int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: borlex_mesvalext_compile <MESVALEXT.xml> <output MESVALEXT.SYS>\n");
        return 2;
    }
    try {
        RegisterBorlexClasses(TW_ClassRegistry::Current());
        RegisterGISClasses(TW_ClassRegistry::Current());
        SetUserLanguageValue(gstr_english);
        auto extensions = TW_Borlex::CreateRoot<TWClass_MesValueExtensions>();
        extensions->LoadFromClassXMLFile(QString::fromLocal8Bit(argv[1]));
        const TWClass_MesValueMethods* methods = extensions->Methods();
        std::set<int32_t> numbers;
        for (qsizetype i = 0; i < methods->Count(); ++i) {
            TWClass_MesValueMethod* method = methods->Method(i);
            TTW_ValidInfo info;
            // The order matters: the null test protects the calls after it, and insert comes last
            // because it also records the number. With the numbers 3, 7, 3 the third insert
            // reports false, and the message names method 3, the position counted from 1, not the
            // number.
            if (!method || !method->ClassIsValid(info) || method->Ident() <= 0 ||
                !numbers.insert(method->Ident()).second)
                throw EBorlexError::CreateStr(u"method %1 fails its check"_s.arg(i + 1));
        }
        extensions->SaveBorlexClassToFile(QString::fromLocal8Bit(argv[2]));
        // The casts make the counts match %lld on platforms where qsizetype is not long long.
        std::printf("borlex_mesvalext_compile: %lld methods, %lld matrices, %lld laboratories\n",
                    static_cast<long long>(methods->Count()),
                    static_cast<long long>(extensions->Matrixes()->Count()),
                    static_cast<long long>(extensions->Laboratories()->Count()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "borlex_mesvalext_compile: %s\n", e.what());
        return 1;
    }
    return 0;
}
