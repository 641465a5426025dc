// SPDX-License-Identifier: GPL-3.0-or-later
// Font faces of the lesson data and the installed fonts that serve them.
#include "internal/qt_bridge.h"

#include <QHash>

#include <algorithm>
#include <cctype>

namespace lk {

namespace {
std::string lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
} // namespace

// Faces are matched without regard to case; a foundry prefix ("adobe-") is
// dropped. The sans-serif faces of the lesson data, misspellings and unknown
// names are served by Liberation Sans, "Times New Roman" by Liberation Serif.
QString fontFamilyFor(const std::string& name)
{
    std::string n = lower(name);
    if (n.rfind("adobe-", 0) == 0)
        n = n.substr(6);
    if (n == "times new roman" || n == "times")
        return QStringLiteral("Liberation Serif");
    if (n == "courier" || n == "courier new")
        return QStringLiteral("Liberation Mono");
    return QStringLiteral("Liberation Sans");
}

bool isSymbolFace(const std::string& name) { return lower(name) == "symbol"; }

// Latin letters of the classic Symbol encoding mapped to the Greek letters that
// font shows in their place (a -> alpha, b -> beta, s -> sigma, ...).
QString symbolText(const QString& latin)
{
    static const char16_t lowerMap[26] = {u'α', u'β', u'χ', u'δ', u'ε', u'φ', u'γ', u'η', u'ι', u'ϕ', u'κ', u'λ', u'μ',
                                          u'ν', u'ο', u'π', u'θ', u'ρ', u'σ', u'τ', u'υ', u'ϖ', u'ω', u'ξ', u'ψ', u'ζ'};
    static const char16_t upperMap[26] = {u'Α', u'Β', u'Χ', u'Δ', u'Ε', u'Φ', u'Γ', u'Η', u'Ι', u'ϑ', u'Κ', u'Λ', u'Μ',
                                          u'Ν', u'Ο', u'Π', u'Θ', u'Ρ', u'Σ', u'Τ', u'Υ', u'ς', u'Ω', u'Ξ', u'Ψ', u'Ζ'};
    QString out = latin;
    for (auto& ch : out) {
        const char16_t c = ch.unicode();
        if (c >= u'a' && c <= u'z')
            ch = QChar(lowerMap[c - u'a']);
        else if (c >= u'A' && c <= u'Z')
            ch = QChar(upperMap[c - u'A']);
    }
    return out;
}

// Fonts are built often (every text drawn); keep the few distinct ones.
static QHash<QString, QFont>& fontCache()
{
    static QHash<QString, QFont> cache;
    return cache;
}

void clearFontCache() { fontCache().clear(); }

QString fontKey(const Font& f)
{
    return qs(f.Name) + QLatin1Char('|') + QString::number(f.Height) + (f.Bold ? QLatin1Char('b') : QLatin1Char('r'));
}

QFont toQFont(const Font& f)
{
    auto& cache = fontCache();
    const QString key = fontKey(f);
    auto it = cache.find(key);
    if (it != cache.end())
        return *it;
    QFont q(fontFamilyFor(f.Name));
    q.setPixelSize(std::max(1, f.Height));
    q.setBold(f.Bold);
    // Plain, unsmoothed glyphs: the same pixels on every machine with the same fonts.
    q.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    q.setHintingPreference(QFont::PreferFullHinting);
    q.setKerning(false);
    cache.insert(key, q);
    return q;
}

} // namespace lk
