// borlex-gridhost: runs a gridding script of the isoline command or of an interpolation template.
//
//   borlex-gridhost -x <script>      (also "/x")
//
// What it computes, on GDAL: grids by inverse distance (power 2, no smoothing, all points) or by
// triangulation (linear, no value outside the hull), contours by a given interval or in ten
// equal steps, written as DXF and as line or area shapefiles; grids in the ASCII grid layout the
// ESRI conversion reads, XYZ copies, y-mirrored copies and the difference of two equal grids.
// Kriging and every other algorithm end with exit code 3 and write nothing. Blanking, level
// files, labels and smoothing are not done: they are listed in "<script>.log". An unknown
// statement ends with exit code 2 naming its line. Exit code 1: the script or a file could not
// be read or written; 64: wrong arguments.
#include <cpl_conv.h>
#include <cpl_error.h>
#include <cpl_string.h>
#include <gdal.h>
#include <gdal_alg.h>
#include <gdalgrid.h>
#include <ogr_api.h>
#include <ogr_srs_api.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The no-data value of the grids: the blank value the ESRI conversion writes too.
constexpr double NoData = 1.70141e38;

// Thrown by Fail and caught by type in main, which turns ExitCode into the process's return value.
// It does not derive from std::exception, so a handler for that class would miss it.
struct TFailure
{
    int ExitCode;
    std::string Message;
};

[[noreturn]] void Fail(int exitCode, const std::string& message)
{
    throw TFailure{exitCode, message};
}

// Works byte by byte, so it suits the ASCII keywords that statements, variable names and constants
// are compared by. The cast to unsigned char is needed because toupper is undefined for negative
// values, which bytes from 0x80 up can be where char is signed.
std::string Upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The "\r" in the set matters: files are opened in binary mode and split at "\n", so a CRLF line
// still ends in "\r" here. Text made up of blanks gives an empty string.
std::string Trim(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::string();
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix)
{
    return text.size() >= prefix.size() && Upper(text.substr(0, prefix.size())) == Upper(prefix);
}

// The script's 8-bit texts (the legacy code page) as UTF-8 for the file names.
std::string Latin1ToUtf8(const std::string& text)
{
    std::string out;
    // Code points below 0x80 keep their byte; the others become two bytes, the upper two bits in
    // the first and the lower six in the second. 0xE4 gives 0xC0 | 3 = 0xC3 and 0x80 | 0x24 =
    // 0xA4.
    for (unsigned char c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Accepts a number only if it fills the whole text, with a decimal comma or point: "12,5" gives
// 12.5, while "12 m" and "1,234.5" (which becomes "1.234.5") are refused. On a false result value
// may still have been overwritten, so callers must go by the return value.
bool ParseNumber(std::string text, double& value)
{
    text = Trim(text);
    if (text.empty())
        return false;
    std::replace(text.begin(), text.end(), ',', '.');
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it cannot use; an end that is not the terminator means
    // trailing text. The isfinite test refuses "inf", "nan" and overflowing numbers.
    return end && *end == '\0' && std::isfinite(value);
}

// A grid of nodes: Values[row * Cols + col], row 0 at the lowest y.
struct TGrid
{
    int Cols = 0;
    int Rows = 0;
    double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
    std::vector<double> Values;

    // Distance between neighbouring nodes. The outer nodes lie on the frame itself, so n nodes
    // span n - 1 steps: 11 columns from 0 to 10 are 1 apart. A single column would divide by zero
    // and gets 1 instead.
    double DX() const { return Cols > 1 ? (XMax - XMin) / (Cols - 1) : 1.0; }
    double DY() const { return Rows > 1 ? (YMax - YMin) / (Rows - 1) : 1.0; }
    // Lowest and highest value over the nodes that hold one. With no such node it returns false
    // and leaves both arguments untouched, so the caller has to initialise or replace them. For
    // {NoData, 4, 2} the range starts as 4..4, then becomes 2..4.
    bool ZRange(double& zMin, double& zMax) const
    {
        bool any = false;
        for (double v : Values) {
            // Compared against a threshold just below the no-data value rather than for equality,
            // so a blank whose digits changed a little on its way through text still counts as
            // blank. GridMath uses the same test; the two must stay in step.
            if (v >= NoData * 0.999)
                continue;
            zMin = any ? std::min(zMin, v) : v;
            zMax = any ? std::max(zMax, v) : v;
            any = true;
        }
        return any;
    }
};

// Fifteen significant digits keep decimal input readable: 0.1 is written as "0.1", where 17 digits
// would give 0.10000000000000001. Used for the grid and XYZ files as well as for numbers handed to
// GDAL as option text.
std::string Number(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return buffer;
}

// Writes the grid in the ASCII layout: identifier, counts, x, y and z ranges, the rows from the
// lowest y (or from the highest when mirrored).
void WriteGrid(const TGrid& grid, const std::string& fileName, bool mirrorY)
{
    std::ofstream out(fileName, std::ios::binary);
    if (!out)
        Fail(1, "cannot write " + fileName);
    double zMin = 0, zMax = 0;
    // A grid made up of blanks is still written, with 0 0 as its z range, because ReadGrid expects
    // two numbers at that place.
    if (!grid.ZRange(zMin, zMax))
        zMin = zMax = 0;
    out << "BXGA\r\n" << grid.Cols << ' ' << grid.Rows << "\r\n";
    out << Number(grid.XMin) << ' ' << Number(grid.XMax) << "\r\n";
    out << Number(grid.YMin) << ' ' << Number(grid.YMax) << "\r\n";
    out << Number(zMin) << ' ' << Number(zMax) << "\r\n";
    for (int r = 0; r < grid.Rows; ++r) {
        // Mirroring reverses the order of the rows but leaves the y range in the header as it is.
        // Three rows a, b, c are written c, b, a, and on reading c is then the row at the lowest
        // y.
        const int row = mirrorY ? grid.Rows - 1 - r : r;
        for (int c = 0; c < grid.Cols; ++c) {
            if (c)
                out << ' ';
            out << Number(grid.Values[static_cast<size_t>(row) * grid.Cols + c]);
        }
        out << "\r\n";
    }
    if (!out)
        Fail(1, "cannot write " + fileName);
}

// Reads what WriteGrid writes, and the order of the items must match there. After the identifier
// line the numbers are read separated by any white space, so line breaks carry no meaning. The z
// range is read to get past it and then dropped; users of the grid call ZRange instead.
TGrid ReadGrid(const std::string& fileName)
{
    std::ifstream in(fileName, std::ios::binary);
    if (!in)
        Fail(1, "cannot read the grid " + fileName);
    std::string id;
    TGrid grid;
    double zMin = 0, zMax = 0;
    // At least two nodes are required in both directions, so DX and DY are real distances for a
    // grid that was read. The upper limit bounds the counts before they size the value array
    // below.
    if (!std::getline(in, id) || Trim(id) != "BXGA" || !(in >> grid.Cols >> grid.Rows) ||
        !(in >> grid.XMin >> grid.XMax >> grid.YMin >> grid.YMax >> zMin >> zMax) || grid.Cols < 2 || grid.Rows < 2 ||
        grid.Cols > 100000 || grid.Rows > 100000)
        Fail(1, "not a grid of this host: " + fileName);
    grid.Values.resize(static_cast<size_t>(grid.Cols) * grid.Rows);
    for (double& v : grid.Values) {
        if (!(in >> v))
            Fail(1, "the grid " + fileName + " holds too few values");
    }
    return grid;
}

// Three parallel arrays, index i being one point. They are kept apart because GDALGridCreate takes
// the coordinates and values as separate arrays; ReadPoints appends to the three together so that
// their lengths stay equal.
struct TPoints
{
    std::vector<double> X, Y, Z;
};

// The data file: one point a line, x, y and the value separated by ";" (decimal comma or point),
// "," or blanks; lines whose first three items are no numbers are passed over.
TPoints ReadPoints(const std::string& fileName)
{
    std::ifstream in(fileName, std::ios::binary);
    if (!in)
        Fail(1, "cannot read the data file " + fileName);
    TPoints points;
    std::string line;
    while (std::getline(in, line)) {
        line = Trim(line);
        if (line.empty())
            continue;
        std::vector<std::string> items;
        // The separator is chosen anew for every line, and a semicolon wins over a comma. That is
        // what allows decimal commas: "1,5;2,5;10" splits into three items and gives 1.5, 2.5 and
        // 10.
        char separator = line.find(';') != std::string::npos ? ';' : (line.find(',') != std::string::npos ? ',' : ' ');
        if (line.find('\t') != std::string::npos && separator == ' ')
            separator = '\t';
        std::string item;
        std::istringstream stream(line);
        while (std::getline(stream, item, separator)) {
            // Runs of blanks count as one separator. With the other separators an empty item keeps
            // its place, so "1;;3" has an empty second item and the line is passed over instead of
            // taking 3 as y.
            if (separator == ' ' && item.empty())
                continue;
            items.push_back(item);
        }
        double x = 0, y = 0, z = 0;
        if (items.size() < 3 || !ParseNumber(items[0], x) || !ParseNumber(items[1], y) || !ParseNumber(items[2], z))
            continue;
        points.X.push_back(x);
        points.Y.push_back(y);
        points.Z.push_back(z);
    }
    return points;
}

// A statement's call: Object.Method(arguments), the arguments "Name:=value" or plain values.
struct TCall
{
    std::string Target; // "SURFERAPP.GRIDDATA", in capitals
    std::map<std::string, std::string> Named; // names in capitals
    std::vector<std::string> Plain;
    bool HasCall = false;
};

// Splits at commas that lie outside quotes and parentheses, so "a,b" in quotes or Max(1,2) stays
// one item. The quotes are left on, because Value uses them to tell a text from a variable name.
std::vector<std::string> SplitArguments(const std::string& text)
{
    std::vector<std::string> items;
    std::string current;
    bool quoted = false;
    int depth = 0;
    for (char c : text) {
        if (c == '"')
            quoted = !quoted;
        if (!quoted && c == '(')
            ++depth;
        if (!quoted && c == ')')
            --depth;
        if (!quoted && depth == 0 && c == ',') {
            items.push_back(Trim(current));
            current.clear();
            continue;
        }
        current += c;
    }
    // The last item has no comma after it and is added here. Empty places are kept so that
    // positions hold: "a,,c" gives a, an empty item and c, and "a," gives a and an empty item.
    // Blank text gives no items at all.
    if (!Trim(current).empty() || !items.empty())
        items.push_back(Trim(current));
    return items;
}

// Splits a statement at its first "(" and needs ")" as its last character; otherwise the whole
// text becomes the target and there are no arguments. The statement must not be empty, since
// back() is called on it. A call F(A:=1, x) gives target "F", Named["A"] = "1" and Plain = {x}, so
// positions count the unnamed arguments alone.
TCall ParseCall(const std::string& statement)
{
    TCall call;
    const auto open = statement.find('(');
    if (open == std::string::npos || statement.back() != ')') {
        call.Target = Upper(Trim(statement));
        return call;
    }
    call.HasCall = true;
    call.Target = Upper(Trim(statement.substr(0, open)));
    for (const std::string& item : SplitArguments(statement.substr(open + 1, statement.size() - open - 2))) {
        const auto assign = item.find(":=");
        if (assign == std::string::npos)
            call.Plain.push_back(item);
        else
            call.Named[Upper(Trim(item.substr(0, assign)))] = Trim(item.substr(assign + 2));
    }
    return call;
}

// Interprets the script in one pass: Run feeds lines to Statement, which sorts them into
// SetStatement, Assignment or Call. Objects are not modelled; statements are recognised by fixed
// names, and what they set is kept in a few fields that Contours reads on export. The order of the
// script therefore counts: a contour map must be added before its levels or fill are set, and
// those before the export.
class TScriptRun
{
public:
    TScriptRun(std::string scriptFile) : FScriptFile(std::move(scriptFile)) {}

    int Run()
    {
        std::ifstream in(FScriptFile, std::ios::binary);
        if (!in)
            Fail(1, "cannot read the script " + FScriptFile);
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            // Blank and comment lines are counted too, so the numbers in messages match the script
            // as an editor shows it. Statements take effect as they are read: when one fails,
            // files written by earlier statements stay.
            ++number;
            FLine = number;
            Statement(Trim(line));
        }
        WriteLog();
        return 0;
    }

    // Replaces the log of an earlier run and creates the file even when there is nothing to
    // report. Called at the end of Run or, after a failure, from main, so that the notes collected
    // up to then are kept.
    void WriteLog() const
    {
        std::ofstream log(FScriptFile + ".log", std::ios::binary);
        for (const std::string& entry : FLog)
            log << entry << "\r\n";
    }

    // Public because main adds the message of a failure as the last entry. The prefix comes from
    // FLine, the statement being worked on; it is 0 when the script itself could not be opened.
    void Note(const std::string& text) { FLog.push_back("line " + std::to_string(FLine) + ": " + text); }

private:
    // A value: a quoted text, a variable's value or the text itself (numbers, constants).
    std::string Value(const std::string& text) const
    {
        const std::string t = Trim(text);
        if (t.size() >= 2 && t.front() == '"' && t.back() == '"')
            return Latin1ToUtf8(t.substr(1, t.size() - 2));
        // An unquoted word that is no known variable is returned as it stands. That is how
        // constants such as srfTriangulation and plain numbers get through; the callers then
        // compare or parse the text.
        const auto found = FVariables.find(Upper(t));
        return found != FVariables.end() ? found->second : t;
    }

    // Looks for the argument by name first and then by its place among the unnamed ones. The name
    // must be given in capitals, as ParseCall stores it. An argument that was not given yields an
    // empty string.
    std::string Argument(const TCall& call, const char* name, size_t position) const
    {
        const auto found = call.Named.find(name);
        if (found != call.Named.end())
            return Value(found->second);
        return position < call.Plain.size() ? Value(call.Plain[position]) : std::string();
    }

    double NumberArgument(const TCall& call, const char* name, bool& present) const
    {
        // size_t(-1) is larger than any index, so the lookup by position cannot succeed: numbers
        // are accepted by name only. GridData uses the same value for its algorithm and output
        // grid.
        const std::string text = Argument(call, name, size_t(-1));
        double value = 0;
        present = ParseNumber(text, value);
        return value;
    }

    // Sorts one trimmed line by its form. The tests run from the most specific to the least: a Set
    // line also contains "=", and would be taken for a plain assignment if that test came first.
    void Statement(const std::string& line)
    {
        if (line.empty() || line.front() == '\'')
            return;
        const std::string upper = Upper(line);
        if (upper == "SUB MAIN()" || upper == "END SUB" || StartsWithNoCase(line, "Dim "))
            return;
        // Set Name = expression
        if (StartsWithNoCase(line, "Set ")) {
            const auto equal = line.find('=');
            if (equal == std::string::npos)
                Unknown(line);
            // The 4 is the length of "Set ", so the name is what lies between it and the equals
            // sign.
            SetStatement(Upper(Trim(line.substr(4, equal - 4))), Trim(line.substr(equal + 1)), line);
            return;
        }
        // Name="text": a variable.
        const auto equal = line.find('=');
        const auto open = line.find('(');
        // An assignment has its first "=" before any parenthesis and not as part of ":=". In
        // GridData(DataFile:="d") the parenthesis comes first, so the line goes to Call; in
        // path="C:\a(1)" the equals sign comes first and the line is an assignment.
        if (equal != std::string::npos && (open == std::string::npos || equal < open) && line.find(":=") != equal - 1) {
            const std::string name = Upper(Trim(line.substr(0, equal)));
            const std::string value = Trim(line.substr(equal + 1));
            Assignment(name, value, line);
            return;
        }
        Call(ParseCall(line), line);
    }

    void Unknown(const std::string& line) const
    {
        Fail(2, "line " + std::to_string(FLine) + ": unknown statement: " + line);
    }

    // Most Set lines only create objects that have no counterpart here and are accepted without
    // effect. The variable's name plays no part: later statements are matched by literal names
    // such as ContourMap, so a script that names its objects differently ends as unknown.
    void SetStatement(const std::string& name, const std::string& expression, const std::string& line)
    {
        const std::string upper = Upper(expression);
        if (StartsWithNoCase(expression, "CreateObject(") || upper == "SURFERAPP.DOCUMENTS.ADD" ||
            upper == "MAPFRAME.OVERLAYS(1)" || upper == "CONTOURMAP.LEVELS" || upper == "MAPFRAME.AXES" ||
            StartsWithNoCase(expression, "MapAxes(") || StartsWithNoCase(expression, "SurferApp.NewVarioComponent(")) {
            if (StartsWithNoCase(expression, "SurferApp.NewVarioComponent("))
                Note("variogram component not used (kriging is not done)");
            return;
        }
        if (StartsWithNoCase(expression, "Doc.Shapes.AddContourMap(")) {
            const TCall call = ParseCall(expression);
            // Only the file name is remembered; the grid is read at export time. A new map also
            // clears the interval and the fill, so settings of an earlier map do not carry over to
            // it.
            FMapGrid = Argument(call, "GRIDFILENAME", 0);
            FLevelInterval = 0;
            FFill = false;
            return;
        }
        (void)name;
        Unknown(line);
    }

    // The name arrives in capitals and the value as written, quotes included. Known properties are
    // handled first; after them, a quoted text given to a name without a dot becomes a variable.
    // Anything else, such as n=5 or an unknown property, ends the run.
    void Assignment(const std::string& name, const std::string& value, const std::string& line)
    {
        if (name == "SURFERAPP.VISIBLE" || name == "AXIS.VISIBLE")
            return;
        if (name == "CONTOURMAP.FILLCONTOURS") {
            FFill = Upper(value) == "TRUE";
            return;
        }
        if (StartsWithNoCase(name, "CONTOURMAP.LABEL") || name == "CONTOURMAP.ORIENTLABELSUPHILL") {
            Note("labels are not drawn: " + line);
            return;
        }
        if (name == "CONTOURMAP.SMOOTHCONTOURS") {
            Note("contours are not smoothed: " + line);
            return;
        }
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"' && name.find('.') == std::string::npos) {
            FVariables[name] = Latin1ToUtf8(value.substr(1, value.size() - 2));
            return;
        }
        Unknown(line);
    }

    // Runs a call by its target, which ParseCall has put in capitals; new targets must be spelled
    // that way too. Calls that are merely noted produce no file. Closing the document or quitting
    // does not end the run: the lines after it are still executed and the map settings remain.
    void Call(const TCall& call, const std::string& line)
    {
        const std::string& t = call.Target;
        if (t == "SURFERAPP.GRIDDATA")
            GridData(call);
        else if (t == "SURFERAPP.GRIDCONVERT")
            GridConvert(call);
        else if (t == "SURFERAPP.GRIDTRANSFORM")
            GridTransform(call);
        else if (t == "SURFERAPP.GRIDMATH")
            GridMath(call);
        else if (t == "SURFERAPP.GRIDBLANK")
            Note("blanking is not done: " + line);
        else if (t == "CONTOURLEVELS.AUTOGENERATE")
            AutoGenerate(call);
        else if (t == "CONTOURLEVELS.LOADFILE")
            Note("level files are not read: " + line);
        else if (t == "CONTOURLEVELS.SETLABELFREQUENCY")
            Note("labels are not drawn: " + line);
        else if (t == "CONTOURMAP.EXPORTCONTOURS")
            Contours(Argument(call, "FILENAME", 0), "DXF", false);
        else if (t == "DOC.EXPORT")
            Contours(Argument(call, "FILENAME", 0), "ESRI Shapefile", FFill);
        else if (t == "DOC.CLOSE" || t == "SURFERAPP.QUIT")
            return;
        else
            Unknown(line);
    }

    // Turns scattered points into a grid file: it chooses the GDAL options, reads the points,
    // settles frame and size, and lets GDAL fill the nodes. The algorithm is checked before any
    // file is touched, so a refused one leaves an existing output grid as it was.
    void GridData(const TCall& call)
    {
        const std::string algorithm = Upper(Argument(call, "ALGORITHM", size_t(-1)));
        std::string options;
        if (algorithm.empty() || algorithm == "SRFINVERSEDISTANCE")
            options = "invdist:power=2:smoothing=0:max_points=0:nodata=" + Number(NoData);
        else if (algorithm == "SRFTRIANGULATION")
            options = "linear:radius=0:nodata=" + Number(NoData);
        else
            Fail(3, "line " + std::to_string(FLine) + ": the algorithm " + Argument(call, "ALGORITHM", size_t(-1)) +
                        " is not done by this host; nothing was written");
        const std::string dataFile = Argument(call, "DATAFILE", 0);
        const std::string outGrid = Argument(call, "OUTGRID", size_t(-1));
        if (outGrid.empty())
            Fail(1, "line " + std::to_string(FLine) + ": the grid statement names no output grid");
        const TPoints points = ReadPoints(dataFile);
        if (points.X.size() < 2)
            Fail(1, "the data file " + dataFile + " holds fewer than two points");
        TGrid grid;
        bool hasXMin = false, hasXMax = false, hasYMin = false, hasYMax = false, hasRows = false, hasCols = false;
        grid.XMin = NumberArgument(call, "XMIN", hasXMin);
        grid.XMax = NumberArgument(call, "XMAX", hasXMax);
        grid.YMin = NumberArgument(call, "YMIN", hasYMin);
        grid.YMax = NumberArgument(call, "YMAX", hasYMax);
        const double rows = NumberArgument(call, "NUMROWS", hasRows);
        const double cols = NumberArgument(call, "NUMCOLS", hasCols);
        // The frame is taken from the statement only when its four limits are there; if one is
        // missing or no number, all four come from the extent of the points.
        if (!(hasXMin && hasXMax && hasYMin && hasYMax)) {
            grid.XMin = *std::min_element(points.X.begin(), points.X.end());
            grid.XMax = *std::max_element(points.X.begin(), points.X.end());
            grid.YMin = *std::min_element(points.Y.begin(), points.Y.end());
            grid.YMax = *std::max_element(points.Y.begin(), points.Y.end());
        }
        // A size given without XMin is ignored and 50 nodes are used, as when no size is given.
        grid.Rows = hasRows && hasXMin ? static_cast<int>(rows) : 50;
        grid.Cols = hasCols && hasXMin ? static_cast<int>(cols) : 50;
        // Written as !(max > min) so that an equal pair is refused along with a reversed one.
        // Points on a single vertical or horizontal line end here when the frame comes from the
        // points, since their extent has no width or height.
        if (grid.Rows < 2 || grid.Cols < 2 || grid.Rows > 10000 || grid.Cols > 10000 || !(grid.XMax > grid.XMin) ||
            !(grid.YMax > grid.YMin))
            Fail(1, "line " + std::to_string(FLine) + ": the grid frame or size cannot be gridded");
        GDALGridAlgorithm kind;
        void* parsed = nullptr;
        if (ParseAlgorithmAndOptions(options.c_str(), &kind, &parsed) != CE_None)
            Fail(1, "GDAL does not take the gridding options " + options);
        grid.Values.assign(static_cast<size_t>(grid.Cols) * grid.Rows, NoData);
        // The nodes lie on the frame's edges: GDAL's cells are centred on them.
        const double hx = grid.DX() / 2, hy = grid.DY() / 2;
        const CPLErr result = GDALGridCreate(kind, parsed, static_cast<GUInt32>(points.X.size()), points.X.data(),
                                             points.Y.data(), points.Z.data(), grid.XMin - hx, grid.XMax + hx,
                                             grid.YMin - hy, grid.YMax + hy, static_cast<GUInt32>(grid.Cols),
                                             static_cast<GUInt32>(grid.Rows), GDT_Float64, grid.Values.data(), nullptr,
                                             nullptr);
        // ParseAlgorithmAndOptions allocated this block and the caller owns it. It is released
        // before the result is tested because Fail leaves the method by an exception.
        CPLFree(parsed);
        if (result != CE_None)
            Fail(1, std::string("GDAL could not grid the points: ") + CPLGetLastErrorMsg());
        WriteGrid(grid, outGrid, false);
    }

    void GridConvert(const TCall& call)
    {
        const TGrid grid = ReadGrid(Argument(call, "INGRID", 0));
        const std::string outGrid = Argument(call, "OUTGRID", 1);
        const std::string format = Upper(Argument(call, "OUTFMT", 2));
        if (format != "SRFGRIDFMTXYZ" && format != "3") {
            Note("grid format " + format + " is written as this host's ASCII grid");
            WriteGrid(grid, outGrid, false);
            return;
        }
        std::ofstream out(outGrid, std::ios::binary);
        if (!out)
            Fail(1, "cannot write " + outGrid);
        // XYZ output goes from the highest y down and from the lowest x up within a row, the
        // reverse of the row order in the grid file. Blank nodes are written too, with the no-data
        // value as z.
        for (int r = grid.Rows - 1; r >= 0; --r) {
            for (int c = 0; c < grid.Cols; ++c)
                out << Number(grid.XMin + c * grid.DX()) << ' ' << Number(grid.YMin + r * grid.DY()) << ' '
                    << Number(grid.Values[static_cast<size_t>(r) * grid.Cols + c]) << "\r\n";
        }
    }

    // Mirrors a grid top to bottom within its own frame: the values change rows while the x and y
    // ranges stay. The turning itself is done by WriteGrid, so the grid in memory is unchanged.
    void GridTransform(const TCall& call)
    {
        const TGrid grid = ReadGrid(Argument(call, "INGRID", 0));
        const std::string operation = Upper(Argument(call, "OPERATION", 2));
        if (operation != "SRFGRIDTRANSMIRRORY")
            Fail(2, "line " + std::to_string(FLine) + ": the grid operation " + operation + " is not done by this host");
        WriteGrid(grid, Argument(call, "OUTGRID", 1), true);
    }

    void GridMath(const TCall& call)
    {
        std::string function = Argument(call, "FUNCTION", 3);
        // Blanks are removed and case is ignored, so "c = a - b" is accepted like "C=A-B".
        function.erase(std::remove(function.begin(), function.end(), ' '), function.end());
        if (Upper(function) != "C=A-B")
            Fail(2, "line " + std::to_string(FLine) + ": the grid function " + function + " is not done by this host");
        const TGrid a = ReadGrid(Argument(call, "INGRIDA", 0));
        const TGrid b = ReadGrid(Argument(call, "INGRIDB", 1));
        // Nodes are subtracted index by index, which is meaningful only if the same index is the
        // same place in both grids. The limits are compared exactly, without tolerance and without
        // resampling.
        if (a.Cols != b.Cols || a.Rows != b.Rows || a.XMin != b.XMin || a.XMax != b.XMax || a.YMin != b.YMin ||
            a.YMax != b.YMax)
            Fail(1, "line " + std::to_string(FLine) + ": the two grids of the difference are not equal in size and frame");
        TGrid c = a;
        for (size_t i = 0; i < c.Values.size(); ++i)
            c.Values[i] = a.Values[i] >= NoData * 0.999 || b.Values[i] >= NoData * 0.999 ? NoData : a.Values[i] - b.Values[i];
        WriteGrid(c, Argument(call, "OUTGRIDC", 2), false);
    }

    void AutoGenerate(const TCall& call)
    {
        bool present = false;
        const double interval = NumberArgument(call, "INTERVAL", present);
        // Zero stands for "no interval given" and makes Contours divide the z range into ten
        // steps. A missing, unreadable, zero or negative interval ends up as that.
        FLevelInterval = present && interval > 0 ? interval : 0;
    }

    // The contours of the map's grid into a DXF file (lines) or a shapefile (lines, or areas when
    // the map is filled).
    void Contours(const std::string& fileName, const char* driverName, bool areas)
    {
        if (FMapGrid.empty())
            Fail(1, "line " + std::to_string(FLine) + ": no contour map to export");
        const TGrid grid = ReadGrid(FMapGrid);
        double zMin = 0, zMax = 0;
        if (!grid.ZRange(zMin, zMax))
            Fail(1, "the grid " + FMapGrid + " holds no values");
        // Without a given interval, values from 2 to 12 are contoured every 1.0. A flat grid has
        // no range to divide, and 1.0 keeps the interval above zero.
        const double interval = FLevelInterval > 0 ? FLevelInterval : (zMax > zMin ? (zMax - zMin) / 10 : 1.0);

        GDALDriverH memDriver = GDALGetDriverByName("MEM");
        GDALDatasetH raster = GDALCreate(memDriver, "", grid.Cols, grid.Rows, 1, GDT_Float64, nullptr);
        // The raster is north-up: the origin is the outer corner at the lowest x and highest y,
        // and the row step is negative. The half steps put the pixel centres on the nodes, so the
        // lines come out at the coordinates of the grid. TGrid starts at the lowest y, which is
        // why its rows are copied in reverse order below.
        double transform[6] = {grid.XMin - grid.DX() / 2, grid.DX(), 0, grid.YMax + grid.DY() / 2, 0, -grid.DY()};
        GDALSetGeoTransform(raster, transform);
        GDALRasterBandH band = GDALGetRasterBand(raster, 1);
        GDALSetRasterNoDataValue(band, NoData);
        std::vector<double> northUp(grid.Values.size());
        for (int r = 0; r < grid.Rows; ++r)
            std::copy_n(grid.Values.begin() + static_cast<long>(grid.Rows - 1 - r) * grid.Cols, grid.Cols,
                        northUp.begin() + static_cast<long>(r) * grid.Cols);
        if (GDALRasterIO(band, GF_Write, 0, 0, grid.Cols, grid.Rows, northUp.data(), grid.Cols, grid.Rows, GDT_Float64,
                         0, 0) != CE_None)
            Fail(1, "GDAL could not take the grid");

        // Contoured into memory first: the DXF layer takes geometries only.
        GDALDriverH vectorMem = GDALGetDriverByName("Memory");
        GDALDatasetH memory = GDALCreate(vectorMem, "contours", 0, 0, 0, GDT_Unknown, nullptr);
        OGRLayerH layer = GDALDatasetCreateLayer(memory, "contours", nullptr, areas ? wkbPolygon : wkbLineString, nullptr);
        // The order in which the fields are made fixes their indexes: ID is 0, then ELEV is 1, or
        // ELEV_MIN and ELEV_MAX are 1 and 2. The contour options below name the fields by these
        // numbers, so a field added here must go last or the options must change with it.
        OGRFieldDefnH id = OGR_Fld_Create("ID", OFTInteger);
        OGR_L_CreateField(layer, id, TRUE);
        OGR_Fld_Destroy(id);
        for (const char* name : areas ? std::vector<const char*>{"ELEV_MIN", "ELEV_MAX"} : std::vector<const char*>{"ELEV"}) {
            OGRFieldDefnH field = OGR_Fld_Create(name, OFTReal);
            OGR_L_CreateField(layer, field, TRUE);
            OGR_Fld_Destroy(field);
        }
        char** options = nullptr;
        options = CSLSetNameValue(options, "LEVEL_INTERVAL", Number(interval).c_str());
        options = CSLSetNameValue(options, "ID_FIELD", "0");
        if (areas) {
            options = CSLSetNameValue(options, "ELEV_FIELD_MIN", "1");
            options = CSLSetNameValue(options, "ELEV_FIELD_MAX", "2");
            options = CSLSetNameValue(options, "POLYGONIZE", "YES");
        } else {
            options = CSLSetNameValue(options, "ELEV_FIELD", "1");
        }
        // Keeps blank nodes out of the contouring; taken as heights, they would draw a dense
        // bundle of lines around every gap.
        options = CSLSetNameValue(options, "NODATA", Number(NoData).c_str());
        const CPLErr contoured = GDALContourGenerateEx(band, layer, options, nullptr, nullptr);
        // The options and the raster are finished with whether contouring succeeded or not, so
        // they are released before the result is tested. The memory dataset is still needed for
        // the copy.
        CSLDestroy(options);
        GDALClose(raster);
        if (contoured != CE_None) {
            GDALClose(memory);
            Fail(1, std::string("GDAL could not draw the contours: ") + CPLGetLastErrorMsg());
        }

        GDALDriverH driver = GDALGetDriverByName(driverName);
        // Makes room for the new output. The result is not looked at, because having no earlier
        // file is the normal case; if the target cannot be made, the test after GDALCreate reports
        // it.
        std::remove(fileName.c_str());
        GDALDatasetH target = GDALCreate(driver, fileName.c_str(), 0, 0, 0, GDT_Unknown, nullptr);
        if (!target) {
            GDALClose(memory);
            Fail(1, "cannot write " + fileName);
        }
        const bool dxf = std::string(driverName) == "DXF";
        OGRLayerH out = GDALDatasetCreateLayer(target, dxf ? "entities" : "contours", nullptr,
                                               areas ? wkbPolygon : wkbLineString, nullptr);
        if (!out) {
            GDALClose(target);
            GDALClose(memory);
            Fail(1, "cannot write " + fileName);
        }
        OGRFeatureDefnH sourceDefn = OGR_L_GetLayerDefn(layer);
        // For a shapefile the fields are created in the order of the memory layer, so that index i
        // means the same field on both sides when the values are copied below.
        if (!dxf) {
            for (int i = 0; i < OGR_FD_GetFieldCount(sourceDefn); ++i)
                OGR_L_CreateField(out, OGR_FD_GetFieldDefn(sourceDefn, i), TRUE);
        }
        OGR_L_ResetReading(layer);
        while (OGRFeatureH feature = OGR_L_GetNextFeature(layer)) {
            OGRFeatureH copy = OGR_F_Create(OGR_L_GetLayerDefn(out));
            // OGR_F_SetGeometry stores a clone, so the source feature still owns its geometry and
            // both features are destroyed separately after the write.
            OGR_F_SetGeometry(copy, OGR_F_GetGeometryRef(feature));
            if (!dxf) {
                for (int i = 0; i < OGR_FD_GetFieldCount(sourceDefn); ++i)
                    OGR_F_SetFieldDouble(copy, i, OGR_F_GetFieldAsDouble(feature, i));
            }
            const OGRErr written = OGR_L_CreateFeature(out, copy);
            OGR_F_Destroy(copy);
            OGR_F_Destroy(feature);
            if (written != OGRERR_NONE) {
                GDALClose(target);
                GDALClose(memory);
                Fail(1, "cannot write " + fileName);
            }
        }
        // Closing is what completes the output: drivers may hold data back until then. The target
        // is closed before the memory dataset and, as in the error paths above, both handles have
        // to be closed by hand.
        GDALClose(target);
        GDALClose(memory);
    }

    std::string FScriptFile;
    // Number of the line being run, counted from 1; it is used in the log and in failure messages.
    int FLine = 0;
    // Keys are in capitals, since Value looks names up that way. Values are stored without quotes
    // and already converted to UTF-8, so they must not be converted again.
    std::map<std::string, std::string> FVariables;
    std::vector<std::string> FLog;
    // Empty until the script adds a contour map, which Contours takes as the sign that there is
    // nothing to export.
    std::string FMapGrid;
    double FLevelInterval = 0;
    // Affects Doc.Export alone, where it selects areas instead of lines; the DXF export passes
    // false.
    bool FFill = false;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 || (std::string(argv[1]) != "-x" && std::string(argv[1]) != "/x")) {
        std::fprintf(stderr, "usage: borlex-gridhost -x <script>\n");
        return 64;
    }
    // Stops GDAL from printing its own messages; the last one can still be fetched with
    // CPLGetLastErrorMsg, which the failure texts rely on. GDALAllRegister must come before the
    // run, because drivers are looked up by name in Contours.
    CPLSetErrorHandler(CPLQuietErrorHandler);
    GDALAllRegister();
    TScriptRun run(argv[2]);
    try {
        return run.Run();
    } catch (const TFailure& failure) {
        // Noted before the log is written, so that the log ends with the reason for the stop.
        run.Note(failure.Message);
        run.WriteLog();
        std::fprintf(stderr, "borlex-gridhost: %s\n", failure.Message.c_str());
        return failure.ExitCode;
    }
}
