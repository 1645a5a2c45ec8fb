#pragma once

#include "export/publications/TW_PublicationMethod.h"

class TWClass_Publication;

// A user-defined publication run as a method: its elements are worked off in order on the node.
class TWClass_PublicationMethodUserConfig : public TWClass_PublicationMethod
{
    BORLEX_CLASS(TWClass_PublicationMethodUserConfig)

    enum : uint8_t
    {
        PropPublicationConfig = 6,
    };

    void InitProperties() override;
    // The publication's name.
    QString GetUserClassName() const override;
    // Begins with the element count + 1 steps, one step per element (inactive ones counted and
    // skipped), stops on Cancel or when an element answers false (Cancel is then set), and ends the
    // progress on every path.
    void Execute() override;
    // A publication that closes the database closes its window after the run.
    bool CloseMethodAfterExecute() const override;
    int32_t MethodVUID() const override { return -1; }

    // The copy of the publication the method runs.
    TWClass_Publication* PublicationConfig() const;
};
