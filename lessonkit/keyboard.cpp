// SPDX-License-Identifier: GPL-3.0-or-later
#include "internal/keyboard.h"

#include "application.h"
#include "internal/widgets.h"
#include "zoom.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

namespace lk {

namespace {

// Esc belongs to the window that takes input: it runs that window's Esc item,
// whatever child has the focus. An open menu or the error box keeps its own Esc.
class EscapeFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        if (ev->type() == QEvent::ShortcutOverride || ev->type() == QEvent::KeyPress) {
            if (sharedMnemonic(ev))
                return true;
            if (zoomKey(obj, ev))
                return true;
        }
        if (ev->type() != QEvent::KeyPress)
            return QObject::eventFilter(obj, ev);
        auto* ke = static_cast<QKeyEvent*>(ev);
        if (ke->key() != Qt::Key_Escape || ke->modifiers() != Qt::NoModifier || ke->isAutoRepeat())
            return false;
        if (QApplication::activePopupWidget())
            return false;
        Application* app = Application::Current();
        Form* top = app ? app->TopForm() : nullptr;
        if (!top)
            return false;
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != top->impl()->window)
            return false; // an error box
        auto* w = qobject_cast<QWidget*>(obj);
        if (!w || w->window() != top->impl()->window)
            return false;
        if (auto* bar = qobject_cast<QMenuBar*>(w); bar && bar->activeAction())
            return false; // keyboard navigation in the menu bar: Esc leaves the menu bar
        Dispatch([top] { top->EscapePressed(); });
        return true;
    }

private:
    // Ctrl+Plus (also Ctrl+= and the keypad's plus), Ctrl+Minus and Ctrl+0
    // zoom the whole program, in whichever of its windows takes input, even
    // while an edit has the focus.
    static bool zoomKey(QObject* obj, QEvent* ev)
    {
        auto* ke = static_cast<QKeyEvent*>(ev);
        const auto mods = ke->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
        if (mods != Qt::ControlModifier)
            return false;
        zoom::Key k;
        switch (ke->key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal: k = zoom::Key::In; break;
        case Qt::Key_Minus: k = zoom::Key::Out; break;
        case Qt::Key_0: k = zoom::Key::Reset; break;
        default: return false;
        }
        if (QApplication::activePopupWidget())
            return false;
        Application* app = Application::Current();
        Form* top = app ? app->TopForm() : nullptr;
        auto* w = qobject_cast<QWidget*>(obj);
        if (!top || !w || w->window() != top->impl()->window)
            return false;
        if (ev->type() == QEvent::ShortcutOverride) {
            ev->accept(); // the key press follows
            return true;
        }
        if (!ke->isAutoRepeat())
            Dispatch([k] { zoom::Press(k); });
        return true;
    }

    // The letter a menu-bar entry marks with '&', upper-cased, or 0.
    static QChar mnemonicOf(const QAction* a)
    {
        const QString t = a->text();
        for (qsizetype i = 0; i + 1 < t.size(); ++i) {
            if (t[i] != u'&')
                continue;
            if (t[i + 1] != u'&')
                return t[i + 1].toUpper();
            ++i; // "&&" is a literal ampersand
        }
        return {};
    }

    // Alt+letter where several entries of the top window's menu bar share the
    // letter and one of them is a command (e.g. "&Ende" beside
    // "Zustandsschaubild &Eisen-Kohlenstoff"): Qt would run the command at
    // once. Instead each press moves the highlight to the next of these
    // entries (a submenu opens); a command runs only on Enter or a click.
    bool sharedMnemonic(QEvent* ev)
    {
        auto* ke = static_cast<QKeyEvent*>(ev);
        // Letter keys carry their upper-case code point (Qt::Key_E, Qt::Key_Adiaeresis).
        if (ke->modifiers() != Qt::AltModifier || ke->key() <= 0 || ke->key() > 0xff)
            return false;
        const QChar letter = QChar(ke->key()).toUpper();
        if (!letter.isLetterOrNumber())
            return false;
        Application* app = Application::Current();
        Form* top = app ? app->TopForm() : nullptr;
        if (!top || (QApplication::activeModalWidget() && QApplication::activeModalWidget() != top->impl()->window))
            return false;
        QMenuBar* bar = top->impl()->bar;
        if (!bar)
            return false;
        QList<QAction*> shared;
        bool command = false;
        for (QAction* a : bar->actions())
            if (a->isVisible() && a->isEnabled() && mnemonicOf(a) == letter) {
                shared.push_back(a);
                command = command || !a->menu();
            }
        if (shared.size() < 2 || !command)
            return false;
        if (ev->type() == QEvent::ShortcutOverride) {
            ev->accept(); // keep the shortcut map from running the command; the key press follows
            return true;
        }
        if (ke->isAutoRepeat())
            return true;
        const qsizetype at = shared.indexOf(bar->activeAction());
        QAction* next = shared[(at + 1) % shared.size()];
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        bar->setFocus(Qt::MenuBarFocusReason); // Enter, the arrows and Esc now go to the bar
        bar->setActiveAction(next);            // highlights a command, opens a submenu
        return true;
    }
};

} // namespace

void installKeyboardFilter(QCoreApplication* app) { app->installEventFilter(new EscapeFilter(app)); }

} // namespace lk
