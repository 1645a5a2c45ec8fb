/*
 * Holds the database switches of the main INI file in one process-wide object, built on first use.
 * Each refresh replaces that object and reads the section again, with the defaults standing
 * wherever a key is empty. CalculateTK25 then combines two of the values with fixed lists of
 * object types.
 */
#include "database/model/TW_BorlexConfigDatabase.h"

#include "foundation/config/TBorlexCustomIniFile.h"
#include "foundation/config/TExtIniFile.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/TBorlexStringList.h"

#include <memory>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_BorlexConfigDatabase, TW_Borlex)

namespace TWBorlexConfigDatabaseDetail {

// Rule T: empty keeps the default, "true"/"1" true, anything else false.
void RuleT(const QString& value, bool& flag)
{
    if (value.isEmpty())
        return;
    flag = value.compare(u"true"_s, Qt::CaseInsensitive) == 0 || value == u"1"_s;
}

// Rule F: empty keeps the default, "false"/"0" false, anything else true.
void RuleF(const QString& value, bool& flag)
{
    if (value.isEmpty())
        return;
    // Unknown words go opposite ways under the two rules: "yes" is false by RuleT, while "no" is
    // true by RuleF.
    flag = !(value.compare(u"false"_s, Qt::CaseInsensitive) == 0 || value == u"0"_s);
}

std::unique_ptr<TWClass_BorlexConfigDatabase>& ProcessConfig()
{
    static std::unique_ptr<TWClass_BorlexConfigDatabase> config;
    return config;
}

} // namespace TWBorlexConfigDatabaseDetail

using namespace TWBorlexConfigDatabaseDetail;

void TWClass_BorlexConfigDatabase::InitRuntimeFields()
{
    // The values below repeat the header's initialisers; a changed default has to be changed in
    // both places.
    TW_Borlex::InitRuntimeFields();
    DefaultDatabase.clear();
    IgnoreDefaultDatabase = false;
    AutoSave = true;
    AutoCalcTK25 = false;
    AutoCalcTK25SetFalse = false;
    CheckLastLayerDepth = false;
    UserADODatabases = true;
    GeotechnicalProjectDialog = false;
    GroundDescriptionUnitSymbol = false;
    UseG78 = true;
    QueryMesEditCount = 0;
}

void TWClass_BorlexConfigDatabase::ReadFromBorlexIni(const TBorlexCustomIniFile& iniFile)
{
    TBorlexStringList lines;
    iniFile.ReadSectionValues(u"Database"_s, lines);
    const auto value = [&lines](const QString& key) { return lines.Values(key); };
    // Assigned without a rule: an empty entry clears the name.
    DefaultDatabase = value(u"DefaultDB"_s);
    RuleF(value(u"AutoSave"_s), AutoSave);
    const QString tk25 = value(u"AutoCalcTK25"_s);
    RuleT(tk25, AutoCalcTK25);
    // An explicit "false" or "0" has to be told apart from a missing key, as both leave
    // AutoCalcTK25 false but CalculateTK25 treats them differently.
    AutoCalcTK25SetFalse = tk25.compare(u"false"_s, Qt::CaseInsensitive) == 0 || tk25 == u"0"_s;
    RuleT(value(u"CheckLastLayerDepth"_s), CheckLastLayerDepth);
    RuleF(value(u"UserADODatabases"_s), UserADODatabases);
    RuleT(value(u"GeotechnicalProjectDialog"_s), GeotechnicalProjectDialog);
    RuleT(value(u"GroundDescriptionUnitSymbol"_s), GroundDescriptionUnitSymbol);
    RuleF(value(u"UseG78"_s), UseG78);
    qint64 count = 0;
    QueryMesEditCount =
        Ext_TryStrToInt64(value(u"QueryMesEditCount"_s).trimmed(), count) ? int32_t(count) : 0;
}

bool TWClass_BorlexConfigDatabase::CalculateTK25(const QString& objectType) const
{
    const auto oneOf = [&objectType](std::initializer_list<const char16_t*> codes) {
        for (const char16_t* code : codes) {
            if (objectType.compare(QStringView(code), Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    };
    // The first list needs the switch turned on; the second is computed unless the switch was
    // expressly turned off. With no INI entry "TRMD4022" gives false and "KLENHA" true; with "1"
    // both give true; with "0" both give false.
    bool result = AutoCalcTK25 && oneOf({u"TRMKRZV1", u"TRMSTDV1", u"TRMBENV1", u"TRMD4022", u"DELMOGEO",
                                         u"KRUVSTV1", u"KRUVSTV2", u"RUPEGEOA", u"SHSTDAGD"});
    if (AutoCalcTK25SetFalse)
        return result;
    return result || oneOf({u"ABDBSEP3", u"ABDBKWEP", u"GUTAKWEP", u"ADANOMS", u"GDANOMS", u"KLENHA"});
}

TWClass_BorlexConfigDatabase& BorlexConfigDatabase()
{
    std::unique_ptr<TWClass_BorlexConfigDatabase>& config = ProcessConfig();
    if (!config)
        RefreshConfigDatabase();
    // The reference is valid only until the next RefreshConfigDatabase, which destroys the object
    // behind it.
    return *config;
}

void RefreshConfigDatabase()
{
    std::unique_ptr<TWClass_BorlexConfigDatabase>& config = ProcessConfig();
    // Starting from a new object brings back the defaults for keys that have since been removed.
    // IgnoreDefaultDatabase is not read from the file, so a value set at run time is lost here.
    config = TW_Borlex::CreateRoot<TWClass_BorlexConfigDatabase>();
    if (const TWClass_BorlexConfig* root = BorlexConfig(); root && root->IniFile())
        config->ReadFromBorlexIni(*root->IniFile());
}
