#pragma once
// The parts of the portrait painter shared by its source files: where the
// head and body of one person lie, the colours derived from the description,
// and the painting steps of each part. Coordinates are pixels of the
// 120 x 140 photo; the head's axis is x = 60.

#include "tools/faces/FaceDraw.h"
#include "tools/faces/Portrait.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace art::faces::parts {

inline constexpr double Cx = PhotoWidth / 2.0;
inline constexpr double Deg = M_PI / 180.0;

// Where the parts of one person's head and body lie.
struct Geo {
    double cx = Cx;
    double top = 27;   // crown of the skull
    double eyeY = 61;  // eye line
    double chinY = 97; // bottom of the chin
    double hwT = 22, hwC = 24, hwJ = 19, jawY = 84, hwChin = 8; // half widths: temple, cheek, jaw, chin
    double skullCy = 60, skullRx = 22, skullRy = 33;
    double neckHW = 12, shoulderY = 113, shoulderHW = 56;
    double spread = 11.5, eyeW = 10.4, eyeH = 4.8, tilt = 0;
    double browY = 53;
    double noseY = 75, noseHW = 4.8;
    double mouthY = 83, mouthHW = 7.2;
    double earTop = 56, earBottom = 75, earOut = 4.5, hwEar = 24; // hwEar: half width of the head at the ears
    QPainterPath head;

    QPointF skull(double angleDeg, double v) const
    {
        const double a = angleDeg * Deg;
        return {cx + std::sin(a) * (skullRx + v), skullCy - std::cos(a) * (skullRy + v)};
    }
};

// Colours derived from the description.
struct Tones {
    QColor skin, skinShadow, skinDeep, skinLight, blush;
    QColor hair, hairShadow, hairLight;
    QColor brow, lips, lipLine, ink;
};

inline double clamp01(double x) { return std::clamp(x, 0.0, 1.0); }

// Locks: strands down locks at the sides of the head, as under a hat.
enum class Texture { Straight, Wavy, Curly, Coily, Spiky, Sleek, Fuzz, Swept, Locks };

struct HairPlan {
    QPainterPath back;        // behind neck and body
    QPainterPath cap;         // over the head (and over the shoulders for long hair)
    QList<QPainterPath> buns; // drawn with the back layer, behind the cap
    QList<QPainterPath> braids; // the lobes of plaits over the shoulders, top down, drawn after the cap
    QList<QPointF> braidEnds;   // where each plait is tied
    QPainterPath shaved;        // clipped sides, drawn as a shadow of roots
    QPointF parting;          // where the strands start
    Texture texture = Texture::Straight;
    bool hidesEars = false;
    int earFree = 0;          // with hidesEars: the side (-1, +1) whose ear shows, the hair combed back behind it
    bool horseshoe = false;
    double alpha = 1.0;
};


Geo geometryFor(const Portrait &w);
Tones tonesFor(const Portrait &w);

// The ear on one side; the lobe, as far as it shows beside the cheek: the
// middle of that part and how wide it is (0 where the cheek hides it); and
// how far the ear stands out beside the head at the most, where no hair in
// front of it covers it.
QPainterPath earShape(const Geo &g, int side);
struct Lobe {
    QPointF at;
    double shows = 0;
};
Lobe earLobe(const Geo &g, int side);
double earStandsOut(const Geo &g, int side, const QPainterPath &hairInFront);

// Hair and beards (PortraitHair.cpp).
// Replaces a closed outline by a scalloped one: bumps of roughly the given
// size bulging outwards, as curls do.
QPainterPath scalloped(const QPainterPath &outline, double bump, double depth, double phase = 0);
HairPlan planHair(const Geo &g, const Portrait &w);
void paintHairShape(QPainter &p, const QPainterPath &shape, const Geo &g, const HairPlan &h, const Tones &t, Dice &dice);
// Strands, curls and gloss over a hair shape, clipped to it.
void textureHair(QPainter &p, const QPainterPath &shape, const Geo &g, const HairPlan &h, const Tones &t, Dice &dice);
void drawBeard(QPainter &p, const Geo &g, const Portrait &w, const Tones &t, Dice &dice);

// Neck, clothes and accessories (PortraitDress.cpp).
QPainterPath neckShape(const Geo &g);
void drawClothes(QPainter &p, const Geo &g, const Portrait &w, Dice &dice);
// The earring on one side, hung from the lobe; left out where the ear hardly
// shows, or where the earring would lie on the head or under the hair.
void drawEarring(QPainter &p, const Geo &g, const Portrait &w, int side, const QPainterPath &hairInFront);
void drawGlasses(QPainter &p, const Geo &g, const Portrait &w);
// The height of the band, cuff or brim of headwear that covers the crown,
// down to which it hides the hair; NaN for headwear that leaves the hair free.
double hatBandY(const Geo &g, Hat hat);
// Parts of a hat behind the head (a headscarf's drape), then the hat itself.
void drawHatBack(QPainter &p, const Geo &g, const Portrait &w);
void drawHat(QPainter &p, const Geo &g, const Portrait &w, Dice &dice);

} // namespace art::faces::parts
