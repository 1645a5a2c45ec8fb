#pragma once

#include <QFlags>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TExtIniFile;

// What the isoline and difference scripts of dialect 8 write besides: an ASCII copy of the grid
// mirrored in y, for the ESRI conversion.
enum class TSU_ProcessOption : uint8_t
{
    tsu_ArcInfoGrid = 1,
};
Q_DECLARE_FLAGS(TSU_ProcessOptions, TSU_ProcessOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TSU_ProcessOptions)

// One output theme of a gridding group. Theme codes: "DXF" contour lines to DXF and shapefile,
// "SHL" contour lines to a line shapefile, "SHA" filled contours to an area shapefile, "SHP" a
// theme without script lines, "GRD" the grid itself, "DAT" the data positions.
struct TGrdTheme
{
    double Level = 0.0; // contour interval; 0 none
    QString Typ;
    QString Name;
    QString LVL;
    QString AVL;
    bool Visible = false;
    QString AVL2;
    QString DatName;
    QString LabelTyp;
    bool Show = false;

    void Assign(const TGrdTheme& source) { *this = source; }
};

class TGrdThemes
{
public:
    qsizetype Count() const { return static_cast<qsizetype>(FItems.size()); }
    const TGrdTheme& Item(qsizetype index) const { return FItems.at(static_cast<size_t>(index)); }
    void Add(const TGrdTheme& theme) { FItems.push_back(theme); }
    void Clear() { FItems.clear(); }
    // Whether any theme has the code "DXF".
    bool HasDXF() const;
    // The select texts: " " + main name + theme name, or " " + theme name for "SHP".
    QStringList SelectTexts(const QString& mainName) const;

private:
    std::vector<TGrdTheme> FItems;
};

struct TSurferLabel
{
    QString Name; // the section name
    int32_t CurveTolerance = -1;
    int32_t LabelLabelDist = -1;
    int32_t LabelEdgeDist = -1;
    int32_t LabelFontSize = -1;
    int32_t LabelFreqFirst = -1;
    int32_t LabelFreqSet = -1;
    int32_t LabelFreqSkip = -1;
    QString LabelFontFace;
    bool OrientLabelsUphill = false;

    // All three frequency values are 0 or more.
    bool HasFrequencies() const;
    // "FirstIndex:=" first ",NumberToSet:=" set ",NumberToSkip:=" skip.
    QString GetFrequencies() const;
};

struct TSurferVariogram
{
    QString Name; // the section name
    QString VarioType;
    double Param1 = -1.0;
    double Param2 = -1.0;
    double Power = -1.0;
    double AnisotropyRatio = -1.0;
    double AnisotropyAngle = -1.0;

    // "VarioType:=" type ", Param1:=" p1 ", AnisotropyRatio:=" ratio ", AnisotropyAngle:=" angle.
    QString GetVariogram() const;
};

struct TSurferKriging
{
    QString Typ = QStringLiteral("srfKriging");
    QString Name; // the section name
    int32_t SearchDataPerSect = -1; // -1: no search options
    int32_t SearchMinData = 0;
    int32_t SearchMaxEmpty = 0;
    int32_t SearchRad1 = 0;
    int32_t SearchRad2 = 0;
    double SearchAngle = 0.0;
    double AnisotropyRatio = 1.0;
    double AnisotropyAngle = 0.0;
    QStringList VariogramNames;

    // The search and anisotropy options of the grid statement, each starting with ",".
    QString GetOptions() const;
};

// One calculation the isoline command offers.
struct TSurferProcess
{
    QString Name; // the group's theme title
    bool Active = false;
    QString Typ;  // "MainData", "Control", "DetailData" or "DetailControl"
    QString Section;
    QString DatName;
};

// The frame, grid size and loader files of a data group, for the isoline window.
struct TSurferDataGroup
{
    double XMin = 0.0;
    double XMax = 0.0;
    double YMin = 0.0;
    double YMax = 0.0;
    int32_t XLines = 50; // columns
    int32_t YLines = 50; // rows
    QString MNrFile;
    QString OfwFile;
    // The additional data files in key order, empty keys skipped.
    QStringList AddDataFiles;
};

// One computed grid.
struct TSUO_GrdEntry
{
    int16_t GrdId = 0;
    QString GrdName;
    QString Method;
    QString Method_nr;
    QString Kriterium;
    QString Date;
    QString Tolerance;
    int16_t MesCount = 0;
    QString Parameter;
    // x minimum, y minimum, x maximum, y maximum with "." joined by "/".
    QString Area;
    int16_t Cols = 0;
    int16_t Rows = 0;
    QString DatName;
    QString DatPath;

    // Empty without an area, else ",xMin:=" x1 ",xMax:=" x3 ",yMin:=" x2 ",yMax:=" x4.
    QString GetArea() const;
};

// The gridding settings of the groundwater isoline command, filled from its option file, and the
// conversions of the gridding results into files a GIS reads.
class TSurferObj
{
public:
    TSurferObj();

    int32_t VersionNr = 0;
    QString GVHome;
    QString SurfPath;
    QString BlankFile;
    QString DBName;
    QString Parameter;
    QString DataPath;
    bool DataPathSet = false;
    QString ThmName;
    QString GrdName;
    bool GridVisible = false;
    bool LineVisible = true;
    TGrdThemes Themes;
    std::vector<TSurferKriging> Interpolations;
    QString Interpolation;
    int32_t SmoothContour = -1;
    std::vector<TSurferLabel> Labels;
    std::vector<TSurferVariogram> Variograms;
    QChar ValueSeparator = u';';

    // The algorithm names by method number: 0 "srfInverseDistance" ... 6 "srfTriangulation".
    const QStringList& Methoden() const { return FMethoden; }
    // The algorithm of the number; empty outside the list.
    QString MethodName(int number) const;
    // The file SurfPath exists.
    bool ProgAvailable() const;

    // The script dialect from the program file: 6 for "GSMAC32.EXE", 7 for "SCRIPTER.EXE" when
    // the path holds a "7" anywhere, 8 for "SCRIPTER.EXE" otherwise (names in any letter case),
    // 0 for any other or none.
    void SetVersion();
    // The program and its arguments that run the script gridBase + ".bas": "/x" in dialect 6,
    // "-x" in 7 and 8. False and nothing set in dialect 0. An argument list, never one command
    // line: a blank in a path splits nothing.
    bool GetCommand(const QString& gridBase, QString& program, QStringList& arguments) const;
    // Writes the isoline script gridBase + ".bas" (grid the data file, export the grid, draw and
    // export the contours) in the current dialect; nothing in dialect 0. A path or name holding
    // a double quote or a line break would change the script: it is refused with 1709 before
    // anything is written.
    void WriteSurfBasIso(const QString& gridBase, const TSUO_GrdEntry& entry, TSU_ProcessOptions options) const;
    // Writes the difference script gridBase + ".bas" (grid minGrid minus subGrid, then the same
    // exports); nothing in dialect 0. Refuses as WriteSurfBasIso.
    void WriteSurfBasDif(const QString& gridBase, const QString& minGrid, TSU_ProcessOptions options,
                         const QString& subGrid) const;

    // Parses a theme value ("Typ|Level|Name|LVL|AVL|Visible[|AVL2|DatName|LabelTyp]") and appends
    // it; the level takes the user's decimal separator or ".", an invalid one raises the
    // conversion error.
    void AddTheme(const QString& value);
    void ClearThemes() { Themes.Clear(); }

    // The first label, variogram or kriging set of exactly that name; none.
    const TSurferLabel* FindLabel(const QString& name) const;
    const TSurferVariogram* FindVariogram(const QString& name) const;
    // The type passed is not compared: every kriging set has the type "srfKriging".
    const TSurferKriging* FindKriging(const QString& typ, const QString& name) const;

    // The ASCII grid of the gridding program (identifier, counts, x, y and z ranges, then the node
    // values row by row) as an ESRI ASCII grid whose corner is the first node. False and nothing
    // written for a file of fewer than four lines; a count below 2, a number that does not read
    // or a value count other than columns times rows raises the conversion error.
    bool ConvertGrid_Srf2ArcInfo(const QString& fileNameIn, const QString& fileNameOut) const;
    // The contour DXF as a shapefile of lines, polygons turned into lines.
    void ConvertDXF2SHP(const QString& dxfFile, const QString& shpFile) const;
    // The data lines (x, y, value, object entry, name, type) as a point shapefile; a coordinate
    // that does not read raises the conversion error and writes nothing.
    void WriteDatenLage2Shape(const QStringList& dataList, QChar valueSeparator, const QString& shapeName) const;

private:
    // The lines of the themes of dialect 8 (the contour overlay, levels, labels, smoothing,
    // exports); without themes the caller writes its own.
    void AddThemeLines(QStringList& lines) const;
    void CheckScriptText(const QString& scriptFile, const QStringList& texts) const;
    void SaveScript(const QString& scriptFile, const QStringList& lines) const;

    QStringList FMethoden;
};

// The reader of the option file of the groundwater isoline command. Every read needs the file;
// a missing file reads nothing.
class TSurferIniFile
{
public:
    explicit TSurferIniFile(const QString& fileName);
    ~TSurferIniFile();
    TSurferIniFile(const TSurferIniFile&) = delete;
    TSurferIniFile& operator=(const TSurferIniFile&) = delete;

    bool IniFileExists() const { return FIniFile != nullptr; }

    void ReadOptionFile(TSurferObj& settings) const;
    void ReadSurferPath(TSurferObj& settings) const;
    void ReadValueSeparator(TSurferObj& settings) const;
    // One calculation for "MainData" and for each of "Control", "DetailData1".."8" and
    // "DetailControl1".."8" whose theme title is set, in that order.
    std::vector<TSurferProcess> ReadDataList() const;
    TSurferDataGroup ReadData(const QString& section, TSurferObj& settings) const;
    // Answers the name of the control grid.
    QString ReadControl(const QString& section, TSurferObj& settings) const;
    void ReadKriging(TSurferObj& settings) const;
    void ReadLabel(TSurferObj& settings) const;
    void ReadVariogram(TSurferObj& settings) const;

private:
    QString Read(const QString& section, const QString& key, const QString& defaultValue) const;
    int32_t ReadInt(const QString& section, const QString& key, int32_t defaultValue) const;
    // A number with ".": an invalid one raises the conversion error.
    double ReadNumber(const QString& section, const QString& key, const QString& defaultValue) const;
    void ReadThemes(const QString& section, TSurferObj& settings, bool withMesPoints) const;
    // The sections prefix + "1" to prefix + "8" that the file holds, in order.
    void ForEachSection(const QString& prefix, const std::function<void(const QString&)>& read) const;

    std::unique_ptr<TExtIniFile> FIniFile;
};
