#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <memory>

class TWClass_MacroParser;
class TWClass_MeasurementDescription;
class TWClass_Record;
class TWClass_Table;

// Small measurement data for the tests of the macro parser.
namespace MacroParserTestSupport {

using TValues = QList<QPair<QString, QString>>;

// A description with the data types WST (group W: WASSPNN, A, B, CA, MG numbers, NR and TXT
// texts; sub data type WSD with the number VAL), ABC (the number F) and DPR (the numbers DEPTH and V).
std::unique_ptr<TWClass_MeasurementDescription> ParserDescription();
// An empty table with the complete record layout of the data type.
std::unique_ptr<TWClass_Table> DataTypeTable(const TWClass_MeasurementDescription& description,
                                             const QString& descriptor);
// A record of the sample: INVID, SMPID and SMPDATE ("dd.mm.yyyy", none when empty), then the
// values by field name.
TWClass_Record* AddSample(TWClass_Table& table, const QString& invid, int smpid, const QString& date,
                          const TValues& values = {});
// A value stored below the detection limit ("<" in its extension).
void SetBelowLimit(TWClass_Record& record, const QString& field, const QString& limit);
// A parser for the data type of the description.
std::unique_ptr<TWClass_MacroParser> DataTypeParser(TWClass_MeasurementDescription& description,
                                                    const QString& descriptor);
// The value the parser's reference of the token name holds after an evaluation; "<none>" when it
// has no such reference.
QString ReferenceValue(const TWClass_MacroParser& parser, const QString& name);

} // namespace MacroParserTestSupport
