#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

#include <cstdint>

// The pictures of the program's image lists that commands, tool buttons and nodes show. Each image
// index names a freedesktop icon-theme name where one of the same meaning exists, and always a
// picture of the program's own (SVG drawings under syslib/pictures/): a subject, with a badge of
// the action where the subject alone does not say it ("database" with "add" creates a connection).
// The icon theme's picture is shown where the desktop's theme has it, the program's own otherwise.
struct TBorlexPicture
{
    uint16_t Index;
    const char16_t* ThemeName; // empty: no theme icon says the same
    const char16_t* Subject;   // the drawing; "none" draws nothing
    const char16_t* Badge;     // empty: no badge
};

// The lists with pictures, by the enumeration their indexes belong to.
enum class TBorlexPictureList
{
    Methods,     // CDB_MethodImages: the command images
    Glyphs,      // CPR_GlyphsImages1: the tool glyphs
    Props,       // CPR_PropertiesImages: the class images of nodes and pop-up entries
    SmallGlyphs, // the small list of dialog buttons (5 OK, 1 Cancel)
    EditButtons, // the buttons at the right end of edits, by TBorlexButtonEditGlyph
};

// The entry of the index; none for an index the list has no picture for.
const TBorlexPicture* FindBorlexPicture(TBorlexPictureList list, int index);
// The picture of the list's index at the sizes of buttons (16, 24 and 32 pixels), with its disabled
// form; an empty icon without an entry.
QIcon BorlexListIcon(TBorlexPictureList list, int index);
// The picture at the size; greyed and faded when disabled (the theme's disabled form).
QPixmap RenderBorlexPicture(const TBorlexPicture& picture, QSize size, bool disabled);
// The same by list and index; none (a null pixmap) without an entry.
QPixmap BorlexListPicture(TBorlexPictureList list, int index, QSize size, bool disabled);
