// The conversions of the regional customers' borehole types: the agency's two versions and the
// Woeldau type.
#include "import/conversion/TW_BorlexObjectConverter.h"

#include "dictionaries/sep3/TBorlexTreeSEP3.h"
#include "dictionaries/translation/TW_DictCodeTransformers.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_CodePages.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/Ext_SystemLibraryFiles.h"
#include "foundation/util/TW_GaussKrueger.h"
#include "import/conversion/TSEP3TreeConverter.h"
#include "import/conversion/TW_ObjectConversion.h"
#include "logdata/TSVO_GWaterPics.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <QDate>
#include <QFile>
#include <QHash>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace TWRegionalConversionDetail {

// Converts boreholes into two regional formats, KRUV2 and Woeldau. A conversion starts by copying
// the master table by field names, then overwrites single fields, so the fixed and derived values
// must follow that copy. For KRUV2, CopyLayerVersion turns source layers into numbered layer
// versions, with a version counter the caller passes along. Copied detail records are matched to
// their source by record id when TranslateKRUV2Codes replaces their codes from a list file. For
// Woeldau, calculated groundwater pictures are filtered, paired and written as records.
QString RegionalFieldOf(const TWClass_Record& record, const QString& field)
{
    const qsizetype index = record.FindFieldIndex(field);
    return index >= 0 ? record.GetValue(index) : QString();
}

// Does nothing when the record has no such field, so a caller cannot tell from here whether the
// value was stored.
void RegionalSetField(TWClass_Record& record, const QString& field, const QString& value)
{
    const qsizetype index = record.FindFieldIndex(field);
    if (index >= 0)
        record.SetValue(index, value);
}

// The source records by their record ids: the copy by field names keeps the ids and leaves the
// empty records out.
QHash<int32_t, const TWClass_Record*> RecordsById(const TWClass_Table& table)
{
    QHash<int32_t, const TWClass_Record*> records;
    // The hash borrows the table's records and is usable only while the table keeps them. If an id
    // occurred twice, the later record would win.
    for (int32_t i = 0; i < table.RecordCount(); ++i)
        records.insert(table.GetRecord(i)->RecordID, table.GetRecord(i));
    return records;
}

// "DD.MM.YYYY" cut into its day, month and year parts; shorter texts give shorter parts.
struct TDateParts
{
    QString Day;
    QString Month;
    QString Year;
    // Cuts at fixed positions and does not look at the separators: "17.05.1998" gives 17, 05 and
    // 1998, but "5.3.1998" gives "5.", ".1" and "98". Day and month therefore need two characters.
    explicit TDateParts(const QString& text) : Day(text.mid(0, 2)), Month(text.mid(3, 2)), Year(text.mid(6, 4)) {}
    bool IsDate() const
    {
        bool dayOk = false;
        bool monthOk = false;
        bool yearOk = false;
        const int day = Day.toInt(&dayOk);
        const int month = Month.toInt(&monthOk);
        const int year = Year.toInt(&yearOk);
        // The length check refuses short years, which would otherwise pass as numbers.
        // "00.05.1998" consists of three numbers, yet fails because there is no day 0.
        return dayOk && monthOk && yearOk && Year.size() == 4 && QDate::isValid(year, month, day);
    }
};

void SetDrillingStart(TWClass_BorlexObject& target, TWClass_BorlexObject& source)
{
    // The three fields are set even for an empty date, which blanks them.
    const TDateParts start(source.GENDATA_GetFieldContent(u"BOHRZ_VON"_s));
    target.GENDATA_SetFieldContent(u"BZEITA_T"_s, start.Day, true);
    target.GENDATA_SetFieldContent(u"BZEITA_M"_s, start.Month, true);
    target.GENDATA_SetFieldContent(u"BZEITA_J"_s, start.Year, true);
}

} // namespace TWRegionalConversionDetail

using namespace TWRegionalConversionDetail;

// Read whole; its text is UTF-8 or, from older installations, the legacy code page.
QStringList TWClass_BorlexObjectConverter::ReadSystemLibraryList(const QString& name)
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    const QString folder = config && config->ConfigSystem() ? config->ConfigSystem()->SyslibFolder() : QString();
    const QString fileName = Ext_SystemLibraryFilePath(folder, name);
    QFile file(fileName);
    // A missing list stops the conversion with an error naming the file, instead of going on with
    // no translations.
    if (!file.open(QIODevice::ReadOnly))
        throw EBorlexError::CreateResFmt(1044, {fileName});
    const QByteArray bytes = file.readAll();
    QStringDecoder utf8(QStringConverter::Utf8);
    QString text = utf8.decode(bytes);
    // One invalid sequence is enough to read the whole file again in the other code page; the two
    // are not mixed within a text.
    if (utf8.hasError())
        text = Ext_AnsiToWide(bytes, 0);
    // A byte order mark left at the start would become part of the first line's key, and that code
    // would not be found.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // The pairs must be replaced first. Done the other way round, "\r\n" would become two line
    // ends and put a blank line after each entry.
    text.replace(u"\r\n"_s, u"\n"_s);
    text.replace(u'\r', u'\n');
    return text.split(u'\n');
}

QString TWClass_BorlexObjectConverter::RegionalMasterTable(const QString& objectType)
{
    // Upper case makes the comparison independent of how the type is written. A type not named
    // here ends at the general table TRMSTDT1.
    const QString code = objectType.toUpper();
    if (code == u"VUHBRUNN"_s)
        return u"WWBRUSTM"_s;
    if (code == u"TRMKRZV1"_s || code == u"TRMBENV1"_s || code == u"TRMD4022"_s || code == u"TRMALTLA"_s)
        return u"TRMKRZT1"_s;
    return u"TRMSTDT1"_s;
}

// Looks up a code in lines of the form "code=translation", ignoring case; the first matching line
// wins. An empty result stands both for a missing code and for a line with nothing after the sign.
QString TWClass_BorlexObjectConverter::TranslatedCode(const QStringList& translations, const QString& code)
{
    for (const QString& line : translations) {
        // The first equals sign divides the line, so "ab=x=y" gives "x=y". Nothing is trimmed: "ab
        // = x" has the key "ab " and does not match "ab". Lines without the sign are skipped.
        const qsizetype equals = line.indexOf(u'=');
        if (equals >= 0 && line.left(equals).compare(code, Qt::CaseInsensitive) == 0)
            return line.mid(equals + 1);
    }
    return {};
}

TWClass_Record* TWClass_BorlexObjectConverter::CopyLayerVersion(TWClass_BorlexObject& source,
                                                                const QString& sourceDescriptor,
                                                                const TWClass_ObjectConversion* conversion,
                                                                int32_t& version, int32_t suffix)
{
    // Copies one source layer table into a new layer version and returns its title record for
    // further changes. Null comes back when nothing was copied, but also when the version was
    // filled and has no title record, so the caller must check before using it.
    std::unique_ptr<TBorlexTreeSEP3> tree;
    std::unique_ptr<TSEP3TreeConverter> converter;
    // The tree and converter are needed only for rewriting the layer texts. A null conversion, as
    // passed by CONVERT_KRUV1ToKRUV2, copies the texts as they are.
    if (conversion) {
        tree = TW_Borlex::CreateRoot<TBorlexTreeSEP3>();
        converter = std::make_unique<TSEP3TreeConverter>(tree.get(), nullptr, nullptr,
                                                         conversion->SvzCodeTransformer(), false);
    }
    const TWClass_Table* layers = source.TABLES_FindTable(sourceDescriptor);
    // Leaves before the version is created and counted, so an empty source table uses up no
    // number.
    if (!layers || layers->RecordCount() == 0)
        return nullptr;
    int32_t titleRow = -1;
    QString detailDescriptor;
    QString titleDescriptor;
    TWClass_Table* versionTable =
        TTABS_CreateNewVersion(vttps_Layer, version, titleRow, detailDescriptor, titleDescriptor);
    if (!versionTable)
        return nullptr;
    qsizetype groupField = -1;
    TWClass_Record* title = TTABS_GetGenRecordByVersion(vttps_Layer, version, groupField);
    if (title) {
        // The suffix selects the set of title fields in the source: with 1, AUTOR1 goes to field
        // 3, AUFDAT1 to 4 and so on up to ERFDAT1 in 8.
        const QString digits = QString::number(suffix);
        const QString fields[] = {u"AUTOR"_s, u"AUFDAT"_s, u"UEBERVON"_s, u"QAL"_s, u"ERFNAME"_s, u"ERFDAT"_s};
        for (qsizetype i = 0; i < qsizetype(std::size(fields)); ++i)
            title->SetValue(3 + i, source.GENDATA_GetFieldContent(fields[i] + digits));
    }
    const QString dictionaries[] = {u"LBSTRAT"_s, u"LBPETRO"_s, u"LBGENES"_s};
    for (int32_t r = 0; r < layers->RecordCount(); ++r) {
        const TWClass_Record& from = *layers->GetRecord(r);
        TWClass_Record& to = *versionTable->AppendObjectRecord(false);
        const qsizetype sourceFields = from.FieldDefs() ? from.FieldDefs()->Count() : 0;
        const qsizetype destinationFields = to.FieldDefs() ? to.FieldDefs()->Count() : 0;
        // The destination has its fields one place further on: source fields 2 to 14 go to 3 to
        // 15. Both field counts limit the loop, so a shorter structure on either side just ends
        // the copy earlier.
        for (qsizetype field = 2; field <= 14 && field < sourceFields && field + 1 < destinationFields; ++field) {
            QString value = from.GetValue(field);
            // A text the code list cannot read (or a list not loaded) stays as it was.
            if (converter && field >= 3 && field <= 5 && !value.isEmpty()) {
                // Source fields 3, 4 and 5 hold stratigraphy, petrography and genesis, in the
                // order of the dictionaries array; field 4 therefore uses entry 1, LBPETRO.
                const QString converted = converter->CreateTreeSEPModify(dictionaries[field - 3], value);
                if (!converted.isEmpty())
                    value = converted;
            }
            to.SetValue(field + 1, value);
        }
    }
    // Advances the caller's counter only after the layers are in, so that the next call fills the
    // following version.
    ++version;
    return title;
}

void TWClass_BorlexObjectConverter::CONVERT_KRUV1ToKRUV2(TWClass_BorlexObject& source)
{
    // This copy goes first; the fields set afterwards would otherwise be open to being overwritten
    // by it.
    TABLES_AssignDataByFieldName(source, u"KRUVSTAM"_s, u"KRU2STAM"_s, nullptr);
    GENDATA_SetFieldContent(u"ORIGNAME"_s, source.GENDATA_GetFieldContent(u"LONGNAME"_s), true);
    SetDrillingStart(*this, source);

    const QString inflow = source.GENDATA_GetFieldContent(u"GWM_AN"_s);
    const QString rest = source.GENDATA_GetFieldContent(u"GWM_RU"_s);
    const QString restDate = source.GENDATA_GetFieldContent(u"GWM_RUDAT"_s);
    // One of the three values is enough for a groundwater record; with none of them, the table is
    // not even created.
    if (!inflow.isEmpty() || !rest.isEmpty() || !restDate.isEmpty()) {
        if (TWClass_Table* groundwater = TABLES_CreateObjectTable(u"KRU2GRDW"_s)) {
            TWClass_Record& record = *groundwater->AppendObjectRecord(false);
            record.SetValue(2, inflow);
            record.SetValue(3, rest);
            if (!restDate.isEmpty()) {
                const TDateParts parts(restDate);
                // A full date goes into field 4. A partial one such as "00.05.1998" is kept as
                // parts instead, with "00", "05" and "1998" in fields 9 to 11, so that what is
                // known of it is not lost.
                if (parts.IsDate()) {
                    record.SetValue(4, restDate);
                } else {
                    record.SetValue(9, parts.Day);
                    record.SetValue(10, parts.Month);
                    record.SetValue(11, parts.Year);
                }
            }
        }
    }

    // Version tables that are missing or empty take no number. All three read the first
    // version's title fields.
    int32_t version = 1;
    // The counter runs through the three calls. If the second table is empty, the first becomes
    // version 1 and the third version 2.
    for (const QString& table : {u"KRUVSVV1"_s, u"KRUVSVV2"_s, u"KRUVSVV3"_s})
        CopyLayerVersion(source, table, nullptr, version, 1);
    TTABS_UpdateTempTables(19, LayerVersionTables);

    const std::pair<QString, QString> tables[] = {{u"KRUVBOHR"_s, u"KRU2BOHR"_s}, {u"KRUVVERF"_s, u"KRU2VERF"_s},
                                                  {u"KRUVROHR"_s, u"KRU2ROHR"_s}, {u"KRUVSEIN"_s, u"KRU2SEIN"_s},
                                                  {u"KRUVSPUE"_s, u"KRU2SPUE"_s}, {u"KRUVFILT"_s, u"KRU2FILT"_s}};
    for (const auto& [from, to] : tables)
        TABLES_AssignDataByFieldName(source, from, to, nullptr);
    // The sample part lands in "PENTA"; the source's own structure keeps its field name.
    const QStringList renames = {u"PART|PENTA"_s};
    TABLES_AssignDataByFieldName(source, u"KRUVPROB"_s, u"KRU2PROB"_s, &renames);
    TABLES_AssignDataByFieldName(source, u"SONDREG"_s, u"KRU2SNDR"_s, nullptr);
    TABLES_AssignDataByFieldName(source, u"SONDDATA"_s, u"KRU2SNDD"_s, nullptr);
    TABLES_SetUpdateFlagsBeforeImport();
}

void TWClass_BorlexObjectConverter::TranslateKRUV2Codes(const TWClass_BorlexObject& source,
                                                        const QString& sourceDescriptor,
                                                        const QString& destinationDescriptor,
                                                        const QStringList& translations)
{
    // Replaces codes in records that already exist, so the copy by field names for the same pair
    // of tables must have run. Destinations other than the four named below are left unchanged.
    const TWClass_Table* from = source.TABLES_FindTable(sourceDescriptor);
    TWClass_Table* to = TABLES_FindTable(destinationDescriptor);
    if (!to)
        return;
    // Handled before the source table is checked, since the samples get fixed values and need
    // nothing from their source records.
    if (destinationDescriptor == u"KRU2PROB"_s) {
        for (int32_t i = 0; i < to->RecordCount(); ++i) {
            RegionalSetField(*to->GetRecord(i), u"UEBERVON"_s, u"FR"_s);
            RegionalSetField(*to->GetRecord(i), u"PMAT"_s, QString());
        }
        return;
    }
    if (!from)
        return;
    // Positions cannot be used for pairing, because the copy leaves out empty source records and
    // the later ones move up.
    const QHash<int32_t, const TWClass_Record*> sources = RecordsById(*from);
    for (int32_t i = 0; i < to->RecordCount(); ++i) {
        TWClass_Record& record = *to->GetRecord(i);
        const TWClass_Record* original = sources.value(record.RecordID);
        if (!original)
            continue;
        // The destination field is emptied, then takes the translation of the source code; the
        // code without translation is returned for the note.
        const auto translate = [&](const QString& field, const QString& sourceField) {
            // Emptying first removes an untranslated code that the copy by names may have put
            // here. The code is then read from the source record, so it is not lost by this step.
            RegionalSetField(record, field, QString());
            const QString code = RegionalFieldOf(*original, sourceField);
            const QString translation = code.isEmpty() ? QString() : TranslatedCode(translations, code);
            if (!translation.isEmpty())
                RegionalSetField(record, field, translation);
            // Empty when the code was translated or there was none. Otherwise the caller gets the
            // code back and keeps it in a remark.
            return translation.isEmpty() ? code : QString();
        };
        if (destinationDescriptor == u"KRU2BOHR"_s) {
            const QString method = translate(u"BLVERF"_s, u"BLVERF"_s);
            const QString tool = translate(u"BLWERK"_s, u"BLWERK"_s);
            // Collects the codes without translation: method "x" and tool "y" give "V:x W:y", the
            // tool alone gives "W:y". BLBEM is set in each case, so it becomes empty when both
            // were translated.
            QString note = method.isEmpty() ? QString() : u"V:"_s + method;
            if (!tool.isEmpty())
                note += (note.isEmpty() ? u"W:"_s : u" W:"_s) + tool;
            RegionalSetField(record, u"BLBEM"_s, note);
        } else if (destinationDescriptor == u"KRU2ROHR"_s) {
            // Unlike the drilling remark, this one is written only when a code is left over;
            // otherwise AB_BEM keeps its value.
            if (const QString material = translate(u"ELMAT"_s, u"ELMAT"_s); !material.isEmpty())
                RegionalSetField(record, u"AB_BEM"_s, u"M:"_s + material);
        } else if (destinationDescriptor == u"KRU2FILT"_s) {
            if (const QString method = translate(u"M_ART"_s, u"MESART"_s); !method.isEmpty())
                RegionalSetField(record, u"BEMERK"_s, u"A:"_s + method);
            // The field has another name in the destination, so the copy by names cannot have
            // filled it.
            RegionalSetField(record, u"GWL"_s, RegionalFieldOf(*original, u"GWLNR"_s));
            RegionalSetField(record, u"SCHLITZW"_s, RegionalFieldOf(*original, u"SCHLITZW"_s));
        }
    }
}

void TWClass_BorlexObjectConverter::CONVERT_SEPToKRUV2(TWClass_BorlexObject& source,
                                                       const TWClass_ObjectConversion* conversion)
{
    // Read before the object is touched: if the file cannot be opened, the exception leaves the
    // destination as it was.
    const QStringList translations = ReadSystemLibraryList(u"SEPTOKRUV2.INI"_s);
    const QString master = RegionalMasterTable(source.ObjectDescriptor());
    TABLES_AssignDataByFieldName(source, master, u"KRU2STAM"_s, nullptr);

    GENDATA_SetFieldContent(u"ORIGNAME"_s, source.GENDATA_GetFieldContent(u"LONGNAME"_s), true);
    SetDrillingStart(*this, source);
    GENDATA_SetFieldContent(u"BRGZWECK"_s, QString(), true);
    // The test looks at the source, not at the copied field. "F" is used only where the source
    // states nothing.
    if (source.GENDATA_GetFieldContent(u"KOORDFIN"_s).isEmpty())
        GENDATA_SetFieldContent(u"KOORDFIN"_s, u"F"_s, true);
    GENDATA_SetFieldContent(u"HFIND"_s, u"F"_s, true);
    // The copy of the master table may have brought these in from the source; they are blanked for
    // the new object.
    for (const QString& field : {u"ERFNAME"_s, u"ERFDAT"_s, u"AUTOR"_s, u"AUFDAT"_s})
        GENDATA_SetFieldContent(field, QString(), true);
    GENDATA_SetFieldContent(u"VERTR"_s, u"2"_s, true);
    GENDATA_SetFieldContent(u"UEBERVON"_s, u"FR"_s, true);
    // Calculated from the coordinates of this object, not of the source, so the master table must
    // have been copied before. It replaces a sheet number taken over by that copy.
    GENDATA_SetFieldContent(u"TK25"_s,
                            TK25SheetNumberTextChecked(GENDATA_GetFieldContentReal(u"YCOORD"_s),
                                                       GENDATA_GetFieldContentReal(u"XCOORD"_s)),
                            true);
    // The stratigraphy of the last layer record stands for the whole borehole. Without layers the
    // field is not touched.
    if (const TWClass_Table* layers = source.TABLES_FindTable(u"TRMSVGEO"_s); layers && layers->RecordCount() > 0)
        GENDATA_SetFieldContent(u"STRAT"_s, RegionalFieldOf(*layers->GetRecord(layers->RecordCount() - 1), u"STRAT"_s),
                                true);
    // Runs after the fixed values, so where a map writes one of those fields, the map's value is
    // the one that stays.
    if (DictTransformer())
        ApplyFieldMaps(source.TABLES_FindTable(master), TABLES_FindTable(u"KRU2STAM"_s), false);

    int32_t version = 1;
    // The title fields 3 to 5 have been filled by CopyLayerVersion from the names ending in 0 and
    // are replaced here by the source's own editor and date and by "FR". Fields 6 to 8 keep what
    // that call wrote.
    if (TWClass_Record* title = CopyLayerVersion(source, u"TRMSVGEO"_s, conversion, version, 0)) {
        title->SetValue(3, source.GENDATA_GetFieldContent(u"BEARBEITER"_s));
        title->SetValue(4, source.GENDATA_GetFieldContent(u"BEARB_DAT"_s));
        title->SetValue(5, u"FR"_s);
    }
    TTABS_UpdateTempTables(19, LayerVersionTables);

    // A VUHBRUNN object has its filters in a table of its own, but they go to the same destination
    // as the others.
    const QString filters = Ext_SameTextAZ(source.ObjectDescriptor(), u"VUHBRUNN"_s) ? u"VUHFILTR"_s : u"ASBFILTR"_s;
    const std::pair<QString, QString> tables[] = {
        {u"ASBBOHRL"_s, u"KRU2BOHR"_s}, {u"ASBVERFL"_s, u"KRU2VERF"_s}, {u"ASBROHRE"_s, u"KRU2ROHR"_s},
        {u"ASBSEINB"_s, u"KRU2SEIN"_s}, {filters, u"KRU2FILT"_s},       {u"TRMPROBE"_s, u"KRU2PROB"_s},
        {u"SONDDATA"_s, u"KRU2SNDD"_s}, {u"SONDREG"_s, u"KRU2SNDR"_s}};
    // The order within a round matters: the copy creates the records, the list replaces their
    // codes, and the field maps run last and can change the result again.
    for (const auto& [from, to] : tables) {
        TABLES_AssignDataByFieldName(source, from, to, nullptr);
        TranslateKRUV2Codes(source, from, to, translations);
        if (!DictTransformer() || !conversion || !conversion->DictTransformers())
            continue;
        // A destination without a transformer of its own skips this step and keeps the codes from
        // the list.
        if (const TWClass_DictCodeTransformer* own = conversion->DictTransformers()->GetDictTransformer(to)) {
            CONVERT_InitTransformer(own);
            ApplyFieldMaps(source.TABLES_FindTable(from), TABLES_FindTable(to), false);
        }
    }
    TABLES_SetUpdateFlagsBeforeImport();
}

void TWClass_BorlexObjectConverter::WriteWoeldauGroundwater(TSVO_GWaterPics& pictures, TWClass_Table& groundwater)
{
    // Writes groundwater pictures as records, first types 2 and 3, joined in pairs where possible,
    // then types 1, 4 and 7. The first pass frees the pictures it has written, so the collection
    // cannot be used again for them afterwards.
    const auto depth = [](double value) { return Ext_FloatToStrFixedDot(value, 2); };
    const auto date = [](const QString& text) { return Ext_LocalDateToDMYText(text.trimmed()); };
    for (qsizetype i = 0; i < pictures.Count();) {
        const TSVO_GWaterPic* picture = pictures.At(i);
        if (picture->GWType != 2 && picture->GWType != 3) {
            ++i;
            continue;
        }
        TWClass_Record& record = *groundwater.AppendObjectRecord(false);
        record.SetValue(2, picture->GWType == 2 ? u"gwf"_s : u"gws"_s);
        // With a partner one record holds both: the partner's depth and date in fields 3 and 4,
        // this picture's in 6 and 7. Alone, the picture takes 3 and 4, and 6 and 7 are not set.
        if (const TSVO_GWaterPic* partner = pictures.FindSecondGW(picture)) {
            record.SetValue(3, depth(partner->LG));
            record.SetValue(4, date(partner->Txt));
            record.SetValue(6, depth(picture->LG));
            record.SetValue(7, date(picture->Txt));
            // The partner is freed once its values are written; left in the list, it would be
            // found again and give a second record.
            pictures.FreeItem(partner);
        } else {
            record.SetValue(3, depth(picture->LG));
            record.SetValue(4, date(picture->Txt));
        }
        pictures.FreeItem(picture);
        // One or two entries are gone and the partner may have stood before i, so the search
        // starts again from the front. It ends because each restart follows at least one removal.
        i = 0;
    }
    // The remaining types need no partner and are only read here, so a plain loop is enough. A
    // type without a name in the list gets no record.
    for (qsizetype i = 0; i < pictures.Count(); ++i) {
        const TSVO_GWaterPic* picture = pictures.At(i);
        const QString kind = picture->GWType == 1   ? u"gwa"_s
                             : picture->GWType == 4 ? u"gwr"_s
                             : picture->GWType == 7 ? u"gwsw"_s
                                                    : QString();
        if (kind.isEmpty())
            continue;
        TWClass_Record& record = *groundwater.AppendObjectRecord(false);
        record.SetValue(2, kind);
        record.SetValue(3, depth(picture->LG));
        record.SetValue(4, date(picture->Txt));
    }
    groundwater.STATE_SetFullUpdateFlags();
}

void TWClass_BorlexObjectConverter::CONVERT_SEPToWoeldau(TWClass_BorlexObject& source)
{
    TABLES_AssignDataByFieldName(source, RegionalMasterTable(source.ObjectDescriptor()), u"WDUKRZT1"_s, nullptr);
    const std::pair<QString, QString> tables[] = {
        {u"D4022_01"_s, u"D4022_01"_s}, {u"D4022_02"_s, u"D4022_02"_s}, {u"TRMPROBE"_s, u"WDUPROBE"_s},
        {u"ASBBOHRL"_s, u"WDUBOHRL"_s}, {u"ASBVERFL"_s, u"WDUVERFL"_s}, {u"ASBROHRE"_s, u"WDUROHRE"_s},
        {u"ASBSEINB"_s, u"WDUSEINB"_s}, {u"ASBFILTR"_s, u"WDUFILTR"_s}, {u"ASBSTAMM"_s, u"WDUSTAMM"_s},
        {u"SONDDATA"_s, u"SONDDATA"_s}, {u"SONDREG"_s, u"SONDREG"_s}};
    // Some tables keep their descriptor on both sides; the source and this object are separate, so
    // equal names do not clash.
    for (const auto& [from, to] : tables)
        TABLES_AssignDataByFieldName(source, from, to, nullptr);

    TSVO_GWaterPics all;
    if (source.GWATER_CalculatePictures(u"TRMSVGEO"_s, all)) {
        // Only the kinds the Woeldau table knows; the collection owns its pictures, so the others
        // are freed here.
        for (qsizetype i = all.Count() - 1; i >= 0; --i) {
            const uint8_t kind = all.At(i)->GWType;
            // The types kept here are the ones WriteWoeldauGroundwater gives a name; a new type
            // has to be added in both places.
            if (kind != 1 && kind != 2 && kind != 3 && kind != 4 && kind != 7)
                all.AtFree(i);
        }
        // The table is asked for only when a picture is left, so an object without groundwater
        // data does not get an empty one.
        if (all.Count() > 0) {
            if (TWClass_Table* groundwater = TABLES_TableNeeded(u"WDUGW"_s))
                WriteWoeldauGroundwater(all, *groundwater);
        }
    }
    TABLES_AssignDataByFieldName(source, u"TRMSVGEO"_s, u"WDUSVGEO"_s, nullptr);
}
