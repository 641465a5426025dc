// SPDX-License-Identifier: GPL-3.0-or-later
// Windows: sizing rules, repaint order and the pre-paint reset, modal opening,
// Esc and closing, timers, typed numbers.
#include "harness/harness.h"
#include "testforms.h"

#include "lessonkit/internal/widgets.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTimer>

#include <cfenv>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

using lktest::journal;

TEST(RoundTest, HalvesGoToTheEvenNeighbour)
{
    struct Case {
        double v;
        int expected;
    } cases[] = {{2.5, 2},   {3.5, 4},   {-2.5, -2}, {0.5, 0},   {1.5, 2},          {2.4999, 2},         {7.5, 8},
                 {-0.5, 0},  {-1.5, -2}, {-3.7, -4}, {4.2, 4},   {1e12, 2147483647}, {-1e12, -2147483648}, {2147483647.4, 2147483647}};
    // Whatever rounding mode the process is in, and without changing it.
    for (const int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        ASSERT_EQ(std::fesetround(mode), 0);
        for (const auto& k : cases)
            EXPECT_EQ(lk::Round(k.v), k.expected) << k.v << " in rounding mode " << mode;
        EXPECT_EQ(std::fegetround(), mode);
    }
    std::fesetround(FE_TONEAREST);
}

// A window of each sizing rule, created on a given screen.
class Sized : public lk::Form {
public:
    Sized() : lk::Form("Sized") {}
    lk::CloseMenuItem Ende1{this, "Ende1"};
};
struct SizingCase {
    int w, h;
    double scaleX, scaleY;
    lk::Rect capped;
    int sx755, sy460, sx2, sx6;
    lk::Point centred; // top-left corner of a 796 x 580 window centred on the screen
};

TEST(SizingTest, CappedUncappedAndCentredRules)
{
    const SizingCase cases[] = {
        {800, 600, 1.0, 1.0, {0, 0, 800, 600}, 755, 460, 2, 6, {2, 10}},
        {1024, 768, 1.28, 1.28, {0, 0, 1024, 768}, 966, 589, 3, 8, {114, 94}},
        {1280, 1024, 1.28, 1.28, {128, 128, 1152, 896}, 966, 589, 3, 8, {242, 222}},
        {1280, 720, 1.28, 1.28, {128, -24, 1152, 744}, 966, 589, 3, 8, {242, 70}},
        {1000, 750, 1.25, 1.25, {0, 0, 1000, 750}, 944, 575, 2, 8, {102, 85}},
        // A screen smaller than the window by odd amounts: the halves are cut
        // towards zero, so the window reaches 3 pixels past the left edge, 2 past the top.
        {790, 575, 0.9875, 575 / 600.0, {0, 0, 790, 575}, 746, 441, 2, 6, {-3, -2}},
    };
    lk::test::ensurePlatform();
    for (const auto& k : cases) {
        lk::Platform::SetScreenOverride(k.w, k.h);
        lk::Application app;
        Sized& f = app.CreateForm<Sized>();
        f.SizeCappedFullScreen();
        EXPECT_DOUBLE_EQ(f.ScaleX, k.scaleX) << k.w;
        EXPECT_DOUBLE_EQ(f.ScaleY, k.scaleY) << k.w;
        EXPECT_EQ((lk::Rect{f.Left(), f.Top(), f.Left() + f.Width(), f.Top() + f.Height()}), k.capped) << k.w;
        EXPECT_EQ(f.sx(755), k.sx755);
        EXPECT_EQ(f.sy(460), k.sy460);
        EXPECT_EQ(f.sx(2), k.sx2) << k.w;
        EXPECT_EQ(f.sx(6), k.sx6) << k.w;

        Sized& u = app.CreateForm<Sized>();
        u.SizeUncappedFullScreen();
        EXPECT_EQ(u.Width(), k.w);
        EXPECT_EQ(u.Height(), k.h);
        EXPECT_DOUBLE_EQ(u.ScaleX, k.w / 800.0);
        EXPECT_DOUBLE_EQ(u.ScaleY, k.h / 600.0);

        Sized& c = app.CreateForm<Sized>();
        c.SizeCentred(796, 580);
        EXPECT_EQ((lk::Point{c.Left(), c.Top()}), k.centred) << k.w;
        EXPECT_EQ(c.Width(), 796);
        EXPECT_EQ(c.Height(), 580);
        // The menu bar is part of the window; the client area lies below it.
        EXPECT_LT(c.ClientHeight(), c.Height());
        EXPECT_EQ(c.ClientWidth(), 796);
    }
    lk::Platform::SetScreenOverride(0, 0);
}

TEST(ShellTest, ModalOpeningActivatesThenPaintsFormThenBoxesInOrder)
{
    lk::test::Harness h{lktest::CreateWindows, 800, 600};
    journal().clear();
    h.choose("&Lektion");
    EXPECT_EQ(journal(), (std::vector<std::string>{"activate", "form paint", "box paint", "over paint"}));
    EXPECT_EQ(h.top().ClassName(), "LessonForm");
    // The box's paint drew the rectangle; outside it the window colour shows.
    EXPECT_EQ(h.boxPixel("Box", 0, 0), 0x000000u);
    EXPECT_EQ(h.boxPixel("Box", 250, 200), 0x112233u);

    // A hidden box is not painted.
    auto& f = h.form<lktest::LessonForm>();
    f.Over.SetVisible(false);
    journal().clear();
    h.repaint();
    EXPECT_EQ(journal(), (std::vector<std::string>{"form paint", "box paint"}));
}

TEST(ShellTest, PrePaintResetTakesFontAndBrushColourOnly)
{
    lk::test::Harness h{lktest::CreateWindows, 800, 600};
    h.choose("&Lektion");
    auto& f = h.form<lktest::LessonForm>();
    lk::Canvas& c = f.Box.Canvas;
    c.Font = lk::Font{"Times New Roman", 40, false, lk::clRed};
    c.Brush = lk::Brush{lk::clRed, lk::bsClear};
    c.Pen = lk::Pen{lk::clBlue, 3, lk::psDot, lk::pmNotXor};
    c.MoveTo(17, 23);
    lk::Font seenFont;
    lk::Brush seenBrush;
    lk::Pen seenPen;
    lk::Point seenPos;
    f.Box.OnPaint = [&] {
        seenFont = c.Font;
        seenBrush = c.Brush;
        seenPen = c.Pen;
        seenPos = c.PenPos;
    };
    h.repaint();
    EXPECT_EQ(seenFont, (lk::Font{"helvetica", 19, true, lk::clBlack})); // the box's stored font
    EXPECT_EQ(seenBrush.Color, f.WindowColor());                      // the box has no colour of its own
    EXPECT_EQ(seenBrush.Style, lk::bsClear);
    EXPECT_EQ(seenPen.Color, lk::clBlue);
    EXPECT_EQ(seenPen.Width, 3);
    EXPECT_EQ(seenPen.Style, lk::psDot);
    EXPECT_EQ(seenPen.Mode, lk::pmNotXor);
    EXPECT_EQ(seenPos, (lk::Point{17, 23}));
    f.Box.SetColor(lk::clYellow);
    h.repaint();
    EXPECT_EQ(seenBrush.Color, lk::clYellow);
}

TEST(ShellTest, RepaintWipesIncrementsDrawnOutsidePainting)
{
    lk::test::Harness h{lktest::CreateWindows, 800, 600};
    h.choose("&Lektion");
    auto& f = h.form<lktest::LessonForm>();
    f.Box.Canvas.Pen.Color = lk::clRed;
    f.Box.Canvas.MoveTo(5, 5);
    f.Box.Canvas.LineTo(50, 5);
    f.Canvas.Pen.Color = lk::clRed; // the window's own canvas, outside the boxes
    f.Canvas.MoveTo(300, 200);
    f.Canvas.LineTo(350, 200);
    EXPECT_EQ(h.boxPixel("Box", 20, 5), 0xFF0000u);
    EXPECT_EQ(h.pixel(320, 200), 0xFF0000u);
    h.repaint();
    EXPECT_EQ(h.boxPixel("Box", 20, 5), 0x112233u);
    EXPECT_EQ(h.pixel(320, 200), 0x112233u);
}

TEST(ShellTest, EscClosesOnlyTheTopmostWindowAndThenEndsTheProgram)
{
    lk::test::Harness h{lktest::CreateWindows, 800, 600};
    h.choose({"&Übersicht", "Übersicht öffnen"});
    h.choose("&Lektion");
    ASSERT_EQ(h.app().ModalStack().size(), 2u);
    // Esc reaches the lesson's own Esc item even while its edit field has the focus.
    auto& lesson = h.form<lktest::LessonForm>();
    lesson.Eingabe.SetFocus();
    journal().clear();
    h.esc();
    EXPECT_EQ(journal(), (std::vector<std::string>{"close"}));
    EXPECT_EQ(h.top().ClassName(), "OverviewForm");
    EXPECT_FALSE(lesson.Showing());
    h.esc();
    EXPECT_EQ(h.top().ClassName(), "MainForm");
    EXPECT_FALSE(h.ended());
    h.esc();
    EXPECT_TRUE(h.ended());
}

TEST(ShellTest, TitleBarCloseButtonRunsTheCloseHandlerLikeEnde)
{
    lk::test::Harness h{lktest::CreateWindows, 800, 600};
    h.choose("&Lektion");
    auto& f = h.form<lktest::LessonForm>();
    f.Takt.SetEnabled(true);
    journal().clear();
    QCloseEvent ev;
    QCoreApplication::sendEvent(f.impl()->window, &ev);
    EXPECT_EQ(journal(), (std::vector<std::string>{"close"}));
    EXPECT_FALSE(f.Showing());
    EXPECT_FALSE(f.Takt.Enabled());
    EXPECT_EQ(h.top().ClassName(), "MainForm");
    // The window is hidden, not destroyed: it opens again.
    h.choose("&Lektion");
    EXPECT_TRUE(f.Showing());
    h.choose("&Ende");
    EXPECT_FALSE(f.Showing());
}

TEST(ShellTest, HiddenItemsCannotBeChosenAndDisabledOnesDoNothing)
{
    lk::test::Harness h{lktest::CreateWindows, 800, 600};
    h.choose("&Lektion");
    auto& f = h.form<lktest::LessonForm>();
    int starts = 0;
    f.Start1.OnClick = [&] { ++starts; };
    EXPECT_FALSE(h.item("ESC")->Visible());
    f.Start1.SetEnabled(false);
    EXPECT_NONFATAL_FAILURE(h.choose("&Start"), "cannot be chosen");
    EXPECT_EQ(starts, 0);
    f.Start1.SetEnabled(true);
    h.alt('s');
    EXPECT_EQ(starts, 1);
}

// Windows announced for later are made, in their order and once, when the
// start window is first on the screen or when anything asks for the windows
// before that, also from a window's own creation handler.
class AsksForWindows : public lk::Form {
public:
    AsksForWindows() : lk::Form("AsksForWindows")
    {
        OnCreate = [] {
            journal().push_back("made AsksForWindows");
            journal().push_back("sees " + std::to_string(lk::Application::Current()->Forms().size()) + " windows");
        };
    }
};
class MadeLast : public lk::Form {
public:
    MadeLast() : lk::Form("MadeLast")
    {
        OnCreate = [] { journal().push_back("made MadeLast"); };
    }
};

TEST(ShellTest, WindowsAnnouncedForLaterAreMadeInOrderWhenShownOrAskedFor)
{
    lk::test::ensurePlatform();
    // AsksForWindows asks while it is being made: MadeLast is made then, before it counts.
    const std::vector<std::string> made = {"made AsksForWindows", "made MadeLast", "sees 3 windows"};
    std::vector<std::string> names;
    auto announce = [](lk::Application& app) {
        app.CreateFormLater<lktest::MainForm>(); // the first window is made at once
        app.CreateFormLater<AsksForWindows>();
        app.CreateFormLater<MadeLast>();
    };
    { // asked for before anything is shown
        lk::Application app;
        app.SetTestMode(true);
        journal().clear();
        announce(app);
        EXPECT_TRUE(journal().empty());
        ASSERT_NE(app.MainForm(), nullptr);
        EXPECT_EQ(app.MainForm()->ClassName(), "MainForm");
        EXPECT_EQ(app.FindForm("MadeLast")->ClassName(), "MadeLast");
        EXPECT_EQ(journal(), made);
        for (lk::Form* f : app.Forms())
            names.push_back(f->ClassName());
        EXPECT_EQ(names, (std::vector<std::string>{"MainForm", "AsksForWindows", "MadeLast"}));
        app.Get<MadeLast>();
        EXPECT_EQ(journal(), made) << "made twice";
    }
    { // made once the start window has been painted
        lk::Application app;
        app.SetTestMode(true);
        journal().clear();
        announce(app);
        app.ShowMain();
        for (int i = 0; i < 50 && journal().size() < made.size(); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_EQ(journal(), made);
    }
}

TEST(TimerTest, TicksOnlyWhileEnabledAndMayChangeItsIntervalInsideATick)
{
    lk::test::Harness h{lktest::CreateWindows, 800, 600};
    h.choose("&Lektion");
    auto& f = h.form<lktest::LessonForm>();
    EXPECT_EQ(h.tick("Takt", 5), 0);
    f.Takt.SetEnabled(true);
    f.onTick = [&] {
        f.Takt.SetInterval(f.ticks < 3 ? 1500 : 50);
        if (f.ticks == 4)
            f.Takt.SetEnabled(false);
    };
    EXPECT_EQ(h.tick("Takt", 10), 4);
    EXPECT_EQ(f.Takt.Interval(), 50);
    EXPECT_FALSE(f.Takt.Enabled());
}

TEST(TimerTest, RealTimersTickInsideANestedModalLoop)
{
    // Without test mode: ShowModal runs its own loop until the lesson closes;
    // the lesson's 1 ms timer keeps ticking inside it and closes it.
    lk::test::ensurePlatform();
    lk::Platform::SetScreenOverride(800, 600);
    {
        lk::Application app;
        lktest::CreateWindows(app);
        auto& f = app.Get<lktest::LessonForm>();
        f.Takt.SetInterval(1);
        f.onTick = [&] {
            if (f.ticks == 5)
                f.Close();
        };
        bool safetyFired = false;
        QTimer::singleShot(10000, [&] {
            safetyFired = true;
            f.Close();
        });
        f.OnActivate = [&] { f.Takt.SetEnabled(true); };
        f.ShowModal(); // returns when the lesson has been closed
        EXPECT_FALSE(safetyFired);
        EXPECT_EQ(f.ticks, 5);
        EXPECT_FALSE(f.Takt.Enabled());
    }
    lk::Platform::SetScreenOverride(0, 0);
}

TEST(ConvertTest, ABadNumberAbandonsTheHandlerAndShowsTheErrorBox)
{
    lk::test::Harness h{lktest::CreateWindows, 800, 600};
    h.choose("&Lektion");
    auto& f = h.form<lktest::LessonForm>();
    int stored = 5;
    f.Start1.OnClick = [&] {
        const int v = lk::StrToInt(f.Eingabe.Text());
        stored = v;
    };
    f.Eingabe.SetText("12a");
    h.choose("&Start");
    EXPECT_EQ(stored, 5);
    ASSERT_EQ(h.errors().size(), 1u);
    EXPECT_EQ(h.errors()[0], "'12a' ist kein gültiger Integerwert");
    EXPECT_EQ(h.top().ClassName(), "LessonForm"); // the lesson stays open
    f.Eingabe.SetText("12");
    h.choose("&Start");
    EXPECT_EQ(stored, 12);
}

TEST(ComponentTest, ScrollBarReportsOnlyUserMovesAndListBoxTogglesSelection)
{
    lk::test::Harness h{lktest::CreateWindows, 800, 600};
    h.choose("&Lektion");
    auto& f = h.form<lktest::LessonForm>();
    lk::ScrollBar bar(&f, "ScrollBarVab");
    bar.SetRange(1, 2000);
    bar.SetPosition(1000);
    std::vector<int> seen;
    bar.OnScroll = [&](int p) { seen.push_back(p); };
    bar.SetPosition(500);
    EXPECT_TRUE(seen.empty());
    bar.UserScroll(1200);
    EXPECT_EQ(seen, std::vector<int>{1200});

    lk::ListBox list(&f, "ListBoxBegriffe");
    list.SetSorted(true);
    list.SetMultiSelect(true);
    for (const char* s : {"Zugfestigkeit", "Bruchdehnung", "Streckgrenze"})
        list.Add(s);
    EXPECT_EQ(list.Item(0), "Bruchdehnung");
    int clicks = 0;
    list.OnClick = [&] { ++clicks; };
    list.ClickItem(2);
    EXPECT_TRUE(list.Selected(2));
    EXPECT_EQ(list.ItemIndex(), 2);
    list.ClickItem(2);
    EXPECT_FALSE(list.Selected(2));
    EXPECT_EQ(clicks, 2);
}

} // namespace

namespace {

TEST(MouseTest, ClicksAndMovesReachTheTopmostBoxInItsOwnCoordinatesThroughShapes)
{
    lk::test::Harness h{lktest::CreateWindows, 800, 600};
    h.choose("&Lektion");
    auto& f = h.form<lktest::LessonForm>();
    std::vector<std::string> seen;
    f.Box.OnClick = [&] { seen.push_back("box click"); };
    f.Over.OnClick = [&] { seen.push_back("over click"); };
    f.Over.OnMouseMove = [&](int x, int y) { seen.push_back("move " + std::to_string(x) + "," + std::to_string(y)); };
    f.Over.Cursor = lk::crHandPoint;

    // A shape placed under the pointer lets the mouse through to the boxes.
    lk::Shape probe(&f, "Shape1", lk::stCircle);
    probe.SetBounds(40, 40, 25, 25);
    h.mouseMove(50, 50);
    h.click(50, 50);
    EXPECT_EQ(seen, (std::vector<std::string>{"move 40,40", "over click"}));

    // With the upper box hidden, the lower one gets the click; outside both, nobody.
    seen.clear();
    f.Over.SetVisible(false);
    h.click(50, 50);
    h.click(300, 250);
    EXPECT_EQ(seen, (std::vector<std::string>{"box click"}));

    // A picture takes its own clicks.
    lk::Image picture(&f, "ImageMart");
    picture.SetBounds(300, 200, 50, 40);
    picture.OnClick = [&] { picture.SetVisible(false); };
    h.click(310, 210);
    EXPECT_FALSE(picture.Visible());
}

TEST(MemoTest, KeepsItsLinesAndStartsAtTheFirst)
{
    lk::test::Harness h{lktest::CreateWindows, 800, 600};
    h.choose("&Lektion");
    auto& f = h.form<lktest::LessonForm>();
    lk::Memo memo(&f, "MemoErlaeuterung");
    memo.SetBounds(250, 40, 140, 60);
    std::vector<std::string> lines;
    for (int i = 0; i < 30; ++i)
        lines.push_back("Zeile " + std::to_string(i) + " mit etwas längerem Text zum Umbrechen");
    memo.SetLines(lines);
    EXPECT_EQ(memo.Count(), 30);
    EXPECT_EQ(memo.Line(29), lines[29]);
    EXPECT_EQ(memo.TopLine(), 0);
    memo.Clear();
    memo.Add("eins");
    memo.Add("zwei");
    EXPECT_EQ(memo.Lines(), (std::vector<std::string>{"eins", "zwei"}));
    memo.SetWordWrap(false);
    EXPECT_FALSE(memo.WordWrap());
}

// Lines appended at once show and scroll exactly as the same lines appended
// one by one: in a memo whose end is in view (it follows the new lines), in
// one scrolled back to the top (it stays there, and its horizontal scroll bar
// knows the new widest line), and in one whose window is not open yet.
TEST(MemoTest, LinesAddedAtOnceLookAsAddedOneByOne)
{
    const char* const more[] = {" -----------", " L(1) untereutektisch", " Nach Unterschreiten der Liquiduslinie",
                                " scheiden sich Alpha-K aus.", " ", " Ende"};
    auto shown = [&](bool atOnce, bool longText, bool openAfter) {
        lk::test::Harness h{lktest::CreateWindows, 800, 600};
        if (!openAfter)
            h.choose("&Lektion");
        auto& f = h.form<lktest::LessonForm>();
        lk::Memo memo(&f, "MemoErlaeuterung");
        memo.SetBounds(250, 40, 140, 60);
        memo.SetWordWrap(false);
        memo.SetScrollBars(lk::ssBoth);
        std::vector<std::string> text = {" Erläuterung", " zweite Zeile"};
        if (longText)
            for (int i = 0; i < 10; ++i)
                text.push_back(" Zeile " + std::to_string(i));
        memo.SetLines(text); // the view at the top: a long text's end is out of view
        if (atOnce) {
            memo.AddLines(more);
        } else {
            for (const char* line : more)
                memo.Add(line);
        }
        EXPECT_EQ(memo.Count(), static_cast<int>(text.size() + std::size(more)));
        EXPECT_EQ(memo.Line(memo.Count() - 1), " Ende");
        if (openAfter)
            h.choose("&Lektion");
        return h.shown({250, 40, 390, 100});
    };
    for (const bool longText : {false, true})
        for (const bool openAfter : {false, true}) {
            SCOPED_TRACE(testing::Message() << (longText ? "long text" : "short text")
                                            << (openAfter ? ", window opened after" : ", window open"));
            EXPECT_EQ(lk::test::differences(shown(true, longText, openAfter), shown(false, longText, openAfter)), 0);
        }
}

} // namespace
