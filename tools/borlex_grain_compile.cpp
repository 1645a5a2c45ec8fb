// Build tool: compiles the readable grain-size catalogue (class XML, syslib/grainsize/GrainConf.xml)
// into the configuration file "GrainConf.wxc" that the first start installs.
//
//   borlex_grain_compile <catalogue.xml> <output .wxc>
//
// Every item of the catalogue is checked before anything is written; one that fails stops the build.

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/resources/TResourceLanguage.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "geotechnics/grainsize/TW_GrainConfiguration.h"

#include <QString>

#include <cstdio>
#include <functional>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: borlex_grain_compile <catalogue.xml> <output .wxc>\n");
        return 2;
    }
    try {
        RegisterBorlexClasses(TW_ClassRegistry::Current());
        SetUserLanguageValue(gstr_english);
        std::unique_ptr<TWClass_GrainConfiguration> catalogue = TW_Borlex::CreateRoot<TWClass_GrainConfiguration>();
        catalogue->LoadFromClassXMLFile(QString::fromLocal8Bit(argv[1]));
        qsizetype items = 0;
        const std::function<void(TW_Borlex&)> check = [&](TW_Borlex& item) {
            TTW_ValidInfo info;
            if (!item.ClassIsValid(info))
                throw EBorlexError::CreateStr(u"an item of the catalogue fails its check %1"_s.arg(info.ErrorNumber));
            ++items;
            for (const auto& child : item)
                if (auto* borlex = dynamic_cast<TW_Borlex*>(child.get()))
                    check(*borlex);
        };
        check(*catalogue);
        if (catalogue->FilterSets()->Count() == 0 || catalogue->Dispersions()->Count() == 0)
            throw EBorlexError::CreateStr(u"the catalogue holds no sieve set or no dispersing agent"_s);
        catalogue->SaveConfigFile(QString::fromLocal8Bit(argv[2]));
        std::printf("borlex_grain_compile: %lld items\n", static_cast<long long>(items));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "borlex_grain_compile: %s\n", e.what());
        return 1;
    }
    return 0;
}
