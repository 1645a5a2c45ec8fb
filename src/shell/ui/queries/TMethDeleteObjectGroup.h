#pragma once

#include "shell/ui/queries/TMethDeleteObjectQuery.h"

// "Delete group": the delete window of a stored group.
class TMethDeleteObjectGroup : public TMethDeleteObjectQuery
{
public:
    explicit TMethDeleteObjectGroup(QWidget* parent = nullptr) : TMethDeleteObjectQuery(parent) {}

protected:
    bool ForGroup() const override { return true; }
};
