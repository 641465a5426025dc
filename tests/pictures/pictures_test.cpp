// SPDX-License-Identifier: GPL-3.0-or-later
// The generated pictures: the inventory the lessons rely on (names, sizes,
// frame counts, masks), determinism, frames that must be identical, and the
// phase fractions the lessons print beside the crystallisation sequences.
#include "backgrounds.h"
#include "generate.h"
#include "harness/harness.h"
#include "lessonkit/assets.h"
#include "lessonkit/internal/pixelfile.h"
#include "lessonkit/internal/qt_bridge.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using picgen::Image;
using picgen::Made;

// Every picture component (frames == 0) and image list of the programs.
struct Listed {
    const char* program;
    const char* name;
    // w and h are the pixel size that a single picture, or every frame of a list, must have.
    // frames 0 means one picture under the name as it stands; frames N means the names list/00 up
    // to list/N-1, as frameName builds them.
    int w, h, frames;
    bool masks; // only lists whose background colour the lessons set may have masked pixels
};
// Checked in both directions: each row's picture or frames must exist with this size, and each
// generated name must match a row. So a new picture or a longer list needs its row here, and a
// shorter list fails the first loop.
constexpr Listed kInventory[] = {
    {"phases", "TFormStart.Image1", 1200, 865, 0, false},
    {"phases", "TFormZuTyp1.ImageListMkBildung", 100, 100, 19, true},
    {"phases", "TFormZuTyp2.ImageListUnter", 80, 80, 21, false},
    {"phases", "TFormZuTyp2.ImageListEu", 80, 80, 2, false},
    {"phases", "TFormZuTyp2.ImageListUeber", 80, 80, 19, false},
    {"phases", "TFormZuTyp3.ImageListL1", 80, 80, 16, true},
    {"phases", "TFormZuTyp3.ImageListL2", 80, 80, 30, true},
    {"phases", "TFormZuTyp3.ImageListL3", 80, 80, 2, true},
    {"phases", "TFormZuTyp3.ImageListL4", 80, 80, 22, true},
    {"phases", "TFormZuTyp4.ImageListL1", 80, 80, 21, true},
    {"phases", "TFormZuTyp4.ImageListL2", 80, 80, 16, true},
    {"phases", "TFormZuTyp4.ImageListL3", 80, 80, 12, true},
    {"phases", "TFormZuTyp4.ImageListAinB", 80, 80, 18, true},
    {"phases", "TFormEKDmetastabil.ImageList1", 140, 140, 3, true},
    {"phases", "TFormEKD06.ImageListSCHA", 100, 100, 19, false},
    {"phases", "TFormEKD06.ImageListAFerPer", 100, 100, 8, true},
    {"phases", "TFormEKD12.ImageListSchA", 100, 100, 20, false},
    {"phases", "TFormEKD12.ImageListAZemPer", 100, 100, 10, false},
    {"phases", "TFormEKD30.ImageListSchAuLede", 100, 100, 16, false},
    {"phases", "TFormEKD30.ImageListLedePer", 100, 100, 11, false},
    {"phases", "TFormZTAcon045.ImageListGef", 100, 100, 3, false},
    {"phases", "TFormZTAcon070.ImageListGef", 100, 100, 4, false},
    {"phases", "TFormZTAiso045.ImageListGef", 100, 100, 4, false},
    {"phases", "TFormZTUCon045.ImageNorm", 160, 120, 0, false},
    {"phases", "TFormZTUCon045.ImageMart", 160, 120, 0, false},
    {"phases", "TFormHaerten.ImageListGef", 100, 100, 13, false},
    {"phases", "TFormNormal.ImageListGef", 100, 100, 20, false},
    {"phases", "TFormVergueten.ImageListGef", 100, 100, 20, false},
    {"mechanical", "TFormStart.Image1", 1300, 884, 0, false},
    {"mechanical", "TFormAvT.ImageList1", 150, 110, 4, false},
    {"mechanical", "TFormDauerbild.ImageBild", 800, 450, 0, false},
    {"metallography", "TFormMakroSt1.ImageCr1", 393, 241, 0, false},
    {"metallography", "TFormMakroSt1.ImageCr2", 393, 241, 0, false},
    {"metallography", "TFormMakroCr1.ImageCr1", 393, 241, 0, false},
    {"metallography", "TFormMakroCr1.ImageCr2", 393, 241, 0, false},
    {"metallography", "TFormLM45C1.ImageCr1", 393, 241, 0, false},
    {"metallography", "TFormLM45C1.ImageCr2", 393, 241, 0, false},
    {"metallography", "TFormLMCrNi1.ImageCr1", 393, 241, 0, false},
    {"metallography", "TFormLMCrNi1.ImageCr2", 393, 241, 0, false},
    {"metallography", "TFormREMRaster.ImageBild", 250, 175, 0, false},     // scaled layout at 800 x 600
    {"metallography", "TFormREMRaster.ImageBild1024", 320, 224, 0, false}, // and from 1024 x 768 on
    {"metallography", "TFormREMAvT.ImageListKRZ", 150, 112, 3, false},
    {"metallography", "TFormREMAvT.ImageListKFZ", 150, 112, 1, false},
    {"metallography", "TFormREMCrNi1.ImageCr1", 393, 241, 0, false},
    {"metallography", "TFormREMCrNi1.ImageCr2", 393, 241, 0, false},
    {"metallography", "TFormREMEDXGraphit.ImageBild", 600, 310, 0, false},
};

// One generation per program for the whole test run (it takes seconds).
const std::vector<Made>& made(const std::string& program)
{
    // One cache entry per program, filled on the first miss only. Later calls return the same
    // vector, so pointers from find stay valid for the run, because std::map does not move its
    // elements when others are inserted.
    static std::map<std::string, std::vector<Made>> cache;
    auto it = cache.find(program);
    if (it == cache.end())
        it = cache.emplace(program, picgen::makeProgram(program)).first;
    return it->second;
}

// Linear search by exact name over the cached pictures of one program. It returns a pointer into
// the cache, or nullptr when the name is not generated, which every caller checks.
const Image* find(const std::string& program, const std::string& name)
{
    for (const Made& m : made(program))
        if (m.name == name)
            return &m.image;
    return nullptr;
}

// Appends "/" and the index with at least two digits: list "X" and index 7 give "X/07", and index
// 123 gives "X/123". Sixteen bytes hold the slash, any int's digits and sign, and the terminator.
std::string frameName(const std::string& list, int index)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "/%02d", index);
    return list + buf;
}

// Looks only in "phases". A missing frame records a failure but still returns a reference, to a
// static empty Image, so the comparisons and percentages that follow run on without a null
// dereference.
const Image& frame(const std::string& list, int index)
{
    static const Image none;
    const Image* img = find("phases", frameName(list, index));
    EXPECT_NE(img, nullptr) << frameName(list, index) << " is missing";
    return img ? *img : none;
}

// A pixel counts as masked only when its alpha byte, the top 8 bits, is zero. Any nonzero alpha
// counts as shown.
bool anyMasked(const Image& img)
{
    for (picgen::Argb p : img.px)
        if ((p >> 24) == 0)
            return true;
    return false;
}

TEST(PictureInventory, EveryPictureAndListHasItsSizeAndFrameCount)
{
    // Holds "program name" keys, with a single space between them. Single pictures use their own
    // name and lists use one key per frame, so the reverse loop below can reject any name not
    // listed.
    std::set<std::string> expected;
    for (const Listed& s : kInventory) {
        SCOPED_TRACE(std::string(s.program) + " " + s.name);
        if (s.frames == 0) {
            expected.insert(std::string(s.program) + " " + s.name);
            const Image* img = find(s.program, s.name);
            ASSERT_NE(img, nullptr) << "missing";
            EXPECT_EQ(img->w, s.w);
            EXPECT_EQ(img->h, s.h);
            // The buffer must match the stated size. For phases' start picture that is 1200 * 865
            // = 1,038,000 pixels.
            EXPECT_EQ(img->px.size(), static_cast<size_t>(s.w) * static_cast<size_t>(s.h));
            continue;
        }
        for (int i = 0; i < s.frames; ++i) {
            const std::string name = frameName(s.name, i);
            expected.insert(std::string(s.program) + " " + name);
            const Image* img = find(s.program, name);
            ASSERT_NE(img, nullptr) << name << " missing";
            EXPECT_EQ(img->w, s.w) << name;
            EXPECT_EQ(img->h, s.h) << name;
            EXPECT_EQ(img->px.size(), static_cast<size_t>(s.w) * static_cast<size_t>(s.h)) << name;
        }
    }
    // Nothing beyond the inventory (no frame past a list's end, no stray name).
    for (const std::string& program : picgen::programs())
        for (const Made& m : made(program))
            EXPECT_TRUE(expected.count(program + " " + m.name)) << program << " " << m.name << " is not in the inventory";
}

TEST(PictureInventory, OnlyListsWithABackgroundColourHaveMaskedPixels)
{
    std::map<std::string, bool> masks;
    for (const Listed& s : kInventory)
        masks[std::string(s.program) + " " + s.name] = s.masks;
    for (const std::string& program : picgen::programs())
        for (const Made& m : made(program)) {
            // Rows are keyed by list name, so the key is built from the list part of the frame
            // name. All frames of a list then share their row's masks flag.
            const std::string list = program + " " + picgen::splitName(m.name).list;
            // count comes first because operator[] on a missing key would insert a false entry.
            // Names outside the inventory are skipped here; the inventory test reports them.
            if (masks.count(list) && !masks[list]) {
                EXPECT_FALSE(anyMasked(m.image)) << program << " " << m.name << " must be opaque";
            }
        }
}

TEST(PictureGeneration, SameBytesEveryTime)
{
    for (const std::string& program : picgen::programs()) {
        SCOPED_TRACE(program);
        // A second, independent generation in this process...
        EXPECT_EQ(picgen::fingerprint(picgen::makeProgram(program)), picgen::fingerprint(made(program)));
        // ...and the build's generation in another process, as written to the PNGs.
        for (const Made& m : made(program)) {
            const QString asset = QString::fromStdString(std::string(PICGEN_ASSETS_DIR) + "/" + program + "/" + m.name + ".png");
            if (QFileInfo::exists(asset))
                continue; // a real photograph replaces this one
            const QImage png(QString::fromStdString(std::string(PICGEN_OUT_DIR) + "/" + program + "/" + m.name + ".png"));
            ASSERT_FALSE(png.isNull()) << m.name << ": no PNG written by the build";
            const QImage argb = png.convertToFormat(QImage::Format_ARGB32);
            ASSERT_EQ(argb.width(), m.image.w) << m.name;
            ASSERT_EQ(argb.height(), m.image.h) << m.name;
            int differing = 0;
            for (int y = 0; y < m.image.h; ++y)
                for (int x = 0; x < m.image.w; ++x) {
                    const QRgb q = argb.pixel(x, y);
                    const picgen::Argb want = m.image.at(x, y);
                    // Both sides are reduced to 0 for a fully transparent pixel, or to the RGB
                    // with alpha forced to FF. The colour under a transparent pixel and partial
                    // alpha values therefore never count. For example, want 0x80ABCDEF becomes
                    // 0xFFABCDEF, and any q with alpha 0 becomes 0.
                    const picgen::Argb got = qAlpha(q) == 0 ? 0u : (0xFF000000u | (q & 0xFFFFFFu));
                    differing += got != ((want >> 24) == 0 ? 0u : (0xFF000000u | want));
                }
            EXPECT_EQ(differing, 0) << m.name;
        }
    }
}

// Big pictures go into the programs as their pixels instead of PNG: the pixel
// file beside each must hold exactly what decoding its PNG gives, and the
// program must draw those pixels (phases' start picture, built into this test).
TEST(PictureGeneration, BigPicturesAreBuiltInAsTheirPixels)
{
    // Counts the pictures that pixelfile::worthIt accepts. Only those must have a pixel file
    // beside their PNG.
    int big = 0;
    for (const std::string& program : picgen::programs())
        for (const Made& m : made(program)) {
            const std::string base = std::string(PICGEN_OUT_DIR) + "/" + program + "/" + m.name;
            QFile pixels(QString::fromStdString(base + lk::pixelfile::kSuffix));
            // Below the worthIt threshold, no pixel file may exist at all, so a small picture is
            // read only from its PNG.
            if (!lk::pixelfile::worthIt(m.image.w, m.image.h)) {
                EXPECT_FALSE(pixels.exists()) << m.name;
                continue;
            }
            ++big;
            ASSERT_TRUE(pixels.open(QIODevice::ReadOnly)) << m.name << ": no pixel file written by the build";
            const QByteArray bytes = pixels.readAll();
            const QImage stored = lk::pixelfile::decode(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size());
            // The decoded pixel file must equal screenPixels of the same picture's PNG, compared
            // as whole QImages.
            EXPECT_TRUE(stored == lk::pixelfile::screenPixels(QImage(QString::fromStdString(base + ".png")))) << m.name;
            // A file cut short is refused, not read past its end.
            EXPECT_TRUE(lk::pixelfile::decode(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size() - 1).isNull());
        }
    // At least two pictures must take the pixel-file path. Otherwise the loop above could pass
    // without ever checking a pixel file.
    EXPECT_GE(big, 2); // the start pictures of lesson_phases and lesson_mechanical

    // This goes through the framework's loader rather than the generator, so it checks what a
    // lesson would actually draw.
    const lk::Picture start = lk::LoadPicture("phases", "TFormStart.Image1");
    ASSERT_EQ(start.Width(), 1200);
    ASSERT_EQ(start.Height(), 865);
    const QImage png(QString::fromStdString(std::string(PICGEN_OUT_DIR) + "/phases/TFormStart.Image1.png"));
    EXPECT_TRUE(start.impl()->pixels() == lk::pixelfile::screenPixels(png));
}

TEST(PictureContent, FramesDeclaredTheSameAreIdentical)
{
    // Frames 0 to 11 of the two lists are compared pairwise, twelve pairs, using Image equality.
    for (int i = 0; i <= 11; ++i)
        EXPECT_TRUE(frame("TFormHaerten.ImageListGef", i) == frame("TFormNormal.ImageListGef", i)) << "frame " << i;
    EXPECT_TRUE(frame("TFormZTAcon045.ImageListGef", 0) == frame("TFormZTAcon070.ImageListGef", 0));
}

TEST(PictureInventory, MaskedPixelsOnlyWhereTheLessonGivesABackgroundColour)
{
    int masked = 0;
    for (const std::string& program : picgen::programs())
        for (const Made& m : made(program))
            if (anyMasked(m.image)) {
                ++masked;
                // drawnOn yields the background colour a lesson draws this picture on, if any. A
                // masked pixel without one would show whatever lies beneath.
                EXPECT_TRUE(picgen::drawnOn(program, m.name).has_value())
                    << program << " " << m.name << " has masked pixels but is drawn with no background colour";
            }
    // The crystal frames drawn on a background colour have masked pixels: a
    // generator that masked nothing would leave the check above empty.
    EXPECT_GT(masked, 0);
}

// The frame as drawn in its lesson (masked pixels in the background colour).
Image shown(const std::string& list, int index)
{
    // With a background colour, masked pixels are composited onto it. Otherwise the frame is
    // returned unchanged, so transparent pixels keep their stored RGB.
    const std::string name = frameName(list, index);
    const auto bg = picgen::drawnOn("phases", name);
    return bg ? picgen::composite(frame(list, index), *bg) : frame(list, index);
}

// Alpha is stripped before pick, so only the colour is judged. An empty image gives 0 instead of
// dividing by zero. For example, 2,500 red pixels in a 100 x 100 frame give 25.0 for isRed.
double percentOf(const Image& img, bool (*pick)(picgen::Argb))
{
    int n = 0;
    for (picgen::Argb p : img.px)
        n += pick(p & 0xFFFFFFu);
    return img.px.empty() ? 0.0 : 100.0 * n / static_cast<double>(img.px.size());
}
// These are exact matches, so an edge pixel that is only nearly red counts as not red. isNotRed
// therefore counts grain boundaries as solid.
bool isRed(picgen::Argb p) { return p == 0xFF0000u; }
bool isWhite(picgen::Argb p) { return p == 0xFFFFFFu; }
bool isNotRed(picgen::Argb p) { return !isRed(p); }
bool isNotWhite(picgen::Argb p) { return !isWhite(p); }

// The solid fractions the lessons print beside the crystallisation frames.
TEST(PictureContent, CrystallisationFramesShowTheFractionsTheLessonsPrint)
{
    struct Case {
        const char* list;
        int first;                    // frame of the first value
        std::vector<double> percent;  // solid (not melt) per frame
        bool (*solid)(picgen::Argb);
    } cases[] = {
        {"TFormZuTyp1.ImageListMkBildung", 2, {7, 14, 22, 29, 36, 42, 47, 52, 58, 64, 70, 75, 80, 85, 90, 95, 100}, isNotRed},
        {"TFormZuTyp2.ImageListUnter", 2, {2, 4, 7, 9, 11, 14, 15, 18, 20, 21, 23, 24, 26, 27, 28, 29, 30, 31, 100}, isNotRed},
        {"TFormZuTyp2.ImageListUeber", 2, {6, 10, 14, 19, 23, 26, 30, 33, 36, 38, 40, 42, 44, 45, 47, 48, 100}, isNotRed},
        {"TFormZuTyp3.ImageListL1", 1, {4, 35, 55, 66, 73, 77, 82, 86, 89, 91, 93, 95, 97, 99, 100}, isNotRed},
        {"TFormZuTyp3.ImageListL4", 2, {21, 36, 46, 53, 59, 65, 70, 74, 79, 88, 93, 100}, isNotRed},
        {"TFormZuTyp4.ImageListL1", 1, {7, 12, 16, 20, 24, 30, 35, 40, 46, 50, 55, 60}, isNotRed},
        {"TFormZuTyp4.ImageListL2", 7, {27}, isNotRed},
        {"TFormZuTyp4.ImageListL3", 5, {43, 51, 60, 69, 78, 88, 100}, isNotRed},
        {"TFormEKD06.ImageListSCHA", 2, {24, 37, 47, 47, 57, 63, 69, 74, 78, 83, 86, 89, 93, 94, 96, 98, 100}, isNotWhite},
        {"TFormEKD12.ImageListSchA", 1, {10, 18, 25, 30, 36, 41, 45, 49, 53, 60, 65, 70, 75, 80, 84, 91, 96, 99, 100}, isNotRed},
        {"TFormEKD30.ImageListSchAuLede", 1, {5, 8, 12, 16, 20, 23, 26, 29, 37, 40, 44, 50, 53, 57, 100}, isNotRed},
    };
    // Value k belongs to frame first + k. For MkBildung, first 2 and 17 values cover frames 2 to
    // 18, the last of its 19 frames. Each value may be off by 3 percentage points.
    for (const Case& c : cases)
        for (size_t k = 0; k < c.percent.size(); ++k) {
            const int index = c.first + static_cast<int>(k);
            EXPECT_NEAR(percentOf(shown(c.list, index), c.solid), c.percent[k], 3.0) << c.list << " frame " << index;
        }
    // The melt frames are melt only.
    for (const char* list : {"TFormZuTyp1.ImageListMkBildung", "TFormZuTyp2.ImageListUnter", "TFormZuTyp2.ImageListEu",
                             "TFormZuTyp2.ImageListUeber", "TFormZuTyp3.ImageListL1", "TFormZuTyp3.ImageListL2",
                             "TFormZuTyp3.ImageListL3", "TFormZuTyp3.ImageListL4", "TFormZuTyp4.ImageListL1",
                             "TFormZuTyp4.ImageListL2", "TFormZuTyp4.ImageListL3", "TFormEKD30.ImageListSchAuLede"})
        EXPECT_EQ(percentOf(shown(list, 0), isRed), 100.0) << list;
    // In this list the melt is white rather than red, matching the isNotWhite rule its case uses
    // above.
    EXPECT_EQ(percentOf(shown("TFormEKD06.ImageListSCHA", 0), isWhite), 100.0);
}

// Peritectic: 50 % Alpha (white) and 50 % Beta (black) below the peritectic
// line at 40 % B; at 60 % B all Beta.
TEST(PictureContent, PeritecticFramesShowAlphaAndBetaShares)
{
    // pick receives the RGB only, so this means pure black whatever the alpha was.
    auto dark = [](picgen::Argb p) { return p == 0u; };
    const Image below = shown("TFormZuTyp4.ImageListL1", 14);
    EXPECT_NEAR(percentOf(below, isWhite), 50.0, 4.0);
    EXPECT_NEAR(percentOf(below, dark), 50.0, 6.0); // grey boundaries between Beta grains count for neither
    EXPECT_EQ(percentOf(below, isRed), 0.0);
    // At 60 % B, frame 9 must be almost entirely Beta, with more than 90 % black.
    EXPECT_GT(percentOf(shown("TFormZuTyp4.ImageListL2", 9), dark), 90.0);
    // On the peritectic line the reaction is under way: Beta envelopes and melt left.
    const Image env = shown("TFormZuTyp4.ImageListL1", 13);
    EXPECT_GT(percentOf(env, dark), 10.0);
    EXPECT_GT(percentOf(env, isRed), 5.0);
}

// ---------------------------------------------------------------------------
// Loading and drawing through the framework.

class SlotForm : public lk::Form {
public:
    // The layout is applied in OnCreate, when the framework creates the form: a 300 x 200 window
    // with a 200 x 150 box at its top left.
    SlotForm() : lk::Form("SlotForm")
    {
        OnCreate = [this] {
            SetCaption("Bilder");
            SetColor(lk::hex(0x123456));
            SizeCentred(300, 200);
            Box.SetBounds(0, 0, 200, 150);
        };
    }
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::PaintBox Box{this, "Box"};
};

// Passed to the Harness in place of phases::CreateWindows, so the only window is the one under
// test.
void createSlot(lk::Application& app)
{
    app.CreateForm<SlotForm>();
}

TEST(PictureLoading, LoadedListDrawsItsFramesAndNothingOutsideThem)
{
    lk::test::Harness h(createSlot, 800, 600);
    auto& f = h.form<SlotForm>();
    lk::ImageList list(100, 100);
    // Loads the 19 frames of the list from the generated pictures into the 100 x 100 list.
    lk::LoadImageList(list, "phases", "TFormZuTyp1.ImageListMkBildung", 19);
    ASSERT_EQ(list.Count(), 19);
    for (int i = 0; i < 19; ++i)
        EXPECT_FALSE(list.At(i)->Empty()) << i;

    // Box point (50, 50) lies inside any frame drawn at (10, 10). The two out-of-range indices,
    // one past the end and -1, must leave it unchanged.
    const std::uint32_t before = h.boxPixel("Box", 50, 50);
    list.Draw(f.Box.Canvas, 10, 10, 19);
    list.Draw(f.Box.Canvas, 10, 10, -1);
    EXPECT_EQ(h.boxPixel("Box", 50, 50), before);

    // Frame 0 is all melt, masked: the list's background colour fills it.
    list.BkColor = lk::clRed;
    list.Draw(f.Box.Canvas, 10, 10, 0);
    EXPECT_EQ(h.boxPixel("Box", 50, 50), 0xFF0000u);
    // The last frame is opaque and shows what the generator made.
    list.Draw(f.Box.Canvas, 10, 10, 18);
    const Image& last = frame("TFormZuTyp1.ImageListMkBildung", 18);
    // Samples every 7th pixel in both directions, 15 x 15 points from 0 to 98, shifted by the draw
    // position. Only the RGB is compared, because the generated pixel's alpha is dropped.
    for (int y = 0; y < 100; y += 7)
        for (int x = 0; x < 100; x += 7)
            ASSERT_EQ(h.boxPixel("Box", 10 + x, 10 + y), last.at(x, y) & 0xFFFFFFu) << x << "," << y;
}

} // namespace
