/*
 * Turns the records of a work table into a dense Eigen matrix and gives range-checked access to
 * its elements. InitFromTable resolves field names to positions and hands them to
 * InitFromTableColumns, which does the filling. The new matrix is built aside and replaces the
 * member only when complete, so an exception on the way keeps the previous one.
 */
#include "charts/regression/TW_SDL_Matrix.h"

#include "foundation/errors/EBorlexError.h"
#include "schema/tables/TW_Record.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <stdexcept>
#include <vector>

BORLEX_CLASS_IMPL(TWClass_SDL_Matrix, TW_Borlex)

namespace TWSDLMatrixDetail {

constexpr uint16_t TextFieldNotPresent = 8472;

} // namespace TWSDLMatrixDetail

TWClass_SDL_Matrix::TWClass_SDL_Matrix() = default;
TWClass_SDL_Matrix::~TWClass_SDL_Matrix() = default;

void TWClass_SDL_Matrix::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    FMatrix.reset();
}

void TWClass_SDL_Matrix::DoneRuntimeFields()
{
    FMatrix.reset();
    TW_Borlex::DoneRuntimeFields();
}

int32_t TWClass_SDL_Matrix::RowCount() const
{
    return FMatrix ? static_cast<int32_t>(FMatrix->rows()) : 0;
}

int32_t TWClass_SDL_Matrix::ColumnCount() const
{
    return FMatrix ? static_cast<int32_t>(FMatrix->cols()) : 0;
}

double TWClass_SDL_Matrix::Element(int32_t row, int32_t column) const
{
    // Before the first fill both counts are 0, so every position is refused here and the null
    // matrix is not dereferenced. Element(1, 1) reads Eigen's (0, 0).
    if (row < 1 || row > RowCount() || column < 1 || column > ColumnCount())
        throw std::out_of_range("matrix element outside its size");
    return (*FMatrix)(row - 1, column - 1);
}

void TWClass_SDL_Matrix::SetElement(int32_t row, int32_t column, double value)
{
    if (row < 1 || row > RowCount() || column < 1 || column > ColumnCount())
        throw std::out_of_range("matrix element outside its size");
    (*FMatrix)(row - 1, column - 1) = value;
}

void TWClass_SDL_Matrix::InitFromTable(const TWClass_Table& table, const QStringList& usableFields,
                                       bool prepareConstantColumn)
{
    // Positions are collected in the order of the names, which becomes the column order of the
    // matrix.
    std::vector<qsizetype> columns;
    for (const QString& name : usableFields) {
        const qsizetype index = table.ReadTableStructure()->FieldDefs()->FindFieldIndex(name);
        if (index < 0)
            throw EBorlexError::CreateResFmt(TWSDLMatrixDetail::TextFieldNotPresent, {TWVariant::FromString(name)});
        columns.push_back(index);
    }
    InitFromTableColumns(table, columns, prepareConstantColumn);
}

void TWClass_SDL_Matrix::InitFromTableColumns(const TWClass_Table& table,
                                              const std::vector<qsizetype>& columns,
                                              bool prepareConstantColumn)
{
    // Checked again here because callers may pass positions directly, without the name lookup.
    const qsizetype fieldCount = table.ReadTableStructure()->FieldDefs()->Count();
    for (const qsizetype index : columns)
        if (index < 0 || index >= fieldCount)
            throw EBorlexError::CreateResFmt(TWSDLMatrixDetail::TextFieldNotPresent,
                                             {TWVariant::FromString(QString::number(index))});
    const int32_t rows = table.RecordCount();
    // Three fields with the constant column give width 4: the fields take Eigen columns 0 to 2 and
    // the ones column 3, which Element reads as column 4.
    const auto width = static_cast<Eigen::Index>(columns.size() + (prepareConstantColumn ? 1 : 0));
    auto matrix = std::make_unique<Eigen::MatrixXd>(rows, width);
    for (int32_t r = 0; r < rows; ++r) {
        const TWClass_Record* record = table.GetRecord(r);
        for (size_t j = 0; j < columns.size(); ++j)
            (*matrix)(r, Eigen::Index(j)) = record->GetValueReal(columns[j]);
        if (prepareConstantColumn)
            (*matrix)(r, width - 1) = 1.0;
    }
    // Frees the old matrix, so a pointer obtained earlier from Matrix() is no longer valid.
    FMatrix = std::move(matrix);
}
