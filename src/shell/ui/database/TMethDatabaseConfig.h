#pragma once

#include "gui/TBorlexMethodForm.h"

class TBorlexMemo;

// Shows, read-only, the configuration parameters the connection of a database uses (passwords
// masked).
class TMethDatabaseConfig : public TBorlexMethodForm
{
public:
    explicit TMethDatabaseConfig(QWidget* parent = nullptr);

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;
    int32_t GetHelpID() const override { return 1073; }

    TBorlexMemo* MemoParams() const { return FMemoParams; }

private:
    TBorlexMemo* FMemoParams = nullptr;
};
