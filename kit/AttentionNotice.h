#pragma once
// The ATTENTION notice that a memorization window shows after an early
// finish: a framed table of six texts (Aciklama12 to Aciklama17), the first a
// red heading on a blue band, the others word-wrapped beneath it, with the
// START RECALL STAGE button below.

namespace tav {

class CellGrid;

// Fills and sizes the notice table (3 columns x 8 rows, the texts in column 1,
// row heights fitted to the wrapped texts) and returns its height in pixels:
// the sum of its row heights plus 2. The table only shows; it stays hidden.
int buildAttentionNotice(CellGrid *g);

} // namespace tav
