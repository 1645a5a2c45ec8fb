#pragma once

#include "gui/TBorlexMethodForm.h"

// Compares the active system queries with the ".WSQ" files of another folder: the user takes
// changed or new queries over, and OK writes exactly the files of the queries that changed (always
// into the query-definition folder). Files of the folder that cannot be read are left out.
class TFunc_CompareSystemQueries : public TBorlexMethodForm
{
public:
    explicit TFunc_CompareSystemQueries(QWidget* parent = nullptr) : TBorlexMethodForm(parent) {}

    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;
};
