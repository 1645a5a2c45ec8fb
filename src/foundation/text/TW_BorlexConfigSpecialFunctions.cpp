#include "foundation/text/TW_BorlexConfigSpecialFunctions.h"

#include "foundation/text/Ext_StringLists.h"
#include "foundation/text/TBorlexCustomIniFile.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_BorlexConfigSpecialFunctions, TW_Borlex)

void TWClass_BorlexConfigSpecialFunctions::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    FLaborSolution = false;
    FNetworkYIRM = false;
}

void TWClass_BorlexConfigSpecialFunctions::ReadFromBorlexIni(const TBorlexCustomIniFile& iniFile)
{
    QStringList lines;
    iniFile.ReadSectionValues(u"SpecialFunctions"_s, lines);
    const std::pair<QString, bool*> switches[] = {
        {u"NetworkYIRM"_s, &FNetworkYIRM},
        {u"LaborSolution"_s, &FLaborSolution},
    };
    for (const auto& [key, flag] : switches) {
        const QString text = Ext_ValueOfName(lines, key);
        if (!text.isEmpty())
            *flag = text.compare(u"true"_s, Qt::CaseInsensitive) == 0 || text == u"1"_s;
    }
}
