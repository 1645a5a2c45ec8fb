#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TWClass_SolutionData;
class TWClass_SolutionMethods;
class TWClass_SolutionResources;
class TWClass_StringResources;

// A solution design: what customises the whole program for one customer solution or edition
// (captions, splash lines and picture, icon, its own texts, hidden commands), kept in the file
// "SOLUTION.SYS" of the system library folder. At most one design is active in the process.
//
// The text table of the active design is always the one in LocalizedString's solution-design
// slot, also after the design is loaded again.
class TWClass_SolutionDesign : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SolutionDesign)

    enum : uint8_t
    {
        InfoImageIdent = 1,
        IconIdent = 2,
        ResourcesIdent = 3,
        StringResourcesIdent = 4,
        SolutionMethodsIdent = 5,
    };

    ~TWClass_SolutionDesign() override;

    void InitProperties() override;
    void AfterComplete() override;
    TSTMIdf GetStmIdf(int16_t& oldStreamClassId) const override;
    // Checks the header ("Borlex-SolutionDesign", version 2.0 at most); a file of major version 1
    // stores its texts 8-bit in the system code page. The string form is Unicode again afterwards,
    // also after a failure.
    void LoadBorlexClassFromStream(TBorlexStream& stream) override;

    // The picture of the splash screen.
    TWClass_SolutionData* InfoImage() const;
    // The icon of the application window.
    TWClass_SolutionData* Icon() const;
    TWClass_SolutionResources* Resources() const;
    // Texts that replace built-in texts by text number.
    TWClass_StringResources* StringResources() const;
    TWClass_SolutionMethods* SolutionMethods() const;

private:
    void AttachTextsIfActive();
};

// The design file's name in the system library folder.
inline constexpr char16_t SolutionDesignFileName[] = u"SOLUTION.SYS";

// Makes a new empty design the active one (replacing any active design).
void InitSolutionDesign();
// Frees the active design; none is active afterwards.
void DoneSolutionDesign();
// The active design, none when the program runs without one.
TWClass_SolutionDesign* ActiveSolutionDesign();
// True when a design is active and its solution name is "Woeldau" (ignoring case).
bool IsWoeldauSolution();

// The start-up step of the solution design: InitSolutionDesign, then the design is loaded from
// "SOLUTION.SYS" of the system library folder (the name's case does not matter). When the file is
// missing or cannot be loaded (unreadable, another type, a newer version) no design stays active,
// nothing is shown and nothing is raised; the reason goes to the error log when one exists. A
// loaded design with a solution name moves the per-user registry root below "Solutions\" + name,
// so call this before any registry setting is read. True when a design is active afterwards.
bool InitSolutionDesignAtStartup(const QString& systemLibraryFolder);
