#include "components.h"

#include "application.h"
#include "internal/widgets.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>

namespace lk {

namespace {
QWidget* clientOf(Form* f) { return f->impl()->client; }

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

WidgetControl::WidgetControl(Form* owner, const char* name, QWidget* widget) : Control(owner, name), widget_(widget)
{
    font_ = owner->WindowFont();
    widget_->setParent(clientOf(owner));
    widget_->show();
    widget_->setFont(toQFont(font_));
}

WidgetControl::~WidgetControl() { delete widget_; }

void WidgetControl::SetBounds(int left, int top, int width, int height)
{
    Control::SetBounds(left, top, width, height);
    widget_->setGeometry(left, top, std::max(0, width), std::max(0, height));
}

void WidgetControl::SetVisible(bool on)
{
    Control::SetVisible(on);
    widget_->setVisible(on);
}

bool WidgetControl::Enabled() const { return widget_->isEnabled(); }
void WidgetControl::SetEnabled(bool on) { widget_->setEnabled(on); }

void WidgetControl::SetParent(Panel& panel)
{
    widget_->setParent(panel.widget());
    widget_->setGeometry(Left(), Top(), Width(), Height());
    widget_->setVisible(visible_);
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

void WidgetControl::SetTabStop(bool on) { widget_->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus); }

void WidgetControl::SetFocus() { widget_->setFocus(Qt::OtherFocusReason); }

void WidgetControl::applyLook()
{
    widget_->setFont(toQFont(font_));
    QPalette pal = widget_->palette();
    pal.setColor(QPalette::WindowText, toQColor(font_.Color));
    pal.setColor(QPalette::Text, toQColor(font_.Color));
    pal.setColor(QPalette::ButtonText, toQColor(font_.Color));
    widget_->setPalette(pal);
    if (ownColor_)
        setBackground(widget_, color_);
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

Panel::Panel(Form* owner, const char* name) : WidgetControl(owner, name, new PanelWidget)
{
    SetBevel(bvRaised);
    SetColor(owner->WindowColor());
}

void Panel::SetCaption(const std::string& c)
{
    caption_ = c;
    static_cast<PanelWidget*>(widget_)->caption = qs(c);
    widget_->update();
}

void Panel::SetBevel(Bevel b)
{
    auto* f = static_cast<QFrame*>(widget_);
    switch (b) {
    case bvNone: f->setFrameStyle(QFrame::NoFrame); break;
    case bvRaised: f->setFrameStyle(QFrame::Panel | QFrame::Raised); f->setLineWidth(1); break;
    case bvSingle: f->setFrameStyle(QFrame::Box | QFrame::Plain); f->setLineWidth(1); break;
    }
}

// ---------------------------------------------------------------- label

Label::Label(Form* owner, const char* name, const std::string& caption) : WidgetControl(owner, name, new QLabel)
{
    auto* l = static_cast<QLabel*>(widget_);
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
    auto* l = static_cast<QLabel*>(widget_);
    l->setText(qs(c));
    // Labels size themselves to their text, as on the original.
    l->adjustSize();
    Control::SetBounds(Left(), Top(), l->width(), l->height());
}

void Label::applyLook()
{
    WidgetControl::applyLook();
    auto* l = static_cast<QLabel*>(widget_);
    l->adjustSize();
    Control::SetBounds(Left(), Top(), l->width(), l->height());
}

// ---------------------------------------------------------------- memo

Memo::Memo(Form* owner, const char* name) : WidgetControl(owner, name, new QPlainTextEdit)
{
    auto* e = static_cast<QPlainTextEdit*>(widget_);
    e->setReadOnly(true);
    e->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    e->setUndoRedoEnabled(false);
    e->document()->setDocumentMargin(2);
}

void Memo::refresh()
{
    auto* e = static_cast<QPlainTextEdit*>(widget_);
    QStringList l;
    l.reserve(static_cast<qsizetype>(lines_.size()));
    for (const auto& s : lines_)
        l << qs(s);
    e->setPlainText(l.join(QLatin1Char('\n')));
}

void Memo::Clear()
{
    lines_.clear();
    static_cast<QPlainTextEdit*>(widget_)->clear();
}

void Memo::Add(const std::string& line)
{
    lines_.push_back(line);
    static_cast<QPlainTextEdit*>(widget_)->appendPlainText(qs(line));
}

void Memo::SetLines(const std::vector<std::string>& lines)
{
    lines_ = lines;
    refresh();
    static_cast<QPlainTextEdit*>(widget_)->verticalScrollBar()->setValue(0);
}

void Memo::SetReadOnly(bool on) { static_cast<QPlainTextEdit*>(widget_)->setReadOnly(on); }

void Memo::SetWordWrap(bool on)
{
    wordWrap_ = on;
    static_cast<QPlainTextEdit*>(widget_)->setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void Memo::SetScrollBars(ScrollBars s)
{
    auto* e = static_cast<QPlainTextEdit*>(widget_);
    const bool h = s == ssHorizontal || s == ssBoth, v = s == ssVertical || s == ssBoth;
    e->setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    e->setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void Memo::SetBorder(bool on) { static_cast<QPlainTextEdit*>(widget_)->setFrameStyle(on ? QFrame::StyledPanel | QFrame::Sunken : QFrame::NoFrame); }

int Memo::TopLine() const
{
    auto* e = static_cast<QPlainTextEdit*>(widget_);
    return e->cursorForPosition(QPoint(0, 0)).block().blockNumber();
}

// ---------------------------------------------------------------- edit

Edit::Edit(Form* owner, const char* name) : WidgetControl(owner, name, new QLineEdit) {}

std::string Edit::Text() const { return ss(static_cast<QLineEdit*>(widget_)->text()); }
void Edit::SetText(const std::string& t) { static_cast<QLineEdit*>(widget_)->setText(qs(t)); }
void Edit::SetReadOnly(bool on) { static_cast<QLineEdit*>(widget_)->setReadOnly(on); }

// ---------------------------------------------------------------- button

Button::Button(Form* owner, const char* name, const std::string& caption) : WidgetControl(owner, name, new QPushButton)
{
    auto* b = static_cast<QPushButton*>(widget_);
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

ListBox::ListBox(Form* owner, const char* name) : WidgetControl(owner, name, new QListWidget)
{
    auto* l = static_cast<QListWidget*>(widget_);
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
    auto* l = static_cast<QListWidget*>(widget_);
    l->addItem(qs(item));
    if (sorted_)
        l->sortItems();
}

void ListBox::Clear() { static_cast<QListWidget*>(widget_)->clear(); }
int ListBox::Count() const { return static_cast<QListWidget*>(widget_)->count(); }

std::string ListBox::Item(int i) const
{
    auto* it = static_cast<QListWidget*>(widget_)->item(i);
    return it ? ss(it->text()) : std::string();
}

void ListBox::SetSorted(bool on)
{
    sorted_ = on;
    if (on)
        static_cast<QListWidget*>(widget_)->sortItems();
}

void ListBox::SetMultiSelect(bool on)
{
    static_cast<QListWidget*>(widget_)->setSelectionMode(on ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
}

int ListBox::ItemIndex() const { return static_cast<QListWidget*>(widget_)->currentRow(); }

bool ListBox::Selected(int i) const
{
    auto* it = static_cast<QListWidget*>(widget_)->item(i);
    return it && it->isSelected();
}

void ListBox::SetSelected(int i, bool on)
{
    if (auto* it = static_cast<QListWidget*>(widget_)->item(i))
        it->setSelected(on);
}

void ListBox::ClickItem(int i)
{
    auto* l = static_cast<QListWidget*>(widget_);
    auto* it = l->item(i);
    if (!it)
        return;
    l->setCurrentItem(it, l->selectionMode() == QAbstractItemView::MultiSelection ? QItemSelectionModel::Toggle
                                                                                   : QItemSelectionModel::ClearAndSelect);
    emit l->itemClicked(it);
}

// ---------------------------------------------------------------- scroll bar

ScrollBar::ScrollBar(Form* owner, const char* name) : WidgetControl(owner, name, new QScrollBar(Qt::Horizontal))
{
    auto* s = static_cast<QScrollBar*>(widget_);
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
    QSignalBlocker b(widget_);
    static_cast<QScrollBar*>(widget_)->setRange(min, max);
}
int ScrollBar::Min() const { return static_cast<QScrollBar*>(widget_)->minimum(); }
int ScrollBar::Max() const { return static_cast<QScrollBar*>(widget_)->maximum(); }
int ScrollBar::Position() const { return static_cast<QScrollBar*>(widget_)->value(); }

void ScrollBar::SetPosition(int p)
{
    QSignalBlocker b(widget_);
    static_cast<QScrollBar*>(widget_)->setValue(p);
}

void ScrollBar::SetSmallChange(int v) { static_cast<QScrollBar*>(widget_)->setSingleStep(v); }
void ScrollBar::SetLargeChange(int v) { static_cast<QScrollBar*>(widget_)->setPageStep(v); }

void ScrollBar::UserScroll(int position)
{
    auto* s = static_cast<QScrollBar*>(widget_);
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
        p.setPen(QPen(toQColor(shape->PenColor()), 1));
        p.setBrush(toQColor(shape->BrushColor()));
        const QRect r(0, 0, width() - 1, height() - 1);
        if (shape->Type() == stCircle) {
            const int d = std::min(width(), height()) - 1;
            p.drawEllipse(QRect((width() - 1 - d) / 2, (height() - 1 - d) / 2, d, d));
        } else {
            p.drawRect(r);
        }
    }
};
} // namespace

Shape::Shape(Form* owner, const char* name, ShapeType type) : WidgetControl(owner, name, new ShapeWidget(this)), type_(type) {}

void Shape::SetShape(ShapeType t)
{
    type_ = t;
    widget_->update();
}
void Shape::SetBrushColor(Color c)
{
    brush_ = c;
    widget_->update();
}
void Shape::SetPenColor(Color c)
{
    pen_ = c;
    widget_->update();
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
        const QImage& pixels = impl->pixels();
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

Image::Image(Form* owner, const char* name) : WidgetControl(owner, name, new ImageWidget(this)) {}

void Image::SetPicture(const lk::Picture& p)
{
    picture_ = p;
    // The start window shows its pictures as soon as the program is up:
    // decode them on the other core while the remaining windows are created.
    if (auto* app = Application::Current(); app && p.impl() && (!app->MainForm() || app->MainForm() == Owner()))
        p.impl()->prefetch();
    widget_->update();
}

void Image::SetCenter(bool on)
{
    center_ = on;
    widget_->update();
}

} // namespace lk
