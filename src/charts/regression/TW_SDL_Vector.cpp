/*
 * Copies one field of a work table into an Eigen vector, in record order, and gives range-checked
 * access to its elements. Both ways of filling end in InitFromTableColumn, which returns without
 * an exception when the field position is out of range.
 */
#include "charts/regression/TW_SDL_Vector.h"

#include "schema/tables/TW_Record.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <stdexcept>

BORLEX_CLASS_IMPL(TWClass_SDL_Vector, TW_Borlex)

TWClass_SDL_Vector::TWClass_SDL_Vector() = default;
TWClass_SDL_Vector::~TWClass_SDL_Vector() = default;

void TWClass_SDL_Vector::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    FVector.reset();
}

void TWClass_SDL_Vector::DoneRuntimeFields()
{
    FVector.reset();
    TW_Borlex::DoneRuntimeFields();
}

int32_t TWClass_SDL_Vector::Size() const
{
    return FVector ? static_cast<int32_t>(FVector->size()) : 0;
}

double TWClass_SDL_Vector::Element(int32_t index) const
{
    // An unfilled vector has size 0, so every index throws before the null pointer is used.
    if (index < 1 || index > Size())
        throw std::out_of_range("vector element outside its size");
    return (*FVector)(index - 1);
}

void TWClass_SDL_Vector::SetElement(int32_t index, double value)
{
    if (index < 1 || index > Size())
        throw std::out_of_range("vector element outside its size");
    (*FVector)(index - 1) = value;
}

void TWClass_SDL_Vector::InitFromTable(const TWClass_Table& table, const QString& fieldName)
{
    // A name that is not found gives a negative index, which the range check in
    // InitFromTableColumn turns away.
    InitFromTableColumn(table, table.ReadTableStructure()->FieldDefs()->FindFieldIndex(fieldName));
}

void TWClass_SDL_Vector::InitFromTableColumn(const TWClass_Table& table, qsizetype field)
{
    if (field < 0 || field >= table.ReadTableStructure()->FieldDefs()->Count())
        return;
    // Element r comes from record r, the same row order TWClass_SDL_Matrix uses, so both match row
    // by row when filled from the same unchanged table.
    auto vector = std::make_unique<Eigen::VectorXd>(table.RecordCount());
    for (int32_t r = 0; r < table.RecordCount(); ++r)
        (*vector)(r) = table.GetRecord(r)->GetValueReal(field);
    FVector = std::move(vector);
}
