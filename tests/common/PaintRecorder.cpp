/*
 * Stands in for a screen: what a QPainter draws on the device goes to RecordingEngine, which
 * appends texts, lines and pixmaps to the device's public lists instead of setting pixels. Each
 * entry is mapped to device coordinates as it is stored, so the queries need no painter and work
 * on the lists alone. The lists keep growing over several paintings unless the caller empties
 * them.
 */
#include "PaintRecorder.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTextItem>

#include <algorithm>

namespace {

class RecordingEngine final : public QPaintEngine
{
public:
    // With every feature claimed, QPainter has no need to emulate one through other calls, such as
    // the paths that go unrecorded below.
    explicit RecordingEngine(PaintRecorder *device)
        : QPaintEngine(QPaintEngine::AllFeatures)
        , m_device(device)
    {
    }

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override { }
    Type type() const override { return QPaintEngine::User; }

    // The size, key and image are those of the whole pixmap, even when only a part of it is drawn.
    void drawPixmap(const QRectF &target, const QPixmap &pixmap, const QRectF &) override
    {
        m_device->pixmaps.append({transform().mapRect(target), pixmap.size(), pixmap.cacheKey(), pixmap.toImage()});
    }

    void drawImage(const QRectF &target, const QImage &image, const QRectF &, Qt::ImageConversionFlags) override
    {
        m_device->pixmaps.append({transform().mapRect(target), image.size(), image.cacheKey(), image});
    }

    void drawLines(const QLineF *lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            m_device->lines.append(transform().map(lines[i]));
    }

    // Integer lines become QLineF, so both overloads fill one list and the line counts see them
    // all.
    void drawLines(const QLine *lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            m_device->lines.append(transform().map(QLineF(lines[i])));
    }

    void drawTextItem(const QPointF &position, const QTextItem &item) override
    {
        // The position is the left end of the baseline, so the box starts an ascent above it: at y
        // 20, with ascent 12 and descent 3, it runs from 8 to 23.
        const QRectF box(position.x(), position.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        QRectF room(0, 0, m_device->width(), m_device->height());
        // A widget drawn among others (QWidget::render) is clipped to where
        // it lies, besides any clip its painter sets.
        if (!systemClip().isEmpty())
            room = room.intersected(systemClip().boundingRect());
        // The painter's clip is in its own logical coordinates and must be mapped before it is
        // intersected; the system clip is in device coordinates already.
        if (painter()->hasClipping())
            room = transform().mapRect(painter()->clipBoundingRect()).intersected(room);
        m_device->texts.append(
            {item.text(), transform().mapRect(box), room, item.font(), item.descent(), painter()->device()});
    }

    // Fills and outlines are not recorded.
    void drawPath(const QPainterPath &) override { }
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override { }

private:
    // Into the device's coordinates: a child widget's painter, when a
    // parent is rendered, is offset from the device by its place, which the
    // combined transform leaves out.
    QTransform transform() const { return painter()->deviceTransform(); }

    PaintRecorder *m_device;
};

} // namespace

PaintRecorder::PaintRecorder(const QSize &size)
    : m_size(size)
    , m_reference(1, 1, QImage::Format_ARGB32)
    , m_engine(std::make_unique<RecordingEngine>(this))
{
}

// Defined here, where QPaintEngine is a complete type, which the unique_ptr needs to delete it.
PaintRecorder::~PaintRecorder() = default;

QPaintEngine *PaintRecorder::paintEngine() const
{
    return m_engine.get();
}

// Answers what QPaintDevice and QPainter ask about the size and resolution. The dpi is taken from
// a one-pixel image, so fonts are scaled as on a plain QImage; at 96 dpi, a width of 960 gives 254
// mm.
int PaintRecorder::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
        return qRound(m_size.width() * 25.4 / m_reference.logicalDpiX());
    case PdmHeightMM:
        return qRound(m_size.height() * 25.4 / m_reference.logicalDpiY());
    case PdmNumColors:
        return 0;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmPhysicalDpiX:
        return m_reference.logicalDpiX();
    case PdmDpiY:
    case PdmPhysicalDpiY:
        return m_reference.logicalDpiY();
    case PdmDevicePixelRatio:
        return 1;
    // The same ratio of 1 in fixed point: Qt divides the answer by this scale again.
    case PdmDevicePixelRatioScaled:
        return int(QPaintDevice::devicePixelRatioFScale());
    }
    return 0;
}

QStringList PaintRecorder::textStrings() const
{
    QStringList strings;
    for (const Text &text : texts)
        strings << text.text;
    return strings;
}

QList<PaintRecorder::Text> PaintRecorder::textsIn(const QRectF &region) const
{
    QList<Text> inside;
    for (const Text &text : texts) {
        // The centre decides, so a text whose ascent or descent sticks out of a row still counts
        // for that row.
        if (region.contains(text.box.center()))
            inside << text;
    }
    // The stable sort leaves texts with the same top in the order they were drawn.
    std::stable_sort(inside.begin(), inside.end(),
                     [](const Text &a, const Text &b) { return a.box.top() < b.box.top(); });
    return inside;
}

int PaintRecorder::horizontalLines() const
{
    // The comparison is exact: a slanted line, or one of no length, counts neither here nor as
    // vertical.
    return int(std::count_if(lines.begin(), lines.end(), [](const QLineF &l) { return l.dy() == 0 && l.dx() != 0; }));
}

int PaintRecorder::verticalLines() const
{
    return int(std::count_if(lines.begin(), lines.end(), [](const QLineF &l) { return l.dx() == 0 && l.dy() != 0; }));
}

QString PaintRecorder::problemOf(const Text &text)
{
    // A key is an underscore followed by text without blanks or the letters a to z: "_FIRE_ALARM"
    // matches, "_Fire" does not.
    static const QRegularExpression translationKey(QStringLiteral("^_[^a-z\\s]+$"));
    const QRectF &box = text.box;
    const QRectF &room = text.room;
    const qreal slack = 0.5;
    if (translationKey.match(text.text).hasMatch())
        return QStringLiteral("the key %1 shows").arg(text.text);
    // Half a pixel of slack absorbs rounding, and the right and bottom edges get one pixel more:
    // in a room from 0 to 100, a text may run from -0.5 to 101.5. At the bottom the baseline is
    // measured, not the box, so descenders do not count.
    if (box.left() < room.left() - slack || box.right() > room.right() + 1 + slack || box.top() < room.top() - slack
        || box.bottom() - text.descent > room.bottom() + 1 + slack) {
        return QStringLiteral("\"%1\" at (%2, %3) runs out of its room (%4, %5, %6 x %7)")
            .arg(text.text)
            .arg(box.left())
            .arg(box.top())
            .arg(room.left())
            .arg(room.top())
            .arg(room.width())
            .arg(room.height());
    }
    return QString();
}

QString PaintRecorder::textProblems() const
{
    QStringList problems;
    for (const Text &text : texts) {
        const QString problem = problemOf(text);
        if (!problem.isEmpty())
            problems << problem;
    }
    return problems.join(QLatin1Char('\n'));
}
