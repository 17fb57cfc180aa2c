// The face sheet: 110 portraits, 55 men and 55 women, each drawn by the
// portrait painter from a description. The tables below choose by hand what
// each person wears and how old they are (hair, skin, age, facial hair,
// glasses, hat, clothes, background); the face itself (the shape of the head,
// eyes, brows, nose, mouth and ears, and the marks of age and character) and
// the build are drawn from wide ranges by a fixed-seed sequence, so that
// people differ by their faces too and the sheet is the same on every build.

#include "tools/Art.h"
#include "tools/faces/FaceDraw.h"
#include "tools/faces/Portrait.h"

#include "platform/SkinRegions.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <vector>

namespace art {

namespace {

using namespace faces;
namespace sk = tav::skin;

// --- Palettes ---------------------------------------------------------------------------

// from the lightest to the darkest; the darker tones, further apart, with a
// tone between each two
const QColor Skins[] = {
    {255, 228, 210}, {247, 214, 190}, {240, 200, 168}, {229, 186, 148}, {214, 166, 124},
    {205, 155, 114}, {196, 144, 104}, {184, 132, 93},  {172, 120, 82},  {158, 107, 72},
    {144, 94, 62},   {128, 82, 54},   {112, 70, 46},   {98, 62, 42},    {84, 54, 38},
};

// Each value indexes HairColours, so the enum and the array must keep the same order and length;
// the table rows name hair colours through these values, and the freckle rule in describe tests
// Auburn and Ginger by name.
enum HairColour { Black, DarkBrown, Brown, Chestnut, Auburn, Ginger, DarkBlonde, Blonde, Platinum, Grey, SaltPepper,
                  White, Burgundy, Rose, BlueBlack };
// Fifteen colours, one per HairColour in declaration order; adding a colour means adding it at the
// same position in both.
const QColor HairColours[] = {
    {30, 27, 30},    {60, 42, 33},    {100, 68, 45},   {124, 70, 40},   {146, 62, 34},
    {196, 104, 50},  {154, 118, 72},  {216, 180, 116}, {236, 224, 192}, {160, 158, 160},
    {108, 106, 108}, {236, 236, 238}, {120, 34, 56},   {214, 128, 156}, {26, 30, 44},
};

// The E prefix keeps these names apart from the other enums in this namespace; each value indexes
// EyeColours, and dealLashes compares them directly to tell two women's eye colours apart.
enum EyeColour { EDark, EBrown, EHazel, EGreen, EBlue, EGreyBlue, EGrey, EAmber };
const QColor EyeColours[] = {
    {62, 40, 28}, {104, 66, 38}, {124, 104, 54}, {74, 126, 84}, {62, 114, 178}, {100, 132, 154}, {116, 120, 126}, {150, 98, 40},
};

// NoC stands for no colour at all: clothColour turns it into an invalid QColor, so its black entry
// at the end of Cloths is never read through that function, but it keeps Cloths as long as the
// enum.
enum Cloth { Navy, Royal, Sky, Teal, Forest, Olive, Mustard, Orange, Red, Wine, Pink, Lilac, Purple, Charcoal, Slate,
             WhiteC, Cream, Beige, BrownC, Denim, BlackC, Mint, Coral, Yellow, Rust, NoC };
const QColor Cloths[] = {
    {40, 58, 102},   {54, 96, 176},   {134, 184, 228}, {28, 124, 130},  {44, 100, 64},   {112, 118, 60},
    {214, 166, 50},  {228, 122, 54},  {192, 46, 52},   {124, 34, 54},   {236, 150, 178}, {172, 146, 206},
    {100, 60, 134},  {58, 60, 68},    {120, 132, 148}, {246, 246, 242}, {238, 226, 200}, {200, 176, 140},
    {120, 82, 54},   {76, 108, 152},  {36, 36, 42},    {150, 212, 182}, {242, 124, 104}, {246, 212, 92},
    {178, 86, 50},   {0, 0, 0},
};

// Each value indexes Backs, the pale background behind a portrait; the twelve are reused freely
// across both tables.
enum Back { BlueB, MintB, PeachB, LavenderB, ButterB, RoseB, SageB, AquaB, SandB, GreyB, ApricotB, PeriB };
const QColor Backs[] = {
    {192, 216, 240}, {200, 232, 212}, {248, 220, 196}, {222, 210, 242}, {244, 234, 190}, {242, 206, 214},
    {210, 226, 190}, {192, 230, 234}, {232, 222, 204}, {214, 216, 224}, {240, 202, 184}, {200, 208, 240},
};

// Frame colours go into Row::frame as they are; a row without glasses uses NoFrame instead.
const QColor FrameBlack(34, 32, 36), FrameTortoise(110, 62, 34), FrameGold(196, 160, 84), FrameRed(170, 40, 50),
    FrameBlue(40, 70, 130), FrameSilver(150, 156, 166), FrameClear(170, 160, 150);

// One hand-chosen person; describe copies every field into the Portrait, turning enum and index
// fields into colours through the palettes above.
struct Row {
    HairStyle hair;
    HairColour hairColour;
    // An index into Skins, 0 the lightest to 14 the darkest; dealLashes also counts two women as
    // differing in skin only when their indices are more than one apart.
    int skin;
    // Age in years; besides going to the portrait, it gates the freckle rule (under 40) and how
    // much lipstick is blended with the skin (over 60).
    int age;
    Beard beard;
    Glasses glasses;
    // NoFrame (an invalid colour) whenever glasses is None.
    QColor frame;
    Hat hat;
    // NoC whenever hat is None.
    Cloth hatColour;
    Clothes clothes;
    Cloth cloth;
    // The second colour of the clothes, or NoC when they have only one.
    Cloth cloth2;
    Back back;
    EyeColour eyes;
    // Defaulted so the men's rows and the women's rows without earrings can leave it out of the
    // braces.
    Earrings earrings = Earrings::None;
};

using H = HairStyle;
using B = Beard;
using G = Glasses;
using T = Hat;
using C = Clothes;
using E = Earrings;
// Default-constructed, so it is an invalid QColor.
const QColor NoFrame;

// fotono 1..55 of the men, in order.
const Row Men[] = {
    {H::Crop, Black, 10, 24, B::None, G::None, NoFrame, T::None, NoC, C::TShirt, Mustard, NoC, AquaB, EDark},
    {H::SidePart, Brown, 1, 38, B::None, G::Rect, FrameBlack, T::None, NoC, C::ShirtTie, Navy, WhiteC, BlueB, EBlue},
    {H::Bald, SaltPepper, 4, 57, B::Full, G::None, NoFrame, T::None, NoC, C::Sweater, Forest, WhiteC, PeachB, EBrown},
    {H::Afro, Black, 14, 27, B::Stubble, G::None, NoFrame, T::None, NoC, C::Hoodie, Red, WhiteC, ButterB, EDark},
    {H::Horseshoe, White, 1, 79, B::None, G::Round, FrameGold, T::None, NoC, C::Cardigan, Beige, Cream, LavenderB, EGreyBlue},
    {H::Quiff, DarkBlonde, 2, 29, B::Short, G::None, NoFrame, T::None, NoC, C::Shirt, Denim, NoC, RoseB, EGreen},
    {H::Wavy, Chestnut, 3, 33, B::Stubble, G::None, NoFrame, T::None, NoC, C::VNeck, Teal, NoC, ButterB, EHazel},
    {H::Buzz, DarkBrown, 12, 41, B::Goatee, G::None, NoFrame, T::None, NoC, C::Polo, Coral, NoC, PeriB, EDark},
    {H::Receding, Grey, 2, 63, B::Moustache, G::Browline, FrameBlack, T::None, NoC, C::Suit, Charcoal, WhiteC, PeriB, EBlue},
    {H::ManBun, DarkBrown, 6, 31, B::Full, G::None, NoFrame, T::None, NoC, C::Overalls, Olive, Cream, GreyB, EBrown},
    {H::SlickBack, Black, 3, 46, B::None, G::None, NoFrame, T::None, NoC, C::Suit, Navy, Sky, ApricotB, EBrown},
    {H::CurlyTop, Auburn, 0, 22, B::None, G::None, NoFrame, T::None, NoC, C::TShirt, Sky, NoC, SageB, EBlue},
    {H::Crop, SaltPepper, 8, 54, B::Short, G::Rect, FrameTortoise, T::None, NoC, C::Shirt, WhiteC, NoC, BlueB, EDark},
    {H::Spiky, Blonde, 1, 19, B::None, G::None, NoFrame, T::None, NoC, C::Hoodie, Charcoal, Orange, MintB, EGreyBlue},
    {H::Bald, Black, 12, 36, B::Goatee, G::None, NoFrame, T::None, NoC, C::Turtleneck, BlackC, NoC, ApricotB, EDark},
    {H::SidePart, SaltPepper, 3, 57, B::Moustache, G::None, NoFrame, T::None, NoC, C::Cardigan, Rust, Cream, ButterB, EBrown},
    {H::Shoulder, Brown, 2, 26, B::Stubble, G::None, NoFrame, T::None, NoC, C::TShirt, Olive, NoC, LavenderB, EHazel},
    {H::SidePart, Black, 4, 34, B::None, G::Thick, FrameBlack, T::None, NoC, C::Sweater, Red, Sky, PeachB, EDark},
    {H::Crop, Chestnut, 6, 43, B::Moustache, G::None, NoFrame, T::Cap, Red, C::Polo, Navy, NoC, SandB, EBrown},
    {H::Fringe, BlueBlack, 3, 21, B::None, G::None, NoFrame, T::None, NoC, C::Shirt, Lilac, NoC, PeachB, EDark},
    {H::Receding, SaltPepper, 0, 51, B::Full, G::Aviator, FrameGold, T::None, NoC, C::Overalls, Charcoal, Slate, PeriB, EBlue},
    {H::CurlyTop, Black, 13, 35, B::Short, G::None, NoFrame, T::None, NoC, C::Blazer, Slate, WhiteC, RoseB, EBrown},
    {H::Quiff, Black, 6, 25, B::None, G::None, NoFrame, T::None, NoC, C::TShirt, WhiteC, NoC, RoseB, EBrown},
    {H::Bald, White, 2, 82, B::Short, G::None, NoFrame, T::None, NoC, C::Sweater, Navy, Cream, SageB, EGreyBlue},
    {H::Flattop, Black, 11, 30, B::None, G::None, NoFrame, T::None, NoC, C::Shirt, Teal, NoC, BlueB, EDark},
    {H::Wavy, Grey, 1, 61, B::Short, G::Oval, FrameClear, T::None, NoC, C::Scarf, Mustard, Navy, LavenderB, EBlue},
    {H::SidePart, Ginger, 0, 28, B::Full, G::None, NoFrame, T::None, NoC, C::Sweater, Teal, WhiteC, ApricotB, EGreen},
    {H::Crop, DarkBrown, 3, 48, B::None, G::None, NoFrame, T::Beanie, Mustard, C::Overalls, BrownC, Cream, GreyB, EHazel},
    {H::Horseshoe, SaltPepper, 8, 72, B::Walrus, G::None, NoFrame, T::None, NoC, C::Cardigan, Olive, WhiteC, ButterB, EBrown},
    {H::SlickBack, DarkBlonde, 1, 33, B::Stubble, G::None, NoFrame, T::None, NoC, C::Turtleneck, Charcoal, NoC, BlueB, EGreyBlue},
    {H::Buzz, Blonde, 2, 23, B::None, G::None, NoFrame, T::None, NoC, C::VNeck, Red, NoC, AquaB, EBlue},
    {H::Afro, DarkBrown, 12, 44, B::Short, G::Round, FrameBlack, T::None, NoC, C::Shirt, Purple, NoC, SandB, EDark},
    {H::Crop, White, 4, 74, B::Moustache, G::None, NoFrame, T::FlatCap, Slate, C::ShirtTie, BrownC, Cream, LavenderB, EBrown},
    {H::Wavy, Black, 4, 39, B::Stubble, G::Rect, FrameTortoise, T::None, NoC, C::Blazer, Navy, WhiteC, ApricotB, EDark},
    {H::Spiky, Brown, 7, 20, B::None, G::None, NoFrame, T::None, NoC, C::TShirt, Mint, NoC, PeriB, EBrown},
    {H::Receding, Brown, 2, 44, B::Goatee, G::None, NoFrame, T::None, NoC, C::Polo, Orange, NoC, SageB, EGreen},
    {H::ManBun, Black, 10, 28, B::Handlebar, G::None, NoFrame, T::None, NoC, C::Shirt, Cream, NoC, SageB, EAmber},
    {H::SidePart, White, 0, 70, B::None, G::Browline, FrameTortoise, T::None, NoC, C::Suit, Slate, Sky, RoseB, EBlue},
    {H::Buzz, Black, 14, 52, B::Full, G::None, NoFrame, T::None, NoC, C::Sweater, Wine, WhiteC, MintB, EDark},
    {H::Crop, Blonde, 0, 31, B::None, G::None, NoFrame, T::Cap, Navy, C::TShirt, Coral, NoC, GreyB, EBlue},
    {H::Fringe, Auburn, 1, 17, B::None, G::Round, FrameRed, T::None, NoC, C::Sweater, Forest, WhiteC, BlueB, EHazel},
    {H::CurlyTop, Grey, 5, 66, B::Short, G::None, NoFrame, T::None, NoC, C::Shirt, Sky, NoC, ApricotB, EBrown},
    {H::Bald, Brown, 1, 42, B::ChinStrap, G::Rect, FrameBlue, T::None, NoC, C::Hoodie, Royal, WhiteC, GreyB, EGreen},
    {H::Shoulder, Grey, 3, 58, B::Full, G::None, NoFrame, T::Fedora, BlackC, C::Blazer, BrownC, BlackC, SandB, EGreyBlue},
    {H::Quiff, Ginger, 1, 36, B::Short, G::None, NoFrame, T::None, NoC, C::ShirtTie, Forest, Sky, LavenderB, EBlue},
    {H::Flattop, DarkBrown, 10, 47, B::Moustache, G::None, NoFrame, T::None, NoC, C::Suit, BlackC, WhiteC, AquaB, EDark},
    {H::Horseshoe, Black, 6, 55, B::Soul, G::Thick, FrameBlack, T::None, NoC, C::Polo, Yellow, NoC, PeriB, EBrown},
    {H::Spiky, BlueBlack, 4, 26, B::Stubble, G::None, NoFrame, T::Beanie, Teal, C::Hoodie, Mustard, Charcoal, PeachB, EDark},
    {H::Wavy, DarkBlonde, 2, 52, B::Stubble, G::None, NoFrame, T::None, NoC, C::Polo, Olive, NoC, PeriB, EGreyBlue},
    {H::Receding, White, 10, 81, B::Short, G::Oval, FrameGold, T::None, NoC, C::Cardigan, BrownC, Cream, MintB, EBrown},
    {H::SlickBack, Brown, 9, 37, B::Goatee, G::None, NoFrame, T::None, NoC, C::VNeck, BlackC, NoC, GreyB, EHazel},
    {H::Crop, Black, 3, 59, B::None, G::Rect, FrameSilver, T::None, NoC, C::ShirtTie, Royal, WhiteC, SageB, EDark},
    {H::Afro, Grey, 14, 69, B::Full, G::None, NoFrame, T::None, NoC, C::Sweater, Orange, NoC, LavenderB, EDark},
    {H::Buzz, SaltPepper, 2, 65, B::Stubble, G::None, NoFrame, T::None, NoC, C::Overalls, Royal, Navy, BlueB, EGreyBlue},
    {H::SidePart, Chestnut, 0, 18, B::None, G::None, NoFrame, T::None, NoC, C::Polo, Pink, NoC, AquaB, EGreen},
};

// fotono 1..55 of the women, in order.
const Row Women[] = {
    {H::LongStraight, DarkBrown, 2, 27, B::None, G::None, NoFrame, T::None, NoC, C::Scoop, Teal, NoC, PeachB, EBrown, E::Studs},
    {H::Bob, Blonde, 0, 34, B::None, G::CatEye, FrameRed, T::None, NoC, C::Blouse, Navy, WhiteC, MintB, EBlue},
    {H::ShortCurls, White, 1, 76, B::None, G::Oval, FrameGold, T::None, NoC, C::Turtleneck, Wine, NoC, RoseB, EGreyBlue, E::Pearls},
    {H::BigCurls, Black, 12, 25, B::None, G::None, NoFrame, T::None, NoC, C::Boatneck, Mustard, NoC, LavenderB, EDark, E::Hoops},
    {H::Ponytail, Auburn, 0, 22, B::None, G::None, NoFrame, T::None, NoC, C::Hoodie, Mint, WhiteC, BlueB, EGreen},
    {H::TopBun, Black, 4, 31, B::None, G::Round, FrameBlack, T::None, NoC, C::Turtleneck, BlackC, NoC, ButterB, EDark, E::Studs},
    {H::Pixie, Platinum, 1, 45, B::None, G::None, NoFrame, T::None, NoC, C::Blazer, Royal, WhiteC, GreyB, EBlue, E::Drops},
    {H::LongWavy, Chestnut, 3, 29, B::None, G::None, NoFrame, T::None, NoC, C::Blouse, Cream, Pink, SageB, EHazel},
    {H::TwoBraids, Brown, 6, 16, B::None, G::None, NoFrame, T::None, NoC, C::TShirt, Coral, Yellow, AquaB, EBrown},
    {H::MidLength, Grey, 2, 62, B::None, G::Rect, FrameTortoise, T::None, NoC, C::Scarf, Forest, Cream, ApricotB, EGreen, E::Studs},
    {H::LongStraight, Black, 14, 36, B::None, G::None, NoFrame, T::Headscarf, Wine, C::Blouse, Wine, Cream, SandB, EDark},
    {H::BobFringe, BlueBlack, 3, 24, B::None, G::None, NoFrame, T::None, NoC, C::Boatneck, WhiteC, Navy, RoseB, EDark, E::Studs},
    {H::ShortCurls, Grey, 9, 68, B::None, G::Round, FrameBlue, T::None, NoC, C::Blouse, Purple, WhiteC, MintB, EBrown, E::Studs},
    {H::LongFringe, Blonde, 1, 19, B::None, G::None, NoFrame, T::None, NoC, C::Scoop, Pink, NoC, BlueB, EBlue},
    {H::CurlyLong, Ginger, 0, 30, B::None, G::None, NoFrame, T::None, NoC, C::VNeck, Forest, NoC, ButterB, EGreen},
    {H::Undercut, Rose, 2, 23, B::None, G::None, NoFrame, T::None, NoC, C::TShirt, BlackC, NoC, AquaB, EGreyBlue, E::Hoops},
    {H::TopBun, White, 3, 80, B::None, G::HalfRim, FrameSilver, T::None, NoC, C::Cardigan, Navy, Cream, PeachB, EGrey, E::Pearls},
    {H::MidLength, DarkBlonde, 2, 41, B::None, G::None, NoFrame, T::None, NoC, C::Shirt, Sky, NoC, LavenderB, EAmber, E::Drops},
    {H::AfroPuffs, Black, 10, 20, B::None, G::None, NoFrame, T::None, NoC, C::Boatneck, Coral, NoC, MintB, EDark, E::Hoops},
    {H::Bob, Black, 4, 52, B::None, G::Rect, FrameBlack, T::None, NoC, C::Blazer, Charcoal, WhiteC, SandB, EDark},
    {H::LongWavy, Blonde, 2, 38, B::None, G::None, NoFrame, T::SunHat, Beige, C::Scoop, Teal, WhiteC, LavenderB, EDark},
    {H::Ponytail, Black, 9, 28, B::None, G::None, NoFrame, T::None, NoC, C::Polo, Royal, NoC, PeachB, EBrown, E::Studs},
    {H::Pixie, DarkBrown, 10, 33, B::None, G::None, NoFrame, T::None, NoC, C::Turtleneck, Rust, NoC, GreyB, EDark, E::Drops},
    {H::LongStraight, DarkBlonde, 3, 45, B::None, G::Aviator, FrameGold, T::None, NoC, C::Blazer, Mustard, WhiteC, MintB, EHazel},
    {H::ShortCurls, Brown, 1, 57, B::None, G::None, NoFrame, T::None, NoC, C::Blouse, Mint, WhiteC, LavenderB, EBlue, E::Pearls},
    {H::SideBraid, Blonde, 0, 26, B::None, G::None, NoFrame, T::None, NoC, C::Sweater, Sky, WhiteC, SageB, EBlue},
    {H::BigCurls, DarkBrown, 8, 42, B::None, G::Thick, FrameTortoise, T::None, NoC, C::Scoop, Red, NoC, ButterB, EBrown, E::Hoops},
    {H::TopBun, Chestnut, 1, 55, B::None, G::Browline, FrameBlack, T::None, NoC, C::ShirtTie, Navy, WhiteC, MintB, EGreen, E::Studs},
    {H::LongStraight, Black, 4, 22, B::None, G::None, NoFrame, T::None, NoC, C::Hoodie, Lilac, WhiteC, MintB, EDark},
    {H::Bob, Grey, 3, 71, B::None, G::None, NoFrame, T::None, NoC, C::Scarf, Coral, Teal, BlueB, EGreyBlue, E::Studs},
    {H::LongWavy, Black, 12, 33, B::None, G::None, NoFrame, T::Headscarf, Teal, C::Cardigan, Teal, Cream, PeachB, EDark},
    {H::MidLength, Auburn, 2, 48, B::None, G::CatEye, FrameTortoise, T::None, NoC, C::Turtleneck, Mustard, NoC, PeriB, EHazel, E::Drops},
    {H::Pixie, Black, 14, 27, B::None, G::None, NoFrame, T::None, NoC, C::Scoop, Mint, NoC, PeriB, EDark, E::Hoops},
    {H::CurlyLong, DarkBrown, 4, 35, B::None, G::None, NoFrame, T::Headband, Red, C::TShirt, WhiteC, NoC, AquaB, EBrown},
    {H::Ponytail, Blonde, 1, 44, B::None, G::Rect, FrameBlue, T::None, NoC, C::Sweater, Navy, WhiteC, RoseB, EBlue, E::Studs},
    {H::Pixie, Chestnut, 3, 41, B::None, G::None, NoFrame, T::None, NoC, C::Blazer, Beige, BlackC, LavenderB, EHazel, E::Studs},
    {H::ShortCurls, SaltPepper, 12, 64, B::None, G::None, NoFrame, T::None, NoC, C::Blouse, Teal, Cream, ButterB, EDark, E::Pearls},
    {H::TwoBraids, Black, 8, 38, B::None, G::None, NoFrame, T::None, NoC, C::Boatneck, Pink, NoC, SageB, EBrown, E::Studs},
    {H::Bob, Burgundy, 1, 28, B::None, G::None, NoFrame, T::Beret, BlackC, C::Turtleneck, Cream, NoC, PeriB, EGreen},
    {H::LongStraight, Platinum, 0, 25, B::None, G::None, NoFrame, T::None, NoC, C::VNeck, Navy, NoC, ApricotB, EHazel, E::Drops},
    {H::Bob, SaltPepper, 6, 61, B::None, G::Oval, FrameSilver, T::None, NoC, C::Cardigan, Wine, Cream, MintB, EBrown, E::Pearls},
    {H::BigCurls, Auburn, 3, 31, B::None, G::None, NoFrame, T::None, NoC, C::Blouse, Olive, Cream, BlueB, EHazel, E::Studs},
    {H::TopBun, Blonde, 2, 24, B::None, G::Round, FrameTortoise, T::None, NoC, C::Overalls, Olive, WhiteC, RoseB, EGreyBlue, E::Studs},
    {H::LongWavy, DarkBlonde, 1, 49, B::None, G::None, NoFrame, T::None, NoC, C::Scarf, Mustard, Slate, PeriB, EGreen},
    {H::Pixie, White, 2, 73, B::None, G::Thick, FrameRed, T::None, NoC, C::Turtleneck, Teal, NoC, PeachB, EBlue, E::Studs},
    {H::SideBraid, Black, 12, 30, B::None, G::None, NoFrame, T::None, NoC, C::Scoop, Lilac, NoC, RoseB, EDark, E::Hoops},
    {H::Bob, Chestnut, 7, 39, B::None, G::None, NoFrame, T::None, NoC, C::Shirt, Rust, NoC, AquaB, EBrown, E::Drops},
    {H::LongStraight, DarkBrown, 10, 52, B::None, G::Rect, FrameTortoise, T::Headscarf, Navy, C::Blouse, Navy, WhiteC, ButterB, EBrown},
    {H::CurlyLong, Black, 14, 22, B::None, G::None, NoFrame, T::None, NoC, C::Hoodie, Yellow, WhiteC, LavenderB, EDark},
    {H::ShortCurls, Blonde, 0, 47, B::None, G::None, NoFrame, T::Beanie, Red, C::Sweater, Slate, NoC, MintB, EBlue},
    {H::Ponytail, DarkBrown, 3, 60, B::None, G::Aviator, FrameSilver, T::None, NoC, C::Blazer, Purple, Cream, SandB, EHazel, E::Pearls},
    {H::LongFringe, Brown, 2, 34, B::None, G::None, NoFrame, T::None, NoC, C::Boatneck, Navy, WhiteC, BlueB, EBrown, E::Studs},
    {H::BobFringe, Grey, 1, 66, B::None, G::CatEye, FrameBlack, T::None, NoC, C::Blouse, Pink, WhiteC, SageB, EBlue, E::Pearls},
    {H::MidLength, Brown, 8, 27, B::None, G::None, NoFrame, T::None, NoC, C::Polo, Mint, NoC, GreyB, EBrown, E::Hoops},
    {H::LongWavy, Auburn, 0, 63, B::None, G::Round, FrameGold, T::None, NoC, C::Cardigan, Sky, Cream, ApricotB, EGreen, E::Studs},
};

// Both tables must hold exactly facesPerSex rows: drawFaceSheet, dealKinds and dealLashes all walk
// that many per sex and index the tables without further checks.
static_assert(sizeof(Men) / sizeof(Men[0]) == sk::facesPerSex);
static_assert(sizeof(Women) / sizeof(Women[0]) == sk::facesPerSex);

// Maps NoC to an invalid QColor instead of Cloths[NoC], so a missing hat colour or second cloth
// colour arrives as invalid rather than as black.
QColor clothColour(Cloth c) { return c == NoC ? QColor() : Cloths[c]; }

// The kinds of one face: head shape, eyes, bridge and tip of the nose, mouth.
constexpr int kindsPerFace = 5;
// How many kinds each of the five has, in the order head shape, eyes, bridge, tip, mouth:
// 6*6*4*7*8 = 8064 combinations. The used counters in dealKinds hold 8 slots per kind, the largest
// count here, so no count may exceed 8 without enlarging them.
constexpr int kindCounts[kindsPerFace] = {6, 6, 4, 7, 8};
using Kinds = std::array<int, kindsPerFace>;

// The kinds of all 110 faces (men, then women, each in photo order), dealt
// one face at a time: of all combinations of kinds, one that differs from
// every face dealt before it in as many kinds as can be, and of those one
// that the fewest of them come that close to; then the one whose kinds the
// face's sex has used least, so that every kind comes about equally often;
// ties drawn by a fixed seed. Any two faces of the sheet come to differ in
// at least two of their five kinds (most in three or more), so no two share
// their eyes, nose and mouth together.
std::array<Kinds, 2 * sk::facesPerSex> dealKinds()
{
    // Every combination, listed with the mouth varying fastest; the order decides which candidates
    // end up tied and so which one the dice picks, so reordering it changes the whole sheet.
    std::vector<Kinds> all;
    Kinds k{};
    for (k[0] = 0; k[0] < kindCounts[0]; ++k[0])
        for (k[1] = 0; k[1] < kindCounts[1]; ++k[1])
            for (k[2] = 0; k[2] < kindCounts[2]; ++k[2])
                for (k[3] = 0; k[3] < kindCounts[3]; ++k[3])
                    for (k[4] = 0; k[4] < kindCounts[4]; ++k[4])
                        all.push_back(k);
    std::array<Kinds, 2 * sk::facesPerSex> dealt{};
    // used[sex][kind][value] counts how often that value of that kind has gone to faces of that
    // sex so far; men and women are balanced separately.
    std::array<std::array<std::array<int, 8>, kindsPerFace>, 2> used{};
    // The fixed seed keeps the deal, and so the faces, the same on every build.
    Dice dice(0xD3A1C1D5ull);
    // Faces 0..54 are the men in photo order, 55..109 the women, matching the index describe
    // computes.
    for (int n = 0; n < 2 * sk::facesPerSex; ++n) {
        const int sex = n < sk::facesPerSex ? 0 : 1;
        std::vector<size_t> best;
        // bestDistance starts at -1, so the first candidate always wins the comparison below, and
        // best is never empty when the dice picks.
        int bestDistance = -1, bestCrowd = 0, bestUse = 0;
        for (size_t c = 0; c < all.size(); ++c) {
            // nearest starts at 6, above the largest possible distance of 5, so for the first face
            // every candidate has nearest 6 and crowd 0, and all 8064 tie.
            int nearest = kindsPerFace + 1, crowd = 0;
            for (int m = 0; m < n; ++m) {
                int d = 0;
                for (int i = 0; i < kindsPerFace; ++i)
                    d += all[c][i] != dealt[m][i] ? 1 : 0;
                // A closer face resets the count, so crowd ends as the number of dealt faces at
                // the nearest distance; distances 3, 2, 2, 4 give nearest 2 and crowd 2.
                if (d < nearest) {
                    nearest = d;
                    crowd = 0;
                }
                crowd += d == nearest ? 1 : 0;
            }
            // The sum, over the five kinds, of how often this sex has already received the
            // candidate's value of each kind.
            int use = 0;
            for (int i = 0; i < kindsPerFace; ++i)
                use += used[sex][i][all[c][i]];
            // farther, then less crowded, then less used
            if (std::tie(nearest, bestCrowd, bestUse) > std::tie(bestDistance, crowd, use)) {
                bestDistance = nearest;
                bestCrowd = crowd;
                bestUse = use;
                best.clear();
            }
            // Runs after any replacement too, so the new best is the first entry of the fresh tie
            // list and later equal candidates join it.
            if (nearest == bestDistance && crowd == bestCrowd && use == bestUse)
                best.push_back(c);
        }
        // The seeded dice picks one of the tied combinations.
        dealt[n] = all[best[size_t(dice.below(int(best.size())))]];
        // Counted under this face's sex only, so the women start their balancing from zero at face
        // 55.
        for (int i = 0; i < kindsPerFace; ++i)
            ++used[sex][i][dealt[n][i]];
    }
    return dealt;
}

// The lip colour of a woman (i counts the men first): natural, rose, red,
// berry or coral, by turns along the sheet.
const QColor Lipsticks[] = {QColor(), QColor(196, 84, 100), QColor(186, 40, 56), QColor(164, 62, 94),
                            QColor(222, 110, 96)};
// For the women, i runs 55..109: 55 gives 165 % 5 = 0 (natural), 56 gives 3 (berry), 57 gives 1
// (rose). Since 3 and 5 share no factor, any five consecutive faces take all five colours once.
int lipstickOf(int i) { return (i * 3) % 5; }

// The lashes of the women, dealt one woman at a time in photo order like the
// kinds: of the three ways, one that sets her furthest apart from the women
// dealt before her, counting with the lashes her kinds of face, her eye and
// lip colours and a skin tone more than a step apart; then the way drawn
// least so far; ties by turns. Women alike in their colouring and in most of
// their kinds so come to differ at least in their lashes.
std::array<Lashes, sk::facesPerSex> dealLashes(const std::array<Kinds, 2 * sk::facesPerSex> &kinds)
{
    // Three lash styles; a way number is turned into a Lashes value when stored.
    constexpr int ways = 3;
    std::array<Lashes, sk::facesPerSex> dealt{};
    std::array<int, ways> used{};
    for (int n = 0; n < sk::facesPerSex; ++n) {
        // i and j index the kinds array, which lists the men first; n and m index Women directly.
        const int i = sk::facesPerSex + n;
        int best = -1, bestNearest = -1;
        for (int c = 0; c < ways; ++c) {
            // The first way tried rotates with n, and only a strictly better way replaces it, so
            // full ties go to the ways in turn.
            const int way = (n + c) % ways;
            // 10 is above the largest possible distance of 9 (five kinds plus eye colour, skin,
            // lipstick and lashes), so for the first woman the ways tie and she gets way 0.
            int nearest = kindsPerFace + 5;
            for (int m = 0; m < n; ++m) {
                const int j = sk::facesPerSex + m;
                // Skin counts only beyond one step, so indices 2 and 4 differ but 2 and 3 do not;
                // the last term compares the candidate way with the lashes already dealt to woman
                // m.
                int d = int(Women[n].eyes != Women[m].eyes) + int(std::abs(Women[n].skin - Women[m].skin) > 1)
                    + int(lipstickOf(i) != lipstickOf(j)) + int(way != int(dealt[size_t(m)]));
                for (int k = 0; k < kindsPerFace; ++k)
                    d += kinds[size_t(i)][k] != kinds[size_t(j)][k] ? 1 : 0;
                nearest = std::min(nearest, d);
            }
            // A larger nearest distance wins; at equal distance the way drawn fewer times so far
            // wins.
            if (best < 0 || nearest > bestNearest || (nearest == bestNearest && used[size_t(way)] < used[size_t(best)])) {
                best = way;
                bestNearest = nearest;
            }
        }
        dealt[size_t(n)] = Lashes(best);
        // Counted after the choice so the next woman's tie-break sees it.
        ++used[size_t(best)];
    }
    return dealt;
}

// The full description of one person: the table row, and the face itself
// drawn from wide ranges, each feature on its own and the same for both
// sexes, so that no feature goes with a sex, an age or a skin tone.
Portrait describe(const Row &r, bool woman, int fotono)
{
    Portrait w;
    // Each person gets a seed of their own: men base + 7919 * fotono, women that plus 1000. The
    // seeds stay distinct because 1000 is less than the 7919 step. The draws below are taken in a
    // fixed order, so inserting or removing one changes every later feature of every person.
    Dice dice(0x7A7E10F0ull + (woman ? 1000u : 0u) + std::uint64_t(fotono) * 7919u);
    // The person's index in the dealt kinds, men 0..54 and women 55..109, matching the order
    // dealKinds deals in.
    const int i = fotono - 1 + (woman ? 55 : 0);
    w.woman = woman;
    w.age = r.age;
    w.skin = Skins[r.skin];
    w.hair = HairColours[r.hairColour];
    w.eyes = EyeColours[r.eyes];
    w.background = Backs[r.back];
    w.hairStyle = r.hair;
    // The first draw of the sequence: which side the hair parts on, +1 or -1.
    w.partSide = dice.chance(0.5) ? 1 : -1;
    w.beard = r.beard;
    w.glasses = r.glasses;
    w.glassesColour = r.frame;
    w.hat = r.hat;
    w.hatColour = clothColour(r.hatColour);
    w.earrings = r.earrings;
    w.clothes = r.clothes;
    w.cloth = clothColour(r.cloth);
    w.cloth2 = clothColour(r.cloth2);
    w.build = dice.range(-1, 1);

    // the kinds: head shape, eyes, bridge and tip of the nose, mouth
    static const std::array<Kinds, 2 * sk::facesPerSex> kinds = dealKinds();
    // The kinds above are a function-local static, dealt once on the first call and shared by all
    // 110 calls; i picks this person's row of it.
    Face &f = w.face;
    // Each kind number is cast straight to its enum, so the values run from 0 up to the counts in
    // kindCounts.
    f.shape = FaceShape(kinds[i][0]);
    f.eyes = EyeShape(kinds[i][1]);
    f.bridge = NoseBridge(kinds[i][2]);
    f.tip = NoseTip(kinds[i][3]);
    f.mouth = MouthShape(kinds[i][4]);

    // the measures, each over its whole range
    f.length = dice.range(-3, 5);
    f.width = dice.range(0.91, 1.09);
    f.jaw = dice.range(-1, 1);
    f.chin = dice.range(-1, 1);
    f.cheekbones = dice.uniform();
    f.forehead = dice.range(-1.3, 1.3);
    f.fullness = dice.range(-1, 1);
    f.eyeSize = dice.range(0.84, 1.15);
    f.eyeSpacing = dice.range(-1.8, 2);
    f.eyeTilt = dice.range(-1.1, 1.6);
    f.lids = dice.uniform();
    f.browThickness = dice.range(0.55, 1.7);
    f.browArch = dice.range(0.2, 2.8);
    f.browAngle = dice.range(-0.8, 0.7);
    f.browHeight = dice.range(-1.4, 2.2);
    f.browLength = dice.range(0.85, 1.18);
    f.noseLength = dice.range(-3, 3.2);
    f.noseWidth = dice.range(0.76, 1.38);
    f.mouthWidth = dice.range(0.8, 1.24);
    f.upperLip = dice.range(0.55, 1.5);
    f.lowerLip = dice.range(0.65, 1.5);
    // A quarter of faces get a faint smile in 0.05–0.35, the rest a clear one in 0.55–1.15,
    // leaving a gap between the two.
    f.smile = dice.chance(0.25) ? dice.range(0.05, 0.35) : dice.range(0.55, 1.15);
    f.teeth = dice.chance(0.4);
    f.earSize = dice.range(0.84, 1.26);
    f.earOut = dice.range(0.65, 1.5);

    // marks of age and character
    f.lines = std::pow(dice.uniform(), 2.0);
    f.freckles = dice.chance(0.15) ? dice.range(0.4, 1) : 0.0;
    // Light skin (index 0 or 1), auburn or ginger hair and an age under 40 lift the freckles to at
    // least 0.8, whatever the draw gave; the man with auburn curls, skin 0 and age 22 is one such
    // row.
    if (r.skin <= 1 && (r.hairColour == Auburn || r.hairColour == Ginger) && r.age < 40)
        f.freckles = std::max(f.freckles, 0.8);
    // One face in five gets a mole, at one of the five places counted from 1 up; the others get
    // MolePlace::None.
    f.mole = dice.chance(0.2) ? MolePlace(1 + dice.below(5)) : MolePlace::None;
    f.dimples = dice.chance(0.25);
    f.cleftChin = dice.chance(0.15);
    // For a woman the && stops before dice.chance is called, so her sequence has one draw fewer
    // from here on than a man's.
    f.stubble = !woman && dice.chance(0.45) ? dice.range(0.3, 1) : 0.0;
    if (woman) {
        // Dealt once, on the first woman described, from the same shared kinds; indexed by photo
        // number alone since it holds only the women.
        static const std::array<Lashes, sk::facesPerSex> lashes = dealLashes(kinds);
        f.lashes = lashes[size_t(fotono - 1)];
        // The natural entry is an invalid colour, which leaves w.lips as the Portrait has it.
        const QColor l = Lipsticks[lipstickOf(i)];
        if (l.isValid())
            w.lips = mix(l, w.skin, r.age > 60 ? 0.45 : 0.2);
        // Drawn last, after the lip colour, so it is the final draw of a woman's sequence.
        w.necklace = dice.chance(0.4);
    }
    return w;
}

// The sheet of photos, and beside it the sheets of their face regions and of
// their facial hair and earrings against the head.
void drawFaceSheet(QImage &sheet, QImage &masks, QImage &beards)
{
    // All three images share the sheet's size, so one cell rectangle places a portrait, its mask
    // and its beard layer at the same spot on each.
    sheet = QImage(sk::faceSheetWidth, sk::faceSheetHeight, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    masks = QImage(sk::faceSheetWidth, sk::faceSheetHeight, QImage::Format_Grayscale8);
    // Regions without a portrait stay 0 in the mask and black in the beard sheet.
    masks.fill(0);
    beards = QImage(sk::faceSheetWidth, sk::faceSheetHeight, QImage::Format_RGB32);
    beards.fill(Qt::black);
    // Three painters, one per image, kept open for the whole loop and ended when they go out of
    // scope.
    QPainter p(&sheet);
    QPainter m(&masks);
    QPainter b(&beards);
    for (int sex = 0; sex < 2; ++sex) {
        const bool woman = sex == 1;
        for (int fotono = 1; fotono <= sk::facesPerSex; ++fotono) {
            const Row &row = woman ? Women[fotono - 1] : Men[fotono - 1];
            // The cell for this sex and photo number; the same rectangle is used on all three
            // sheets.
            const QRect cell = sk::faceCell(woman ? sk::FaceSex::Woman : sk::FaceSex::Man, fotono);
            // The translation lets drawPortrait draw in cell-local coordinates; restore undoes it
            // before the next cell.
            p.save();
            p.translate(cell.topLeft());
            // drawPortrait fills these through the pointers; they are then drawn at the cell's
            // top-left on the mask and beard sheets.
            QImage mask, beard;
            drawPortrait(p, describe(row, woman, fotono), &mask, &beard);
            p.restore();
            m.drawImage(cell.topLeft(), mask);
            b.drawImage(cell.topLeft(), beard);
        }
    }
}

} // namespace

// The photo sheet is added normally and so listed in the resource list; the mask and beard sheets
// are added aside, so they are written out but not listed.
void drawFacePictures(PictureSet &out)
{
    QImage sheet, masks, beards;
    drawFaceSheet(sheet, masks, beards);
    out.add(QStringLiteral("faces.png"), sheet);
    out.addAside(QStringLiteral("faces_mask.png"), masks);
    out.addAside(QStringLiteral("faces_beards.png"), beards);
}

} // namespace art
