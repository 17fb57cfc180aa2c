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

// The face itself. Offsets are in pixels of the photo around 0, scales
// around 1, and the other measures run from -1 or 0 to 1; the face sheet
// draws each from a range that stays within what real faces show, so that
// no combination turns into a caricature.
enum class EyeShape { Almond, Round, Narrow, Hooded, Monolid, DeepSet };
enum class NoseBridge { Straight, Convex, Concave, Broad };
enum class NoseTip { Round, Pointed, Bulbous, Upturned, Hooked, Flared, Button };
enum class MouthShape {
    Even,       // lips of the face's own measures
    Full,       // both lips full
    Thin,       // thin lips, a long line
    Bow,        // a high, sharply drawn cupid's bow
    Wide,       // wide, with the corners lifted
    Small,      // small and round
    Crooked,    // one corner higher than the other
    Downturned, // the corners turned down
};
enum class MolePlace { None, Cheek, UpperLip, Chin, Jaw, Temple };
// How a woman's upper lashes are drawn: a flick at the outer corner, a
// fringe of separate lashes, or a heavy line with a long wing and a line
// under the outer half of the eye.
enum class Lashes { Winged, Fringed, Lined };

struct Face {
    FaceShape shape = FaceShape::Oval;
    double length = 0;      // offset added to the chin's depth
    double width = 1;       // scale of the head's width
    double jaw = 0;         // -1 narrow and tapering .. +1 broad and angular
    double chin = 0;        // -1 narrow and pointed .. +1 broad and square
    double cheekbones = 0;  // 0 soft .. 1 high and prominent
    double forehead = 0;    // -1 low .. +1 high (the features sit lower)
    double fullness = 0;    // -1 lean .. +1 full cheeks and a soft jaw

    EyeShape eyes = EyeShape::Almond;
    double eyeSize = 1;     // scale
    double eyeSpacing = 0;  // offset added to the half distance between the eyes
    double eyeTilt = 0;     // offset: how much higher the outer corners sit
    double lids = 0.5;      // 0 the crease lies close to the lashes .. 1 a high, deep crease

    double browThickness = 1; // scale
    double browArch = 1.2;    // offset: height of the arch
    double browAngle = 0;     // offset: how much lower the inner ends sit
    double browHeight = 0;    // offset: how much higher the brows sit
    double browLength = 1;    // scale

    double noseLength = 0;  // offset
    double noseWidth = 1;   // scale
    NoseBridge bridge = NoseBridge::Straight;
    NoseTip tip = NoseTip::Round;

    MouthShape mouth = MouthShape::Even;
    double mouthWidth = 1;  // scale
    double upperLip = 1;    // scale of the lip's fullness
    double lowerLip = 1;    // scale
    double smile = 0.5;     // below 0 corners turned down .. 1 a broad smile
    bool teeth = false;     // a smile shows the teeth

    Lashes lashes = Lashes::Winged; // a woman's upper lashes

    double earSize = 1;     // scale
    double earOut = 1;      // scale of how far the ears stand out

    // Marks of age and character.
    double lines = 0;       // expression lines beyond those of age, 0 .. 1
    double freckles = 0;    // 0 none .. 1 many
    MolePlace mole = MolePlace::None;
    bool dimples = false;   // in the cheeks, beside a smile
    bool cleftChin = false;
    double stubble = 0;     // the shadow of a shaved beard, 0 .. 1
};

struct Portrait {
    bool woman = false;
    int age = 30;
    double build = 0; // -1 slim .. +1 heavy: neck, shoulders and the fullness of the face
    Face face;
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
};

// Paints the portrait into the 120 x 140 rectangle at the painter's origin.
// With faceMask, also gives the face's own region of the photo (120 x 140,
// grey levels): 255 where the head's skin and features or the ears show,
// 128 where hair, facial hair, glasses or a hat hide the head, 0 elsewhere
// (background, the hair beside the head, neck and clothes). With
// facialHairAndEarrings, also gives where the facial hair and the earrings
// lie against the head (120 x 140): in red how much of each pixel the head's
// outline covers (face and jaw, not the ears), in green how opaque the facial
// hair is there (beard, moustache, stubble or the shadow of a shaved beard,
// as painted), in blue how opaque the earrings are.
void drawPortrait(QPainter &p, const Portrait &who, QImage *faceMask = nullptr,
                  QImage *facialHairAndEarrings = nullptr);

} // namespace art::faces
