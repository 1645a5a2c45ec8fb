/*
 * Builds the small in-memory objects the macro parser tests work on. The description comes first,
 * because both the table layout and the parser are derived from it through a data type descriptor
 * such as WST. Samples are then appended to the table, and after an evaluation the parser's
 * references are read back by name.
 */
#include "MacroParserTestSupport.h"

#include "MeasurementTestSupport.h"

#include "measurementdata/evaluation/TW_MacroParameter.h"
#include "measurementdata/evaluation/TW_MacroParameters.h"
#include "measurementdata/evaluation/TW_MacroParser.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TMEMClass_MesValueExtension.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

using namespace Qt::StringLiterals;

namespace MacroParserTestSupport {

std::unique_ptr<TWClass_MeasurementDescription> ParserDescription()
{
    using namespace MeasurementTestSupport;
    auto description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    description->DescriptionType = mesdest_System;
    TWClass_MeasurementDataTypes& dataTypes = *description->DataTypes();
    TWClass_MeasurementDataType* wst = AddDataType(dataTypes, u"WST"_s, u"Water levels"_s);
    TWClass_MeasurementParameterGroup* w = AddGroup(*wst, u"W"_s);
    // The ids count on through the whole of group W: the five number parameters get 1 to 5, NR
    // gets 6 and TXT gets 7. The other groups start at 1 again.
    uint32_t id = 0;
    for (const QString& name : {u"WASSPNN"_s, u"A"_s, u"B"_s, u"CA"_s, u"MG"_s})
        AddParameter(*w, name, ++id);
    AddParameter(*w, u"NR"_s, ++id, u"C"_s);
    AddParameter(*w, u"TXT"_s, ++id, u"C"_s);
    TWClass_MeasurementDataType* wsd = AddSubDataType(*wst, u"Details"_s, u"WSD"_s, u"Water level details"_s);
    AddParameter(*AddGroup(*wsd, u"D"_s), u"VAL"_s, 1);
    TWClass_MeasurementDataType* abc = AddDataType(dataTypes, u"ABC"_s, u"Another"_s);
    AddParameter(*AddGroup(*abc, u"X"_s), u"F"_s, 1);
    TWClass_MeasurementParameterGroup* profile =
        AddGroup(*AddDataType(dataTypes, u"DPR"_s, u"Depth readings"_s), u"P"_s);
    AddParameter(*profile, u"DEPTH"_s, 1);
    AddParameter(*profile, u"V"_s, 2);
    return description;
}

std::unique_ptr<TWClass_Table> DataTypeTable(const TWClass_MeasurementDescription& description,
                                             const QString& descriptor)
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    // A descriptor that is not found adds no field definitions here, so the caller still gets a
    // table and no error.
    if (const TWClass_MeasurementDataType* dataType = description.DATATYPE_COMPLEX_FindDataType(descriptor))
        dataType->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->TableStructure()->FieldDefs(),
                                                         dtfltp_CompleteTable);
    return table;
}

TWClass_Record* AddSample(TWClass_Table& table, const QString& invid, int smpid, const QString& date,
                          const TValues& values)
{
    TWClass_Record* record = table.AppendRecord();
    // The positions 0, 2 and 4 are fixed, so the table needs the complete layout that
    // DataTypeTable sets up. The measured values are looked up by name instead, because their
    // positions depend on the data type.
    record->SetValue(0, invid);
    record->SetValue(2, QString::number(smpid));
    if (!date.isEmpty())
        record->SetValue(4, date);
    for (const auto& [field, value] : values)
        record->SetValue(record->FindFieldIndex(field), value);
    return record;
}

void SetBelowLimit(TWClass_Record& record, const QString& field, const QString& limit)
{
    const qsizetype index = record.FindFieldIndex(field);
    // The limit goes in without its sign: "0.5" is stored as the value 0.5, and only the extension
    // says that it means "<0.5".
    record.SetValue(index, limit);
    record.GetValueExtWrite(index)->SetMesChar(u"<"_s);
}

std::unique_ptr<TWClass_MacroParser> DataTypeParser(TWClass_MeasurementDescription& description,
                                                    const QString& descriptor)
{
    auto parser = TW_Borlex::CreateRoot<TWClass_MacroParser>();
    parser->SetDataTypeDescriptor(descriptor);
    // The parser is given the address of the caller's description, which therefore has to outlive
    // the parser.
    parser->MeasurementDescription = &description;
    return parser;
}

QString ReferenceValue(const TWClass_MacroParser& parser, const QString& name)
{
    const TWClass_MacroParameter* reference = parser.ParameterReferences()->FindMacroParameter(name);
    // The null check keeps a reference that does not exist apart from one whose value is empty.
    return reference ? reference->RecordValue() : u"<none>"_s;
}

} // namespace MacroParserTestSupport
