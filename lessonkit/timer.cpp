// SPDX-License-Identifier: GPL-3.0-or-later
// Timers tick through a QTimer on the GUI thread, except in test mode, where
// only Fire() delivers ticks.
#include "timer.h"

#include "application.h"

#include <QTimer>

namespace lk {

struct Timer::Impl {
    QTimer timer;
};

Timer::Timer(Form* owner, const char* name, int interval)
    : Component(owner, name), interval_(interval), impl_(std::make_unique<Impl>())
{
    impl_->timer.setTimerType(Qt::PreciseTimer);
    Timer* self = this;
    QObject::connect(&impl_->timer, &QTimer::timeout, &impl_->timer, [self] { self->Fire(); });
}

Timer::~Timer() = default;

void Timer::SetEnabled(bool on)
{
    if (on == enabled_)
        return;
    enabled_ = on;
    update();
}

void Timer::SetInterval(int ms)
{
    if (ms == interval_)
        return;
    interval_ = ms;
    update();
}

void Timer::update()
{
    impl_->timer.stop();
    auto* app = Application::Current();
    if (enabled_ && interval_ > 0 && !(app && app->InTestMode()))
        impl_->timer.start(interval_);
}

void Timer::Fire()
{
    if (!enabled_ || !OnTimer)
        return;
    auto handler = OnTimer;
    Dispatch(handler);
}

} // namespace lk
