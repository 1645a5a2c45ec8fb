// The job text of a measurement import: sections "Params", "DataSource", "MesPointLink",
// "ParameterLink" and "ImportOptions".
#include "measurementdata/import/TW_GMesImport.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/config/TExtMemIniFile.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/util/TW_AutomationState.h"
#include "measurements/import/TW_GMesImportDataSource.h"
#include "measurements/import/TW_GMesImportDataSourceLDM.h"
#include "measurements/import/TW_GMesImportMesPointLink.h"
#include "measurements/import/TW_GMesImportOptions.h"
#include "measurements/import/TW_GMesImportOptionsRecords.h"
#include "measurements/import/TW_GMesImportOptionsValidation.h"
#include "measurements/import/TW_GMesImportParameterLink.h"
#include "measurements/import/TW_MesImport.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TWGMesImportParamsDetail {

// Enough of a CSV file to hold its first line.
constexpr qint64 CSVFirstLineBytes = 64 * 1024;

// "true" or "1" in any case is true, any other value false, a missing or empty one the default.
bool JobBool(const TExtMemIniFile& ini, const QString& section, const QString& key, bool defaultValue)
{
    const QString value = ini.ReadString(section, key, QString()).trimmed();
    if (value.isEmpty())
        return defaultValue;
    return value.compare(u"true"_s, Qt::CaseInsensitive) == 0 || value == u"1"_s;
}

// The first line of the file holds a ";". A byte-order mark says UTF-16; every other encoding
// writes ";" as the byte itself.
bool FirstLineHasSemicolon(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.read(CSVFirstLineBytes);
    QString text;
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        const bool little = bytes.startsWith("\xFF\xFE");
        for (qsizetype i = 2; i + 1 < bytes.size(); i += 2) {
            const auto low = static_cast<uint8_t>(bytes[little ? i : i + 1]);
            const auto high = static_cast<uint8_t>(bytes[little ? i + 1 : i]);
            text.append(QChar(static_cast<char16_t>(high << 8 | low)));
        }
    } else {
        text = QString::fromLatin1(bytes);
    }
    const qsizetype end = text.indexOf(QRegularExpression(u"[\\r\\n]"_s));
    return (end < 0 ? text : text.left(end)).contains(u';');
}

// The lines of the exception with the text taken out wherever it appears.
QStringList MessageLinesWithout(const std::exception& e, const QString& secret)
{
    QStringList lines;
    GetErrorMessagesReversed(e, lines);
    if (!secret.isEmpty()) {
        for (QString& line : lines)
            line.replace(secret, u"***"_s);
    }
    return lines;
}

} // namespace TWGMesImportParamsDetail

void TWClass_GMesImport::InitializeFromParams(TWClass_Database*& database, const QString& jobText,
                                              QStringList& errors)
{
    using namespace TWGMesImportParamsDetail;
    TExtMemIniFile ini;
    ini.SetStringsFromString(jobText);
    const QString params = u"Params"_s;
    const QString importType = ini.ReadString(params, u"ImpType"_s, QString());
    const QString commandFile =
        importType.contains(u"COL"_s) ? QString() : ini.ReadString(params, u"ImpCmdFile"_s, QString());
    // An unreadable command file raises here, before the job has taken anything of the text.
    std::unique_ptr<TWClass_MesImport> command;
    if (!commandFile.isEmpty()) {
        command = TW_Borlex::CreateRoot<TWClass_MesImport>();
        command->LoadFromClassXMLFile(commandFile);
    }
    ParamsImpRepFile = ini.ReadString(params, u"ImpRepFile"_s, QString());

    if (!database) {
        const QString name = ini.ReadString(params, u"Database"_s, QString());
        const QString userName = ini.ReadString(params, u"Username"_s, QString());
        const QString password = ini.ReadString(params, u"Password"_s, QString());
        try {
            TWClass_BorlexApplication* application = BorlexApplication();
            if (!application)
                throw EDatabaseNotFound(LocalizedStringFmt(2465, {name}));
            database = application->Databases()->WebServiceDataBaseNeeded(name, userName, password, false);
        } catch (const std::exception& e) {
            errors.append(MessageLinesWithout(e, password));
            database = nullptr;
            AutomationState().AutomationErrorValue = 6;
            return;
        }
    }

    const QString dataTypeDesc = ini.ReadString(params, u"DatType"_s, QString());
    ParameterLink()->SetDataTypeDesc(dataTypeDesc);
    TPJO_Database* physical = database->WDODatabase();
    const TWClass_MeasurementDescription* description =
        physical ? physical->MEASUREMENTS_Description() : nullptr;
    TWClass_MeasurementDataType* dataType =
        description ? description->DATATYPE_ROOT_FindDataType(dataTypeDesc) : nullptr;
    if (!dataType) {
        errors.append(LocalizedStringFmt(6852, {dataTypeDesc}));
        return;
    }
    if (dataType->Option_ReadOnly() || dataType->Option_Hidden()) {
        errors.append(LocalizedString(6197));
        return;
    }
    try {
        physical->MEASUREMENTS_CheckDataTypeStructures(*dataType);
    } catch (const std::exception& e) {
        errors.append(MessageLinesWithout(e, QString()));
        return;
    }

    const QString dataFile = ini.ReadString(params, u"ImpDatFile"_s, QString());
    if (importType.contains(u"ACC"_s)) {
        ParamsFirstLineHeader = false;
        const qsizetype bar = dataFile.indexOf(u'|');
        ParamsImportFile = bar < 0 ? QString() : dataFile.left(bar);
        ParamsImportTable = bar < 0 ? QString() : dataFile.mid(bar + 1);
    } else if (importType.contains(u"DBF"_s)) {
        ParamsFirstLineHeader = false;
        ParamsImportFile = dataFile;
        ParamsImportTable = QFileInfo(QString(dataFile).replace(u'\\', u'/')).fileName();
    } else if (importType.contains(u"CSV"_s)) {
        ParamsFirstLineHeader = true;
        ParamsImportFile = dataFile;
        ParamsImportTable = QFileInfo::exists(dataFile) && FirstLineHasSemicolon(dataFile) ? u";"_s : u","_s;
    } else {
        errors.append(LocalizedStringFmt(7882, {importType}));
        return;
    }
    if (ParamsImportFile.isEmpty() || !QFileInfo::exists(ParamsImportFile)) {
        errors.append(LocalizedStringFmt(3692, {ParamsImportFile}));
        return;
    }

    if (!command) {
        const QString dataSource = u"DataSource"_s;
        TWClass_GMesImportDataSourceLDM* layout = DataSource()->OptionsLDM();
        if (ini.SectionExists(dataSource)) {
            if (ini.ReadString(dataSource, u"ImportFormat"_s, QString())
                    .compare(u"Col"_s, Qt::CaseInsensitive) == 0)
                DataSource()->SetImportFormat(gmipfo_ldm);
            QStringList groupFields;
            ini.ReadListOfStrings(dataSource, u"GroupField"_s, 10, groupFields);
            layout->GroupFields()->Clear();
            for (const QString& field : groupFields)
                layout->GroupFields()->AddString(field);
            if (ini.ValueExists(dataSource, u"ParameterField"_s))
                layout->SetParameterField(ini.ReadString(dataSource, u"ParameterField"_s, QString()));
            if (ini.ValueExists(dataSource, u"ValueField"_s))
                layout->SetValueField(ini.ReadString(dataSource, u"ValueField"_s, QString()));
        }
        MesPointLink()->ImportLinks(ini.Document().SectionAllLines(u"MesPointLink"_s), true);
        MesPointLink()->PrepareAddedLinks(ini.ReadString(dataSource, u"MesPointLink"_s, QString()));
        QStringList invalidFactors;
        ParameterLink()->ImportLinks(dataType, ini.Document().SectionAllLines(u"ParameterLink"_s),
                                     &invalidFactors);
        // A factor that is no number would import the values unmultiplied: the caller is told.
        for (const QString& line : invalidFactors)
            errors.append(line + u": "_s + LocalizedString(7038));
    } else {
        AssignDefinitions(*command);
    }
    ParameterLink()->SetupDataTypeFields(dataType, false);

    const QString section = u"ImportOptions"_s;
    TWClass_GMesImportOptionsRecords* records = Options()->Records();
    TWClass_GMesImportOptionsValidation* validation = Options()->Validation();
    records->SetAddRecords(JobBool(ini, section, u"AddRecords"_s, true));
    records->SetUpdateRecords(JobBool(ini, section, u"UpdateRecords"_s, false));
    QString searchBy = ini.ReadString(section, u"SearchRecords"_s, QString()).trimmed();
    if (searchBy.isEmpty())
        searchBy = u"SMPDATE"_s;
    if (searchBy.compare(u"SMPNAME"_s, Qt::CaseInsensitive) == 0)
        records->SetSearchBy(gmirsb_SmpName);
    else if (searchBy.compare(u"SMPID"_s, Qt::CaseInsensitive) == 0)
        records->SetSearchBy(gmirsb_SmpID);
    else if (searchBy.compare(u"SMPDATE"_s, Qt::CaseInsensitive) == 0)
        records->SetSearchBy(gmirsb_SmpDate);
    QString updateType = ini.ReadString(section, u"UpdateType"_s, QString()).trimmed();
    if (updateType.isEmpty())
        updateType = u"Replace"_s;
    if (updateType.compare(u"Extend"_s, Qt::CaseInsensitive) == 0)
        records->SetUpdateType(gmirup_Extend);
    else if (updateType.compare(u"Ignore"_s, Qt::CaseInsensitive) == 0)
        records->SetUpdateType(gmirup_Ignore);
    else if (updateType.compare(u"Replace"_s, Qt::CaseInsensitive) == 0)
        records->SetUpdateType(gmirup_Replace);
    validation->SetRoundNumbers(JobBool(ini, section, u"RoundNumbers"_s, false));
    validation->SetCutText(JobBool(ini, section, u"CutText"_s, false));
    validation->SetIgnorePlausibilityErrors(JobBool(ini, section, u"IgnorePlausibilityErrors"_s, false));
    validation->SetCalcRecordChanges(JobBool(ini, section, u"CalcRecordChanges"_s, false));
    validation->SetDetailProtocol(JobBool(ini, section, u"DetailProtocol"_s, true));
    validation->SetUseAutoDate(JobBool(ini, section, u"AddMissingSmpDate"_s, false));
    const QString autoDate = ini.ReadString(section, u"MissingSmpDate"_s, QString()).trimmed();
    if (autoDate.isEmpty())
        validation->SetAutoDate(0.0);
    else if (autoDate.size() == 10 && Ext_IsValidDateText(autoDate))
        validation->SetAutoDate(Ext_StrToDateDMY(autoDate));
    validation->SetUseAutoName(JobBool(ini, section, u"AddMissingSmpName"_s, false));
    validation->SetAutoName(ini.ReadString(section, u"MissingSmpName"_s, QString()));
}
