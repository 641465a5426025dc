// SPDX-License-Identifier: GPL-3.0-or-later
#include "statusbar.h"

#include "form.h"
#include "internal/widgets.h"

#include "zoom.h"

#include <QLabel>
#include <QTimer>

namespace lk {

// Creates the label in the owner's client area, registers this bar with the owner and lays the
// owner out again so aligned paint boxes end above it.
StatusBar::StatusBar(Form* owner, const char* name, const std::string& text)
    : Component(owner, name), text_(text), impl_(std::make_unique<Impl>())
{
    impl_->label = new QLabel(qs(text), owner->impl()->client);
    impl_->label->setFrameShape(QFrame::Panel);
    impl_->label->setFrameShadow(QFrame::Sunken);
    impl_->label->setTextFormat(Qt::PlainText);
    impl_->label->setAutoFillBackground(true);
    impl_->label->setContentsMargins(2, 0, 2, 0);
    QPalette pal = impl_->label->palette();
    pal.setColor(QPalette::Window, QColor(0xD4, 0xD0, 0xC8));
    pal.setColor(QPalette::WindowText, Qt::black);
    impl_->label->setPalette(pal);
    SetFont(lk::Font{"helvetica", 13, false, clBlack});
    owner->impl()->statusBar = this;
    owner->layout();
}

StatusBar::~StatusBar()
{
    // Unregisters only if the owner still points here, so a later replacement bar stays
    // registered.
    if (Owner() && Owner()->impl()->statusBar == this)
        Owner()->impl()->statusBar = nullptr;
    delete impl_->label;
}

void StatusBar::SetSimpleText(const std::string& text)
{
    text_ = text;
    impl_->label->setText(qs(text));
}

void StatusBar::SetFont(const lk::Font& f)
{
    font_ = f;
    lk::Font shown = f;
    // The label gets the zoomed height while font_ keeps the lesson-unit one, which applyZoom
    // passes back in.
    shown.Height = zoom::ScaledLength(f.Height);
    QFont q = toQFont(shown);
    impl_->label->setFont(q);
    QPalette pal = impl_->label->palette();
    pal.setColor(QPalette::WindowText, toQColor(f.Color));
    impl_->label->setPalette(pal);
    if (Owner())
        Owner()->layout();
}

int StatusBar::Height() const
{
    // Under zoom the label's font is enlarged, so the unscaled font_ is measured instead to stay
    // in lesson units.
    if (!zoom::Active())
        return impl_->label->fontMetrics().height() + 6;
    return QFontMetrics(toQFont(font_)).height() + 6;
}

void StatusBar::ShowNotice(const std::string& text, int ms)
{
    impl_->label->setText(qs(text));
    // Each notice bumps the counter, and its timer restores text_ only if no later notice came: of
    // two 2000 ms notices 1 s apart, the first timer does nothing.
    const int notice = ++impl_->notice;
    Impl* impl = impl_.get();
    QTimer::singleShot(ms, impl->label, [this, impl, notice] {
        if (impl->notice == notice)
            impl->label->setText(qs(text_));
    });
}

void StatusBar::applyZoom() { SetFont(font_); }

} // namespace lk
