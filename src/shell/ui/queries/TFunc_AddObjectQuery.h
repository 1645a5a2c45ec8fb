#pragma once

#include "gui/TBorlexMethodForm.h"

#include <memory>

class TWOM_CommandNode;

// "New query" on an objects or measuring-points folder: a new stored query of the folder's kind
// in its project (or in the database's own definitions), its node shown and selected, and the
// query builder started on it. A command without a window.
class TFunc_AddObjectQuery : public TBorlexMethodForm
{
public:
    explicit TFunc_AddObjectQuery(QWidget* parent = nullptr);
    ~TFunc_AddObjectQuery() override;

    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;

protected:
    // A group instead of a query.
    virtual bool MakesGroup() const { return false; }

private:
    std::unique_ptr<TWOM_CommandNode> FFolder;
};
