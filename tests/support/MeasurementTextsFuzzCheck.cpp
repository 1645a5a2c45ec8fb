/*
 * Runs one input through the text readers, the macros and the formula evaluation of the
 * measurement model, and aborts through Failed on a wrong outcome. CheckMeasurementTextsInput
 * passes the input on in two forms: decoded text for the macro, evaluation, method and default
 * checks, and a temporary file for the rule, programme and comparison list checks. Those three
 * take a snapshot of a small starting list, import the file, and then expect either the untouched
 * snapshot or a list that survives being written and read again. The data type is shared state:
 * the programme and comparison list checks empty and refill parts of it, so the evaluation, which
 * only reads it, comes before them.
 */
#include "MeasurementTextsFuzzCheck.h"

#include "FuzzCheckSupport.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/text/TBorlexStringList.h"
#include "measurementdata/evaluation/TW_Macro.h"
#include "measurementdata/evaluation/TW_MacroParameter.h"
#include "measurementdata/evaluation/TW_MacroParameters.h"
#include "measurementdata/evaluation/TW_MacroParser.h"
#include "measurements/model/TW_CompList.h"
#include "measurements/model/TW_CompListField.h"
#include "measurements/model/TW_CompListFields.h"
#include "measurements/model/TW_CompListGroup.h"
#include "measurements/model/TW_CompListGroups.h"
#include "measurements/model/TW_CompLists.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "measurements/model/TW_MesProgram.h"
#include "measurements/model/TW_MesPrograms.h"
#include "measurements/model/TW_MesValueMethod.h"
#include "measurements/model/TW_MesValueMethods.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_CalcFormula.h"
#include "schema/tables/TW_CalcFormulas.h"
#include "schema/tables/TW_Plausibilities.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace MeasurementTextsFuzzCheckDetail {

// Kept as a UTF-16 array so that it can be a compile-time constant; its users turn it into a
// QString where they need one.
constexpr char16_t Descriptor[] = u"FUZ";

// A system description with one data type: a number parameter in mg/l, one that allows negative
// values and a text parameter.
std::unique_ptr<TWClass_MeasurementDescription> FuzzDescription()
{
    auto description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    description->DescriptionType = mesdest_System;
    auto* dataType = description->DataTypes()->AddClassToCollection<TWClass_MeasurementDataType>();
    dataType->SetDescriptor(QString::fromUtf16(Descriptor));
    dataType->SetDisplayNameCLDefault(u"Fuzz"_s);
    auto* group =
        dataType->MeasurementParameterGroups()->AddClassToCollection<TWClass_MeasurementParameterGroup>();
    group->SetDescriptor(u"G"_s);
    TWClass_FieldDefs* fields = group->ParamDefs();
    fields->AddField(u"NUM"_s, u"N"_s, 0, QString(), QString(), u"mg/l"_s, u"G"_s, QString(), u"NUM"_s, 0, 1,
                     2, 20);
    TWClass_FieldDef* negative = fields->AddField(u"NEG"_s, u"N"_s, 0, QString(), QString(), QString(),
                                                  u"G"_s, QString(), u"NEG"_s, 0, 2, 3, 20);
    negative->SetMesParamNegativeAllowed(true);
    fields->AddField(u"TXT"_s, u"C"_s, 0, QString(), QString(), QString(), u"G"_s, QString(), u"TXT"_s, 0, 3,
                     0, 40);
    return description;
}

// Being noreturn is part of the contract: Reads has no return after its last handler, and the
// checks go on to index lists whose sizes were compared just before.
[[noreturn]] void Failed(const char* check, const QString& detail)
{
    FuzzCheckFailed(check, detail);
}

// Runs a reader; an EBorlexError is a refusal (false), anything else a failure.
bool Reads(const char* check, const std::function<void()>& read)
{
    // Handlers are tried in order, so the one for a refusal has to stand ahead of the general one.
    // Whether false is acceptable is left to the caller: the import checks allow it, the macro
    // checks turn it into a failure.
    try {
        read();
        return true;
    } catch (const EBorlexError&) {
        return false;
    } catch (const std::exception& e) {
        Failed(check, QString::fromUtf8(e.what()));
    }
}

// Takes the same text through the three macro types, with a new macro for each type so that no
// parameters carry over from the type before.
void CheckMacros(const QString& text)
{
    for (const TMacroType type : {mpmact_Numeric, mpmact_Text, mpmact_Condition}) {
        auto macro = TW_Borlex::CreateRoot<TWClass_Macro>();
        macro->SetMacro(text);
        macro->SetMacroType(type);
        if (!Reads("macro split", [&] { macro->PrepareMacroParameters(); }))
            Failed("macro split", u"refused"_s);
        TWClass_MacroParameters* parameters = macro->MacroParameters();
        // A token needs two dollar signs, so half their number, rounded down, is the upper limit.
        // "$A$>$B$" has four signs and may give two parameters; "$A" has one sign and may give
        // none.
        if (parameters->Count() > text.count(u'$') / 2)
            Failed("macro split", u"more parameters than tokens"_s);
        // Splitting again has to start from the text and not append to the earlier result: two
        // parameters after the first call must not become four after the second.
        macro->PrepareMacroParameters();
        if (parameters->Count() > text.count(u'$') / 2)
            Failed("macro split", u"a second split added parameters"_s);
        for (qsizetype i = 0; i < parameters->Count(); ++i) {
            TWClass_MacroParameter* parameter = parameters->Parameter(i);
            // The index spreads types, values and flags over the parameters. Parameter 0 gets the
            // record structure type, "$X$" and true; parameter 1 the data type, "-2.5" and false;
            // parameter 3 the data type, "$X$" and false. The value "$X$" looks like a token
            // itself, so a replacement that went over its own result again would show up in the
            // length check further down.
            parameter->SetParameterType(i % 2 ? mpaty_DataType : mpaty_RecordStructure);
            parameter->SetRecordValueFromValue(i % 3 ? u"-2.5"_s : u"$X$"_s, i % 4 == 0);
        }
        // The length limit checked after this step grows with the parameters and the tokens. For
        // "$A$>1" with one parameter it is 5 + 40 * 2 * 2 = 165 characters, far above an honest
        // result but soon passed by replacements that feed on themselves.
        if (!Reads("macro values", [&] {
                macro->FormatValues();
                macro->BuildFinalMacro();
            }))
            Failed("macro values", u"refused"_s);
        // Each token is replaced once by a value of at most a few characters more than its own.
        if (macro->FinalMacro().size() >
            text.size() + 40 * (parameters->Count() + 1) * (text.count(u'$') / 2 + 1))
            Failed("macro final text", u"too long"_s);
        (void)macro->CalculationMacro();
    }
}

// A record of the data type that formulas may write into.
TWClass_Record* FuzzRecord(TWClass_Table& table)
{
    // The fields are looked up by name, so the table's structure must hold the field definitions
    // before this is called. The returned pointer refers to a row of the table and is of use only
    // while the table lives.
    TWClass_Record* record = table.AppendRecord();
    for (const auto& [field, value] :
         {std::pair{u"INVID"_s, u"P1"_s}, std::pair{u"SMPID"_s, u"1"_s},
          std::pair{u"SMPDATE"_s, u"01.02.2020"_s}, std::pair{u"NUM"_s, u"2.5"_s},
          std::pair{u"NEG"_s, u"-1"_s}, std::pair{u"TXT"_s, u"abc"_s}})
        record->SetValue(record->FindFieldIndex(field), value);
    return record;
}

// The text as a rule (condition and message) and as a formula of the data type on a fixed record:
// bad text never raises out of an evaluation.
void CheckEvaluation(const TWClass_MeasurementDescription& description, const QString& text)
{
    const QString descriptor = QString::fromUtf16(Descriptor);
    // The description must contain the data type, as the result is used without a test. The caller
    // ensures this by passing the description in which it found the type, or one made by
    // FuzzDescription.
    const TWClass_MeasurementDataType* dataType = description.DATATYPE_ROOT_FindDataType(descriptor);
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    // This has to come before the first FuzzRecord, which finds its columns through these
    // definitions.
    dataType->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->TableStructure()->FieldDefs(),
                                                     dtfltp_CompleteTable);
    TWClass_Record* record = FuzzRecord(*table);
    // A second row, equal to the first except for column 1, so that the table handed to the parser
    // holds more than the record being evaluated.
    FuzzRecord(*table)->SetValue(1, u"2"_s);
    // Builds a new parser for each evaluation, so that nothing prepared for the rules reaches the
    // formulas. The callback ignores which data type and which other name are asked for and hands
    // out the same table, so a text naming a foreign type still meets data. It holds the table by
    // reference, which works because the table is declared outside and outlives the parsers.
    const auto prepare = [&] {
        auto parser = TW_Borlex::CreateRoot<TWClass_MacroParser>();
        parser->SetDataTypeDescriptor(descriptor);
        parser->MeasurementDescription = const_cast<TWClass_MeasurementDescription*>(&description);
        parser->OnGetDataTypeData = [&table](TWClass_MacroParser&, const QString&, const QString&) {
            return table.get();
        };
        return parser;
    };
    try {
        auto rules = TW_Borlex::CreateRoot<TWClass_Plausibilities>();
        rules->AddPlausibility(u"Fuzz [NUM]"_s, text, text);
        for (const TPlausibilityCalculationOptions options :
             {TPlausibilityCalculationOptions{},
              TPlausibilityCalculationOptions{tplclcopt_DontCalcEmptyParameters}}) {
            auto parser = prepare();
            // The rules are prepared first, then calculated for the record, and only then is the
            // outcome collected into info. The content of info is not looked at; what counts is
            // that the three steps end without an exception.
            parser->InitializePlausibilities(*rules, PlausiTypeSet(pt_Error));
            parser->CalculateRecordPlausibilities(*record, options);
            TTW_ValidInfo info;
            parser->SetPlausibilityValidInfo(info);
        }
        auto formulas = TW_Borlex::CreateRoot<TWClass_CalcFormulas>();
        // One formula writes to the number parameter and one to the text parameter, so the same
        // text is evaluated both for a numeric and for a textual result.
        for (const auto& [destination, provideText] :
             {std::pair{u"NUM"_s, false}, std::pair{u"TXT"_s, true}}) {
            auto* formula = formulas->AddClassToCollection<TWClass_CalcFormula>();
            formula->SetFormel(text);
            formula->SetCondition(text);
            formula->SetDestination(destination);
            formula->SetProvideText(provideText);
            formula->SetActive(true);
            // Both destinations already hold a value, 2.5 and "abc", so the formulas are allowed
            // to replace what is there.
            formula->SetOverwrite(true);
        }
        // With the text as its own condition, a formula may be held back by what the condition
        // yields. This copy of the first formula has an empty condition, so its evaluation does
        // not depend on that.
        auto* unconditioned =
            static_cast<TWClass_CalcFormula*>(formulas->AddClassCopyToCollection(formulas->Formula(0)));
        unconditioned->SetCondition(QString());
        auto parser = prepare();
        TMESSaveOptions options;
        parser->CalculateRecordFormulas(*formulas, tuc_original, *record, -1, options);
        // The function needs a place to report success, but either answer is fine here, so ok is
        // not read afterwards.
        bool ok = false;
        (void)EvaluateRecordFormulaOnce(text, *record, *table->TableStructure()->FieldDefs(),
                                        trecfcopt_EmptyValuesToZero, ok);
    } catch (const std::exception& e) {
        Failed("evaluation", QString::fromUtf8(e.what()));
    }
}

// The bytes are written without text mode, so line ends are not translated and the final
// comparison with the input can be exact. The file is closed on return, before a reader opens it.
void WriteFile(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        Failed("file", u"cannot write "_s + fileName);
}

// The snapshot that CheckRules compares: name, formula and message of the rules in list order. A
// change to another property of a rule would go unnoticed here.
QString RulesText(const TWClass_Plausibilities& rules)
{
    QString text;
    for (qsizetype i = 0; i < rules.Count(); ++i) {
        const TWClass_Plausibility* rule = rules.Plausibility(i);
        text += rule->Name() + u'|' + rule->Formula() + u'|' + rule->MessageMacro() + u'\n';
    }
    return text;
}

void CheckRules(const QString& fileName, const QString& folder)
{
    auto rules = TW_Borlex::CreateRoot<TWClass_Plausibilities>();
    // The list starts with one rule, because only a list with content can show that a refused
    // import left it alone.
    rules->AddPlausibility(u"Kept"_s, u"$A$>1"_s, u"m"_s);
    const QString before = RulesText(*rules);
    if (!Reads("rule text", [&] { rules->ImportPlausis(fileName); })) {
        if (RulesText(*rules) != before)
            Failed("rule text", u"a refused text changed the rules"_s);
        return;
    }
    // Only what was read is written back (a save costs a flush to the disk).
    if (RulesText(*rules) == before)
        return;
    // The name differs from that of the input file, which must keep its bytes for the comparison
    // at the end of the run.
    const QString written = folder + u"/rules.txt"_s;
    rules->ExportPlausis(written);
    auto again = TW_Borlex::CreateRoot<TWClass_Plausibilities>();
    if (!Reads("rule text", [&] { again->ImportPlausis(written); }))
        Failed("rule text", u"the written text is refused"_s);
    // The numbers are compared before the loop, since the loop uses an index of the first list for
    // the second one as well.
    if (again->Count() != rules->Count())
        Failed("rule text", u"the written rules read back as another number"_s);
    for (qsizetype i = 0; i < rules->Count(); ++i) {
        const TWClass_Plausibility* first = rules->Plausibility(i);
        const TWClass_Plausibility* second = again->Plausibility(i);
        // Names read into a list that holds them already are numbered.
        if (!second->Name().startsWith(first->Name()) || second->Formula() != first->Formula() ||
            (!first->Formula().isEmpty() && second->MessageMacro() != first->MessageMacro()))
            Failed("rule text", u"rule "_s + first->Name() + u" reads back otherwise"_s);
    }
}

// The snapshot of the programmes: their names and field lists in order, without the other
// properties a programme may have.
QString ProgrammesText(const TWClass_MesPrograms& programs)
{
    QString text;
    for (qsizetype i = 0; i < programs.Count(); ++i)
        text += programs.Program(i)->Name() + u'|' + programs.Program(i)->FieldList()->Text();
    return text;
}

// Works on the programmes of the shared data type, not on a list of its own, because import and
// export are methods of the data type. It empties them at the start and leaves its own behind.
void CheckProgrammes(TWClass_MeasurementDataType& dataType, const QString& fileName, const QString& folder)
{
    TWClass_MesPrograms* programs = dataType.MesPrograms();
    programs->FreeAll();
    auto* kept = programs->AddClassToCollection<TWClass_MesProgram>();
    kept->SetName(u"Kept"_s);
    kept->FieldList()->AddString(u"NUM"_s);
    const QString before = ProgrammesText(*programs);
    if (!Reads("programme text", [&] { dataType.MESPROGRAMS_Import(fileName); })) {
        if (ProgrammesText(*programs) != before)
            Failed("programme text", u"a refused text changed the programmes"_s);
        return;
    }
    if (ProgrammesText(*programs) == before)
        return;
    const QString written = folder + u"/programmes.txt"_s;
    dataType.MESPROGRAMS_Export(written);
    // The written text is read back into the very collection it came from. The copy has to be
    // taken before the collection is emptied, or there would be nothing left to compare with.
    const auto read = programs->CreateCopy();
    programs->FreeAll();
    if (!Reads("programme text", [&] { dataType.MESPROGRAMS_Import(written); }))
        Failed("programme text", u"the written text is refused"_s);
    // CreateCopy hands back a more general type; the object behind it was copied from a
    // TWClass_MesPrograms, so the cast restores the type it has.
    const auto* first = static_cast<const TWClass_MesPrograms*>(read.get());
    if (programs->Count() != first->Count())
        Failed("programme text", u"the written programmes read back as another number"_s);
    for (qsizetype i = 0; i < first->Count(); ++i) {
        if (!programs->Program(i)->Name().startsWith(first->Program(i)->Name()) ||
            programs->Program(i)->FieldList()->Text() != first->Program(i)->FieldList()->Text())
            Failed("programme text",
                   u"programme "_s + first->Program(i)->Name() + u" reads back otherwise"_s);
    }
}

// Seventeen significant digits tell any two different doubles apart, so even the smallest change
// of a limit alters the snapshot: 0.1 appears as 0.10000000000000001.
QString LimitsText(const TWClass_CompList& list)
{
    QString text = list.ListName() + u'|' + list.Stand() + u'|' + list.Short() + u'\n';
    const TWClass_CompListFields* fields = list.CompListFields();
    for (qsizetype i = 0; i < fields->Count(); ++i) {
        const TWClass_CompListField* field = fields->ListField(i);
        text += field->Field()->Field_Name() + u'=' + QString::number(field->Value(), 'g', 17) + u'[' +
                field->Field()->Field_Unit() + u"]\n"_s;
    }
    return text;
}

// The comparison lists hang below groups of the data type, so a group is made first. FreeAll
// removes what an earlier run on the same data type may have left.
void CheckCompList(TWClass_MeasurementDataType& dataType, const QString& fileName, const QString& folder)
{
    TWClass_CompListGroups* groups = dataType.CompareLists();
    groups->FreeAll();
    TWClass_CompLists* lists = groups->AddGroup(u"Group"_s)->CompLists();
    TWClass_CompList* list = lists->AddList(u"Kept"_s);
    const QString before = LimitsText(*list);
    if (!Reads("comparison list", [&] { list->ImportFromFile(fileName); })) {
        if (LimitsText(*list) != before)
            Failed("comparison list", u"a refused text changed the list"_s);
        return;
    }
    if (LimitsText(*list) == before)
        return;
    const QString written = folder + u"/complist.txt"_s;
    list->ExportToFile(written);
    // The list read back stands next to the first one in the same group and starts under another
    // name. The comparison below therefore also demands that the import takes over the list name
    // from the file.
    TWClass_CompList* again = lists->AddList(u"Again"_s);
    if (!Reads("comparison list", [&] { again->ImportFromFile(written); }))
        Failed("comparison list", u"the written text is refused"_s);
    const TWClass_CompListFields* first = list->CompListFields();
    const TWClass_CompListFields* second = again->CompListFields();
    if (second->Count() != first->Count() || again->ListName() != list->ListName() ||
        again->Stand() != list->Stand() || again->Short() != list->Short())
        Failed("comparison list", u"the written list reads back otherwise:\n"_s + LimitsText(*list));
    for (qsizetype i = 0; i < first->Count(); ++i) {
        const TWClass_CompListField* a = first->ListField(i);
        const TWClass_CompListField* b = second->ListField(i);
        // The tolerance is relative above 1 and absolute below, since a value may lose its last
        // digits on the way through text. A limit of 250 may differ by 2.5e-10, one of 0.5 by
        // 1e-12.
        const double scale = std::max(1.0, std::fabs(a->Value()));
        if (a->Field()->Field_Name() != b->Field()->Field_Name() ||
            a->Field()->Field_Unit() != b->Field()->Field_Unit() ||
            std::fabs(a->Value() - b->Value()) > 1e-12 * scale)
            Failed("comparison list",
                   u"a limit reads back otherwise:\n"_s + LimitsText(*list) + LimitsText(*again));
    }
}

// The import is expected to be all or nothing. After a refusal only "Kept" may be there; after
// success the lines replace it, so three lines must give three methods and not four.
void CheckMethods(const QStringList& lines)
{
    auto methods = TW_Borlex::CreateRoot<TWClass_MesValueMethods>();
    auto* kept = methods->AddClassToCollection<TWClass_MesValueMethod>();
    kept->SetName(u"Kept"_s);
    if (!Reads("method lines", [&] { methods->ImportMethods(lines); })) {
        if (methods->Count() != 1 || methods->Method(0)->Name() != u"Kept"_s)
            Failed("method lines", u"refused lines changed the methods"_s);
        return;
    }
    if (methods->Count() != lines.size())
        Failed("method lines", u"another number of methods than lines"_s);
}

// Reads and writes the defaults three times, each time through a new record, so that only the text
// carries values from one pass to the next. The first pass takes the raw input, the second what
// the first wrote; the third must write exactly what the second wrote. Differences between the
// first two results are thus tolerated.
void CheckRecordDefaults(const TWClass_MeasurementDataType& dataType, const QString& text)
{
    TBorlexStringList lines;
    lines.SetText(text);
    QString previous;
    for (int pass = 0; pass < 3; ++pass) {
        auto record = TW_Borlex::CreateRoot<TWClass_Record>();
        if (!Reads("record defaults", [&] { dataType.EDIT_SetDefaultRecordText(*record, lines); }))
            Failed("record defaults", u"refused"_s);
        TBorlexStringList written;
        dataType.EDIT_GetDefaultRecordText(*record, written);
        // After one pass the text is in its written form and stays so.
        if (pass == 2 && written.Text() != previous)
            Failed("record defaults",
                   u"the written defaults read back otherwise:\n"_s + previous + written.Text());
        previous = written.Text();
        lines = written;
    }
}

} // namespace MeasurementTextsFuzzCheckDetail

void CheckMeasurementTextsInput(const uint8_t* data, size_t size)
{
    using namespace MeasurementTextsFuzzCheckDetail;
    const QByteArray bytes = FuzzInputBytes(data, size);
    // Bytes that are not valid UTF-8 become replacement characters here, while the file written
    // below keeps them as they came. The file readers therefore meet the raw bytes and do their
    // own decoding.
    const QString text = QString::fromUtf8(bytes);
    CheckMacros(text);

    // The folder is removed together with its files when this object is destroyed, so it must live
    // until the last check is done.
    QTemporaryDir folder;
    if (!folder.isValid())
        Failed("file", u"no temporary folder"_s);
    const QString fileName = folder.filePath(u"input.txt"_s);
    WriteFile(fileName, bytes);

    // The comparison lists take their parameters from the system's description.
    const bool installed = SystemMeasurementDescription() == nullptr;
    // A system description that is already installed is left in place. If it has no data type
    // "FUZ", a private description supplies one instead, and the evaluation gets that description
    // too.
    if (installed)
        SetSystemMeasurementDescription(FuzzDescription());
    TWClass_MeasurementDataType* dataType =
        SystemMeasurementDescription()->DATATYPE_ROOT_FindDataType(QString::fromUtf16(Descriptor));
    // dataType may point into this object, so it has to stay alive to the end of the function.
    auto ownDescription = dataType ? nullptr : FuzzDescription();
    if (!dataType)
        dataType = ownDescription->DATATYPE_ROOT_FindDataType(QString::fromUtf16(Descriptor));

    CheckEvaluation(ownDescription ? *ownDescription : *SystemMeasurementDescription(), text);
    CheckRules(fileName, folder.path());
    CheckProgrammes(*dataType, fileName, folder.path());
    CheckCompList(*dataType, fileName, folder.path());
    TBorlexStringList lines;
    lines.SetText(text);
    CheckMethods(lines.ToQStringList());
    CheckRecordDefaults(*dataType, text);

    // Only a description installed by this run is taken away again. dataType may belong to it, so
    // no check that uses dataType may follow.
    if (installed)
        SetSystemMeasurementDescription(nullptr);

    // Comes last, so that the comparison covers the three checks that import from this file.
    QFile read(fileName);
    if (!read.open(QIODevice::ReadOnly) || read.readAll() != bytes)
        Failed("file", u"a reader changed the file it read"_s);
}
