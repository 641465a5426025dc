// SPDX-License-Identifier: GPL-3.0-or-later
// The program: its windows, the modal stack, the event loop, the screen, and
// the error box for text that is not a number.
#pragma once

#include "convert.h"
#include "dispatch.h"
#include "form.h"
#include "screen.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace lk {

class Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* Current();

    // Creates a window and runs its creation handler. The first window created
    // becomes the main window.
    template <typename T>
    T& CreateForm()
    {
        auto f = std::make_unique<T>();
        T& ref = *f;
        adopt(std::move(f));
        return ref;
    }

    // A further window of the program, made a little later: right after the
    // main window is first on the screen, so that the start window shows
    // sooner, or at once when anything asks for the program's windows
    // (Forms, FindForm, Get, a menu item that opens one). Windows are made in
    // the order they were announced; the first window of a program is always
    // made at once.
    template <typename T>
    void CreateFormLater()
    {
        if (forms_.empty())
            CreateForm<T>();
        else
            later_.push_back([this] { CreateForm<T>(); });
    }
    // Makes every window announced by CreateFormLater now.
    void CreateLaterForms() const;
    // Framework use: the main window is on the screen; the windows announced
    // for later are made as soon as the event loop is free.
    void mainWindowShown();

    // Shows the main window and runs the event loop; returns the exit status.
    // The command line's lesson options are handled first (commandline.h):
    // --list-lessons and a bad --lesson end the program before any window shows,
    // --lesson opens the lesson over the main window.
    int Run();
    // Shows the main window (activation, repaint, show) without running the loop.
    void ShowMain();

    Form* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }
    std::vector<Form*> Forms() const;
    Form* FindForm(const std::string& className) const;
    template <typename T>
    T& Get() const
    {
        CreateLaterForms();
        for (const auto& f : forms_)
            if (auto* t = dynamic_cast<T*>(f.get()))
                return *t;
        throw std::logic_error("window not created");
    }
    // The window that takes input now: the topmost modal window, else the main window.
    Form* TopForm() const;
    const std::vector<Form*>& ModalStack() const { return modal_; }

    // Behaviour switches for tests: no nested loops (ShowModal returns at once,
    // the window stays open until closed), timers only tick when fired by hand,
    // error boxes are recorded instead of shown.
    void SetTestMode(bool on) { testMode_ = on; }
    bool InTestMode() const { return testMode_; }
    bool Ended() const { return ended_; }
    const std::vector<std::string>& ErrorMessages() const { return errors_; }
    void ClearErrorMessages() { errors_.clear(); }

    // The window a menu item or button opens when chosen (recorded by
    // lk::Opens), or null; lets the menu path to a window be worked out
    // without choosing anything.
    Form* OpenedBy(const Component* item) const;

    // Framework use.
    void noteOpens(const Component* item, std::function<Form&()> target);
    void pushModal(Form* f);
    void popModal(Form* f);
    void endProgram();
    void showError(const std::string& message);

private:
    void adopt(std::unique_ptr<Form> f);
    std::vector<std::unique_ptr<Form>> forms_;
    std::deque<std::function<void()>> later_; // CreateFormLater's windows, not made yet
    bool laterScheduled_ = false;
    std::vector<Form*> modal_;
    std::map<const Component*, std::function<Form&()>> opens_;
    bool testMode_ = false;
    bool ended_ = false;
    bool running_ = false;
    std::vector<std::string> errors_;
};

} // namespace lk
