/*
 * Classifies soil layers by two table-driven stages and writes the outcome back into each layer's
 * record. Execute walks the objects of a query, and for each one loads it, lets ClassifyObject
 * pass every layer record to ClassifyRecord, and saves it. ClassifyRecord turns the record's
 * fields into inputs, classifies them and stores the result by field name. The main decision must
 * come first: it picks the group, and the property steps choose their class tables by that group
 * and extend the texts it began. Values that match no rule give an empty class, not an error.
 */
#include "queries/commands/TW_QueryMethod_CalcNEN.h"

#include "database/schema/TPJO_Database.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResultObject.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TTableTypeSet.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <climits>
#include <initializer_list>
#include <vector>

using namespace Qt::StringLiterals;

namespace TWQueryMethodCalcNENDetail {

// "Classification NEN 5104".
constexpr uint16_t TextClassification = 2265;

// ---- The main decision, as data ---------------------------------------------------------------

// The fractions a line of the main decision tests.
enum TNenFraction : uint8_t
{
    nfP002,
    nfP063,
    nfP2,
    nfP63,
    nfP200,
    nfPercZand,
    nfCount,
};

// A closed interval, both ends included. A bound left at its default doesn't limit that side.
struct TRange
{
    int32_t Lo = INT_MIN;
    int32_t Hi = INT_MAX;
    bool Holds(int32_t v) const { return Lo <= v && v <= Hi; }
};

struct TLineTest
{
    TNenFraction Fraction;
    TRange Range;
};

// One line: its tests (all must hold), then a new group (0 keeps the branch's), a soil letter, the
// code and the addition.
struct TMainLine
{
    std::vector<TLineTest> Tests;
    int32_t Group;
    const char16_t* Letter;
    const char16_t* Code;
    const char16_t* Add;
};

// A branch applies when its fraction is above the bound; it sets its group and letter first.
struct TMainBranch
{
    TNenFraction Fraction;
    // The value range that selects this branch, with an upper end where needed: the first branch
    // takes P002 from 1 to 8, so 9 falls through to the second.
    TRange Applies;
    int32_t Group;
    const char16_t* Letter;
    std::vector<TMainLine> Lines;
};

// The range of values strictly greater than the bound: Above(8) starts at 9. The bound must be
// below INT_MAX, or the addition overflows.
constexpr TRange Above(int32_t bound)
{
    return {bound + 1, INT_MAX};
}

// The order of branches and of lines is part of the rules, because the first match wins. With P002
// at 25 and PercZand at 60, both the Ks3 line (25 to 34) and the Kz1 line (18 to 25) hold, and Ks3
// is taken because it stands earlier. The table is built on the first call and shared afterwards;
// its texts are literals, so the stored pointers stay valid.
const std::vector<TMainBranch>& MainBranches()
{
    static const std::vector<TMainBranch> branches = {
        {nfP002, {1, 8}, 40, u"Z",
         {{{{nfP002, {1, 5}}, {nfP063, {1, 10}}}, 0, nullptr, u"Zs1", u"s1"},
          {{{nfP002, {1, 5}}, {nfP063, {11, 17}}}, 0, nullptr, u"Zs2", u"s2"},
          {{{nfP002, {1, 8}}, {nfP063, {18, 32}}}, 0, nullptr, u"Zs3", u"s3"},
          {{{nfP002, {1, 8}}, {nfP063, {33, 50}}}, 0, nullptr, u"Zs4", u"s4"},
          {{{nfP002, {6, 8}}, {nfP063, {6, 17}}}, 0, nullptr, u"Zk", u"k"}}},
        {nfP002, Above(8), 60, u"K",
         {{{{nfP002, Above(50)}}, 0, nullptr, u"Ks1", u"s1"},
          {{{nfP002, {35, 50}}}, 0, nullptr, u"Ks2", u"s2"},
          {{{nfP002, {25, 34}}}, 0, nullptr, u"Ks3", u"s3"},
          {{{nfP002, {8, 24}}, {nfPercZand, {0, 50}}}, 0, nullptr, u"Ks4", u"s4"},
          {{{nfP002, {18, 25}}, {nfPercZand, {51, 100}}}, 0, nullptr, u"Kz1", u"z1"},
          {{{nfP002, {12, 17}}, {nfPercZand, {51, 100}}}, 0, nullptr, u"Kz2", u"z2"},
          {{{nfP002, {8, 11}}, {nfPercZand, {51, 100}}}, 0, nullptr, u"Kz3", u"z3"}}},
        {nfP063, Above(0), 50, nullptr,
         {{{{nfP063, {20, 70}}, {nfP2, {1, 69}}, {nfPercZand, {0, 50}}}, 30, u"G", u"Gs", u"s"},
          {{{nfP063, {86, 100}}}, 0, u"L", u"Lz1", u"z1"},
          {{{nfP063, {50, 85}}}, 0, u"L", u"Lz3", u"z3"}}},
        {nfP2, Above(0), 30, u"G",
         {{{{nfP2, {1, 69}}, {nfPercZand, {0, 10}}}, 0, nullptr, u"Gz1", u"z1"},
          {{{nfP2, {1, 69}}, {nfPercZand, {11, 30}}}, 0, nullptr, u"Gz2", u"z2"},
          {{{nfP2, {1, 69}}, {nfPercZand, {31, 50}}}, 0, nullptr, u"Gz3", u"z3"},
          {{{nfP2, {1, 69}}, {nfPercZand, {51, 70}}}, 0, nullptr, u"Gz4", u"z4"}}},
        {nfP63, Above(0), 0, nullptr, {{{{nfP63, {1, 49}}, {nfP200, {1, 100}}}, 20, u"St", u"C", nullptr}}},
        {nfP200, Above(0), 10, nullptr,
         {{{{nfP200, {1, 49}}}, 0, u"B", u"B", nullptr}, {{{nfP200, {91, 99}}}, 80, u"R", u"R", nullptr}}},
    };
    return branches;
}

// The peat lines by the kind and the strength of its admixture.
struct TPeatLine
{
    QChar Kind;
    // Matched exactly, not as a minimum: kind K with strength 2 fits no line and ends as the plain
    // "Vm".
    int32_t Strength;
    const char16_t* Code;
    const char16_t* Add;
};
constexpr TPeatLine PeatLines[] = {
    {u'K', 1, u"Vk1", u"k1"}, {u'K', 3, u"Vk3", u"k3"}, {u'Z', 1, u"Vz1", u"z1"}, {u'Z', 3, u"Vz3", u"z3"}};

// ---- The property steps, as data -----------------------------------------------------------

struct TNumberClass
{
    int32_t Lo;
    int32_t Hi;
    const char16_t* Class;
};

struct TTextClass
{
    const char16_t* Value;
    const char16_t* Class;
};

// Returns the class of the first rule whose closed range holds the value, or null when none does.
// Callers rely on the null to tell "no class" from a text.
const char16_t* NumberClass(std::initializer_list<TNumberClass> rules, int32_t value)
{
    for (const TNumberClass& rule : rules)
        if (rule.Lo <= value && value <= rule.Hi)
            return rule.Class;
    return nullptr;
}

// Compares exactly, case included, so values must arrive in the spelling of the table.
const char16_t* TextClass(std::initializer_list<TTextClass> rules, const QString& value)
{
    for (const TTextClass& rule : rules)
        if (value == QStringView(rule.Value))
            return rule.Class;
    return nullptr;
}

bool In(int32_t group, std::initializer_list<int32_t> groups)
{
    for (const int32_t g : groups)
        if (g == group)
            return true;
    return false;
}

// Builds lists such as "s1,h2": the comma goes in only when something is there already. An empty
// text would still add a comma, so callers check for null first.
void AppendWithComma(QString& field, const QString& text)
{
    if (!field.isEmpty())
        field += u',';
    field += text;
}

// Maps a table's fraction key to the input it stands for, which lets the decision tables stay
// plain data. A new enumerator needs a case here, or its tests would see 0.
int32_t Fraction(const TNenInputs& in, TNenFraction fraction)
{
    switch (fraction) {
    case nfP002: return in.P002;
    case nfP063: return in.P063;
    case nfP2: return in.P2;
    case nfP63: return in.P63;
    case nfP200: return in.P200;
    case nfPercZand: return in.PercZand;
    case nfCount: break;
    }
    return 0;
}

// Takes the first branch whose range holds and, within it, the first line whose tests all hold.
// For example P002 = 3 and P063 = 8 give group 40, letter Z, code Zs1 and addition s1. With no
// branch and no VVerwering the result stays empty with group 0.
void MainDecision(const TNenInputs& in, TNenResult& out)
{
    for (const TMainBranch& branch : MainBranches()) {
        if (!branch.Applies.Holds(Fraction(in, branch.Fraction)))
            continue;
        out.Group = branch.Group;
        // The letter comes either from the branch or from its line, not from both, so GrSoort gets
        // at most one here. A new table row must keep to that, because the line's letter is
        // appended, not substituted.
        if (branch.Letter)
            out.GrSoort += QString::fromUtf16(branch.Letter);
        for (const TMainLine& line : branch.Lines) {
            bool holds = true;
            for (const TLineTest& test : line.Tests)
                holds = holds && test.Range.Holds(Fraction(in, test.Fraction));
            if (!holds)
                continue;
            // A line may override the branch's group. With P002 = 0, P063 = 60, P2 = 20 and
            // PercZand = 20, the third branch starts at group 50, but its first line moves the
            // layer to group 30 with code Gs. With P2 = 0 that line fails and Lz3 keeps group 50.
            if (line.Group != 0)
                out.Group = line.Group;
            if (line.Letter)
                out.GrSoort += QString::fromUtf16(line.Letter);
            out.Code = QString::fromUtf16(line.Code);
            if (line.Add)
                AppendWithComma(out.Toevoeg, QString::fromUtf16(line.Add));
            break;
        }
        // The chosen branch is final even when none of its lines held: P002 = 7 with P063 = 4
        // keeps group 40 and letter Z but has no code. Later branches and the peat rules are not
        // tried.
        return;
    }
    // Peat is considered only when no fraction selected a branch, and then any non-empty
    // VVerwering is enough.
    if (in.VVerwering.isEmpty())
        return;
    out.Group = 70;
    out.GrSoort += u'V';
    for (const TPeatLine& line : PeatLines) {
        if (in.VZK == line.Kind && in.VPZK == line.Strength) {
            out.Code = QString::fromUtf16(line.Code);
            AppendWithComma(out.Toevoeg, QString::fromUtf16(line.Add));
            return;
        }
    }
    out.Code = u"Vm"_s;
    AppendWithComma(out.Toevoeg, u"m"_s);
}

// Needs the group set by the main decision. Each step stores its class, and some also extend the
// texts: the median goes onto GrSoort, humus and then gravel onto Toevoeg. Continuing the layer of
// group 40 with addition s1, D50 = 250, POrgStof = 5 and PercGrind = 10 give GrSoort "Zmg" and
// Toevoeg "s1,h2,g2". Moving a step changes the order of those lists.
void PropertySteps(const TNenInputs& in, TNenResult& out)
{
    const int32_t g = out.Group;
    const auto set = [&out](TNenClass step, const char16_t* value) {
        // A null class becomes an empty text, which later clears whatever the record held for that
        // step.
        out.Classes[step] = value ? QString::fromUtf16(value) : QString();
    };
    // Median.
    const char16_t* median = nullptr;
    // The same D50 means different classes by group: 2000 is "f" in group 30 and "ug" in group 40.
    // Other groups have no median.
    if (g == 30)
        median = NumberClass({{16000, 63000, u"zg"}, {5600, 15999, u"mg"}, {2000, 5599, u"f"}}, in.D50);
    else if (g == 40)
        median = NumberClass({{420, 2000, u"ug"}, {300, 419, u"zg"}, {210, 299, u"mg"}, {150, 209, u"mf"},
                              {106, 149, u"zf"}, {63, 105, u"uf"}},
                             in.D50);
    set(nenMedian, median);
    if (median)
        out.GrSoort += QString::fromUtf16(median);
    // Gradation.
    set(nenGradation, In(g, {30, 40}) ? TextClass({{u"W", u"W"}, {u"P", u"P"}, {u"PU", u"Pu"}, {u"PG", u"Pg"}},
                                                  in.Gradatie)
                                      : nullptr);
    // Compactness or consistency.
    if (In(g, {30, 40}))
        set(nenCompactness, NumberClass({{1, 4, u"VL"}, {5, 10, u"L"}, {11, 30, u"MD"}, {31, 50, u"D"}, {51, 99, u"ZD"}},
                                        in.Compactheid));
    else if (In(g, {50, 60, 70}))
        set(nenCompactness, TextClass({{u"SL", u"SL"}, {u"MSL", u"MSL"}, {u"MV", u"MV"}, {u"V", u"V"}, {u"H", u"H"}},
                                      in.VVastheid));
    else
        set(nenCompactness, nullptr);
    // Humus.
    const char16_t* humus = nullptr;
    // The limits rise with the group: POrgStof = 3 is h2 in group 40 but h1 in groups 50 and 60.
    if (g == 40)
        humus = NumberClass({{1, 2, u"h1"}, {3, 8, u"h2"}, {9, 16, u"h3"}}, in.POrgStof);
    else if (g == 50)
        humus = NumberClass({{1, 3, u"h1"}, {4, 10, u"h2"}, {11, 22, u"h3"}}, in.POrgStof);
    else if (g == 60)
        humus = NumberClass({{1, 5, u"h1"}, {6, 16, u"h2"}, {17, 30, u"h3"}}, in.POrgStof);
    set(nenHumus, humus);
    if (humus)
        AppendWithComma(out.Toevoeg, QString::fromUtf16(humus));
    // Weathering.
    if (In(g, {10, 20, 30, 40, 50, 60}))
        set(nenWeathering, NumberClass({{1, 1, u"I"}, {2, 2, u"II"}, {3, 3, u"III"}, {4, 4, u"IV"}, {5, 5, u"V"}},
                                       in.VerwGraad));
    else if (g == 70) {
        // In group 70 anything other than V2 to V5 counts as "I", so this step always yields a
        // class there, unlike the numeric grades above.
        const char16_t* peat =
            TextClass({{u"V2", u"II"}, {u"V3", u"III"}, {u"V4", u"IV"}, {u"V5", u"V"}}, in.VVerwering);
        set(nenWeathering, peat ? peat : u"I");
    } else
        set(nenWeathering, nullptr);
    // Clay or loam.
    set(nenClayLoam, In(g, {30, 40, 50}) ? NumberClass({{1, 1, u"1"}, {2, 2, u"2"}}, in.KleiLeem) : nullptr);
    // Admixture.
    const char16_t* admixture = g >= 10 ? TextClass({{u"B", u"B"}, {u"H", u"H"}, {u"P", u"P"}, {u"S", u"S"}, {u"Y", u"Y"}},
                                                    in.PBHSY)
                                        : nullptr;
    set(nenAdmixture, admixture);
    // The class and the Bijmeng text come from two tables with the same keys, for instance "S"
    // gives class "S" and text "sch". A key added to the first must be added to the second too, or
    // this lookup returns null.
    if (admixture)
        AppendWithComma(out.Bijmeng, QString::fromUtf16(TextClass(
                                         {{u"B", u"bs"}, {u"H", u"ho"}, {u"P", u"pu"}, {u"S", u"sch"}, {u"Y", u"ij"}},
                                         in.PBHSY)));
    // Permeability: the ranges leave gaps, a value in one gives no class.
    const char16_t* permeability = nullptr;
    if (g >= 10) {
        // The limits are in hundredths of the input: KWaarde = 1.2 gives 120 and so K2, while
        // 0.495 gives 49.5, which lies between K1 and K2 and has no class.
        const double x = in.KWaarde * 100.0;
        struct TRealClass
        {
            double Lo;
            double Hi;
            const char16_t* Class;
        };
        constexpr TRealClass ranges[] = {
            {1, 49, u"K1"}, {50, 149, u"K2"}, {150, 499, u"K3"}, {500, 2499, u"K4"}, {2500, 100000, u"K5"}};
        for (const TRealClass& range : ranges)
            if (range.Lo <= x && x <= range.Hi)
                permeability = range.Class;
    }
    set(nenPermeability, permeability);
    // Loam, peat or clay.
    set(nenLoamPeatClay,
        In(g, {40, 50, 60}) ? TextClass({{u"L", u"B"}, {u"M", u"M"}, {u"PK", u"Pk"}}, in.LMPK) : nullptr);
    // Gravel.
    const char16_t* gravel =
        In(g, {40, 50, 60}) ? NumberClass({{1, 5, u"g1"}, {6, 15, u"g2"}, {16, 30, u"g3"}}, in.PercGrind) : nullptr;
    set(nenGravel, gravel);
    if (gravel)
        AppendWithComma(out.Toevoeg, QString::fromUtf16(gravel));
}

// The result fields of the ten classes, in step order.
constexpr const char16_t* ClassFields[nenClassCount] = {u"TOEVMEDIAA", u"TOEVGRADAT", u"TOEVCOMPAC", u"TOEVHUMUS",
                                                        u"TOEVVERWER", u"TOEVKLEILA", u"TOEVVERH",   u"TOEVKWAAR",
                                                        u"TOEVLMPK",   u"TOEVGRIND"};

} // namespace TWQueryMethodCalcNENDetail

// A pure function of the inputs: it reads no record and keeps no state, so it can be called for a
// layer that isn't in a table.
TNenResult TWClass_QueryMethod_CalcNEN::Classify(const TNenInputs& inputs)
{
    using namespace TWQueryMethodCalcNENDetail;
    TNenResult result;
    MainDecision(inputs, result);
    PropertySteps(inputs, result);
    return result;
}

TNenInputs TWClass_QueryMethod_CalcNEN::ReadInputs(const TWClass_FieldDefs& fields, const TWClass_Record& record)
{
    const auto text = [&](const QString& name) {
        const qsizetype index = fields.FindFieldIndex(name);
        return index >= 0 ? record.GetValue(index) : QString();
    };
    const auto integer = [&](const QString& name) { return Ext_StrToIntOrZero(text(name).trimmed()); };
    // Strips trailing blanks and raises to upper case, because the class tables compare exactly.
    // Leading blanks are kept. A field of blanks only becomes empty, which for VVERWERING means
    // that the layer is not taken as peat.
    const auto code = [&](const QString& name) {
        QString value = text(name);
        while (!value.isEmpty() && value.back().isSpace())
            value.chop(1);
        return value.toUpper();
    };
    TNenInputs in;
    in.P002 = integer(u"P002"_s);
    in.P063 = integer(u"P063"_s);
    in.P2 = integer(u"P2"_s);
    in.P63 = integer(u"P63"_s);
    in.P200 = integer(u"P200"_s);
    in.PercZand = integer(u"PERCZAND"_s);
    in.PercGrind = integer(u"PERCGRIND"_s);
    in.POrgStof = integer(u"PORGSTOF"_s);
    in.D50 = integer(u"D50"_s);
    in.Compactheid = integer(u"COMPACTHEI"_s);
    in.KleiLeem = integer(u"KLEI_LEEML"_s);
    in.VerwGraad = integer(u"VERWGRAAD"_s);
    in.VPZK = integer(u"VPZK"_s);
    const QString kind = text(u"VZK"_s);
    // Only the first character counts, and the text is not trimmed, so a leading blank reads as no
    // kind. Testing for empty first is needed because front() requires a character.
    in.VZK = kind.isEmpty() ? QChar(u' ') : kind.front();
    if (in.VZK >= u'a' && in.VZK <= u'z')
        in.VZK = in.VZK.toUpper();
    in.VVerwering = code(u"VVERWERING"_s);
    in.VVastheid = code(u"VVASTHEID"_s);
    // Taken as stored, without the trimming and upper casing of the codes around it, so only the
    // exact spellings in the gradation table match.
    in.Gradatie = text(u"GRADATIE"_s);
    in.LMPK = code(u"LMPK"_s);
    in.PBHSY = code(u"PBHSY"_s);
    in.KWaarde = Ext_StrToFloatOrZero(text(u"K_WAARDE"_s).trimmed());
    return in;
}

// Inputs are read completely before the first result is written, so no written field can influence
// the classification. Result fields that the table lacks are skipped.
void TWClass_QueryMethod_CalcNEN::ClassifyRecord(const TWClass_FieldDefs& fields, TWClass_Record& record)
{
    using namespace TWQueryMethodCalcNENDetail;
    const TNenResult result = Classify(ReadInputs(fields, record));
    const auto set = [&](const QString& name, const QString& value) {
        const qsizetype index = fields.FindFieldIndex(name);
        // A changed value marks the record for the save.
        if (index >= 0)
            record.SetValueCheckUpdate(index, value);
    };
    set(u"GRSOORT"_s, result.GrSoort);
    set(u"TOEVOEG"_s, result.Toevoeg);
    set(u"BIJMENG"_s, result.Bijmeng);
    // A layer without a group keeps the GROEP value it had, whereas the other result fields are
    // overwritten even with an empty text.
    if (result.Group != 0)
        set(u"GROEP"_s, QString::number(result.Group));
    set(u"KODE"_s, result.Code);
    // The position in ClassFields is the TNenClass value, so both lists must change together and
    // keep the same order.
    for (int step = 0; step < nenClassCount; ++step)
        set(QString::fromUtf16(ClassFields[step]), result.Classes[static_cast<size_t>(step)]);
}

// Also returns false for a table without a structure or without records. The field definitions
// come from the table, so one set serves all its records.
bool TWClass_QueryMethod_CalcNEN::ClassifyObject(TWClass_BorlexObject& object)
{
    TWClass_Table* table = object.TABLES_FindTable(u"NLGCLAAG"_s);
    const TWClass_TableStructure* structure = table ? table->ReadTableStructure() : nullptr;
    if (!structure || table->RecordCount() == 0)
        return false;
    for (int32_t r = 0; r < table->RecordCount(); ++r)
        ClassifyRecord(*structure->FieldDefs(), *table->GetRecord(r));
    return true;
}

// Returns the number of objects saved. An exception from loading or saving is not caught here and
// ends the walk.
int32_t TWClass_QueryMethod_CalcNEN::Execute(TPJO_Database& database, TWClass_Database* registered,
                                            TWClass_WQQuery& query, bool& cancelled)
{
    using namespace TWQueryMethodCalcNENDetail;
    cancelled = false;
    TObjectDatabaseAccess access(database, registered);
    const qsizetype count = query.ObjectCount();
    TProgressActionScope progress(TextClassification, static_cast<int32_t>(count), true);
    int32_t done = 0;
    for (qsizetype i = 0; i < count; ++i) {
        // Checked before an object is loaded, so a cancel doesn't leave one half done. Objects
        // finished earlier stay saved and counted.
        if (UserAbortRequested()) {
            cancelled = true;
            break;
        }
        TWClass_WQResultObject& result = *query.ObjectAt(i);
        ProgressAction_SetActionTxtInc(result.VisName());
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        access.OBJECT_LoadData(*object, result.PRJID(), result.LocationID(), MakeTableTypeSet({2, 18, 19}), {});
        // The return value is not used: an object without layers is still saved and counted as
        // done.
        ClassifyObject(*object);
        // The changes are found against the loaded rows: a walk sets values, not update flags.
        access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
        ++done;
    }
    return done;
}
