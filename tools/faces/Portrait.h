#pragma once
// One head-and-shoulders portrait of the face sheet: what the person looks
// like, and the painter that draws it into a 120 x 140 photo.

#include <QColor>
#include <QImage>
#include <QPainter>

namespace art::faces {

inline constexpr int PhotoWidth = 120;
inline constexpr int PhotoHeight = 140;

enum class FaceShape { Oval, Round, Square, Long, Heart, Diamond };

enum class HairStyle {
    // mostly men's
    Bald,       // nothing on top, a shine
    Horseshoe,  // bald crown, hair on the sides
    Buzz,       // clipped close to the skull
    Crop,       // short all round
    SidePart,   // short, combed over from a side parting
    Quiff,      // short sides, volume swept up at the front
    SlickBack,  // combed straight back, glossy
    Receding,   // short, with a receding hairline
    CurlyTop,   // short curls
    Afro,       // a big round of tight curls
    Spiky,      // short, tousled points
    Wavy,       // ear-length waves with a side parting
    Shoulder,   // straight to the shoulders, centre parting
    ManBun,     // tied up on the crown
    Fringe,     // short with a straight fringe
    Flattop,    // flat-topped, square
    // mostly women's
    Pixie,      // very short with a swept fringe
    Bob,        // jaw-length, side parting
    BobFringe,  // jaw-length with a straight fringe
    LongStraight,
    LongWavy,
    LongFringe,
    MidLength,  // to the shoulders, ends flicked out
    Ponytail,
    TopBun,
    TwoBraids,
    SideBraid,
    CurlyLong,
    BigCurls,   // a wide halo of curls
    ShortCurls, // short permed curls
    Undercut,   // long on top falling to one side
    AfroPuffs,  // two puffs on top
};

enum class Beard { None, Stubble, Full, Short, Goatee, Moustache, Handlebar, ChinStrap, Walrus, Soul };
enum class Glasses { None, Round, Rect, Browline, CatEye, Aviator, Oval, Thick, HalfRim };
enum class Hat { None, Cap, Beanie, Fedora, FlatCap, Headscarf, Beret, SunHat, Headband };
enum class Earrings { None, Studs, Hoops, Drops, Pearls };
enum class Clothes {
    TShirt,     // crew neck
    VNeck,      // v-necked sweater or tee
    Shirt,      // open collar
    ShirtTie,   // shirt and tie
    Suit,       // jacket, shirt, tie
    Blazer,     // jacket over an open shirt or top
    Sweater,    // crew-neck sweater over a collared shirt
    Turtleneck,
    Hoodie,
    Polo,
    Blouse,     // round neck with a small collar
    Scoop,      // scooped neckline
    Cardigan,   // open knit over a top
    Scarf,      // a wrapped scarf over a top
    Overalls,   // work jacket with a zip
    Boatneck,   // wide straight neckline
};

struct Portrait {
    bool woman = false;
    int age = 30;
    FaceShape face = FaceShape::Oval;
    QColor skin;
    QColor hair;
    QColor brows;     // invalid: derived from the hair
    QColor eyes;      // iris colour
    QColor lips;      // invalid: derived from the skin
    QColor background;
    HairStyle hairStyle = HairStyle::Crop;
    int partSide = 1; // +1 parting on the viewer's right, -1 on the left
    Beard beard = Beard::None;
    Glasses glasses = Glasses::None;
    QColor glassesColour;
    Hat hat = Hat::None;
    QColor hatColour;
    Earrings earrings = Earrings::None;
    Clothes clothes = Clothes::TShirt;
    QColor cloth;  // main garment
    QColor cloth2; // shirt, tie or top under the main garment
    bool necklace = false;
    bool freckles = false;
    bool mole = false;

    // Fine shape of the features; each in a small range around 0 (or 1 for scales).
    int eyeShape = 0;   // 0 almond, 1 round, 2 narrow, 3 upturned, 4 downturned, 5 hooded
    int browShape = 0;  // 0 straight, 1 soft arch, 2 high arch, 3 angled, 4 bushy
    int noseShape = 0;  // 0 straight, 1 button, 2 wide, 3 aquiline, 4 upturned, 5 long
    int mouthShape = 0; // 0 closed smile, 1 grin, 2 neutral, 3 full lips, 4 half smile
    double eyeSize = 1.0;
    double eyeSpread = 0.0;  // pixels added to the half distance between the eyes
    double browLift = 0.0;   // pixels the brows sit higher
    double browWeight = 1.0; // thickness scale
    double noseLength = 0.0; // pixels added
    double noseWidth = 1.0;
    double mouthWidth = 1.0;
    double earSize = 1.0;
    double faceLength = 0.0; // pixels added to the chin's depth
    double faceWidth = 1.0;
    double neckWidth = 1.0;
};

// Paints the portrait into the 120 x 140 rectangle at the painter's origin.
// With faceMask, also gives the face's own region of the photo (120 x 140,
// grey levels): 255 where the head's skin and features or the ears show,
// 128 where hair, facial hair, glasses or a hat hide the head, 0 elsewhere
// (background, the hair beside the head, neck and clothes).
void drawPortrait(QPainter &p, const Portrait &who, QImage *faceMask = nullptr);

} // namespace art::faces
