/*
 * Builds one fixed location object in memory and reads the stored stream bytes it is compared
 * with. LocationObjectFixture first declares an object type with three tables in the object's own
 * definitions, then fills those tables through AddRecord, so the definitions have to be complete
 * before the first row. The values are constants or come from loop counters, because tests compare
 * the saved object with a file byte for byte. Changing a value, a field number or the order of
 * rows therefore changes the result of those tests.
 */
#include "LocationObjectFixture.h"

#include "ObjectTestSupport.h"

#include "objects/TW_BorlexObject.h"
#include "objects/TW_BorlexObjectParams.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TMEMClass_MesValueExtension.h"
#include "schema/tables/TMEMClass_RecordValues.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace LocationObjectFixtureDetail {

const QString ObjectType = u"FIXTURE"_s;

// Appends one record and sets its values by field number in the order of the list; an empty list
// gives a record without values. The record is returned so that the caller can set its state or
// add further data.
TWClass_Record* AddRecord(TWClass_Table& table, const QList<std::pair<qsizetype, QString>>& values)
{
    TWClass_Record* record = table.AppendObjectRecord(false);
    for (const auto& [field, value] : values)
        record->SetValue(field, value);
    return record;
}

} // namespace LocationObjectFixtureDetail

std::unique_ptr<TWClass_BorlexObject> LocationObjectFixture()
{
    using namespace LocationObjectFixtureDetail;
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    object->Params()->SetProjectID(u"FIX001"_s);
    object->Params()->SetLocationID(17);
    TWClass_ObjectTypeDefinitions& definitions = *object->ObjectTypeDefinitions();
    auto* type = definitions.ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
    type->SetDescriptor(ObjectType);
    type->SetDisplayNameCLDefault(u"Fixture borehole"_s);
    AddObjectTestTable(definitions, ObjectType, u"BHHEAD"_s, 1, u"LOCHEAD"_s, u"BOH"_s,
                       {u"SHORTNAME"_s, u"LONGNAME"_s, u"REMARK"_s, u"XCOORD"_s, u"YCOORD"_s, u"DRILLDATE"_s,
                        u"CODE"_s, u"NOTE"_s});
    AddObjectTestTable(definitions, ObjectType, u"BHLAYER"_s, 2, u"LOCDEPTH"_s, QString(),
                       {u"PETRO"_s, u"COLOUR"_s, u"REMARK"_s, u"WATER"_s});
    AddObjectTestTable(definitions, ObjectType, u"BHSNDDAT"_s, 11, u"SNDDATA"_s, QString(),
                       {u"QC"_s, u"FS"_s});
    // Runs after the last table is declared and before TABLES_TableNeeded asks for the first one.
    definitions.CheckObjectTypeStructures();

    // Master data: every compact form of a value.
    TWClass_Table& head = *object->TABLES_TableNeeded(u"BHHEAD"_s);
    // Fields 2 to 9 follow the order of the eight names declared for BHHEAD, so SHORTNAME is 2 and
    // NOTE is 9. Field 130 lies far beyond the declared names.
    AddRecord(head, {{2, u"B17"_s},
                     {3, u"Bohrung am Flußufer, Süd"_s},
                     {4, u"Ω-Schicht, Тест, 𝄞 und mehr"_s},
                     {5, u"3512345.25"_s},
                     {6, u"-12.500"_s},
                     {7, u"17.01.2024"_s},
                     {8, u"007"_s},
                     {9, QString(u"Ein langer Text, "_s).repeated(12)},
                     {130, u"value of a high field number"_s}});

    // Layers in every state, one with class data, one without values.
    TWClass_Table& layers = *object->TABLES_TableNeeded(u"BHLAYER"_s);
    const QStringList petro = {u"mS, fs"_s, u"U, t'"_s, u"G, s"_s, u"T"_s};
    // Text and state both repeat after four layers, so a text keeps one state: l = 4 gives depth
    // 3.00, petro[0] and state 0, l = 5 gives 3.75, petro[1] and state 1.
    for (int l = 1; l <= 12; ++l) {
        TWClass_Record* record = AddRecord(layers, {{2, QString::number(l * 0.75, 'f', 2)},
                                                    {3, petro[l % petro.size()]},
                                                    {4, l % 2 == 0 ? u"grau"_s : u"braun-grün"_s},
                                                    {6, QString::number(l % 3)}});
        record->SetRecordState(static_cast<TRecordState>(l % 4));
    }
    // The loop made rows 0 to 11, so this is row 12. ObjectBytesUnchangedTest compares the first
    // 13 rows and looks for the extension in row 15; a row put in between would break those
    // numbers.
    AddRecord(layers, {});
    TWClass_Record* withClassData = AddRecord(layers, {{2, u"9.5"_s}, {3, u"Fels"_s}});
    auto inner = TW_Borlex::CreateRoot<TWClass_Table>();
    inner->TableStructure()->FieldDefs()->AddTextFieldDef(u"NAME"_s, 20, QString());
    AddRecord(*inner, {{0, u"inner row"_s}});
    // The inner table is given away here, so its field and row have to be in place before.
    withClassData->SetRecordClassData(std::move(inner));

    // Values kept as a list: one with an extension, one with an empty entry.
    TWClass_Record* listed = AddRecord(layers, {{2, u"10.25"_s}, {3, u"Ton"_s}});
    // Called for its effect on the record; the returned list is not needed.
    listed->MEMValues();
    TWClass_Record* extended = AddRecord(layers, {{2, u"11"_s}});
    TMEMClass_MesValueExtension extension;
    extension.SetMesComment(u"measured twice"_s);
    extension.SetMesLaboratory(u"Labor Nord"_s);
    extended->AddValue(5, u"4.5"_s, &extension);
    TWClass_Record* emptyEntry = AddRecord(layers, {{2, u"12"_s}});
    // Sets the field number and no value, which makes this the entry without content.
    emptyEntry->MEMValues().AppendRecordValue()->FieldIndex = 3;

    // A long table of sounding rows.
    TWClass_Table& soundings = *object->TABLES_TableNeeded(u"BHSNDDAT"_s);
    // Row 400 holds 1, 8.000, 1.56 and 28, since 400 % 97 is 12 and 400 % 31 is 28.
    for (int r = 1; r <= 400; ++r)
        AddRecord(soundings, {{2, QString::number(r % 4 + 1)},
                              {3, QString::number(r * 0.02, 'f', 3)},
                              {4, QString::number((r % 97) * 0.13, 'f', 2)},
                              {5, QString::number(r % 31)}});
    return object;
}

QString ObjectStreamFixtureFile(const QString& name)
{
    return QStringLiteral(BORLEX_FIXTURES_DIR) + u"/object_streams/"_s + name;
}

QByteArray ReadObjectStreamFixture(const QString& name)
{
    QFile file(ObjectStreamFixtureFile(name));
    // A file that can't be opened gives an empty array, so callers check for empty bytes before
    // they compare.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}
