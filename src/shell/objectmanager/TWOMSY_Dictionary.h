#pragma once

#include "shell/objectmanager/TWOM_Elementar.h"

#include <memory>

class TWClass_DictionaryRegistrationItem;

// One registered dictionary, with a copy of its registration item.
class TWOMSY_Dictionary : public TWOM_Elementar
{
    BORLEX_CLASS(TWOMSY_Dictionary)

    TWOMSY_Dictionary();
    ~TWOMSY_Dictionary() override;

    void InitRuntimeFields() override;
    // The dictionary's name in the user language.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return PR_Dictionary; }
    // The edit (or database-dictionary) command, which also becomes the default command, export
    // and, with system editing and while no definition uses it, delete.
    void GetMethodList() override;

    // None until set.
    TWClass_DictionaryRegistrationItem* RegistrationItem() const { return FRegistrationItem.get(); }
    void SetRegistrationItem(const TWClass_DictionaryRegistrationItem& item);
    // Some object type or measurement data type uses the dictionary (also when that cannot be
    // told).
    bool InUse() const;

private:
    std::unique_ptr<TWClass_DictionaryRegistrationItem> FRegistrationItem;
};
