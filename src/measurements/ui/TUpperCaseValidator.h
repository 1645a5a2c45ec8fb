#pragma once

#include <QValidator>

// Makes an edit's text upper case before the edit takes it, typed or pasted, so that every check
// and change handler sees the text that is stored.
class TUpperCaseValidator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString& input, int& /*position*/) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};
