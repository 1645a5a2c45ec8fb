#pragma once

// The work behind the groundwater isoline command of a database: for a chosen month the values
// of the reference day, an isoline grid per data group and difference grids against a control
// grid, computed by the gridding host, converted into GIS files and filed in the database's
// document archive. Everything runs on the main thread; the host is waited for.

#include "export/gridding/TW_SurferDBLoader.h"
#include "export/gridding/TW_SurferObj.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class TWClass_Database;

// One file of a computed grid that goes into the archive.
struct TSurferThemeDocument
{
    QString File;
    QString Name;
    QString Alias;
};

class TSurferIsoLineRun
{
public:
    // The database of the node; configFolder holds the option file and the ".wtl" descriptions.
    TSurferIsoLineRun(TWClass_Database& database, const QString& configFolder);
    ~TSurferIsoLineRun();
    TSurferIsoLineRun(const TSurferIsoLineRun&) = delete;
    TSurferIsoLineRun& operator=(const TSurferIsoLineRun&) = delete;

    // The set-up of the command: the option file read (none when it is missing), the script
    // dialect taken from its program, the month before today's chosen.
    void SetParams2(const QString& invTypDesc, const QString& datTypDesc, const QString& rect, const QString& iniFile,
                    const QDate& today);

    // The set-up for a database node: the groundwater levels ("WST") of the measuring points
    // ("FIL"), the option file "gwmonitoring.ini" of the configuration folder.
    void AcceptDatabaseNode(const QDate& today);

    // The month (1 to 12) and the year as typed; a year that is no whole number raises 7593.
    void SetMonthYear(int32_t month, const QString& yearText);
    int32_t Month() const { return FMonth; }
    int32_t Year() const { return FYear; }
    // Half the length of the month in days, and the reference day in its middle.
    double HalfLength() const { return FHalfLength; }
    double ReferenceDay() const { return FReferenceDay; }
    // "dd.mm.yyyy".
    QString ReferenceDayText() const;
    // The month's name as grid titles carry it (1 to 12).
    static QString CalendarMonthName(int32_t month);
    // The half window in whole days (a half goes to the even number).
    int32_t SpinDays() const { return FSpinDays; }
    QString GridTitle() const { return FGridTitle; }
    QString DocFolder() const { return FDocFolder; }
    QString MonthName() const { return FMonthName; }
    QString GridDir() const { return FGridDir; }

    // The calculations the option file offers; the window ticks them.
    std::vector<TSurferProcess>& Calculations() { return FSrfProcesses; }
    const TSurferDataGroup& Frame() const { return FFrame; }
    // The interpolation method by number of the settings' list; kriging at first.
    int32_t Algorithm = 1;
    // The label settings of "Label1" and "Label2": edge distance, label distance, font size.
    struct TLabelEdits
    {
        int32_t EdgeDist = 1;
        int32_t LabelDist = 1;
        int32_t FontSize = 1;
    };
    std::array<TLabelEdits, 2> LabelEdits;

    bool ProgramAvailable() const { return FSurferObject.ProgAvailable(); }
    // Proceed is offered with the program, a grid title and a reference day.
    bool CanRun() const;

    // Asked before an existing grid of the month is overwritten (7590); No stops the run.
    std::function<bool(const QString& text)> OnAskOverwrite;
    // The error boxes of the command (a missing program, no data for the period).
    std::function<void(const QString& text)> OnError;

    // Computes the ticked calculations in list order and files their documents. False when the
    // run was stopped before it began or the user cancelled the loading.
    bool MainAction();
    const QStringList& Protocol() const { return FProtokoll; }
    // The documents filed by the last run.
    int32_t FiledCount() const { return FFiledCount; }

    // The files of the settings' themes for a grid entry (in theme order).
    std::vector<TSurferThemeDocument> ThemeDocuments(const TSUO_GrdEntry& entry) const;
    TSurferObj& Settings() { return FSurferObject; }
    TSurferDBLoader& Loader() { return FSurferDBLoader; }

private:
    void ApplyMonthChange();
    bool LoadData(const QString& baseName);
    void IsoGrid(bool mainGrid);
    void Difference(const QString& baseName);
    // Runs the script of the grid base with the host and waits for its end; a host that ends
    // with an error is listed with the lines of its log.
    void RunHost(const QString& gridBase);
    void FileThemeDocuments(const TSUO_GrdEntry& entry);
    void ReadControlGroup(const QString& section);
    void ReadDataGroup(const QString& section);

    TWClass_Database& FDatabase;
    QString FConfigFolder;
    std::unique_ptr<TSurferIniFile> FSrfIniFile;
    TSurferObj FSurferObject;
    TSurferDBLoader FSurferDBLoader;
    TSurferDataGroup FFrame;
    std::vector<TSurferProcess> FSrfProcesses;
    QStringList FFields;
    QStringList FInvidList;
    QStringList FInvTypList;
    QString FInvTypDesc;
    QString FDatTypDesc;
    QString FBaseDataPath;
    QString FGridDir;
    QString FDocFolder;
    QString FMonthName;
    QString FRect;
    QString FParameter;
    QString FMainIsoGrid;
    QString FControlGrid;
    QString FGridTitle;
    QStringList FProtokoll;
    int32_t FMonth = 1;
    int32_t FYear = 2000;
    double FHalfLength = 0.0;
    double FReferenceDay = 0.0;
    int32_t FSpinDays = 0;
    int32_t FFiledCount = 0;
    bool FCancelled = false;
};
