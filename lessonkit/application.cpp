// SPDX-License-Identifier: GPL-3.0-or-later
// The program's windows, the modal stack and the event loop.
#include "application.h"

#include "commandline.h"
#include "internal/widgets.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace lk {

namespace {
Application* g_current = nullptr;
} // namespace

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
    Form::FinishBuilding(form);
}

void Application::CreateLaterForms() const
{
    // Asking for the windows is no change of the program's state: they were
    // announced, and are only made now.
    auto* self = const_cast<Application*>(this);
    while (!self->later_.empty()) {
        // Taken off first: a window's creation may ask for the windows itself.
        const auto make = std::move(self->later_.front());
        self->later_.pop_front();
        make();
    }
}

void Application::mainWindowShown()
{
    if (later_.empty() || laterScheduled_)
        return;
    laterScheduled_ = true;
    QTimer::singleShot(0, qApp, [this] {
        if (Application::Current() != this)
            return;
        // The start window's pixels may still wait in the connection to the
        // display: send them, and let the display take them, before the
        // windows are made.
        QGuiApplication::sync();
        CreateLaterForms();
    });
}

std::vector<Form*> Application::Forms() const
{
    CreateLaterForms();
    std::vector<Form*> v;
    for (const auto& f : forms_)
        v.push_back(f.get());
    return v;
}

Form* Application::FindForm(const std::string& className) const
{
    CreateLaterForms();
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

void Application::noteOpens(const Component* item, std::function<Form&()> target)
{
    opens_[item] = std::move(target);
}

Form* Application::OpenedBy(const Component* item) const
{
    const auto it = opens_.find(item);
    return it == opens_.end() ? nullptr : &it->second();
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
    if (const auto status = StartFromCommandLine(*this, ProgramArguments(), stdout, stderr))
        return *status;
    ShowMain();
    if (ended_)
        return 0;
    running_ = true;
    const int rc = QApplication::exec();
    running_ = false;
    return rc;
}

} // namespace lk
