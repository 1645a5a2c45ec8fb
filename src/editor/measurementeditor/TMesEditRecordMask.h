#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

class TWClass_FieldDef;
class TWClass_MeasurementDataType;
class TWClass_Record;

// What the record mask decides apart from its widgets: the qualifiers a parameter offers, the group
// of a group entry, whether OK needs a date, and the record defaults file.
class TMesEditRecordMask
{
public:
    // The mask edits a data set of the editor; the presets of new records.
    enum TMode : uint8_t
    {
        rmm_DataSet = 0,
        rmm_Presets = 1,
    };

    // The qualifiers of a numeric parameter: an empty entry, "<" and, for a field with decimals, ">".
    static QStringList Qualifiers(const TWClass_FieldDef& field);
    // The group descriptor of an entry of the group box: the text in its last square brackets; empty
    // for "<all parameters>" and any entry without brackets.
    static QString GroupOfEntry(const QString& entry);
    // The entry of the group box for a group: its name, a blank and its descriptor in brackets.
    static QString GroupEntry(const QString& name, const QString& descriptor);
    // OK needs a date that is not 0: for a data set of a data type with a date.
    static bool DateRequired(TMode mode, const TWClass_MeasurementDataType& dataType);
    // A qualifier, detection limit or method is kept only for a parameter with a stored value.
    static bool CanKeepExtension(const TWClass_Record& record, int fieldIndex);

    // The record's defaults text written to the file, UTF-8 with a byte-order mark (a sample name or
    // value outside the legacy code page stays as it is). Raises EBorlexError when it cannot be
    // written; an older file is then kept.
    static void SaveDefaultsFile(const TWClass_MeasurementDataType& dataType, const TWClass_Record& record,
                                 const QString& fileName);
    // The defaults text of the file applied to the record (read by its byte-order mark, else in the
    // legacy code page). 0 when applied; 7436 for a file that holds no defaults, 7437 for the
    // defaults of another data type, the record unchanged in both.
    static uint16_t LoadDefaultsFile(const TWClass_MeasurementDataType& dataType, TWClass_Record& record,
                                     const QString& fileName);
    // The same for a text already read.
    static uint16_t ApplyDefaultsText(const TWClass_MeasurementDataType& dataType, TWClass_Record& record,
                                      const QString& text);
};
