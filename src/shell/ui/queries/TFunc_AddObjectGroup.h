#pragma once

#include "shell/ui/queries/TFunc_AddObjectQuery.h"

// "New group" on an objects or measuring-points folder: a new stored group, its node shown and
// selected, and the group window started on it. A command without a window.
class TFunc_AddObjectGroup : public TFunc_AddObjectQuery
{
public:
    explicit TFunc_AddObjectGroup(QWidget* parent = nullptr) : TFunc_AddObjectQuery(parent) {}

protected:
    bool MakesGroup() const override { return true; }
};
