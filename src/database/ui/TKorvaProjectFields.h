#pragma once

#include <QString>

class QWidget;
class TBorlexCBDropDownList;
class TBorlexEdit;
class TBorlexGroupBox;
class TWClass_Database;
class TWClass_Dictionary;
class TWClass_ProjectParams;

// The group of the extended project manager's fields, shared by the project window and the copy
// window: project number, report, title, geographic position, author, client (a code of the
// client dictionary or free text), contractor and LTP standard. The drop-downs list the default
// long texts of their dictionaries and are enabled only when the dictionary has codes.
class TKorvaProjectFields
{
public:
    // The edit lengths differ between the two windows.
    struct TLengths
    {
        int Name = 254;
        int Report = 254;
        int Title = 254;
        int Client = 254;
    };
    TKorvaProjectFields(QWidget* parent, const TLengths& lengths);

    // Loads "W1GEOZON" and the database's customer dictionaries and fills the drop-downs.
    void LoadDictionaries(TWClass_Database& database);
    // Number, author and the extended items of the project (reading errors are skipped).
    void Fill(const TWClass_ProjectParams& params, const QString& name);

    // The values to store: codes looked up from the chosen long texts (empty without a
    // dictionary or while the drop-down is disabled).
    struct TValues
    {
        QString Name;
        QString Author;
        QString Report;
        QString Title;
        QString Client;
        QString GeoPos;
        QString CWClient;
        QString CWContractor;
        QString CWLTP;
    };
    TValues Values() const;
    // Whether any extended item of the project differs from the values.
    static bool EnhancedChanged(const TWClass_ProjectParams& params, const TValues& values);

    TBorlexGroupBox* GBKorva = nullptr;
    TBorlexEdit* EDF_Name = nullptr;
    TBorlexEdit* EDF_Report = nullptr;
    TBorlexEdit* EDF_Title = nullptr;
    TBorlexCBDropDownList* EDF_GeoPos = nullptr;
    TBorlexEdit* EDF_Autor = nullptr;
    TBorlexCBDropDownList* EDF_BB_Client = nullptr;
    TBorlexEdit* EDF_Client = nullptr;
    TBorlexCBDropDownList* EDF_BB_Contr = nullptr;
    TBorlexCBDropDownList* EDF_BB_LTP = nullptr;

private:
    QString CodeOf(const TBorlexCBDropDownList* box, const TWClass_Dictionary* dictionary) const;
    void SelectCode(TBorlexCBDropDownList* box, const TWClass_Dictionary* dictionary, const QString& code);

    TWClass_Dictionary* FGeoPosDictionary = nullptr;
    TWClass_Dictionary* FCUWAClientDic = nullptr;
    TWClass_Dictionary* FCUWAContractorDic = nullptr;
    TWClass_Dictionary* FCUWALTPDic = nullptr;
};
