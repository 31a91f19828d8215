// Paints the frames of the intro clip with QPainter: flat shapes with dark
// outlines, soft gradients for light, a little noise on the sand.
#include "intro.h"

#include "dsp.h"
#include "intro_timeline.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSvgRenderer>

#include <cstdio>
#include <functional>
#include <memory>

namespace media::intro {

namespace {

// Paints the clip as a pure function of time: the Painter constructor renders what never moves
// (car, skies, land, vignette) into images and draws up the stars and wreckage, and frame(t)
// composes the rest over them. Before kCut it calls paintShotOne, from kCut on paintShotTwo, then
// lays the vignette and the fade to black on top. No state passes from one frame to the next:
// random details are seeded again from fixed numbers at each draw, so frames may be asked for in
// any order and a still matches its frame in the clip. Positions are in scene units, which base_
// scales to pixels after the camera transform.
constexpr int kMargin = 28; // the backgrounds reach past the frame so the shake never shows an edge
const QColor kInk(18, 10, 12);

double clamp01(double x) { return std::clamp(x, 0.0, 1.0); }
// Gives 0 before a, 1 after b and a straight line between: ramp(dt, 0.35, 0.5) at dt = 0.425 is
// 0.5. The two ends must differ, as b - a is the divisor.
double ramp(double t, double a, double b) { return clamp01((t - a) / (b - a)); }
// Does not clamp t, so a caller can run past either end; footfallPoint relies on that when it
// looks slightly ahead of the time it was given.
double lerp(double a, double b, double t) { return a + (b - a) * t; }
double ease(double x) { return smoothRamp(x); }

// Blends the alpha along with the colour, and clamps t first so that the channels stay inside what
// fromRgbF accepts.
QColor mix(const QColor &a, const QColor &b, double t)
{
    t = clamp01(t);
    return QColor::fromRgbF(static_cast<float>(lerp(a.redF(), b.redF(), t)), static_cast<float>(lerp(a.greenF(), b.greenF(), t)),
                            static_cast<float>(lerp(a.blueF(), b.blueF(), t)), static_cast<float>(lerp(a.alphaF(), b.alphaF(), t)));
}

// Replaces the colour's own alpha rather than multiplying it. Clamping here lets callers pass
// brightness products that stray outside 0..1.
QColor alpha(QColor c, double a)
{
    c.setAlphaF(static_cast<float>(clamp01(a)));
    return c;
}

// The shift keeps the top 53 bits, as many as a double holds exactly, and the factor is 1 / 2^53,
// so the result lies in 0..1 and never reaches 1. Negative coordinates wrap to large unsigned
// values, which is well defined, so each lattice point still has its own fixed value.
double hash01(int64_t x, int64_t y, uint64_t seed)
{
    return static_cast<double>(mixSeed(seed, static_cast<uint64_t>(x), static_cast<uint64_t>(y)) >> 11) * (1.0 / 9007199254740992.0);
}

// Smooth value noise in two dimensions, 0..1.
double noise2(double x, double y, uint64_t seed)
{
    // Rounds down with floor instead of a plain cast, which would cut towards zero: -0.3 must fall
    // in cell -1 with tx = 0.7, or the cells on both sides of zero would mirror each other.
    const double fx = std::floor(x), fy = std::floor(y);
    const auto ix = static_cast<int64_t>(fx), iy = static_cast<int64_t>(fy);
    double tx = x - fx, ty = y - fy;
    // Eases the position inside the cell so the slope is zero at the lattice points; with plain
    // linear weights the cell borders would show as creases.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const double a = hash01(ix, iy, seed), b = hash01(ix + 1, iy, seed);
    const double c = hash01(ix, iy + 1, seed), d = hash01(ix + 1, iy + 1, seed);
    return lerp(lerp(a, b, tx), lerp(c, d, tx), ty);
}

// Grey texture around mid-grey for an overlay: wind ripples, mottling, grain.
QImage sandTexture(int w, int h, uint64_t seed, double strength)
{
    // A 32-bit format, which is what makes the cast of scanLine to QRgb below valid.
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // Cells 26 wide and 3.2 high stretch the noise into flat bands, and the sine bends
            // them from row to row so they read as wind ripples.
            const double ripple = noise2(x / 26.0 + 0.35 * std::sin(y / 9.0), y / 3.2, seed);
            const double mottle = noise2(x / 9.0, y / 6.0, seed + 1);
            const double grain = hash01(x, y, seed + 2);
            // The weights add up to 1, so v stays within -0.5..0.5. With strength 70 the grey runs
            // from 58 to 198 around 128, and an overlay with mid-grey leaves the ground about as
            // it was.
            const double v = 0.45 * ripple + 0.3 * mottle + 0.25 * grain - 0.5;
            const int g = std::clamp(static_cast<int>(128 + v * 2.0 * strength), 0, 255);
            line[x] = qRgb(g, g, g);
        }
    }
    return img;
}

// Builds a closed shape: up the left side, along top(x) in steps, then down to bottom. The loop
// runs one step past x1 so the right end is covered; from -40 to 530 in steps of 3 the last sample
// is 533. Callers choose ends and bottom beyond the painted area, which spans -28..508 by
// -28..388, so the outline shows on the crest only.
QPainterPath ridge(const std::function<double(double)> &top, double x0, double x1, double bottom, double step = 3.0)
{
    QPainterPath path;
    path.moveTo(x0, bottom);
    for (double x = x0; x <= x1 + step; x += step)
        path.lineTo(x, top(x));
    path.lineTo(x1 + step, bottom);
    path.closeSubpath();
    return path;
}

// The upper edge of a ridge, for rim light.
QPainterPath ridgeEdge(const std::function<double(double)> &top, double x0, double x1, double step = 3.0)
{
    // Samples the same x values as ridge() does for equal arguments, so the light line follows the
    // crest exactly. The path is open, and drawPath would still fill it with the current brush, so
    // callers switch the brush off first.
    QPainterPath path;
    path.moveTo(x0, top(x0));
    for (double x = x0 + step; x <= x1 + step; x += step)
        path.lineTo(x, top(x));
    return path;
}

// y0 and y1 are scene heights, not the bounds of the path: above y0 the colour stays at top, below
// y1 at bottom. The pen and brush remain set on the painter afterwards.
void fillRidge(QPainter &p, const QPainterPath &path, const QColor &top, const QColor &bottom, double y0, double y1,
               double outline = 1.6)
{
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setBrush(g);
    p.setPen(QPen(kInk, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

// Expects a painter already shifted by kMargin, so that the texture's first pixel lands on the
// image's first pixel. The save and restore keep the clip, opacity and blend mode from leaking
// into whatever is drawn next.
void overlayTexture(QPainter &p, const QPainterPath &clip, const QImage &texture, double opacity)
{
    p.save();
    p.setClipPath(clip);
    p.setOpacity(opacity);
    p.setCompositionMode(QPainter::CompositionMode_Overlay);
    p.drawImage(QPointF(-kMargin, -kMargin), texture);
    p.restore();
}

// One star, fixed for the whole clip; phase and speed (radians per second) drive its twinkle in
// drawStars.
struct Star {
    QPointF pos;
    double size, bright, phase, speed;
};

// All stars draw from one generator in turn, so an extra draw inside the loop changes every star
// after it, while a higher count only adds stars at the end.
std::vector<Star> makeStars(int count, double maxY, uint64_t seed)
{
    Rng rng(seed);
    std::vector<Star> stars;
    for (int i = 0; i < count; ++i) {
        Star s;
        // The power pulls stars towards the top, leaving the horizon thin: with maxY 200 a draw of
        // 0.5 gives 200 * 0.379 - 28, about 48, where an even spread would give 72.
        s.pos = QPointF(rng.range(-kMargin, kWidth + kMargin), maxY * std::pow(rng.uniform(), 1.4) - kMargin);
        // The cube makes big stars rare. The size runs from 0.5 to 1.6, and the cross in drawStars
        // needs more than 1.15, which takes a draw above about 0.84.
        s.size = 0.5 + 1.1 * std::pow(rng.uniform(), 3.0);
        s.bright = 0.35 + 0.65 * rng.uniform();
        s.phase = rng.range(0, kTwoPi);
        s.speed = rng.range(1.5, 5.0);
        stars.push_back(s);
    }
    return stars;
}

void drawStars(QPainter &p, const std::vector<Star> &stars, double t, double dim)
{
    p.setPen(Qt::NoPen);
    for (const Star &s : stars) {
        // The twinkle swings between 0.44 and 1.0 of the star's own brightness.
        const double b = s.bright * (0.72 + 0.28 * std::sin(t * s.speed + s.phase)) * dim;
        const QColor c = alpha(QColor(226, 230, 255), b);
        p.setBrush(c);
        p.drawEllipse(s.pos, s.size * 0.6, s.size * 0.6);
        if (s.size > 1.15) {
            p.setPen(QPen(alpha(QColor(200, 210, 255), b * 0.45), 0.6));
            p.drawLine(s.pos - QPointF(s.size * 2.2, 0), s.pos + QPointF(s.size * 2.2, 0));
            p.drawLine(s.pos - QPointF(0, s.size * 2.2), s.pos + QPointF(0, s.size * 2.2));
            // Turns the pen off again, or the dots of the stars that follow would get an outline.
            p.setPen(Qt::NoPen);
        }
    }
}

// A crescent lit from the upper left.
void drawMoon(QPainter &p, QPointF c, double r)
{
    QRadialGradient halo(c, r * 4.5);
    halo.setColorAt(0, QColor(240, 230, 200, 60));
    halo.setColorAt(0.4, QColor(200, 190, 200, 18));
    halo.setColorAt(1, QColor(150, 150, 200, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(c, r * 4.5, r * 4.5);
    QPainterPath disk, bite;
    disk.addEllipse(c, r, r);
    // The bite's centre is 0.59 r from the disk's and its radius 0.9 r, so it reaches past the
    // lower right edge and leaves a crescent about 0.69 r thick at the upper left: some 10 units
    // for r = 15.
    bite.addEllipse(c + QPointF(r * 0.55, r * 0.22), r * 0.9, r * 0.9);
    QLinearGradient g(c - QPointF(r, r), c + QPointF(r, r));
    g.setColorAt(0, QColor(255, 248, 222));
    g.setColorAt(1, QColor(214, 196, 150));
    p.setBrush(g);
    p.setPen(QPen(QColor(120, 104, 80), 1.0));
    p.drawPath(disk.subtracted(bite));
}

// ---------------------------------------------------------------- the man

struct Pose {
    double x, y; // hip
    double ground; // where his shadow falls
    double torso, neck;
    double armN, elbowN, armF, elbowF;
    double legN, kneeN, legF, kneeF;
};

// Eases t itself, so callers pass a plain ramp. Angles are blended as numbers without wrapping,
// which means two key poses must give a limb angles on the same side of the circle or it would
// swing the long way round.
Pose mixPose(const Pose &a, const Pose &b, double t)
{
    t = ease(t);
    auto m = [t](double u, double v) { return lerp(u, v, t); };
    return {m(a.x, b.x),         m(a.y, b.y),         m(a.ground, b.ground), m(a.torso, b.torso), m(a.neck, b.neck),
            m(a.armN, b.armN),   m(a.elbowN, b.elbowN), m(a.armF, b.armF),   m(a.elbowF, b.elbowF), m(a.legN, b.legN),
            m(a.kneeN, b.kneeN), m(a.legF, b.legF),   m(a.kneeF, b.kneeF)};
}

double rad(double deg) { return deg * kPi / 180.0; }

// Draws the man in side view, facing left (face = -1) or right (+1).
// Angles in degrees: torso and neck lean forward from upright; arms and legs
// swing forward from hanging straight down; elbows bend forward, knees back.
void drawMan(QPainter &p, const Pose &pose, double scale, double face, double warmth)
{
    const double s = scale;
    const QColor shirt = mix(QColor(150, 128, 104), QColor(214, 130, 70), warmth);
    const QColor shirtDark = mix(QColor(104, 88, 74), QColor(150, 84, 50), warmth);
    const QColor trousers = mix(QColor(52, 50, 64), QColor(90, 56, 44), warmth * 0.8);
    const QColor trousersDark = mix(QColor(34, 32, 44), QColor(60, 38, 32), warmth * 0.8);
    const QColor skin = mix(QColor(176, 120, 92), QColor(232, 150, 96), warmth);
    const QColor skinDark = mix(QColor(128, 84, 66), QColor(170, 100, 66), warmth);

    // pose numbers are at scale 1; the figure grows about the point he stands on
    const QPointF hip(pose.x, pose.ground + (pose.y - pose.ground) * s);
    // Turns an angle from straight down into an offset: 0 degrees gives (0, len), and 90 degrees
    // gives a full length in the direction he faces.
    auto dir = [face](double deg, double len) { return QPointF(face * std::sin(rad(deg)) * len, std::cos(rad(deg)) * len); };
    const QPointF neck = hip + QPointF(face * std::sin(rad(pose.torso)) * 17 * s, -std::cos(rad(pose.torso)) * 17 * s);
    const double headAngle = pose.torso + pose.neck;
    const QPointF head = neck + QPointF(face * std::sin(rad(headAngle)) * 6.2 * s, -std::cos(rad(headAngle)) * 6.2 * s);
    const QPointF shoulder = hip + (neck - hip) * 0.9;

    // Draws the path twice, first in ink and 2.4 * s wider, then in the colour, which leaves an
    // outline of 1.2 * s on each side. A straight limb passes one point twice.
    auto limb = [&](QPointF a, QPointF b, QPointF c, double width, const QColor &col) {
        QPainterPath path;
        path.moveTo(a);
        path.lineTo(b);
        path.lineTo(c);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kInk, width + 2.4 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
        p.setPen(QPen(col, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
    };
    auto leg = [&](double thigh, double knee, const QColor &col) {
        const QPointF k = hip + dir(thigh, 13 * s);
        // The knee angle is subtracted and the elbow angle below is added; that sign alone makes
        // knees fold back and elbows fold forward.
        const QPointF f = k + dir(thigh - knee, 13 * s);
        limb(hip, k, f, 5.2 * s, col);
        // shoe
        const QPointF toe = f + QPointF(face * std::cos(rad(thigh - knee)) * 4.0 * s, -std::sin(rad(thigh - knee)) * 4.0 * s * face * face);
        limb(f, f, toe, 3.4 * s, QColor(40, 30, 26));
    };
    auto arm = [&](double upper, double elbow, const QColor &sleeve, const QColor &hand) {
        const QPointF e = shoulder + dir(upper, 10 * s);
        const QPointF h = e + dir(upper + elbow, 9 * s);
        limb(shoulder, e, e, 4.2 * s, sleeve);
        limb(e, e, h, 3.4 * s, sleeve);
        p.setPen(QPen(kInk, 1.0 * s));
        p.setBrush(hand);
        p.drawEllipse(h, 1.9 * s, 1.9 * s);
    };

    // shadow on the sand
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(8, 4, 6, 90));
    // Lengthens the shadow as he lies down: about 12 units wide to each side at a lean of 10
    // degrees, about 22 at 84.
    const double spread = 10 + 12 * std::fabs(std::sin(rad(pose.torso)));
    p.drawEllipse(QPointF(pose.x, pose.ground), spread * s, 2.6 * s);

    // Painted from back to front, since nothing but the order hides one part behind another: far
    // arm, far leg, body, near leg, head, near arm.
    arm(pose.armF, pose.elbowF, shirtDark, skinDark);
    leg(pose.legF, pose.kneeF, trousersDark);
    limb(hip, shoulder, shoulder, 8.5 * s, shirt); // body
    leg(pose.legN, pose.kneeN, trousers);
    // head in profile: face forward, black hair over the crown and the back
    p.save();
    p.translate(head);
    p.rotate(face * headAngle);
    // The head is modelled facing right; the negative x scale mirrors it when he faces left.
    // Points are scaled before they are rotated, so the lean above is multiplied by face as well.
    p.scale(face * s, s);
    p.setPen(QPen(kInk, 1.4));
    p.setBrush(skin);
    QPainterPath skull;
    skull.addEllipse(QPointF(0, 0), 4.7, 5.3);
    skull.moveTo(4.2, -0.8);
    skull.lineTo(6.0, 1.2); // nose
    skull.lineTo(4.3, 1.8);
    // Merges the nose with the skull into one outline, so no ink line runs across the cheek.
    p.drawPath(skull.simplified());
    QPainterPath hair;
    hair.moveTo(3.6, -3.2);
    hair.cubicTo(2.5, -6.4, -3.5, -7.0, -5.0, -2.5);
    hair.cubicTo(-5.6, 0.5, -4.6, 3.6, -3.2, 5.0);
    hair.cubicTo(-2.0, 3.0, -1.0, 0.5, 0.5, -1.2);
    hair.cubicTo(1.6, -2.4, 2.6, -2.4, 3.6, -3.2);
    p.setBrush(QColor(14, 10, 10));
    p.setPen(QPen(kInk, 1.0));
    p.drawPath(hair);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 20, 16)); // the blood from under his hair
    p.drawEllipse(QPointF(1.6, 0.6), 0.7, 1.6);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(2.9, -0.6), 0.6, 0.6); // eye
    // Brings back scene coordinates, which the near arm needs, as its points are not relative to
    // the head.
    p.restore();
    arm(pose.armN, pose.elbowN, shirt, skin);
}

// ---------------------------------------------------------------- fire

void drawFlame(QPainter &p, QPointF base, double width, double height, double t, uint64_t seed, double heat)
{
    const double sway = 5.0 * valueNoise1(t * 2.3, seed) + 2.0 * std::sin(t * 11.0 + seed % 7);
    const double h = height * (0.78 + 0.3 * (0.5 + 0.5 * valueNoise1(t * 3.7, seed + 1)));
    auto tongue = [&](double k, const QColor &bottom, const QColor &mid, bool outline) {
        // Inner tongues lose width faster than height: the one with k = 0.38 is 38% as wide but
        // about 60% as high as the outer one.
        const double w = width * k, hh = h * (0.35 + 0.65 * k);
        // The common sway shrinks with k while a second jitter grows, so the inner tips wander a
        // little apart from the outer one.
        const double tipX = base.x() + sway * k + 4.0 * (1.0 - k) * valueNoise1(t * 5.0, seed + 3);
        QPainterPath path;
        path.moveTo(base.x() - w / 2, base.y());
        path.cubicTo(base.x() - w * 0.6, base.y() - hh * 0.45, tipX - w * 0.2, base.y() - hh * 0.7, tipX, base.y() - hh);
        path.cubicTo(tipX + w * 0.25, base.y() - hh * 0.65, base.x() + w * 0.65, base.y() - hh * 0.4, base.x() + w / 2, base.y());
        path.quadTo(base.x(), base.y() + w * 0.35, base.x() - w / 2, base.y());
        QLinearGradient g(base, QPointF(tipX, base.y() - hh));
        g.setColorAt(0, bottom);
        g.setColorAt(0.55, mid);
        g.setColorAt(1, alpha(mid, 0.0));
        p.setBrush(g);
        p.setPen(outline ? QPen(QColor(110, 24, 10, 150), 1.1) : Qt::NoPen);
        p.drawPath(path);
    };
    tongue(1.0, QColor(226, 70, 24, 235), QColor(200, 50, 20, 200), true);
    tongue(0.68, QColor(255, 150, 40, 245), QColor(255, 120, 30, 190), false);
    tongue(0.38, mix(QColor(255, 224, 120), QColor(255, 250, 220), heat), QColor(255, 210, 90, 200), false);
}

// A piece of wreckage at the moment it is thrown; its place at a later time is computed, never
// stored back. birth is in clip seconds. life is no duration here: above 0.5 the piece burns. seed
// spreads the resting places and sets the resting angle.
struct Particle {
    double birth, life, x, y, vx, vy, size, seed;
};

// ---------------------------------------------------------------- the scenes

class Painter {
public:
    explicit Painter(const std::string &assetDir);
    QImage frame(double t);

private:
    void buildShotOne();
    void buildShotTwo();
    void paintShotOne(QPainter &p, double t);
    void paintShotTwo(QPainter &p, double t);
    QTransform carTransform(double t) const;
    Pose manPose(double t) const;

    QImage skyOne_, landOne_, skyTwo_, landTwo_, car_, vignette_;
    // From the scene's 480x360 space to the frame's pixels.
    const QTransform base_ = QTransform::fromScale(double(kFrameWidth) / kWidth, double(kFrameHeight) / kHeight);
    std::vector<Star> starsOne_, starsTwo_;
    std::vector<Particle> debris_;
};

Painter::Painter(const std::string &assetDir)
{
    QSvgRenderer svg(QString::fromStdString(assetDir + "/car.svg"));
    if (!svg.isValid())
        throw std::runtime_error(assetDir + "/car.svg: cannot read");
    // Three pixels for each unit of the 180 x 84 box the car is drawn into, so it stays sharp when
    // the camera and the frame scale enlarge it.
    car_ = QImage(540, 252, QImage::Format_ARGB32_Premultiplied);
    car_.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is used elsewhere; the vignette below
        // does the same.
        QPainter p(&car_);
        p.setRenderHint(QPainter::Antialiasing);
        svg.render(&p);
    }
    buildShotOne();
    buildShotTwo();

    vignette_ = QImage(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    vignette_.fill(Qt::transparent);
    {
        QPainter p(&vignette_);
        // The radius of about 298 is shorter than the way to the lower corners, about 311, so
        // these get the full darkness of 120 out of 255.
        QRadialGradient g(QPointF(kWidth / 2.0, kHeight * 0.45), kWidth * 0.62);
        g.setColorAt(0, QColor(0, 0, 0, 0));
        g.setColorAt(0.65, QColor(0, 0, 0, 20));
        g.setColorAt(1, QColor(0, 0, 0, 120));
        p.fillRect(vignette_.rect(), g);
    }

    Rng rng(0xdeb815);
    for (int i = 0; i < 14; ++i) {
        Particle d;
        // y grows downwards, so angles from -165 to -15 throw the pieces upwards in a fan to both
        // sides.
        const double angle = rng.range(-165.0, -15.0);
        const double speed = rng.range(160.0, 360.0);
        d.birth = kBlast + rng.range(0.0, 0.05);
        d.x = 335 + rng.range(-40.0, 40.0);
        d.y = 235 + rng.range(-15.0, 10.0);
        d.vx = std::cos(rad(angle)) * speed;
        d.vy = std::sin(rad(angle)) * speed;
        d.size = rng.range(2.5, 7.0);
        d.life = rng.range(0.0, 1.0); // whether it burns
        d.seed = rng.range(0.0, 1000.0);
        debris_.push_back(d);
    }
}

// ----- shot one: the burning car

double groundOne(double x) { return 252.0 + 9.0 * std::sin(x / 88.0 + 0.4) + 3.5 * std::sin(x / 29.0 + 2.0); }

// Sky and land become separate images because paintShotOne draws the stars, the glow and the shock
// ring between them. The land is transparent above its ridges, and both images carry the margin on
// all sides.
void Painter::buildShotOne()
{
    const int w = kWidth + 2 * kMargin, h = kHeight + 2 * kMargin;
    skyOne_ = QImage(w, h, QImage::Format_RGB32);
    {
        QPainter p(&skyOne_);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(kMargin, kMargin);
        QLinearGradient g(0, -kMargin, 0, 215);
        g.setColorAt(0, QColor(6, 9, 30));
        g.setColorAt(0.45, QColor(16, 20, 58));
        g.setColorAt(0.8, QColor(44, 30, 70));
        g.setColorAt(1, QColor(86, 42, 64));
        p.fillRect(QRectF(-kMargin, -kMargin, w, h), g);
        drawMoon(p, QPointF(74, 54), 15);
    }
    starsOne_ = makeStars(110, 200, 0x57a25);

    landOne_ = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
    landOne_.fill(Qt::transparent);
    QPainter p(&landOne_);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(kMargin, kMargin);

    // far mesas
    QPainterPath mesas;
    const double pts[][2] = {{-40, 200}, {-40, 194}, {8, 192}, {16, 183}, {58, 182}, {64, 191}, {118, 194}, {146, 189},
                             {156, 176}, {204, 175}, {211, 188}, {262, 195}, {332, 197}, {378, 192}, {389, 180},
                             {428, 179}, {437, 190}, {530, 195}, {530, 230}, {-40, 230}};
    mesas.moveTo(pts[0][0], pts[0][1]);
    for (const auto &pt : pts)
        mesas.lineTo(pt[0], pt[1]);
    mesas.closeSubpath();
    fillRidge(p, mesas, QColor(50, 38, 72), QColor(30, 24, 48), 175, 215, 1.4);
    p.setPen(QPen(QColor(120, 100, 150, 90), 1.0));
    p.drawLine(QPointF(17, 184), QPointF(57, 183));
    p.drawLine(QPointF(157, 177), QPointF(203, 176));
    p.drawLine(QPointF(390, 181), QPointF(427, 180));

    // middle dunes
    auto duneTop = [](double x) { return 214.0 + 6.0 * std::sin(x / 57.0 + 1.0) + 3.0 * std::sin(x / 21.0); };
    const QPainterPath dunes = ridge(duneTop, -40, 530, 400);
    // Far to near: each ridge covers the foot of the one behind it, so this order cannot be
    // changed.
    fillRidge(p, dunes, QColor(70, 48, 58), QColor(44, 30, 38), 205, 260);
    // foreground sand
    const QPainterPath sand = ridge(groundOne, -40, 530, 400);
    fillRidge(p, sand, QColor(96, 66, 56), QColor(40, 26, 28), 240, 380);
    const QImage texture = sandTexture(w, h, 0x5a4d, 70);
    overlayTexture(p, dunes, texture, 0.45);
    overlayTexture(p, sand, texture, 0.62);
    // moonlight on the crests
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(170, 140, 170, 90), 1.0));
    // Shifted down by a little over half the outline's width, so the light lies just under the ink
    // line instead of on it.
    p.drawPath(ridgeEdge(duneTop, -40, 530).translated(0, 1.2));
    p.setPen(QPen(QColor(200, 160, 140, 100), 1.2));
    p.drawPath(ridgeEdge(groundOne, -40, 530).translated(0, 1.4));

    // the ruts the car left before it went off the road
    for (int k = 0; k < 2; ++k) {
        QPainterPath rut;
        // The two ruts start 16 units apart and end 8 apart, which makes them run into the
        // distance.
        rut.moveTo(-30 + k * 16, 370);
        rut.cubicTo(90 + k * 14, 330, 200 + k * 10, 300, 300 + k * 8, 276 + k * 2);
        p.setPen(QPen(QColor(26, 16, 16, 120), 3.2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(rut);
        p.setPen(QPen(QColor(150, 110, 90, 60), 1.0));
        p.drawPath(rut.translated(0, 2.2));
    }

    // rocks and dry scrub
    Rng rng(0x70c5);
    const double rocks[][3] = {{40, 318, 9}, {150, 268, 6}, {430, 300, 11}, {470, 340, 8}, {205, 345, 7}, {372, 262, 5}};
    for (const auto &r : rocks) {
        QPainterPath rock;
        const double x = r[0], y = r[1], sz = r[2];
        rock.moveTo(x - sz, y);
        rock.cubicTo(x - sz, y - sz * 0.7, x - sz * 0.2, y - sz * 0.95, x + sz * 0.3, y - sz * 0.8);
        rock.cubicTo(x + sz * 0.9, y - sz * 0.6, x + sz * 1.1, y - sz * 0.2, x + sz, y);
        rock.closeSubpath();
        QLinearGradient g(x - sz, y - sz, x + sz, y);
        g.setColorAt(0, QColor(112, 92, 96));
        g.setColorAt(1, QColor(40, 30, 34));
        p.setBrush(g);
        p.setPen(QPen(kInk, 1.3));
        p.drawPath(rock);
    }
    const double bushes[][2] = {{96, 286}, {452, 268}, {20, 260}};
    for (const auto &b : bushes) {
        p.setPen(QPen(QColor(24, 14, 12), 1.1, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 9; ++i) {
            const double a = rad(-90 + rng.range(-60.0, 60.0));
            const double len = rng.range(7.0, 15.0);
            const QPointF root(b[0] + rng.range(-3.0, 3.0), b[1]);
            const QPointF tip = root + QPointF(std::cos(a) * len, std::sin(a) * len);
            p.drawLine(root, tip);
            // A side twig leaves each stalk at 60% of its length, turned by 0.6 radians.
            p.drawLine(root + (tip - root) * 0.6, root + (tip - root) * 0.6 + QPointF(std::cos(a + 0.6) * 4, std::sin(a + 0.6) * 4));
        }
    }
}

// Maps the car's drawing units to the scene. Qt applies the last call first: the point (140, 78)
// goes to the origin, is scaled by 160 / 180 and tilted, and lands at (410, 273 - lift), so the
// car turns about that wheel.
QTransform Painter::carTransform(double t) const
{
    // svg units -> world; the front sits on its axle, tilted down
    double lift = 0.0, tilt = -4.0;
    if (t > kBlast) {
        const double dt = t - kBlast;
        // A half sine: the car is back on the ground 0.45 s after the blast, with a peak of 17
        // units at 0.225 s. The tilt swings out and back over the same time and settles 1.5
        // degrees further down, at -5.5.
        lift = dt < 0.45 ? 17.0 * std::sin(kPi * dt / 0.45) : 0.0;
        tilt += 3.0 * std::sin(kPi * std::min(1.0, dt / 0.45)) - 1.5 * ramp(dt, 0.35, 0.5);
    }
    QTransform m;
    m.translate(410, 273 - lift); // the rear wheel's contact point
    m.rotate(tilt);
    const double k = 160.0 / 180.0;
    m.scale(k, k);
    m.translate(-140, -78);
    return m;
}

// Chooses the pose by time, one branch per stage: lying, getting up, swaying, flinching, running,
// flying, lying again. The branches test t in rising order, so the timeline constants must keep
// that order. Positions are at scale 1; drawMan does the scaling.
Pose Painter::manPose(double t) const
{
    const Pose lying{228, 297, 300, 84, -8, 92, 8, 70, 40, -82, 4, -76, 14};
    const Pose kneel{236, 286, 300, 38, 10, 45, 30, 15, 10, 80, 85, -8, 86};
    const Pose stand{238, 274, 300, 10, 6, 158, 122, 8, 14, 4, 6, -4, 4};
    if (t < kGetUp) {
        Pose p = lying;
        p.y += 0.5 * std::sin(t * 3.1); // breathing
        p.armF += 25.0 * ramp(t, 0.6, 1.2);
        return p;
    }
    if (t < 1.85)
        return mixPose(lying, kneel, ramp(t, kGetUp, 1.85));
    if (t < kStand)
        return mixPose(kneel, stand, ramp(t, 1.85, kStand));
    if (t < kBang) {
        Pose p = stand;
        const double sway = std::sin((t - kStand) * 5.0);
        p.x += 1.6 * sway;
        p.torso += 5.0 * sway;
        return p;
    }
    const double runSpeed = 70.0;
    // The run as a function of its own time, so that its first and last moments can serve as key
    // poses for the flinch and the flight.
    auto running = [&](double tr) {
        const double ph = tr * kTwoPi * 2.5;
        const double sinp = std::sin(ph);
        Pose r;
        // Speeds up as he goes: after one second he is at 238 - 70 - 6 = 162.
        r.x = 238 - runSpeed * tr - 6.0 * tr * tr;
        // Hip and ground sink at the same 7 units per second, so he comes nearer without leaving
        // the sand. The bob lifts him most when the legs pass each other, where the sine of the
        // stride is 0.
        r.y = 274 + 7.0 * tr - 2.6 * std::fabs(std::cos(ph));
        r.ground = 300 + 7.0 * tr;
        r.torso = 20;
        r.neck = 4;
        r.legN = 36 * sinp;
        r.legF = -36 * sinp;
        // Each knee bends from 20 up to 75 degrees during its own half of the stride; the opposite
        // signs keep the two legs half a cycle apart.
        r.kneeN = 20 + 55 * clamp01(-std::cos(ph + 0.9));
        r.kneeF = 20 + 55 * clamp01(std::cos(ph + 0.9));
        r.armN = -40 * sinp;
        r.armF = 40 * sinp;
        r.elbowN = 75;
        r.elbowF = 75;
        return r;
    };
    if (t < kRun) {
        Pose flinch = stand;
        flinch.torso = -6;
        flinch.neck = -14;
        flinch.armN = 40;
        flinch.elbowN = 70;
        flinch.armF = 30;
        flinch.y -= 1;
        if (t < kBang + 0.1)
            return mixPose(stand, flinch, ramp(t, kBang, kBang + 0.1));
        // Aims at the run's pose at time 0, the very pose the next branch starts with.
        return mixPose(flinch, running(0.0), ramp(t, kBang + 0.1, kRun));
    }
    if (t < kBlast)
        return running(t - kRun);
    // The flight starts from wherever the run has got to at kBlast, so changing the run speed or
    // the times moves the landing place along with it.
    const Pose launch = running(kBlast - kRun);
    const double dt = t - kBlast;
    const double flight = kLand - kBlast;
    // The same speed of 50 that fly uses below; the two must match, or he would jump sideways on
    // landing.
    const double landX = launch.x - 50.0 * flight;
    const double groundY = launch.ground + 4;
    const Pose down{landX, groundY - 3, groundY, 86, -6, 100, 10, 80, 30, -84, 2, -74, 20};
    if (t < kLand) {
        // A throw with upward speed 150 and gravity 780: it peaks 150 / 780 = 0.19 s after the
        // blast, about 14 units up.
        Pose fly{launch.x - 50.0 * dt, launch.y - 150.0 * dt + 0.5 * 780.0 * dt * dt, launch.ground + 4 * dt / flight,
                 20 + 70 * ease(dt / flight), -10, 170, 30, 150, 40, -40, 60, -60, 50};
        // Keeps the hip from sinking into the sand if the arc comes down early. The limit itself
        // drops from 11 to 3 units above the ground line, which is the height of the lying pose at
        // kLand.
        fly.y = std::min(fly.y, groundY - 3 - 8 * (1 - dt / flight));
        return fly;
    }
    Pose p = down;
    // after a while he stirs and lifts his head
    const double stir = ramp(t, 6.4, 7.1);
    p.neck -= 28 * stir;
    p.armF -= 30 * stir;
    p.elbowF += 40 * stir;
    if (t < kLand + 0.15) // a small bounce on landing
        p.y -= 2.0 * std::sin(kPi * (t - kLand) / 0.15);
    return p;
}

// Paints from back to front: sky, glow, land, smoke, car, flames, sparks, fireball, clouds,
// wreckage, man, flash. dt is negative before the blast, so everything that decays from the blast
// on must stay behind a test of blown.
void Painter::paintShotOne(QPainter &p, double t)
{
    const double dt = t - kBlast;
    const bool blown = dt >= 0.0;
    // camera: a slow push in, the blast shakes it
    QTransform cam;
    double sx = 0, sy = 0, rot = 0;
    if (blown) {
        // The shake falls to 37% every half second. Three unrelated frequencies keep it from
        // looking like a swing along one line.
        const double k = std::exp(-dt / 0.5);
        sx = 9.0 * k * std::sin(kTwoPi * 13.0 * dt);
        sy = 7.0 * k * std::sin(kTwoPi * 17.0 * dt + 1.0);
        rot = 0.9 * k * std::sin(kTwoPi * 7.0 * dt);
    }
    const double zoom = 1.0 + 0.06 * ease(t / kShotOneOut);
    cam.translate(sx, sy);
    // Moving the point (300, 240) to the origin and back makes zoom and roll turn about it instead
    // of the top left corner.
    cam.translate(300, 240);
    cam.rotate(rot);
    cam.scale(zoom, zoom);
    cam.translate(-300, -240);
    // With Qt's order the camera works in scene units first and base_ then scales to pixels;
    // swapped, the shake would be measured in pixels.
    p.setTransform(cam * base_);

    // fire light: flickers, jumps at the bang and the blast
    double fire = 0.8 + 0.12 * valueNoise1(t * 7.0, 11) + 0.08 * std::sin(t * 23.0);
    if (t > kBang)
        fire += 0.6 * std::exp(-(t - kBang) / 0.25);
    // With the flicker at 0.8 this jumps to 0.8 * 1.45 + 2.5 = 3.66 at the blast. An alpha of 110
    // * fire would then be 402, which is why each use below is capped, as QColor takes 255 at
    // most.
    if (blown)
        fire = fire * 1.45 + 2.5 * std::exp(-dt / 0.35);

    p.drawImage(QPointF(-kMargin, -kMargin), skyOne_);
    drawStars(p, starsOne_, t, 1.0);
    // the glow of the fire in the hazy air
    {
        QRadialGradient g(QPointF(335, 228), 260);
        g.setColorAt(0, QColor(255, 120, 50, static_cast<int>(std::min(255.0, 60 * fire))));
        g.setColorAt(0.5, QColor(200, 70, 40, static_cast<int>(std::min(255.0, 18 * fire))));
        g.setColorAt(1, QColor(120, 40, 40, 0));
        p.setPen(Qt::NoPen);
        // Screen can only lighten, so the glow never greys the sky. The mode is set back
        // afterwards because all later drawing expects plain painting.
        p.setCompositionMode(QPainter::CompositionMode_Screen);
        p.setBrush(g);
        p.drawEllipse(QPointF(335, 228), 260, 260);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    // shock ring in the sky
    if (blown && dt < 0.6) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 240, 220, static_cast<int>(150 * (1 - dt / 0.6))), 2.0 + 4.0 * dt));
        p.drawEllipse(QPointF(335, 235), 700 * dt, 520 * dt);
    }
    p.drawImage(QPointF(-kMargin, -kMargin), landOne_);
    // fire light on the sand
    {
        QRadialGradient g(QPointF(335, 270), 210);
        g.setColorAt(0, QColor(255, 130, 50, static_cast<int>(std::min(255.0, 110 * fire))));
        g.setColorAt(0.45, QColor(230, 90, 40, static_cast<int>(std::min(255.0, 40 * fire))));
        g.setColorAt(1, QColor(180, 60, 30, 0));
        p.save();
        // The ellipse reaches up to y = 160; the clip at 200 keeps the light off the sky above the
        // land.
        p.setClipRect(QRectF(-kMargin, 200, kWidth + 2 * kMargin, 300));
        p.setCompositionMode(QPainter::CompositionMode_Screen);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(335, 270), 230, 110);
        p.restore();
    }

    // smoke behind and above the car
    {
        const double rate = 0.07;
        for (int i = 0; i < 200; ++i) {
            // Puffs start 4 s before the clip, longer than their life of 3.6 s, so a full plume
            // already stands at time 0. One is born every 0.07 s, which leaves about 51 alive at
            // once.
            const double birth = -4.0 + i * rate;
            const double age = t - birth;
            const double life = 3.6;
            if (age < 0 || age > life || birth > t)
                continue;
            // Seeded by the puff's number and not by time, so a puff keeps its source, drift and
            // size from frame to frame. This also holds for the embers, sparks and fire clouds
            // below.
            Rng r(mixSeed(0x5e0e, i));
            const bool cabin = r.uniform() < 0.5;
            const double x0 = cabin ? 360 : 300;
            const double y0 = cabin ? 215 : 228;
            // Decided by the time of birth: puffs already in the air at the blast keep their size,
            // and only later ones are bigger and rise faster.
            const double big = birth > kBlast ? 1.8 : 1.0;
            const double x = x0 + 20.0 * age + 7.0 * std::sin(age * 1.4 + r.range(0, 6)) + r.range(-6, 6);
            const double y = y0 - (34.0 * big) * age + 2.5 * age * age;
            const double rr = (5.0 + 9.0 * age) * big * r.range(0.8, 1.2);
            const double a = 0.5 * ease(age / 0.4) * (1.0 - age / life);
            const QColor core = mix(QColor(120, 60, 40), QColor(38, 30, 34), ease(age / 1.0));
            QRadialGradient g(QPointF(x - rr * 0.25, y - rr * 0.25), rr * 1.1);
            g.setColorAt(0, alpha(core, a));
            g.setColorAt(0.7, alpha(core, a * 0.75));
            g.setColorAt(1, alpha(core, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(QPointF(x, y), rr, rr);
        }
    }

    // the car
    const QTransform carM = carTransform(t);
    p.save();
    p.setTransform(carM * cam * base_);
    p.drawImage(QRectF(0, 0, 180, 84), car_);
    {
        // scorching: the paint darkens as it burns, all at once in the blast
        const double burnt = 0.25 + 0.2 * ramp(t, 0, kBlast) + (blown ? 0.35 * ramp(dt, 0, 0.3) : 0.0);
        QImage shade(car_.size(), QImage::Format_ARGB32_Premultiplied);
        shade.fill(Qt::transparent);
        QPainter sp(&shade);
        sp.drawImage(0, 0, car_);
        // SourceIn keeps the car's outline but replaces its colours with the dark gradient, so the
        // soot cannot spill onto the background. SourceAtop then confines the warm light in the
        // same way.
        sp.setCompositionMode(QPainter::CompositionMode_SourceIn);
        QLinearGradient g(0, 0, 540, 0);
        g.setColorAt(0, QColor(20, 12, 10, static_cast<int>(255 * burnt)));
        g.setColorAt(1, QColor(20, 12, 10, static_cast<int>(255 * burnt * 0.7)));
        sp.fillRect(shade.rect(), g);
        // warm light from the flames on the upper body
        sp.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        QRadialGradient glow(QPointF(150, 40), 260);
        glow.setColorAt(0, QColor(255, 140, 60, static_cast<int>(std::min(200.0, 70 * fire))));
        glow.setColorAt(1, QColor(255, 120, 50, 0));
        sp.fillRect(shade.rect(), glow);
        // The painter must let go of the image before it is drawn onto the frame.
        sp.end();
        p.drawImage(QRectF(0, 0, 180, 84), shade);
    }
    p.restore();

    // flames on the car, in car coordinates so they ride the blast
    {
        struct Emitter {
            double x, y, w, h;
            bool after;
        };
        static const Emitter emitters[] = {
            {24, 40, 14, 32, false}, {40, 37, 16, 40, false}, {52, 36, 12, 28, false}, {90, 20, 14, 30, false},
            {104, 18, 16, 36, false}, {120, 19, 12, 26, false}, {66, 33, 18, 50, true}, {136, 24, 18, 46, true},
            {152, 35, 14, 34, true},   {10, 44, 12, 26, true},   {80, 20, 20, 60, true}, {112, 16, 22, 64, true},
        };
        // Two surges multiplied together: 1.5 times at the bang, dying away, and 2.15 times at the
        // blast, settling at 1.35.
        const double grow = (t > kBang ? 1.0 + 0.5 * std::exp(-(t - kBang) / 0.3) : 1.0) * (blown ? 1.35 + 0.8 * std::exp(-dt / 0.6) : 1.0);
        int n = 0;
        for (const Emitter &e : emitters) {
            // Counts emitters that are skipped too, since n feeds the flame's seed; otherwise the
            // flames would change their motion when the later ones join in.
            ++n;
            double size = grow;
            if (e.after) {
                if (!blown)
                    continue;
                size *= ease(dt / 0.25);
            }
            // The painter draws the world through the camera (cam * base_): the
            // flame's foot is the car's point in the world, carried by the car.
            drawFlame(p, carM.map(QPointF(e.x, e.y)), e.w * 0.9 * size, e.h * 0.9 * size, t, 0xf1a0 + n, blown ? 0.6 : 0.2);
        }
    }

    // embers rising
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 60; ++i) {
        Rng r(mixSeed(0xe3be, i));
        const double period = r.range(1.2, 2.4);
        // Each ember repeats its climb with its own period and starting offset. Its opacity
        // reaches 0 at the end of the period, so the jump back to the start is not seen.
        const double age = std::fmod(t + r.range(0, period), period);
        const double x = r.range(290, 380) + 14.0 * age + 6.0 * std::sin(age * 4 + i);
        const double y = 232 - r.range(25, 55) * age;
        const double a = (1.0 - age / period) * (0.6 + 0.4 * std::sin(t * 17 + i));
        p.setBrush(alpha(QColor(255, 190, 90), a));
        p.drawEllipse(QPointF(x, y), 1.0, 1.0);
    }

    // sparks of the bang
    if (t > kBang && t < kBang + 0.9) {
        const double st = t - kBang;
        for (int i = 0; i < 24; ++i) {
            Rng r(mixSeed(0x59a2, i));
            const double angle = rad(r.range(-170.0, -10.0));
            const double v = r.range(60.0, 160.0);
            const QPointF o(290, 236);
            const QPointF pos = o + QPointF(std::cos(angle) * v * st, std::sin(angle) * v * st + 0.5 * 300 * st * st);
            const QPointF tail = pos - QPointF(std::cos(angle) * 6, std::sin(angle) * 6 - 300 * st * 0.02);
            p.setPen(QPen(alpha(QColor(255, 220, 140), 1.0 - st / 0.9), 1.3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(tail, pos);
        }
        p.setPen(Qt::NoPen);
    }

    // the fireball and the dust wall of the blast wave
    if (blown && dt < 1.6) {
        // Opens very fast, to 63% of full size in 0.13 s, and then stands while fade takes it away
        // between 0.45 and 1.6 s.
        const double grow = 1.0 - std::exp(-dt / 0.13);
        const double fade = 1.0 - ramp(dt, 0.45, 1.6);
        // dust ring racing out along the ground
        if (dt < 1.1) {
            // The height is a fifth of the width, so the ring looks flat on the ground. The power
            // below 1 makes it race out and then slow down.
            const double rx = 40 + 560 * std::pow(dt, 0.75), ry = rx * 0.2;
            const double a = 1.0 - dt / 1.1;
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(200, 160, 120, static_cast<int>(90 * a)), 10 * (1 - dt)));
            p.drawEllipse(QPointF(335, 272), rx * 0.96, ry * 0.96);
            p.setPen(QPen(QColor(255, 230, 190, static_cast<int>(170 * a)), 2.0));
            p.drawEllipse(QPointF(335, 272), rx, ry);
        }
        const QPointF c(335, 232 - 40 * dt);
        const double R = 100 * grow;
        p.setPen(Qt::NoPen);
        for (int k = 0; k < 9; ++k) {
            Rng r(mixSeed(0xf1b0, k));
            // Ball 0 sits in the middle; the other eight stand around it at steps of 40 degrees,
            // each shifted by up to 12 so the ring looks uneven.
            const double a = k == 0 ? 0 : rad(k * 40.0 + r.range(-12, 12));
            const double dist = k == 0 ? 0 : R * r.range(0.35, 0.6);
            const double br = R * (k == 0 ? 0.62 : r.range(0.38, 0.55));
            const QPointF bc = c + QPointF(std::cos(a) * dist, std::sin(a) * dist * 0.75);
            QRadialGradient g(bc, br);
            // Falls from 1 to 37% in 0.35 s and pulls every colour stop from near white to orange
            // and then to dark red.
            const double heat = std::exp(-dt / 0.35);
            g.setColorAt(0, alpha(mix(QColor(255, 170, 60), QColor(255, 250, 225), heat), fade));
            g.setColorAt(0.5, alpha(mix(QColor(220, 70, 30), QColor(255, 190, 80), heat), fade * 0.9));
            g.setColorAt(0.85, alpha(mix(QColor(60, 30, 30), QColor(230, 90, 30), heat), fade * 0.6));
            g.setColorAt(1, alpha(QColor(40, 24, 24), 0));
            p.setBrush(g);
            p.drawEllipse(bc, br, br);
        }
        // the mushroom of black smoke that follows
        if (dt > 0.25) {
            const double age = dt - 0.25;
            for (int k = 0; k < 7; ++k) {
                Rng r(mixSeed(0xb1ac, k));
                const QPointF bc(335 + r.range(-50, 50) + 15 * age, 215 - 50 * age - r.range(0, 30));
                const double br = (30 + 40 * age) * r.range(0.7, 1.1);
                const double a = 0.75 * ease(age / 0.3) * (1 - ramp(age, 0.6, 2.6));
                QRadialGradient g(bc, br);
                g.setColorAt(0, alpha(QColor(30, 24, 26), a));
                g.setColorAt(0.75, alpha(QColor(44, 34, 36), a * 0.8));
                g.setColorAt(1, alpha(QColor(44, 34, 36), 0));
                p.setBrush(g);
                p.drawEllipse(bc, br, br);
            }
        }
    }
    if (blown) { // the lingering black cloud, drifting with the wind
        const double age = dt;
        for (int k = 0; k < 6; ++k) {
            Rng r(mixSeed(0xc10d, k));
            const QPointF bc(360 + r.range(-60, 60) + 16 * age, 150 - 10 * age + r.range(-25, 25));
            const double br = (40 + 12 * age) * r.range(0.8, 1.2);
            // Comes in between 1.2 and 2.4 s after the blast, so it starts while the last of the
            // fireball's smoke is still drawn.
            const double a = 0.55 * ramp(age, 1.2, 2.4);
            QRadialGradient g(bc, br);
            g.setColorAt(0, alpha(QColor(26, 20, 24), a));
            g.setColorAt(1, alpha(QColor(30, 24, 28), 0));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(bc, br, br);
        }
    }

    // flying wreckage
    if (blown) {
        for (const Particle &d : debris_) {
            const double a = t - d.birth;
            if (a < 0)
                continue;
            double x = d.x + d.vx * a, y = d.y + d.vy * a + 0.5 * 520 * a * a;
            // The seed, 0 to 1000, shifts the resting height by up to 20 either way, so pieces
            // come to lie between 8 above and 32 below the crest line and look spread out in
            // depth.
            const double floor = groundOne(x) + 12 + 0.04 * (d.seed - 500);
            bool landed = false;
            if (y > floor) {
                // find when it hit the ground and stop it there
                double lo = 0, hi = a;
                for (int it = 0; it < 30; ++it) {
                    const double mid = 0.5 * (lo + hi);
                    const double ym = d.y + d.vy * mid + 0.5 * 520 * mid * mid;
                    const double xm = d.x + d.vx * mid;
                    (ym > groundOne(xm) + 12 + 0.04 * (d.seed - 500) ? hi : lo) = mid;
                }
                x = d.x + d.vx * lo;
                y = d.y + d.vy * lo + 0.5 * 520 * lo * lo;
                landed = true;
            }
            p.save();
            p.translate(x, y);
            // In the air a piece spins twice a second, in the direction it flies; on the ground it
            // keeps a fixed angle of seed degrees.
            p.rotate(landed ? d.seed : d.seed + a * 720.0 * (d.vx > 0 ? 1 : -1));
            const bool burning = d.life > 0.5;
            if (burning && !landed) {
                QRadialGradient glow(QPointF(0, 0), d.size * 2.2);
                glow.setColorAt(0, QColor(255, 170, 70, 200));
                glow.setColorAt(1, QColor(255, 120, 40, 0));
                p.setPen(Qt::NoPen);
                p.setBrush(glow);
                p.drawEllipse(QPointF(0, 0), d.size * 2.2, d.size * 2.2);
            }
            p.setBrush(burning && landed ? QColor(120, 50, 30) : QColor(40, 30, 30));
            p.setPen(QPen(kInk, 1.0));
            QPolygonF shard;
            shard << QPointF(-d.size, -d.size * 0.4) << QPointF(d.size * 0.6, -d.size * 0.6) << QPointF(d.size, d.size * 0.3)
                  << QPointF(-d.size * 0.3, d.size * 0.5);
            p.drawPolygon(shard);
            if (burning && landed) {
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(255, 140, 50, static_cast<int>(120 + 80 * std::sin(t * 13 + d.seed))));
                p.drawEllipse(QPointF(0, -1), 1.6, 1.6);
            }
            p.restore();
        }
    }

    // the man
    {
        const Pose pose = manPose(t);
        const double scale = 1.25 * (t > kRun ? 1.0 + 0.06 * ramp(t, kRun, kBlast) : 1.0);
        // Falls with the distance from the fire at x = 335: at x = 238 it is 1 - 97 / 320 = 0.70.
        // With fire at 0.8 the warmth is then about 0.2; the cap of 0.8 holds during the blast.
        const double near = clamp01(1.0 - std::fabs(pose.x - 335) / 320.0);
        const double warmth = std::min(0.8, 0.35 * fire * near);
        drawMan(p, pose, scale, -1.0, warmth);
    }

    // Leaves the camera, so the flash covers the whole frame despite the shake, and the vignette
    // drawn later in frame() does not shake either.
    p.setTransform(base_);
    // the flash of the blast, over everything
    if (blown && dt < 0.8) {
        // Starts at 95% white and drops to 37% of that every 0.11 s. By 0.8 s its alpha rounds
        // down to 0, so ending there leaves no visible step.
        const double a = 0.95 * std::exp(-dt / 0.11);
        p.fillRect(QRectF(0, 0, kWidth, kHeight), QColor(255, 244, 220, static_cast<int>(255 * a)));
    }
}

// ----- shot two: the lights on the horizon

double groundTwo(double x) { return 250.0 + 7.0 * std::sin(x / 70.0 + 2.2) + 3.0 * std::sin(x / 23.0 + 0.7); }

// One light of the far town, in scene units.
struct Lamp {
    double x, y;
    QColor colour;
};
// A lamp's place in the list sets the phase and seed of its flicker in paintShotTwo, so inserting
// one changes the flicker of all that follow.
const Lamp kLamps[] = {{298, 210, QColor(255, 200, 110)}, {306, 208, QColor(255, 214, 140)}, {313, 211, QColor(255, 180, 90)},
                       {321, 207, QColor(255, 220, 150)}, {327, 209, QColor(255, 190, 100)}, {334, 207, QColor(255, 206, 120)},
                       {342, 210, QColor(255, 176, 86)},  {349, 208, QColor(255, 214, 140)}, {319, 198, QColor(255, 90, 70)}};

// Splits sky and land as buildShotOne does, so the stars can twinkle between the two. The lamps
// are left to paintShotTwo, because they change with time.
void Painter::buildShotTwo()
{
    const int w = kWidth + 2 * kMargin, h = kHeight + 2 * kMargin;
    skyTwo_ = QImage(w, h, QImage::Format_RGB32);
    {
        QPainter p(&skyTwo_);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(kMargin, kMargin);
        QLinearGradient g(0, -kMargin, 0, 215);
        g.setColorAt(0, QColor(4, 6, 22));
        g.setColorAt(0.5, QColor(12, 14, 44));
        g.setColorAt(0.85, QColor(30, 24, 60));
        g.setColorAt(1, QColor(58, 36, 64));
        p.fillRect(QRectF(-kMargin, -kMargin, w, h), g);
        // a faint band of the galaxy
        p.save();
        p.translate(240, 80);
        p.rotate(-24);
        QLinearGradient band(0, -70, 0, 70);
        band.setColorAt(0, QColor(120, 120, 180, 0));
        band.setColorAt(0.5, QColor(120, 120, 180, 18));
        band.setColorAt(1, QColor(120, 120, 180, 0));
        p.fillRect(QRectF(-400, -70, 800, 140), band);
        p.restore();
        drawMoon(p, QPointF(418, 86), 11);
    }
    starsTwo_ = makeStars(170, 205, 0x57a26);

    landTwo_ = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
    landTwo_.fill(Qt::transparent);
    QPainter p(&landTwo_);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(kMargin, kMargin);
    // far low hills with the town's glow behind them
    {
        QRadialGradient g(QPointF(324, 210), 120);
        g.setColorAt(0, QColor(255, 170, 100, 70));
        g.setColorAt(0.5, QColor(200, 110, 90, 22));
        g.setColorAt(1, QColor(120, 60, 80, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        // Drawn into the land image before the hills, which then hide its lower part. As this
        // image goes over the stars, the glow also veils those near the horizon.
        p.drawEllipse(QPointF(324, 210), 120, 60);
    }
    // The last term raises the ridge by 6 units around x = 120, a single low hill on the left.
    auto hills = [](double x) { return 209.0 + 4.0 * std::sin(x / 45.0) + 2.0 * std::sin(x / 13.0 + 1.0) - 6.0 * std::exp(-std::pow((x - 120) / 40.0, 2)); };
    const QPainterPath far = ridge(hills, -40, 530, 400);
    fillRidge(p, far, QColor(36, 28, 54), QColor(26, 20, 40), 200, 230, 1.2);
    auto duneTop = [](double x) { return 224.0 + 5.0 * std::sin(x / 64.0 + 0.3) + 2.5 * std::sin(x / 19.0); };
    const QPainterPath dunes = ridge(duneTop, -40, 530, 400);
    fillRidge(p, dunes, QColor(56, 42, 62), QColor(36, 28, 44), 215, 260);
    const QPainterPath sand = ridge(groundTwo, -40, 530, 400);
    fillRidge(p, sand, QColor(74, 58, 72), QColor(28, 22, 32), 240, 380);
    const QImage texture = sandTexture(w, h, 0x5a4e, 70);
    overlayTexture(p, dunes, texture, 0.4);
    overlayTexture(p, sand, texture, 0.55);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(170, 160, 200, 80), 1.0));
    p.drawPath(ridgeEdge(duneTop, -40, 530).translated(0, 1.2));
    p.setPen(QPen(QColor(190, 170, 200, 90), 1.2));
    p.drawPath(ridgeEdge(groundTwo, -40, 530).translated(0, 1.4));

    // an old signpost, the plank pointing the way
    {
        p.save();
        // The origin is the foot of the post, so the post and plank are drawn with negative
        // heights and lean together.
        p.translate(72, 300);
        p.rotate(-5);
        QLinearGradient wood(-4, 0, 4, 0);
        wood.setColorAt(0, QColor(112, 84, 64));
        wood.setColorAt(1, QColor(50, 36, 30));
        p.setBrush(wood);
        p.setPen(QPen(kInk, 1.6));
        p.drawRect(QRectF(-3.5, -78, 7, 80));
        QPainterPath plank;
        plank.moveTo(-16, -72);
        plank.lineTo(30, -74);
        plank.lineTo(40, -66);
        plank.lineTo(31, -58);
        plank.lineTo(-15, -57);
        plank.closeSubpath();
        QLinearGradient pg(0, -74, 0, -57);
        pg.setColorAt(0, QColor(132, 100, 74));
        pg.setColorAt(1, QColor(70, 50, 40));
        p.setBrush(pg);
        p.drawPath(plank);
        p.setPen(QPen(QColor(40, 26, 22), 1.0));
        p.drawLine(QPointF(-12, -66), QPointF(28, -67));
        p.drawLine(QPointF(4, -72), QPointF(8, -68));
        p.setBrush(QColor(60, 60, 66));
        p.setPen(QPen(kInk, 0.8));
        p.drawEllipse(QPointF(-9, -65.5), 1.3, 1.3);
        p.drawEllipse(QPointF(22, -66.5), 1.3, 1.3);
        p.restore();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(10, 6, 10, 80));
        // Drawn after the restore, so the shadow stays level on the ground and does not lean with
        // the post.
        p.drawEllipse(QPointF(60, 301), 22, 3);
    }
    // a sheet of corrugated iron half buried in the sand
    {
        p.save();
        p.translate(420, 296);
        p.rotate(-12);
        QPainterPath sheet;
        sheet.moveTo(-34, 8);
        sheet.lineTo(-30, -10);
        sheet.lineTo(30, -16);
        sheet.lineTo(36, 4);
        sheet.closeSubpath();
        QLinearGradient g(-30, -14, 30, 8);
        g.setColorAt(0, QColor(124, 110, 112));
        g.setColorAt(0.5, QColor(96, 64, 52));
        g.setColorAt(1, QColor(54, 38, 36));
        p.setBrush(g);
        p.setPen(QPen(kInk, 1.5));
        p.drawPath(sheet);
        p.setPen(QPen(QColor(40, 28, 28, 200), 1.0));
        for (int i = -4; i <= 4; ++i)
            p.drawLine(QPointF(-30 + (i + 4) * 7.4, -10.6 - (i + 4) * 0.7), QPointF(-33 + (i + 4) * 8.4, 7.5 - (i + 4) * 0.5));
        p.setBrush(QColor(78, 40, 28, 170));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(8, -4), 7, 4);
        p.restore();
        // sand drifted over its lower edge
        p.setBrush(QColor(60, 46, 60));
        p.setPen(QPen(kInk, 1.2));
        QPainterPath drift;
        drift.moveTo(380, 312);
        drift.cubicTo(400, 300, 440, 296, 470, 306);
        drift.lineTo(470, 316);
        drift.lineTo(380, 316);
        drift.closeSubpath();
        // Painted last and outside the sheet's rotation, so it hides the lower edge and the iron
        // seems to stick in the sand.
        p.drawPath(drift);
    }
}

// Where he is on the screen at time t (his feet), and how big.
QPointF walkerPos(double t)
{
    // Not clamped, so a time just past kDuration goes on along the same line. Halfway he is at
    // (229, 321) with scale 0.92: up the screen and smaller, which reads as walking away.
    const double u = (t - kCut) / (kDuration - kCut);
    return QPointF(lerp(206, 252, u), lerp(340, 302, u));
}
double walkerScale(double t) { return lerp(1.0, 0.84, (t - kCut) / (kDuration - kCut)); }

// Where print n lies: even numbers to the left, odd ones to the right. It uses the body's place
// 0.15 s after the footfall, so a foot lands ahead of him and he then walks over it.
QPointF footfallPoint(int n)
{
    const double tf = footfall(n);
    const double s = walkerScale(tf);
    return walkerPos(tf + 0.15) + QPointF((n % 2 ? 3.4 : -3.4) * s, 0);
}

// Draws him from the gait phase alone: the feet are fixed to the prints of footfallPoint, the hip
// follows walkerPos with the limp added, and the upper body hangs on the hip. With all of it
// computed from t, no foot can slide between frames.
void drawWalker(QPainter &p, double t)
{
    const double s = walkerScale(t);
    const double ph = gaitPhase(t);
    const double frac = ph - std::floor(ph);
    const int cycle = static_cast<int>(std::floor(ph));
    const QPointF body = walkerPos(t);

    // footprints left so far
    p.setPen(Qt::NoPen);
    // All prints since the first are drawn again in every frame. The loop ends only because
    // footfall times grow with n.
    for (int n = 0; footfall(n) <= t; ++n) {
        const QPointF f = footfallPoint(n);
        const double fs = walkerScale(footfall(n));
        p.setBrush(QColor(14, 8, 16, n % 2 ? 120 : 160));
        p.drawEllipse(f + QPointF(0, 1.0), 2.6 * fs, 1.3 * fs);
    }

    // each foot: planted at its last footfall, or swinging to the next
    auto foot = [&](bool right, double &lift) {
        const int base = right ? 1 : 0;
        // footfalls of this foot: n = 2k + base at phase k (+ kHurtStep)
        const double offset = right ? kHurtStep : 0.0;
        const double rel = ph - offset;
        // floor rather than a cast, because rel is negative while the phase is below kHurtStep.
        // The right foot then gets k = -1 and print -1, which footfallPoint still puts on the
        // right, as -1 % 2 is not zero.
        const int k = static_cast<int>(std::floor(rel));
        const double within = rel - k; // 0 at its footfall
        // A foot leaves the sand 0.06 of a cycle after the other one has landed, so both are down
        // for a moment. The left foot stands for kHurtStep of the cycle before the right lands,
        // the right for the remainder before the left does.
        const double liftAt = right ? (1.0 - kHurtStep) + 0.06 : kHurtStep + 0.06;
        const QPointF planted = footfallPoint(2 * k + base);
        if (within < liftAt) {
            lift = 0;
            return planted;
        }
        const double u = ease((within - liftAt) / (1.0 - liftAt));
        lift = std::sin(kPi * u) * (right ? 0.6 : 1.0); // the hurt foot barely leaves the sand
        // Glides from one print to the next and arrives as within reaches 1, just when k moves on
        // and that print becomes the planted one, so there is no jump.
        return planted + (footfallPoint(2 * (k + 1) + base) - planted) * u;
    };
    double liftL = 0, liftR = 0;
    const QPointF fl = foot(false, liftL);
    const QPointF fr = foot(true, liftR);
    (void)cycle;

    // limp: on the hurt foot he dips and leans over it
    const double onHurt = frac >= kHurtStep ? std::sin(kPi * (frac - kHurtStep) / (1.0 - kHurtStep)) : 0.0;
    // Both half sines are zero at the handover, so the lean passes smoothly from the small one to
    // the left into the larger one, up to 4 degrees, to the right.
    const double roll = 4.0 * onHurt - 1.2 * std::sin(kPi * std::min(1.0, frac / kHurtStep));
    const double dip = 2.2 * onHurt * s;
    const QPointF hip(body.x() + 0.8 * roll * s * 0.4, body.y() - 25.0 * s + dip);

    // shadow
    p.setBrush(QColor(8, 4, 10, 100));
    p.drawEllipse(QPointF(body.x() - 6 * s, body.y() + 1), 14 * s, 2.6 * s);

    const QColor trousers(40, 38, 52), trousersDark(28, 26, 38);
    auto legLine = [&](QPointF from, QPointF to, double lift, const QColor &col) {
        const QPointF footUp = to - QPointF(0, 5.5 * s * lift);
        QPainterPath path;
        path.moveTo(from);
        path.lineTo(footUp - QPointF(0, 1.5 * s));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kInk, 7.2 * s, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(path);
        p.setPen(QPen(col, 5.0 * s, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(path);
        // boot; a lifted one shows its sole
        p.setPen(QPen(kInk, 1.0 * s));
        p.setBrush(lift > 0.15 ? QColor(92, 76, 66) : QColor(36, 28, 26));
        p.drawEllipse(footUp, 2.8 * s, 1.8 * s);
    };
    legLine(hip + QPointF(-3.2 * s, 0), fl, liftL, liftL > 0 ? trousersDark : trousers);
    legLine(hip + QPointF(3.2 * s, 0), fr, liftR, liftR > 0 ? trousersDark : trousers);

    p.save();
    // From here on everything is relative to the hip and turns with roll, so back, arms and head
    // lean as one piece.
    p.translate(hip);
    p.rotate(roll);
    // back and shoulders
    QPainterPath torso;
    torso.moveTo(-5.6 * s, 1 * s);
    torso.lineTo(-8.4 * s, -16 * s);
    torso.quadTo(0, -19.5 * s, 8.4 * s, -16 * s);
    torso.lineTo(5.6 * s, 1 * s);
    torso.closeSubpath();
    QLinearGradient shirt(-8 * s, 0, 8 * s, 0);
    shirt.setColorAt(0, QColor(116, 104, 110));
    shirt.setColorAt(1, QColor(70, 60, 70));
    p.setBrush(shirt);
    p.setPen(QPen(kInk, 1.5 * s));
    p.drawPath(torso);
    p.setPen(QPen(QColor(50, 40, 50), 0.9 * s));
    p.drawLine(QPointF(0, -15 * s), QPointF(0.6 * s, -2 * s)); // a tear down the back
    // arms: the left swings, the right hangs stiff
    const double swing = std::sin(kTwoPi * ph) * 1.8 * s;
    auto armLine = [&](QPointF sh, QPointF hand) {
        p.setPen(QPen(kInk, 5.6 * s, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(sh, hand);
        p.setPen(QPen(QColor(104, 92, 100), 3.6 * s, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(sh, hand);
        p.setPen(QPen(kInk, 0.9 * s));
        p.setBrush(QColor(150, 104, 84));
        p.drawEllipse(hand, 1.8 * s, 1.8 * s);
    };
    armLine(QPointF(-8 * s, -15 * s), QPointF(-10.5 * s + swing, 1 * s));
    armLine(QPointF(8 * s, -15 * s), QPointF(9.5 * s, 0.5 * s));
    // head from behind: black hair, a rim of warm light from the town ahead
    const QPointF head(0.4 * s, -23.5 * s);
    p.setPen(QPen(kInk, 1.4 * s));
    p.setBrush(QColor(150, 104, 84));
    p.drawRect(QRectF(-1.8 * s, -19.5 * s, 3.6 * s, 2.5 * s)); // neck
    p.setBrush(QColor(16, 12, 14));
    p.drawEllipse(head, 5.2 * s, 5.8 * s);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 190, 120, 110), 1.0 * s));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from the right: this one runs
    // from 20 to 130 degrees, and the cool one below from 150 to 200 on the left.
    p.drawArc(QRectF(head.x() - 4.6 * s, head.y() - 5.2 * s, 9.2 * s, 10.4 * s), 20 * 16, 110 * 16);
    p.setPen(QPen(QColor(110, 110, 150, 90), 0.9 * s));
    p.drawArc(QRectF(head.x() - 4.6 * s, head.y() - 5.2 * s, 9.2 * s, 10.4 * s), 150 * 16, 50 * 16);
    p.restore();
}

void Painter::paintShotTwo(QPainter &p, double t)
{
    const double u = ramp(t, kCut, kDuration);
    const double zoom = 1.0 + 0.05 * ease(u);
    QTransform cam;
    // The slow zoom is centred close to the lamps, so they stay in place while the foreground
    // moves outwards.
    cam.translate(322, 214);
    cam.scale(zoom, zoom);
    cam.translate(-322, -214);
    p.setTransform(cam * base_);
    p.drawImage(QPointF(-kMargin, -kMargin), skyTwo_);
    drawStars(p, starsTwo_, t, 1.0);
    p.drawImage(QPointF(-kMargin, -kMargin), landTwo_);

    // the lights: they flicker and now and then one nearly goes out
    p.setPen(Qt::NoPen);
    int i = 0;
    double total = 0;
    for (const Lamp &lamp : kLamps) {
        ++i;
        const double flick = 0.72 + 0.28 * valueNoise1(t * 7.0 + i * 3.3, 0x11 + i);
        // Starts to dim a lamp once the slow noise passes 0.45 and is complete at 0.65; a lamp
        // that is fully gone keeps 20% of its light.
        const double gone = smoothRamp((valueNoise1(t * 1.3 + i * 7.1, 0x77 + i) - 0.45) / 0.2);
        const double b = flick * (1.0 - 0.8 * gone);
        total += b;
        QRadialGradient halo(QPointF(lamp.x, lamp.y), 10);
        halo.setColorAt(0, alpha(lamp.colour, 0.7 * b));
        halo.setColorAt(0.35, alpha(lamp.colour, 0.25 * b));
        halo.setColorAt(1, alpha(lamp.colour, 0));
        p.setBrush(halo);
        p.drawEllipse(QPointF(lamp.x, lamp.y), 10, 10);
        p.setBrush(alpha(mix(lamp.colour, QColor(255, 255, 240), 0.5), 0.35 + 0.65 * b));
        p.drawEllipse(QPointF(lamp.x, lamp.y), 1.6, 1.4);
    }
    {
        QRadialGradient dome(QPointF(324, 206), 60);
        // The haze over the town follows the sum of the lamps: nine at full brightness give an
        // alpha of 54, and it sinks as lamps fail.
        dome.setColorAt(0, QColor(255, 170, 100, static_cast<int>(6 * total)));
        dome.setColorAt(1, QColor(255, 150, 100, 0));
        p.setCompositionMode(QPainter::CompositionMode_Screen);
        p.setBrush(dome);
        p.drawEllipse(QPointF(324, 206), 60, 34);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    drawWalker(p, t);
    p.setTransform(base_);
}

// Paints one shot into a fresh image. Both paint methods change the transform and must leave it at
// base_, as the vignette and the fade are drawn in plain scene units after them.
QImage Painter::frame(double t)
{
    QImage img(kFrameWidth, kFrameHeight, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setTransform(base_);
    double black = 0.0;
    if (t < kCut) {
        paintShotOne(p, t);
        // The larger of the fade in and the fade out. The fade out ends 0.1 s before the cut, so
        // the switch between the shots happens in full black.
        black = std::max(1.0 - ramp(t, 0.0, kFadeIn), ramp(t, kShotOneOut, kCut - 0.1));
    } else {
        paintShotTwo(p, t);
        black = std::max(1.0 - ramp(t, kCut, kCut + kShotTwoIn), ramp(t, kEndFade, kDuration - 0.05));
    }
    p.drawImage(0, 0, vignette_);
    if (black > 0.0)
        p.fillRect(QRectF(0, 0, kWidth, kHeight), QColor(0, 0, 0, static_cast<int>(255 * ease(black))));
    return img;
}

} // namespace

// Returns 0 on success and 1 on any failure, with the reason on stderr. It stops at the first
// frame it cannot write and leaves the earlier ones on disk.
int renderFrames(const std::string &frameDir, const std::string &assetDir, int fps)
{
    // Frame i shows the time i / kFps, so an encoder running at another rate would play the clip
    // too fast or too slow and out of step with its sound.
    if (fps != kFps) {
        std::fprintf(stderr, "the intro is painted at %d frames a second, the encoder was asked for %d\n", kFps, fps);
        return 1;
    }
    try {
        Painter painter(assetDir);
        for (int i = 0; i < kFrames; ++i) {
            char name[32];
            // The name carries its own slash, so frameDir is given without one. The zero padding
            // keeps the files in order when sorted by name.
            std::snprintf(name, sizeof name, "/%04d.png", i);
            const QImage img = painter.frame(static_cast<double>(i) / kFps);
            // PNG is lossless, so the 50 only trades file size against time.
            if (!img.save(QString::fromStdString(frameDir + name), "PNG", 50)) {
                std::fprintf(stderr, "cannot write %s%s\n", frameDir.c_str(), name);
                return 1;
            }
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}

// Builds a whole Painter for one picture, then takes the same path as the clip, so the still
// equals the frame at that time. The time is not checked against the clip's length.
int renderStill(double seconds, const std::string &pngPath, const std::string &assetDir)
{
    try {
        Painter painter(assetDir);
        return painter.frame(seconds).save(QString::fromStdString(pngPath), "PNG") ? 0 : 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}

} // namespace media::intro
