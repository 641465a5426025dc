// SPDX-License-Identifier: GPL-3.0-or-later
// Alt+letter on a menu bar where a command shares its letter with other
// entries: the presses move the highlight between them, the command runs only
// on Enter. Real key events through Qt's shortcut handling (QTest), because the
// harness's alt() chooses the item directly.
#include "harness/harness.h"

#include "lessonkit/internal/widgets.h"
#include "lessonkit/lessonkit.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class SharedLetterForm : public lk::Form {
public:
    SharedLetterForm() : lk::Form("SharedLetterForm")
    {
        OnCreate = [this] {
            SetCaption("Start");
            SizeCentred(400, 300);
        };
        Info1.OnClick = [this] { ++infoRuns; };
    }
    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::MenuItem Eisen1{this, "Eisen1", "Schaubild &Eisen"};
    lk::MenuItem Allgemeines1{&Eisen1, "Allgemeines1", "Allgemeines"};
    lk::MenuItem Info1{this, "Info1", "&Info"};
    int infoRuns = 0;
};

void CreateWindows(lk::Application& app) { app.CreateForm<SharedLetterForm>(); }

QMenuBar* barOf(lk::Form& f) { return f.impl()->window->findChild<QMenuBar*>(); }

QString active(QMenuBar* bar) { return bar->activeAction() ? bar->activeAction()->text() : QString(); }

void press(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    // Keys go where the user's keys would go: an open menu, else the focused widget.
    QWidget* target = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                      : QApplication::focusWidget()     ? QApplication::focusWidget()
                                                        : w;
    QTest::keyClick(target, key, mods);
    QCoreApplication::processEvents();
}

TEST(SharedMnemonic, AltLetterCyclesAndNeverRunsTheCommand)
{
    lk::test::Harness h{CreateWindows, 800, 600};
    auto& f = h.form<SharedLetterForm>();
    QWidget* window = f.impl()->window;
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QMenuBar* bar = barOf(f);
    ASSERT_NE(bar, nullptr);

    press(window, Qt::Key_E, Qt::AltModifier);
    EXPECT_FALSE(h.ended());
    EXPECT_EQ(active(bar), "&Ende");
    press(window, Qt::Key_E, Qt::AltModifier);
    EXPECT_FALSE(h.ended());
    EXPECT_EQ(active(bar), "Schaubild &Eisen");
    press(window, Qt::Key_E, Qt::AltModifier);
    EXPECT_FALSE(h.ended());
    EXPECT_EQ(active(bar), "&Ende");

    // A letter that only one command carries still runs it at once.
    press(window, Qt::Key_Escape);
    press(window, Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(f.infoRuns, 1);
    EXPECT_FALSE(h.ended());

    // Enter on the highlighted "&Ende" ends the program.
    press(window, Qt::Key_E, Qt::AltModifier);
    ASSERT_EQ(active(bar), "&Ende");
    press(window, Qt::Key_Return);
    EXPECT_TRUE(h.ended());
}

} // namespace
