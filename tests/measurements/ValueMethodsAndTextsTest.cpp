/*
 * Checks the list of measuring methods, and the text forms in which the default values of a sample
 * record and the measuring programmes of a data type are written and read. The method tests fill a
 * list through AddMethod and compare it as a whole through MethodLines, so a wrong order fails as
 * well as a wrong value. The record and programme tests build on each other: RecordDefaults
 * prepares a data type with the parameters PH, NO3 and NOTE, and ProgrammeText adds two programmes
 * to it. Programme texts travel through a real file in a temporary directory, and refused texts
 * are checked by comparing the programmes before and after the import.
 */
#include "BorlexTestSupport.h"
#include "MeasurementTestSupport.h"

#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/TBorlexStringList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "measurements/model/TW_MesProgram.h"
#include "measurements/model/TW_MesPrograms.h"
#include "measurements/model/TW_MesValueMethod.h"
#include "measurements/model/TW_MesValueMethods.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TMEMClass_MesValueExtension.h"
#include "schema/tables/TW_Record.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace MeasurementTestSupport;

namespace ValueMethodsAndTextsTest {

// Overwrites the number that the list gives a new method on adding, so a test can choose gaps and
// duplicates freely.
TWClass_MesValueMethod* AddMethod(TWClass_MesValueMethods& methods, int32_t ident, const QString& name,
                                  const QString& din = QString())
{
    auto* method = methods.AddClassToCollection<TWClass_MesValueMethod>();
    method->SetIdent(ident);
    method->SetName(name);
    method->SetDIN(din);
    return method;
}

// Joins number, name, DIN and comment with bars. Empty parts keep their bar, so a method with
// nothing but number and name reads "2|Photometry||".
QStringList MethodLines(const TWClass_MesValueMethods& methods)
{
    QStringList lines;
    for (qsizetype i = 0; i < methods.Count(); ++i) {
        const TWClass_MesValueMethod* method = methods.Method(i);
        lines.append(QString::number(method->Ident()) + u'|' + method->Name() + u'|' + method->DIN() + u'|' +
                     method->Comment());
    }
    return lines;
}

TEST(MesValueMethods, NumbersAndValidity)
{
    auto methods = TW_Borlex::CreateRoot<TWClass_MesValueMethods>();
    AddMethod(*methods, 1, u"Titration"_s);
    AddMethod(*methods, 2, u"Photometry"_s);
    AddMethod(*methods, 5, u"Ion chromatography"_s);
    // Added without AddMethod to keep the number given by the list. It is one above the highest
    // number in use: after 1, 2 and 5 it is 6, not 4, so the gap is not filled.
    auto* added = methods->AddClassToCollection<TWClass_MesValueMethod>();
    EXPECT_EQ(added->Ident(), 6);
    // Number 8008 refuses a method without a name. Setting the name is enough to clear it, and
    // RefusalOf then yields 0.
    EXPECT_EQ(RefusalOf(*added), 8008);
    added->SetName(u"New"_s);
    EXPECT_EQ(RefusalOf(*added), 0);

    // Number 2 already belongs to Photometry. The message carries the number and the name of the
    // method that holds it, not the name of the one being checked.
    added->SetIdent(2);
    TTW_ValidInfo info;
    EXPECT_FALSE(added->ClassIsValid(info));
    EXPECT_EQ(info.ErrorNumber, 8007);
    EXPECT_EQ(info.ErrorMessage, LocalizedStringFmt(8007, {2, u"Photometry"_s}));
    // The same number and name twice: invalid without a message.
    added->SetName(u"Photometry"_s);
    TTW_ValidInfo same;
    EXPECT_FALSE(added->ClassIsValid(same));
    EXPECT_EQ(same.ErrorNumber, 0);
    EXPECT_TRUE(same.ErrorMessage.isEmpty());
    // A method that stands in no list is not valid either, even with a name.
    auto loose = TW_Borlex::CreateRoot<TWClass_MesValueMethod>();
    loose->SetName(u"Alone"_s);
    TTW_ValidInfo alone;
    EXPECT_FALSE(loose->ClassIsValid(alone));

    EXPECT_EQ(methods->GetMethodName(5), u"Ion chromatography"_s);
    // An unknown number gives an empty name and no error.
    EXPECT_EQ(methods->GetMethodName(7), QString());
    EXPECT_EQ(methods->FindMethod(1)->Name(), u"Titration"_s);
}

TEST(MesValueMethods, NameListsAndIndexes)
{
    auto methods = TW_Borlex::CreateRoot<TWClass_MesValueMethods>();
    AddMethod(*methods, 3, u"Titration"_s, u"DIN 38409"_s);
    AddMethod(*methods, 4, u"DIN method"_s, u"DIN 1"_s);
    AddMethod(*methods, 8, u"Other"_s);
    TBorlexStringList list;
    // The old entry must be gone afterwards: GetNameList replaces the contents of the list.
    list.Add(u"old"_s);
    // With true, the DIN follows the name in square brackets. "DIN method" stays bare although its
    // DIN is set, and "Other" has none to show. An empty entry comes first, so the methods start
    // at index 1.
    methods->GetNameList(list, true);
    EXPECT_EQ(list.ToQStringList(),
              (QStringList{QString(), u"Titration[DIN 38409]"_s, u"DIN method"_s, u"Other"_s}));
    // The empty entry carries no object, which sets it apart from the rows of methods.
    EXPECT_EQ(list.Objects(0), nullptr);
    methods->GetNameList(list, false);
    EXPECT_EQ(list[1], u"Titration"_s);
    // Numbers that are not in the list lead to index 0, the empty entry, so the result can be used
    // as a list index without a check for -1.
    for (const int32_t id : {0, -1, 99})
        EXPECT_EQ(TWClass_MesValueMethods::GetListIndex(list, id), 0) << id;
    // Methods 3, 4 and 8 stand at the indexes 1, 2 and 3, hence 3 for number 8.
    EXPECT_EQ(TWClass_MesValueMethods::GetListIndex(list, 8), 3);
}

TEST(MesValueMethods, ImportReplacesTheListOnlyWhenEveryLineReads)
{
    auto methods = TW_Borlex::CreateRoot<TWClass_MesValueMethods>();
    AddMethod(*methods, 9, u"Kept"_s);
    // The parts of a line are number, name, DIN and comment. Single and double quotes around a
    // part are removed, missing parts become empty, and a fifth part such as "y" is dropped. A
    // number that occurs twice does not stop the import; the validity check reports it later.
    methods->ImportMethods(
        {u"1;'Titration';\"DIN 38409\";by hand"_s, u"2;Photometry"_s, u"2;\"Other\";;x;y"_s});
    EXPECT_EQ(MethodLines(*methods),
              (QStringList{u"1|Titration|DIN 38409|by hand"_s, u"2|Photometry||"_s, u"2|Other||x"_s}));
    // The two methods of number 2 are both invalid.
    TTW_ValidInfo info;
    EXPECT_FALSE(methods->Method(1)->ClassIsValid(info));
    EXPECT_EQ(info.ErrorNumber, 8007);

    // Taken after the successful import, so the comparisons below show that a refused text leaves
    // the earlier methods in place.
    const QStringList before = MethodLines(*methods);
    EXPECT_EQ(ErrorNumberOf([&] { methods->ImportMethods({u"5;a"_s, u"6;b"_s, u"x;c"_s, u"7;d"_s}); }), 0);
    EXPECT_EQ(MethodLines(*methods), before);
    // An empty line is not skipped: it makes the whole text unreadable, as a bad number does.
    EXPECT_EQ(ErrorNumberOf([&] { methods->ImportMethods({u"5;a"_s, u""_s}); }), 0);
    EXPECT_EQ(MethodLines(*methods), before);
}

TEST(MesValueMethods, ALoadedListIsSortedByName)
{
    auto methods = TW_Borlex::CreateRoot<TWClass_MesValueMethods>();
    AddMethod(*methods, 1, u"Zinc"_s);
    AddMethod(*methods, 2, u"Arsenic"_s);
    AddMethod(*methods, 3, u"Lead"_s);
    auto loaded = TW_Borlex::CreateRoot<TWClass_MesValueMethods>();
    // The methods were added in the order 1, 2, 3 and come back as 2, 3, 1. Their numbers stay
    // with their names, but an index into the list does not survive saving and loading.
    loaded->LoadFromBytes(methods->SaveToBytes());
    EXPECT_EQ(MethodLines(*loaded), (QStringList{u"2|Arsenic||"_s, u"3|Lead||"_s, u"1|Zinc||"_s}));
}

// --- Record defaults ------------------------------------------------------------------------------

class RecordDefaults : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The tests rely on the sample description having a data type CHE with a parameter PH and
        // at least one parameter group; nothing here checks the pointers.
        Description = SampleDescription();
        DataType = Description->DATATYPE_ROOT_FindDataType(u"CHE"_s);
        TWClass_MeasurementParameterGroup* main = DataType->MeasurementParameterGroups()->Group(0);
        DataType->MESPARAM_DATTYPE_FindFieldDef(u"PH"_s)->SetField_Unit(u"-"_s);
        // The records below hold PH in column 8, NO3 in column 9 and NOTE in column 10.
        AddParameter(*main, u"NO3"_s, 2)->SetField_Unit(u"mg/l"_s);
        TWClass_FieldDef* note = AddParameter(*main, u"NOTE"_s, 3, u"C"_s);
        // NOTE is a text parameter with a unit, so the tests can show that the unit is not
        // written. Its length of 4 is the limit to which a sensitivity is cut on reading.
        note->SetField_Unit(u"cm"_s);
        note->SetField_Len(4);
    }
    std::unique_ptr<TWClass_MeasurementDescription> Description;
    // Points into the tree held by Description and is valid only as long as that lives.
    TWClass_MeasurementDataType* DataType = nullptr;
};

TEST_F(RecordDefaults, WrittenLineByLine)
{
    auto record = TW_Borlex::CreateRoot<TWClass_Record>();
    record->SetValue(3, u"S1"_s);
    record->SetValue(10, u"text"_s);   // NOTE, a text parameter: no unit
    record->SetValue(9, u"12.5"_s);    // NO3
    record->SetValue(8, u"7.1"_s);     // PH
    record->SetValue(20, u"orphan"_s); // no parameter: an empty line
    // The extension of column 9 supplies the last two parts of the NO3 line, which reads value,
    // unit, sensitivity, method.
    TMEMClass_MesValueExtension* extension = record->GetValueExtWrite(9);
    extension->SetMesSensib(u"0.1"_s);
    extension->SetMesMethod(7);
    TBorlexStringList lines;
    lines.Add(u"kept"_s);
    // Appends to the list, so "kept" stays in front. The parameter lines follow the order in which
    // the values were set (10, 9, 8, 20), not the column order. PH has no extension and its line
    // ends after the unit. Without a timestamp the date is empty, but the time is written as
    // 00:00.
    DataType->EDIT_GetDefaultRecordText(*record, lines);
    EXPECT_EQ(lines.ToQStringList(), (QStringList{u"kept"_s, u"[MESDEFAULTS]"_s, u"[CHE]"_s, u"SMPNAME=S1"_s,
                                                  u"SMPDATE="_s, u"SMPTIME=00:00"_s, u"NOTE=text"_s,
                                                  u"NO3=12.5=mg/l=0.1=7"_s, u"PH=7.1=-"_s, QString()}));

    // One timestamp fills both the date column 4 and the time column 5; the seconds do not appear
    // in the text.
    record->SetValueTimeStamp(4, 5, Ext_StrToDateTimeDMY(u"03.04.2021 12:34:56:000"_s));
    // Needed because the next call appends. From an empty list the two heading lines take the
    // indexes 0 and 1 and the sample name 2, so date and time are at 3 and 4.
    lines.Clear();
    DataType->EDIT_GetDefaultRecordText(*record, lines);
    EXPECT_EQ(lines[3], u"SMPDATE=03.04.2021"_s);
    EXPECT_EQ(lines[4], u"SMPTIME=12:34"_s);
}

TEST_F(RecordDefaults, ReadIntoARecord)
{
    // Keys are matched without regard to case, as "smpname" shows. The sample name keeps
    // everything after the first equals sign, while a parameter line is split at each one:
    // "A=b=cdefg" gives value A, unit b and sensitivity cdefg.
    const TBorlexStringList lines(
        QStringList{u"[MESDEFAULTS]"_s, u"[CHE]"_s, u"smpname=S=2"_s, u"SMPDATE=03.04.2021"_s,
                    u"SMPTIME=12:34"_s, u"NOTE=A=b=cdefg"_s, u"NO3=12,5=µg/l=0.12345=7x"_s,
                    u"PH=7=-=sens=123456"_s, u"SMPID=99"_s, u"UNKNOWN=1"_s, u"noequal"_s});
    auto record = TW_Borlex::CreateRoot<TWClass_Record>();
    DataType->EDIT_SetDefaultRecordText(*record, lines);
    EXPECT_EQ(record->GetValue(3), u"S=2"_s);
    EXPECT_EQ(record->GetValue(4), u"03.04.2021"_s);
    EXPECT_EQ(record->GetValue(5), u"12:34"_s);
    EXPECT_EQ(record->GetValue(10), u"A"_s);
    // The value is taken as it is spelt, with its comma, and is not converted although the line
    // names another unit than the parameter has.
    EXPECT_EQ(record->GetValue(9), u"12,5"_s);
    EXPECT_EQ(record->GetValue(8), u"7"_s);
    // The SMPID line does not reach the record. The lines with an unknown key or without an equals
    // sign are passed over without stopping the reading.
    EXPECT_EQ(record->GetValue(2), QString());
    // Sensitivity cut to the field length (NO3: 20, PH: 20); a method that is no integer is left out.
    EXPECT_EQ(record->GetValueExtRead(9)->MesSensib(), u"0.12345"_s);
    EXPECT_EQ(record->GetValueExtRead(9)->MesMethod(), 0);
    EXPECT_EQ(record->GetValueExtRead(8)->MesSensib(), u"sens"_s);
    // The method number is cut to five characters before it is read, so 123456 becomes 12345.
    EXPECT_EQ(record->GetValueExtRead(8)->MesMethod(), 12345);
    // A text parameter takes the sensitivity of its line too (cut to its length of 4).
    EXPECT_EQ(record->GetValueExtRead(10)->MesSensib(), u"cdef"_s);
    EXPECT_EQ(record->RecordState(), trst_update);

    // Bad dates and times read as 0.
    auto other = TW_Borlex::CreateRoot<TWClass_Record>();
    // The two heading lines may be missing. The length of NOTE does not limit the value itself:
    // all eight characters arrive, although its sensitivity would be cut to four.
    DataType->EDIT_SetDefaultRecordText(
        *other, TBorlexStringList(QStringList{u"SMPDATE=31.02.2021"_s, u"SMPTIME=xx"_s, u"NOTE=12345678"_s}));
    EXPECT_EQ(other->GetValue(4), QString());
    EXPECT_EQ(other->GetValue(5), QString());
    EXPECT_EQ(other->GetValue(10), u"12345678"_s);
}

// --- Programme texts ------------------------------------------------------------------------------

class ProgrammeText : public RecordDefaults
{
protected:
    void SetUp() override
    {
        // Must come first, since it creates the data type that receives the programmes.
        RecordDefaults::SetUp();
        TWClass_MesPrograms* programs = DataType->MesPrograms();
        auto* standard = programs->AddClassToCollection<TWClass_MesProgram>();
        standard->SetName(u"Standard"_s);
        standard->SetStandard(true);
        standard->FieldList()->SetText(u"PH\r\nNO3\r\n"_s);
        auto* field = programs->AddClassToCollection<TWClass_MesProgram>();
        field->SetName(u"Field"_s);
        // Mixes a parameter, a sample field and a name without any field definition.
        field->FieldList()->SetText(u"NOTE\r\nSMPNAME\r\nMISSING\r\nPH\r\n"_s);
    }
    QString FileName() const { return Dir.filePath(u"programmes.txt"_s); }
    QStringList Programmes() const
    {
        // Trimming removes the line break at the end of a field list and would hide empty lines
        // there, so a test that needs those has to look at the Count of the list.
        QStringList lines;
        const TWClass_MesPrograms* programs = DataType->MesPrograms();
        for (qsizetype i = 0; i < programs->Count(); ++i)
            lines.append(programs->Program(i)->Name() + u':' +
                         programs->Program(i)->FieldList()->Text().trimmed());
        return lines;
    }
    QTemporaryDir Dir;
};

TEST_F(ProgrammeText, ListsAndFieldDefinitions)
{
    TBorlexStringList names(QStringList{u"old"_s});
    DataType->MESPROGRAMS_GetList(names);
    EXPECT_EQ(names.ToQStringList(), (QStringList{u"Standard"_s, u"Field"_s}));
    EXPECT_EQ(DataType->MESPROGRAM_Get(u"Field"_s)->Name(), u"Field"_s);
    // Programme names are compared with regard to case; an unknown name gives a null pointer.
    EXPECT_EQ(DataType->MESPROGRAM_Get(u"field"_s), nullptr);
    EXPECT_EQ(DataType->MESPROGRAM_GetStandard()->Name(), u"Standard"_s);

    auto fieldDefs = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    // The definitions come in the order of the field list, not of the data type. MISSING has no
    // definition and is left out, which leaves three.
    DataType->MESPROGRAMS_GetFieldDefs(u"Field"_s, *fieldDefs);
    QStringList fields;
    for (qsizetype i = 0; i < fieldDefs->Count(); ++i)
        fields.append(fieldDefs->FieldDef(i)->Field_Name());
    EXPECT_EQ(fields, (QStringList{u"NOTE"_s, u"SMPNAME"_s, u"PH"_s}));
    // An unknown programme does not clear the target: the three definitions of "Field" are still
    // there.
    DataType->MESPROGRAMS_GetFieldDefs(u"Nothing"_s, *fieldDefs);
    EXPECT_EQ(fieldDefs->Count(), 3);

    // Empty parameter groups go.
    AddGroup(*DataType, u"EMPTY"_s);
    EXPECT_EQ(DataType->MeasurementParameterGroups()->Count(), 2);
    DataType->MESPROGRAMS_ClearEmptyPrograms();
    EXPECT_EQ(DataType->MeasurementParameterGroups()->Count(), 1);
}

TEST_F(ProgrammeText, ExportAndImportTwice)
{
    // The file starts with a UTF-8 byte order mark and the marker line, then has each programme
    // name in brackets above its fields. MISSING is exported too, so unknown names are not lost.
    DataType->MESPROGRAMS_Export(FileName());
    EXPECT_EQ(
        ReadFileBytes(FileName()),
        QByteArray(
            "\xEF\xBB\xBF[FIELDLISTS]\r\n[Standard]\r\nPH\r\nNO3\r\n[Field]\r\nNOTE\r\nSMPNAME\r\nMISSING\r\n"
            "PH\r\n"));
    // An import adds programmes and does not replace those of the same name. The copies take the
    // next free number: the second import gives "Standard (3)", not "Standard (2) (2)".
    DataType->MESPROGRAMS_Import(FileName());
    DataType->MESPROGRAMS_Import(FileName());
    EXPECT_EQ(Programmes(),
              (QStringList{u"Standard:PH\r\nNO3"_s, u"Field:NOTE\r\nSMPNAME\r\nMISSING\r\nPH"_s,
                           u"Standard (2):PH\r\nNO3"_s, u"Field (2):NOTE\r\nSMPNAME\r\nMISSING\r\nPH"_s,
                           u"Standard (3):PH\r\nNO3"_s, u"Field (3):NOTE\r\nSMPNAME\r\nMISSING\r\nPH"_s}));
    // Only the programme that was the standard one stays so.
    EXPECT_FALSE(DataType->MESPROGRAM_Get(u"Standard (2)"_s)->Standard());
}

TEST_F(ProgrammeText, LinesOfTheText)
{
    // Only the outer brackets belong to the syntax. The blank line after PH counts as a field
    // line, hence a Count of 2, and a name without fields still gives a programme.
    WriteFileBytes(FileName(), QByteArray("[FIELDLISTS]\r\n[Name [with] brackets]\r\nPH\r\n\r\n[Empty]\r\n"));
    DataType->MESPROGRAMS_Import(FileName());
    const QStringList programmes = Programmes();
    // Two programmes of the fixture and two from the file; the indexes below need all four.
    ASSERT_EQ(programmes.size(), 4);
    EXPECT_EQ(programmes[2], u"Name [with] brackets:PH"_s);
    EXPECT_EQ(DataType->MESPROGRAM_Get(u"Name [with] brackets"_s)->FieldList()->Count(), 2);
    EXPECT_EQ(programmes[3], u"Empty:"_s);
}

TEST_F(ProgrammeText, BadTextsChangeNothing)
{
    const QStringList before = Programmes();
    // The marker must match in case. Without it the file is ignored and no exception is raised.
    WriteFileBytes(FileName(), QByteArray("[fieldlists]\r\n[P]\r\nPH\r\n"));
    DataType->MESPROGRAMS_Import(FileName());
    EXPECT_EQ(Programmes(), before);

    // A field before the first programme name is an error. The first message gives the cause and
    // the last one names the file.
    WriteFileBytes(FileName(), QByteArray("[FIELDLISTS]\r\nPH\r\n[P]\r\n"));
    try {
        DataType->MESPROGRAMS_Import(FileName());
        ADD_FAILURE() << "not refused";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 7255);
        EXPECT_EQ(e.Errors().first(), LocalizedString(7255));
        EXPECT_EQ(e.Errors().last(), LocalizedStringFmt(1044, {FileName()}));
    }
    // The programme P, which follows the faulty line, has not been added either.
    EXPECT_EQ(Programmes(), before);
    EXPECT_EQ(ErrorNumberOf([&] { DataType->MESPROGRAMS_Import(Dir.filePath(u"missing"_s)); }), 0);
    EXPECT_EQ(Programmes(), before);
}

} // namespace ValueMethodsAndTextsTest
