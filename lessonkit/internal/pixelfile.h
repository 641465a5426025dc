// SPDX-License-Identifier: GPL-3.0-or-later
// Big built-in pictures (a start window's micrograph: a million pixels) are
// stored as the very pixels they are drawn with, not as PNG: decoding such a
// PNG takes longer than everything else a program does at start-up, while
// these are a copy. The tools write them at build time (picgen) and the
// pictures read them; both use this one format:
//   "LKPX", width and height (32 bits each, little-endian), four bytes of 0,
//   then width x height pixels as 0xAARRGGBB words, little-endian, row by row.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QtEndian>

#include <cstring>

namespace lk::pixelfile {

inline constexpr char kMagic[4] = {'L', 'K', 'P', 'X'};
inline constexpr qsizetype kHeader = 16;
// Suffix of such a file beside (instead of) the picture's ".png".
inline constexpr const char* kSuffix = ".pixels";

// Pictures from this many pixels on are stored this way.
inline bool worthIt(int width, int height) { return static_cast<qint64>(width) * height >= 512 * 512; }

// The pixels a picture is drawn with: ARGB32, where partly transparent pixels
// count as opaque and only fully transparent ones stay masked.
inline QImage screenPixels(const QImage& decoded)
{
    QImage img = decoded.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            row[x] = qAlpha(row[x]) == 0 ? 0u : (0xFF000000u | row[x]);
    }
    return img;
}

inline QByteArray encode(const QImage& screen)
{
    const QImage img = screen.convertToFormat(QImage::Format_ARGB32);
    QByteArray out(kHeader + static_cast<qsizetype>(img.width()) * img.height() * 4, '\0');
    auto* d = reinterpret_cast<uchar*>(out.data());
    std::memcpy(d, kMagic, 4);
    qToLittleEndian<quint32>(static_cast<quint32>(img.width()), d + 4);
    qToLittleEndian<quint32>(static_cast<quint32>(img.height()), d + 8);
    uchar* p = d + kHeader;
    for (int y = 0; y < img.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x, p += 4)
            qToLittleEndian<quint32>(row[x], p);
    }
    return out;
}

// The picture's size from the header; false when `data` is not such a file
// (or too short for its pixels).
inline bool size(const uchar* data, qint64 bytes, int& width, int& height)
{
    if (!data || bytes < kHeader || std::memcmp(data, kMagic, 4) != 0)
        return false;
    const quint32 w = qFromLittleEndian<quint32>(data + 4), h = qFromLittleEndian<quint32>(data + 8);
    if (w == 0 || h == 0 || w > 32767 || h > 32767 || bytes < kHeader + static_cast<qint64>(w) * h * 4)
        return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// The pixels, copied into an image of their own (the stored bytes need not be
// aligned for 32-bit words); a null image when `data` is not such a file.
inline QImage decode(const uchar* data, qint64 bytes)
{
    int w = 0, h = 0;
    if (!size(data, bytes, w, h))
        return {};
    QImage img(w, h, QImage::Format_ARGB32);
    const uchar* p = data + kHeader;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
            std::memcpy(row, p, static_cast<size_t>(w) * 4);
            p += static_cast<size_t>(w) * 4;
        } else {
            for (int x = 0; x < w; ++x, p += 4)
                row[x] = qFromLittleEndian<quint32>(p);
        }
    }
    return img;
}

} // namespace lk::pixelfile
