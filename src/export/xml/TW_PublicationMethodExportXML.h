#pragma once

#include "export/publications/TW_PublicationMethod.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TBorlexXslStylesheet;
class TWClass_BorlexObject;
class TWClass_Database;
class TWClass_XML_Document;
class TWClass_XML_TemplateConfig;
class TWClass_WQResultObject;

// Where the XML export writes.
enum TExportTarget : uint8_t
{
    xmlET_File = 0,
    xmlET_ZipFile = 1,
    xmlET_Database = 2,
};

// The objects of a query or the single object of an object node.
enum TExportMode : uint8_t
{
    em_Query = 0,
    em_singleObject = 1,
};

class TWClass_XML_ExportOptionsFile : public TW_Borlex
{
    BORLEX_CLASS(TWClass_XML_ExportOptionsFile)

    void InitProperties() override;
    bool OverrideExisting() const { return GetPVBoolean(1); }
    void SetOverrideExisting(bool value) { SetPVBoolean(1, value); }
};

// The identifier and time-stamp fields of source and target of a database export.
class TWClass_XML_ExportOptionsDB : public TW_Borlex
{
    BORLEX_CLASS(TWClass_XML_ExportOptionsDB)

    void InitProperties() override;
    QString Source_IDField() const { return GetPVString(1); }
    QString Source_TimeStampField() const { return GetPVString(2); }
    bool Source_UpdateBMLID() const { return GetPVBoolean(3); }
    QString Target_DB() const { return GetPVString(4); }
    void SetTarget_DB(const QString& name) { SetPVString(4, name); }
    QString Target_IDField() const { return GetPVString(5); }
    QString Target_TimeStampField() const { return GetPVString(6); }
};

class TWClass_XML_ExportTargetOptions : public TW_Borlex
{
    BORLEX_CLASS(TWClass_XML_ExportTargetOptions)

    void InitProperties() override;
    TWClass_XML_ExportOptionsFile* XML_ExportOptionsFile() const;
    TWClass_XML_ExportOptionsDB* XML_ExportOptionsDB() const;
};

class TWClass_XML_ExportLogOptions : public TW_Borlex
{
    BORLEX_CLASS(TWClass_XML_ExportLogOptions)

    void InitProperties() override;
    bool WriteLog() const { return GetPVBoolean(1); }
    void SetWriteLog(bool value) { SetPVBoolean(1, value); }
};

// The choices of an XML export: the template, the folder, the target and the log.
class TWClass_XML_ExportOptions : public TW_Borlex
{
    BORLEX_CLASS(TWClass_XML_ExportOptions)

    enum : uint8_t
    {
        PropTemplateName = 1,
        PropExportFolder = 2,
        PropExportTarget = 3,
        PropTargetOptions = 4,
        PropLogOptions = 5,
    };

    void InitProperties() override;

    QString TemplateName() const { return GetPVString(PropTemplateName); }
    void SetTemplateName(const QString& name) { SetPVString(PropTemplateName, name); }
    QString ExportFolder() const { return GetPVString(PropExportFolder); }
    void SetExportFolder(const QString& folder) { SetPVString(PropExportFolder, folder); }
    TExportTarget ExportTarget() const { return static_cast<TExportTarget>(GetPVByte(PropExportTarget)); }
    void SetExportTarget(TExportTarget target) { SetPVByte(PropExportTarget, target); }
    TWClass_XML_ExportTargetOptions* XML_ExportTargetOptions() const;
    TWClass_XML_ExportLogOptions* XML_ExportLogOptions() const;

    // "<folder>/Export_dd.mm.yyyy (hh.mm.ss)", made when first asked and kept.
    QString FileStem() const;
    QString ExportLogFileName() const { return FileStem() + QStringLiteral(".log"); }
    QString ExportZipFileName() const { return FileStem() + QStringLiteral(".zip"); }
    bool ExportFolderOK() const;
    // False only for the file target when the file exists and may not be overwritten.
    bool CanWriteFile(const QString& fileName) const;

private:
    mutable QString FFileStem;
};

// Writes one XML document per object through a template of the template configuration: files in
// the export folder, one ZIP archive of them, or objects of another database made from them by the
// template's import stylesheet.
class TWClass_PublicationMethodExportXML : public TWClass_PublicationMethod
{
    BORLEX_CLASS(TWClass_PublicationMethodExportXML)

    enum : uint8_t
    {
        PropExportOptions = 6,
    };

    TWClass_PublicationMethodExportXML();
    ~TWClass_PublicationMethodExportXML() override;
    void InitProperties() override;
    void InitMethod() override;
    void Execute() override;
    bool GetExecuteEnabled() const override;
    int32_t MethodVUID() const override { return 43; }

    TWClass_XML_ExportOptions* ExportOptions() const;
    // The templates, loaded from "XMLTemplates.wxc" of the configuration folder when it exists.
    TWClass_XML_TemplateConfig* TemplateColl() const { return FTemplateColl.get(); }
    // The template named by the options; none.
    TWClass_XML_Document* CurrentTemplate() const;
    void SaveTemplateCollection();
    TExportMode ExportMode() const { return FExportMode; }
    int32_t CurrentExportCount() const { return FCurrentExportCount; }
    int32_t NumberToDo() const { return FNumberToDo; }
    // An automated start: the program closes when the run has finished. Off unless a start sets it.
    bool AutoStart() const { return FAutoStart; }
    void SetAutoStart(bool autoStart) { FAutoStart = autoStart; }
    // Opens the registered database named by the options' Target_DB as the target: none when no
    // name is set; 8434 when it cannot be opened or has a project structure (no unique location
    // ids).
    TWClass_Database* CheckTargetDB();
    TWClass_Database* TargetDatabase() const { return FTargetDatabase; }
    // The target database, the current template and its import stylesheet, all three needed for
    // the database target; the errors of CheckTargetDB and LoadImportStylesheet are raised.
    bool CheckExportToDB();
    bool CanExportToDB() const;

    // The states of an object against the target database.
    enum TTargetState : uint8_t
    {
        ts_File = 0,
        ts_New = 1,
        ts_Replaced = 2,
        ts_UpToDate = 3,
        ts_WithoutIdentifier = 4,
    };
    // Compares the loaded object's identifier and time stamp (general data) with the objects of
    // type "BMLLOCAT" in the target: the objects the export replaces go into replaced.
    TTargetState CheckTargetObject(TWClass_BorlexObject& object,
                                   QList<QPair<QString, int32_t>>& replaced) const;
    // The "bml:id" and "bml:exportDate" elements below the copy's root go into the source
    // object's identifier and time-stamp fields, saved in the source database.
    void WriteBackIdentifier(TWClass_XML_Document& copy);
    // Loads the current template's import stylesheet, which runs without file or network access:
    // false when one is loaded already or there is no current template; a missing file raises
    // 3692 with 8433.
    bool LoadImportStylesheet();
    bool ImportStylesheetLoaded() const { return FImportStylesheet != nullptr; }
    // The copy's document through the import stylesheet into the target database in place of the
    // replaced objects (ReplaceTargetObjects). A failing transform or insert becomes an error of
    // the copy and the target keeps its objects; the result size in kilobytes.
    int32_t ImportIntoTarget(TWClass_XML_Document& copy, TWClass_Database& target,
                             const QList<QPair<QString, int32_t>>& replaced);
    static QString ReplaceTargetObjects(TWClass_Database& target,
                                        const QList<QPair<QString, int32_t>>& replaced,
                                        const QString& classXML);

    bool ExportRunning = false;
    std::function<void(const QString& name)> OnCanNotWriteFile;
    std::function<void(const QString& name)> OnSingleItemStart;
    std::function<void(int panel, const QString& text)> OnProgressTextMessage;
    std::function<void(int32_t row, int32_t sizeKB, int32_t image)> OnSingleItemFinish;
    std::function<void(int32_t row, const QStringList& lines)> OnProgressEventErrorDoc;

private:
    void ExportObject(const TWClass_WQResultObject& item, int32_t row, const QString& fileName);
    void WriteResult(TWClass_XML_Document& copy, int32_t row, const QString& fileName, TTargetState state,
                     const QList<QPair<QString, int32_t>>& replaced);
    void AppendToLog(const QString& text);

    std::unique_ptr<TWClass_XML_TemplateConfig> FTemplateColl;
    TExportMode FExportMode = em_Query;
    QDateTime FStartTime;
    int32_t FCurrentExportCount = 0;
    int32_t FNumberToDo = 0;
    int64_t FLastElapsed = -1;
    bool FErrorOccurred = false;
    bool FAutoStart = false;
    QList<QPair<QString, QByteArray>> FZipEntries;
    std::unique_ptr<TBorlexXslStylesheet> FImportStylesheet;
    TWClass_Database* FTargetDatabase = nullptr;
    // The target's head table of the object type was found in this run (checked once).
    mutable bool FTargetTableExists = false;
    bool FLastImportSucceeded = false;
};
