#pragma once

// The design matrix of a regression, filled from a work table: one row per record, one column per
// listed field and, when asked, a last column of 1.0 for the constant term. Elements are read and
// written with 1-based row and column numbers.

#include "foundation/model/TW_Borlex.h"

#include <eigen3/Eigen/Dense>

#include <QStringList>

#include <memory>
#include <vector>

class TWClass_Table;

class TWClass_SDL_Matrix : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SDL_Matrix)

    TWClass_SDL_Matrix();
    ~TWClass_SDL_Matrix() override;

    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    int32_t ClassImageIndex() const override { return 71; }

    // None until filled.
    Eigen::MatrixXd* Matrix() const { return FMatrix.get(); }
    int32_t RowCount() const;
    int32_t ColumnCount() const;
    double Element(int32_t row, int32_t column) const;
    void SetElement(int32_t row, int32_t column, double value);

    // A new matrix from the table's records; a listed field the table lacks raises (8472) and
    // leaves the old matrix.
    void InitFromTable(const TWClass_Table& table, const QStringList& usableFields, bool prepareConstantColumn);
    // The same from the fields at these positions (a field position the table lacks is refused).
    void InitFromTableColumns(const TWClass_Table& table, const std::vector<qsizetype>& columns,
                              bool prepareConstantColumn);

private:
    std::unique_ptr<Eigen::MatrixXd> FMatrix;
};
