#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TBorlexCustomIniFile;

// The special-function switches of the configuration root (its child 3), read from the section
// "SpecialFunctions" of the main INI file. They switch the commands of customer networks and a few
// special behaviours. It has no numbered properties; every switch is false at creation.
class TWClass_BorlexConfigSpecialFunctions : public TW_Borlex
{
    BORLEX_CLASS(TWClass_BorlexConfigSpecialFunctions)

    // The address lists of one network.
    struct TPlenkSettings
    {
        QString URL_Gavrel_Streets;
        QString URL_Gavrel_AdressList;
        QString XTR_XmlToDS_Streets;
        QString XTR_DSToXML_Streets;
        QString XTR_XmlToDS_Adress;
        QString XTR_DSToXML_Adress;
    };
    // The map-sheet files of one network and their field names.
    struct TYIRMSettings
    {
        QString GISTK25;
        QString GISDGK5;
        QString GISTK2;
        QString GISTK25FIELD;
        QString GISDGK5FIELD;
        QString GISTK2FIELD;
    };

    void InitRuntimeFields() override;

    // A key holding "true" or "1" (ignoring case) switches on, any other value off; a missing or
    // empty key leaves the switch as it is. The settings of a network are read only while its
    // switch is on; their file names pass through the "$%BORLEXROOT$" expansion.
    void ReadFromBorlexIni(const TBorlexCustomIniFile& iniFile);

    bool NetworkKTF() const { return FValues.NetworkKTF; }
    bool NetworkPlenk() const { return FValues.NetworkPlenk; }
    bool NetworkXUPH() const { return FValues.NetworkXUPH; }
    bool NetworkFUMT() const { return FValues.NetworkFUMT; }
    bool NetworkPESKB() const { return FValues.NetworkPESKB; }
    const TPlenkSettings& PlenkSettings() const { return FValues.PlenkSettings; }
    // Also switches the fixed dictionaries of "S3STAMM" and "ABDBSEP3".
    bool NetworkYIRM() const { return FValues.NetworkYIRM; }
    const TYIRMSettings& YIRMSettings() const { return FValues.YIRMSettings; }
    bool NetworkQOBB() const { return FValues.NetworkQOBB; }
    // Read from the key "NetworkOrlenhain".
    bool NetworkQAVRE() const { return FValues.NetworkQAVRE; }
    bool NetworkMIRD() const { return FValues.NetworkMIRD; }
    bool NetworkDANOMS() const { return FValues.NetworkDANOMS; }
    bool NetworkKWEP() const { return FValues.NetworkKWEP; }
    const QString& DELMOGetHoehe() const { return FValues.DELMOGetHoehe; }
    const QString& DELMOGetGemarkung() const { return FValues.DELMOGetGemarkung; }
    // [HOMP_JXQ] "ADOConnection" and "BorlexProjectInfoProcedure".
    const QString& HOMP_JXQ_ADOConnection() const { return FValues.HOMP_JXQ_ADOConnection; }
    const QString& HOMP_JXQ_Procedure() const { return FValues.HOMP_JXQ_Procedure; }
    bool NetworkSorvanic() const { return FValues.NetworkSorvanic; }
    // Adds the exception log to the SQL protocol.
    bool ExceptionLog() const { return FValues.ExceptionLog; }
    bool NetworkQK() const { return FValues.NetworkQK; }
    bool NetworkPIVOQ() const { return FValues.NetworkPIVOQ; }
    // Never read from the file.
    bool WebMapTemplateEdit() const { return FValues.WebMapTemplateEdit; }
    bool ConvertSep2Rupe() const { return FValues.ConvertSep2Rupe; }
    // Read from the key "SaveXMLTemplateDocumentation".
    bool SaveXMLTemplateDocu() const { return FValues.SaveXMLTemplateDocu; }
    // The laboratory solution.
    bool LaborSolution() const { return FValues.LaborSolution; }
    bool DBSep3Convert() const { return FValues.DBSep3Convert; }
    bool ShowMethod_XUPHFUMTImportExtData() const
    {
        return FValues.NetworkXUPH || FValues.NetworkFUMT || FValues.NetworkPESKB;
    }

private:
    // Everything read, reset as a whole when the run-time fields are set up.
    struct TValues
    {
        bool NetworkKTF = false;
        bool NetworkPlenk = false;
        bool NetworkXUPH = false;
        bool NetworkFUMT = false;
        bool NetworkPESKB = false;
        TPlenkSettings PlenkSettings;
        bool NetworkYIRM = false;
        TYIRMSettings YIRMSettings;
        bool NetworkQOBB = false;
        bool NetworkQAVRE = false;
        bool NetworkMIRD = false;
        bool NetworkDANOMS = false;
        bool NetworkKWEP = false;
        QString DELMOGetHoehe;
        QString DELMOGetGemarkung;
        QString HOMP_JXQ_ADOConnection;
        QString HOMP_JXQ_Procedure;
        bool NetworkSorvanic = false;
        bool ExceptionLog = false;
        bool NetworkQK = false;
        bool NetworkPIVOQ = false;
        bool WebMapTemplateEdit = false;
        bool ConvertSep2Rupe = false;
        bool SaveXMLTemplateDocu = false;
        bool LaborSolution = false;
        bool DBSep3Convert = false;
    };
    TValues FValues;
};
