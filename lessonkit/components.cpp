// SPDX-License-Identifier: GPL-3.0-or-later
#include "components.h"

#include "application.h"
#include "internal/controls.h"
#include "internal/widgets.h"
#include "zoom.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextBlock>
#include <QTextCursor>

namespace lk {

namespace {
QWidget* clientOf(Form* f) { return f->impl()->client; }

// A control's font as the screen shows it: its height zoomed.
QFont shownFont(const lk::Font& f)
{
    if (!zoom::Active())
        return toQFont(f);
    lk::Font z = f;
    z.Height = zoom::ScaledLength(f.Height);
    return toQFont(z);
}

// A control's own text colour, as it shows while the control is enabled (in
// an active or an inactive window). The disabled group stays the style's, so a
// disabled caption or edit shows its text greyed out.
void setEnabledTextColor(QPalette& pal, QPalette::ColorRole role, const QColor& c)
{
    pal.setColor(QPalette::Active, role, c);
    pal.setColor(QPalette::Inactive, role, c);
}

// The control's own background, enabled or not.
void setBackground(QWidget* w, Color c)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, toQColor(c));
    pal.setColor(QPalette::Base, toQColor(c));
    pal.setColor(QPalette::Button, toQColor(c));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}
} // namespace

// ---------------------------------------------------------------- base

WidgetControl::WidgetControl(Form* owner, const char* name, std::unique_ptr<Impl> impl)
    : Control(owner, name), impl_(std::move(impl))
{
    font_ = owner->WindowFont();
    widgetOf(*this)->setParent(clientOf(owner));
    widgetOf(*this)->show();
    widgetOf(*this)->setFont(shownFont(font_));
}

WidgetControl::~WidgetControl() { delete impl_->widget; }

void WidgetControl::SetBounds(int left, int top, int width, int height)
{
    Control::SetBounds(left, top, width, height);
    placeWidget();
}

// The widget's place in its parent (the client area or a panel), zoomed.
void WidgetControl::placeWidget()
{
    const Rect r = zoom::Scaled(bounds_);
    widgetOf(*this)->setGeometry(r.left, r.top, std::max(0, r.width()), std::max(0, r.height()));
}

void WidgetControl::applyZoom()
{
    applyLook();
    placeWidget();
}

void WidgetControl::SetVisible(bool on)
{
    Control::SetVisible(on);
    widgetOf(*this)->setVisible(on);
}

bool WidgetControl::Enabled() const { return widgetOf(*this)->isEnabled(); }
void WidgetControl::SetEnabled(bool on) { widgetOf(*this)->setEnabled(on); }

void WidgetControl::SetParent(Panel& panel)
{
    widgetOf(*this)->setParent(widgetOf(panel));
    placeWidget();
    widgetOf(*this)->setVisible(visible_);
}

void WidgetControl::SetFont(const lk::Font& f)
{
    font_ = f;
    applyLook();
}

void WidgetControl::SetColor(Color c)
{
    color_ = c;
    ownColor_ = true;
    applyLook();
}

void WidgetControl::SetTabStop(bool on) { widgetOf(*this)->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus); }

void WidgetControl::SetFocus() { widgetOf(*this)->setFocus(Qt::OtherFocusReason); }

void WidgetControl::applyLook()
{
    widgetOf(*this)->setFont(shownFont(font_));
    QPalette pal = widgetOf(*this)->palette();
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        setEnabledTextColor(pal, role, toQColor(font_.Color));
    widgetOf(*this)->setPalette(pal);
    if (ownColor_)
        setBackground(widgetOf(*this), color_);
}

// ---------------------------------------------------------------- panel

namespace {
class PanelWidget : public QFrame {
public:
    QString caption;
    void paintEvent(QPaintEvent* e) override
    {
        QFrame::paintEvent(e);
        if (caption.isEmpty())
            return;
        QPainter p(this);
        p.setFont(font());
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(contentsRect(), Qt::AlignCenter, caption);
    }
};
} // namespace

Panel::Panel(Form* owner, const char* name) : WidgetControl(owner, name, holding(new PanelWidget))
{
    SetBevel(bvRaised);
    SetColor(owner->WindowColor());
}

void Panel::SetCaption(const std::string& c)
{
    caption_ = c;
    widgetOf<PanelWidget>(*this)->caption = qs(c);
    widgetOf(*this)->update();
}

void Panel::SetBevel(Bevel b)
{
    auto* f = widgetOf<QFrame>(*this);
    switch (b) {
    case bvNone: f->setFrameStyle(QFrame::NoFrame); break;
    case bvRaised: f->setFrameStyle(QFrame::Panel | QFrame::Raised); f->setLineWidth(1); break;
    case bvSingle: f->setFrameStyle(QFrame::Box | QFrame::Plain); f->setLineWidth(1); break;
    }
}

// ---------------------------------------------------------------- label

Label::Label(Form* owner, const char* name, const std::string& caption) : WidgetControl(owner, name, holding(new QLabel))
{
    auto* l = widgetOf<QLabel>(*this);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setContentsMargins(0, 0, 0, 0);
    l->setIndent(0);
    l->setMargin(0);
    SetCaption(caption);
}

void Label::SetCaption(const std::string& c)
{
    caption_ = c;
    auto* l = widgetOf<QLabel>(*this);
    l->setText(qs(c));
    fitToText();
}

void Label::applyLook()
{
    WidgetControl::applyLook();
    fitToText();
}

// Labels size themselves to their text. Zoomed, the bounds are the size of
// the text in the unzoomed font (what the lesson lays out with); the widget
// shows the zoomed text at the zoomed place.
void Label::fitToText()
{
    auto* l = widgetOf<QLabel>(*this);
    l->adjustSize();
    if (!zoom::Active()) {
        Control::SetBounds(Left(), Top(), l->width(), l->height());
        return;
    }
    const QSize shown = l->size();
    const QSize unzoomed = QFontMetrics(toQFont(font_)).size(0, l->text());
    Control::SetBounds(Left(), Top(), unzoomed.width(), unzoomed.height());
    const Rect r = zoom::Scaled(bounds_);
    l->setGeometry(r.left, r.top, std::max(shown.width(), r.width()), std::max(shown.height(), r.height()));
}

void Label::SetBounds(int left, int top, int width, int height)
{
    WidgetControl::SetBounds(left, top, width, height);
    if (zoom::Active()) { // the zoomed text may be a pixel wider than its zoomed bounds
        auto* l = widgetOf<QLabel>(*this);
        l->resize(l->size().expandedTo(l->sizeHint()));
    }
}

void Label::applyZoom()
{
    applyLook(); // places the widget too
}

// ---------------------------------------------------------------- memo

Memo::Memo(Form* owner, const char* name) : WidgetControl(owner, name, holding(new QPlainTextEdit))
{
    auto* e = widgetOf<QPlainTextEdit>(*this);
    e->setReadOnly(true);
    e->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    e->setUndoRedoEnabled(false);
    e->document()->setDocumentMargin(2);
}

void Memo::refresh()
{
    auto* e = widgetOf<QPlainTextEdit>(*this);
    QStringList l;
    l.reserve(static_cast<qsizetype>(lines_.size()));
    for (const auto& s : lines_)
        l << qs(s);
    const QString text = l.join(QLatin1Char('\n'));
    // Paint handlers set the same lines on every repaint; laying the text out
    // again would cost more than the whole picture. What setting it would
    // change on the screen is done alone: no selection, the view at the left.
    if (e->toPlainText() == text) {
        QTextCursor c = e->textCursor();
        c.movePosition(QTextCursor::Start);
        e->setTextCursor(c);
        e->horizontalScrollBar()->setValue(0);
        return;
    }
    e->setPlainText(text);
}

void Memo::Clear()
{
    lines_.clear();
    // A paint handler that clears the memo mostly sets the same lines again
    // right after; clearing the widget first would lay the text out anew. So
    // inside a repaint the clearing waits for the next call that needs it, or
    // for the end of the repaint.
    if (Owner()->impl()->paintClip) {
        clearPending_ = true;
        return;
    }
    widgetOf<QPlainTextEdit>(*this)->clear();
}

void Memo::settle() const
{
    if (!clearPending_)
        return;
    clearPending_ = false;
    widgetOf<QPlainTextEdit>(*this)->clear();
}

void Memo::Add(const std::string& line)
{
    settle();
    lines_.push_back(line);
    widgetOf<QPlainTextEdit>(*this)->appendPlainText(qs(line));
}

void Memo::AddLines(std::span<const char* const> lines)
{
    std::vector<std::string> copy(lines.begin(), lines.end());
    AddLines(copy);
}

void Memo::AddLines(std::span<const std::string> lines)
{
    if (lines.empty())
        return;
    settle();
    QStringList l;
    l.reserve(static_cast<qsizetype>(lines.size()));
    for (const auto& s : lines) {
        lines_.push_back(s);
        l << qs(s);
    }
    // The line breaks become paragraphs of the same format, just as single
    // appends would make them.
    auto* e = widgetOf<QPlainTextEdit>(*this);
    QTextDocument* doc = e->document();
    const int firstNew = doc->blockCount() - (doc->isEmpty() ? 1 : 0);
    e->appendPlainText(l.join(QLatin1Char('\n')));
    // A single append lays its line out at once, which the scroll ranges
    // follow (the widest line so far sets the horizontal one); one append of
    // many lines leaves them for later. Lay them out as the single appends
    // would, and keep a view that followed the new lines at the bottom.
    QScrollBar* v = e->verticalScrollBar();
    const bool followed = v->value() == v->maximum();
    for (QTextBlock b = doc->findBlockByNumber(firstNew); b.isValid(); b = b.next())
        doc->documentLayout()->blockBoundingRect(b);
    if (followed)
        v->setValue(v->maximum());
}

void Memo::SetLines(const std::vector<std::string>& lines)
{
    clearPending_ = false; // replaced as a whole
    lines_ = lines;
    refresh();
    widgetOf<QPlainTextEdit>(*this)->verticalScrollBar()->setValue(0);
}

void Memo::SetReadOnly(bool on) { widgetOf<QPlainTextEdit>(*this)->setReadOnly(on); }

void Memo::SetWordWrap(bool on)
{
    wordWrap_ = on;
    widgetOf<QPlainTextEdit>(*this)->setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void Memo::SetScrollBars(ScrollBars s)
{
    auto* e = widgetOf<QPlainTextEdit>(*this);
    const bool h = s == ssHorizontal || s == ssBoth, v = s == ssVertical || s == ssBoth;
    e->setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    e->setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void Memo::SetBorder(bool on) { widgetOf<QPlainTextEdit>(*this)->setFrameStyle(on ? QFrame::StyledPanel | QFrame::Sunken : QFrame::NoFrame); }

int Memo::TopLine() const
{
    settle();
    auto* e = widgetOf<QPlainTextEdit>(*this);
    return e->cursorForPosition(QPoint(0, 0)).block().blockNumber();
}

// ---------------------------------------------------------------- edit

Edit::Edit(Form* owner, const char* name) : WidgetControl(owner, name, holding(new QLineEdit)) {}

std::string Edit::Text() const { return ss(widgetOf<QLineEdit>(*this)->text()); }
void Edit::SetText(const std::string& t) { widgetOf<QLineEdit>(*this)->setText(qs(t)); }
void Edit::SetReadOnly(bool on) { widgetOf<QLineEdit>(*this)->setReadOnly(on); }

// ---------------------------------------------------------------- button

Button::Button(Form* owner, const char* name, const std::string& caption) : WidgetControl(owner, name, holding(new QPushButton))
{
    auto* b = widgetOf<QPushButton>(*this);
    b->setText(qs(caption));
    b->setAutoDefault(false);
    Button* self = this;
    QObject::connect(b, &QPushButton::clicked, b, [self] { self->Click(); });
}

void Button::Click()
{
    if (OnClick) {
        auto handler = OnClick;
        Dispatch(handler);
    }
}

// ---------------------------------------------------------------- list box

ListBox::ListBox(Form* owner, const char* name) : WidgetControl(owner, name, holding(new QListWidget))
{
    auto* l = widgetOf<QListWidget>(*this);
    ListBox* self = this;
    QObject::connect(l, &QListWidget::itemClicked, l, [self](QListWidgetItem*) {
        if (self->OnClick) {
            auto handler = self->OnClick;
            Dispatch(handler);
        }
    });
}

void ListBox::Add(const std::string& item)
{
    auto* l = widgetOf<QListWidget>(*this);
    l->addItem(qs(item));
    if (sorted_)
        l->sortItems();
}

void ListBox::Clear() { widgetOf<QListWidget>(*this)->clear(); }
int ListBox::Count() const { return widgetOf<QListWidget>(*this)->count(); }

std::string ListBox::Item(int i) const
{
    auto* it = widgetOf<QListWidget>(*this)->item(i);
    return it ? ss(it->text()) : std::string();
}

void ListBox::SetSorted(bool on)
{
    sorted_ = on;
    if (on)
        widgetOf<QListWidget>(*this)->sortItems();
}

void ListBox::SetMultiSelect(bool on)
{
    widgetOf<QListWidget>(*this)->setSelectionMode(on ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
}

int ListBox::ItemIndex() const { return widgetOf<QListWidget>(*this)->currentRow(); }

bool ListBox::Selected(int i) const
{
    auto* it = widgetOf<QListWidget>(*this)->item(i);
    return it && it->isSelected();
}

void ListBox::SetSelected(int i, bool on)
{
    if (auto* it = widgetOf<QListWidget>(*this)->item(i))
        it->setSelected(on);
}

void ListBox::ClickItem(int i)
{
    auto* l = widgetOf<QListWidget>(*this);
    auto* it = l->item(i);
    if (!it)
        return;
    l->setCurrentItem(it, l->selectionMode() == QAbstractItemView::MultiSelection ? QItemSelectionModel::Toggle
                                                                                   : QItemSelectionModel::ClearAndSelect);
    emit l->itemClicked(it);
}

// ---------------------------------------------------------------- scroll bar

ScrollBar::ScrollBar(Form* owner, const char* name) : WidgetControl(owner, name, holding(new QScrollBar(Qt::Horizontal)))
{
    auto* s = widgetOf<QScrollBar>(*this);
    ScrollBar* self = this;
    // actionTriggered fires for user steps only; the new position is read after
    // the slider applied it.
    QObject::connect(s, &QScrollBar::actionTriggered, s, [self, s](int) {
        const int pos = s->sliderPosition();
        if (self->OnScroll) {
            auto handler = self->OnScroll;
            Dispatch([handler, pos] { handler(pos); });
        }
    });
}

void ScrollBar::SetRange(int min, int max)
{
    QSignalBlocker b(widgetOf(*this));
    widgetOf<QScrollBar>(*this)->setRange(min, max);
}
int ScrollBar::Min() const { return widgetOf<QScrollBar>(*this)->minimum(); }
int ScrollBar::Max() const { return widgetOf<QScrollBar>(*this)->maximum(); }
int ScrollBar::Position() const { return widgetOf<QScrollBar>(*this)->value(); }

void ScrollBar::SetPosition(int p)
{
    QSignalBlocker b(widgetOf(*this));
    widgetOf<QScrollBar>(*this)->setValue(p);
}

void ScrollBar::SetSmallChange(int v) { widgetOf<QScrollBar>(*this)->setSingleStep(v); }
void ScrollBar::SetLargeChange(int v) { widgetOf<QScrollBar>(*this)->setPageStep(v); }

void ScrollBar::UserScroll(int position)
{
    auto* s = widgetOf<QScrollBar>(*this);
    s->setSliderPosition(position); // with tracking on, this triggers the slider-move action
}

// ---------------------------------------------------------------- shape

namespace {
class ShapeWidget : public QWidget {
public:
    explicit ShapeWidget(Shape* s) : shape(s) { setAttribute(Qt::WA_TransparentForMouseEvents); }
    Shape* shape;
    void paintEvent(QPaintEvent*) override
    {
        if (width() <= 0 || height() <= 0)
            return;
        QPainter p(this);
        // The outline is one pixel wide at 100 % and as wide as the zoom makes
        // a pixel otherwise, kept inside the widget.
        const int pw = zoom::ScaledLength(1), in = pw / 2;
        p.setPen(QPen(toQColor(shape->PenColor()), pw));
        p.setBrush(toQColor(shape->BrushColor()));
        const QRect r(in, in, width() - pw, height() - pw);
        if (shape->Type() == stCircle) {
            const int d = std::min(width(), height()) - pw;
            p.drawEllipse(QRect(in + (width() - pw - d) / 2, in + (height() - pw - d) / 2, d, d));
        } else {
            p.drawRect(r);
        }
    }
};
} // namespace

Shape::Shape(Form* owner, const char* name, ShapeType type) : WidgetControl(owner, name, holding(new ShapeWidget(this))), type_(type) {}

void Shape::SetShape(ShapeType t)
{
    type_ = t;
    widgetOf(*this)->update();
}
void Shape::SetBrushColor(Color c)
{
    brush_ = c;
    widgetOf(*this)->update();
}
void Shape::SetPenColor(Color c)
{
    pen_ = c;
    widgetOf(*this)->update();
}

// ---------------------------------------------------------------- image

namespace {
class ImageWidget : public QWidget {
public:
    explicit ImageWidget(Image* i) : image(i) {}
    Image* image;
    void paintEvent(QPaintEvent*) override
    {
        const auto* impl = image->Picture().impl();
        if (!impl)
            return;
        const QImage& unzoomed = impl->pixels();
        // Zoomed, the picture is shown smoothly scaled by the zoom.
        const QImage pixels = zoom::Active() ? zoomedPixels(*impl, zoom::Scaled(impl->width), zoom::Scaled(impl->height)) : unzoomed;
        QPainter p(this);
        p.setClipRect(rect());
        int x = 0, y = 0;
        if (image->Center()) {
            x = (width() - pixels.width()) / 2;
            y = (height() - pixels.height()) / 2;
        }
        p.drawImage(x, y, pixels);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && image->OnClick) {
            auto handler = image->OnClick;
            Dispatch(handler);
        }
    }
};
} // namespace

Image::Image(Form* owner, const char* name) : WidgetControl(owner, name, holding(new ImageWidget(this))) {}

void Image::SetPicture(const lk::Picture& p)
{
    picture_ = p;
    // The start window shows its pictures as soon as the program is up:
    // decode them on the other core while the remaining windows are created.
    if (auto* app = Application::Current(); app && (!app->MainForm() || app->MainForm() == Owner()))
        PrefetchPictures(std::span(&p, 1));
    widgetOf(*this)->update();
}

void Image::SetCenter(bool on)
{
    center_ = on;
    widgetOf(*this)->update();
}

} // namespace lk
