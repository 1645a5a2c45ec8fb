#pragma once

class TSObject;
class TW_Borlex;

// A site-plan scene list of the oldest format (a ".WPZ" file, root TWLO_PScenen) in a current
// TWClass_SitePlanScenes: the list is emptied and each scene of a kind the site plans draw (map
// frame, label text, tag line, point symbol) is added with its name, width, offsets and its
// template: the frame's border and grid lines, grid step and grid-text font, the label's font,
// the tag line's pen, the symbol's library, number and outline. The old text kind 34 is 24 now;
// scenes of other kinds (log columns on a site plan) have no counterpart and are dropped. Another
// root or target is a damaged file.
void ConvertLegacySitePlanScenes(TSObject& root, TW_Borlex& target);
