#pragma once
// The thin etched frame that the stage windows paint around their tables and
// panels, and its eraser.

#include <QRectF>

class QWidget;

namespace tav {

class PictureBox;

// Paints the frame into the window's persistent image around the control's
// rectangle (its geometry in the window); persistent drawing is off afterwards.
void drawControlFrame(PictureBox &window, const QWidget &control);
void drawControlFrame(PictureBox &window, const QRectF &controlRect);

// Paints the same pixels with plain window background.
void eraseControlFrame(PictureBox &window, const QWidget &control);
void eraseControlFrame(PictureBox &window, const QRectF &controlRect);

} // namespace tav
