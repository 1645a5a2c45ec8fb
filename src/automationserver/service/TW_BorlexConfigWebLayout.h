#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

// A layout a portal web site publishes, addressed by its URL name.
class TWClass_BorlexConfigWebLayout : public TW_Borlex
{
    BORLEX_CLASS(TWClass_BorlexConfigWebLayout)

    enum : uint8_t
    {
        PropURLName = 1,
        PropFileName = 2,
        PropIsStartLayout = 3,
        PropWrapperTemplate = 4,
    };

    void InitProperties() override;
    // The URL name, "untitled" without one.
    QString GetUserClassName() const override;
    void SetUserClassName(const QString& name) override { SetURLName(name); }

    QString URLName() const { return GetPVString(PropURLName); }
    void SetURLName(const QString& value) { SetPVString(PropURLName, value); }
    QString FileName() const { return GetPVPathString(PropFileName); }
    void SetFileName(const QString& value) { SetPVPathString(PropFileName, value); }
    bool IsStartLayout() const { return GetPVBoolean(PropIsStartLayout); }
    // Marking a layout clears the mark of every other layout of its collection.
    void SetIsStartLayout(bool value);
    QString WrapperTemplate() const { return GetPVPathString(PropWrapperTemplate); }
    void SetWrapperTemplate(const QString& value) { SetPVPathString(PropWrapperTemplate, value); }
};
