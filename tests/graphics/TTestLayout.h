#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// A layout of the layout-list tests, standing in for a graphic document: its list id (1) and its
// description (2), which is its name.
class TTestLayout : public TW_Borlex
{
    BORLEX_CLASS(TTestLayout)

    void InitProperties() override;
    QString GetUserClassName() const override { return GetPVString(2); }
    void SetUserClassName(const QString& name) override { SetPVString(2, name); }

    static std::unique_ptr<TTestLayout> Create(const QString& description, uint16_t listID = 0);
};
