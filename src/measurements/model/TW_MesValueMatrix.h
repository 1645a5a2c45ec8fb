#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

// An entry of the matrix list that a measured value's extension may name: its name and a comment.
class TWClass_MesValueMatrix : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MesValueMatrix)

    enum : uint8_t
    {
        PropName = 1,
        PropComment = 2,
    };

    void InitProperties() override;
    void AfterComplete() override;
    QString GetUserClassName() const override { return Name(); }
    int32_t ClassImageIndex() const override { return 110; }

    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& name) { SetPVString(PropName, name); }
    QString Comment() const { return GetPVString(PropComment); }
    void SetComment(const QString& text) { SetPVString(PropComment, text); }
};
