// SPDX-License-Identifier: GPL-3.0-or-later
// Handler dispatch and the error box it reports to.
#include "dispatch.h"

#include "application.h"
#include "internal/widgets.h"

#include <QMessageBox>

#include <exception>

namespace lk {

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

} // namespace lk
