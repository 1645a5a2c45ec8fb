#pragma once

// One measured value of a measuring point with its date (a day number with the time as fraction).
class TWSO_Value
{
public:
    TWSO_Value(double value, double date) : FDatum(date), FValue(value) {}

    double FDatum = 0;
    double FValue = 0;
};
