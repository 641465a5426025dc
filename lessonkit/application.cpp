#include "application.h"

#include "internal/widgets.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace lk {

namespace {

int g_screenW = 0, g_screenH = 0;
Application* g_current = nullptr;
QApplication* g_qapp = nullptr;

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

// The program's icon and desktop id, built into it as resources (the object
// library <program>_icon of tools/picgen): every window shows the icon, and the
// desktop matches the running program with its desktop entry. Programs without
// them (the tests) keep Qt's defaults.
void useBuiltInIdentity()
{
    QIcon icon;
    const QDir sizes(QStringLiteral(":/lessonkit/icon"));
    for (const QString& file : sizes.entryList(QDir::Files))
        icon.addFile(sizes.filePath(file));
    if (!icon.isNull())
        QApplication::setWindowIcon(icon);
    QFile id(QStringLiteral(":/lessonkit/desktop-id"));
    if (id.open(QIODevice::ReadOnly))
        QGuiApplication::setDesktopFileName(QString::fromUtf8(id.readAll()).trimmed());
}

std::string trimmed(const std::string& s)
{
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos)
        return {};
    const auto e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

} // namespace

// ---------------------------------------------------------------- screen, platform

int Screen::Width()
{
    if (g_screenW > 0)
        return g_screenW;
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().width() : 800;
}

int Screen::Height()
{
    if (g_screenH > 0)
        return g_screenH;
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().height() : 600;
}

void Platform::SetScreenOverride(int w, int h)
{
    g_screenW = w;
    g_screenH = h;
}

Platform::Platform(int& argc, char** argv)
{
    g_qapp = new QApplication(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setFont(toQFont(Font{}));
    useBuiltInIdentity();
    g_qapp->installEventFilter(new EscapeFilter(g_qapp)); // owned by the application object
}

Platform::~Platform()
{
    clearFontCache();
    delete g_qapp;
    g_qapp = nullptr;
}

bool Platform::Exists() { return g_qapp != nullptr; }

// ---------------------------------------------------------------- conversions

int StrToInt(const std::string& text)
{
    const std::string t = trimmed(text);
    bool ok = !t.empty();
    size_t i = 0;
    if (ok && (t[0] == '+' || t[0] == '-'))
        i = 1;
    ok = ok && i < t.size();
    for (size_t j = i; ok && j < t.size(); ++j)
        ok = t[j] >= '0' && t[j] <= '9';
    long long v = 0;
    if (ok) {
        errno = 0;
        v = std::strtoll(t.c_str(), nullptr, 10);
        ok = errno == 0 && v >= -2147483648LL && v <= 2147483647LL;
    }
    if (!ok)
        throw ConvertError("'" + text + "' ist kein gültiger Integerwert");
    return static_cast<int>(v);
}

double StrToFloat(const std::string& text)
{
    std::string t = trimmed(text);
    // digits [. or , digits] [e|E [sign] digits], with an optional leading sign
    size_t i = 0;
    bool ok = !t.empty();
    if (ok && (t[i] == '+' || t[i] == '-'))
        ++i;
    size_t digits = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9')
        ++i, ++digits;
    if (i < t.size() && (t[i] == '.' || t[i] == ',')) {
        t[i] = '.';
        ++i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9')
            ++i, ++digits;
    }
    ok = ok && digits > 0;
    if (ok && i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
        size_t exp = 0;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9')
            ++i, ++exp;
        ok = exp > 0;
    }
    ok = ok && i == t.size();
    double v = 0;
    if (ok) {
        v = std::strtod(t.c_str(), nullptr); // the C locale: '.' is the decimal point
        ok = std::isfinite(v);
    }
    if (!ok)
        throw ConvertError("'" + text + "' ist kein gültiger Gleitkommawert");
    return v;
}

void Dispatch(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const ConvertError& e) {
        if (auto* app = Application::Current())
            app->showError(e.what());
    } catch (const std::exception& e) {
        if (auto* app = Application::Current())
            app->showError(e.what());
    }
}

// ---------------------------------------------------------------- application

Application::Application() { g_current = this; }

Application::~Application()
{
    // Windows go in reverse order of creation, the main window last.
    while (!forms_.empty())
        forms_.pop_back();
    if (g_current == this)
        g_current = nullptr;
}

Application* Application::Current() { return g_current; }

void Application::adopt(std::unique_ptr<Form> f)
{
    Form* form = f.get();
    forms_.push_back(std::move(f));
    if (form->OnCreate) {
        auto handler = form->OnCreate;
        Dispatch(handler);
    }
}

std::vector<Form*> Application::Forms() const
{
    std::vector<Form*> v;
    for (const auto& f : forms_)
        v.push_back(f.get());
    return v;
}

Form* Application::FindForm(const std::string& className) const
{
    for (const auto& f : forms_)
        if (f->ClassName() == className)
            return f.get();
    return nullptr;
}

Form* Application::TopForm() const
{
    if (!modal_.empty())
        return modal_.back();
    Form* m = MainForm();
    return m && m->Showing() ? m : nullptr;
}

void Application::pushModal(Form* f)
{
    if (f != MainForm())
        modal_.push_back(f);
}

void Application::popModal(Form* f)
{
    std::erase(modal_, f);
}

void Application::endProgram()
{
    ended_ = true;
    if (running_)
        QCoreApplication::exit(0);
}

void Application::showError(const std::string& message)
{
    errors_.push_back(message);
    if (testMode_)
        return;
    QWidget* parent = nullptr;
    if (Form* top = TopForm())
        parent = top->impl()->window;
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Fehler"), qs(message), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText); // the typed text is shown as it stands, never as markup
    box.exec();
}

void Application::ShowMain()
{
    Form* main = MainForm();
    if (!main || main->showing_)
        return;
    main->showing_ = true;
    main->impl()->client->attachSurface(main->WindowColor());
    if (main->OnActivate) {
        auto handler = main->OnActivate;
        Dispatch(handler);
    }
    Dispatch([main] { main->Repaint(); });
    auto* w = main->impl()->window;
    if (main->maximised_)
        w->showMaximized();
    else
        w->show();
    if (!testMode_)
        w->activateWindow();
}

int Application::Run()
{
    ShowMain();
    if (ended_)
        return 0;
    running_ = true;
    const int rc = QApplication::exec();
    running_ = false;
    return rc;
}

} // namespace lk
