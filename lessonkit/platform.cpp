// SPDX-License-Identifier: GPL-3.0-or-later
// The screen size and the process-wide toolkit with the program's look,
// icon and keyboard rules.
#include "screen.h"

#include "canvas.h"
#include "commandline.h"
#include "internal/keyboard.h"
#include "internal/qt_bridge.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleFactory>

#include <map>

namespace lk {

namespace {

int g_screenW = 0, g_screenH = 0;
QApplication* g_qapp = nullptr;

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

// The Fusion look, with its standard icons made once. Every menu bar makes
// its overflow button with such an icon, read from several picture files each
// time; a program makes dozens of menu bars at start-up. The icons without a
// style option depend on nothing a widget sets (the direction is the
// program's), so one copy serves every widget.
class LessonStyle : public QProxyStyle {
public:
    LessonStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        if (option)
            return QProxyStyle::standardIcon(icon, option, widget);
        auto it = icons_.find(icon);
        if (it == icons_.end())
            it = icons_.emplace(icon, QProxyStyle::standardIcon(icon, nullptr, widget)).first;
        return it->second;
    }

private:
    mutable std::map<StandardPixmap, QIcon> icons_;
};

} // namespace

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
    // Listing the lessons, or refusing a --lesson without a name, shows no
    // window: it needs no display, so it works in a script or over ssh too.
    const LessonOptions lessons = ParseLessonOptions(argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>{});
    if (lessons.list || lessons.missingName)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    g_qapp = new QApplication(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(new LessonStyle);
    QApplication::setFont(toQFont(Font{}));
    useBuiltInIdentity();
    installKeyboardFilter(g_qapp);
}

Platform::~Platform()
{
    clearFontCache();
    delete g_qapp;
    g_qapp = nullptr;
}

bool Platform::Exists() { return g_qapp != nullptr; }

} // namespace lk
