/*
 * Reads the option file of the isoline command into a settings object, turns those settings into
 * argument text for the gridding script, and converts grids, contour drawings and measuring values
 * into GIS files. Data runs from TSurferIniFile into the caller's TSurferObj. Labels, kriging sets
 * and variograms are loaded as lists that the Find methods search by name, while ReadData and
 * ReadControl replace the themes and blank file with those of one calculation. The section of a
 * calculation therefore has to be read before its themes are used. Without an option file these
 * readers leave the settings as they were.
 */
#include "export/gridding/TW_SurferObj.h"

#include "foundation/config/TExtIniFile.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_CodePages.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/TW_FormatSettings.h"
#include "foundation/util/TSafeFileWriter.h"
#include "gis/formats/TEGISFormatConverter.h"
#include "gis/kernel/TW_GisLayerVector.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// "The grid file %s holds %d values instead of %d times %d."
constexpr uint16_t TextGridValueCount = 11516;
// "The grid file %s needs at least two columns and two rows."
constexpr uint16_t TextGridTooSmall = 11517;

// Blanks around the number are accepted, but an empty text, a fraction or a value beyond 32 bits
// is an error. The grid header relies on this: a missing count arrives here as an empty text. The
// error shows the text untrimmed.
int32_t StrictInteger(const QString& text)
{
    bool ok = false;
    const int32_t value = text.trimmed().toInt(&ok);
    if (!ok)
        Ext_RaiseNotAnInteger(text);
    return value;
}

// The pieces of a line split at blanks, empty ones dropped.
QStringList BlankItems(const QString& line)
{
    return line.split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
}

// Fills up to 14 characters, so the header values line up: "ncols" gets nine blanks and
// "NODATA_Value" two. A longer label would not be cut, but would run into its value.
QString Padded(const QString& label)
{
    return label.leftJustified(14, u' ');
}

} // namespace

bool TGrdThemes::HasDXF() const
{
    for (const TGrdTheme& theme : FItems) {
        if (theme.Typ == u"DXF"_s)
            return true;
    }
    return false;
}

// One text per theme in theme order, each with a leading blank. A shape theme stands under its own
// name, while the other types are prefixed with the main name: with main name "Level" and theme
// name "A", "SHP" gives " A" and "DXF" gives " LevelA".
QStringList TGrdThemes::SelectTexts(const QString& mainName) const
{
    QStringList texts;
    for (const TGrdTheme& theme : FItems)
        texts.append(theme.Typ == u"SHP"_s ? QString(u" "_s + theme.Name) : QString(u" "_s + mainName + theme.Name));
    return texts;
}

// ReadLabel stores -1 for a missing key, so a single missing frequency makes the whole set count
// as not given. Zero is a valid value. Ask this before GetFrequencies, which would write the -1
// into the script.
bool TSurferLabel::HasFrequencies() const
{
    return LabelFreqFirst >= 0 && LabelFreqSet >= 0 && LabelFreqSkip >= 0;
}

// The text has no leading comma, for example "FirstIndex:=1,NumberToSet:=1,NumberToSkip:=4"; the
// caller has to supply one when other arguments come before it.
QString TSurferLabel::GetFrequencies() const
{
    return u"FirstIndex:="_s + QString::number(LabelFreqFirst) + u",NumberToSet:="_s + QString::number(LabelFreqSet) +
           u",NumberToSkip:="_s + QString::number(LabelFreqSkip);
}

// Numbers are written with a dot whatever the user's format settings, because a decimal comma
// would split one argument into two.
QString TSurferVariogram::GetVariogram() const
{
    return u"VarioType:="_s + VarioType + u", Param1:="_s + Ext_FloatToStrDot(Param1) + u", AnisotropyRatio:="_s +
           Ext_FloatToStrDot(AnisotropyRatio) + u", AnisotropyAngle:="_s + Ext_FloatToStrDot(AnisotropyAngle);
}

// Each option begins with a comma, so the result can follow existing arguments directly and may be
// empty. The options are independent groups: the search settings go in together or not at all, and
// each anisotropy value on its own.
QString TSurferKriging::GetOptions() const
{
    QString options;
    // SearchDataPerSect switches the whole search group. Its -1 for a missing key leaves out the
    // other search values too, even when the option file sets them.
    if (SearchDataPerSect >= 0) {
        options += u",SearchEnable:=true"_s;
        options += u",SearchDataPerSect:="_s + QString::number(SearchDataPerSect);
        options += u",SearchMinData:="_s + QString::number(SearchMinData);
        options += u",SearchMaxEmpty:="_s + QString::number(SearchMaxEmpty);
        options += u",SearchRad1:="_s + QString::number(SearchRad1);
        options += u",SearchRad2:="_s + QString::number(SearchRad2);
        options += u",SearchAngle:="_s + Ext_FloatToStrDot(SearchAngle);
    }
    // A ratio of 1 and an angle of 0 describe no anisotropy and are also the defaults of
    // ReadKriging, so they are left out. The exact comparison works because both values are stored
    // without any calculation.
    if (AnisotropyRatio != 1.0)
        options += u",AnisotropyRatio:="_s + Ext_FloatToStrDot(AnisotropyRatio);
    if (AnisotropyAngle != 0.0)
        options += u",AnisotropyAngle:="_s + Ext_FloatToStrDot(AnisotropyAngle);
    return options;
}

// Area holds the lower left corner and then the upper right one, while the script arguments go by
// axis, hence the item order 0, 2, 1, 3. "10/20/30/40" becomes
// ",xMin:=10,xMax:=30,yMin:=20,yMax:=40". An empty Area adds no argument.
QString TSUO_GrdEntry::GetArea() const
{
    if (Area.isEmpty())
        return QString();
    const QStringList items = Area.split(u'/');
    const auto item = [&items](qsizetype i) { return i < items.size() ? items.at(i) : QString(); };
    return u",xMin:="_s + item(0) + u",xMax:="_s + item(2) + u",yMin:="_s + item(1) + u",yMax:="_s + item(3);
}

// The order is fixed by the numbers that MethodName takes: 0 is inverse distance and 1 is kriging,
// the number the isoline run starts with. Moving an entry would change the method behind a chosen
// number.
TSurferObj::TSurferObj()
    : FMethoden{u"srfInverseDistance"_s, u"srfKriging"_s, u"srfMinCurvature"_s, u"srfRegression"_s,
                u"srfRadialBasis"_s,     u"srfShepards"_s, u"srfTriangulation"_s}
{
}

// A number outside the list gives an empty text instead of an error, so the caller has to check
// for that.
QString TSurferObj::MethodName(int number) const
{
    return number >= 0 && number < FMethoden.size() ? FMethoden.at(number) : QString();
}

// Looks at the disk on each call, so the answer can change while the command is open. It needs
// ReadSurferPath to have run; a folder of that name does not count.
bool TSurferObj::ProgAvailable() const
{
    return !SurfPath.isEmpty() && QFileInfo(SurfPath).isFile();
}

// Splits one theme entry of the option file at "|" into nine fields by position. Fields missing at
// the end read as empty, so short entries are accepted, and further fields are ignored. Only the
// level is checked: a text that is no number raises and the theme is not added.
void TSurferObj::AddTheme(const QString& value)
{
    const QStringList items = value.split(u'|');
    const auto item = [&items](qsizetype i) { return i < items.size() ? items.at(i) : QString(); };
    TGrdTheme theme;
    theme.Typ = item(0);
    if (!item(1).isEmpty()) {
        QString level = item(1);
        // The level may be typed with the user's decimal separator: with a comma set, "0,5"
        // becomes "0.5" before the strict conversion. An empty level keeps the default of the
        // theme.
        level.replace(UserFormatSettings().DecimalSeparator, u'.');
        theme.Level = Ext_StrToFloatStrict(level);
    }
    theme.Name = item(2);
    theme.LVL = item(3);
    theme.AVL = item(4);
    theme.Visible = item(5) == u"1"_s;
    theme.AVL2 = item(6);
    theme.DatName = item(7);
    theme.LabelTyp = item(8);
    Themes.Add(theme);
}

// The first label of that exact name, or null. The pointer leads into the Labels vector and is no
// longer valid once ReadLabel has refilled it; the same holds for the other two Find methods and
// their lists.
const TSurferLabel* TSurferObj::FindLabel(const QString& name) const
{
    for (const TSurferLabel& label : Labels) {
        if (label.Name == name)
            return &label;
    }
    return nullptr;
}

const TSurferVariogram* TSurferObj::FindVariogram(const QString& name) const
{
    for (const TSurferVariogram& variogram : Variograms) {
        if (variogram.Name == name)
            return &variogram;
    }
    return nullptr;
}

// The type argument has no influence: an entry is found by its name, provided its own Typ is
// "srfKriging".
const TSurferKriging* TSurferObj::FindKriging(const QString& /*typ*/, const QString& name) const
{
    for (const TSurferKriging& kriging : Interpolations) {
        if (kriging.Typ == u"srfKriging"_s && kriging.Name == name)
            return &kriging;
    }
    return nullptr;
}

// Turns a text grid into an ASCII grid with six header lines. False means that the source has
// fewer than four lines; an unreadable file, a bad number, a grid below two by two or a wrong
// value count raises. The target is written after all these checks, so a rejected source leaves an
// existing target as it was.
bool TSurferObj::ConvertGrid_Srf2ArcInfo(const QString& fileNameIn, const QString& fileNameOut) const
{
    QFile file(fileNameIn);
    if (!file.open(QIODevice::ReadOnly))
        throw EBorlexError::CreateResFmt(1044, {fileNameIn});
    const QByteArray bytes = file.readAll();
    // The five header lines as texts; the value lines stay bytes (numbers in the 8-bit code page
    // are plain ASCII, and every byte survives the code page unchanged).
    QStringList header;
    qsizetype at = 0;
    while (header.size() < 5 && at < bytes.size()) {
        // A last line without a line feed ends with the file. The position then stands one past
        // the end of the bytes, which is why the code below limits it with std::min.
        qsizetype end = bytes.indexOf('\n', at);
        if (end < 0)
            end = bytes.size();
        QByteArray line = bytes.mid(at, end - at);
        if (line.endsWith('\r'))
            line.chop(1);
        header.append(Ext_AnsiToWide(line, 0));
        at = end + 1;
    }
    // The counts and the two ranges are in the second to fourth lines. The first and fifth are
    // passed over without being evaluated, so four lines are enough here.
    if (header.size() < 4)
        return false;
    const QStringList counts = BlankItems(header.at(1));
    const QStringList xs = BlankItems(header.at(2));
    const QStringList ys = BlankItems(header.at(3));
    const auto item = [](const QStringList& items, qsizetype i) { return i < items.size() ? items.at(i) : QString(); };
    const int32_t nx = StrictInteger(item(counts, 0));
    const int32_t ny = StrictInteger(item(counts, 1));
    const double xlo = Ext_StrToFloatStrict(item(xs, 0));
    const double xhi = Ext_StrToFloatStrict(item(xs, 1));
    const double ylo = Ext_StrToFloatStrict(item(ys, 0));
    const double yhi = Ext_StrToFloatStrict(item(ys, 1));
    // The cell size below divides by the number of intervals, nx - 1 and ny - 1, which a single
    // column or row would make zero.
    if (nx < 2 || ny < 2)
        throw EBorlexError::CreateResFmt(TextGridTooSmall, {fileNameIn});
    // Every piece between blanks of the value lines, joined by one blank in file order.
    QByteArray values;
    // Joining by single blanks never makes the text longer than its source, so one allocation is
    // enough even for large grids.
    values.reserve(bytes.size() - std::min(at, bytes.size()) + 2);
    qsizetype valueCount = 0;
    const char* data = bytes.constData();
    for (qsizetype i = std::min(at, bytes.size()); i < bytes.size();) {
        while (i < bytes.size() && (data[i] == ' ' || data[i] == '\t' || data[i] == '\r' || data[i] == '\n'))
            ++i;
        const qsizetype begin = i;
        while (i < bytes.size() && data[i] != ' ' && data[i] != '\t' && data[i] != '\r' && data[i] != '\n')
            ++i;
        if (i > begin) {
            // The blank goes before each value except the first, so the text has no blank at
            // either end. The count includes this value afterwards and is compared with the nodes
            // below.
            if (valueCount++ > 0)
                values.append(' ');
            values.append(data + begin, i - begin);
        }
    }
    // A grid without values keeps its header; any other must hold every node once.
    if (valueCount > 0 && valueCount != qsizetype(nx) * qsizetype(ny))
        throw EBorlexError::CreateResFmt(TextGridValueCount, {fileNameIn, int(valueCount), nx, ny});
    // The target format has one cell size for both axes, so the mean of the two node spacings is
    // used. With 11 columns over 100 and 6 rows over 60 the spacings are 10 and 12, which gives
    // 11.
    const double cellSize = ((std::fabs(xhi - xlo) / (nx - 1)) + (std::fabs(yhi - ylo) / (ny - 1))) / 2.0;
    QString head;
    head += Padded(u"ncols"_s) + QString::number(nx) + u"\r\n"_s;
    head += Padded(u"nrows"_s) + QString::number(ny) + u"\r\n"_s;
    head += Padded(u"xllcorner"_s) + Ext_FloatToStrDot(xlo) + u"\r\n"_s;
    head += Padded(u"yllcorner"_s) + Ext_FloatToStrDot(ylo) + u"\r\n"_s;
    head += Padded(u"cellsize"_s) + Ext_FloatToStrDot(cellSize) + u"\r\n"_s;
    head += Padded(u"NODATA_Value"_s) + u"1.70141e+038"_s + u"\r\n"_s;
    TSafeFileWriter::WriteFile(fileNameOut, Ext_TextToAnsi(head, 0) + values + "\r\n");
    return true;
}

void TSurferObj::ConvertDXF2SHP(const QString& dxfFile, const QString& shpFile) const
{
    TEGISFormatConverter converter;
    converter.DXF2SHP(dxfFile, shpFile, true, TGisShapeType::Arc);
}

// Builds a table in memory with one record per data line and lets the converter make a point shape
// of it. A line holds x, y, value, identifier, name and type in this order. Coordinates must be
// numbers or the call raises before a shape is written; the other fields may be missing.
void TSurferObj::WriteDatenLage2Shape(const QStringList& dataList, QChar valueSeparator, const QString& shapeName) const
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    TWClass_FieldDefs* fields = table->TableStructure()->FieldDefs();
    // The coordinates and the value are 15 wide: 8 would not hold "3500000.00".
    for (const QString& name : {u"XCOORD"_s, u"YCOORD"_s, u"VALUE"_s}) {
        TWClass_FieldDef* field = fields->AddDoubleFieldDef(name, name);
        field->SetField_Len(15);
        field->SetField_Dec(2);
    }
    fields->AddTextFieldDef(u"INVID"_s, 16, u"INVID"_s);
    fields->AddTextFieldDef(u"NAME"_s, 30, u"NAME"_s);
    TWClass_FieldDef* typ = fields->AddSmallFieldDef(u"TYP"_s, u"TYP"_s);
    typ->SetField_Len(1);
    typ->SetField_Dec(0);

    for (const QString& line : dataList) {
        const QStringList items = line.split(valueSeparator);
        const auto item = [&items](qsizetype i) { return i < items.size() ? items.at(i) : QString(); };
        const double x = Ext_StrToFloatStrict(item(0));
        const double y = Ext_StrToFloatStrict(item(1));
        // An empty value is stored as 0, so in the shape it can't be told from a measured zero. A
        // text that is no number still raises.
        const double value = item(2).trimmed().isEmpty() ? 0.0 : Ext_StrToFloatStrict(item(2));
        double typValue = 0.0;
        // 9 stands for a type that is missing or no usable number. The limit of 1e9 keeps the
        // rounded value within 32 bits, since converting a larger one would be undefined. In the
        // default rounding mode halves go to the even number, so 2.5 gives 2.
        int32_t type = 9;
        if (Ext_TryStrToFloat(item(5), typValue) && std::isfinite(typValue) && std::fabs(typValue) < 1e9)
            type = static_cast<int32_t>(std::nearbyint(typValue));
        TWClass_Record* record = table->TableData()->AppendRecord();
        // The numbers are the positions of the fields as they were added above, so a new field
        // belongs at the end or these have to move with it.
        record->SetValue(0, Ext_FloatToStrDot(x));
        record->SetValue(1, Ext_FloatToStrDot(y));
        record->SetValue(2, Ext_FloatToStrDot(value));
        record->SetValue(3, item(3));
        record->SetValue(4, item(4));
        record->SetValue(5, QString::number(type));
    }
    TEGISFormatConverter converter;
    // The column with the y coordinate is passed before the one with x.
    converter.DoConvertion(*table, fd_PointShape, shapeName, u"YCOORD"_s, u"XCOORD"_s);
}

// A missing file is no error: the pointer stays null, and Read and ReadInt then answer with the
// caller's default.
TSurferIniFile::TSurferIniFile(const QString& fileName)
{
    if (QFileInfo(fileName).isFile())
        FIniFile = std::make_unique<TExtIniFile>(fileName);
}

TSurferIniFile::~TSurferIniFile() = default;

QString TSurferIniFile::Read(const QString& section, const QString& key, const QString& defaultValue) const
{
    return FIniFile ? FIniFile->ReadString(section, key, defaultValue) : defaultValue;
}

int32_t TSurferIniFile::ReadInt(const QString& section, const QString& key, int32_t defaultValue) const
{
    return FIniFile ? FIniFile->ReadInteger(section, key, defaultValue) : defaultValue;
}

// The default is a text as well and takes the same strict conversion as a value from the file, so
// it has to be written as a valid number.
double TSurferIniFile::ReadNumber(const QString& section, const QString& key, const QString& defaultValue) const
{
    return Ext_StrToFloatStrict(Read(section, key, defaultValue));
}

// Visits the sections prefix1 to prefix8 in order and passes over gaps; higher numbers are not
// looked at. It uses the option file without a check, so callers return early when there is none.
void TSurferIniFile::ForEachSection(const QString& prefix, const std::function<void(const QString&)>& read) const
{
    for (int i = 1; i <= 8; ++i) {
        const QString section = prefix + QString::number(i);
        if (FIniFile->SectionExists(section))
            read(section);
    }
}

// With a file present, a missing key empties its setting; without one, all three keep their
// values.
void TSurferIniFile::ReadOptionFile(TSurferObj& settings) const
{
    if (!FIniFile)
        return;
    settings.DBName = Read(u"Data"_s, u"Database"_s, QString());
    settings.Parameter = Read(u"Data"_s, u"Field"_s, QString());
    settings.DataPath = Read(u"Data"_s, u"DataPath"_s, QString());
}

void TSurferIniFile::ReadSurferPath(TSurferObj& settings) const
{
    if (FIniFile)
        settings.SurfPath = Read(u"Program"_s, u"Surfer"_s, QString());
}

void TSurferIniFile::ReadValueSeparator(TSurferObj& settings) const
{
    if (!FIniFile)
        return;
    const QString value = Read(u"Program"_s, u"ValueSeparator"_s, u";"_s);
    // Only the first character counts, and an empty entry falls back to the semicolon, so front()
    // is never called on an empty text.
    settings.ValueSeparator = value.isEmpty() ? u';' : value.front();
}

// Lists the calculations in the order in which the isoline run computes them: main data, control,
// then the details and detail controls 1 to 8, at most 18 entries. Without an option file the list
// is empty, even of the main data.
std::vector<TSurferProcess> TSurferIniFile::ReadDataList() const
{
    std::vector<TSurferProcess> list;
    if (!FIniFile)
        return list;
    const auto add = [&](const QString& section, const QString& typ, bool always) {
        TSurferProcess process;
        process.Name = Read(section, u"ThmName"_s, QString());
        // A theme name is what makes a section count as present. The main data is listed without
        // one as well.
        if (!always && process.Name.isEmpty())
            return;
        process.Active = Read(section, u"Active"_s, u"0"_s) == u"1"_s;
        // Typ is the kind without its number and Section the place to read from: "DetailData3" has
        // the Typ "DetailData".
        process.Typ = typ;
        process.Section = section;
        process.DatName = Read(section, u"DatName"_s, QString());
        list.push_back(process);
    };
    add(u"MainData"_s, u"MainData"_s, true);
    add(u"Control"_s, u"Control"_s, false);
    for (int i = 1; i <= 8; ++i)
        add(u"DetailData"_s + QString::number(i), u"DetailData"_s, false);
    for (int i = 1; i <= 8; ++i)
        add(u"DetailControl"_s + QString::number(i), u"DetailControl"_s, false);
    return list;
}

// Replaces the themes of the settings by Theme0 to Theme16 of the section. Empty entries are
// passed over, so a theme's place in the list need not match its key number. The measuring points,
// when wanted, come last.
void TSurferIniFile::ReadThemes(const QString& section, TSurferObj& settings, bool withMesPoints) const
{
    settings.ClearThemes();
    for (int i = 0; i <= 16; ++i) {
        const QString value = Read(section, u"Theme"_s + QString::number(i), QString());
        if (!value.isEmpty())
            settings.AddTheme(value);
    }
    if (withMesPoints) {
        const QString value = Read(section, u"MesPoints"_s, QString());
        if (!value.isEmpty())
            settings.AddTheme(value);
    }
}

// The result is split: frame, line counts and data files are returned, while theme name, blank
// file, interpolation, smoothing and themes go into the shared settings and overwrite those of the
// calculation before. A frame value that is no number raises after the theme name has already been
// replaced.
TSurferDataGroup TSurferIniFile::ReadData(const QString& section, TSurferObj& settings) const
{
    TSurferDataGroup group;
    if (!FIniFile)
        return group;
    settings.ThmName = Read(section, u"ThmName"_s, QString());
    group.XMin = ReadNumber(section, u"XMin"_s, u"0"_s);
    group.XMax = ReadNumber(section, u"XMax"_s, u"0"_s);
    group.YMin = ReadNumber(section, u"YMin"_s, u"0"_s);
    group.YMax = ReadNumber(section, u"YMax"_s, u"0"_s);
    group.XLines = ReadInt(section, u"XLines"_s, 50);
    group.YLines = ReadInt(section, u"YLines"_s, 50);
    group.MNrFile = Read(section, u"MNrFile"_s, QString());
    group.OfwFile = Read(section, u"OfwFile"_s, QString());
    for (int i = 0; i <= 8; ++i) {
        const QString file = Read(section, u"AddData"_s + QString::number(i), QString());
        if (!file.isEmpty())
            group.AddDataFiles.append(file);
    }
    settings.BlankFile = Read(section, u"BlankFile"_s, QString());
    settings.Interpolation = Read(section, u"Interpolation"_s, QString());
    settings.SmoothContour = ReadInt(section, u"SmoothContours"_s, -1);
    ReadThemes(section, settings, true);
    return group;
}

// Returns the name of the control grid and loads the themes without measuring points.
// Interpolation and SmoothContour are not touched and still hold what the last ReadData left.
QString TSurferIniFile::ReadControl(const QString& section, TSurferObj& settings) const
{
    if (!FIniFile)
        return QString();
    settings.ThmName = Read(section, u"ThmName"_s, QString());
    const QString controlGrid = Read(section, u"ControlGrid"_s, QString());
    ReadThemes(section, settings, false);
    settings.BlankFile = Read(section, u"BlankFile"_s, QString());
    return controlGrid;
}

void TSurferIniFile::ReadKriging(TSurferObj& settings) const
{
    if (!FIniFile)
        return;
    settings.Interpolations.clear();
    ForEachSection(u"Kriging"_s, [&](const QString& section) {
        TSurferKriging kriging;
        kriging.Name = section;
        // -1 marks the search as not configured; GetOptions then leaves out the whole group.
        kriging.SearchDataPerSect = ReadInt(section, u"SearchDataPerSect"_s, -1);
        kriging.SearchMinData = ReadInt(section, u"SearchMinData"_s, 0);
        kriging.SearchMaxEmpty = ReadInt(section, u"SearchMaxEmpty"_s, 0);
        kriging.SearchRad1 = ReadInt(section, u"SearchRad1"_s, 0);
        kriging.SearchRad2 = ReadInt(section, u"SearchRad2"_s, 0);
        kriging.SearchAngle = ReadNumber(section, u"SearchAngle"_s, u"0"_s);
        kriging.AnisotropyRatio = ReadNumber(section, u"AnisotropyRatio"_s, u"1"_s);
        kriging.AnisotropyAngle = ReadNumber(section, u"AnisotropyAngle"_s, u"0"_s);
        for (int v = 1; v <= 8; ++v) {
            const QString name = Read(section, u"Variogram"_s + QString::number(v), QString());
            // The entry names a section, and a name without one is dropped. Only names are kept
            // here: FindVariogram resolves them after ReadVariogram has run, and that loads just
            // Variogram1 to Variogram8.
            if (!name.isEmpty() && FIniFile->SectionExists(name))
                kriging.VariogramNames.append(name);
        }
        settings.Interpolations.push_back(kriging);
    });
}

// Refills the label list from Label1 to Label8. -1 stands for a number the file does not give,
// which HasFrequencies relies on to tell it from a real 0.
void TSurferIniFile::ReadLabel(TSurferObj& settings) const
{
    if (!FIniFile)
        return;
    settings.Labels.clear();
    ForEachSection(u"Label"_s, [&](const QString& section) {
        TSurferLabel label;
        label.Name = section;
        label.CurveTolerance = ReadInt(section, u"CurveTolerance"_s, -1);
        label.LabelLabelDist = ReadInt(section, u"LabelLabelDist"_s, -1);
        label.LabelEdgeDist = ReadInt(section, u"LabelEdgeDist"_s, -1);
        label.LabelFreqFirst = ReadInt(section, u"LabelFreqFirst"_s, -1);
        label.LabelFreqSet = ReadInt(section, u"LabelFreqSet"_s, -1);
        label.LabelFreqSkip = ReadInt(section, u"LabelFreqSkip"_s, -1);
        label.LabelFontSize = ReadInt(section, u"LabelFontSize"_s, -1);
        label.LabelFontFace = Read(section, u"LabelFontFace"_s, QString());
        label.OrientLabelsUphill = ReadInt(section, u"OrientLabelsUpHill"_s, 0) == 1;
        settings.Labels.push_back(label);
    });
}

// Refills the variograms, each named after its section so that the names kept by ReadKriging
// match. The "Slope" entry is stored as Param1, the name under which GetVariogram passes it to the
// script.
void TSurferIniFile::ReadVariogram(TSurferObj& settings) const
{
    if (!FIniFile)
        return;
    settings.Variograms.clear();
    ForEachSection(u"Variogram"_s, [&](const QString& section) {
        TSurferVariogram variogram;
        variogram.Name = section;
        variogram.VarioType = Read(section, u"Type"_s, QString());
        variogram.Param1 = ReadNumber(section, u"Slope"_s, u"-1"_s);
        variogram.AnisotropyRatio = ReadNumber(section, u"AnisotropyRatio"_s, u"-1"_s);
        variogram.AnisotropyAngle = ReadNumber(section, u"AnisotropyAngle"_s, u"-1"_s);
        variogram.Power = ReadNumber(section, u"Power"_s, u"-1"_s);
        settings.Variograms.push_back(variogram);
    });
}
