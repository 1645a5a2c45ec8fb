/*
 * Builds the tree of child objects behind a column's texts and answers two questions about it.
 * InitProperties creates the children under fixed property numbers, and the accessors find them
 * again by the same numbers and cast them to their class. DataTextOn and TextSettings go through
 * these accessors and treat a missing table text as one that has nothing to say.
 */
#include "logs/params/TW_WellText.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/lines/TW_Line.h"
#include "logdata/TWellTextSettings.h"
#include "logs/params/TW_WellTableText.h"
#include "logs/params/TW_WellTextOptions.h"

BORLEX_CLASS_IMPL(TWClass_WellText, TW_Borlex)

void TWClass_WellText::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_WellTextOptions>(PropWellTextOptions);
    InitBorlexClass<TWClass_Font>(PropSchriftart);
    // The property numbers 3 to 7 of these five are also what TWClass_WellTableText switches on
    // for its title and table, so renumbering them means changing that class too.
    InitBorlexClass<TWClass_WellTableText>(PropTextBorehole, 1);
    InitBorlexClass<TWClass_WellTableText>(PropTextBackfill, 2);
    InitBorlexClass<TWClass_WellTableText>(PropTextWellDesign, 3);
    InitBorlexClass<TWClass_WellTableText>(PropTextSpecial, 4);
    InitBorlexClass<TWClass_WellTableText>(PropTextFilter, 5);
    InitBorlexClass<TWClass_Line>(PropTextTicks, 6);
}

QString TWClass_WellText::GetUserClassName() const
{
    return LocalizedString(1118);
}

TWClass_WellTextOptions* TWClass_WellText::WellTextOptions() const
{
    return ChildAs<TWClass_WellTextOptions>(PropWellTextOptions);
}

TWClass_Font* TWClass_WellText::Schriftart() const
{
    return ChildAs<TWClass_Font>(PropSchriftart);
}

TWClass_WellTableText* TWClass_WellText::TextBorehole() const
{
    return ChildAs<TWClass_WellTableText>(PropTextBorehole);
}

TWClass_WellTableText* TWClass_WellText::TextBackfill() const
{
    return ChildAs<TWClass_WellTableText>(PropTextBackfill);
}

TWClass_WellTableText* TWClass_WellText::TextWellDesign() const
{
    return ChildAs<TWClass_WellTableText>(PropTextWellDesign);
}

TWClass_WellTableText* TWClass_WellText::TextSpecial() const
{
    return ChildAs<TWClass_WellTableText>(PropTextSpecial);
}

TWClass_WellTableText* TWClass_WellText::TextFilter() const
{
    return ChildAs<TWClass_WellTableText>(PropTextFilter);
}

TWClass_Line* TWClass_WellText::TextTicks() const
{
    return ChildAs<TWClass_Line>(PropTextTicks);
}

bool TWClass_WellText::DataTextOn() const
{
    // The general switch overrules the tables: with it off, no single table can turn the data
    // texts on. The options child has to exist by now.
    if (!WellTextOptions()->DrawData())
        return false;
    for (const TWClass_WellTableText* text :
         {TextBorehole(), TextBackfill(), TextWellDesign(), TextSpecial(), TextFilter()})
        if (text && text->DrawText())
            return true;
    return false;
}

TWellTextSettings TWClass_WellText::TextSettings() const
{
    TWellTextSettings settings;
    const auto take = [](const TWClass_WellTableText* text, TWellTableTextSettings& block) {
        if (!text)
            return;
        // Settings() brings a table number derived from the ident. The number the block had before
        // is kept instead, while the other values are taken over; without a child the block keeps
        // its initial values.
        const uint16_t tabType = block.TabType;
        block = text->Settings();
        block.TabType = tabType;
    };
    take(TextBorehole(), settings.TextBorehole);
    take(TextBackfill(), settings.TextBackfill);
    take(TextWellDesign(), settings.TextWellDesign);
    take(TextSpecial(), settings.TextSpecial);
    take(TextFilter(), settings.TextFilter);
    return settings;
}
