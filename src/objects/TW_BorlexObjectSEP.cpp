// The SEP1 text of one location object: fixed-column header lines laid out by the SEP filter of the
// object type, the well-construction lines 14 to 18, and numbered layer lines holding the layer
// texts with their samples. Reading checks the whole text before the object changes.
#include "objects/TW_BorlexObject.h"

#include "dictionaries/model/TObjectDictionaryServices.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_Conditions.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/TW_GaussKrueger.h"
#include "objects/TSVO_SEPFltrs.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <QHash>

#include <array>
#include <vector>

using namespace Qt::StringLiterals;

namespace TWBorlexObjectSEPDetail {

// A SEP line is 80 columns; far longer ones are no SEP text.
constexpr qsizetype MaxLineLength = 4096;
// Together with the 13 columns before it, a full layer line has 76 columns.
constexpr qsizetype LayerTextWidth = 63;
// Layer lines are numbered 100 to 999 in three columns.
constexpr int FirstLayerLineNumber = 100;
// The numbers 100 to 999 give exactly 900 lines.
constexpr qsizetype MaxLayerLines = 900;
constexpr uint16_t TextTooManyLayerLines = 10296; // "... need %s lines ... at most %s ..."

// Zero-based start of the layer text: ten characters of object prefix and three of line number
// stand before it.
constexpr qsizetype LayerTextColumn = 13;

// Expects the line number counted from 1, as it goes into the message unchanged.
[[noreturn]] void RaiseLine(int line, const QString& why)
{
    throw EBorlexError::CreateResFmt(10298, {QString::number(line), why});
}

// Raises for text that is no number, naming the line and the value. Several callers ignore the
// result and use it purely as a check before the object is changed.
double Number(const QString& text, int line, const QString& what)
{
    double value = 0.0;
    if (!Ext_TryStrToFloat(text, value))
        RaiseLine(line, what + u": "_s + text);
    return value;
}

using TWellRow = TWClass_BorlexObject::TSEP1WellRow;

// Takes first as a column counted from 1. On a line that ends earlier mid() yields an empty
// string, so short lines need no length test.
QString Columns(const QString& line, int first, int width)
{
    return line.mid(first - 1, width).trimmed();
}

bool ColumnNumber(const QString& line, int first, int width, double& value)
{
    return Ext_TryStrToFloat(Columns(line, first, width), value);
}

// The rows one well-construction line gives (lines 14 to 18).
void ReadWellLine(int lineNumber, const QString& line, std::vector<TWellRow>& rows)
{
    if (lineNumber == 14) {
        if (Columns(line, 62, 5).isEmpty())
            return;
        double diameter = 0.0;
        ColumnNumber(line, 62, 5, diameter);
        rows.push_back({0, 0, 0.0, 0.0, diameter, QString()});
        return;
    }
    // A filter row needs two readable depths and a non-empty diameter column; if one of them is
    // missing, the line gives no row.
    const auto filter = [&](uint8_t kind, int from, int to, int diameterAt, int diameterWidth,
                            int materialAt) {
        double top = 0.0;
        double bottom = 0.0;
        if (!ColumnNumber(line, from, 5, top) || !ColumnNumber(line, to, 5, bottom) ||
            Columns(line, diameterAt, diameterWidth).isEmpty())
            return;
        double diameter = 0.0;
        ColumnNumber(line, diameterAt, diameterWidth, diameter);
        rows.push_back({1, kind, top, bottom, diameter, Columns(line, materialAt, 14)});
    };
    if (lineNumber == 15)
        filter(1, 52, 57, 62, 4, 66);
    else if (lineNumber == 16 || lineNumber == 17)
        filter(static_cast<uint8_t>(lineNumber - 14), 15, 21, 27, 4, 32);
    else if (lineNumber == 18) {
        static constexpr std::pair<int, int> Pairs[] = {{15, 20}, {25, 30}, {36, 41},
                                                        {46, 51}, {57, 62}, {67, 72}};
        uint8_t kind = 1;
        // The number alternates 1, 2, 1, 2 with the position of the pair. It also changes after an
        // empty pair, so a gap does not renumber the pairs that follow.
        for (const auto& [from, to] : Pairs) {
            double top = 0.0;
            double bottom = 0.0;
            if (ColumnNumber(line, from, 5, top) && ColumnNumber(line, to, 5, bottom))
                rows.push_back({2, kind, top, bottom, 0.0, QString()});
            kind = kind == 1 ? 2 : 1;
        }
    }
}

// One sample of a layer text: the record values by field index.
struct TSampleValues
{
    QList<std::pair<int, QString>> Values;
};

// "top-bottom(F5=...)" ",F7(F6)" ",F8(F9:F10)" ",F11".
TSampleValues ReadSample(const QStringList& parts, bool kruv, int line)
{
    // Takes the parts of one sample already split at the commas; parts[0] must exist, which the
    // caller ensures by skipping empty samples.
    TSampleValues sample;
    const QString first = parts[0];
    const qsizetype open = first.indexOf(u'(');
    const QString range = (open >= 0 ? first.left(open) : first).trimmed();
    // The search starts at index 1 so that a leading minus stays a sign: "-0.50-1.00" is cut at
    // index 5 into -0.50 and 1.00.
    const qsizetype dash = range.indexOf(u'-', 1);
    const QString topText = (dash >= 0 ? range.left(dash) : range).trimmed();
    const QString bottomText = dash >= 0 ? range.mid(dash + 1).trimmed() : QString();
    const double top = topText.isEmpty() ? 0.0 : Number(topText, line, u"sample depth"_s);
    double bottom = bottomText.isEmpty() ? 0.0 : Number(bottomText, line, u"sample depth"_s);
    // A sample with a single depth, such as "1.50", becomes a point sample with top and bottom
    // both 1.50.
    if (bottom == 0.0)
        bottom = top;
    sample.Values.append({3, Ext_FloatToStrFixedDot(top, 2)});
    sample.Values.append({4, Ext_FloatToStrFixedDot(bottom, 2)});
    const auto inside = [](const QString& text) {
        const qsizetype from = text.indexOf(u'(');
        if (from < 0)
            return QString();
        const qsizetype to = text.indexOf(u')', from);
        // Without a closing bracket the length -1 makes mid() take everything up to the end.
        return text.mid(from + 1, to < 0 ? -1 : to - from - 1);
    };
    const auto before = [](const QString& text) {
        const qsizetype from = text.indexOf(u'(');
        return (from < 0 ? text : text.left(from)).trimmed();
    };
    if (open >= 0)
        sample.Values.append({5, inside(first).section(u'=', 0, 0).trimmed()});
    // For the KRUVSTV types only the depths and field 5 are taken.
    if (kruv)
        return sample;
    if (parts.size() > 1) {
        sample.Values.append({7, before(parts[1])});
        sample.Values.append({6, inside(parts[1]).trimmed()});
    }
    if (parts.size() > 2) {
        sample.Values.append({8, before(parts[2])});
        const QString brackets = inside(parts[2]);
        sample.Values.append({9, brackets.section(u':', 0, 0).trimmed()});
        // Everything behind the first colon goes to field 10: "(a:b)" gives a and b, "(a)" leaves
        // field 10 empty, and "(:b)" leaves field 9 empty.
        sample.Values.append({10, brackets.section(u':', 1).trimmed()});
    }
    if (parts.size() > 3)
        sample.Values.append({11, parts[3]});
    return sample;
}

// A layer text read from the layer lines: its record values and samples.
struct TLayerValues
{
    int Line = 0;
    QList<std::pair<int, QString>> Values;
    std::vector<TSampleValues> Samples;
};

// keepEmpty is needed where the position of a part decides its field, as between the slashes of a
// layer text. Lists of samples drop their empty parts.
QStringList SplitTrimmed(const QString& text, QChar separator, bool keepEmpty)
{
    QStringList parts;
    for (const QString& part : text.split(separator)) {
        const QString trimmed = part.trimmed();
        if (keepEmpty || !trimmed.isEmpty())
            parts.append(trimmed);
    }
    return parts;
}

QString SampleText(const TWClass_Record& sample, bool kruv)
{
    QString text = Ext_FloatToStrFixedDot(sample.GetValueReal(3), 2) + u'-' +
                   Ext_FloatToStrFixedDot(sample.GetValueReal(4), 2);
    const auto value = [&sample](int field) { return sample.GetValue(field); };
    if (!value(5).isEmpty())
        text += u'(' + value(5) + u')';
    if (!value(7).isEmpty())
        text += u',' + value(7);
    if (!value(6).isEmpty())
        text += u'(' + value(6) + u')';
    if (kruv)
        return text;
    if (!value(8).isEmpty())
        text += u',' + value(8);
    // Fields 9 and 10 share one pair of brackets, so each looks at the other: both give "(a:b)", 9
    // alone "(a)", and 10 alone "(:b)", the forms ReadSample takes apart.
    if (!value(9).isEmpty())
        text += u'(' + value(9) + (value(10).isEmpty() ? u")"_s : QString());
    if (!value(10).isEmpty())
        text += (value(9).isEmpty() ? u"("_s : QString()) + u':' + value(10) + u')';
    if (!value(11).isEmpty())
        text += u',' + value(11);
    return text;
}

} // namespace TWBorlexObjectSEPDetail

void TWClass_BorlexObject::IMPORT_AddSEP1WellRows(const std::vector<TSEP1WellRow>& rows)
{
    for (const TSEP1WellRow& row : rows) {
        switch (row.Kind) {
        case 0:
            // The cast cuts the fraction of the diameter, so 324.9 is passed as 324. Here and in
            // the calls below the bottom comes before the top.
            WELL_AddBohrloch(static_cast<int32_t>(row.Diameter), row.Bottom, row.Top);
            break;
        case 1:
            WELL_AddFilter(row.Number, row.Material, row.Diameter, row.Bottom, row.Top);
            break;
        default:
            WELL_AddVerfullung(row.Number, row.Bottom, row.Top);
            break;
        }
    }
}

// Returns 0 on success, 1 without a general data structure, 2 if the text has fewer lines than the
// filter needs, and 3 if the layer structure or a needed table is not available. Values that
// cannot be read raise an EBorlexError instead. A meridian of 0 means that the coordinates are not
// converted.
int32_t TWClass_BorlexObject::IMPORT_ReadSEP1(const QStringList& sep1, const TSVO_SEPFltr& impFltr,
                                              int32_t meridian, const QString& saveX, const QString& saveY)
{
    using namespace TWBorlexObjectSEPDetail;
    TWClass_TableStructure* general = TABLES_FindGenDataStructure();
    if (!general)
        return 1;
    for (qsizetype i = 0; i < sep1.size(); ++i) {
        if (sep1[i].size() > MaxLineLength)
            throw EBorlexError::CreateResFmt(10299, {QString::number(i + 1), QString::number(MaxLineLength)});
    }
    const QString type = ObjectDescriptor();
    const bool kruv1 = Ext_SameTextAZ(type, u"KRUVSTV1"_s);
    const bool kruv2 = Ext_SameTextAZ(type, u"KRUVSTV2"_s);
    const TWClass_FieldDefs& generalFields = *general->FieldDefs();

    // 1. The header values, checked, before anything is written.
    QList<std::pair<QString, QString>> header;
    QHash<QString, int> headerLines;
    std::vector<TSEP1WellRow> wellRows;
    int counter = 0;
    QString current;
    for (const TSVO_SEPEntry& entry : impFltr.Entrys) {
        // The entries must be sorted by line without leaving one out, since each entry moves on by
        // one line at most. After the step, counter is the number, counted from 1, of the line in
        // current.
        if (entry.LineNr > counter) {
            // A well line is evaluated when it is left, so it is read once however many entries
            // point into it.
            if (counter >= 14 && counter <= 18)
                ReadWellLine(counter, current, wellRows);
            if (counter >= sep1.size())
                return 2;
            current = sep1[counter];
            ++counter;
        }
        const qsizetype begin = std::max(0, entry.FBeg - 1);
        QString value =
            entry.FLen == 0 ? current.mid(begin, 255).trimmed() : current.mid(begin, entry.FLen).trimmed();
        // A value is complete if the line covers its full width: start column 14 with length 5
        // needs 18 characters. Length 0 means the rest of the line, up to 255 characters, and is
        // complete by definition.
        bool complete = entry.FLen == 0 || current.size() >= begin + entry.FLen;
        // A line that ends inside a value cuts it.
        if (!complete && !value.isEmpty())
            RaiseLine(counter, u"the line ends inside a value"_s);
        // Three positions have a default for a blank value. It also counts as complete, so that a
        // line ending before the column still gets it.
        if (value.isEmpty()) {
            if (entry.FPos == 6)
                value = u"0"_s;
            else if (entry.FPos == 13 && entry.LineNr == 2 && entry.FBeg == 14)
                value = u"1"_s;
            else if (entry.FPos == 14 && entry.LineNr == 2 && entry.FBeg == 15)
                value = u"U"_s;
            complete = complete || !value.isEmpty();
        }
        if (!complete || value.isEmpty())
            continue;
        // Position 200 is split before the range test below, which could otherwise discard it as
        // beyond the field count: "01022003" becomes 01, 02 and 2003.
        if (kruv2 && entry.FPos == 200) {
            header.append({u"BZEITA_T"_s, value.mid(0, 2)});
            header.append({u"BZEITA_M"_s, value.mid(2, 2)});
            header.append({u"BZEITA_J"_s, value.mid(4, 4)});
            continue;
        }
        if (entry.FPos == 0 || entry.FPos > generalFields.Count())
            continue;
        const TWClass_FieldDef* field = generalFields.FieldDef(entry.FPos - 1);
        // Dates are expanded to the stored form, for KRUVSTV1 also at position 28 whatever its
        // type. Numbers are only tested and stay text.
        if (field->Field_TypeC() == u'D' || (kruv1 && entry.FPos == 28))
            value = Ext_ExpandCompactDate(value);
        else if (field->Field_TypeC() == u'N')
            Number(value, counter, field->Field_Name());
        header.append({field->Field_Name(), value});
        headerLines.insert(field->Field_Name().toUpper(), counter);
    }
    // The last entry of a name wins, just as later writes replace earlier ones when the header is
    // stored.
    const auto headerValue = [&header](const QString& name) {
        QString found;
        for (const auto& [field, value] : header) {
            if (Ext_SameTextAZ(field, name))
                found = value;
        }
        return found;
    };
    const QString x = headerValue(u"XCOORD"_s);
    const QString y = headerValue(u"YCOORD"_s);
    // The conversion further down reads the coordinates with Ext_StrToFloatOrZero, which reports
    // no error, so unreadable values have to be stopped here.
    if (meridian != 0 && !x.isEmpty() && !y.isEmpty()) {
        Number(x, headerLines.value(u"XCOORD"_s), u"XCOORD"_s);
        Number(y, headerLines.value(u"YCOORD"_s), u"YCOORD"_s);
    }

    // 2. The layer texts and their samples.
    const QString layerDesc = LAYERS_GetSEPTabDesc();
    const TWClass_TableStructure* layerStructure =
        layerDesc.isEmpty() ? nullptr : TABLES_ReadStructure(layerDesc);
    const int32_t depthField = layerStructure ? layerStructure->GetDepthToFldNr() : -1;
    if (!layerStructure || depthField < 0)
        return 3;
    std::vector<TLayerValues> layers;
    QString text;
    int textLine = 0;
    // Continues right behind the last header line the filter used; counter is the index of that
    // next line.
    for (qsizetype i = counter; i < sep1.size(); ++i) {
        const QString& line = sep1[i];
        if (line.size() < 14)
            continue;
        // Columns 11 to 13 hold the line number. One that cannot be read is treated as 100 and the
        // line is kept; a readable number below 100 marks no layer line.
        double number = 100.0;
        if (!Ext_TryStrToFloat(line.mid(10, 3), number))
            number = 100.0;
        if (number < 100.0)
            continue;
        // Remembers where the layer text begins, so an error names its first line even if the text
        // runs over several.
        if (text.isEmpty())
            textLine = static_cast<int>(i + 1);
        text += line.mid(LayerTextColumn);
        // The text grows line by line until a "$" ends it. What follows the "$" on that line is
        // dropped, because the next layer starts on a new line.
        const qsizetype end = text.indexOf(u'$');
        if (end < 0)
            continue;
        // Empty parts are kept because the position selects the field. split() returns at least
        // one part, so parts[0] exists.
        const QStringList parts = SplitTrimmed(text.left(end), u'/', true);
        text.clear();
        TLayerValues layer;
        layer.Line = textLine;
        Number(parts[0], textLine, u"depth"_s);
        layer.Values.append({depthField, parts[0]});
        if (Ext_SameTextAZ(layerDesc, u"KRU2SVDA"_s))
            layer.Values.append({2, u"0"_s});
        // Parts 1 to 4 go to the fields right behind the depth: with depth field 3, part 2 lands
        // in field 5. Empty parts write nothing.
        for (qsizetype k = 1; k <= 5 && k < parts.size(); ++k) {
            if (parts[k].isEmpty())
                continue;
            // Part 5 is divided: its quoted pieces go to field 13, the rest to the fifth field
            // behind the depth.
            if (k == 5) {
                QString quoted;
                QString rest;
                Ext_SplitQuotedParts(parts[k], quoted, rest);
                layer.Values.append({depthField + 5, rest});
                layer.Values.append({13, quoted});
            } else {
                layer.Values.append({depthField + static_cast<int>(k), parts[k]});
            }
        }
        if (parts.size() > 6) {
            // Part 6 holds the samples, separated by semicolons, each with its values separated by
            // commas.
            for (const QString& sample : SplitTrimmed(parts[6], u';', false)) {
                const QStringList subParts = SplitTrimmed(sample, u',', false);
                if (!subParts.isEmpty())
                    layer.Samples.push_back(ReadSample(subParts, kruv1 || kruv2, textLine));
            }
        }
        layers.push_back(layer);
    }
    // A layer text the lines leave open is dropped.

    // 3. Everything read: the object takes it.
    for (const auto& [field, value] : header)
        GENDATA_SetFieldContent(field, value, true);
    // Runs after the header has been stored, so these fixed values replace header values of the
    // same fields and the long name is asked for with the new data in place.
    if (kruv2) {
        GENDATA_SetFieldContent(u"ORIGNAME"_s, GENDATA_GetLongName(), true);
        GENDATA_SetFieldContent(u"VERTR"_s, u"2"_s, true);
        GENDATA_SetFieldContent(u"UEBERVON"_s, u"FR"_s, true);
    }
    if (meridian != 0 && !x.isEmpty() && !y.isEmpty()) {
        // The coordinates as read are kept in the two save fields before XCOORD and YCOORD take
        // the converted values.
        GENDATA_SetFieldContent(saveX, x, true);
        GENDATA_SetFieldContent(saveY, y, true);
        // Meridian codes 1, 3 and 4 stand for 6, 12 and 15 degrees; any other code except 0 gives
        // 9.
        const double central = meridian == 1 ? 6.0 : (meridian == 3 ? 12.0 : (meridian == 4 ? 15.0 : 9.0));
        double r = 0.0;
        double h = 0.0;
        GaussKruegerToMeridian(Ext_StrToFloatOrZero(x), Ext_StrToFloatOrZero(y), central, r, h);
        GENDATA_SetFieldContent(u"XCOORD"_s, Ext_FloatToStrDot(r), true);
        GENDATA_SetFieldContent(u"YCOORD"_s, Ext_FloatToStrDot(h), true);
    }
    if (kruv2) {
        TWClass_Table* versions = TABLES_TableNeeded(u"KRU2SVST"_s);
        if (!versions)
            return 3;
        TWClass_Record* record = versions->AppendObjectRecord(false);
        // The values come from the object rather than from the header list, so this must follow
        // the storing of the header.
        const std::pair<int, QString> values[] = {{2, u"0"_s},
                                                  {3, GENDATA_GetFieldContent(u"AUTOR"_s)},
                                                  {4, GENDATA_GetFieldContent(u"AUFDAT"_s)},
                                                  {5, u"FR"_s},
                                                  {7, GENDATA_GetFieldContent(u"ERFNAME"_s)},
                                                  {8, GENDATA_GetFieldContent(u"ERFDAT"_s)}};
        for (const auto& [field, value] : values)
            record->SetValue(field, value);
        record->SetRecordState(trst_update);
    }
    // A borehole section reaches the end depth: the elevation the line stands beside is no depth.
    for (TSEP1WellRow& row : wellRows) {
        if (row.Kind == 0)
            row.Bottom = GENDATA_GetEndDepth();
    }
    IMPORT_AddSEP1WellRows(wellRows);
    TWClass_Table* layerTable = TABLES_TableNeeded(layerDesc);
    TWClass_Table* sampleTable = TABLES_TableNeeded(uint16_t(9));
    if (!layerTable)
        return 3;
    for (const TLayerValues& layer : layers) {
        TWClass_Record* record = layerTable->AppendObjectRecord(false);
        for (const auto& [field, value] : layer.Values)
            record->SetValue(field, value);
        record->SetRecordState(trst_update);
        // The recoding reads the description fields back from the record, so all layer values have
        // to be set before it.
        IMPORT_RecodeSEPRecord(*record, *layerStructure);
        for (const TSampleValues& sample : layer.Samples) {
            // Without a sample table the samples are left out, while the layers are still stored.
            if (!sampleTable)
                break;
            TWClass_Record* sampleRecord = sampleTable->AppendObjectRecord(false);
            // Builds the sample key after the record was appended, so the count includes it:
            // object 12 with a count of 3 gives the project ID followed by "0012PRB003".
            sampleRecord->SetValue(2, ProjectID() + Ext_IntToStrZero(ObjectID(), 4) + u"PRB"_s +
                                          Ext_IntToStrZero(sampleTable->RecordCount(), 3));
            for (const auto& [field, value] : sample.Values)
                sampleRecord->SetValue(field, value);
            sampleRecord->SetRecordState(trst_update);
        }
    }
    // Called once after the last record, so the calculation sees the layers together with their
    // samples.
    TABLES_CalculateUpdated();
    return 0;
}

// Cuts the five description fields behind the depth into codes and sorts them into group fields.
// All results are collected in working first and written at the end, so reading never meets a
// field already changed.
void TWClass_BorlexObject::IMPORT_RecodeSEPRecord(TWClass_Record& record,
                                                  const TWClass_TableStructure& tabDef) const
{
    if (!tabDef.IsSEPCompatible(-1) || tabDef.GetDepthToFldNr() < 0)
        return;
    const IObjectDictionaryServices& dictionaries = IObjectDictionaryServices::Current();
    const TWClass_FieldDefs& fields = *tabDef.FieldDefs();
    const int32_t first = tabDef.GetDepthToFldNr() + 1;
    // The fields first to first + 9 are written below, so all ten must exist: with first 4 the
    // structure needs at least 14 fields.
    if (first + 9 >= fields.Count())
        return;
    // W0 to W4 the description fields, W5 emptied, W6 to W9 the code groups 0 to 3.
    std::array<QString, 11> working;
    // Collects for each target the characters that may be left over at its end, as they depend on
    // the dictionaries its pieces came from.
    std::array<QString, 11> cutCharacters;
    bool anyCut = false;
    for (int32_t k = 0; k < 5; ++k) {
        const int32_t field = first + k;
        const QString value = record.GetValue(field);
        const QString dictionary = fields.FieldDef(field)->Field_Dic();
        std::vector<TObjectCodePiece> pieces;
        if (value.isEmpty() || dictionary.isEmpty() ||
            !dictionaries.CutCodes(dictionary, true, tabDef.GetSEPDefWB(field), value, 0, false, pieces)) {
            // A field the dictionaries cannot cut keeps its content.
            working[k] = value;
            continue;
        }
        anyCut = true;
        for (const TObjectCodePiece& piece : pieces) {
            TObjectDictionaryInfo info;
            const QString pieceDictionary =
                piece.PieceDictionary.isEmpty() ? dictionary : piece.PieceDictionary;
            if (!dictionaries.DictionaryInfo(pieceDictionary, info))
                continue;
            cutCharacters[k] += info.Delimiters;
            const QString separator = piece.Separator.isNull() ? QString() : QString(piece.Separator);
            // Pieces with cut code 1 get an opening quote only and no separator; those with code 2
            // are quoted on both sides and keep their separator.
            if (piece.CutCode == 1) {
                working[k] += u'\'' + piece.Text;
                continue;
            }
            if (piece.CutCode == 2) {
                working[k] += u'\'' + piece.Text + u'\'' + separator;
                continue;
            }
            // The lowest of the groups 0 to 3 the code belongs to wins. A piece without a found
            // code stays at -1 and remains in its description field.
            int group = -1;
            for (int g = 0; piece.CodeFound && g < 4 && group < 0; ++g) {
                if (piece.Code.HasCodeGroupOption(g))
                    group = g;
            }
            if (group < 0) {
                working[k] += piece.Text + separator;
                continue;
            }
            // Codes from all five description fields meet in the same group text, joined by the
            // dictionary's main separator or a comma. The separator is set only between codes, so
            // the text does not begin with one.
            QString& target = working[6 + group];
            const QChar cut = info.CutMain.isNull() ? u',' : info.CutMain;
            if (!target.isEmpty())
                target += cut;
            // Group 2 prefers the Norm form of the code; the other groups take the piece as it was
            // cut.
            target += group == 2 && !piece.Code.Norm.isEmpty() ? piece.Code.Norm : piece.CutTeil;
            cutCharacters[6 + group] += cut;
        }
    }
    // If no field was cut, the record stays as it is, including the field that would be emptied
    // below.
    if (!anyCut)
        return;
    // Takes off a single trailing separator: "a;" becomes "a", but "a;;" only "a;". A text ending
    // in a closing bracket is left alone.
    for (size_t w = 0; w < working.size(); ++w) {
        QString& text = working[w];
        if (text.isEmpty() || text.endsWith(u')'))
            continue;
        const QChar last = text.back();
        if (last == u';' || cutCharacters[w].contains(last))
            text.chop(1);
    }
    for (int32_t k = 0; k < 5; ++k)
        record.SetValue(first + k, working[k]);
    record.SetValue(first + 5, QString());
    // The group fields are replaced even by an empty text, so codes from an earlier state do not
    // survive. With first 4 they are fields 10 to 13.
    for (int32_t g = 0; g < 4; ++g)
        record.SetValue(first + 6 + g, working[6 + g]);
}

// Appends the text to resultStrings and returns 0, or 1 without a general data structure, 2
// without a filter for the object type, and 3 without a layer structure. Too many layer lines
// raise an error.
int32_t TWClass_BorlexObject::EXPORT_WriteSEPToStrings(const TSVO_SEPFltrs& filters,
                                                       QStringList& resultStrings)
{
    using namespace TWBorlexObjectSEPDetail;
    // Marks where this object's lines begin, as the list may already hold others.
    const qsizetype firstLine = resultStrings.size();
    const TWClass_TableStructure* general = TABLES_ReadGenDataStructure();
    if (!general)
        return 1;
    const TSVO_SEPFltr* filter = filters.GetFltr(ObjectDescriptor());
    if (!filter)
        return 2;
    const QString tk25 = GENDATA_GetFieldContent(u"TK25"_s);
    const QString arfach = GENDATA_GetFieldContent(u"ARFACH"_s);
    // The prefix has ten characters, with fixed replacements for parts of the wrong length: 1234,
    // HY and number 7 give "1234HY0007".
    const QString prefix = (tk25.size() == 4 ? tk25 : u"0000"_s) + (arfach.size() == 2 ? arfach : u"HY"_s) +
                           GENDATA_GetFieldContent(u"ARNUM"_s).rightJustified(4, u'0');
    const TWClass_FieldDefs& fields = *general->FieldDefs();
    QString line = GENDATA_GetFieldContent(u"KOMMENTAR"_s);
    int counter = 1;
    // The first line is the comment field itself, so the first four filter entries are not laid
    // out.
    for (size_t e = 4; e < filter->Entrys.size(); ++e) {
        const TSVO_SEPEntry& entry = filter->Entrys[e];
        // An entry of a later line closes the current one. As in the import, this takes one step
        // per entry and needs entries sorted by line.
        if (entry.LineNr > counter) {
            if (counter == 2) {
                // Padding to 31 characters guarantees that index 30 exists before the U is set in
                // column 31 of the second line.
                line = line.leftJustified(31, u' ');
                line[30] = u'U';
            }
            resultStrings.append(line);
            ++counter;
            line = prefix + Ext_IntToStrZero(entry.LineNr - 1, 3) + QString(67, u' ');
        }
        if (entry.FPos == 0 || entry.FPos > fields.Count() || entry.FLen == 0)
            continue;
        const TWClass_FieldDef* field = fields.FieldDef(entry.FPos - 1);
        QString value = GENDATA_GetFieldContent(field->Field_Name());
        if (field->Field_TypeC() == u'D') {
            // "01.02.2003" becomes "01022003"; for a width of 6 the century is removed as well,
            // which gives "010203".
            value.remove(u'.');
            if (entry.FLen == 6 && value.size() == 8)
                value.remove(4, 2);
        } else if (field->Field_TypeC() == u'N') {
            double number = 0.0;
            // Numbers are set flush right with the decimals of the entry; a value that is no
            // number leaves the columns blank.
            value = Ext_TryStrToFloat(value, number)
                        ? Ext_FloatToStrFixedDot(number, entry.FDec).rightJustified(entry.FLen, u' ')
                        : QString();
        }
        // The last argument also cuts longer values, so the text has exactly the width of the
        // entry and cannot push later columns aside.
        value = value.leftJustified(entry.FLen, u' ', true);
        const qsizetype begin = std::max(0, entry.FBeg - 1);
        // replace() needs the columns to exist. The first line has only the length of the comment
        // field, so it may have to be extended.
        if (line.size() < begin + entry.FLen)
            line = line.leftJustified(begin + entry.FLen, u' ');
        line.replace(begin, entry.FLen, value);
    }
    // No further entry closes the last line, so it is added here.
    resultStrings.append(line);

    const QString layerDesc =
        Ext_SameTextAZ(ObjectDescriptor(), u"KRUVSTV2"_s) ? LAYERS_GetBestKRUV2() : LAYERS_GetSEPTabDesc();
    const TWClass_Table* layerTable = layerDesc.isEmpty() ? nullptr : TABLES_FindTable(layerDesc);
    if (layerDesc.isEmpty() || !(layerTable ? layerTable->TableStructure() : TABLES_FindStructure(layerDesc)))
        return 3;
    const bool kruv = ObjectDescriptor().startsWith(u"KRUVSTV"_s, Qt::CaseInsensitive);
    TBorlexStringList texts;
    LAYERS_CreateFullTextSEPExport(layerDesc, texts);
    QStringList layerLines;
    for (int i = 0; i < texts.Count(); ++i) {
        QString layerText = texts.Strings(i);
        if (layerText.isEmpty())
            continue;
        // The loop index i identifies the layer, which is why empty texts are skipped rather than
        // removed from the list.
        const std::unique_ptr<TWClass_Table> samples = SAMPLES_CreateSampleList(layerDesc, i, -1);
        if (samples) {
            while (layerText.endsWith(u'$'))
                layerText.chop(1);
            // Samples must be the seventh part, where the import looks for them: "1.20/a/b" has
            // two slashes and gets four more. The end mark is taken off before and set again
            // behind the samples.
            while (layerText.count(u'/') < 6)
                layerText += u'/';
            QStringList sampleTexts;
            for (int32_t s = 0; s < samples->RecordCount(); ++s)
                sampleTexts.append(SampleText(*samples->GetRecord(s), kruv));
            layerText += sampleTexts.join(u';') + u'$';
        }
        // Every layer starts on a new line, as the import expects; a text of 130 characters is
        // split into 63, 63 and 4.
        for (qsizetype at = 0; at < layerText.size(); at += LayerTextWidth)
            layerLines.append(layerText.mid(at, LayerTextWidth));
    }
    // The line number has three columns: a fourth digit would shift the layer text and read back
    // as other depths, so a text the format cannot hold is refused whole.
    if (layerLines.size() > MaxLayerLines) {
        // Only the lines added by this call are removed; those the caller had before stay.
        resultStrings.erase(resultStrings.begin() + firstLine, resultStrings.end());
        throw EBorlexError::CreateResFmt(
            TextTooManyLayerLines, {QString::number(layerLines.size()), QString::number(MaxLayerLines)});
    }
    int number = FirstLayerLineNumber;
    for (const QString& text : layerLines)
        resultStrings.append(prefix + Ext_IntToStrZero(number++, 3) + text);
    return 0;
}
