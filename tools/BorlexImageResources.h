#pragma once

// Makes sure the drawn pictures of the image lists and cursors (":/images/") and the program's own
// pictures (":/pictures/") are registered; the window layer calls it before it loads the first of
// them. Safe to call more than once.
void BorlexInitImageResources();
