// The scripts the isoline command hands to the gridding program's script host, in its three
// dialects.
#include "export/gridding/TW_SurferObj.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_CodePages.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/util/TSafeFileWriter.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// The last component of a path with "/" or "\" as delimiter.
QString PathFileName(const QString& path)
{
    // lastIndexOf answers -1 for a delimiter that does not occur, so the larger of the two is the
    // last delimiter of either kind. A path without one gives -1 + 1 = 0 and comes back whole;
    // "C:\Surfer\Scripter.exe" has its last one at 9 and gives the text from 10 on,
    // "Scripter.exe".
    const qsizetype slash = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.mid(slash + 1);
}

// Puts the text between double quotes as a Basic string literal and escapes nothing inside. It
// relies on CheckScriptText having refused a text with a quote of its own, so a new caller must
// add its text to the checked list of both script writers.
QString Quoted(const QString& text)
{
    return u"\""_s + text + u"\""_s;
}

// The four items of the area ("x min/y min/x max/y max").
QStringList AreaItems(const QString& area)
{
    // "0/10/100/50" gives the items 0, 10, 100, 50. The writers therefore take xMin from item 0,
    // xMax from item 2, yMin from item 1 and yMax from item 3.
    QStringList items = area.split(u'/');
    // The callers index items 0 to 3 without asking for the size, so a short area is filled up
    // with empty texts. Items beyond the fourth stay in the list and are not used.
    while (items.size() < 4)
        items.append(QString());
    return items;
}

} // namespace

// Has to run after SurfPath changes and before GetCommand or a script writer, since these look at
// VersionNr alone and never at the path.
void TSurferObj::SetVersion()
{
    // Reset first, so that an empty or unknown program file does not leave the dialect of an
    // earlier path in force.
    VersionNr = 0;
    if (SurfPath.isEmpty())
        return;
    // Only the copy for the comparison is put in upper case; SurfPath keeps its spelling, because
    // GetCommand hands it out as the program to start.
    const QString name = PathFileName(SurfPath).toUpper();
    if (name == u"GSMAC32.EXE"_s)
        VersionNr = 6;
    else if (name == u"SCRIPTER.EXE"_s)
        VersionNr = SurfPath.contains(u'7') ? 7 : 8;
}

bool TSurferObj::GetCommand(const QString& gridBase, QString& program, QStringList& arguments) const
{
    // Tested before the outputs are touched, so on false the caller's program and arguments keep
    // what they held.
    if (VersionNr != 6 && VersionNr != 7 && VersionNr != 8)
        return false;
    program = SurfPath;
    // The list is replaced, not extended. The script name is built from gridBase just as the
    // writers build it, so the same gridBase must be passed to both.
    arguments = {VersionNr == 6 ? u"/x"_s : u"-x"_s, gridBase + u".bas"_s};
    return true;
}

// The script writers put these texts between double quotes in Basic source, where a quote would
// end the string and a line break the statement. The first text that holds one raises the error,
// which names the script file; empty texts pass.
void TSurferObj::CheckScriptText(const QString& scriptFile, const QStringList& texts) const
{
    for (const QString& text : texts) {
        if (text.contains(u'"') || text.contains(u'\r') || text.contains(u'\n'))
            throw EBorlexError::CreateResFmt(1709, {scriptFile});
    }
}

void TSurferObj::SaveScript(const QString& scriptFile, const QStringList& lines) const
{
    // The join puts a line break only between the lines, so one more is added to end the last: "A"
    // and "B" become A, CR LF, B, CR LF. The script is passed on as one finished block rather than
    // line by line.
    TSafeFileWriter::WriteFile(scriptFile, Ext_TextToAnsi(lines.join(u"\r\n"_s) + u"\r\n"_s, 0));
}

// Works through the themes in list order, and for each writes the levels, labels, smoothing and
// then the export. The lines use MapFrame, Doc and the output file variables, so the caller must
// already have written the head of the script and AddMapLines8. All themes change the same
// overlay: what one sets stays in force for the next unless that one sets it anew.
void TSurferObj::AddThemeLines(QStringList& lines) const
{
    for (qsizetype i = 0; i < Themes.Count(); ++i) {
        const TGrdTheme& theme = Themes.Item(i);
        // The codes are compared in upper case, so "dxf" in the settings counts as "DXF". A code
        // other than those tested below still gets its level and label lines, but no export.
        const QString code = theme.Typ.toUpper();
        if (code == u"SHP"_s)
            continue;
        if (code == u"DXF"_s) {
            lines << u" 'DXF-Export"_s << u" '=========="_s;
        } else if (code == u"SHL"_s) {
            lines << u" 'Shape export - lines"_s << u" '===================="_s;
        } else if (code == u"SHA"_s) {
            lines << u" 'Shape export - areas"_s << u" '===================="_s;
        }
        lines << u" Set ContourMap = MapFrame.Overlays(1)"_s << u" Set ContourLevels = ContourMap.Levels"_s;
        // An interval above 0 wins over a level file: 0.5 writes "Interval := 0.5" for the fixed
        // range 0 to 100. The number needs the decimal point whatever the user's locale, since a
        // comma would separate arguments in Basic. A level file counts only at exactly 0; a
        // negative level leaves the levels as they are.
        if (theme.Level > 0) {
            lines << u" ContourLevels.AutoGenerate(MinLevel:=0, MaxLevel:=100, Interval := "_s +
                         Ext_FloatToStrDot(theme.Level) + u")"_s;
        } else if (theme.Level == 0 && !theme.LVL.isEmpty()) {
            const QString levelFile = GVHome + u"LEGENDEN/"_s + theme.LVL;
            // Looked up while the script is being written, not when it runs. A missing file drops
            // the LoadFile line, and the theme is still exported with the levels the map has at
            // that point.
            if (QFileInfo(levelFile).isFile())
                lines << u" ContourLevels.LoadFile("_s + Quoted(levelFile) + u")"_s;
        }
        // No label type, or one that FindLabel does not know, gives a null pointer and leaves out
        // the whole label block.
        if (const TSurferLabel* label = theme.LabelTyp.isEmpty() ? nullptr : FindLabel(theme.LabelTyp)) {
            // In a label set -1 means not given, while 0 is a real value, hence the tests for 0 or
            // more here and below. The frequencies go into one call and are written only when all
            // three are given.
            if (label->HasFrequencies())
                lines << u" ContourLevels.SetLabelFrequency("_s + label->GetFrequencies() + u")"_s;
            if (label->CurveTolerance >= 0)
                lines << u" ContourMap.LabelTolerance="_s + QString::number(label->CurveTolerance);
            if (label->LabelLabelDist >= 0)
                lines << u" ContourMap.LabelLabelDist="_s + Ext_FloatToStrDot(label->LabelLabelDist);
            if (label->LabelEdgeDist >= 0)
                lines << u" ContourMap.LabelEdgeDist="_s + Ext_FloatToStrDot(label->LabelEdgeDist);
            if (!label->LabelFontFace.isEmpty())
                lines << u" ContourMap.LabelFont.Face="_s + Quoted(label->LabelFontFace);
            if (label->LabelFontSize >= 0)
                lines << u" ContourMap.LabelFont.Size="_s + QString::number(label->LabelFontSize);
            if (label->OrientLabelsUphill)
                lines << u" ContourMap.OrientLabelsUphill=True"_s;
        }
        // Smoothing is a setting of the whole command, so each theme gets the same line. Any value
        // but 1, 2 or 3, such as the default -1, writes none and leaves the program's own setting.
        if (SmoothContour == 1)
            lines << u" ContourMap.SmoothContours=srfConSmoothLow"_s;
        else if (SmoothContour == 2)
            lines << u" ContourMap.SmoothContours=srfConSmoothMed"_s;
        else if (SmoothContour == 3)
            lines << u" ContourMap.SmoothContours=srfConSmoothHigh"_s;
        // The exports come last in a theme because they write the map as it stands at that moment,
        // with the levels, labels and smoothing set above.
        if (code == u"DXF"_s) {
            lines << u" ContourMap.ExportContours(FileName:=DxfFile, Format:=srfConFormatDefault)"_s;
        } else if (code == u"SHL"_s) {
            // Filling is set explicitly in both shapefile branches, because the themes share one
            // map: an "SHL" theme after an "SHA" theme would otherwise export lines from a map
            // that is still filled.
            lines << u" ContourMap.FillContours = False"_s
                  << u" Doc.Export(FileName:=OutShpL,Options:=\"AreasToFile=1,RenderText=1\")"_s;
        } else if (code == u"SHA"_s) {
            lines << u" ContourMap.FillContours = True"_s
                  << u" Doc.Export(FileName:=OutShpA,Options:=\"AreasToLines=0,AreasToFile=1,RenderText=0\")"_s;
        }
    }
}

namespace {

// The exports and the map of dialect 8, after the gridding.
void AddMapLines8(QStringList& lines, const QString& blankFile, TSU_ProcessOptions options)
{
    // Blanking writes back into OutGrid itself. It must stay ahead of the XYZ export, the mirrored
    // copy and the contour map, which all read OutGrid and would otherwise show the unblanked
    // values.
    if (!blankFile.isEmpty())
        lines << u" SurferApp.GridBlank(InGrid:=OutGrid,BlankFile:=\""_s + blankFile + u"\",OutGrid:=OutGrid)"_s;
    lines << u" 'XYZ-Export"_s << u" SurferApp.GridConvert(InGrid:=OutGrid,OutGrid:=OutDat,OutFmt:=srfGridFmtXYZ)"_s;
    // OutGrdAscii is assigned in the head of the script under the same option. Both places must
    // test the same flag, or this call would use a variable without a file name.
    if (options.testFlag(TSU_ProcessOption::tsu_ArcInfoGrid))
        lines << u" SurferApp.GridTransform(InGrid:=OutGrid,OutGrid:=OutGrdAscii,Operation:=srfGridTransMirrorY,"
                 "OutFmt:=srfGridFmtAscii)"_s;
    lines << u" 'Isoliniendarstellung generieren"_s << u" Set MapFrame = Doc.Shapes.AddContourMap(OutGrid)"_s
          << u" Dim MapAxes As Object"_s << u" Set MapAxes = MapFrame.Axes"_s << u" Dim Axis As Object"_s;
    // The axes are hidden before any export, since Doc.Export writes the drawing and not just the
    // contour lines. The script counts them from 1.
    for (int axis = 1; axis <= 4; ++axis)
        lines << u" Set Axis = MapAxes("_s + QString::number(axis) + u")"_s << u" Axis.Visible = False"_s;
    lines << u" 'Assigns the contour map attributes"_s;
}

void AddEndLines8(QStringList& lines)
{
    // The document is closed without saving, so that the Quit that follows has no changed drawing
    // to ask about.
    lines << u" 'Surfer beenden"_s << u" Doc.Close(srfSaveChangesNo,\"\")"_s << u" SurferApp.Quit"_s << u"End Sub"_s;
}

// The end of the dialect-7 scripts, from the XYZ export on.
void AddEndLines7(QStringList& lines)
{
    // This dialect takes neither themes, blanking file nor process options: it always writes the
    // XYZ data and one DXF. OutGrid, OutDat and DxfFile come from AddHeader7, and the grid must
    // have been computed in between.
    lines << u"  'XYZ-Export"_s << u"  SurferApp.GridConvert(InGrid:=OutGrid,OutGrid:=OutDat,OutFmt:=srfGridFmtXYZ)"_s
          << u"  'Isoliniendarstellung generieren"_s << u"  Set MapFrame = Doc.Shapes.AddContourMap(OutGrid)"_s
          << u"  'Assigns the contour map attributes"_s << u"  Set ContourMap = MapFrame.Overlays(1)"_s
          << u"  'DXF-Export"_s << u"  \tContourMap.ExportContours(FileName:=DxfFile, Format:=srfConFormatDefault)"_s
          << u"  'Surfer beenden"_s << u"  Doc.Close(srfSaveChangesNo,\"\")"_s << u"  SurferApp.Quit"_s << u"End Sub"_s;
}

// The end of the dialect-6 scripts, from the XYZ export on.
void AddEndLines6(QStringList& lines, const QString& g)
{
    // In this dialect each call answers 0 on failure, and the script then ends at once, so no
    // later step works on a grid that was not made. The paths are written into every call, as the
    // script keeps no variables for them.
    lines << u"'XYZ-Export"_s
          << u"if Surf.GridConvert(InGrid=\""_s + g + u".grd\",OutGrid=\""_s + g + u".dat\",OutFmt=3)=0 then end"_s
          << u"'Isoliniendarstellung generieren"_s << u"if Surf.MapContour(\""_s + g + u".grd\")=0 then end"_s
          << u"'DXF-Export"_s
          << u"if Surf.FileExport(File=\""_s + g + u".dxf\",Selected=0,Backup=0,Options=\"Defaults=1\")=0 then end"_s
          << u"'Surfer beenden"_s << u"Surf.FileExit(2)"_s;
}

// The head of the dialect-7 scripts; a difference names its two input grids.
void AddHeader7(QStringList& lines, const QString& g, bool difference, const QString& minGrid, const QString& subGrid)
{
    // g is a path without extension, and all file names derive from it: "C:/data/g1" gives g1.csv
    // as input and g1.grd, g1.dat and g1.dxf as results. With difference false the two grid names
    // are not used and may be empty.
    lines << u"Sub Main()"_s
          << u"  Dim SurferApp As Object, Doc As Object, ContourMap As Object, MapFrame As Object"_s
          << u"  Dim InFile As String, OutGrid As String, DxfFile As String, OutDat As String"_s
          << u"  DxfFile=\""_s + g + u".dxf\""_s << u"  InFile=\""_s + g + u".csv\""_s;
    if (difference)
        lines << u"  MinGrid=\""_s + minGrid + u".grd\""_s << u"  SubGrid=\""_s + subGrid + u".grd\""_s;
    lines << u"  OutGrid=\""_s + g + u".grd\""_s << u"  OutDat=\""_s + g + u".dat\""_s << u"  'Starten des Surfer"_s
          << u"  Set SurferApp = CreateObject(\"Surfer.Application\")"_s << u"  SurferApp.Visible = True"_s
          << u"  'Creates a plot document in Surfer and assigns it to the variable named \"Doc\""_s
          << u"  Set Doc = SurferApp.Documents.Add"_s;
}

} // namespace

// Checks the texts, collects the script in memory as a list of lines, and saves it at the very
// end. An error on the way therefore leaves an existing script file as it was.
void TSurferObj::WriteSurfBasIso(const QString& gridBase, const TSUO_GrdEntry& entry, TSU_ProcessOptions options) const
{
    if (VersionNr != 6 && VersionNr != 7 && VersionNr != 8)
        return;
    const QString scriptFile = gridBase + u".bas"_s;
    // The check is the same for every dialect, although label fonts, level files and the blanking
    // file are written only in dialect 8. A quote in one of them thus also stops a script of
    // dialect 6 or 7.
    QStringList checked{gridBase, BlankFile, entry.Area};
    for (const TSurferLabel& label : Labels)
        checked << label.LabelFontFace;
    for (qsizetype i = 0; i < Themes.Count(); ++i)
        checked << Themes.Item(i).LVL;
    checked << GVHome;
    CheckScriptText(scriptFile, checked);

    const QString& g = gridBase;
    const QString rows = QString::number(entry.Rows);
    const QString cols = QString::number(entry.Cols);
    // Dialects 7 and 8 name the algorithm, while dialect 6 writes the number itself. Blanks around
    // the number are dropped; a text that is no number reads as 0 and so selects the first method.
    const QString alg = MethodName(entry.Method_nr.trimmed().toInt());
    const QStringList area = AreaItems(entry.Area);
    QStringList lines;
    if (VersionNr == 6) {
        lines << u"'Starten des Surfer"_s << u"Set Surf = CreateObject(\"Surfer.App\")"_s << u"'Interpolationsmethode"_s
              << u"Method = "_s + entry.Method_nr;
        // Rows and columns are written only together with an area, here and in the other dialects.
        // Without one the gridding program chooses both the extent and the grid size.
        if (!entry.Area.isEmpty()) {
            lines << u"'Gitterberechnung im definierten Areal mit der gewaehlten Methode ausfuehren"_s
                  << u"if Surf.GridData(\""_s + g + u".csv\",xMin="_s + area[0] + u",xMax="_s + area[2] + u",yMin="_s +
                         area[1] + u",yMax="_s + area[3] + u",nRow="_s + rows + u",nCol="_s + cols +
                         u",GridMethod=Method,OutGrid=\""_s + g + u".grd\")=0 then end"_s;
        } else {
            lines << u"'Gitterberechnung mit der gewaehlten Methode ausfuehren"_s
                  << u"if Surf.GridData(\""_s + g + u".csv\",GridMethod=Method,OutGrid=\""_s + g +
                         u".grd\")=0 then end"_s;
        }
        AddEndLines6(lines, g);
    } else if (VersionNr == 7) {
        AddHeader7(lines, g, false, QString(), QString());
        if (!entry.Area.isEmpty()) {
            lines << u"  'Gitterberechnung im definierten Areal mit der gewaehlten Methode ausfuehren"_s
                  << u"  SurferApp.GridData(DataFile:=InFile,xMin:="_s + area[0] + u",xMax:="_s + area[2] +
                         u",yMin:="_s + area[1] + u",yMax:="_s + area[3] + u",NumRows:="_s + rows + u",NumCols:="_s +
                         cols + u",Algorithm:="_s + alg + u",ShowReport:=False,OutGrid:=OutGrid)"_s;
        } else {
            lines << u"'Gitterberechnung mit der gewaehlten Methode ausfuehren"_s
                  << u"SurferApp.GridData(DataFile:=InFile,ShowReport:=False,Algorithm:="_s + alg +
                         u",OutGrid:=OutGrid)"_s;
        }
        AddEndLines7(lines);
    } else {
        lines << u"Sub Main()"_s
              << u" Dim SurferApp As Object, Doc As Object, ContourMap As Object, MapFrame As Object"_s
              << u" Dim InFile As String, OutGrid As String, DxfFile As String, OutDat As String"_s
              << u" Dim OutShpL As String, OutShpA As String"_s << u" Dim OutTxt As String"_s
              << u" DxfFile=\""_s + g + u".dxf\""_s << u" InFile=\""_s + g + u".csv\""_s
              << u" OutGrid=\""_s + g + u".grd\""_s << u" OutDat=\""_s + g + u".dat\""_s
              << u" OutShpL=\""_s + g + u"shp.shp\""_s << u" OutShpA=\""_s + g + u"area.shp\""_s;
        if (options.testFlag(TSU_ProcessOption::tsu_ArcInfoGrid))
            lines << u" OutGrdAscii=\""_s + g + u"_asc.grd\""_s;
        lines << u" 'Starten des Surfer"_s << u" Set SurferApp = CreateObject(\"Surfer.Application\")"_s
              << u" SurferApp.Visible = True"_s << u" 'Dokument erstellen und der Applikation hinzufügen"_s
              << u" Set Doc = SurferApp.Documents.Add"_s;
        // Both stay empty when no kriging set has the name in Interpolation, and can then be
        // joined into the statement without changing it.
        QString krigingOptions;
        QString variogramOption;
        if (const TSurferKriging* kriging = FindKriging(u"srfKriging"_s, Interpolation)) {
            krigingOptions = kriging->GetOptions();
            if (!kriging->VariogramNames.isEmpty()) {
                // The Basic array runs from 1 and the name list from 0, hence i + 1 below: two
                // names give "Components(1 to 2)", filled as components(1) and components(2).
                // Basic ignores the difference in letter case.
                lines << u" Dim Components(1 to "_s + QString::number(kriging->VariogramNames.size()) + u") As Object"_s;
                for (qsizetype i = 0; i < kriging->VariogramNames.size(); ++i) {
                    if (const TSurferVariogram* variogram = FindVariogram(kriging->VariogramNames.at(i)))
                        lines << u" Set components("_s + QString::number(i + 1) +
                                     u") = SurferApp.NewVarioComponent("_s + variogram->GetVariogram() + u")"_s;
                }
                variogramOption = u",KrigVariogram := components"_s;
            }
        }
        // GetArea and the option texts bring their own leading comma, so they follow the preceding
        // argument directly; a comma added here would leave an empty argument.
        if (!entry.Area.isEmpty()) {
            lines << u" 'Gitterberechnung im definierten Areal mit der gewaehlten Methode ausfuehren"_s
                  << u" SurferApp.GridData(DataFile:=InFile"_s + entry.GetArea() + variogramOption + u",NumRows:="_s +
                         rows + u",NumCols:="_s + cols + u",Algorithm:="_s + alg + krigingOptions +
                         u",ShowReport:=False,OutGrid:=OutGrid)"_s;
        } else {
            lines << u" 'Gitterberechnung mit der gewaehlten Methode ausfuehren"_s
                  << u" SurferApp.GridData(DataFile:=InFile,ShowReport:=False,Algorithm:="_s + alg + krigingOptions +
                         u",OutGrid:=OutGrid)"_s;
        }
        // Has to follow the GridData line, because everything it writes reads the finished
        // OutGrid.
        AddMapLines8(lines, BlankFile, options);
        // Without themes the script still delivers one DXF, drawn with the default levels of the
        // map.
        if (Themes.Count() > 0) {
            AddThemeLines(lines);
        } else {
            lines << u" Set ContourMap = MapFrame.Overlays(1)"_s << u" Set ContourLevels = ContourMap.Levels"_s
                  << u" 'DXF-Export"_s
                  << u" ContourMap.ExportContours(FileName:=DxfFile, Format:=srfConFormatDefault)"_s;
        }
        AddEndLines8(lines);
    }
    SaveScript(scriptFile, lines);
}

// Subtracts node by node, so 12.5 in minGrid and 10 in subGrid give 2.5 in the result. Both names
// come without ".grd", which is appended here. No area, method or grid size is needed, since no
// data points are gridded.
void TSurferObj::WriteSurfBasDif(const QString& gridBase, const QString& minGrid, TSU_ProcessOptions options,
                                 const QString& subGrid) const
{
    if (VersionNr != 6 && VersionNr != 7 && VersionNr != 8)
        return;
    const QString scriptFile = gridBase + u".bas"_s;
    // The two input grids join the checked texts, as they too are written between quotes.
    QStringList checked{gridBase, minGrid, subGrid, BlankFile, GVHome};
    for (const TSurferLabel& label : Labels)
        checked << label.LabelFontFace;
    for (qsizetype i = 0; i < Themes.Count(); ++i)
        checked << Themes.Item(i).LVL;
    CheckScriptText(scriptFile, checked);

    const QString& g = gridBase;
    QStringList lines;
    // Only the step that makes the grid differs from the isoline script; the ends are shared, so a
    // change to AddEndLines6, AddEndLines7 or AddMapLines8 affects both kinds of script.
    if (VersionNr == 6) {
        lines << u"'Starten des Surfer"_s << u"Set Surf = CreateObject(\"Surfer.App\")"_s
              << u"if Surf.GridMath(InGridA=\""_s + minGrid + u".grd\",InGridB=\""_s + subGrid +
                     u".grd\",OutGridC=\""_s + g + u".grd\",Function=\"C=A-B\")=0 then end"_s;
        AddEndLines6(lines, g);
    } else if (VersionNr == 7) {
        AddHeader7(lines, g, true, minGrid, subGrid);
        lines << u"  SurferApp.GridMath(InGridA:=MinGrid,InGridB:=SubGrid,OutGridC:=OutGrid,Function:=\"C=A-B\")"_s;
        AddEndLines7(lines);
    } else {
        lines << u"Sub Main()"_s
              << u" Dim SurferApp As Object, Doc As Object, ContourMap As Object, MapFrame As Object"_s
              << u" Dim InFile As String, OutGrid As String, DxfFile As String, OutDat As String"_s
              << u" DxfFile=\""_s + g + u".dxf\""_s << u" InFile=\""_s + g + u".csv\""_s
              << u" MinGrid=\""_s + minGrid + u".grd\""_s << u" SubGrid=\""_s + subGrid + u".grd\""_s
              << u" OutGrid=\""_s + g + u".grd\""_s << u" OutDat=\""_s + g + u".dat\""_s
              << u" OutShpL=\""_s + g + u"shp.shp\""_s << u" OutShpA=\""_s + g + u"area.shp\""_s;
        if (options.testFlag(TSU_ProcessOption::tsu_ArcInfoGrid))
            lines << u" OutGrdAscii=\""_s + g + u"_asc.grd\""_s;
        lines << QString() << u" 'Starten des Surfer"_s << u" Set SurferApp = CreateObject(\"Surfer.Application\")"_s
              << u" SurferApp.Visible = True"_s
              << u" 'Creates a plot document in Surfer and assigns it to the variable named \"Doc\""_s
              << u" Set Doc = SurferApp.Documents.Add"_s
              << u" SurferApp.GridMath(InGridA:=MinGrid,InGridB:=SubGrid,OutGridC:=OutGrid,Function:=\"C=A-B\")"_s;
        AddMapLines8(lines, BlankFile, options);
        // The branch without themes needs ContourMap for its export. AddThemeLines assigns the
        // same overlay again, which changes nothing.
        lines << u" Set ContourMap = MapFrame.Overlays(1)"_s;
        if (Themes.Count() > 0) {
            AddThemeLines(lines);
        } else {
            lines << u" 'DXF-Export"_s
                  << u" ContourMap.ExportContours(FileName:=DxfFile, Format:=srfConFormatDefault)"_s;
        }
        AddEndLines8(lines);
    }
    SaveScript(scriptFile, lines);
}
