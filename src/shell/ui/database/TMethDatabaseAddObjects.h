#pragma once

#include "shell/ui/database/TMethProjectAddObjects.h"

// "Add objects" on a database with unique location ids: the same window without a destination
// project and without the method group.
class TMethDatabaseAddObjects : public TMethProjectAddObjects
{
public:
    explicit TMethDatabaseAddObjects(QWidget* parent = nullptr) : TMethProjectAddObjects(false, parent) {}
    int32_t GetHelpID() const override { return 37; }
};
