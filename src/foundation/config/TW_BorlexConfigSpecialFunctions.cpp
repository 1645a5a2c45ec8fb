/*
 * Reads the special-function switches and the settings that belong to them into the single value
 * block FValues. The section is fetched once into a list of lines, and small local functions then
 * look up each key there as plain text, as a switch or as a file name with the root macro
 * expanded. A network's details are read after its switch, because the switch decides whether they
 * are read at all.
 */
#include "foundation/config/TW_BorlexConfigSpecialFunctions.h"

#include "foundation/config/TBorlexCustomIniFile.h"
#include "foundation/text/Ext_StringLists.h"
#include "foundation/util/TW_RootFolder.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_BorlexConfigSpecialFunctions, TW_Borlex)

void TWClass_BorlexConfigSpecialFunctions::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    // Assigning a fresh block restores every initial value at once, so a field added to TValues
    // with an initializer needs no line here.
    FValues = TValues();
}

void TWClass_BorlexConfigSpecialFunctions::ReadFromBorlexIni(const TBorlexCustomIniFile& iniFile)
{
    QStringList lines;
    iniFile.ReadSectionValues(u"SpecialFunctions"_s, lines);
    const auto text = [&lines](const char16_t* key) {
        return Ext_ValueOfName(lines, QString::fromUtf16(key));
    };
    // "TRUE" and "1" switch on, "yes" switches off, and an empty value changes nothing. On a
    // repeated read, a switch whose key has gone therefore keeps its earlier state.
    const auto readSwitch = [&text](const char16_t* key, bool& flag) {
        const QString value = text(key);
        if (!value.isEmpty())
            flag = value.compare(u"true"_s, Qt::CaseInsensitive) == 0 || value == u"1"_s;
    };
    const auto readFile = [&text](const char16_t* key) { return ExpandRootFolderMacro(text(key)); };

    TValues& v = FValues;
    readSwitch(u"NetworkKTF", v.NetworkKTF);
    readSwitch(u"NetworkPlenk", v.NetworkPlenk);
    // Tests the state after the read above, which may stem from an earlier read. While the switch
    // is off, the settings keep what they held.
    if (v.NetworkPlenk) {
        v.PlenkSettings.URL_Gavrel_Streets = text(u"URL_Gavrel_Streets");
        v.PlenkSettings.URL_Gavrel_AdressList = text(u"URL_Gavrel_AdressList");
        v.PlenkSettings.XTR_XmlToDS_Streets = readFile(u"XTR_XmlToDS_Streets");
        v.PlenkSettings.XTR_DSToXML_Streets = readFile(u"XTR_DSToXML_Streets");
        v.PlenkSettings.XTR_XmlToDS_Adress = readFile(u"XTR_XmlToDS_Adress");
        v.PlenkSettings.XTR_DSToXML_Adress = readFile(u"XTR_DSToXML_Adress");
    }
    readSwitch(u"NetworkXUPH", v.NetworkXUPH);
    readSwitch(u"NetworkFUMT", v.NetworkFUMT);
    readSwitch(u"NetworkPESKB", v.NetworkPESKB);
    readSwitch(u"NetworkYIRM", v.NetworkYIRM);
    if (v.NetworkYIRM) {
        v.YIRMSettings.GISTK25 = readFile(u"GISTK25");
        v.YIRMSettings.GISDGK5 = readFile(u"GISDGK5");
        v.YIRMSettings.GISTK2 = readFile(u"GISTK2");
        v.YIRMSettings.GISTK25FIELD = text(u"GISTK25FIELD");
        v.YIRMSettings.GISDGK5FIELD = text(u"GISDGK5FIELD");
        v.YIRMSettings.GISTK2FIELD = text(u"GISTK2FIELD");
    }
    readSwitch(u"NetworkQOBB", v.NetworkQOBB);
    // The key in the file differs from the field's name; INI files depend on the key, so it must
    // stay as spelled here.
    readSwitch(u"NetworkOrlenhain", v.NetworkQAVRE);
    readSwitch(u"NetworkMIRD", v.NetworkMIRD);
    readSwitch(u"NetworkDANOMS", v.NetworkDANOMS);
    readSwitch(u"NetworkKWEP", v.NetworkKWEP);
    // Unlike a switch, these texts are assigned unconditionally, so an earlier value is not kept
    // when the key is empty.
    v.DELMOGetHoehe = text(u"DELMOGetHoehe");
    v.DELMOGetGemarkung = text(u"DELMOGetGemarkung");
    readSwitch(u"NetworkSorvanic", v.NetworkSorvanic);
    readSwitch(u"ExceptionLog", v.ExceptionLog);
    readSwitch(u"NetworkQK", v.NetworkQK);
    readSwitch(u"NetworkPIVOQ", v.NetworkPIVOQ);
    readSwitch(u"ConvertSep2Rupe", v.ConvertSep2Rupe);
    readSwitch(u"SaveXMLTemplateDocumentation", v.SaveXMLTemplateDocu);
    readSwitch(u"LaborSolution", v.LaborSolution);
    readSwitch(u"DBSep3Convert", v.DBSep3Convert);
    // These two stand in a section of their own, so they are read from the INI file directly and
    // not from the lines collected above.
    v.HOMP_JXQ_ADOConnection = iniFile.ReadString(u"HOMP_JXQ"_s, u"ADOConnection"_s, QString());
    v.HOMP_JXQ_Procedure = iniFile.ReadString(u"HOMP_JXQ"_s, u"BorlexProjectInfoProcedure"_s, QString());
}
