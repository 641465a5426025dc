// SPDX-License-Identifier: GPL-3.0-or-later
// Framework-internal glue between the lesson-facing types and Qt. Lessons never
// include this header.
#pragma once

#include "../canvas.h"
#include "../picture.h"
#include "scene.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

namespace lk {

inline QRgb toQRgb(Color c) { return qRgb(redOf(c), greenOf(c), blueOf(c)); }
inline QColor toQColor(Color c) { return QColor(redOf(c), greenOf(c), blueOf(c)); }
inline Color fromQRgb(QRgb v) { return rgb(qRed(v), qGreen(v), qBlue(v)); }
inline QString qs(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string ss(const QString& s) { return s.toStdString(); }

// The installed face that serves a font name of the lesson data, and the text
// to draw for it ("Symbol" turns Latin letters into Greek ones).
QFont toQFont(const Font& f);
QString fontFamilyFor(const std::string& name);
bool isSymbolFace(const std::string& name);
QString symbolText(const QString& latin);
// What tells fonts apart for the caches: face, height and weight (not colour).
QString fontKey(const Font& f);
// Drops the cached fonts (before the toolkit goes away).
void clearFontCache();

// A picture's pixels: held by the picture itself when made from pixel values;
// a picture built into the program is decoded when first drawn and kept in a
// small process-wide cache (a hidden window's pictures cost no memory once
// others have pushed them out).
struct Picture::Impl {
    QImage own;        // Format_ARGB32, alpha 0 = masked; null for a resource picture
    QString resource;  // the resource path of a built-in picture
    int width = 0;
    int height = 0;
    // Format_ARGB32, alpha 0 = masked; valid until the next pixels() of any picture.
    const QImage& pixels() const;
};

// A picture's pixels smoothly scaled to w x h (the zoom), masked pixels kept
// masked; the last few are kept, as animations draw the same frames again.
QImage zoomedPixels(const Picture::Impl& picture, int w, int h);

// The persistent picture of one window that all its canvases draw into. It is
// presented on the screen by the window's client widget.
class Surface {
public:
    QImage image; // Format_RGB32
    Scene scene;  // records while the window repaints
    virtual ~Surface() = default;
    // Called after drawing into `r` (surface coordinates) so the screen shows it.
    virtual void changed(const Rect& r) = 0;
};

// Where a canvas draws: the surface and the canvas's rectangle in surface
// coordinates (its origin is the rectangle's top-left corner; drawing is
// clipped to the rectangle, to the surface and to the paint clip, if any).
class CanvasHost {
public:
    virtual ~CanvasHost() = default;
    virtual Surface* surface() = 0;
    virtual Rect canvasRect() const = 0;
    virtual Rect clipRect() const = 0; // surface coordinates
};

// For tests: when set, every figure a canvas draws in not-xor mode (one call
// of LineTo, Rectangle, Ellipse, RoundRect, Arc, Polygon or Polyline) reports
// the part of the surface it may change, as it was before and after the
// figure. `origin` is the top-left corner of that part on the surface. Unset
// (the default) nothing is copied.
struct NotXorFigure {
    const char* what;  // "LineTo", "Polyline", ...
    Point origin;
    const QImage& before;
    const QImage& after;
};
using NotXorFigureHook = void (*)(const NotXorFigure& figure, void* context);
void SetNotXorFigureHook(NotXorFigureHook hook, void* context);

} // namespace lk
