#pragma once

#include <QString>

class TBorlexComboBox;

// The measurement programmes of a data type (system measurement configuration) in a list whose
// first entry, "<All parameters>", stands for no programme. The stored programme is chosen; one
// the data type lacks shows no entry and stays stored until the user chooses.
void FillProgrammeList(TBorlexComboBox* list, const QString& dataType, const QString& programme);
// The programme of the list's entry: none for the first entry.
QString ProgrammeOfEntry(const TBorlexComboBox* list, int index);
