#pragma once

// The response of a regression, filled from one field of a work table: one element per record,
// read and written with 1-based numbers.

#include "foundation/model/TW_Borlex.h"

#include <eigen3/Eigen/Dense>

#include <QString>

#include <memory>

class TWClass_Table;

class TWClass_SDL_Vector : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SDL_Vector)

    TWClass_SDL_Vector();
    ~TWClass_SDL_Vector() override;

    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    int32_t ClassImageIndex() const override { return 87; }

    // None until filled.
    Eigen::VectorXd* Vector() const { return FVector.get(); }
    int32_t Size() const;
    double Element(int32_t index) const;
    void SetElement(int32_t index, double value);

    // A new vector from the field's values; a field the table lacks leaves the vector as it was.
    void InitFromTable(const TWClass_Table& table, const QString& fieldName);
    void InitFromTableColumn(const TWClass_Table& table, qsizetype field);

private:
    std::unique_ptr<Eigen::VectorXd> FVector;
};
