#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

#include <cstdint>

class TBorlexImageList;

// The program-wide image lists: class images (16 x 16) of tree and list views, command images
// (48 x 48), tool glyphs, check states, module and thumbnail images. They exist from
// CreateBorlexImages (the main window's creation) to FreeBorlexImages; before and after, every
// accessor gives none. The indexes are the program's image enumerations (class image indexes,
// command image indexes, CPR_GlyphsImages1), so the counts are fixed:
//
//   MethodImages, MethodImagesMasked      159 of 48 x 48
//   PropImages, PropImagesMasked          531 of 16 x 16
//   GlyphImages                           223 glyph pairs of 36 x 18 (normal left, disabled right)
//   GlyphImagesNormal, GlyphImagesDisabled 223 of 18 x 18 (the halves)
//   ModulesEnabledImages, ...Disabled     9 of 64 x 64
//   Images32                              3 of 32 x 32
//   StateImagesList, StateImagesMasked    check states 1 to 4 of 16 x 16 (0 shows none)
//
// The "Masked" lists and the glyph halves show white as transparent.

// Loads every list from the program's picture resources; a missing resource raises.
void CreateBorlexImages();
void FreeBorlexImages();
// The lists keep their images, but draw the pictures of their own anew when next shown: a new
// main window shows the desktop's icon theme as it is now.
void RefreshBorlexPictures();

TBorlexImageList* ModulesEnabledImages();
TBorlexImageList* ModulesDisabledImages();
TBorlexImageList* MethodImages();
TBorlexImageList* MethodImagesMasked();
// Empty at start; publication commands append copies of command images.
TBorlexImageList* PublicationMethodImages();
TBorlexImageList* PropImages();
TBorlexImageList* PropImagesMasked();
TBorlexImageList* GlyphImages();
TBorlexImageList* GlyphImagesNormal();
TBorlexImageList* GlyphImagesDisabled();
// The glyph as a button picture, with its disabled look.
QIcon GlyphButtonIcon(int32_t glyph);
TBorlexImageList* StateImagesList();
TBorlexImageList* StateImagesMasked();
TBorlexImageList* SmallGlyphImages();
TBorlexImageList* Images32();

// The picture resource of that name (for example "PROPIMAGES01"); raises an EBorlexError naming
// it when the program has no such picture.
QImage BitmapFromPNGResource(const QString& resourceName);
