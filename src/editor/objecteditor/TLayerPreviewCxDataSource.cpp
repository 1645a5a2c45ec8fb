/*
 * Turns a layer table into rows of text for a preview. SetSource fixes the object, the table, the
 * depth field and the text macro; DisplayText then finds the record through RowRecord and formats
 * it on each call. Nothing is cached, and object and table are held as plain pointers, so they
 * must stay alive until Clear or the next SetSource.
 */
#include "editor/objecteditor/TLayerPreviewCxDataSource.h"

#include "objects/TW_BorlexObject.h"
#include "schema/hooks/TW_DictionaryHooks.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <cmath>

void TLayerPreviewCxDataSource::SetSource(TWClass_BorlexObject* object, TWClass_Table* table,
                                          const QString& recordMacro)
{
    FObject = object;
    // A table without an object is dropped. Without a depth field the number stays -1 and column 0
    // is empty.
    FTable = object ? table : nullptr;
    FDepthToField = FTable && FTable->TableStructure() ? FTable->TableStructure()->GetDepthToFldNr() : -1;
    FRecordMacro = recordMacro;
    // The default macro is fetched with the TranslationLanguage of this moment, so the language
    // has to be set before this call.
    if (FRecordMacro.isEmpty() && FTable && FTable->TableStructure() &&
        FTable->TableStructure()->Description())
        FRecordMacro =
            FObject->LAYERS_GetDefaultMacro(FTable->TableStructure()->Description()->Tab_Desc(), QString(),
                                            TranslationLanguage, TWB_WhatText::Klartext);
}

void TLayerPreviewCxDataSource::Clear()
{
    FObject = nullptr;
    FTable = nullptr;
    FDepthToField = -1;
    FRecordMacro.clear();
}

int TLayerPreviewCxDataSource::RowCount() const
{
    return HasData() ? std::max(0, FTable->GetTypeDependedRecordCount(-1)) : 0;
}

TWClass_Record* TLayerPreviewCxDataSource::RowRecord(int row) const
{
    if (!HasData() || row < 0 || row >= RowCount())
        return nullptr;
    return FTable->FindTypeDependedRecord(row);
}

QString TLayerPreviewCxDataSource::DisplayText(int row, int column) const
{
    TWClass_Record* record = RowRecord(row);
    if (!record)
        return QString();
    switch (column) {
    case 0:
        return FDepthToField >= 0 ? record->GetValueRealDisplayFormat(FDepthToField) : QString();
    case 2:
        return FObject
            ->LAYERS_CalculateRecordMacro(*FTable, *record, FRecordMacro, TranslationLanguage,
                                          TSVO_TransOpts(TSVO_TransOpt::to_UseChar13))
            .trimmed();
    default:
        return QString();
    }
}

int TLayerPreviewCxDataSource::RowOfRecord(const TWClass_Record* record) const
{
    if (!HasData() || !record || record->OwningTable() != FTable)
        return -1;
    return record->MainLayerRecordIndex();
}

int32_t TLayerPreviewCxDataSource::PreviewPageHeight(int cellHeight)
{
    if (cellHeight <= 70)
        return 202;
    // A cell of 105 pixels gives 105 * 202 / 70 = 303.
    return static_cast<int32_t>(std::lround(cellHeight * 202.0 / 70.0));
}
