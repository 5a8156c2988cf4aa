#include "WidgetShot.h"

#include "PaintRecorder.h"
#include "widgets/BasePopup.h"
#include "widgets/Page.h"
#include "widgets/TextFit.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QRegularExpression>
#include <QStringList>
#include <QStyle>
#include <QTranslator>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

QImage WidgetShot::grab(QWidget *widget)
{
    widget->ensurePolished();
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

QColor WidgetShot::colourAt(const QImage &image, const QPoint &point)
{
    if (!image.rect().contains(point))
        return QColor();
    return image.pixelColor(point);
}

QColor WidgetShot::averageColour(const QImage &image, const QRect &region)
{
    const QRect area = region.intersected(image.rect());
    if (area.isEmpty())
        return QColor();
    double sums[4] = {0, 0, 0, 0};
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            sums[0] += c.red();
            sums[1] += c.green();
            sums[2] += c.blue();
            sums[3] += c.alpha();
        }
    }
    const double count = double(area.width()) * area.height();
    return QColor(int(sums[0] / count), int(sums[1] / count), int(sums[2] / count), int(sums[3] / count));
}

bool WidgetShot::isNear(const QColor &a, const QColor &b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance && std::abs(a.alpha() - b.alpha()) <= tolerance;
}

double WidgetShot::fractionNear(const QImage &image, const QRect &region, const QColor &colour, int tolerance)
{
    const QRect area = region.intersected(image.rect());
    if (area.isEmpty())
        return 0;
    int near = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (isNear(image.pixelColor(x, y), colour, tolerance))
                ++near;
        }
    }
    return double(near) / (double(area.width()) * area.height());
}

bool WidgetShot::isTransparent(const QImage &image, const QRect &region)
{
    const QRect area = region.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y).alpha() > 8)
                return false;
        }
    }
    return true;
}

EnglishTexts::EnglishTexts()
{
    const QString folder = QDir(QString::fromLocal8Bit(qgetenv("TESK_BUILD_DIR"))).filePath(QStringLiteral("i18n"));
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QStringLiteral("TESK_GBR_en-GB"), folder)
        && QCoreApplication::installTranslator(translator.get()))
        m_translator = std::move(translator);
}

EnglishTexts::~EnglishTexts()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
}

namespace {

const QChar Ellipsis(0x2026);

bool isTranslationKey(const QString &text)
{
    static const QRegularExpression translationKey(QStringLiteral("^_[^a-z\\s]+$"));
    return translationKey.match(text).hasMatch();
}

QRect textRoom(const QLabel &label)
{
    const int margin = label.margin();
    return label.contentsRect().adjusted(margin, margin, -margin, -margin);
}

// A label's text fits when it needs no more room than the label gives it:
// on one line its width; for a label that wraps, its longest word, and its
// lines down to the last baseline (a descender may touch the edge).
bool fits(const QLabel &label)
{
    const QRect room = textRoom(label);
    const QFontMetrics metrics = label.fontMetrics();
    if (!label.wordWrap()) {
        // Each line of a text of several lines by itself.
        const QStringList lines = label.text().split(QLatin1Char('\n'));
        return std::all_of(lines.cbegin(), lines.cend(),
                           [&](const QString &line) { return metrics.horizontalAdvance(line) <= room.width(); });
    }
    return TextFit::wrapFits(label.font(), label.text(), room.size());
}

// Where the label's text is drawn, in its parent's coordinates.
QRect inkInParent(const QLabel &label)
{
    int flags = int(QStyle::visualAlignment(label.layoutDirection(), label.alignment()));
    if (label.wordWrap())
        flags |= Qt::TextWordWrap;
    const QFontMetrics metrics = label.fontMetrics();
    QRect ink = metrics.boundingRect(textRoom(label), flags, label.text());
    // The line spacing above the capitals and below the baseline is not ink.
    ink.adjust(0, metrics.ascent() - metrics.capHeight(), 0, -metrics.descent());
    return ink.translated(label.pos());
}

// Whether a widget draws anything over what lies below it: an empty label
// without a picture, or a bare container, shows what is under it.
bool drawsOver(const QWidget &widget)
{
    if (widget.autoFillBackground())
        return true;
    // A ruled line is drawn across the middle of its box; the rest is bare.
    if (const auto *frame = qobject_cast<const QFrame *>(&widget);
        frame && (frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine))
        return false;
    if (const auto *label = qobject_cast<const QLabel *>(&widget))
        return !label->text().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull();
    return widget.metaObject() != &QWidget::staticMetaObject;
}

QRectF placeIn(const QWidget &widget, const QWidget *checked)
{
    return QRectF(widget.mapTo(checked, QPoint(0, 0)), QSizeF(widget.size()));
}

// The first of the widgets, or of the widgets they hold, that matches, given
// its place in the checked widget within the clip of the widgets holding it;
// the widgets a widget holds are looked through when it enters.
template <typename Matches, typename Enters>
const QWidget *firstAmong(const QObjectList &widgets, const QRectF &clip, const QWidget *checked, Matches matches,
                          Enters enters)
{
    for (const QObject *object : widgets) {
        const auto *widget = qobject_cast<const QWidget *>(object);
        if (!widget || !widget->isVisibleTo(checked) || widget->isWindow())
            continue;
        const QRectF place = placeIn(*widget, checked) & clip;
        if (place.isEmpty())
            continue;
        if (matches(*widget, place))
            return widget;
        if (enters(*widget)) {
            if (const QWidget *inside = firstAmong(widget->children(), place, checked, matches, enters))
                return inside;
        }
    }
    return nullptr;
}

// The first widget painted over the given one within the checked widget
// that matches: one it holds, one made or raised after it or after one of
// its parents, or one held by those.
template <typename Matches, typename Enters>
const QWidget *paintedOver(const QWidget &widget, const QWidget *checked, Matches matches, Enters enters)
{
    if (const QWidget *inside = firstAmong(widget.children(), placeIn(widget, checked), checked, matches, enters))
        return inside;
    for (const QWidget *below = &widget; below != checked && below->parentWidget(); below = below->parentWidget()) {
        const QWidget *parent = below->parentWidget();
        const QObjectList &siblings = parent->children();
        const QObjectList above = siblings.mid(siblings.indexOf(const_cast<QWidget *>(below)) + 1);
        if (const QWidget *over = firstAmong(above, placeIn(*parent, checked), checked, matches, enters))
            return over;
    }
    return nullptr;
}

// A widget painted over the text's widget that lies on its letters, so that
// a reader sees the words run into, or under, it (a card's column under the
// next-card arrow). A page or popup over another is the page stack at work,
// and a widget that lets touches through is an overlay, not laid on the words.
const QWidget *coveringWidget(const QWidget &widget, const QRectF &ink, const QWidget *checked)
{
    return paintedOver(
        widget, checked,
        [&](const QWidget &over, const QRectF &place) {
            return !qobject_cast<const Page *>(&over) && !over.testAttribute(Qt::WA_TransparentForMouseEvents)
                   && drawsOver(over) && place.intersects(ink);
        },
        [](const QWidget &over) { return !qobject_cast<const Page *>(&over); });
}

// Whether a screen stacked over the one that holds the widget (a fire screen
// over the main screen, the panel test's colour screen), or a widget painted
// over it, hides the area whole: the reader does not see it. A popup leaves
// the screen beneath in sight, shaded, but not what its box lies on.
bool hiddenWhole(const QWidget &widget, const QRectF &area, const QWidget *checked)
{
    return paintedOver(
        widget, checked,
        [&](const QWidget &over, const QRectF &place) {
            const bool opaque =
                qobject_cast<const Page *>(&over) ? !qobject_cast<const BasePopup *>(&over) : drawsOver(over);
            return opaque && place.contains(area);
        },
        [](const QWidget &) { return true; });
}

// The object's path of names from the widget checked.
QString describe(const QObject *object, const QWidget *checked)
{
    QStringList path;
    for (; object; object = object->parent()) {
        path.prepend(object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                                    : object->objectName());
        if (object == checked)
            break;
    }
    return path.join(QLatin1Char('/'));
}

struct TextCheck
{
    QStringList problems;
    int textWidgets = 0;
    int paintedTexts = 0;
};

void checkLabels(QWidget *widget, TextCheck &check)
{
    QList<const QLabel *> labels;
    if (const auto *itself = qobject_cast<const QLabel *>(widget))
        labels << itself;
    for (const QLabel *label : widget->findChildren<QLabel *>())
        labels << label;
    for (const QLabel *label : qAsConst(labels)) {
        if (!label->isVisibleTo(widget) || label->text().isEmpty() || label->textFormat() == Qt::RichText
            || hiddenWhole(*label, placeIn(*label, widget), widget))
            continue;
        ++check.textWidgets;
        const QString name = describe(label, widget);
        if (isTranslationKey(label->text())) {
            check.problems << QStringLiteral("%1 shows the key %2").arg(name, label->text());
        } else if (!fits(*label)) {
            check.problems << QStringLiteral("%1: \"%2\" is too long for %3 x %4 pixels")
                                  .arg(name, label->text())
                                  .arg(textRoom(*label).width())
                                  .arg(textRoom(*label).height());
        } else if (label->text().contains(Ellipsis)) {
            check.problems << QStringLiteral("%1: \"%2\" is cut short").arg(name, label->text());
        } else if (const QWidget *cover = coveringWidget(
                       *label, inkInParent(*label).translated(label->mapTo(widget, QPoint(0, 0)) - label->pos()),
                       widget)) {
            check.problems
                << QStringLiteral("%1: \"%2\" runs into %3").arg(name, label->text(), describe(cover, widget));
        }
    }
}

QString paintedProblem(const PaintRecorder::Text &text)
{
    const QString problem = PaintRecorder::problemOf(text);
    if (problem.isEmpty() && text.text.contains(Ellipsis))
        return QStringLiteral("\"%1\" at (%2, %3) is cut short")
            .arg(text.text)
            .arg(text.box.left())
            .arg(text.box.top());
    return problem;
}

// A row or card that its list has scrolled partly or wholly out of view
// (of the list, or of the screen) is not cut short: scrolling shows the rest.
bool scrolledPartlyOut(QWidget *checked, const QRectF &box)
{
    const QRectF screen = checked->rect();
    const QList<QAbstractScrollArea *> areas = checked->findChildren<QAbstractScrollArea *>();
    return std::any_of(areas.cbegin(), areas.cend(), [&](const QAbstractScrollArea *area) {
        const QWidget *viewport = area->viewport();
        if (!viewport->isVisibleTo(checked))
            return false;
        const QRectF shown(viewport->mapTo(checked, QPoint(0, 0)), viewport->size());
        return shown.intersects(box) && !(shown & screen).contains(box);
    });
}

// Whether the text lies in a row or card of an item view that the view
// shows only in part (the next card peeking in at the edge, under the arrow
// that leads to it).
bool inPartlyShownItem(const QWidget *painter, const QRectF &box, const QWidget *checked)
{
    const auto *view = painter ? qobject_cast<const QAbstractItemView *>(painter->parentWidget()) : nullptr;
    if (!view || view->viewport() != painter)
        return false;
    const QPoint centre = box.center().toPoint() - painter->mapTo(checked, QPoint(0, 0));
    const QModelIndex item = view->indexAt(centre);
    return item.isValid() && !painter->rect().contains(view->visualRect(item));
}

// The widget that painted the text, when it is one of the checked widget's
// children.
const QWidget *paintingWidget(const PaintRecorder::Text &text, const QWidget *checked)
{
    if (!text.painted || text.painted->devType() != QInternal::Widget)
        return nullptr;
    const auto *painter = static_cast<const QWidget *>(text.painted);
    return checked->isAncestorOf(painter) ? painter : nullptr;
}

// Where a painted line's letters lie: the line spacing above the capitals
// and below the baseline is not ink.
QRectF inkOf(const PaintRecorder::Text &text)
{
    const QFontMetricsF metrics(text.font);
    const qreal ascent = text.box.height() - text.descent;
    return text.box.adjusted(0, ascent - metrics.capHeight(), 0, -text.descent);
}

// Texts that widgets paint themselves (delegates, cards, lists), as the
// widget draws them; a label's own text is the label check's.
void checkPaintedTexts(QWidget *widget, TextCheck &check)
{
    PaintRecorder painting(widget->size());
    widget->render(&painting, QPoint(), QRegion(), QWidget::DrawChildren);
    for (const PaintRecorder::Text &text : qAsConst(painting.texts)) {
        const QPoint centre = text.box.center().toPoint();
        const QWidget *painter = paintingWidget(text, widget);
        // Mostly off the picture (a card or row scrolled past the screen's
        // edge): the picture does not show it.
        if (!widget->rect().contains(centre))
            continue;
        if (qobject_cast<const QLabel *>(painter) || scrolledPartlyOut(widget, text.box)
            || inPartlyShownItem(painter, text.box, widget) || (painter && hiddenWhole(*painter, text.box, widget)))
            continue;
        ++check.paintedTexts;
        const QString name = describe(painter ? painter : widget, widget);
        const QString problem = paintedProblem(text);
        if (!problem.isEmpty())
            check.problems << QStringLiteral("%1: %2").arg(name, problem);
        else if (const QWidget *cover = painter ? coveringWidget(*painter, inkOf(text), widget) : nullptr)
            check.problems << QStringLiteral("%1: \"%2\" runs under %3").arg(name, text.text, describe(cover, widget));
    }
}

TextCheck checkTexts(QWidget *widget)
{
    TextCheck check;
    checkLabels(widget, check);
    checkPaintedTexts(widget, check);
    return check;
}

void save(const QImage &image, const QString &name)
{
    const QByteArray folder = qgetenv("TESK_SCREENS_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(QString::fromLocal8Bit(folder));
    image.save(QDir(QString::fromLocal8Bit(folder)).filePath(name + QStringLiteral(".png")), "PNG");
}

// Many test programs append to the one tally at once: each line is written
// by a single append.
void tally(const QString &name, int textWidgets, int paintedTexts)
{
    const QByteArray path = qgetenv("TESK_TEXT_FIT_LOG");
    if (path.isEmpty())
        return;
    QFile log(QString::fromLocal8Bit(path));
    if (log.open(QIODevice::Append | QIODevice::Text))
        log.write(QStringLiteral("%1 %2 %3\n").arg(name).arg(textWidgets).arg(paintedTexts).toUtf8());
}

QString joined(const QString &name, const QStringList &problems)
{
    if (problems.isEmpty())
        return QString();
    return QStringLiteral("texts of %1 that do not fit:\n").arg(name) + problems.join(QLatin1Char('\n'));
}

} // namespace

QString WidgetShot::textProblems(QWidget *widget)
{
    return checkTexts(widget).problems.join(QLatin1Char('\n'));
}

QString WidgetShot::saveForReview(QWidget *widget, const QString &name)
{
    const TextCheck check = checkTexts(widget);
    save(grab(widget), name);
    tally(name, check.textWidgets, check.paintedTexts);
    return joined(name, check.problems);
}

QString WidgetShot::saveForReview(const QImage &image, const PaintRecorder &painting, const QString &name)
{
    QStringList problems;
    for (const PaintRecorder::Text &text : painting.texts) {
        const QString problem = paintedProblem(text);
        if (!problem.isEmpty())
            problems << problem;
    }
    save(image, name);
    tally(name, 0, int(painting.texts.size()));
    return joined(name, problems);
}
